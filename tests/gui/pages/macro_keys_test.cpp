// The macro page from the keyboard: the pop-ups opened with the Menu key
// (or Shift+F10) and walked with the arrows, Enter on an event, the buttons
// reached with Tab; and while recording, keys typed in the window belong to
// the macro, except Escape, which ends the recording.
#include <gtest/gtest.h>

#include <set>

#include <QContextMenuEvent>
#include <QCursor>

#include "gui/pages/MacroPageRig.h"
#include "support/FakeInputCapture.h"

namespace orva::gui::test {
namespace {

using orva::test::CaptureFeed;

constexpr int kVkA = 0x41;
constexpr int kVkEscape = 0x1B;

struct KeysRig : MacroPageRig {
  KeysRig() {
    capture = orva::test::fakeCaptures(feed);
    store("Keys", {"00", mouseButtonLine(0xA1), mouseButtonLine(0x21)});
    showMacro(0);
    page->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
  }
  bool delivered() {
    return QTest::qWaitFor([this] { return !feed->undelivered(); }, 2000);
  }
  void key(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(to, key, modifiers); }

  std::shared_ptr<CaptureFeed> feed = std::make_shared<CaptureFeed>();
};

TEST(MacroPageKeys, PopUpsOpenWalkAndChooseFromTheKeyboard) {
  struct Case {
    const char* name;
    bool library;  // else the event list
    Qt::Key opener;
    Qt::KeyboardModifiers modifiers;
    int downs;     // Down presses before Enter
    const char* expected;  // what the choice did
  };
  const Case cases[] = {
      {"library, Menu key, Rename", true, Qt::Key_Menu, {}, 5, "name dialog"},
      {"library, Shift+F10, New (first entry)", true, Qt::Key_F10, Qt::ShiftModifier, 0, "name dialog"},
      {"events, Menu key, Edit", false, Qt::Key_Menu, {}, 0, "key dialog"},
      {"events, Shift+F10, Insert (Down twice)", false, Qt::Key_F10, Qt::ShiftModifier, 2, "insert panel"},
      {"events, Up from the first wraps to Insert", false, Qt::Key_Menu, {}, -1, "insert panel"},
  };
  for (const Case& c : cases) {
    KeysRig rig;
    QListWidget& list = c.library ? rig.page->library().list() : rig.page->events().list();
    MacroPopup& popup = c.library ? rig.page->library().popup() : rig.page->events().popup();
    list.setFocus();
    list.setCurrentRow(0);
    rig.key(&list, c.opener, c.modifiers);
    ASSERT_TRUE(popup.isOpen()) << c.name;
    EXPECT_TRUE(popup.panel().hasFocus()) << c.name;
    EXPECT_EQ(popup.panel().highlighted(), 0) << c.name;
    for (int i = 0; i < c.downs; ++i) rig.key(&popup.panel(), Qt::Key_Down);
    if (c.downs < 0) rig.key(&popup.panel(), Qt::Key_Up);
    rig.key(&popup.panel(), Qt::Key_Return);
    EXPECT_FALSE(popup.isOpen()) << c.name;
    const std::string did = rig.page->insert().isOpen() ? "insert panel"
                            : rig.keyKind                ? "key dialog"
                            : rig.dialogsOpened > 0      ? "name dialog"
                                                         : "nothing";
    EXPECT_EQ(did, c.expected) << c.name;
  }
}

// Under X11 the Menu key comes first as a keyboard context-menu request at
// the pointer, then as the key: the pop-up opens at the current entry.
TEST(MacroPageKeys, TheMenuKeyOpensThePopUpAtTheEntryNotAtThePointer) {
  for (const bool library : {true, false}) {
    SCOPED_TRACE(library ? "library" : "events");
    KeysRig rig;
    QListWidget& list = library ? rig.page->library().list() : rig.page->events().list();
    MacroPopup& popup = library ? rig.page->library().popup() : rig.page->events().popup();
    list.setFocus();
    list.setCurrentRow(0);
    const QPoint pointer(list.viewport()->width() - 4, list.viewport()->height() - 4);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, pointer, list.viewport()->mapToGlobal(pointer));
    QApplication::sendEvent(QApplication::focusWidget(), &request);
    rig.key(QApplication::focusWidget(), Qt::Key_Menu);
    ASSERT_TRUE(popup.isOpen());
    const QPoint entry =
        list.viewport()->mapTo(popup.panel().parentWidget(), list.visualItemRect(list.item(0)).bottomLeft());
    EXPECT_NEAR(popup.panel().y(), entry.y(), 2);
    EXPECT_LT(popup.panel().x(), list.viewport()->mapTo(popup.panel().parentWidget(), pointer).x() - 50);
    EXPECT_EQ(popup.panel().highlighted(), 0);
  }
}

TEST(MacroPageKeys, EscapeClosesAPopUpAndGivesTheFocusBack) {
  KeysRig rig;
  QListWidget& list = rig.page->events().list();
  list.setFocus();
  list.setCurrentRow(1);
  rig.key(&list, Qt::Key_Menu);
  ASSERT_TRUE(rig.page->events().popup().isOpen());
  rig.key(&rig.page->events().popup().panel(), Qt::Key_Escape);
  EXPECT_FALSE(rig.page->events().popup().isOpen());
  EXPECT_TRUE(list.hasFocus());
  EXPECT_EQ(rig.dialogsOpened, 0);

  // Enter on an event edits it; with no event selected nothing opens.
  rig.key(&list, Qt::Key_Return);
  EXPECT_EQ(rig.dialogsOpened, 1);
  EXPECT_EQ(rig.keyKind, EditKind::Release);
  list.setCurrentRow(-1);
  rig.page->session().editor().select(std::nullopt);
  rig.key(&list, Qt::Key_Menu);
  rig.key(&list, Qt::Key_Return);
  EXPECT_FALSE(rig.page->events().popup().isOpen());
  EXPECT_EQ(rig.dialogsOpened, 1);
}

TEST(MacroPageKeys, TabReachesTheButtonsAndSpacePressesThem) {
  KeysRig rig;
  auto* newButton = rig.find<SkinnedButton>("Btn_New");
  auto* record = rig.find<SkinnedButton>("Btn_Start");
  // Tab walks the page until it has met both buttons (or gone round).
  std::set<QWidget*> met;
  rig.page->library().list().setFocus();
  for (int i = 0; i < 40 && met.size() < 2; ++i) {
    rig.key(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() == newButton || QApplication::focusWidget() == record) {
      met.insert(QApplication::focusWidget());
    }
  }
  EXPECT_EQ(met.size(), 2u);
  newButton->setFocus(Qt::TabFocusReason);
  rig.key(newButton, Qt::Key_Space);
  EXPECT_EQ(rig.dialogsOpened, 1) << "New asks for the name";

  // A click on Record starts it without taking the focus, so the Space and
  // Enter of the macro do not reach it.
  rig.page->library().list().setFocus();
  QTest::mouseClick(record, Qt::LeftButton);
  ASSERT_TRUE(rig.page->recording().recording());
  EXPECT_FALSE(record->hasFocus());
}

TEST(MacroPageKeys, WhileRecordingKeysInTheWindowAreTheMacrosAndEscapeStops) {
  KeysRig rig;
  QWidget* option = rig.find("IB_ReleaseStop");
  ASSERT_NE(option, nullptr);
  QTest::mouseClick(rig.find("LED_NoDelay"), Qt::LeftButton);
  rig.page->toggleRecording();
  ASSERT_TRUE(rig.page->recording().recording());

  // Space typed on a focused option is recorded (by the capture) and
  // changes nothing on the page.
  option->setFocus();
  rig.feed->key(0x20, true);
  rig.key(option, Qt::Key_Space);
  rig.feed->key(0x20, false);
  ASSERT_TRUE(rig.delivered());
  EXPECT_EQ(rig.page->session().options().stopMode, StopMode::PlayToEnd);
  EXPECT_TRUE(rig.page->recording().recording());

  // Escape while another program's window is active is recorded...
  QApplication::setActiveWindow(nullptr);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  rig.feed->key(kVkEscape, true);
  rig.feed->key(kVkEscape, false);
  ASSERT_TRUE(rig.delivered());
  EXPECT_TRUE(rig.page->recording().recording());
  // ...and in this one ends the recording, unrecorded.
  QApplication::setActiveWindow(rig.page.get());
  ASSERT_EQ(QApplication::activeWindow(), rig.page.get());
  rig.feed->type(kVkA);
  rig.feed->key(kVkEscape, true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.page->recording().recording(); }, 2000));
  EXPECT_EQ(rig.entries(), QStringList({"Space bar", "Space bar", "Esc", "Esc", "A", "A"}));

  // Afterwards the keys work the page again.
  option->setFocus();
  rig.key(option, Qt::Key_Space);
  EXPECT_EQ(rig.page->session().options().stopMode, StopMode::StopOnRelease);
}

