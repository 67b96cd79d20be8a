// Files that are not what they claim to be: a library file that is no
// library, an import file that is no library or no single macro. Each is
// refused with the reason, and neither the library nor any file changes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "unit/macros/macro_library_fixture.h"

namespace orva::test {
namespace {

namespace fs = std::filesystem;

// One row of a table test: the label goes to SCOPED_TRACE, the maker builds the file at whatever
// path the loop picks, and the reason must appear somewhere in the refusal's fileError.
struct FileRow {
  std::string label;
  std::function<void(const fs::path&)> make;  // puts the file at the path
  std::string reason;                          // a part of what the refusal says
};

// What a path holds, to see that a refusal left it alone; a FIFO is never read.
struct Snapshot {
  fs::file_type type;
  Bytes head;
  // Defaulted equality compares type and bytes, so a refusal that created, removed or rewrote the
  // path makes the two snapshots differ.
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshotOf(const fs::path& path) {
  // fs::status follows a symlink and, for a path that does not exist, gives file_type::not_found
  // instead of throwing, so the missing row can be snapshotted too.
  Snapshot shot{fs::status(path).type(), {}};
  if (shot.type == fs::file_type::regular) {
    std::string error;
    // Only a regular file is read; a failed read gives an empty head through value_or and its
    // error text is dropped. 1 << 16 is 65536.
    shot.head = readWholeFile(path, error, 1 << 16).value_or(Bytes{});
  }
  return shot;
}

// Adds to LibraryFolder the makers that table rows use to put a file, a folder or a FIFO at a
// path, and the table of files no loader may take as Macro.bin.
class MacroFiles : public LibraryFolder {
 protected:
  std::function<void(const fs::path&)> bytes(Bytes content) const {
    // Captures this because write belongs to the fixture, and captures content by value so the
    // maker still holds the bytes after the temporary it was built from is gone.
    return [this, content](const fs::path& path) { write(path, content); };
  }
  // A file of `size` zero bytes that takes no room on the disk.
  static std::function<void(const fs::path&)> sparse(std::uintmax_t size) {
    return [size](const fs::path& path) {
      // The temporary stream creates an empty file and is closed at the end of the statement, so
      // the path exists before resize_file runs.
      std::ofstream(path, std::ios::binary).flush();
      // Growing a file with resize_file fills the new part with zeros.
      fs::resize_file(path, size);
    };
  }
  static void makeFolder(const fs::path& path) { fs::create_directory(path); }
  // ASSERT_EQ may stand here because the function returns void; mkfifo returns 0 on success, and
  // 0600 gives read and write to the owner only.
  static void makeFifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }

  static Bytes randomBytes(std::size_t size) {
    // A fixed seed gives the same 25600 bytes on every run, so a failure of the random row can be
    // repeated.
    std::mt19937 generator(20240611);
    Bytes out(size);
    // Each 32-bit draw is cut to its low 8 bits.
    for (auto& b : out) b = static_cast<std::uint8_t>(generator());
    return out;
  }
  // A good library with one byte of record `index` (0-based) changed.
  static Bytes libraryWith(int index, int offset, std::uint8_t value) {
    Bytes file = macroFile({"a", "b", "c"});
    // Records are 256 bytes, so libraryWith(1, 33, 223) sets byte 289, the byte of record 1 right
    // after its 32-byte name and first data byte, which is the length the row label speaks of.
    // libraryWith(99, 0, 0xDC) makes 0xDC the high byte of the first name unit of the last, empty
    // record, giving the lone low surrogate 0xDC00. Refusals count records from 1, hence record 2
    // and record 100.
    file[index * 256 + offset] = value;
    return file;
  }

