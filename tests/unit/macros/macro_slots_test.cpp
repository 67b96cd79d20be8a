// The six device slots in the macro buffers, their checks, the codes that
// refer to them.
#include <gtest/gtest.h>

#include "core/macros/MacroReferenceCode.h"
#include "core/macros/MacroSlots.h"
#include "unit/macros/macro_test_support.h"

namespace orva::test {
namespace {

// Slot addresses run 0x0121 to 0x0421 and then skip to 0x0621, so 0x0521 is no slot. A reference
// code is the stop byte (06 to play to the end, 0E to stop on release) followed by the address as
// four hex digits, high byte first.
TEST(MacroSlots, AddressesAndReferenceCodes) {
  struct Row {
    int slot;
    std::uint16_t address;
    StopMode stop;
    std::string code;
  } rows[] = {
      {1, 0x0121, StopMode::PlayToEnd, "060121"},      {2, 0x0221, StopMode::StopOnRelease, "0E0221"},
      {3, 0x0321, StopMode::PlayToEnd, "060321"},      {4, 0x0421, StopMode::PlayToEnd, "060421"},
      {5, 0x0621, StopMode::StopOnRelease, "0E0621"},  {6, 0x0721, StopMode::StopOnRelease, "0E0721"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.slot);
    EXPECT_EQ(MacroSlotAddress(row.slot), row.address);
    EXPECT_EQ(macroSlotAt(row.address), row.slot);
    EXPECT_EQ(MacroReferenceCode(row.stop, row.address), row.code);
    EXPECT_EQ(macroReferenceAddress(row.code), row.address);
  }
  // An address outside the six slots maps to no slot.
  EXPECT_EQ(macroSlotAt(0x00F0), std::nullopt);
  EXPECT_EQ(macroReferenceAddress("0e0721"), 0x0721);
  // Decoding takes lower-case hex but rejects other type bytes, wrong lengths and non-hex text.
  for (const char* other : {"010100", "0A0500", "06012", "0601211", "06X121", ""}) {
    EXPECT_EQ(macroReferenceAddress(other), std::nullopt) << other;
  }
}

// Only slots 1, 4 and 5 are referenced (060121, 0E0121, 060421, 0E0621), and both stop modes
// count. 0600F0 and the driver-style 060120 count for no slot.
TEST(MacroSlots, UsedSlotsFromTheCodesOfBothProfiles) {
  ProfileCodes p1{"010100", "060121", "0600F0", "0E0621", "020104", "", "060120", "000000", "0A0000"};
  ProfileCodes p2{"010100", "0E0121", "060421", "010200", "010400", "010800", "011000", "070000", "080000"};
  EXPECT_EQ(usedMacroSlots(p1, p2), (UsedMacroSlots{true, false, false, true, true, false}));
}

// Buffers whose slots carry their number in every byte of the name and a
// sound one-event macro.
struct Buffers {
  MacroBufferLow low{};
  MacroBufferHigh high{};