// A right click on the event list's entry `row`, as the window delivers it.
void rightClick(QListWidget& list, int row) {
  const QPoint at = row >= 0 ? list.visualItemRect(list.item(row)).center() : QPoint(20, 5);
  QTest::mousePress(list.viewport(), Qt::RightButton, {}, at);
  QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, at);
  // The context-menu event the window sends after a right click.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
  QApplication::sendEvent(list.viewport(), &menu);
}

// A right click that is being recorded operates nothing on the page: no
// pop-up opens, none is left open after Escape ends the recording.
TEST(MacroPagePopups, ARecordedClickOpensNothing) {
  for (const bool insert : {false, true}) {
    KeysRig rig;
    QListWidget& events = rig.page->events().list();
    QListWidget& library = rig.page->library().list();
    QTest::mouseClick(rig.find("LED_NoDelay"), Qt::LeftButton);
    if (insert) {
      events.setCurrentRow(0);
      rig.page->openInsert();
      rig.page->insert().setAction(InsertAction::KeyBack);
      rig.page->insert().chooseRecordDelayMode(DelayMode::None);
      QTest::mouseClick(rig.find("Btn_InsertStart"), Qt::LeftButton);
    } else {
      QTest::mouseClick(rig.find("Btn_Start"), Qt::LeftButton);
    }
    ASSERT_TRUE(rig.page->recording().recording()) << insert;

    rig.feed->button(MouseButton::Right, true);
    rig.feed->button(MouseButton::Right, false);
    rightClick(events, 0);
    rightClick(library, 0);
    ASSERT_TRUE(rig.delivered());
    EXPECT_FALSE(rig.page->events().popup().isOpen()) << insert;
    EXPECT_FALSE(rig.page->library().popup().isOpen()) << insert;
    // A left click on an option changes nothing either.
    rig.feed->button(MouseButton::Left, true);
    rig.feed->button(MouseButton::Left, false);
    QTest::mouseClick(rig.find("IB_ReleaseStop"), Qt::LeftButton);
    ASSERT_TRUE(rig.delivered());
    EXPECT_EQ(rig.page->session().options().stopMode, StopMode::PlayToEnd) << insert;

    // A right press recorded, Escape, then the release: still nothing opens.
    rig.feed->button(MouseButton::Right, true);
    QTest::mousePress(events.viewport(), Qt::RightButton, {}, events.visualItemRect(events.item(0)).center());
    rig.feed->key(kVkEscape, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.page->recording().recording(); }, 2000)) << insert;
    QTest::mouseRelease(events.viewport(), Qt::RightButton, {}, events.visualItemRect(events.item(0)).center());
    EXPECT_FALSE(rig.page->events().popup().isOpen()) << insert;
    EXPECT_FALSE(rig.page->library().popup().isOpen()) << insert;

    // Afterwards the clicks work the page again.
    if (insert) QTest::mouseClick(rig.find("Btn_Cancel"), Qt::LeftButton);
    rightClick(events, 0);
    EXPECT_TRUE(rig.page->events().popup().isOpen()) << insert;
  }
}

