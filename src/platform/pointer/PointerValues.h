#pragma once
// What the stores share about StoredPointerValues: a setting's place in the
// outcome arrays, the precision as its three numbers, and one set of values
// laid over another.

#include <array>
#include <cstddef>
#include <optional>

#include "core/system/PointerSettings.h"

namespace orva {

constexpr std::size_t indexOf(PointerSetting setting) { return static_cast<std::size_t>(setting); }

// Whether `values` ask for acceleration, read as the model reads them (a
// missing number is 0); nothing when all three numbers are missing.
std::optional<bool> precisionIn(const StoredPointerValues& values);
// The three numbers of precision on or off.
void putPrecision(StoredPointerValues& values, bool on);

// `over`'s values replace `base`'s where it has them.
void overlay(StoredPointerValues& base, const StoredPointerValues& over);

// A choice of settings, by PointerSetting.
using PointerSettingSet = std::array<bool, 4>;
inline constexpr PointerSettingSet kEveryPointerSetting{true, true, true, true};

// The values of the chosen settings only.
StoredPointerValues restrictedTo(const StoredPointerValues& values, const PointerSettingSet& settings);
// The settings whose values differ between `a` and `b`.
PointerSettingSet differingSettings(const StoredPointerValues& a, const StoredPointerValues& b);

}  // namespace orva