  // Maps a slot to its 256-byte record: the address minus 33 gives an image offset. Slots 1 to 4
  // fall at 256..1279 in the low buffer, which starts at image 256; slots 5 and 6 fall at 1536 and
  // 1792 in the high buffer. Slot 1: 0x0121 - 33 = 256, low byte 0.
  std::uint8_t* at(int slot) {
    const int offset = MacroSlotAddress(slot) - 33;
    return offset < 1536 ? low.data() + offset - 256 : high.data() + offset - 1536;
  }
  // Writes a 32-byte name made of the slot number, then the stored data right after it.
  void fillSlot(int slot, const Bytes& data) {
    std::fill_n(at(slot), 32, static_cast<std::uint8_t>(slot));
    std::copy(data.begin(), data.end(), at(slot) + 32);
  }
};

// Even slots get a flipped checksum. Only slots 2 and 4 lose it; slot 6 keeps its bad bytes, and
// every name is taken as written.
TEST(MacroSlots, ReadAndRefreshMacroTakesEachSlotAndDropsBadDataOfSlots1To4) {
  Buffers buffers;
  const Bytes sound = storedBytes(0x01, {0xA1, 0x21});
  Bytes bad = sound;
  bad.back() ^= 0x01;
  for (int slot = 1; slot <= 6; ++slot) buffers.fillSlot(slot, slot % 2 == 0 ? bad : sound);

  DeviceMacroSlots slots;
  slots.ReadAndRefreshMacro(buffers.low, buffers.high, true);
  for (int slot = 1; slot <= 6; ++slot) {
    SCOPED_TRACE(slot);
    MacroName name;
    name.fill(static_cast<std::uint8_t>(slot));
    EXPECT_EQ(slots.slot(slot).name, name);
    const bool dropped = slot == 2 || slot == 4;
    EXPECT_EQ(slots.slot(slot).data, dataOf<MacroData>(dropped ? Bytes{} : slot % 2 == 0 ? bad : sound));
  }
}

// For the "checksum off by one" row, 03 FE 7D sum to 0x17E, and 0x17E ^ 0x5A = 0x124, cut to 0x24,
// so 0x25 fails. An all-zero block is kept here, although macroChecksumHolds rejects it.
TEST(MacroSlots, CheckMacroContentBufRules) {
  struct Row {
    const char* label;
    Bytes data;
    bool kept;
  } rows[] = {
      {"sound", storedBytes(0x00, {0xFE, 0x7D}), true},
      {"checksum off by one", {0x00, 0x03, 0xFE, 0x7D, 0x25}, false},
      {"empty", {}, true},  // zero stays zero
      {"erased memory", Bytes(224, 0xFF), false},
      {"length beyond the slot", {0x00, 0xFA, 0x01}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    MacroSlotRecords records{};
    // Every record gets the same data and a marker byte in its name, so the checks below can tell
    // checked slots from unchecked ones and see that names are untouched.
    for (auto& r : records) {
      r.name[1] = 'n';
      r.data = dataOf<MacroData>(row.data);
    }
    CheckMacroContentBuf(records);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(records[i].name[1], 'n');
      const bool kept = row.kept || i >= 4;  // slots 5 and 6 are not checked
      EXPECT_EQ(records[i].data, kept ? dataOf<MacroData>(row.data) : MacroData{}) << "slot " << i + 1;
    }
  }
}

// Only slots stored since the last ReadAndRefreshMacro are written back, here 3 and 6. They land
// at image offsets 768 and 1792, which are low byte 512 and high byte 256.
TEST(MacroSlots, RefreshBaseMacroBufPutsEachStoredSlotBackInItsPlace) {
  Buffers buffers;
  DeviceMacroSlots slots;
  slots.ReadAndRefreshMacro(buffers.low, buffers.high, false);
  slots.store(2, MacroRecord{});  // stored before the next take-in: not written back
  slots.ReadAndRefreshMacro(buffers.low, buffers.high, false);
  MacroRecord record;
  record.name = *MacroNameStrToUnicode("X");
  record.data = dataOf<MacroData>(storedBytes(0x00, {0xA1}));
  slots.store(3, record);
  slots.store(6, record);
  slots.RefreshBaseMacroBuf(buffers.low, buffers.high);

  MacroBufferLow low{};
  MacroBufferHigh high{};
  std::array<std::uint8_t, 256> bytes;
  record.toBytes(bytes);
  std::copy(bytes.begin(), bytes.end(), low.begin() + 512);   // image 768
  std::copy(bytes.begin(), bytes.end(), high.begin() + 256);  // image 1792
  EXPECT_EQ(buffers.low, low);
  EXPECT_EQ(buffers.high, high);
  // Names come back as text from the stored records, empty for slots that hold no name.
  EXPECT_EQ(slots.RefreshMacroName(), (std::array<std::string, 6>{"", "", "X", "", "", "X"}));
}

// The check clears the program's copy but leaves the buffer bytes alone. Writing back without a
// store keeps them, while storing the cleared record writes zero data over bytes 32 to 255 of slot
// 1.
TEST(MacroSlots, ASlotWhoseDataFailedItsCheckKeepsItsBytesUntilStored) {
  Buffers buffers;
  Bytes bad = storedBytes(0x01, {0xA1, 0x21});
  bad.back() ^= 0x01;  // its checksum is wrong
  buffers.fillSlot(1, bad);
  const Buffers taken = buffers;
  DeviceMacroSlots slots;
  slots.ReadAndRefreshMacro(buffers.low, buffers.high, false);
  ASSERT_EQ(slots.slot(1).data, MacroData{});  // the program does not play it
  slots.RefreshBaseMacroBuf(buffers.low, buffers.high);
  EXPECT_EQ(buffers.low, taken.low);
  slots.store(1, slots.slot(1));
  slots.RefreshBaseMacroBuf(buffers.low, buffers.high);
  EXPECT_TRUE(std::all_of(buffers.low.begin() + 32, buffers.low.begin() + 256, [](auto b) { return b == 0; }));
}

}  // namespace
}  // namespace orva::test
