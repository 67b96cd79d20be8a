// The editor side of the macro page: the event list as drawn, edit and
// delete through the entry pop-up, and the options with what they store.
#include <gtest/gtest.h>

#include <QImage>

#include "gui/pages/MacroPageRig.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/pages/ControlPlacement.h"
#include "core/macros/editor/EntryText.h"
#include "core/skin/Languages.h"
#include "gui/pages/macro/OptionsPanel.h"

namespace orva::gui::test {
namespace {

using Rig = MacroPageRig;

const std::string kPressA = keyEventLine(true, "A", kEventKeyDown, 0x04);
const std::string kReleaseA = keyEventLine(false, "A", kEventKeyUp, 0x04);
const std::string kPressB = keyEventLine(true, "B", kEventKeyDown, 0x05);
const std::string kReleaseB = keyEventLine(false, "B", kEventKeyUp, 0x05);

// The stored content bytes of library macro `index` (after stop mode and length).
std::vector<std::uint8_t> content(const MacroLibrary& library, int index) {
  const MacroData& data = library.record(index).data;
  const int length = data[1];
  if (length == 0) return {};
  return {data.begin() + 2, data.begin() + 1 + length};
}

TEST(MacroEventList, ShowsEachLineKind) {
  Rig rig;
  rig.store("All kinds", {"10", kPressA, delayLine(100), kReleaseA, mouseButtonLine(0xA2), moveLine(kEventMoveX, 0x0C),
                          moveLine(kEventMoveX, 0xFB), moveLine(kEventMoveY, 0x7F), moveLine(kEventMoveY, 0x80),
                          mouseButtonLine(0x22)});
  rig.showMacro(0);
  EXPECT_EQ(rig.entries(), QStringList({"A", "96 ms", "A", "RightKey", "X-Axis  12", "X-Axis  -5", "Y-Axis  127",
                                        "Y-Axis  -128", "RightKey"}));
  // The lines behind the entries carry their kind for the icon.
  QListWidget& list = rig.page->events().list();
  EXPECT_EQ(list.item(1)->data(Qt::UserRole).toString(), "0 96");
}

TEST(MacroEventList, DrawsTheSelectedEntryOnTheSelectionColour) {
  Rig rig;
  rig.store("Two", {"00", kPressA, kReleaseA});
  rig.showMacro(0);
  QListWidget& list = rig.page->events().list();
  list.setCurrentRow(1);
  const QImage drawn = list.viewport()->grab().toImage();
  const LayoutFile layout = layoutWith(1);
  // Right of the text, in the middle of each entry.
  const auto colourAt = [&](int row) {
    const QRect box = list.visualItemRect(list.item(row));
    return drawn.pixelColor(box.right() - 4, box.center().y());
  };
  EXPECT_EQ(colourAt(1), stemColour(layout, "Color_MACRO"));
  EXPECT_EQ(colourAt(0), stemColour(layout, "Color_F_LBack"));
  // Something is drawn in the icon square of each entry.
  const QRect icon(list.visualItemRect(list.item(0)).topLeft(), QSize(20, 20));
  bool drawnIcon = false;
  for (int x = icon.left(); x < icon.right(); ++x) {
    drawnIcon |= drawn.pixelColor(x, icon.center().y()) != stemColour(layout, "Color_F_LBack");
  }
  EXPECT_TRUE(drawnIcon);
}

TEST(MacroEventList, DeleteTakesPressAndReleaseTogether) {
  struct Case {
    int selected;
    QStringList left;
    std::vector<std::uint8_t> stored;
  };
  // A held while B is typed: deleting A's press or release removes both.
  const std::vector<std::string> lines{"00", kPressA, kPressB, kReleaseB, kReleaseA, moveLine(kEventMoveX, 3)};
  for (const Case& c : {Case{0, {"B", "B", "X-Axis  3"}, {0x82, 0x05, 0x02, 0x05, 0xFB, 0x03}},
                        Case{3, {"B", "B", "X-Axis  3"}, {0x82, 0x05, 0x02, 0x05, 0xFB, 0x03}},
                        Case{4, {"A", "B", "B", "A"}, {0x82, 0x04, 0x82, 0x05, 0x02, 0x05, 0x02, 0x04}}}) {
    Rig rig;
    rig.store("Held", lines);
    rig.showMacro(0);
    QListWidget& list = rig.page->events().list();
    // A right press selects the entry, the release opens the pop-up there.
    const QPoint at = list.visualItemRect(list.item(c.selected)).center();
    QTest::mousePress(list.viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, at);
    ASSERT_TRUE(rig.page->events().popup().isOpen());
    MenuPanel& popup = rig.page->events().popup().panel();
    QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.entryRect(1).center());
    EXPECT_EQ(rig.entries(), c.left) << "entry " << c.selected;
    EXPECT_EQ(content(rig.macros, 0), c.stored) << "entry " << c.selected;
  }
}

TEST(MacroEventList, EditReplacesTheLineAndStoresIt) {
  Rig rig;
  rig.store("Moves", {"00", moveLine(kEventMoveX, 0x0C), delayLine(40), kPressA, kReleaseA});
  rig.showMacro(0);
  QListWidget& list = rig.page->events().list();

  list.setCurrentRow(0);
  rig.numberAnswer = -5;
  rig.page->editing().editSelected();
  EXPECT_EQ(rig.dialogStart, 12);
  EXPECT_EQ(rig.entries()[0], "X-Axis  -5");
  EXPECT_EQ(list.currentRow(), 0);

  list.setCurrentRow(1);
  rig.numberAnswer = 1000;
  rig.page->editing().editSelected();
  EXPECT_EQ(rig.dialogStart, 40);
  EXPECT_EQ(rig.entries()[1], "1000 ms");

  list.setCurrentRow(2);
  rig.keyAnswer = "B CODE:8205";
  rig.page->editing().editSelected();
  EXPECT_EQ(rig.keyKind, EditKind::Press);
  EXPECT_EQ(rig.entries()[2], "B");
  EXPECT_EQ(rig.entries()[3], "B") << "the release follows its press";
  EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0xFB, 0xFB, 0xFE, 0x7D, 0x82, 0x05, 0x02, 0x05}));
}

