// The capture logic of the combination-key dialog.
#include "core/keys/AssemblyKeyCapture.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace orva {
namespace {

// Keys going down and up with the modifiers held as the event reports
// them: a modifier key's own event may or may not include it.
struct Down {
  // The key code of the event, and the modifiers that event reports as held.
  int vk;
  HeldModifiers held{};
};
struct Up {
  int vk;
  HeldModifiers held{};
};
// The field losing the keyboard; run maps it to releaseHeld.
struct FocusLost {};
// A modifier check box ticked or unticked by hand.
struct Box {
  ModifierBox box;
  bool checked;
};
struct Clear {};
using Event = std::variant<Down, Up, FocusLost, Box, Clear>;

// Key codes of the named keys, with the generic Shift and Ctrl codes apart from the side-specific
// ones.
constexpr int kA = 0x41, kB = 0x42, kF5 = 0x74, kF6 = 0x75, kPageUp = 0x21;
constexpr int kShift = 0x10, kCtrl = 0x11, kLeftShift = 0xA0, kRightCtrl = 0xA3, kRightAlt = 0xA5, kLeftWin = 0x5B,
              kRightWin = 0x5C;
constexpr HeldModifiers kShiftHeld{.shift = true};
constexpr HeldModifiers kCtrlHeld{.ctrl = true};

// A named sequence of events, with the field text and code expected after it.
struct AssemblyCase {
  const char* name;
  std::vector<Event> events;
  const char* field;
  const char* code;
};

// Feeds the events to the dialog in order; each event type has its own dialog call.
void run(AssemblyKeyCapture& dialog, const std::vector<Event>& events) {
  for (const Event& e : events) {
    if (const auto* d = std::get_if<Down>(&e)) dialog.keyDown(d->vk, d->held);
    if (const auto* u = std::get_if<Up>(&e)) dialog.keyUp(u->vk, u->held);
    if (std::holds_alternative<FocusLost>(e)) dialog.releaseHeld();
    if (const auto* b = std::get_if<Box>(&e)) dialog.setBox(b->box, b->checked);
    if (std::holds_alternative<Clear>(e)) dialog.clear();
  }
}

// Each case gets a fresh dialog, and confirm must return the field text together with the code.
template <std::size_t N>
void expectFieldAndCode(const AssemblyCase (&cases)[N]) {
  for (const AssemblyCase& c : cases) {
    AssemblyKeyCapture dialog;
    run(dialog, c.events);
    EXPECT_EQ(dialog.field(), c.field) << c.name;
    EXPECT_EQ(dialog.confirm(), (AssemblyResult{c.field, c.code})) << c.name;
  }
}

using enum ModifierBox;

// The code is "02", then a modifier byte (Ctrl 01, Shift 02, Alt 04, Win 08, added together), then
// a key byte. For example, all four boxes with F5 give 02 0F 3E. A key without a key byte keeps
// its name but writes 00, and a key in no row shows "None". A modifier reported held on its own
// event but not on the next key is dropped, so only B remains.
TEST(AssemblyKeyCapture, FieldAndCodeAfterEvents) {
  const AssemblyCase cases[] = {
      {"nothing", {}, "", "020000"},
      {"box then key", {Box{Ctrl, true}, Down{kA}}, "Ctrl+A", "020104"},
      {"key then box", {Down{kA}, Box{Shift, true}}, "Shift+A", "020204"},
      {"box cleared again", {Down{kA}, Box{Shift, true}, Box{Shift, false}}, "A", "020004"},
      {"first of two boxes cleared", {Box{Ctrl, true}, Box{Alt, true}, Down{kB}, Box{Ctrl, false}}, "Alt+B", "020405"},
      {"boxes named in fixed order", {Box{Win, true}, Down{kF5}, Box{Alt, true}, Box{Shift, true}, Box{Ctrl, true}},
       "Ctrl+Shift+Alt+Win+F5", "020F3E"},
      {"boxes alone", {Box{Shift, true}, Box{Win, true}}, "Shift+Win", "020A00"},
      {"a new key replaces the old", {Down{kA}, Down{kB}}, "B", "020005"},
      {"same key twice shown once", {Down{kPageUp}, Down{kPageUp}}, "Page Up", "02004B"},
      {"key after a modifier whose release was missed", {Down{kA}, Down{kCtrl, kCtrlHeld}, Down{kB}}, "B", "020005"},
      {"key without usage", {Box{Ctrl, true}, Down{0xB6}}, "Ctrl+Launch_App1", "020100"},
      {"key in no row", {Down{0x88}}, "None", "020000"},
      {"clear forgets key and boxes", {Box{Ctrl, true}, Down{kA}, Clear{}}, "", "020000"},
      {"capture after clear", {Box{Ctrl, true}, Down{kA}, Clear{}, Down{kB}}, "B", "020005"},
  };
  expectFieldAndCode(cases);
}

// Ctrl+F5 pressed together, as the events of a real keyboard come: the
// modifier's own press does not report it held, its release does.
const std::vector<Event> kCtrlF5{Down{kCtrl}, Down{kF5, kCtrlHeld}, Up{kF5, kCtrlHeld}, Up{kCtrl, kCtrlHeld}};

// Joins two event lists, so a case can continue after kCtrlF5.
std::vector<Event> operator+(std::vector<Event> a, const std::vector<Event>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Boxes ticked by held modifiers follow each event's report, while boxes ticked by hand stay until
// unticked; the two add up, so Ctrl held with Alt ticked gives 05. Pressing a modifier alone ticks
// its box only while it is held, and releasing it keeps the last captured key or combination. Left
// and right side codes tick the same box. Unticking by hand a box the keys ticked removes that
// modifier.
TEST(AssemblyKeyCapture, ModifierKeysHeldTickTheirBoxes) {
  const AssemblyCase cases[] = {
      {"Ctrl+F5 pressed together", kCtrlF5, "Ctrl+F5", "02013E"},
      {"either side, two held",
       {Down{kRightCtrl}, Down{kLeftShift, kCtrlHeld}, Down{kA, {.shift = true, .ctrl = true}}}, "Ctrl+Shift+A",
       "020304"},
      {"key with shift held", {Down{kA, kShiftHeld}}, "Shift+A", "020204"},
      {"Windows key held with a key", {Down{kLeftWin}, Down{kA, {.win = true}}, Up{kA, {.win = true}}, Up{kLeftWin, {.win = true}}}, "Win+A",
       "020804"},
      {"modifier held alone is ticked while held", {Down{kF5}, Down{kShift}}, "Shift+F5", "02023E"},
      {"modifier alone keeps the captured key", {Down{kF5}, Down{kShift}, Up{kShift, kShiftHeld}}, "F5", "02003E"},
      {"right Alt alone keeps it too", {Down{kA}, Down{kRightAlt}, Up{kRightAlt, {.alt = true}}}, "A", "020004"},
      {"Windows key alone ticks nothing after", {Down{kRightWin}, Up{kRightWin}}, "", "020000"},
      {"a held box unticks when the field loses the keys", {Down{kF5}, Down{kCtrl}, FocusLost{}}, "F5", "02003E"},
      {"the next combination replaces the last",
       kCtrlF5 + std::vector<Event>{Down{kShift}, Down{kF6, kShiftHeld}, Up{kShift, kShiftHeld}}, "Shift+F6",
       "02023F"},
      {"a key alone after a combination", kCtrlF5 + std::vector<Event>{Down{kF6}}, "F6", "02003F"},
      {"modifier alone after a combination keeps it",
       kCtrlF5 + std::vector<Event>{Down{kShift}, Up{kShift, kShiftHeld}}, "Ctrl+F5", "02013E"},
      {"a box ticked by hand stays", {Box{Alt, true}, Down{kA, kCtrlHeld}, Down{kB}}, "Alt+B", "020405"},
      {"held and ticked add up", {Box{Alt, true}, Down{kA, kCtrlHeld}}, "Ctrl+Alt+A", "020504"},
      {"a box from the keys cleared by hand", kCtrlF5 + std::vector<Event>{Box{Ctrl, false}}, "F5", "02003E"},
  };
  expectFieldAndCode(cases);
}

// After a clear, none of the four boxes is reported ticked, whether or not it was ticked before.
TEST(AssemblyKeyCapture, ClearUnchecksEveryBox) {
  AssemblyKeyCapture dialog;
  run(dialog, {Box{Ctrl, true}, Box{Shift, true}, Box{Alt, true}, Box{Win, true}, Clear{}});
  for (const ModifierBox b : {Ctrl, Shift, Alt, Win}) EXPECT_FALSE(dialog.box(b));
}

}  // namespace
}  // namespace orva
