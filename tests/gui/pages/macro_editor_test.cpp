// The editor side of the macro page: the event list as drawn, edit and
// delete through the entry pop-up, and the options with what they store.
#include <gtest/gtest.h>

#include <QImage>

#include "gui/pages/MacroPageRig.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/pages/ControlPlacement.h"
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
  EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0xFB, 0xFB, 0xFE, 0x7D, 0x82, 0x05, 0x02, 0x04}));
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
