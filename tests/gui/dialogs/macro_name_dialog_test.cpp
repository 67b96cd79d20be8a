// The macro name dialog: what its field keeps of what is typed or pasted,
// and the name Confirm hands over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include "gui/dialogs/DialogFrame.h"
#include "gui/dialogs/MacroNameDialog.h"
#include "gui/widgets/SkinnedButton.h"
#include "support/DialogHost.h"
#include "support/PointerEvents.h"

namespace orva::gui {
namespace {

using orva::test::click;
using orva::test::flushDeletes;
using orva::test::typeText;
class MacroNameDialogTest : public orva::test::DialogHost {};

// One typing scenario; start is the name the dialog opens with, and shown is the field text just
// before confirm.
struct NameCase {
  const char* what;
  QString start;
  QString typed;   // through key events
  QString pasted;  // inserted at the cursor afterwards, as a paste does
  QString shown;
  // nullopt means confirm closes the dialog without emitting confirmed.
  std::optional<QString> handedOver;  // nothing: confirm closes without a name
};

TEST_F(MacroNameDialogTest, TheFieldKeepsANameTheLibraryTakes) {
  // Exactly 15 characters, so one more character fits under the 16 limit but a two-unit pair does
  // not.
  const QString fifteen = "0123456789abcde";
  // The emoji is a surrogate pair, two UTF-16 units: 15 + 2 = 17 exceeds 16, so nothing is
  // inserted, while 14 + 2 = 16 fits; pasted control characters are dropped, and a 19-character
  // start name is cut to its first 16.
  const NameCase cases[] = {
      {"a new name", "", "Reload", "", "Reload", "Reload"},
      {"a rename types over the old name", "Old", "New", "", "New", "New"},
      {"the old name kept", "Old", "", "", "Old", "Old"},
      {"a 17th character", "", "ABCDEFGHIJKLMNOPQ", "", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
      {"Cyrillic", "", QString::fromUtf8("Макрос"), "", QString::fromUtf8("Макрос"), QString::fromUtf8("Макрос")},
      {"a pasted newline and tab", "", "", "a\nb\tc", "abc", "abc"},
      {"a pair that does not fit", "", fifteen, QString::fromUtf8("😀"), fifteen, fifteen},
      {"a pair that fits", "", "0123456789abcd", QString::fromUtf8("😀"), "0123456789abcd" + QString::fromUtf8("😀"),
       "0123456789abcd" + QString::fromUtf8("😀")},
      {"a long start name", "0123456789abcdefXYZ", "", "", "0123456789abcdef", "0123456789abcdef"},
      {"nothing typed", "", "", "", "", std::nullopt},
      {"only control characters pasted", "", "", "\r\n", "", std::nullopt},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The parent is main, taken from DialogHost.
    QPointer<MacroNameDialog> dialog = new MacroNameDialog(1, c.start, &main);
    dialog->open();
    QPointer<DialogFrame> frame = dialog->frame();
    QSignalSpy confirmed(dialog.data(), &MacroNameDialog::confirmed);
    typeText(frame->field(), c.typed);
    // insert places the text at the cursor without key events, the way a paste reaches the field.
    if (!c.pasted.isEmpty()) frame->field()->insert(c.pasted);
    EXPECT_EQ(frame->field()->text(), c.shown);
    click(frame->confirmButton());
    flushDeletes();
    EXPECT_TRUE(frame.isNull()) << "confirm closes the dialog, named or not";
    EXPECT_TRUE(dialog.isNull());
    // ASSERT, so confirmed[0] is never read when no signal came.
    ASSERT_EQ(confirmed.count(), c.handedOver ? 1 : 0);
    if (c.handedOver) {
      EXPECT_EQ(confirmed[0][0].toString(), *c.handedOver);
    }
  }
}

TEST_F(MacroNameDialogTest, EnterConfirmsClearEmptiesTheCloseBoxHandsNothingOver) {
  QPointer<MacroNameDialog> dialog = new MacroNameDialog(1, "Old", &main);
  dialog->open();
  QSignalSpy confirmed(dialog.data(), &MacroNameDialog::confirmed);
  // Clear empties the start name before any typing.
  click(dialog->frame()->clearButton());
  EXPECT_EQ(dialog->frame()->field()->text(), "");
  QTest::keyClicks(dialog->frame()->field(), "Fire");
  // Return confirms, and only the name typed after clear is handed over.
  QTest::keyClick(dialog->frame()->field(), Qt::Key_Return);
  ASSERT_EQ(confirmed.count(), 1);
  EXPECT_EQ(confirmed[0][0].toString(), "Fire");

  // A second dialog; text typed into it must not be handed over when the close box is used.
  dialog = new MacroNameDialog(1, "Old", &main);
  dialog->open();
  QSignalSpy closed(dialog.data(), &MacroNameDialog::confirmed);
  QTest::keyClicks(dialog->frame()->field(), "Other");
  click(dialog->frame()->closeButton());
  flushDeletes();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(closed.count(), 0);
}

}  // namespace
}  // namespace orva::gui
