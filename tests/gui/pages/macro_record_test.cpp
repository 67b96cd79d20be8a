// Recording on the macro page from a live capture: what is recorded, the
// click on the record button that is not, the stop when the macro is full,
// a capture that cannot start, and the presence poll resting meanwhile.
#include <gtest/gtest.h>

#include <QCursor>

#include "gui/pages/MacroPageRig.h"
#include "support/FakeInputCapture.h"

namespace orva::gui::test {
namespace {

using orva::test::CaptureFeed;

constexpr int kVkA = 0x41;

struct RecordRig : MacroPageRig {
  RecordRig() {
    capture = orva::test::fakeCaptures(feed);
    store("Rec", {"00", mouseButtonLine(0xA4)});
    showMacro(0);
  }

  SkinnedButton* startButton() { return find<SkinnedButton>("Btn_Start"); }
  // Only where the pointer stands counts: no enter or leave event is sent,
  // as none has come yet when a quick click's raw press arrives.
  void pointerOnRecordButton(bool on) {
    SkinnedButton* button = startButton();
    QCursor::setPos(button->mapToGlobal(on ? button->rect().center() : QPoint(-20, -20)));
  }
  // Lets the page read what the capture has queued.
  bool delivered() {
    return QTest::qWaitFor([this] { return !feed->undelivered(); }, 2000);
  }

