// The skinned frame of the small dialogs: where it opens, its shape, the
// layout and texts of each language, the buttons' pictures, and which
// buttons close it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <tuple>

#include "core/skin/Languages.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/widgets/SkinnedButton.h"
#include "support/PointerEvents.h"

namespace orva::gui {
namespace {

using orva::test::click;
using orva::test::enter;
using orva::test::leave;

// Every kind the frame is built for; the tests loop over these so each expectation must hold for
// all five.
constexpr DialogKind kAllKinds[] = {DialogKind::Assembly, DialogKind::MacroName, DialogKind::EditKey,
                                    DialogKind::EditTime, DialogKind::Value};
// Language numbers passed both to the frame and to languageTable; in the layout test, language 3
// moves the close box 20 pixels left.
constexpr int kAllLanguages[] = {1, 2, 3};

// Gives SCOPED_TRACE and failure messages a label, so a failing loop pass names its dialog kind.
const char* name(DialogKind kind) {
  switch (kind) {
    case DialogKind::Assembly: return "combination key";
    case DialogKind::MacroName: return "macro name";
    case DialogKind::EditKey: return "single key";
    case DialogKind::EditTime: return "delay";
    case DialogKind::Value: return "value";
  }
  // Reached only for a value outside the five cases the switch covers.
  return "?";
}

// The frame deletes itself on closing; let that happen now.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Every frame is parented to main, so any frame a test leaves open is destroyed with the fixture.
class DialogFrameTest : public ::testing::Test {
 protected:
  // The main window is 1030 by 662 at (100, 100); every position expected below is worked out from
  // it.
  DialogFrameTest() { main.setGeometry(100, 100, 1030, 662); }

  // Builds the frame on the heap as a child of main and shows it; the returned pointer dangles
  // once a closed frame's deferred delete has run.
  DialogFrame* openFrame(DialogKind kind, int language = 1) {
    auto* frame = new DialogFrame(kind, language, &main);
    frame->open();
    return frame;
  }