// Opens the event pop-up on entry `row` with a right click and chooses `entry`.
void chooseFromEventPopup(Rig& rig, int row, int entry) {
  QListWidget& list = rig.page->events().list();
  const QPoint at = list.visualItemRect(list.item(row)).center();
  QTest::mousePress(list.viewport(), Qt::RightButton, {}, at);
  QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, at);
  ASSERT_TRUE(rig.page->events().popup().isOpen());
  MenuPanel& popup = rig.page->events().popup().panel();
  QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.entryRect(entry).center());
}

// Editing H to X on a press left the macro holding X and releasing H: a
// stuck key on the mouse. The press and release change together.
TEST(MacroEventList, EditingAKeyChangesItsPressAndReleaseTogether) {
  const std::string pressH = keyEventLine(true, "H", kEventKeyDown, 0x0B);
  const std::string releaseH = keyEventLine(false, "H", kEventKeyUp, 0x0B);
  struct Case {
    int edited;
    const char* keyText;  // what the single-key dialog hands over for that line
  };
  for (const Case& c : {Case{0, "X CODE:821B"}, Case{3, "X CODE:021B"}}) {
    Rig rig;
    rig.store("Keys", {"00", pressH, kPressB, kReleaseB, releaseH});
    rig.showMacro(0);
    rig.keyAnswer = c.keyText;
    chooseFromEventPopup(rig, c.edited == 0 ? 0 : 3, 0);
    EXPECT_EQ(rig.keyKind, c.edited == 0 ? EditKind::Press : EditKind::Release);
    EXPECT_EQ(rig.entries(), QStringList({"X", "B", "B", "X"})) << "entry " << c.edited;
    EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0x82, 0x1B, 0x82, 0x05, 0x02, 0x05, 0x02, 0x1B}))
        << "entry " << c.edited;
    EXPECT_EQ(rig.page->events().list().currentRow(), c.edited);
  }
  // A mouse button edited into a key: its release becomes the key's release.
  Rig rig;
  rig.store("Click", {"00", mouseButtonLine(0xA1), delayLine(96), mouseButtonLine(0x21)});
  rig.showMacro(0);
  rig.keyAnswer = "A CODE:8204";
  chooseFromEventPopup(rig, 0, 0);
  EXPECT_EQ(rig.entries(), QStringList({"A", "96 ms", "A"}));
  EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0x82, 0x04, 0xFE, 0x0C, 0x02, 0x04}));
}

