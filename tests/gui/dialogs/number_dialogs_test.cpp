// The delay and value dialogs: the keys their field takes, how it corrects
// what is typed, the number Confirm hands over and the field it refuses.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include "gui/dialogs/DelayDialog.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/dialogs/ValueDialog.h"
#include "gui/widgets/SkinnedButton.h"
#include "support/DialogHost.h"
#include "support/PointerEvents.h"

namespace orva::gui {
namespace {

using orva::test::click;
using orva::test::flushDeletes;

// The message box a refused confirm put up, if any.
QMessageBox* shownMessage() {
  // Scans the top-level widgets and returns the first visible QMessageBox, or nullptr.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  }
  return nullptr;
}

// Delay maps to a DelayDialog; MoveX, MoveY and Count map to ValueDialogs with the edit kinds
// MoveX, MoveY and RepeatStart.
enum class Dialog { Delay, MoveX, MoveY, Count };

const char* name(Dialog d) {
  switch (d) {
    case Dialog::Delay: return "delay";
    case Dialog::MoveX: return "X movement";
    case Dialog::MoveY: return "Y movement";
    case Dialog::Count: return "repetition count";
  }
  return "?";
}

class NumberDialogsTest : public orva::test::DialogHost {
 protected:
  // Builds the chosen dialog as a child of main with its start value and opens it; all four share
  // NumberDialog, so the tests use its confirmed signal.
  NumberDialog* open(Dialog d, int value, int language = 1) {
    NumberDialog* dialog = nullptr;
    switch (d) {
      case Dialog::Delay: dialog = new DelayDialog(language, value, &main); break;
      case Dialog::MoveX: dialog = new ValueDialog(language, EditKind::MoveX, value, &main); break;
      case Dialog::MoveY: dialog = new ValueDialog(language, EditKind::MoveY, value, &main); break;
      case Dialog::Count: dialog = new ValueDialog(language, EditKind::RepeatStart, value, &main); break;
    }
    dialog->open();
    return dialog;
  }
};

struct TypingCase {
  Dialog dialog;
  int start;
  const char* typed;  // "\b" is Backspace
  const char* shown;
  // nullopt: Confirm refuses, emits nothing and shows a message box.
  std::optional<int> handedOver;  // nothing: Confirm refuses the field
};

TEST_F(NumberDialogsTest, TypingIsCorrectedAtOnceAndConfirmHandsOverTheNumber) {
  // Ranges shown here are delay 0 to 2040, movements -128 to 127 and count 0 to 255, clamped as
  // the user types, so "3000" shows 2040 and a start of 9000 shows 2040. Letters are dropped and
  // "07" becomes 7. A lone "-" stays but is refused: "-7" then Backspace leaves "-". The delay
  // drops the minus, while the count clamps "-5" to 0. Typing replaces the start number, and
  // emptying the field shows 0.
  const TypingCase cases[] = {
      {Dialog::Delay, 0, "3000", "2040", 2040},
      {Dialog::Delay, 0, "1a2b", "12", 12},
      {Dialog::Delay, 0, "-5", "5", 5},  // the delay takes no minus
      {Dialog::Delay, 0, "07", "7", 7},
      {Dialog::Delay, 400, "", "400", 400},
      {Dialog::Delay, 400, "25", "25", 25},  // what is typed replaces the number shown
      {Dialog::Delay, 9000, "", "2040", 2040},
      {Dialog::Delay, 0, "12\b", "1", 1},
      {Dialog::Delay, 0, "5\b", "0", 0},  // emptied shows 0
      {Dialog::MoveX, 0, "-200", "-128", -128},
      {Dialog::MoveX, 0, "128", "127", 127},
      {Dialog::MoveY, 0, "-45", "-45", -45},
      {Dialog::MoveY, 0, "4-5", "45", 45},
      {Dialog::MoveY, 0, "-0", "0", 0},
      {Dialog::MoveY, -20, "", "-20", -20},
      {Dialog::MoveX, 0, "-", "-", std::nullopt},
      {Dialog::MoveX, 0, "-7\b", "-", std::nullopt},
      {Dialog::Count, 0, "300", "255", 255},
      {Dialog::Count, 0, "-5", "0", 0},
      {Dialog::Count, 0, "x9", "9", 9},
      {Dialog::Count, 0, "-", "-", std::nullopt},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << name(c.dialog) << " from " << c.start << ", typed \"" << c.typed << '"');
    QPointer<NumberDialog> dialog = open(c.dialog, c.start);
    QPointer<DialogFrame> frame = dialog->frame();
    QSignalSpy confirmed(dialog.data(), &NumberDialog::confirmed);
    QTest::keyClicks(frame->field(), c.typed);
    EXPECT_EQ(frame->field()->text().toStdString(), c.shown);
    click(frame->confirmButton());
    flushDeletes();
    // An accepted case must emit once with the shown number, delete both dialog and frame, and
    // show no message box.
    if (c.handedOver) {
      ASSERT_EQ(confirmed.count(), 1);
      EXPECT_EQ(confirmed[0][0].toInt(), *c.handedOver);
      EXPECT_TRUE(frame.isNull()) << "confirm closes the dialog";
      EXPECT_TRUE(dialog.isNull()) << "the dialog goes with its frame";
      EXPECT_EQ(shownMessage(), nullptr);
      continue;
    }
    EXPECT_EQ(confirmed.count(), 0);
    ASSERT_FALSE(frame.isNull()) << "a refused confirm keeps the dialog open";
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->field()->text().toStdString(), c.shown);
    QMessageBox* message = shownMessage();
    ASSERT_NE(message, nullptr) << "the refusal is told";
    // The message must quote the refused text.
    EXPECT_TRUE(message->text().contains(QString::fromLatin1(c.shown)));
    // Clicks the box away and closes the frame, so the next case starts with no box and no open
    // dialog.
    message->button(QMessageBox::Ok)->click();
    flushDeletes();
    frame->close();
  }
}

