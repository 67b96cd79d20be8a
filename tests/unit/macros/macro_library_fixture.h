/*
 * Gives each test its own TempFolder, with helpers that read and write whole files there and seal
 * named records into byte buffers through the record types' own toBytes. Test files are built as
 * images, such as a 25600-byte Macro.bin made from a list of names. A test then starts a library
 * on macroPath or driverPath, or calls loaded, which writes the file first and checks that
 * CheckPCMacro accepts it.
 */
#pragma once
// A temporary folder for the macro library tests, with library files built
// from named records.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/io/FileIo.h"
#include "core/macros/MacroLibrary.h"
#include "support/TempFolder.h"
#include "unit/macros/macro_test_support.h"

namespace orva::test {

using Names = std::vector<std::string>;

class LibraryFolder : public ::testing::Test {
 protected:
  Bytes read(const std::filesystem::path& file) const {
    std::string error;
    // A failed read gives empty bytes, so a comparison with expected bytes fails instead of
    // throwing.
    return readWholeFile(file, error).value_or(Bytes{});
  }
  void write(const std::filesystem::path& file, const Bytes& bytes) const {
    std::string error;
    ASSERT_TRUE(writeFileAtomically(file, bytes, error)) << error;
  }

  // A record with `name` and one content byte `mark` (or the bytes of
  // `content`), sealed with its checksum, at `index` of a file.
  template <class Record>
  static void put(Bytes& file, int index, const std::string& name, std::uint8_t mark) {
    put<Record>(file, index, name, Bytes{mark});
  }
  template <class Record>
  static void put(Bytes& file, int index, const std::string& name, const Bytes& content) {
    Record record;
    record.name = *MacroNameStrToUnicode(name);
    // The stored data is built from a 0x00 byte, the content and the record layout's count of
    // length bytes.
    const Bytes stored = storedBytes(0x00, content, Record::kLayout.lengthBytes);
    std::copy(stored.begin(), stored.end(), record.data.begin());
    // Written at index × kSize; index 2 of Macro.bin, for one, starts at byte 512.
    record.toBytes(std::span<std::uint8_t, Record::kSize>(file.data() + index * Record::kSize, Record::kSize));
  }
  static Bytes macroFile(const Names& names) {
    Bytes file(25600, 0);
    for (std::size_t i = 0; i < names.size(); ++i) put<MacroRecord>(file, static_cast<int>(i), names[i], 0xA1);
    return file;
  }
  static std::string nameAt(const Bytes& file, int index, int recordSize) {
    return macroNameText(std::span<const std::uint8_t, kMacroNameSize>(file.data() + index * recordSize, kMacroNameSize));
  }

  MacroLibrary loaded(const Names& names) {
    write(macroPath(), macroFile(names));
    MacroLibrary library(macroPath());
    // EXPECT rather than ASSERT, since an ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(library.CheckPCMacro().ok());
    return library;
  }
  std::filesystem::path macroPath() const { return folder / "Macro.bin"; }
  std::filesystem::path driverPath() const { return folder / "Driver_Macro.bin"; }

  TempFolder folder;
};

}  // namespace orva::test