TEST(MacroOptions, StopModeAndRepetitionAreStoredAtOnce) {
  Rig rig;
  rig.store("Click", {"00", mouseButtonLine(0xA1), mouseButtonLine(0x21)});
  rig.showMacro(0);
  OptionsPanel& options = rig.page->options();

  QTest::mouseClick(rig.find("IB_ReleaseStop"), Qt::LeftButton);
  EXPECT_EQ(rig.macros.record(0).data[0], 1);
  EXPECT_EQ(options.picture(MacroOption::ReleaseStop), "RdS_E");
  EXPECT_EQ(options.picture(MacroOption::ReleaseContinue), "RdS_D");
  QTest::mouseClick(rig.find("Img_ReleaseContiue"), Qt::LeftButton);
  EXPECT_EQ(rig.macros.record(0).data[0], 0);

  // Loop count: the field takes effect while its option is chosen.
  NumberEdit& times = options.timesEdit();
  EXPECT_FALSE(times.isEnabled());
  QTest::mouseClick(rig.find("IB_CircleTimes"), Qt::LeftButton);
  ASSERT_TRUE(times.isEnabled());
  times.selectAll();
  QTest::keyClicks(&times, "5");
  EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0xFD, 0x04, 0xA1, 0x21, 0xFC}));
  QTest::keyClicks(&times, "00");
  EXPECT_EQ(times.text(), "255") << "corrected at once";

  // The other repetition clears this one; choosing it again clears it too.
  QTest::mouseClick(rig.find("IB_CircleAll"), Qt::LeftButton);
  EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0xFD, 0xFF, 0xA1, 0x21, 0xFC}));
  EXPECT_FALSE(times.isEnabled());
  QTest::mouseClick(rig.find("IB_CircleAll"), Qt::LeftButton);
  EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0xA1, 0x21}));

  // Shown again from the library: the options come from the stored data.
  QTest::mouseClick(rig.find("IB_CircleTimes"), Qt::LeftButton);
  rig.page->session().show(std::nullopt);
  rig.showMacro(0);
  EXPECT_EQ(options.picture(MacroOption::CircleTimes), "RdS_E");
  EXPECT_EQ(times.text(), "255");
}

// The words of the list in the language shown, as the panel beside it: the
// language table's where it has them ("ms", the mouse buttons), the
// program's own otherwise (the axes, the repetition).
TEST(MacroEventList, SpeaksTheLanguageShown) {
  Rig rig;
  rig.store("Words", {"10", mouseButtonLine(0xA1), delayLine(96), moveLine(kEventMoveX, 12),
                      moveLine(kEventMoveY, 0xFF), mouseButtonLine(0x30), kPressA});
  rig.showMacro(0);
  EXPECT_EQ(rig.entries(), QStringList({"LeftKey", "96 ms", "X-Axis  12", "Y-Axis  -1", "Backward", "A"}));
  rig.show(2);
  EXPECT_EQ(rig.entries(), QStringList({"Левая кнопка", "96 мс", "Ось X  12", "Ось Y  -1", "Назад", "A"}));
  rig.show(3);
  EXPECT_EQ(rig.entries(), QStringList({"左鍵", "96 毫秒", "X 軸  12", "Y 軸  -1", "後退", "A"}));
  // The words come from the table where it has them.
  EXPECT_EQ(rig.entries()[1], "96 " + QString::fromStdString(languageTable(3).text("Str840")));
  rig.show(1);
  EXPECT_EQ(rig.entries(), QStringList({"LeftKey", "96 ms", "X-Axis  12", "Y-Axis  -1", "Backward", "A"}));
  // The repetition lines, which only old macros hold, in the program's words.
  const EntryWords russian = macroEntryWords(2, languageTable(2));
  EXPECT_EQ(entryText("7 FD04", russian), "Начало повтора  5");
  EXPECT_EQ(entryText("8 00FC", russian), "Конец повтора");
}

