#pragma once
// Button presses for the virtual mouse's key test: "WORD@SECONDS" items,
// each one press that the first status read at or after SECONDS (counted
// from the latest BeginCmd) answers with WORD.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

struct ButtonPress {
  std::uint16_t word = 0;
  long long atMs = 0;  // after the latest BeginCmd
};

// "0x0001@0.5,0x0201@2": words in decimal or 0x-prefixed hexadecimal up to
// 0xFFFF, seconds as a decimal number, never earlier than the item before.
// On bad input returns nothing and sets `error`.
std::optional<std::vector<ButtonPress>> parseVirtualButtons(std::string_view list, std::string& error);

}  // namespace orva
