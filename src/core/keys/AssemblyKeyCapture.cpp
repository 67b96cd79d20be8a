/*
 * Keeps the combination-key dialog's state as three sets of four flags, ticked by hand, latched
 * with the captured key and held now, plus the captured key's name and usage. keyDown and keyUp
 * refresh the held set from the reported modifiers, then correct it for the modifier key being
 * pressed or released. A keyDown of any other key copies the held set into the latched set and
 * captures the key through the key table. box ORs the three sets, and field and confirm both read
 * the boxes through it, so the text and the code agree.
 */
#include "core/keys/AssemblyKeyCapture.h"

#include <optional>
#include <string_view>

#include "core/keys/KeyCode.h"
#include "core/keys/KeyTable.h"

namespace orva {
namespace {

struct BoxInfo {
  std::string_view name;
  std::uint8_t bit;
};
// Indexed by ModifierBox, so this order must match the enum's; it is also the order of the names
// in the field.
constexpr std::array<BoxInfo, 4> kBoxes = {{
    {"Ctrl", kModifierCtrl}, {"Shift", kModifierShift}, {"Alt", kModifierAlt}, {"Win", kModifierWin}}};

constexpr std::size_t index(ModifierBox box) { return static_cast<std::size_t>(box); }

// The box of a modifier key: the undistinguished VK or either side's.
std::optional<ModifierBox> modifierOf(int vk) {
  // Left and right come in pairs, Shift, Ctrl, Alt, as the undistinguished three.
  if (vk >= kVkLeftShift && vk <= kVkRightAlt) vk = kVkShift + (vk - kVkLeftShift) / 2;
  // Example: VK 0xA3 (Right Ctrl) folds to 0x10 + 3 / 2 = 0x11, which is Ctrl.
  switch (vk) {
    case kVkShift: return ModifierBox::Shift;
    case kVkControl: return ModifierBox::Ctrl;
    case kVkAlt: return ModifierBox::Alt;
    case kVkLeftWindows:
    case kVkRightWindows: return ModifierBox::Win;
    default: return std::nullopt;
  }
}

// Reordered from the struct's Shift-first order to the box order Ctrl, Shift, Alt, Win.
std::array<bool, 4> boxesOf(HeldModifiers held) { return {held.ctrl, held.shift, held.alt, held.win}; }

}  // namespace

void AssemblyKeyCapture::keyDown(int vk, HeldModifiers held) {
  held_ = boxesOf(held);
  // A modifier key's own press need not report it held yet.
  if (const auto modifier = modifierOf(vk)) {
    held_[index(*modifier)] = true;
    return;
  }
  // The held modifiers are frozen with the key, so releasing them later keeps the combination; the
  // next captured key replaces both the latch and the key.
  latched_ = held_;
  captured_ = true;
  capturedName_ = VkToCaptureName(vk);
  capturedUsage_ = VkToUsage(vk);
}

void AssemblyKeyCapture::keyUp(int vk, HeldModifiers held) {
  held_ = boxesOf(held);
  if (const auto modifier = modifierOf(vk)) held_[index(*modifier)] = false;
}

void AssemblyKeyCapture::releaseHeld() { held_ = {}; }

void AssemblyKeyCapture::setBox(ModifierBox box, bool checked) {
  ticked_[index(box)] = checked;
  // Clearing by hand also drops the latch, so afterwards the box shows only while its key is
  // physically held.
  if (!checked) latched_[index(box)] = false;
}

// Assigning a fresh object resets all three box sets and the captured key at once.
void AssemblyKeyCapture::clear() { *this = AssemblyKeyCapture(); }

bool AssemblyKeyCapture::box(ModifierBox box) const {
  const std::size_t i = index(box);
  return ticked_[i] || latched_[i] || held_[i];
}

std::string AssemblyKeyCapture::field() const {
  std::string text;
  const auto append = [&text](std::string_view part) {
    if (!text.empty()) text += '+';
    text += part;
  };
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    if (box(static_cast<ModifierBox>(i))) append(kBoxes[i].name);
  }
  if (captured_) append(capturedName_);
  return text;
}

AssemblyResult AssemblyKeyCapture::confirm() const {
  std::uint8_t modifiers = 0;
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    if (box(static_cast<ModifierBox>(i))) modifiers |= kBoxes[i].bit;
  }
  // Example: Ctrl and Shift with F5 give the modifier byte kModifierCtrl | kModifierShift and
  // usage 0x3E; with no key captured the usage is 0.
  return {field(), BytesToCodeText({kTypeKeyboard, modifiers, capturedUsage_})};
}

}  // namespace orva