// The loop count and the other number fields: typing replaces the value
// (the field may be empty or below the minimum while typed in); the value
// is corrected when it is taken: Enter, the focus leaving, or its use.
TEST(MacroOptions, TypingInTheLoopCountReplacesTheValue) {
  Rig rig;
  rig.store("Click", {"00", mouseButtonLine(0xA1), mouseButtonLine(0x21)});
  rig.showMacro(0);
  rig.page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(rig.page.get()));
  QTest::mouseClick(rig.find("IB_CircleTimes"), Qt::LeftButton);
  NumberEdit& times = rig.page->options().timesEdit();
  ASSERT_EQ(times.text(), "8");
  times.setFocus();
  QTest::keyClick(&times, Qt::Key_End);

  // Backspace empties the field; 3 typed then reads 3 (it gave 13).
  QTest::keyClick(&times, Qt::Key_Backspace);
  EXPECT_EQ(times.text(), "");
  QTest::keyClicks(&times, "3");
  EXPECT_EQ(times.text(), "3");
  EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0xFD, 0x02, 0xA1, 0x21, 0xFC}));

  // Ctrl+A selects the value, and what is typed replaces it (it gave 83).
  QTest::keyClick(&times, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&times, "5");
  EXPECT_EQ(times.text(), "5");
  EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0xFD, 0x04, 0xA1, 0x21, 0xFC}));

  // Too large: corrected at once.
  QTest::keyClicks(&times, "00");
  EXPECT_EQ(times.text(), "255");

  // Emptied and taken with Enter: the minimum.
  QTest::keyClick(&times, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&times, Qt::Key_Backspace);
  EXPECT_EQ(times.text(), "");
  QTest::keyClick(&times, Qt::Key_Return);
  EXPECT_EQ(times.text(), "1");
  EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0xFD, 0x00, 0xA1, 0x21, 0xFC}));

  // Below the minimum while typed, corrected when the focus leaves.
  QTest::keyClick(&times, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&times, "0");
  EXPECT_EQ(times.text(), "0");
  QTest::keyClicks(&times, "7");
  EXPECT_EQ(times.text(), "7");
  QTest::keyClick(&times, Qt::Key_Backspace);
  QTest::keyClicks(&times, "0");
  rig.page->library().list().setFocus();
  EXPECT_EQ(times.text(), "1");
  EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0xFD, 0x00, 0xA1, 0x21, 0xFC}));

  // An emptied field is taken when the macro is stored another way.
  times.setFocus();
  QTest::keyClick(&times, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&times, "4");
  QTest::keyClick(&times, Qt::Key_Backspace);
  QTest::mouseClick(rig.find("IB_ReleaseStop"), Qt::LeftButton);
  EXPECT_EQ(times.text(), "1");
  EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0xFD, 0x00, 0xA1, 0x21, 0xFC}));
}

TEST(MacroOptions, TheDelayFieldsCanBeEmptiedWhileTyping) {
  Rig rig;
  rig.store("Click", {"00", mouseButtonLine(0xA1), mouseButtonLine(0x21)});
  rig.showMacro(0);
  rig.page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(rig.page.get()));
  QTest::mouseClick(rig.find("IB_DelayTime"), Qt::LeftButton);
  NumberEdit& delay = rig.page->options().delayEdit();
  delay.setFocus();
  QTest::keyClick(&delay, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&delay, Qt::Key_Backspace);
  EXPECT_EQ(delay.text(), "") << "it showed 0 at once";
  QTest::keyClicks(&delay, "40");
  EXPECT_EQ(delay.text(), "40");
  EXPECT_EQ(rig.page->session().options().fixedDelayMs, 40);
  QTest::keyClick(&delay, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&delay, Qt::Key_Delete);
  QTest::keyClick(&delay, Qt::Key_Tab);
  EXPECT_EQ(delay.text(), "0") << "taken when the focus leaves";
  EXPECT_EQ(rig.page->session().options().fixedDelayMs, 0);

  // The insert panel's movement field: a lone "-" and a value below -128
  // while typed, taken by OK.
  rig.page->events().list().setCurrentRow(0);
  rig.page->openInsert();
  rig.page->insert().setAction(InsertAction::XAxisBack);
  NumberEdit& x = rig.page->insert().xEdit();
  x.setFocus();
  QTest::keyClick(&x, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&x, "-");
  EXPECT_EQ(x.text(), "-");
  QTest::keyClicks(&x, "300");
  EXPECT_EQ(x.text(), "-300");
  QTest::mouseClick(rig.find("Btn_OK"), Qt::LeftButton);
  EXPECT_EQ(rig.entries(), QStringList({"LeftKey", "X-Axis  -128", "LeftKey"}));
}

