#pragma once
// The values of orvactl's named settings as text, both ways: what `set`
// reads and `show` prints. A reader gives nothing for a text it does not
// take; the printers write what the readers take back.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/params/ParamModel.h"

namespace orva {

// A whole decimal number within low..high.
std::optional<int> readNumber(std::string_view text, int low, int high);

// on/off, also 1/0.
std::optional<bool> readSwitch(std::string_view text);
std::string switchText(bool on);

// A DPI value of the list (500 .. 8000), or its index 0..11: the index.
std::optional<int> readDpi(std::string_view text);
// The DPI value of an index; "none" outside the list.
std::string dpiText(ComboIndex index);

// #rrggbb (either case), also r,g,b with 0..255 each.
std::optional<Rgb> readColour(std::string_view text);
std::string colourText(const Rgb& colour);  // #rrggbb, lower case

// The enabled streamer modes: a comma list of modes 1..7 in any order, or
// "none".
using LedModes = std::array<bool, kLedModeItems>;
std::optional<LedModes> readModes(std::string_view text);
std::string modesText(const LedModes& modes);  // ascending: 1,2,5

}  // namespace orva
