/*
 * Moves the six device macro slots between the image's two macro buffers, the mouse and a working
 * copy. Each slot has three pieces of state: slots_, the record edited and shown; stored_, set by
 * store() and cleared by ReadAndRefreshMacro, which picks the slots RefreshBaseMacroBuf writes
 * back; and heldByMouse_, the record the mouse is known to hold, or nothing when unknown.
 * writeReferencedMacroSlots writes only referenced slots whose copy differs from heldByMouse_.
 */
#include "core/macros/MacroSlots.h"

#include <algorithm>
#include <span>

#include "core/macros/MacroReferenceCode.h"

namespace orva {

namespace {

// The bytes of a slot's record inside the buffer that holds it.
std::span<const std::uint8_t> slotIn(const MacroBufferLow& low, const MacroBufferHigh& high, int slot) {
  const int offset = macroSlotImageOffset(slot);
  // Example: slot 2 sits at 0x0221 − 33 = 512, index 256 of the low buffer; slot 6 at 0x0721 − 33
  // = 1792, index 256 of the high buffer.
  return kMacroAreaLow.contains(offset)
             ? std::span<const std::uint8_t>(low).subspan(offset - kMacroAreaLow.offset, kMacroRecordSize)
             : std::span<const std::uint8_t>(high).subspan(offset - kMacroAreaHigh.offset, kMacroRecordSize);
}

std::span<std::uint8_t, kMacroRecordSize> slotIn(MacroBufferLow& low, MacroBufferHigh& high, int slot) {
  const int offset = macroSlotImageOffset(slot);
  std::uint8_t* start = kMacroAreaLow.contains(offset) ? low.data() + (offset - kMacroAreaLow.offset)
                                                       : high.data() + (offset - kMacroAreaHigh.offset);
  return std::span<std::uint8_t, kMacroRecordSize>(start, kMacroRecordSize);
}

void checkSlot(MacroRecord& record) {
  // Only the data is cleared, the name kept. A slot with L = 0 fails too, so its stop mode byte is
  // zeroed as well.
  if (!macroChecksumHolds(record.data, kMacroDataLayout)) record.data.fill(0);
}

}  // namespace

std::optional<int> macroSlotAt(std::uint16_t address) {
  const auto* found = std::ranges::find(kMacroSlotAddresses, address);
  if (found == kMacroSlotAddresses.end()) return std::nullopt;
  return static_cast<int>(found - kMacroSlotAddresses.begin()) + 1;
}

UsedMacroSlots usedMacroSlots(const ProfileCodes& profile1, const ProfileCodes& profile2) {
  UsedMacroSlots used{};
  for (const ProfileCodes* codes : {&profile1, &profile2}) {
    for (const std::string& code : *codes) {
      const auto address = macroReferenceAddress(code);
      // Codes that name no address, or an address that is no slot, mark nothing.
      if (const auto slot = address ? macroSlotAt(*address) : std::nullopt) used[*slot - 1] = true;
    }
  }
  return used;
}

void CheckMacroContentBuf(MacroSlotRecords& slots) {
  for (int i = 0; i < kCheckedMacroSlots; ++i) checkSlot(slots[i]);
}

void DeviceMacroSlots::ReadAndRefreshMacro(const MacroBufferLow& low, const MacroBufferHigh& high,
                                           bool heldByMouse) {
  for (int slot = 1; slot <= kMacroSlotCount; ++slot) {
    slots_[slot - 1] = MacroRecord::fromBytes(slotIn(low, high, slot));
    // heldByMouse_ takes the record before CheckMacroContentBuf, so a slot whose data the check
    // clears differs from it and is rewritten at the next apply when referenced.
    heldByMouse_[slot - 1] = heldByMouse ? std::optional(slots_[slot - 1]) : std::nullopt;
  }
  stored_ = {};
  CheckMacroContentBuf(slots_);
}

bool DeviceMacroSlots::ReadMacroSlot(HidDevice& device, int slot) {
  std::array<std::uint8_t, kMacroRecordSize> bytes;
  if (!device.ReadBlock(static_cast<std::uint16_t>(macroSlotImageOffset(slot)), kMacroRecordSize, bytes).complete()) {
    return false;
  }
  const MacroRecord read = MacroRecord::fromBytes(bytes);
  // The mouse's record becomes known even when the copy is kept; slots 5 and 6 skip the checksum
  // check.
  heldByMouse_[slot - 1] = read;
  MacroRecord& copy = slots_[slot - 1];
  if (!macroNameInUse(copy.name)) {
    copy = read;
    if (slot <= kCheckedMacroSlots) checkSlot(copy);
  }
  return true;
}

bool DeviceMacroSlots::takeReferencedFromMouse(HidDevice& device, const ProfileCodes& profile1,
                                               const ProfileCodes& profile2, MacroBufferLow& low,
                                               MacroBufferHigh& high) {
  const UsedMacroSlots referenced = usedMacroSlots(profile1, profile2);
  for (int slot = 1; slot <= kMacroSlotCount; ++slot) {
    if (!referenced[slot - 1]) continue;
    MacroRecord& copy = slots_[slot - 1];
    if (const auto& held = heldByMouse_[slot - 1]) {
      copy = *held;
      if (slot <= kCheckedMacroSlots) checkSlot(copy);
    } else {
      copy = MacroRecord{};  // so that the read takes the mouse's record
      if (!ReadMacroSlot(device, slot)) return false;
    }
    // Not marked stored: the buffers now hold the mouse's bytes for the slot.
    copy.toBytes(slotIn(low, high, slot));
  }
  return true;
}

void DeviceMacroSlots::RefreshBaseMacroBuf(MacroBufferLow& low, MacroBufferHigh& high) const {
  for (int slot = 1; slot <= kMacroSlotCount; ++slot) {
    if (stored_[slot - 1]) slots_[slot - 1].toBytes(slotIn(low, high, slot));
  }
}

std::array<std::string, kMacroSlotCount> DeviceMacroSlots::RefreshMacroName() const {
  std::array<std::string, kMacroSlotCount> names;
  for (int i = 0; i < kMacroSlotCount; ++i) names[i] = macroNameText(slots_[i].name);
  return names;
}

Verification DeviceMacroSlots::writeReferencedMacroSlots(HidDevice& device, const ProfileCodes& profile1,
                                                         const ProfileCodes& profile2) {
  const UsedMacroSlots referenced = usedMacroSlots(profile1, profile2);
  Verification all;  // the repair passes of every slot
  for (int slot = 1; slot <= kMacroSlotCount; ++slot) {
    const MacroRecord& record = slots_[slot - 1];
    // Slots no code names are left alone, and a slot equal to the known mouse record needs no
    // write.
    if (!referenced[slot - 1] || heldByMouse_[slot - 1] == record) continue;
    // Cleared first, so a write that breaks off leaves the slot unknown and the next apply writes
    // it again.
    heldByMouse_[slot - 1].reset();  // known again once read back
    const std::uint16_t address = MacroSlotAddress(slot);
    const BlockTransfer name = device.WriteBlock(address - kMacroSlotNameBefore, kMacroNameSize, record.name);
    // The data block is written only after the name succeeded; otherwise the name's failed
    // transfer is reported.
    const BlockTransfer written =
        name.complete() ? device.WriteBlock(address - kMacroSlotDataBefore, kMacroDataSize, record.data) : name;
    if (!written.complete()) {
      all.broken = written;
      return all;
    }
    std::array<std::uint8_t, kMacroRecordSize> bytes;
    record.toBytes(bytes);
    const Verification verified = verifyWritten(device, static_cast<std::uint16_t>(macroSlotImageOffset(slot)), bytes);
    // When verified.taken() is false, that verification is returned alone, without the passes
    // summed for earlier slots.
    if (!verified.taken()) return verified;
    all.passes += verified.passes;
    heldByMouse_[slot - 1] = record;
  }
  return all;
}

}  // namespace orva