TEST(MacroOptions, OnlyTheFixedDelayModeEditsItsField) {
  Rig rig;
  rig.store("Click", {"00", mouseButtonLine(0xA1), mouseButtonLine(0x21)});
  rig.showMacro(0);
  OptionsPanel& options = rig.page->options();
  NumberEdit& delay = options.delayEdit();
  const std::pair<const char*, MacroOption> table[] = {{"IB_DelayTime", MacroOption::DelayTime},
                                                       {"IB_RecDelay", MacroOption::RecDelay},
                                                       {"LED_NoDelay", MacroOption::NoDelay},
                                                       {"LED_DelayTime", MacroOption::DelayTime}};
  for (const auto& [name, option] : table) {
    QTest::mouseClick(rig.find(name), Qt::LeftButton);
    EXPECT_EQ(options.picture(option), "RdS_E") << name;
    EXPECT_EQ(delay.isReadOnly(), option != MacroOption::DelayTime) << name;
  }
  delay.selectAll();
  QTest::keyClicks(&delay, "3x000");
  EXPECT_EQ(delay.text(), "2040");
  EXPECT_EQ(rig.page->session().options().fixedDelayMs, 2040);
  // The delay mode is how the next recording measures; the stored macro is untouched.
  EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0xA1, 0x21}));
}

}  // namespace
}  // namespace orva::gui::test

namespace orva::gui::test {
namespace {

// The dialog frame open now, if any.
DialogFrame* openDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* frame = qobject_cast<DialogFrame*>(widget); frame && frame->isVisible()) return frame;
  }
  return nullptr;
}

TEST(MacroPageDialogs, NameAndDelayComeFromTheProgramsDialogs) {
  PageRig<MacroPage> rig;
  ASSERT_TRUE(rig.macros.CheckPCMacro().ok());
  rig.page->showDocument();
  rig.page->library().newMacro(/*fromPopup=*/false);
  DialogFrame* name = openDialog();
  ASSERT_NE(name, nullptr);
  QTest::keyClicks(name->field(), "Real");
  QTest::keyClick(name->field(), Qt::Key_Return);
  ASSERT_EQ(rig.macros.names(), std::vector<std::string>{"Real"});

  MacroData data{};
  EncodeMacro(std::vector<std::string>{"00", mouseButtonLine(0xA1), delayLine(40), mouseButtonLine(0x21)}, {}, data);
  ASSERT_TRUE(rig.macros.storeData(0, data).ok());
  rig.page->session().show(0);
  rig.page->events().refresh();
  rig.page->events().list().setCurrentRow(1);
  rig.page->editing().editSelected();
  DialogFrame* delay = openDialog();
  ASSERT_NE(delay, nullptr);
  EXPECT_EQ(delay->field()->text(), "40");
  delay->field()->selectAll();
  QTest::keyClicks(delay->field(), "1000");
  QTest::keyClick(delay->field(), Qt::Key_Return);
  EXPECT_EQ(rig.page->events().list().item(1)->text(), "1000 ms");
  EXPECT_EQ(rig.macros.record(0).data[3], 0xFE);
  EXPECT_EQ(rig.macros.record(0).data[4], 0x7D);
}

}  // namespace
}  // namespace orva::gui::test
