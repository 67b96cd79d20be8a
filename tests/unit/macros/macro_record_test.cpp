// The record layouts: name then data, short input padded, the content and
// checksum found through the length field.
#include <gtest/gtest.h>

#include "core/macros/MacroRecord.h"
#include "unit/macros/macro_test_support.h"

namespace orva::test {
namespace {

// The input counts up from 1, so each byte shows its position: the first 32 bytes become the name
// (1..32) and the data starts at 33. Bytes past the record's size are not read.
TEST(MacroRecord, NameThenDataShortInputPaddedLongInputIgnored) {
  Bytes bytes(300, 0);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i + 1);
  const MacroRecord record = MacroRecord::fromBytes(bytes);
  EXPECT_EQ(record.name[0], 1);
  EXPECT_EQ(record.name[31], 32);
  EXPECT_EQ(record.data[0], 33);
  EXPECT_EQ(record.data[223], 0);  // byte 255 of the input is 256 & 0xFF

  // Writing the record back gives exactly the first kMacroRecordSize input bytes, so fromBytes and
  // toBytes undo each other over one record.
  std::array<std::uint8_t, kMacroRecordSize> out{};
  record.toBytes(out);
  EXPECT_TRUE(std::equal(out.begin(), out.end(), bytes.begin()));

  // A three-byte input fills only the start of the name, and the rest of the name and all the data
  // stay zero.
  const DriverMacroRecord shortRecord = DriverMacroRecord::fromBytes(Bytes{0x00, 0x41, 0x00});
  EXPECT_EQ(shortRecord.name[1], 0x41);
  EXPECT_EQ(shortRecord.data, DriverMacroData{});
}

// Worked checksum for the sound row: L = 3, the covered bytes 03 A1 21 sum to 0xC5, and 0xC5 ^
// 0x5A = 0x9F, the last dumped byte. The dump is empty for an all-zero or erased block, and it
// stops at the block's end when the length points past it.
TEST(MacroRecord, ChecksumAndDumpFollowTheLengthField) {
  struct Row {
    const char* label;
    Bytes data;
    MacroDataLayout layout;
    bool holds;
    std::string dump;
  } rows[] = {
      {"sound", storedBytes(0x01, {0xA1, 0x21}), kMacroDataLayout, true, "0103A1219F"},
      {"wrong checksum", {0x01, 0x03, 0xA1, 0x21, 0x80}, kMacroDataLayout, false, "0103A12180"},
      {"empty", {0x00, 0x00, 0x00}, kMacroDataLayout, false, ""},
      {"erased", Bytes(224, 0xFF), kMacroDataLayout, false, ""},
      {"length past the record", {0x00, 0xE0}, kMacroDataLayout, false, "00E0" + std::string(2 * 222, '0')},
      {"driver", storedBytes(0x00, {0xFC}, 2), kDriverMacroDataLayout, true, "000002FCA4"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    // Each row is zero-padded to the layout's whole block, so the bytes after the stored ones read
    // as zero.
    std::vector<std::uint8_t> data(row.layout.size, 0);
    std::copy(row.data.begin(), row.data.end(), data.begin());
    EXPECT_EQ(macroChecksumHolds(data, row.layout), row.holds);
    EXPECT_EQ(macroHexDump(data, row.layout), row.dump);
  }
}

// A one-byte length at offset 1 puts the checksum at 1 + L, so L = 222 lands it on byte 223, the
// last of a 224-byte block. The two-byte driver length puts it at 2 + L, so 0x07DD (2013) reaches
// byte 2015. Lengths of all zeros and all ones both mean no events and fit.
TEST(MacroRecord, PlausibleWhenTheLengthKeepsContentAndChecksumInside) {
  struct Row {
    const char* label;
    MacroDataLayout layout;
    Bytes length;  // the length field, high byte first
    bool fits;
  } rows[] = {
      {"no events: 0", kMacroDataLayout, {0x00}, true},
      {"no events: 0xFF", kMacroDataLayout, {0xFF}, true},
      {"one content byte", kMacroDataLayout, {0x02}, true},
      {"the checksum on the last byte", kMacroDataLayout, {222}, true},
      {"the checksum one past the block", kMacroDataLayout, {223}, false},
      {"0xFE", kMacroDataLayout, {0xFE}, false},
      {"driver, no events: 0", kDriverMacroDataLayout, {0x00, 0x00}, true},
      {"driver, no events: 0xFFFF", kDriverMacroDataLayout, {0xFF, 0xFF}, true},
      {"driver, 255", kDriverMacroDataLayout, {0x00, 0xFF}, true},
      {"driver, the checksum on the last byte", kDriverMacroDataLayout, {0x07, 0xDD}, true},
      {"driver, the checksum one past the block", kDriverMacroDataLayout, {0x07, 0xDE}, false},
      {"driver, 0xFF00", kDriverMacroDataLayout, {0xFF, 0x00}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    Bytes data(row.layout.size, 0);
    // The length goes after the leading stop byte, high byte first in the two-byte layout.
    std::copy(row.length.begin(), row.length.end(), data.begin() + 1);
    EXPECT_EQ(macroLengthFits(data, row.layout), row.fits);
  }
}

// A default, all-zero record is plausible too; each copy below breaks exactly one of the three
// conditions.
TEST(MacroRecord, PlausibleNeedsAWellFormedNameALengthInsideAndItsChecksum) {
  MacroRecord record;
  record.name = *MacroNameStrToUnicode("ok");
  const Bytes full = storedBytes(0x01, Bytes(221, 0xA1));  // L = 222: the checksum is the block's last byte
  std::copy(full.begin(), full.end(), record.data.begin());
  EXPECT_TRUE(macroRecordPlausible(record));
  EXPECT_TRUE(macroRecordPlausible(MacroRecord{}));

  MacroRecord badName = record;
  badName.name[2] = 0xDC;
  EXPECT_FALSE(macroRecordPlausible(badName));
  MacroRecord badLength = record;
  badLength.data[1] = 223;
  EXPECT_FALSE(macroRecordPlausible(badLength));
  MacroRecord badChecksum = record;
  // Bumping the last of the 224 data bytes spoils the checksum that L = 222 places there.
  ++badChecksum.data[223];
  EXPECT_FALSE(macroRecordPlausible(badChecksum));

  DriverMacroRecord driver;
  driver.name = record.name;
  const Bytes longest = storedBytes(0x00, Bytes(2012, 0xA1), 2);  // L = 0x07DD
  std::copy(longest.begin(), longest.end(), driver.data.begin());
  EXPECT_TRUE(macroRecordPlausible(driver));
  // Raising the driver length's low byte to 0xDE pushes the checksum one past the block.
  driver.data[2] = 0xDE;
  EXPECT_FALSE(macroRecordPlausible(driver));
}

}  // namespace
}  // namespace orva::test
