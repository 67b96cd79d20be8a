#pragma once
// The ten gun key scripts as buttons refer to them.

#include <array>

#include "core/keys/KeyCode.h"

namespace orva {

inline constexpr int kGunKeyScriptCount = 10;
// Ten gun key scripts, each 00 00 00 (unused) or a 0C code.
using GunKeyScripts = std::array<KeyCode, kGunKeyScriptCount>;

}  // namespace orva
