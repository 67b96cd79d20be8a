// The combination-key dialog: keys typed in its field and clicks on its
// boxes and buttons, what the field shows and what confirm hands over, the
// keys that work the dialog instead, and that the dialog is gone once its
// frame closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cstdint>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "core/keys/KeyTable.h"
#include "gui/dialogs/AssemblyKeyDialog.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/dialogs/ReservedKeyButtons.h"
#include "gui/widgets/SkinnedButton.h"
#include "support/PointerEvents.h"

namespace orva::gui {
namespace {

using orva::test::click;
using Modifier = DialogFrame::Modifier;

// A key typed in the field; X11's keysym where the side of a key matters.
struct Key {
  // When keysym is 0 the key is typed through QTest; otherwise a hand-built event carries it.
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  std::uint32_t keysym = 0;
};
struct Box {
  Modifier modifier;
};
struct Clear {};
// A click on the button beside the field that captures Esc or Tab, with the
// modifier keys held.
struct KeyButton {
  // The key is identified by the same code that reservedKeys()->button() takes, such as kVkEscape.
  int vk;
  Qt::KeyboardModifiers held = Qt::NoModifier;
};
using Step = std::variant<Key, Box, Clear, KeyButton>;

constexpr int kVkTab = 0x09;

// Objects removed with deleteLater are only destroyed when DeferredDelete events are delivered.
// Without this step the QPointers would still be non-null when the tests check them.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class AssemblyKeyDialogTest : public ::testing::Test {
 protected:
  AssemblyKeyDialogTest() {
    // The parent gets the main window's size, so the dialog opens over a window of the size it
    // normally meets.
    main.setGeometry(100, 100, 1030, 662);
    openDialog();
  }

  void openDialog() {
    // Every test starts with a dialog open; the cases reopen one whenever the last one closed.
    dialog = new AssemblyKeyDialog(1, &main);
    frame = dialog->frame();
    dialog->open();
  }

  void type(const Key& k) {
    if (k.keysym == 0) {
      QTest::keyClick(frame->field(), k.key, k.modifiers);
      return;
    }
    // The keysym goes in as the native virtual key, with scan code and native modifiers 0, which
    // QTest's key helpers do not set. Both press and release are sent so the field sees a whole
    // keystroke.
    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, 0, k.keysym, 0);
    QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, 0, k.keysym, 0);
    QApplication::sendEvent(frame->field(), &press);
    QApplication::sendEvent(frame->field(), &release);
  }

  void run(const std::vector<Step>& steps) {
    // A step holds exactly one alternative, so exactly one of these branches acts on it.
    for (const Step& step : steps) {
      if (const auto* k = std::get_if<Key>(&step)) type(*k);
      if (const auto* b = std::get_if<Box>(&step)) click(frame->modifierBox(b->modifier));
      if (std::holds_alternative<Clear>(step)) click(frame->clearButton());
      if (const auto* k = std::get_if<KeyButton>(&step)) {
        // The held modifiers go with the click, and (5, 5) is a point inside the button.
        QTest::mouseClick(dialog->reservedKeys()->button(k->vk), Qt::LeftButton, k->held, QPoint(5, 5));
      }
    }
  }

  bool ticked(Modifier m) const { return frame->modifierBox(m)->isChecked(); }

  QWidget main;  // owns a dialog still open at the end
  QPointer<AssemblyKeyDialog> dialog;  // null once the frame has closed
  QPointer<DialogFrame> frame;
};

struct ConfirmCase {
  const char* name;
  std::vector<Step> steps;
  std::string field;
  std::string code;
};

