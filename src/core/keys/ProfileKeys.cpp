/*
 * Maps each profile's buttons to their byte slots in the Profile section and keeps the per-button
 * code texts valid. setKeyCode stores normalized text, and encodeProfileCodes writes every text
 * that parses into its slot. isLeftClick and keepsLeftClick check that a profile still has a left
 * click after a button change.
 */
#include "core/keys/ProfileKeys.h"

#include <algorithm>

namespace orva {
namespace {

bool isButton(int button) { return button >= 0 && button < kButtons; }

}  // namespace

bool isLeftClick(std::string_view code) {
  // Round-tripping through bytes normalizes the text, so a lower-case spelling compares equal to
  // kLeftClickCode and text that does not parse never matches.
  const auto bytes = CodeTextToBytes(code);
  return bytes && BytesToCodeText(*bytes) == kLeftClickCode;
}

std::optional<std::span<std::uint8_t, kKeyCodeSize>> profileKeySlot(ParamSections& sections, int profile,
                                                                    int button) {
  if (profile < 1 || profile > kProfileCount || !isButton(button)) return std::nullopt;
  const auto section = sections.section(Section::Profile);
  // Profiles lie back to back, kProfileCodesSize bytes each, with buttons kKeyCodeSize bytes
  // apart: profile 2, button 4 starts at kProfileCodesSize + 4 * kKeyCodeSize.
  return section.subspan(kProfileCodesSize * (profile - 1) + kKeyCodeSize * button).first<kKeyCodeSize>();
}

bool setKeyCode(ProfileCodes& codes, int button, std::string_view code) {
  const auto bytes = CodeTextToBytes(code);
  if (!bytes || !isButton(button)) return false;
  codes[button] = BytesToCodeText(*bytes);
  return true;
}

void encodeProfileCodes(ParamSections& sections, const ProfileCodes& profile1, const ProfileCodes& profile2) {
  for (int profile = 1; profile <= kProfileCount; ++profile) {
    const ProfileCodes& codes = profile == 1 ? profile1 : profile2;
    for (int button = 0; button < kButtons; ++button) {
      // The dereference holds because both loops stay inside the ranges profileKeySlot accepts.
      if (const auto bytes = CodeTextToBytes(codes[button])) std::ranges::copy(*bytes, profileKeySlot(sections, profile, button)->begin());
    }
  }
}

bool keepsLeftClick(const ProfileCodes& codes, int button, std::string_view newCode) {
  if (!isButton(button)) return false;
  if (isLeftClick(newCode)) return true;
  for (int i = 0; i < kButtons; ++i) {
    // The button's own current code is skipped, since newCode replaces it.
    if (i != button && isLeftClick(codes[i])) return true;
  }
  return false;
}

}  // namespace orva