  QWidget main;  // owns the frames still open at the end
};

TEST_F(DialogFrameTest, OpensOverTheMainWindowAsAFloatingBox) {
  for (DialogKind kind : kAllKinds) {
    SCOPED_TRACE(name(kind));
    DialogFrame* frame = openFrame(kind);
    EXPECT_TRUE(frame->isWindow());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(frame->isModal());
    EXPECT_TRUE(frame->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    // The 1000 by 660 frame is centred on main: x = 100 + (1030 - 1000) / 2 = 115 and y = 100 +
    // (662 - 660) / 2 = 101; only the combination key dialog sits 40 pixels lower, at y = 141.
    EXPECT_EQ(frame->size(), QSize(1000, 660));
    EXPECT_EQ(frame->pos(), kind == DialogKind::Assembly ? QPoint(115, 141) : QPoint(115, 101));
    // Only the box is the window; beside it the main window gets the clicks.
    EXPECT_EQ(frame->mask(), QRegion(235, 230, 530, 200));
    // Closing each frame before the next kind opens keeps only one floating box on screen at a
    // time.
    frame->close();
  }
}

TEST_F(DialogFrameTest, TakesSizesAndPlacesFromTheLanguagesLayout) {
  for (int language : kAllLanguages) {
    for (DialogKind kind : kAllKinds) {
      SCOPED_TRACE(testing::Message() << name(kind) << ", language " << language);
      DialogFrame* frame = openFrame(kind, language);
      const bool assembly = kind == DialogKind::Assembly;
      // Only the close box's x depends on the language: 730 for languages 1 and 2, 710 for
      // language 3.
      EXPECT_EQ(frame->closeButton()->pos(), QPoint(language == 3 ? 710 : 730, 240));
      EXPECT_EQ(frame->closeButton()->size(), QSize(22, 22));
      EXPECT_EQ(frame->confirmButton()->geometry(), QRect(300, 380, 110, 27));
      EXPECT_EQ(frame->clearButton()->geometry(), QRect(540, 380, 110, 27));
      // The combination key dialog has its own layout: the title is 6 pixels lower and the field
      // is at (350, 280) instead of (360, 300), which leaves room for the modifier boxes at y 325.
      EXPECT_EQ(frame->title()->pos(), assembly ? QPoint(250, 246) : QPoint(250, 240));
      EXPECT_EQ(frame->field()->geometry(), assembly ? QRect(350, 280, 240, 22) : QRect(360, 300, 240, 22));

      EXPECT_EQ(frame->title()->font().pointSize(), 17);
      EXPECT_EQ(frame->field()->font().pointSize(), 15);
      EXPECT_EQ(frame->confirmButton()->font().pointSize(), 13);
      EXPECT_EQ(frame->clearButton()->font().pointSize(), 13);
      // Only the combination key and macro name titles are bold.
      EXPECT_EQ(frame->title()->font().bold(), assembly || kind == DialogKind::MacroName);
      // The face comes from the language table, so each language must use its own font on the
      // title, the field and confirm.
      const QString face = QString::fromStdString(languageTable(language).fontName());
      for (QWidget* w : std::initializer_list<QWidget*>{frame->title(), frame->field(), frame->confirmButton()}) {
        EXPECT_EQ(w->font().family(), face);
      }
      EXPECT_EQ(frame->title()->palette().color(QPalette::WindowText), QColor(Qt::white));
      EXPECT_EQ(frame->field()->palette().color(QPalette::Base), QColor(Qt::white));
      EXPECT_EQ(frame->field()->palette().color(QPalette::Text), QColor(Qt::black));
      frame->close();
    }
  }
}

TEST_F(DialogFrameTest, TheCombinationKeyDialogHasModifierBoxes) {
  DialogFrame* frame = openFrame(DialogKind::Assembly, 2);
  // The rows are in enum order, but the boxes run left to right as Alt, Ctrl, Shift, Win, 60
  // pixels apart from x 350.
  const std::tuple<DialogFrame::Modifier, QString, QPoint> rows[] = {
      {DialogFrame::Modifier::Ctrl, "Ctrl", {410, 325}},
      {DialogFrame::Modifier::Shift, "Shift", {470, 325}},
      {DialogFrame::Modifier::Alt, "Alt", {350, 325}},
      {DialogFrame::Modifier::Win, "Win", {530, 325}},
  };
  for (const auto& [modifier, caption, position] : rows) {
    const QCheckBox* box = frame->modifierBox(modifier);
    // ASSERT stops the loop here, because the lines after it dereference box.
    ASSERT_NE(box, nullptr) << caption.toStdString();
    EXPECT_EQ(box->text(), caption);
    EXPECT_EQ(box->pos(), position) << caption.toStdString();
    EXPECT_EQ(box->font().pointSize(), 12);
    EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(box->isChecked());
  }
  // After a click on a box or on clear the keys go to the field again.
  frame->modifierBox(DialogFrame::Modifier::Alt)->setFocus();
  // Focus starts on the Alt box, so the check below shows that clear moves focus, not that it
  // stayed put.
  click(frame->clearButton());
  EXPECT_EQ(frame->focusWidget(), frame->field());

  // Every other kind returns nullptr from modifierBox.
  DialogFrame* other = openFrame(DialogKind::EditKey);
  EXPECT_EQ(other->modifierBox(DialogFrame::Modifier::Ctrl), nullptr);
}

TEST_F(DialogFrameTest, FieldRulesOfEachKind) {
  // Gives, per kind, whether the field is read-only and its maxLength; 32767 is QLineEdit's
  // default, so only the macro name field has a real limit.
  const std::tuple<DialogKind, bool, int> rows[] = {
      {DialogKind::Assembly, true, 32767},  // keys are captured, not typed
      {DialogKind::EditKey, true, 32767},
      {DialogKind::MacroName, false, 16},
      {DialogKind::EditTime, false, 32767},
      {DialogKind::Value, false, 32767},
  };
  for (const auto& [kind, readOnly, maxLength] : rows) {
    DialogFrame* frame = openFrame(kind);
    EXPECT_EQ(frame->field()->isReadOnly(), readOnly) << name(kind);
    EXPECT_EQ(frame->field()->maxLength(), maxLength) << name(kind);
    EXPECT_EQ(frame->field()->alignment(), Qt::AlignCenter) << name(kind);
    EXPECT_FALSE(frame->field()->hasFrame()) << name(kind);
  }
  DialogFrame* macroName = openFrame(DialogKind::MacroName);
  // Types 17 letters against a limit of 16, so QLineEdit drops the last one.
  QTest::keyClicks(macroName->field(), "ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(macroName->field()->text(), "ABCDEFGHIJKLMNOP") << "a 17th character cannot be typed";
}

TEST_F(DialogFrameTest, CaptionsComeFromTheLanguageTable) {
  // Holds the language table keys for each caption; every kind except the combination key shares
  // the same confirm and clear keys.
  struct Row {
    DialogKind kind;
    const char *title, *confirm, *clear;
    QString englishTitle;
  } rows[] = {
      {DialogKind::Assembly, "Str500", "Str501", "Str502", "Assembly Key"},
      {DialogKind::MacroName, "Str510", "Str511", "Str512", "Macro Name"},
      {DialogKind::EditKey, "Str520", "Str511", "Str512", "Input One Key"},
      {DialogKind::EditTime, "Str521", "Str511", "Str512", "Input Delay Time"},
      {DialogKind::Value, "Str523", "Str511", "Str512", "Input Value"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(name(r.kind));
    // English titles are checked as literal text; language 2 is checked only against its own
    // table, so the test holds whatever that table says.
    EXPECT_EQ(openFrame(r.kind, 1)->title()->text(), r.englishTitle);
    DialogFrame* russian = openFrame(r.kind, 2);
    const LanguageTable& table = languageTable(2);
    EXPECT_EQ(russian->title()->text(), QString::fromStdString(table.text(r.title)));
    EXPECT_EQ(russian->confirmButton()->caption(), QString::fromStdString(table.text(r.confirm)));
    EXPECT_EQ(russian->clearButton()->caption(), QString::fromStdString(table.text(r.clear)));
    EXPECT_FALSE(russian->title()->text().isEmpty());
    EXPECT_NE(russian->title()->text(), r.englishTitle);
    // The title label must be at least as wide as its text needs, so a longer translated title is
    // not cut off.
    EXPECT_GE(russian->title()->width(), russian->title()->sizeHint().width()) << "the title follows its text";
  }
}

TEST_F(DialogFrameTest, ButtonPicturesFollowThePointer) {
  DialogFrame* frame = openFrame(DialogKind::EditTime);
  // Gives the picture stem of each button; the suffixes _01, _02 and _03 are the rest, hover and
  // pressed pictures.
  const std::tuple<const char*, SkinnedButton*, QString> rows[] = {
      {"confirm", frame->confirmButton(), "BtnS"},
      {"clear", frame->clearButton(), "BtnS"},
      {"close", frame->closeButton(), "ExitS"},
  };
  for (const auto& [button, widget, stem] : rows) {
    SCOPED_TRACE(button);
    EXPECT_EQ(widget->shownPicture(), stem + "_01");
    enter(widget);
    EXPECT_EQ(widget->shownPicture(), stem + "_02");
    leave(widget);
    EXPECT_EQ(widget->shownPicture(), stem + "_01");
  }
  // A clicked clear stays pressed until the pointer leaves it.
  enter(frame->clearButton());
  // The pointer is still over clear here, yet the expected picture is _03, not _02.
  click(frame->clearButton());
  EXPECT_EQ(frame->clearButton()->shownPicture(), "BtnS_03");
  leave(frame->clearButton());
  EXPECT_EQ(frame->clearButton()->shownPicture(), "BtnS_01");
  // Confirm and close show their pressed picture as the dialog goes.
  QSignalSpy confirmed(frame, &DialogFrame::confirmed);
  // The check runs inside the confirmed handler, before the frame closes; passing frame as the
  // context object drops the connection when the frame is deleted.
  QObject::connect(frame, &DialogFrame::confirmed, frame,
                   [&] { EXPECT_EQ(frame->confirmButton()->shownPicture(), "BtnS_03"); });
  enter(frame->confirmButton());
  click(frame->confirmButton());
  // Exactly one confirm, so the lambda's check ran exactly once.
  EXPECT_EQ(confirmed.count(), 1);
}

TEST_F(DialogFrameTest, ConfirmAndCloseBoxCloseClearDoesNot) {
  struct Row {
    const char* button;
    // Points to the getter of the button to click, so one loop body serves all three rows.
    SkinnedButton* (DialogFrame::*widget)() const;
    bool closes;
    // Expected number of emissions of each signal for that button.
    int confirmed, cleared, dismissed;
  } rows[] = {
      {"confirm", &DialogFrame::confirmButton, true, 1, 0, 0},
      {"clear", &DialogFrame::clearButton, false, 0, 1, 0},
      {"close box", &DialogFrame::closeButton, true, 0, 0, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.button);
    // QPointer becomes null when the frame is deleted, which is how the closing rows are told
    // apart from clear.
    QPointer<DialogFrame> frame = openFrame(DialogKind::Value);
    frame->field()->setText("-12");
    QSignalSpy confirmed(frame, &DialogFrame::confirmed), cleared(frame, &DialogFrame::cleared),
        dismissed(frame, &DialogFrame::dismissed);
    // What the field held is still there when confirm is handed over.
    QObject::connect(frame, &DialogFrame::confirmed, frame, [&] { EXPECT_EQ(frame->field()->text(), "-12"); });
    // Calls the row's getter on the frame and clicks the button it returns.
    click(((*frame).*r.widget)());
    EXPECT_EQ(confirmed.count(), r.confirmed);
    EXPECT_EQ(cleared.count(), r.cleared);
    EXPECT_EQ(dismissed.count(), r.dismissed);
    // A closing button hides the frame at once; the deletion waits for flushDeletes.
    EXPECT_EQ(frame->isVisible(), !r.closes);
    flushDeletes();
    EXPECT_EQ(frame.isNull(), r.closes) << "a closed frame is gone; the next opening builds a new one";
    if (frame) {
      // Only the clear row gets here: clear empties the field and leaves the frame open.
      EXPECT_EQ(frame->field()->text(), "");
    }
  }
}

TEST_F(DialogFrameTest, AReceiverCanRefuseTheConfirm) {
  QPointer<DialogFrame> frame = openFrame(DialogKind::Value);
  frame->field()->setText("-");
  // A lone minus is no number: the dialog keeps it and stays open.
  QObject::connect(frame, &DialogFrame::confirmed, frame, [&] {
    // keepOpen is called from inside the handler, while the confirm is still being handled; that
    // is the point where the frame accepts the refusal.
    if (frame->field()->text() == "-") frame->keepOpen();
  });
  click(frame->confirmButton());
  flushDeletes();
  // ASSERT, because the lines below dereference frame.
  ASSERT_FALSE(frame.isNull());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->field()->text(), "-");

  // The handler stays connected but ignores "-5", so this confirm closes and deletes the frame.
  frame->field()->setText("-5");
  click(frame->confirmButton());
  flushDeletes();
  EXPECT_TRUE(frame.isNull()) << "refusing one confirm does not stick to the next";
}

TEST_F(DialogFrameTest, TheKeyboardAloneWorksIt) {
  QPointer<DialogFrame> frame = openFrame(DialogKind::EditTime);
  QSignalSpy confirmed(frame, &DialogFrame::confirmed), cleared(frame, &DialogFrame::cleared),
      dismissed(frame, &DialogFrame::dismissed);
  // Tab walks from the field over the buttons and back.
  ASSERT_EQ(frame->focusWidget(), frame->field());
  // Expected focus after each Tab: confirm, clear, close, then back to the field; each Tab is sent
  // to whatever widget has focus at that moment.
  for (QWidget* next : {static_cast<QWidget*>(frame->confirmButton()), static_cast<QWidget*>(frame->clearButton()),
                        static_cast<QWidget*>(frame->closeButton()), static_cast<QWidget*>(frame->field())}) {
    QTest::keyClick(frame->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(frame->focusWidget(), next);
  }
  // Space and Enter click the focused button; clear gives the field the focus back.
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    frame->field()->setText("12");
    // Tab as the focus reason gives the button focus the same way a real Tab would.
    frame->clearButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(frame->clearButton(), key);
    EXPECT_EQ(frame->field()->text(), "");
    EXPECT_EQ(frame->focusWidget(), frame->field());
  }
  // One clear came from Space and one from Return.
  EXPECT_EQ(cleared.count(), 2);
  // Escape on a button is the close box.
  QTest::keyClick(frame->confirmButton(), Qt::Key_Escape);
  flushDeletes();
  EXPECT_EQ(dismissed.count(), 1);
  EXPECT_EQ(confirmed.count(), 0);
  // The frame is deleted after Escape, so no later line may use it.
  EXPECT_TRUE(frame.isNull());

  // In a typed field Enter confirms and Escape is the close box too.
  const std::tuple<Qt::Key, int, int> keys[] = {{Qt::Key_Return, 1, 0}, {Qt::Key_Enter, 1, 0}, {Qt::Key_Escape, 0, 1}};
  for (const auto& [key, confirms, dismisses] : keys) {
    QPointer<DialogFrame> typed = openFrame(DialogKind::MacroName);
    QSignalSpy typedConfirmed(typed, &DialogFrame::confirmed), typedDismissed(typed, &DialogFrame::dismissed);
    QTest::keyClick(typed->field(), key);
    flushDeletes();
    EXPECT_EQ(typedConfirmed.count(), confirms) << key;
    EXPECT_EQ(typedDismissed.count(), dismisses) << key;
    // Every key in the table ends with the frame deleted, whether it confirmed or dismissed.
    EXPECT_TRUE(typed.isNull()) << key;
  }
}

}  // namespace
}  // namespace orva::gui