TEST_F(AssemblyKeyDialogTest, ConfirmHandsOverWhatTheFieldShows) {
  const std::uint32_t superL = 0xffeb;
  // Each code is 02, then a modifier byte, then the key's byte. The modifier bits shown here are
  // Ctrl 01, Shift 02, Alt 04 and Win 08, so all four give 0F and Ctrl+Win gives 09. The key bytes
  // seen are A 04, B 05, F5 3E and F6 3F.
  const ConfirmCase cases[] = {
      {"Ctrl box and A", {Box{Modifier::Ctrl}, Key{Qt::Key_A}}, "Ctrl+A", "020104"},
      {"Page Up twice", {Key{Qt::Key_PageUp}, Key{Qt::Key_PageUp}}, "Page Up", "02004B"},
      {"F5", {Key{Qt::Key_F5}}, "F5", "02003E"},
      {"pad 5", {Key{Qt::Key_5, Qt::KeypadModifier}}, "5 (numeric pad)", "02005D"},
      {"every box and F5",
       {Box{Modifier::Win}, Box{Modifier::Alt}, Box{Modifier::Shift}, Box{Modifier::Ctrl}, Key{Qt::Key_F5}},
       "Ctrl+Shift+Alt+Win+F5", "020F3E"},
      {"a box clicked twice", {Box{Modifier::Alt}, Key{Qt::Key_B}, Box{Modifier::Alt}}, "B", "020005"},
      {"left Windows alone ticks nothing", {Box{Modifier::Shift}, Key{Qt::Key_Super_L, {}, superL}}, "Shift",
       "020200"},
      {"left Windows alone keeps the key before", {Key{Qt::Key_A}, Key{Qt::Key_Super_L, {}, superL}}, "A", "020004"},
      {"Ctrl held with F5", {Key{Qt::Key_F5, Qt::ControlModifier}}, "Ctrl+F5", "02013E"},
      {"Ctrl alone after a key keeps it", {Key{Qt::Key_F5}, Key{Qt::Key_Control}}, "F5", "02003E"},
      {"Ctrl alone after Ctrl+F5 keeps both", {Key{Qt::Key_F5, Qt::ControlModifier}, Key{Qt::Key_Control}},
       "Ctrl+F5", "02013E"},
      {"A with Shift held", {Key{Qt::Key_A, Qt::ShiftModifier}}, "Shift+A", "020204"},
      {"Q with AltGr held", {Key{Qt::Key_Q, Qt::GroupSwitchModifier}}, "Alt+Q", "020414"},
      {"a box ticked by hand and a key held with Ctrl", {Box{Modifier::Win}, Key{Qt::Key_A, Qt::ControlModifier}},
       "Ctrl+Win+A", "020904"},
      {"the next combination replaces the last",
       {Key{Qt::Key_F5, Qt::ControlModifier}, Key{Qt::Key_F6, Qt::AltModifier}}, "Alt+F6", "02043F"},
      {"Esc from its button", {KeyButton{kVkEscape}}, "Esc", "020029"},
      {"Tab from its button, Ctrl ticked", {Box{Modifier::Ctrl}, KeyButton{kVkTab}}, "Ctrl+Tab", "02012B"},
      {"Esc clicked with Shift held", {KeyButton{kVkEscape, Qt::ShiftModifier}}, "Shift+Esc", "020229"},
      {"Clear", {Box{Modifier::Ctrl}, Key{Qt::Key_A}, Clear{}}, "", "020000"},
      {"a key after Clear", {Box{Modifier::Ctrl}, Key{Qt::Key_A}, Clear{}, Key{Qt::Key_B}}, "B", "020005"},
  };
  for (const ConfirmCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's confirm closed its dialog, so a fresh one is opened; each case then
    // starts empty.
    if (!dialog) openDialog();
    QSignalSpy confirmed(dialog, &AssemblyKeyDialog::confirmed);
    run(c.steps);
    EXPECT_EQ(frame->field()->text().toStdString(), c.field);
    // Clicks on boxes and key buttons must hand focus back to the field.
    EXPECT_TRUE(frame->focusWidget() == frame->field()) << "the next key goes to the field";
    click(frame->confirmButton());
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed[0][0].toString().toStdString(), c.field);
    EXPECT_EQ(confirmed[0][1].toString().toStdString(), c.code);
    // After the deferred deletes run, the dialog must go with its frame, not only be hidden.
    flushDeletes();
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(dialog.isNull()) << "the dialog goes with its frame";
  }
}