TEST(MacroPagePopups, OneAtATimeAndEscapeClosesEither) {
  KeysRig rig;
  QListWidget& events = rig.page->events().list();
  QListWidget& library = rig.page->library().list();
  MacroPopup& eventPopup = rig.page->events().popup();
  MacroPopup& libraryPopup = rig.page->library().popup();

  // Opened with the pointer, a pop-up takes the keys: Escape closes it.
  rightClick(events, 1);
  ASSERT_TRUE(eventPopup.isOpen());
  rig.key(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(eventPopup.isOpen());

  // Opening one closes the other, from the pointer or the keys.
  rightClick(events, 1);
  rightClick(library, 0);
  EXPECT_TRUE(libraryPopup.isOpen());
  EXPECT_FALSE(eventPopup.isOpen());
  rightClick(events, 0);
  EXPECT_TRUE(eventPopup.isOpen());
  EXPECT_FALSE(libraryPopup.isOpen());
  library.setFocus();
  rig.key(&library, Qt::Key_Menu);
  EXPECT_TRUE(libraryPopup.isOpen());
  EXPECT_FALSE(eventPopup.isOpen());

  // Escape closes an open pop-up wherever the focus is in the window.
  rig.key(&library, Qt::Key_Escape);
  EXPECT_FALSE(libraryPopup.isOpen());
  rightClick(events, 0);
  ASSERT_TRUE(eventPopup.isOpen());
  QWidget* elsewhere = rig.find("Edt_Delay");
  elsewhere->setFocus();
  rig.key(elsewhere, Qt::Key_Escape);
  EXPECT_FALSE(eventPopup.isOpen());
}

}  // namespace
}  // namespace orva::gui::test
