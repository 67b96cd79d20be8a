#pragma once
// The buttons of the two profiles: their codes as the pages edit them, where
// those lie in the Profile section, and the rule that a profile keeps a left
// click.

#include <optional>
#include <span>
#include <string_view>

#include "core/keys/KeyCode.h"
#include "core/params/ParamModel.h"
#include "core/params/ParamSections.h"

namespace orva {

inline constexpr int kProfileCount = 2;

// The three bytes of button `button` (0..8) of profile `profile` (1 or 2);
// nullopt for any other button or profile.
std::optional<std::span<std::uint8_t, kKeyCodeSize>> profileKeySlot(ParamSections& sections, int profile,
                                                                    int button);

// Sets button `button` (0..8) of a profile's codes to `code`, as upper-case
// text. False, with nothing changed, for a code text that is not six hex
// digits or a button out of range.
bool setKeyCode(ProfileCodes& codes, int button, std::string_view code);

// The codes of both profiles into the Profile section; a button whose text
// is no code (none taken in yet) keeps its bytes.
void encodeProfileCodes(ParamSections& sections, const ProfileCodes& profile1, const ProfileCodes& profile2);

// Whether a code text (either case) is the left click.
bool isLeftClick(std::string_view code);

// Whether the profile whose codes are `codes` still has a left click once
// button `button` (0..8) gets `newCode`. An assignment through the menus is
// refused ("Please keep a Left Key") when it would not.
bool keepsLeftClick(const ProfileCodes& codes, int button, std::string_view newCode);

}  // namespace orva
