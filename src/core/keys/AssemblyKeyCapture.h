#pragma once
// The combination-key dialog ("Assembly Key"): modifiers come from four check
// boxes or from the modifier keys held, one key from the keyboard; Confirm
// gives a keyboard code (type 02) and the text the button is labelled with.

#include <array>
#include <cstdint>
#include <string>

namespace orva {

enum class ModifierBox { Ctrl, Shift, Alt, Win };  // order of the names in the field

// Modifier keys held while a key goes down or up.
struct HeldModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool win = false;
};

struct AssemblyResult {
  std::string Text;  // the field text
  std::string Code;  // "02" + modifier byte + usage, upper-case hex
  bool operator==(const AssemblyResult&) const = default;
};

// A box is ticked for one of three reasons: by hand, because its modifier
// key was held when the captured key went down, or because its modifier key
// is held now. So Ctrl+F5 pressed together gives Ctrl ticked and F5, the
// next combination pressed replaces it whole, and a box ticked by hand stays
// until it is cleared by hand.
class AssemblyKeyCapture {
 public:
  // A key going down in the field. A modifier key (either side) only ticks
  // its box while it is held: the captured key stays. Any other key is
  // captured, with the modifiers held.
  void keyDown(int vk, HeldModifiers held);
  // A key going up: a modifier key no longer held unticks its box unless it
  // came with the captured key or was ticked by hand.
  void keyUp(int vk, HeldModifiers held);
  // The field lost the keyboard: no key counts as held any more.
  void releaseHeld();
  // A box ticked or cleared by hand; clearing also drops it from the
  // captured combination.
  void setBox(ModifierBox box, bool checked);
  // Empties the field and clears the captured key and every box.
  void clear();

  bool box(ModifierBox box) const;
  // The field: the ticked boxes' names, then the captured key, joined by "+".
  std::string field() const;
  AssemblyResult confirm() const;

 private:
  using Boxes = std::array<bool, 4>;

  Boxes ticked_{};   // by hand
  Boxes latched_{};  // held with the captured key
  Boxes held_{};     // held now
  bool captured_ = false;
  std::string capturedName_;
  std::uint8_t capturedUsage_ = 0;
};

}  // namespace orva
