#pragma once
// StoredPointerValues for the tests, written by position (MouseSensitivity,
// MouseSpeed, MouseThreshold1, MouseThreshold2, DoubleClickSpeed,
// WheelScrollLines) with `none` for a missing value: GCC warns about
// designated initializers that leave members out.

#include <optional>

#include "core/system/PointerSettings.h"

namespace orva::test {

inline constexpr std::nullopt_t none = std::nullopt;

inline StoredPointerValues withAccel(AccelValues accel) {
  return {none, accel.MouseSpeed, accel.MouseThreshold1, accel.MouseThreshold2, none, none};
}

}  // namespace orva::test
