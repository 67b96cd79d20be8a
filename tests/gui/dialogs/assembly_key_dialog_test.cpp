// The combination-key dialog: keys typed in its field and clicks on its
// boxes and buttons, what the field shows and what confirm hands over, and
// that the dialog is gone once its frame closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "gui/dialogs/AssemblyKeyDialog.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/widgets/SkinnedButton.h"
#include "support/PointerEvents.h"

namespace orva::gui {
namespace {

using orva::test::click;
using Modifier = DialogFrame::Modifier;

// A key typed in the field; X11's keysym where the side of a key matters.
struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  std::uint32_t keysym = 0;
};
struct Box {
  Modifier modifier;
};
struct Clear {};
using Step = std::variant<Key, Box, Clear>;

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class AssemblyKeyDialogTest : public ::testing::Test {
 protected:
  AssemblyKeyDialogTest() {
    main.setGeometry(100, 100, 1030, 662);
    openDialog();
  }

  void openDialog() {
    dialog = new AssemblyKeyDialog(1, &main);
    frame = dialog->frame();
    dialog->open();
  }

  void type(const Key& k) {
    if (k.keysym == 0) {
      QTest::keyClick(frame->field(), k.key, k.modifiers);
      return;
    }
    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, 0, k.keysym, 0);
    QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, 0, k.keysym, 0);
    QApplication::sendEvent(frame->field(), &press);
    QApplication::sendEvent(frame->field(), &release);
  }

  void run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      if (const auto* k = std::get_if<Key>(&step)) type(*k);
      if (const auto* b = std::get_if<Box>(&step)) click(frame->modifierBox(b->modifier));
      if (std::holds_alternative<Clear>(step)) click(frame->clearButton());
    }
  }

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
  const ConfirmCase cases[] = {
      {"Ctrl box and A", {Box{Modifier::Ctrl}, Key{Qt::Key_A}}, "Ctrl+A", "020104"},
      {"Page Up twice", {Key{Qt::Key_PageUp}, Key{Qt::Key_PageUp}}, "Page Up", "02004B"},
      {"F5", {Key{Qt::Key_F5}}, "F5", "02003E"},
      {"pad 5", {Key{Qt::Key_5, Qt::KeypadModifier}}, "5 (numeric pad)", "02005D"},
      {"every box and F5",
       {Box{Modifier::Win}, Box{Modifier::Alt}, Box{Modifier::Shift}, Box{Modifier::Ctrl}, Key{Qt::Key_F5}},
       "Ctrl+Shift+Alt+Win+F5", "020F3E"},
      {"a box clicked twice", {Box{Modifier::Alt}, Key{Qt::Key_B}, Box{Modifier::Alt}}, "B", "020005"},
      {"left Windows swallowed", {Box{Modifier::Shift}, Key{Qt::Key_Super_L, {}, superL}}, "Shift", "020200"},
      {"left Windows drops the key before", {Key{Qt::Key_A}, Key{Qt::Key_Super_L, {}, superL}}, "", "020000"},
      {"A with Shift held", {Key{Qt::Key_A, Qt::ShiftModifier}}, "", "020000"},
      {"A with Ctrl held", {Key{Qt::Key_A, Qt::ControlModifier}}, "", "020000"},
      {"Q with AltGr held", {Key{Qt::Key_Q, Qt::GroupSwitchModifier}}, "", "020000"},
      {"Tab is a key, not a move", {Key{Qt::Key_Tab}}, "Tab", "02002B"},
      {"Clear", {Box{Modifier::Ctrl}, Key{Qt::Key_A}, Clear{}}, "", "020000"},
      {"a key after Clear", {Box{Modifier::Ctrl}, Key{Qt::Key_A}, Clear{}, Key{Qt::Key_B}}, "B", "020005"},
  };
  for (const ConfirmCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (!dialog) openDialog();
    QSignalSpy confirmed(dialog, &AssemblyKeyDialog::confirmed);
    run(c.steps);
    EXPECT_EQ(frame->field()->text().toStdString(), c.field);
    EXPECT_TRUE(frame->focusWidget() == frame->field()) << "the next key goes to the field";
    click(frame->confirmButton());
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed[0][0].toString().toStdString(), c.field);
    EXPECT_EQ(confirmed[0][1].toString().toStdString(), c.code);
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

TEST_F(AssemblyKeyDialogTest, OnlyKeysTypedInTheFieldCount) {
  QCheckBox* ctrl = frame->modifierBox(Modifier::Ctrl);
  QTest::keyClick(ctrl, Qt::Key_A);
  QTest::keyClick(frame->confirmButton(), Qt::Key_B);
  EXPECT_EQ(frame->field()->text(), "");
  // In the field even the keys that edit text are captured.
  run({Key{Qt::Key_A}, Key{Qt::Key_Backspace}});
  EXPECT_EQ(frame->field()->text(), "Backspace");
}

}  // namespace
}  // namespace orva::gui