TEST_F(AssemblyKeyDialogTest, CloseBoxHandsNothingOver) {
  QSignalSpy confirmed(dialog, &AssemblyKeyDialog::confirmed);
  run({Box{Modifier::Ctrl}, Key{Qt::Key_A}});
  click(frame->closeButton());
  flushDeletes();
  EXPECT_EQ(confirmed.count(), 0);
  EXPECT_TRUE(frame.isNull());
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(AssemblyKeyDialogTest, ClearUnticksTheBoxes) {
  run({Box{Modifier::Ctrl}, Box{Modifier::Win}, Key{Qt::Key_A}});
  ASSERT_TRUE(frame->modifierBox(Modifier::Ctrl)->isChecked());
  run({Clear{}});
  for (const Modifier m : {Modifier::Ctrl, Modifier::Shift, Modifier::Alt, Modifier::Win}) {
    EXPECT_FALSE(frame->modifierBox(m)->isChecked());
  }
  // Ticking a box afterwards starts a new combination, without the old key.
  run({Box{Modifier::Shift}});
  EXPECT_EQ(frame->field()->text(), "Shift");
}

TEST_F(AssemblyKeyDialogTest, ModifierKeyTicksItsBoxWhileHeld) {
  QLineEdit* field = frame->field();
  QTest::keyClick(field, Qt::Key_F5);
  QTest::keyPress(field, Qt::Key_Shift);
  EXPECT_TRUE(ticked(Modifier::Shift));
  EXPECT_EQ(field->text().toStdString(), "Shift+F5");
  // The release carries ShiftModifier, as a real release of Shift does; letting go unticks the box
  // and leaves the captured F5 alone.
  QTest::keyRelease(field, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_FALSE(ticked(Modifier::Shift));
  EXPECT_EQ(field->text().toStdString(), "F5");

  // A box held when the window loses the keyboard (the key is let go in
  // another window) does not stay ticked.
  QTest::keyPress(field, Qt::Key_Control);
  ASSERT_TRUE(ticked(Modifier::Ctrl));
  // The field loses focus because another window became active, as happens when a key is let go
  // elsewhere.
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(field, &away);
  EXPECT_FALSE(ticked(Modifier::Ctrl));
  EXPECT_EQ(field->text().toStdString(), "F5");
}

// Where Esc is pressed.
enum class EscIn { Field, Box, ConfirmButton };

struct EscCase {
  const char* name;
  std::vector<Step> steps;
  EscIn where = EscIn::Field;
  Qt::KeyboardModifiers held = Qt::NoModifier;
};

TEST_F(AssemblyKeyDialogTest, EscClosesWithoutAChange) {
  const EscCase cases[] = {
      {"nothing captured", {}},
      {"after Ctrl+F5", {Key{Qt::Key_F5, Qt::ControlModifier}}},
      {"with Shift held", {Box{Modifier::Alt}, Key{Qt::Key_A}}, EscIn::Field, Qt::ShiftModifier},
      {"on a box", {Key{Qt::Key_A}}, EscIn::Box},
      {"on Confirm", {Key{Qt::Key_A}}, EscIn::ConfirmButton},
  };
  for (const EscCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (!dialog) openDialog();
    QSignalSpy confirmed(dialog, &AssemblyKeyDialog::confirmed);
    run(c.steps);
    // Esc is sent to the field, to a box or to Confirm; focus is set first so the key arrives
    // where a user's would.
    QWidget* target = c.where == EscIn::Field ? static_cast<QWidget*>(frame->field())
                      : c.where == EscIn::Box ? static_cast<QWidget*>(frame->modifierBox(Modifier::Ctrl))
                                              : static_cast<QWidget*>(frame->confirmButton());
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape, c.held);
    flushDeletes();
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(dialog.isNull());
    // Esc closes with nothing confirmed, even with keys captured or Shift held.
    EXPECT_EQ(confirmed.count(), 0);
  }
}

TEST_F(AssemblyKeyDialogTest, TabWalksFromTheFieldAndCapturesNothing) {
  const auto press = [this](Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier) {
    QTest::keyClick(frame->focusWidget(), key, held);
  };
  // A key is captured first so the test can show that Tab and Backtab leave it in place.
  run({Key{Qt::Key_A}});
  // The boxes in the order they stand: Alt, Ctrl, Shift, Win.
  const QWidget* walk[] = {dialog->reservedKeys()->button(kVkEscape), dialog->reservedKeys()->button(kVkTab),
                           frame->modifierBox(Modifier::Alt),         frame->modifierBox(Modifier::Ctrl),
                           frame->modifierBox(Modifier::Shift),       frame->modifierBox(Modifier::Win)};
  for (const QWidget* next : walk) {
    press(Qt::Key_Tab);
    EXPECT_EQ(frame->focusWidget(), next) << frame->focusWidget()->objectName().toStdString();
  }
  // That is the order they read, left to right on one row.
  for (std::size_t i = 3; i < std::size(walk); ++i) {
    EXPECT_EQ(walk[i]->y(), walk[2]->y());
    EXPECT_GT(walk[i]->x(), walk[i - 1]->x()) << walk[i]->objectName().toStdString();
  }
  // Six Backtabs retrace the six Tabs back to the field, and the text still reads "A", so neither
  // key was captured.
  for (std::size_t i = 0; i < std::size(walk); ++i) press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(frame->focusWidget(), frame->field());
  EXPECT_EQ(frame->field()->text().toStdString(), "A");
  // Space on the Tab button captures Tab, and the field has the keys again.
  press(Qt::Key_Tab);
  // Two Tabs from the field land on the Tab button, the second widget in the walk, where Space
  // presses it.
  press(Qt::Key_Tab);
  press(Qt::Key_Space);
  EXPECT_EQ(frame->field()->text().toStdString(), "Tab");
  EXPECT_EQ(frame->focusWidget(), frame->field());
}

TEST_F(AssemblyKeyDialogTest, OnlyKeysTypedInTheFieldCount) {
  QCheckBox* ctrl = frame->modifierBox(Modifier::Ctrl);
  // Keys sent to a box or to Confirm must not reach the field's capture.
  QTest::keyClick(ctrl, Qt::Key_A);
  QTest::keyClick(frame->confirmButton(), Qt::Key_B);
  EXPECT_EQ(frame->field()->text(), "");
  // In the field even the keys that edit text are captured.
  run({Key{Qt::Key_A}, Key{Qt::Key_Backspace}});
  EXPECT_EQ(frame->field()->text(), "Backspace");
}

}  // namespace
}  // namespace orva::gui