TEST_F(NumberDialogsTest, ANumberTypedAfterARefusalIsHandedOver) {
  QPointer<NumberDialog> dialog = open(Dialog::MoveX, 0);
  QSignalSpy confirmed(dialog.data(), &NumberDialog::confirmed);
  QLineEdit* field = dialog->frame()->field();
  // A lone "-" followed by Return is refused and shows the box.
  QTest::keyClicks(field, "-");
  QTest::keyClick(field, Qt::Key_Return);
  ASSERT_NE(shownMessage(), nullptr);
  shownMessage()->button(QMessageBox::Ok)->click();
  // After the box closes, focus and the cursor go back to the end of the field so that "12" is
  // appended to "-".
  field->setFocus();
  field->end(false);
  QTest::keyClicks(field, "12");
  QTest::keyClick(field, Qt::Key_Return);
  ASSERT_EQ(confirmed.count(), 1);
  // "-" followed by "12" gives -12.
  EXPECT_EQ(confirmed[0][0].toInt(), -12);
}

TEST_F(NumberDialogsTest, ARefusedKeyLeavesTheCursorWhereItWas) {
  for (Dialog d : {Dialog::Delay, Dialog::MoveY, Dialog::Count}) {
    SCOPED_TRACE(name(d));
    // Each dialog starts at 1, and Home puts the cursor before that digit.
    QLineEdit* field = open(d, 1)->frame()->field();
    QTest::keyClick(field, Qt::Key_Home);
    // a, . and + are refused without moving the cursor, so 2 lands before the 1 and the field
    // reads "21".
    QTest::keyClicks(field, "a.+2");
    EXPECT_EQ(field->text(), "21");
  }
}

TEST_F(NumberDialogsTest, ClearLeavesZeroAndTheCloseBoxHandsNothingOver) {
  for (Dialog d : {Dialog::Delay, Dialog::MoveX, Dialog::Count}) {
    SCOPED_TRACE(name(d));
    QPointer<NumberDialog> dialog = open(d, 0);
    QPointer<DialogFrame> frame = dialog->frame();
    QSignalSpy confirmed(dialog.data(), &NumberDialog::confirmed);
    // The delay gets "99" and the others a refused "-", showing that clear resets either case to
    // "0".
    QTest::keyClicks(frame->field(), d == Dialog::Delay ? "99" : "-");
    click(frame->clearButton());
    EXPECT_EQ(frame->field()->text(), "0");
    EXPECT_TRUE(frame->isVisible());
    QTest::keyClicks(frame->field(), "8");
    // "8" replaces the 0 instead of making "08" or "80".
    EXPECT_EQ(frame->field()->text(), "8") << "typing after Clear starts a new number";
    // The close box deletes the dialog without emitting confirmed.
    click(frame->closeButton());
    flushDeletes();
    EXPECT_EQ(confirmed.count(), 0);
    EXPECT_TRUE(dialog.isNull());
  }
}

}  // namespace
}  // namespace orva::gui