  std::shared_ptr<CaptureFeed> feed = std::make_shared<CaptureFeed>();
};

std::vector<std::uint8_t> content(const MacroLibrary& library, int index) {
  const MacroData& data = library.record(index).data;
  if (data[1] == 0) return {};
  return {data.begin() + 2, data.begin() + 1 + data[1]};
}

TEST(MacroRecording, RecordsKeysAndButtonsButNotTheRecordButton) {
  RecordRig rig;
  QTest::mouseClick(rig.find("LED_NoDelay"), Qt::LeftButton);
  rig.pointerOnRecordButton(true);
  QTest::mouseClick(rig.startButton(), Qt::LeftButton);
  ASSERT_TRUE(rig.page->recording().recording());
  EXPECT_EQ(rig.startButton()->caption(), "Stop");
  EXPECT_EQ(rig.startButton()->shownPicture(), "MacroS_04");
  EXPECT_FALSE(rig.page->library().list().isEnabled());
  EXPECT_EQ(rig.pollHeld, std::vector<bool>{true});
  EXPECT_TRUE(rig.entries().isEmpty()) << "the old events are dropped";

  // The capture sees the click that started the recording, then the user's input.
  rig.feed->button(MouseButton::Left, false);
  ASSERT_TRUE(rig.delivered());
  rig.pointerOnRecordButton(false);
  rig.feed->type(kVkA);
  rig.feed->button(MouseButton::Right, true);
  rig.feed->button(MouseButton::Right, false);
  rig.feed->button(MouseButton::Left, true);
  rig.feed->button(MouseButton::Left, false);
  ASSERT_TRUE(rig.delivered());
  EXPECT_EQ(rig.entries(), QStringList({"A", "A", "RightKey", "RightKey", "LeftKey", "LeftKey"}));

  // The click that stops it is not recorded either.
  rig.pointerOnRecordButton(true);
  rig.feed->button(MouseButton::Left, true);
  ASSERT_TRUE(rig.delivered());
  QTest::mouseClick(rig.startButton(), Qt::LeftButton);
  EXPECT_FALSE(rig.page->recording().recording());
  EXPECT_FALSE(rig.feed->capturing()) << "the capture ends with the recording";
  EXPECT_EQ(rig.startButton()->caption(), "Record");
  EXPECT_EQ(rig.startButton()->shownPicture(), "MacroS_03");
  EXPECT_TRUE(rig.page->library().list().isEnabled());
  EXPECT_EQ(rig.pollHeld, (std::vector<bool>{true, false}));
  EXPECT_EQ(content(rig.macros, 0), (std::vector<std::uint8_t>{0x82, 0x04, 0x02, 0x04, 0xA2, 0x22, 0xA1, 0x21}));
}

TEST(MacroRecording, StopsByItselfWhenAKeyFindsTheMacroFull) {
  RecordRig rig;
  // A fixed delay of 32 ms: every event after the first costs 4 bytes.
  QTest::mouseClick(rig.find("IB_DelayTime"), Qt::LeftButton);
  QTest::mouseClick(rig.startButton(), Qt::LeftButton);
  ASSERT_TRUE(rig.page->recording().recording());
  rig.feed->type(kVkA);  // 6 bytes
  for (int i = 0; i < 20; ++i) rig.feed->type(kVkA + 1);  // 166
  // Three keys held: their presses fit, the third release does not.
  for (int vk : {kVkA + 2, kVkA + 3, kVkA + 4}) rig.feed->key(vk, true);
  for (int vk : {kVkA + 2, kVkA + 3, kVkA + 4}) rig.feed->key(vk, false);
  ASSERT_TRUE(rig.delivered());

  EXPECT_FALSE(rig.page->recording().recording());
  EXPECT_FALSE(rig.feed->capturing());
  EXPECT_EQ(rig.startButton()->caption(), "Record");
  EXPECT_EQ(rig.pollHeld, (std::vector<bool>{true, false}));
  const std::vector<std::uint8_t> stored = content(rig.macros, 0);
  EXPECT_EQ(stored.size(), 186u);
  EXPECT_EQ(rig.entries().back(), "D") << "the release of E did not fit";
  EXPECT_EQ(rig.entries().size(), rig.page->session().editor().entryCount());
}

TEST(MacroRecording, SaysWhyItCannotRecord) {
  struct Case {
    const char* name;
    bool capture;
    std::string why;
    QString shown;
  };
  for (const Case& c : {Case{"no capture", false, "", "Recording needs an input capture, and this build has none."},
                        Case{"capture refuses", true, "Add yourself to the input group.",
                             "Recording could not start: Add yourself to the input group."}}) {
    RecordRig rig;
    if (!c.capture) rig.capture = {};
    rig.feed->refusal = c.why;
    QTest::mouseClick(rig.startButton(), Qt::LeftButton);
    EXPECT_FALSE(rig.page->recording().recording()) << c.name;
    EXPECT_EQ(rig.messages, std::vector<std::string>{c.shown.toStdString()}) << c.name;
    EXPECT_EQ(rig.startButton()->toolTip(), c.shown) << c.name;
    EXPECT_EQ(rig.startButton()->caption(), "Record") << c.name;
    EXPECT_TRUE(rig.pollHeld.empty()) << c.name;
    EXPECT_EQ(rig.entries(), QStringList{"MiddleKey"}) << c.name << ": the macro is untouched";
  }
}

TEST(MacroInsert, EachActionPutsItsLineBesideTheSelectedEvent) {
  struct Case {
    InsertAction action;
    const char* field;  // the field to type in, or none
    const char* text;
    QStringList entries;
    int selected;
  };
  const Case cases[] = {
      // 50 ms is stored as 6 units of 8 ms: the list shows what is stored.
      {InsertAction::DelayFront, "Edt_InsertDelay", "50", {"LeftKey", "48 ms", "RightKey", "RightKey"}, 1},
      {InsertAction::DelayBack, nullptr, "", {"LeftKey", "RightKey", "48 ms", "RightKey"}, 2},
      {InsertAction::XAxisFront, "edt_XAxisValue", "-5", {"LeftKey", "X-Axis  -5", "RightKey", "RightKey"}, 1},
      {InsertAction::XAxisBack, nullptr, "", {"LeftKey", "RightKey", "X-Axis  12", "RightKey"}, 2},
      // Below the range while typed; corrected when OK takes the value.
      {InsertAction::YAxisFront, "edt_YAxisValue", "-200", {"LeftKey", "Y-Axis  -128", "RightKey", "RightKey"}, 1},
      {InsertAction::YAxisBack, "edt_YAxisValue", "7", {"LeftKey", "RightKey", "Y-Axis  7", "RightKey"}, 2},
  };
  for (const Case& c : cases) {
    MacroPageRig rig;
    rig.store("Ins", {"00", mouseButtonLine(0xA1), mouseButtonLine(0xA2), mouseButtonLine(0x22)});
    rig.showMacro(0);
    rig.page->events().list().setCurrentRow(1);
    rig.page->openInsert();
    ASSERT_TRUE(rig.page->insert().isOpen());
    EXPECT_FALSE(rig.find("Btn_Start")->isEnabled());
    EXPECT_FALSE(rig.page->library().list().isEnabled()) << "the insert belongs to the macro shown";
    EXPECT_FALSE(rig.find("Edt_Delay")->isVisible()) << "the insert panel stands over the options";
    rig.page->insert().setAction(c.action);
    if (c.field != nullptr) {
      auto* field = rig.find<QLineEdit>(c.field);
      ASSERT_TRUE(field->isVisible()) << c.field;
      field->selectAll();
      QTest::keyClicks(field, c.text);
    }
    QTest::mouseClick(rig.find("Btn_OK"), Qt::LeftButton);
    if (c.field != nullptr && std::string(c.text) == "-200") {
      EXPECT_EQ(rig.find<QLineEdit>(c.field)->text(), "-128") << "the field shows the value taken";
    }
    EXPECT_FALSE(rig.page->insert().isOpen());
    EXPECT_TRUE(rig.find("Edt_Delay")->isVisible());
    EXPECT_TRUE(rig.page->library().list().isEnabled());
    EXPECT_EQ(rig.entries(), c.entries) << static_cast<int>(c.action);
    EXPECT_EQ(rig.page->events().list().currentRow(), c.selected) << static_cast<int>(c.action);
    EXPECT_EQ(static_cast<int>(content(rig.macros, 0).size()), 5) << "stored at once";
  }
}

TEST(MacroInsert, RecordedKeysStayOnlyWithOk) {
  for (const bool ok : {true, false}) {
    RecordRig rig;
    rig.page->events().list().setCurrentRow(0);
    rig.page->openInsert();
    rig.page->insert().setAction(InsertAction::KeyBack);
    EXPECT_EQ(rig.page->insert().base(), "InsertKeyBase");
    ASSERT_TRUE(rig.find("Btn_InsertStart")->isVisible());
    rig.page->insert().chooseRecordDelayMode(DelayMode::None);
    QTest::mouseClick(rig.find("Btn_InsertStart"), Qt::LeftButton);
    ASSERT_TRUE(rig.page->recording().inserting());
    EXPECT_FALSE(rig.find("Btn_OK")->isEnabled());
    rig.feed->type(kVkA);
    ASSERT_TRUE(rig.delivered());
    QTest::mouseClick(rig.find("Btn_InsertStart"), Qt::LeftButton);
    EXPECT_EQ(rig.entries(), QStringList({"MiddleKey", "A", "A"}));
    EXPECT_TRUE(rig.find("Btn_OK")->isEnabled());
    QTest::mouseClick(rig.find(ok ? "Btn_OK" : "Btn_Cancel"), Qt::LeftButton);
    const QStringList kept = ok ? QStringList({"MiddleKey", "A", "A"}) : QStringList{"MiddleKey"};
    EXPECT_EQ(rig.entries(), kept) << (ok ? "OK" : "Cancel");
    EXPECT_EQ(content(rig.macros, 0).size(), ok ? 5u : 1u) << (ok ? "OK" : "Cancel");
  }
}

// The list as a reload from the library shows it: the shown macro renamed
// (which reads it back from the library, as choosing it again does).
QStringList entriesReadBack(MacroPageRig& rig) {
  static int renames = 0;
  rig.nameAnswer = QString("Read back %1").arg(++renames);
  rig.page->library().run(LibraryAction::Rename);
  EXPECT_EQ(rig.names().value(0), *rig.nameAnswer);
  return rig.entries();
}

// What the list shows right after a recording, an insert or a delete is
// what it shows once the macro is read back from the library: delays in
// whole 8 ms units, consecutive delays merged as the stored form merges them.
TEST(MacroListShowsWhatIsStored, AfterARecordingWithAFixedDelay) {
  RecordRig rig;
  QTest::mouseClick(rig.find("IB_DelayTime"), Qt::LeftButton);
  auto* delay = rig.find<QLineEdit>("Edt_Delay");
  delay->selectAll();
  QTest::keyClicks(delay, "50");
  QTest::mouseClick(rig.startButton(), Qt::LeftButton);
  ASSERT_TRUE(rig.page->recording().recording());
  rig.feed->type(kVkA);
  rig.feed->button(MouseButton::Right, true);
  rig.feed->button(MouseButton::Right, false);
  ASSERT_TRUE(rig.delivered());
  const QStringList whileRecording = rig.entries();
  QTest::mouseClick(rig.startButton(), Qt::LeftButton);
  ASSERT_FALSE(rig.page->recording().recording());
  const QStringList recorded = rig.entries();
  EXPECT_EQ(recorded, QStringList({"A", "48 ms", "A", "48 ms", "RightKey", "48 ms", "RightKey"}));
  EXPECT_EQ(whileRecording, recorded) << "from the moment the lines appear";
  EXPECT_EQ(entriesReadBack(rig), recorded);
}

TEST(MacroListShowsWhatIsStored, AfterARecordingWithMeasuredDelays) {
  RecordRig rig;
  QTest::mouseClick(rig.find("IB_RecDelay"), Qt::LeftButton);
  QTest::mouseClick(rig.startButton(), Qt::LeftButton);
  ASSERT_TRUE(rig.page->recording().recording());
  // Pauses of a few milliseconds, measured by the real clock.
  for (const int vk : {kVkA, kVkA + 1, kVkA + 2}) {
    rig.feed->key(vk, true);
    ASSERT_TRUE(rig.delivered());
    QTest::qWait(13);
    rig.feed->key(vk, false);
    ASSERT_TRUE(rig.delivered());
    QTest::qWait(5);
  }
  rig.feed->button(MouseButton::Middle, true);
  ASSERT_TRUE(rig.delivered());
  QTest::qWait(21);
  rig.feed->button(MouseButton::Middle, false);
  ASSERT_TRUE(rig.delivered());
  const QStringList whileRecording = rig.entries();
  QTest::mouseClick(rig.startButton(), Qt::LeftButton);
  const QStringList recorded = rig.entries();
  EXPECT_EQ(whileRecording, recorded);
  for (const QString& entry : recorded) {
    if (entry.endsWith(" ms")) {
      EXPECT_EQ(entry.section(' ', 0, 0).toInt() % 8, 0) << entry.toStdString();
    }
  }
  EXPECT_EQ(entriesReadBack(rig), recorded);
}

TEST(MacroListShowsWhatIsStored, AfterInsertsAndDeletesBesideDelays) {
  MacroPageRig rig;
  rig.store("Delays", {"10", mouseButtonLine(0xA1), delayLine(496), moveLine(kEventMoveX, 3), delayLine(216),
                       mouseButtonLine(0x21)});
  rig.showMacro(0);
  ASSERT_EQ(rig.entries(), QStringList({"LeftKey", "496 ms", "X-Axis  3", "216 ms", "LeftKey"}));

  // A delay of 6 ms inserted before the first delay: 0 ms is stored, and
  // the two delays are one pair run, so one line.
  rig.page->events().list().setCurrentRow(1);
  rig.page->openInsert();
  rig.page->insert().setAction(InsertAction::DelayFront);
  auto* field = rig.find<QLineEdit>("Edt_InsertDelay");
  field->selectAll();
  QTest::keyClicks(field, "6");
  QTest::mouseClick(rig.find("Btn_OK"), Qt::LeftButton);
  EXPECT_EQ(rig.entries(), QStringList({"LeftKey", "496 ms", "X-Axis  3", "216 ms", "LeftKey"}));
  EXPECT_EQ(rig.page->events().list().currentRow(), 1);
  EXPECT_EQ(entriesReadBack(rig), rig.entries());

  // The movement between the two delays deleted: one delay of 712 ms.
  rig.page->events().list().setCurrentRow(2);
  rig.page->editing().deleteSelected();
  EXPECT_EQ(rig.entries(), QStringList({"LeftKey", "712 ms", "LeftKey"}));
  EXPECT_EQ(rig.page->events().list().currentRow(), 1);
  EXPECT_EQ(entriesReadBack(rig), rig.entries());
}

}  // namespace
}  // namespace orva::gui::test
