#pragma once
// The factory parameter images built into the program, and the default
// files a maker may ship beside it.

#include <array>
#include <optional>
#include <string>

#include "core/params/ImageLayout.h"

namespace orva {

inline constexpr int kDefaultImageCount = 3;

// Built-in default image n (1..3); nothing when the resource is missing or
// not exactly one image long.
std::optional<Image> builtInDefaultImage(int n);

// The three built-in images, decoded once and shared by every user; an
// entry is empty when its resource is broken.
using DefaultImages = std::array<std::optional<Image>, kDefaultImageCount>;
const DefaultImages& builtInDefaultImages();

// "ORVA31xData_Cfg1.bin" .. "ORVA31xData_Cfg3.bin".
std::string defaultFileName(int n);

}  // namespace orva
