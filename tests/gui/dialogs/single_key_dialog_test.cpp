// The single-key dialog: every key pressed in its field replaces the one
// before, and OK hands over the key text of the line being edited; Esc and
// Tab work the dialog and are captured with the buttons beside the field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

#include "core/keys/KeyTable.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/dialogs/ReservedKeyButtons.h"
#include "gui/dialogs/SingleKeyDialog.h"
#include "gui/widgets/SkinnedButton.h"
#include "support/DialogHost.h"
#include "support/PointerEvents.h"

namespace orva::gui {
namespace {

using orva::test::click;
using orva::test::flushDeletes;
class SingleKeyDialogTest : public orva::test::DialogHost {};

// A key pressed in the field; X11's keysym where the side of a key matters.
// Clear a click on the clear button, EscButton and TabButton on the buttons
// that capture those keys.
struct Key {
  Qt::Key key;
  // Modifiers reported with the key press.
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  // 0 means no keysym is given, so the side of the key is not specified.
  std::uint32_t keysym = 0;
  // When non-zero, the test clicks the reserved button with this code instead of pressing a key.
  int buttonVk = 0;
};
// Key_unknown with buttonVk 0 is what the test loop reads as a click on clear.
constexpr Key Clear{Qt::Key_unknown};
// Also carries Key_unknown, so the loop must check buttonVk before treating a key as Clear.
constexpr Key EscButton{Qt::Key_unknown, {}, 0, kVkEscape};
// The Tab button is looked up by this code, just as the Escape button is looked up by kVkEscape.
constexpr Key TabButton{Qt::Key_unknown, {}, 0, 0x09};

// Passes the key, its modifiers and its keysym to the support helper that delivers the press to
// the field.
void press(QLineEdit* field, const Key& k) { orva::test::pressKey(field, k.key, k.modifiers, k.keysym); }

struct KeyCase {
  const char* what;
  // Press or release line; the same key hands over a different code on each.
  EditKind kind;
  std::vector<Key> keys;
  std::string shown;
  // Empty means OK closes without emitting confirmed.
  std::string handedOver;  // empty: OK closes without a key
};

TEST_F(SingleKeyDialogTest, OkHandsOverTheLastKeyPressed) {
  const std::uint32_t controlR = 0xffe4;
  // In each case the field shows only the last key. A modifier held with a key is not shown, so
  // "A" with Shift is "A", but a modifier pressed alone is a key. The keysym tells right Ctrl from
  // left, and keypad 5 has its own name. Return and Backspace are captured as keys. The text
  // handed over is the shown name, then " CODE:" and a code.
  const KeyCase cases[] = {
      {"A on a press line", EditKind::Press, {{Qt::Key_A}}, "A", "A CODE:8204"},
      {"F5 on a release line", EditKind::Release, {{Qt::Key_F5}}, "F5", "F5 CODE:023E"},
      {"Shift is a key too", EditKind::Press, {{Qt::Key_Shift, Qt::ShiftModifier}}, "Shift", "Shift CODE:82E1"},
      {"right Ctrl", EditKind::Release, {{Qt::Key_Control, Qt::ControlModifier, controlR}}, "Right Ctrl",
       "Right Ctrl CODE:02E4"},
      {"A with Shift held", EditKind::Press, {{Qt::Key_A, Qt::ShiftModifier}}, "A", "A CODE:8204"},
      {"the second key replaces the first", EditKind::Press, {{Qt::Key_A}, {Qt::Key_PageUp}}, "Page Up",
       "Page Up CODE:824B"},
      {"Tab from its button", EditKind::Press, {TabButton}, "Tab", "Tab CODE:822B"},
      {"Enter", EditKind::Press, {{Qt::Key_Return}}, "Enter", "Enter CODE:8228"},
      {"Esc from its button", EditKind::Release, {{Qt::Key_A}, EscButton}, "Esc", "Esc CODE:0229"},
      {"Backspace", EditKind::Press, {{Qt::Key_Backspace}}, "Backspace", "Backspace CODE:822A"},
      {"pad 5", EditKind::Press, {{Qt::Key_5, Qt::KeypadModifier}}, "5 (numeric pad)", "5 (numeric pad) CODE:825D"},
      {"a key after Clear", EditKind::Press, {{Qt::Key_A}, Clear, {Qt::Key_B}}, "B", "B CODE:8205"},
      {"Clear", EditKind::Press, {{Qt::Key_A}, Clear}, "", ""},
      {"no key", EditKind::Release, {}, "", ""},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    QPointer<SingleKeyDialog> dialog = new SingleKeyDialog(1, c.kind, &main);
    dialog->open();
    QPointer<DialogFrame> frame = dialog->frame();
    QSignalSpy confirmed(dialog.data(), &SingleKeyDialog::confirmed);
    // Reserved buttons are checked first, then Clear, because EscButton and TabButton also carry
    // Key_unknown.
    for (const Key& k : c.keys) {
      if (k.buttonVk != 0) {
        click(dialog->reservedKeys()->button(k.buttonVk));
      } else if (k.key == Clear.key) {
        click(frame->clearButton());
      } else {
        press(frame->field(), k);
      }
    }
    EXPECT_EQ(frame->field()->text().toStdString(), c.shown);
    // Even after a click on clear or on a reserved button, focus is back in the field.
    EXPECT_TRUE(frame->focusWidget() == frame->field()) << "the keys stay in the field";
    EXPECT_TRUE(frame->isVisible());
    click(frame->confirmButton());
    flushDeletes();
    EXPECT_TRUE(frame.isNull()) << "OK closes the dialog, with a key or not";
    EXPECT_TRUE(dialog.isNull());
    // No key shown means no signal, although OK still closes the dialog.
    ASSERT_EQ(confirmed.count(), c.handedOver.empty() ? 0 : 1);
    if (!c.handedOver.empty()) {
      EXPECT_EQ(confirmed[0][0].toString().toStdString(), c.handedOver);
    }
  }
}

TEST_F(SingleKeyDialogTest, EscClosesWithoutAChange) {
  // Esc must close the dialog whether the field is empty, holds a key, or holds a modifier.
  const std::vector<Key> before[] = {{}, {{Qt::Key_A}}, {{Qt::Key_Shift, Qt::ShiftModifier}}};
  for (const std::vector<Key>& keys : before) {
    QPointer<SingleKeyDialog> dialog = new SingleKeyDialog(1, EditKind::Press, &main);
    dialog->open();
    QSignalSpy confirmed(dialog.data(), &SingleKeyDialog::confirmed);
    for (const Key& k : keys) press(dialog->frame()->field(), k);
    SCOPED_TRACE(dialog->frame()->field()->text().toStdString());
    // Escape typed in the field closes the dialog, while the Esc button enters Esc as a key.
    QTest::keyClick(dialog->frame()->field(), Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(confirmed.count(), 0);
  }
}

TEST_F(SingleKeyDialogTest, TabReachesTheButtons) {
  auto* dialog = new SingleKeyDialog(1, EditKind::Press, &main);
  dialog->open();
  DialogFrame* frame = dialog->frame();
  press(frame->field(), {Qt::Key_A});
  // Tab moves focus from the field to the Escape button and leaves the captured "A" in place.
  QTest::keyClick(frame->field(), Qt::Key_Tab);
  EXPECT_EQ(frame->focusWidget(), dialog->reservedKeys()->button(kVkEscape));
  EXPECT_EQ(frame->field()->text(), "A");
}

TEST_F(SingleKeyDialogTest, CloseBoxHandsNothingOver) {
  QPointer<SingleKeyDialog> dialog = new SingleKeyDialog(1, EditKind::Press, &main);
  dialog->open();
  QSignalSpy confirmed(dialog.data(), &SingleKeyDialog::confirmed);
  press(dialog->frame()->field(), {Qt::Key_A});
  // The close box deletes the dialog without handing over the key just pressed.
  click(dialog->frame()->closeButton());
  flushDeletes();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(confirmed.count(), 0);
}

}  // namespace
}  // namespace orva::gui