  // Files that are no Macro.bin; a missing file is left out, as the library
  // is created then.
  std::vector<FileRow> notALibrary() const {
    // 25600 is 100 records of 256 bytes; each wrong size is named in its reason, and the sparse
    // row's 100u << 20 is 104857600.
    return {
        {"empty", bytes({}), " is 0 bytes long, not 25600"},
        {"a parameter image", bytes(Bytes(2048, 0)), " is 2048 bytes long, not 25600"},
        {"one byte short", bytes(Bytes(25599, 0)), " is 25599 bytes long, not 25600"},
        {"one byte over", bytes(Bytes(25601, 0)), " is 25601 bytes long, not 25600"},
        {"100 MB, only partly read", sparse(100u << 20), " is 104857600 bytes long, not 25600"},
        {"random bytes", bytes(randomBytes(25600)), " has a damaged name, stop mode, length or checksum"},
        {"a length past its record", bytes(libraryWith(1, 33, 223)), "record 2 of "},
        {"a lone surrogate in a name", bytes(libraryWith(99, 0, 0xDC)), "record 100 of "},
        {"a folder", makeFolder, " is a folder, not a file"},
        {"a FIFO", makeFifo, " is not a regular file"},
    };
  }
};

TEST_F(MacroFiles, RecordsOfAGoodLibraryArePlausibleUpToTheEdgesOfTheirFields) {
  // Record 3 ends its content on the last byte before the checksum; record 100 is empty.
  Bytes file = macroFile({"a", "b"});
  // Index 2 is record 3; eight characters outside the BMP take a surrogate pair each and so fill
  // all 16 name units, while 221 content bytes reach the byte before the checksum.
  put<MacroRecord>(file, 2, "🎮🎮🎮🎮🎮🎮🎮🎮", Bytes(221, 0xA1));
  write(macroPath(), file);
  MacroLibrary library(macroPath());
  ASSERT_TRUE(library.CheckPCMacro().ok());
  // macroFile leaves records 4 to 100 unnamed, so the list holds only the three named records.
  EXPECT_EQ(library.names(), (Names{"a", "b", "🎮🎮🎮🎮🎮🎮🎮🎮"}));
}

TEST_F(MacroFiles, ALibraryFileThatIsNoLibraryIsNeitherLoadedNorOverwritten) {
  // A good source file, so that the importAll below can be refused only because the library never
  // loaded.
  write(folder / "good.bin", macroFile({"good"}));
  for (const FileRow& row : notALibrary()) {
    SCOPED_TRACE(row.label);
    // remove_all clears what the previous row made there, be it a file, a folder or a FIFO, and
    // does nothing when the path is free.
    fs::remove_all(macroPath());
    row.make(macroPath());
    // Taken before the library touches the path, to prove at the end that neither the load nor the
    // refused edits wrote to it.
    const Snapshot before = snapshotOf(macroPath());

    MacroLibrary library(macroPath());
    const MacroLibraryResult loaded = library.CheckPCMacro();
    EXPECT_EQ(loaded.status, MacroLibraryStatus::NotALibrary);
    EXPECT_NE(loaded.fileError.find(row.reason), std::string::npos) << loaded.fileError;
    // The message has to name the library's path as well as the reason.
    EXPECT_NE(loaded.fileError.find(macroPath().string()), std::string::npos) << loaded.fileError;
    EXPECT_EQ(library.size(), 0);

    // After a failed load every change is refused as NotLoaded and repeats the load's fileError,
    // so a caller can still show why.
    const MacroLibraryResult refused = library.newMacro("x");
    EXPECT_EQ(refused.status, MacroLibraryStatus::NotLoaded);
    EXPECT_EQ(refused.fileError, loaded.fileError);
    EXPECT_EQ(library.importAll(folder / "good.bin").status, MacroLibraryStatus::NotLoaded);
    // Unlike a missing Macro.bin, which is created, a file that is no library must come through
    // untouched.
    EXPECT_EQ(snapshotOf(macroPath()), before);
  }
}

TEST_F(MacroFiles, ImportAllTakesOnlyALibrary) {
  MacroLibrary library = loaded({"kept"});
  const Bytes kept = read(macroPath());
  std::vector<FileRow> rows = notALibrary();
  // A missing import source is refused, while a missing Macro.bin is created empty, which is why
  // notALibrary leaves this row out.
  rows.push_back({"missing", [](const fs::path&) {}, " does not exist"});
  for (const FileRow& row : rows) {
    SCOPED_TRACE(row.label);
    const fs::path input = folder / "input";
    fs::remove_all(input);
    row.make(input);
    const Snapshot before = snapshotOf(input);

    const MacroLibraryResult imported = library.importAll(input);
    EXPECT_EQ(imported.status, MacroLibraryStatus::NotALibrary);
    EXPECT_NE(imported.fileError.find(row.reason), std::string::npos) << imported.fileError;
    EXPECT_NE(imported.fileError.find(input.string()), std::string::npos) << imported.fileError;
    // The loaded list, the Macro.bin bytes and the source file all stay as they were.
    EXPECT_EQ(library.names(), (Names{"kept"}));
    EXPECT_EQ(read(macroPath()), kept);
    EXPECT_EQ(snapshotOf(input), before);
  }
}

TEST_F(MacroFiles, ImportOneTakesOnlyOneNamedRecord) {
  MacroLibrary library = loaded({"kept"});
  const Bytes kept = read(macroPath());
  // A valid single record named one with the content byte 0xB0; each row below starts from it.
  const Bytes one = [] {
    Bytes record(256, 0);
    put<MacroRecord>(record, 0, "one", 0xB0);
    return record;
  }();
  // Copies the good record and sets one byte, so a row differs from it in that byte alone.
  const auto changed = [&](int offset, std::uint8_t value) {
    Bytes record = one;
    record[offset] = value;
    return record;
  };
  // changed(2, 0xD8) turns the second name unit of one, 0x006E, into 0xD86E, a high surrogate
  // followed by 0x0065, which is no low surrogate; changed(33, 0xF0) writes 240 into the length
  // byte, the same position libraryWith changes.
  const FileRow rows[] = {
      {"missing", [](const fs::path&) {}, " does not exist"},
      {"a folder", makeFolder, " is a folder, not a file"},
      {"a FIFO", makeFifo, " is not a regular file"},
      {"empty", bytes({}), " is 0 bytes long, not 256"},
      {"a part of a record", bytes(Bytes(one.begin(), one.begin() + 40)), " is 40 bytes long, not 256"},
      {"a record and one byte", bytes([&] { Bytes b = one; b.push_back(0); return b; }()),
       " is 257 bytes long, not 256"},
      {"a driver record", bytes(Bytes(2048, 0)), " is 2048 bytes long, not 256"},
      {"a whole library", bytes(macroFile({"one"})), " is 25600 bytes long, not 256"},
      {"no name", bytes([&] { Bytes b = one; std::fill_n(b.begin(), kMacroNameSize, 0); return b; }()),
       " holds a macro without a name"},
      {"a high surrogate without its partner", bytes(changed(2, 0xD8)), " has a damaged name, stop mode, length or checksum"},
      {"a length past the record", bytes(changed(33, 0xF0)), " has a damaged name, stop mode, length or checksum"},
  };
  for (const FileRow& row : rows) {
    SCOPED_TRACE(row.label);
    const fs::path input = folder / "input";
    fs::remove_all(input);
    row.make(input);

    const MacroLibraryResult imported = library.importOne(input);
    EXPECT_EQ(imported.status, MacroLibraryStatus::NotAMacro);
    // Here the reason must follow the path directly, a stricter match than the separate searches
    // in the tests above.
    EXPECT_NE(imported.fileError.find(input.string() + row.reason), std::string::npos) << imported.fileError;
    EXPECT_EQ(library.names(), (Names{"kept"}));
    EXPECT_EQ(read(macroPath()), kept);
  }
}

TEST_F(MacroFiles, DriverLibraryFilesAreWholePlausibleRecords) {
  // Builds a driver file of whole 2048-byte records, each named d and its index, with the content
  // byte 0xA1.
  const auto driverFile = [](int records) {
    Bytes file(2048 * records, 0);
    for (int i = 0; i < records; ++i) put<DriverMacroRecord>(file, i, "d" + std::to_string(i), 0xA1);
    return file;
  };
  const auto lengthAt = [&](std::uint8_t high, std::uint8_t low) {
    Bytes file = driverFile(2);
    // The two bytes are read high first, so (0x00, 0xFF) gives 255 and (0xFF, 0x00) gives 65280.
    const int length = high << 8 | low;
    if (length == 0xFFFF) {  // no events
      // Record 1 starts at 2048 and its data at 2048 + 32; the length bytes come after the first
      // data byte.
      file[2048 + 32 + 1] = file[2048 + 32 + 2] = 0xFF;
    } else if (length <= 2013) {
      // A length of at most 2013 is built through put with length - 1 content bytes, so the record
      // stays sealed with a matching checksum; 255 gives 254 bytes.
      put<DriverMacroRecord>(file, 1, "d1", Bytes(length - 1, 0xA1));
    } else {
      // Any other length, such as 65280, is written over the old bytes with no new checksum.
      file[2048 + 32 + 1] = high;
      file[2048 + 32 + 2] = low;
    }
    return file;
  };
  // Like FileRow, but an empty reason marks a file the loader must accept; the first row is the
  // zero-length file of a driver library with no macros.
  struct Row {
    std::string label;
    std::function<void(const fs::path&)> make;
    std::string reason;  // empty: the file loads
  } rows[] = {
      {"no macros: the library's own empty file", bytes({}), ""},
      {"two records", bytes(driverFile(2)), ""},
      {"a length of 255: high byte 0", bytes(lengthAt(0x00, 0xFF)), ""},
      {"no events: both length bytes 0xFF", bytes(lengthAt(0xFF, 0xFF)), ""},
      {"a part record at the end", bytes([&] { Bytes b = driverFile(2); b.resize(b.size() + 100); return b; }()),
       " is 4196 bytes long, not a whole number of 2048-byte records"},
      {"a length with only its high byte 0xFF", bytes(lengthAt(0xFF, 0x00)), "record 2 of "},
      {"a wrong checksum", bytes([&] { Bytes b = driverFile(2); ++b[2048 + 32 + 4]; return b; }()), "record 2 of "},
      {"more records than a library holds", sparse(2048u * 10000), " is 20480000 bytes long, more than 9999 records"},
  };
  // Row sizes: two records plus 100 bytes make 4196, and 2048 × 10000 makes 20480000, one record
  // above the 9999 allowed.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    fs::remove_all(driverPath());
    row.make(driverPath());
    DriverMacroLibrary library(driverPath());
    const MacroLibraryResult loaded = library.CheckPCMacro();
    if (row.reason.empty()) {
      EXPECT_TRUE(loaded.ok()) << loaded.fileError;
    } else {
      EXPECT_EQ(loaded.status, MacroLibraryStatus::NotALibrary);
      EXPECT_NE(loaded.fileError.find(row.reason), std::string::npos) << loaded.fileError;
    }
  }

  // A Macro.bin record is no driver export.
  fs::remove_all(driverPath());
  // With no driver file the library loads empty, so the import below is the only thing that could
  // add a record.
  DriverMacroLibrary library(driverPath());
  ASSERT_TRUE(library.CheckPCMacro().ok());
  Bytes single(256, 0);
  put<MacroRecord>(single, 0, "short", 0xA1);
  write(folder / "single.bin", single);
  const MacroLibraryResult imported = library.importOne(folder / "single.bin");
  EXPECT_EQ(imported.status, MacroLibraryStatus::NotAMacro);
  // The 256-byte record is refused for its size against the 2048 bytes of a driver record.
  EXPECT_NE(imported.fileError.find(" is 256 bytes long, not 2048"), std::string::npos) << imported.fileError;
  EXPECT_EQ(library.size(), 0);
}

}  // namespace
}  // namespace orva::test
