#pragma once
// A write to the mouse is known to have landed only once it was read back:
// the mouse acknowledges a chunk before it stores it. Every area the program
// writes (the settings, the macro slots, the fire macros) goes through
// here: read back, each differing byte rewritten alone, read back again.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/device/HidDevice.h"

namespace orva {

inline constexpr int kRepairPasses = 3;

// What the read-back of a written block found.
struct Verification {
  std::vector<int> diff;  // the addresses that still differ
  int passes = 0;         // repair passes made
  std::optional<BlockTransfer> broken;  // the write or read that broke off, if one did
  bool taken() const { return !broken && diff.empty(); }
};

// Reads back `wanted.size()` bytes from `address` and rewrites each byte
// that differs, one single-byte block each, then reads back again; up to
// kRepairPasses passes.
Verification verifyWritten(HidDevice& device, std::uint16_t address, std::span<const std::uint8_t> wanted);

// WriteBlock of `bytes` at `address`, then verifyWritten.
Verification writeVerified(HidDevice& device, std::uint16_t address, std::span<const std::uint8_t> bytes);

}  // namespace orva
