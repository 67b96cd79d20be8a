#pragma once
// What the macro recorder needs to know of a virtual-key code. It lives
// below the recorder so that the key table can answer it without reaching
// into the editor.

#include <cstdint>
#include <functional>
#include <string>

namespace orva {

struct KeyLookup {
  std::function<std::string(int vk)> captureName;  // kUnusableKeyName marks a key that is never recorded
  std::function<std::uint8_t(int vk)> usage;       // keyboard usage of a non-modifier key
};

inline constexpr const char* kUnusableKeyName = "255";

}  // namespace orva
