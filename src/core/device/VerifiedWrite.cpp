/*
 * Confirms a written block by reading it back and rewriting each differing byte on its own, and
 * pairs that with the initial block write.
 */
#include "core/device/VerifiedWrite.h"

namespace orva {

Verification verifyWritten(HidDevice& device, std::uint16_t address, std::span<const std::uint8_t> wanted) {
  Verification v;
  const auto length = static_cast<std::uint16_t>(wanted.size());
  std::vector<std::uint8_t> readBack(wanted.size());
  // Reads the whole block and rebuilds diff from scratch, so after each pass it holds only the
  // bytes still wrong; a broken read is kept in broken and ends the check.
  const auto readBackAll = [&] {
    const BlockTransfer read = device.ReadBlock(address, length, readBack);
    if (!read.complete()) {
      v.broken = read;
      return false;
    }
    v.diff.clear();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      if (wanted[i] != readBack[i]) v.diff.push_back(address + static_cast<int>(i));
    }
    return true;
  };
  if (!readBackAll()) return v;
  while (!v.diff.empty() && v.passes < kRepairPasses) {
    ++v.passes;
    for (int a : v.diff) {
      // The offset a − address picks the wanted byte: for a block at 0x100 with diff 0x102,
      // wanted[2] is written alone at 0x102.
      const BlockTransfer write =
          device.WriteBlock(static_cast<std::uint16_t>(a), 1, wanted.subspan(static_cast<std::size_t>(a - address), 1));
      if (!write.complete()) {
        v.broken = write;
        return v;
      }
    }
    if (!readBackAll()) return v;
  }
  return v;
}

Verification writeVerified(HidDevice& device, std::uint16_t address, std::span<const std::uint8_t> bytes) {
  const BlockTransfer write = device.WriteBlock(address, static_cast<std::uint16_t>(bytes.size()), bytes);
  if (!write.complete()) {
    Verification v;
    v.broken = write;
    return v;
  }
  return verifyWritten(device, address, bytes);
}

}  // namespace orva
