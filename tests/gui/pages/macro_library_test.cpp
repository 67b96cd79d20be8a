// The library side of the macro page: new, rename, delete, import and
// export with the lists they update, the messages of what is refused, and
// a library that cannot be saved or was never read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gui/pages/MacroPageRig.h"
#include "support/MessageBoxes.h"

namespace orva::gui::test {
namespace {

using Rig = MacroPageRig;

std::uintmax_t fileSize(const std::filesystem::path& file) { return std::filesystem::file_size(file); }

TEST(MacroLibraryPanel, NewAndRenameKeepNamesUnique) {
  Rig rig;
  rig.nameAnswer = "Alpha";
  rig.page->library().run(LibraryAction::NewMacro);
  rig.nameAnswer = "Beta";
  rig.page->library().newMacro(/*fromPopup=*/false);
  EXPECT_EQ(rig.names(), QStringList({"Alpha", "Beta"}));
  EXPECT_EQ(rig.page->library().list().currentRow(), 1);
  EXPECT_EQ(rig.reread().names(), (std::vector<std::string>{"Alpha", "Beta"}));

  // A taken name, for a new macro or a rename, is refused with Str106.
  rig.nameAnswer = "Alpha";
  rig.page->library().newMacro(false);
  rig.page->library().run(LibraryAction::Rename);
  EXPECT_EQ(rig.messages, (std::vector<std::string>{"Str106", "Str106"}));
  EXPECT_EQ(rig.names(), QStringList({"Alpha", "Beta"}));

  rig.nameAnswer = "Gamma";
  rig.page->library().run(LibraryAction::Rename);
  EXPECT_EQ(rig.names(), QStringList({"Alpha", "Gamma"}));
  EXPECT_EQ(rig.page->library().list().currentRow(), 1);
  EXPECT_EQ(rig.reread().names(), (std::vector<std::string>{"Alpha", "Gamma"}));

  // A dialog closed with an empty name changes nothing.
  rig.nameAnswer = "";
  rig.page->library().newMacro(false);
  EXPECT_EQ(rig.names().size(), 2);
}

TEST(MacroLibraryPanel, HundredNamesAreTheLimit) {
  Rig rig;
  for (int i = 0; i < 99; ++i) ASSERT_TRUE(rig.macros.newMacro("m" + std::to_string(i)).ok());
  rig.page->showDocument();
  auto* newButton = rig.find<SkinnedButton>("Btn_New");
  ASSERT_NE(newButton, nullptr);
  EXPECT_TRUE(newButton->isEnabled());
  rig.nameAnswer = "last";
  rig.page->library().newMacro(false);
  EXPECT_EQ(rig.names().size(), 100);
  EXPECT_FALSE(newButton->isEnabled());

  const int opened = rig.dialogsOpened;
  rig.nameAnswer = "one more";
  rig.page->library().run(LibraryAction::NewMacro);
  EXPECT_EQ(rig.dialogsOpened, opened) << "no name dialog at 100 names";
  EXPECT_EQ(rig.messages, std::vector<std::string>{"Str104"});
  EXPECT_EQ(rig.macros.size(), 100);
}

TEST(MacroLibraryPanel, DeleteShowsThePreviousMacro) {
  struct Case {
    int deleted;
    QStringList left;
    int selected;
  };
  for (const Case& c : {Case{2, {"A", "B"}, 1}, Case{1, {"A", "C"}, 0}, Case{0, {"B", "C"}, 0}}) {
    Rig rig;
    for (const char* name : {"A", "B", "C"}) rig.store(name, {"00", "1 LeftKey CODE:00A1"});
    rig.showMacro(c.deleted);
    ASSERT_EQ(rig.entries().size(), 1);
    // Asked first, with the macro's name; Cancel keeps it.
    QTest::mouseClick(rig.find("Btn_Delete"), Qt::LeftButton);
    ASSERT_EQ(orva::test::shownMessageBoxes().size(), 1);
    EXPECT_TRUE(orva::test::shownMessageBoxes().front()->text().contains(rig.names()[c.deleted]));
    ASSERT_TRUE(orva::test::answerQuestion("Cancel"));
    EXPECT_EQ(rig.names().size(), 3);
    QTest::mouseClick(rig.find("Btn_Delete"), Qt::LeftButton);
    ASSERT_TRUE(orva::test::answerQuestion("Delete"));
    EXPECT_EQ(rig.names(), c.left) << "deleted " << c.deleted;
    EXPECT_EQ(rig.page->library().list().currentRow(), c.selected) << "deleted " << c.deleted;
    EXPECT_EQ(rig.page->session().shown(), c.selected);
    EXPECT_EQ(rig.reread().size(), 2);
  }
}

TEST(MacroLibraryPanel, ExportAppendsBinAndImportRefusesATakenName) {
  Rig rig;
  rig.store("Alpha", {"00", "1 LeftKey CODE:00A1", "2 LeftKey CODE:0021"});
  rig.showMacro(0);
  const auto x = rig.folder.path() / "x";
  rig.page->library().exportOne(QString::fromStdString(x.string()));
  rig.page->library().exportOne(QString::fromStdString(x.string() + ".bin"));
  EXPECT_EQ(fileSize(rig.folder.path() / "x.bin"), 256u);
  EXPECT_EQ(fileSize(rig.folder.path() / "x.bin.bin"), 256u);
  rig.page->library().exportAll(QString::fromStdString((rig.folder.path() / "all").string()));
  EXPECT_EQ(fileSize(rig.folder.path() / "all.bin"), 25600u);

  const QString one = QString::fromStdString((rig.folder.path() / "x.bin").string());
  rig.page->library().importOne(one);
  EXPECT_EQ(rig.messages, std::vector<std::string>{"Str106"});
  EXPECT_EQ(rig.names(), QStringList{"Alpha"});

  rig.nameAnswer = "Renamed";
  rig.page->library().run(LibraryAction::Rename);
  rig.page->library().importOne(one);
  EXPECT_EQ(rig.names(), QStringList({"Renamed", "Alpha"}));
  EXPECT_EQ(rig.page->library().list().currentRow(), 1);
  EXPECT_EQ(rig.entries(), QStringList({"LeftKey", "LeftKey"}));

  // Import all puts the exported library back: one macro again.
  rig.page->library().importAll(QString::fromStdString((rig.folder.path() / "all.bin").string()));
  EXPECT_EQ(rig.names(), QStringList{"Alpha"});
  EXPECT_EQ(rig.reread().names(), std::vector<std::string>{"Alpha"});

  // A file that is no macro is refused with its reason.
  std::ofstream(rig.folder.path() / "bad.bin") << "not a macro";
  rig.messages.clear();
  rig.page->library().importOne(QString::fromStdString((rig.folder.path() / "bad.bin").string()));
  ASSERT_EQ(rig.messages.size(), 1u);
  EXPECT_NE(rig.messages[0].find("bad.bin"), std::string::npos) << rig.messages[0];
  EXPECT_EQ(rig.names(), QStringList{"Alpha"});

  // An export to where nothing can be written (a file stands in for the
  // folder) says so, naming the file.
  for (const bool all : {false, true}) {
    rig.messages.clear();
    const QString blocked = QString::fromStdString((rig.folder.path() / "x.bin" / "out").string());
    all ? rig.page->library().exportAll(blocked) : rig.page->library().exportOne(blocked);
    ASSERT_EQ(rig.messages.size(), 1u) << all;
    EXPECT_NE(rig.messages[0].find("out.bin"), std::string::npos) << rig.messages[0];
  }
  EXPECT_EQ(fileSize(rig.folder.path() / "x.bin"), 256u);
}

TEST(MacroLibraryPanel, AFailedSaveKeepsTheLibrary) {
  Rig rig;
  rig.store("Alpha", {"00", "1 LeftKey CODE:00A1", "2 LeftKey CODE:0021"});
  rig.showMacro(0);
  // The library file can no longer be replaced: a folder stands in its place.
  const auto file = rig.folder.path() / "Macro.bin";
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  std::filesystem::create_directory(file / "keep");

  rig.nameAnswer = "Beta";
  rig.page->library().newMacro(false);
  rig.page->library().run(LibraryAction::Delete);
  ASSERT_TRUE(orva::test::answerQuestion("Delete"));
  rig.page->events().list().setCurrentRow(0);
  rig.page->editing().deleteSelected();
  ASSERT_EQ(rig.messages.size(), 3u);
  for (const std::string& message : rig.messages) EXPECT_NE(message.find("Macro.bin"), std::string::npos) << message;
  EXPECT_EQ(rig.names(), QStringList{"Alpha"});
  EXPECT_EQ(rig.macros.size(), 1);
  // The event list shows what the library holds, not the refused change.
  EXPECT_EQ(rig.entries(), QStringList({"LeftKey", "LeftKey"}));
}

TEST(MacroLibraryPanel, TheSlotListFollowsTheMouse) {
  Rig rig;
  ASSERT_TRUE(rig.macros.newMacro("In slot 3").ok());
  rig.document.edit([&](EditableSettings& s) { s.macroSlots.store(3, rig.macros.record(0)); });
  auto* slotList = rig.find<QListWidget>("LB_MacroName");
  ASSERT_NE(slotList, nullptr);
  QStringList shown;
  for (int i = 0; i < slotList->count(); ++i) shown << slotList->item(i)->text();
  EXPECT_EQ(shown, QStringList({"", "", "In slot 3", "", "", ""}));
  // The library list is the library's again after a change of the document.
  EXPECT_EQ(rig.names(), QStringList{"In slot 3"});
}

TEST(MacroLibraryPanel, AnUnreadableLibraryIsNeverOverwritten) {
  orva::test::TempFolder folder;
  const auto file = folder.path() / "Macro.bin";
  std::ofstream(file) << "seven b";
  Rig rig;
  rig.macros = MacroLibrary(file);
  EXPECT_FALSE(rig.macros.CheckPCMacro().ok());
  rig.page->showDocument();

  auto* why = rig.find<QLabel>("lbl_MacroUnavailable");
  ASSERT_NE(why, nullptr);
  EXPECT_TRUE(why->isVisible());
  EXPECT_TRUE(why->text().contains("unavailable"));
  EXPECT_FALSE(rig.find<SkinnedButton>("Btn_New")->isEnabled());
  rig.nameAnswer = "Alpha";
  rig.page->library().newMacro(false);
  EXPECT_EQ(rig.dialogsOpened, 0);
  EXPECT_EQ(fileSize(file), 7u);
}

}  // namespace
}  // namespace orva::gui::test
