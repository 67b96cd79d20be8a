// The macro libraries on a temporary folder: start-up load, the list
// operations with their limits and refusals, imports, exports and saves
// that fail.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "unit/macros/macro_library_fixture.h"

namespace orva::test {
namespace {

namespace fs = std::filesystem;

// A missing Macro.bin is written out as 100 empty 256-byte records, while a missing driver library
// loads empty and no file is made.
TEST_F(LibraryFolder, AMissingMacroBinIsCreatedEmpty) {
  MacroLibrary library(macroPath());
  ASSERT_TRUE(library.CheckPCMacro().ok());
  EXPECT_TRUE(library.names().empty());
  EXPECT_EQ(read(macroPath()), Bytes(25600, 0));

  DriverMacroLibrary driver(driverPath());
  ASSERT_TRUE(driver.CheckPCMacro().ok());
  EXPECT_EQ(driver.size(), 0);
  EXPECT_FALSE(fs::exists(driverPath()));
}

TEST_F(LibraryFolder, RecordsWithoutNamesAreLeftOutOfTheList) {
  Bytes file(25600, 0);
  put<MacroRecord>(file, 3, "first", 0xA1);
  put<MacroRecord>(file, 70, "second", 0xA2);
  // Byte 40 of record 5 lies in its data, past the 32-byte name, so the record is skipped for its
  // empty name and not for empty data.
  file[256 * 5 + 40] = 0x55;  // data under an empty name
  write(macroPath(), file);
  MacroLibrary library(macroPath());
  ASSERT_TRUE(library.CheckPCMacro().ok());
  EXPECT_EQ(library.names(), (Names{"first", "second"}));
  // List index 1 is file record 70; data[2] is the content byte, after the first data byte and the
  // single length byte.
  EXPECT_EQ(library.record(1).data[2], 0xA2);

  // The next save writes them from record 0 on.
  ASSERT_TRUE(library.newMacro("third").ok());
  const Bytes saved = read(macroPath());
  ASSERT_EQ(saved.size(), 25600u);
  EXPECT_EQ(nameAt(saved, 0, 256), "first");
  EXPECT_EQ(nameAt(saved, 1, 256), "second");
  EXPECT_EQ(nameAt(saved, 2, 256), "third");
  EXPECT_TRUE(std::all_of(saved.begin() + 3 * 256, saved.end(), [](auto b) { return b == 0; }));
}

TEST_F(LibraryFolder, NewMacroAndItsRefusals) {
  MacroLibrary library = loaded({"one"});
  // The new macro is appended, so selected is its list index 1, and its data starts all zero.
  const MacroLibraryResult made = library.newMacro("Запись 2");
  ASSERT_TRUE(made.ok());
  EXPECT_EQ(made.selected, 1);
  EXPECT_EQ(nameAt(read(macroPath()), 1, 256), "Запись 2");
  EXPECT_EQ(library.record(1).data, MacroData{});

  const Bytes before = read(macroPath());
  // one is already taken, the empty name and the 17-character name cannot be stored in 16 units,
  // and a newline is a control character.
  struct Row {
    std::string name;
    MacroLibraryStatus status;
  } rows[] = {
      {"one", MacroLibraryStatus::AlreadyExists},
      {"", MacroLibraryStatus::InvalidName},
      {"seventeen units!!", MacroLibraryStatus::InvalidName},
      {"two\nlines", MacroLibraryStatus::InvalidName},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(library.newMacro(row.name).status, row.status);
  }
  EXPECT_EQ(library.names(), (Names{"one", "Запись 2"}));
  // No refusal writes the file.
  EXPECT_EQ(read(macroPath()), before);
}

// canImportOne is already false at 99 while canAddNew stays true, so importOne gives LibraryFull;
// the hundredth new macro closes new as well, and a removal opens it again.
TEST_F(LibraryFolder, HundredNamesCloseNewAndNinetyNineCloseImportOne) {
  Names names;
  for (int i = 0; i < 99; ++i) names.push_back("m" + std::to_string(i));
  MacroLibrary library = loaded(names);
  Bytes single(256, 0);
  put<MacroRecord>(single, 0, "imported", 0xA1);
  write(folder / "one.bin", single);

  EXPECT_TRUE(library.canAddNew());
  EXPECT_FALSE(library.canImportOne());
  EXPECT_EQ(library.importOne(folder / "one.bin").status, MacroLibraryStatus::LibraryFull);
  ASSERT_TRUE(library.newMacro("m99").ok());
  EXPECT_FALSE(library.canAddNew());
  EXPECT_EQ(library.newMacro("m100").status, MacroLibraryStatus::LibraryFull);
  EXPECT_EQ(library.size(), 100);
  // The hundredth macro sits in the last record, index 99.
  EXPECT_EQ(nameAt(read(macroPath()), 99, 256), "m99");

  ASSERT_TRUE(library.remove(50).ok());
  EXPECT_TRUE(library.canAddNew());
}

TEST_F(LibraryFolder, RenameRefusesAnotherMacrosName) {
  MacroLibrary library = loaded({"alpha", "beta"});
  // Renaming a macro to its own present name counts as taken too, and index 2 is past the two
  // macros.
  EXPECT_EQ(library.rename(0, "beta").status, MacroLibraryStatus::AlreadyExists);
  EXPECT_EQ(library.rename(0, "alpha").status, MacroLibraryStatus::AlreadyExists);
  EXPECT_EQ(library.rename(2, "gamma").status, MacroLibraryStatus::NothingSelected);
  EXPECT_EQ(library.names(), (Names{"alpha", "beta"}));

  const MacroLibraryResult renamed = library.rename(1, "宏");
  ASSERT_TRUE(renamed.ok());
  EXPECT_EQ(renamed.selected, 1);
  const Bytes saved = read(macroPath());
  EXPECT_EQ(nameAt(saved, 1, 256), "宏");
  // Byte 256 + 32 + 2 is record 1's content byte, which the rename keeps.
  EXPECT_EQ(saved[256 + 32 + 2], 0xA1);  // the data stays
  EXPECT_EQ(saved[256 + 2], 0);          // no trace of the longer old name
}

TEST_F(LibraryFolder, DeletingRecordZeroOfThreeMovesTheOthersDown) {
  MacroLibrary library = loaded({"a", "b", "c"});
  // After removing index 0 the selection stays at 0, now b; removing the last of the list moves it
  // to the one before, and an empty list gives -1.
  const MacroLibraryResult removed = library.remove(0);
  ASSERT_TRUE(removed.ok());
  EXPECT_EQ(removed.selected, 0);
  EXPECT_EQ(library.names(), (Names{"b", "c"}));
  const Bytes saved = read(macroPath());
  // The file equals one built from scratch with b and c, so records moved down whole and the freed
  // slot is zeroed.
  EXPECT_EQ(saved, macroFile({"b", "c"}));

  EXPECT_EQ(library.remove(1).selected, 0);  // the one before
  EXPECT_EQ(library.remove(0).selected, -1);  // none left
  EXPECT_EQ(read(macroPath()), Bytes(25600, 0));
  EXPECT_EQ(library.remove(0).status, MacroLibraryStatus::NothingSelected);
}

TEST_F(LibraryFolder, ImportOne) {
  MacroLibrary library = loaded({"a"});
  Bytes single(256, 0);
  put<MacroRecord>(single, 0, "from file", 0xB0);
  write(folder / "x.bin", single);
  const MacroLibraryResult imported = library.importOne(folder / "x.bin");
  ASSERT_TRUE(imported.ok());
  EXPECT_EQ(imported.selected, 1);
  EXPECT_EQ(library.names(), (Names{"a", "from file"}));
  // The imported record is stored byte for byte as record 1, behind a.
  EXPECT_EQ(read(macroPath()), [&] {
    Bytes expected = macroFile({"a"});
    std::copy(single.begin(), single.end(), expected.begin() + 256);
    return expected;
  }());

  const Bytes before = read(macroPath());
  // A second import of the same record is refused by its name and writes nothing.
  EXPECT_EQ(library.importOne(folder / "x.bin").status, MacroLibraryStatus::AlreadyExists);
  EXPECT_EQ(library.size(), 2);
  EXPECT_EQ(read(macroPath()), before);
}

TEST_F(LibraryFolder, ImportAllReplacesTheLibrary) {
  MacroLibrary library = loaded({"old"});
  Bytes file(25600, 0);
  put<MacroRecord>(file, 0, "n1", 0xA1);
  put<MacroRecord>(file, 2, "n2", 0xA2);
  write(folder / "all.bin", file);
  // Records 0 and 2 of the source become records 0 and 1: the unnamed gap is dropped and old is
  // gone.
  ASSERT_TRUE(library.importAll(folder / "all.bin").ok());
  EXPECT_EQ(library.names(), (Names{"n1", "n2"}));
  Bytes expected(25600, 0);
  put<MacroRecord>(expected, 0, "n1", 0xA1);
  put<MacroRecord>(expected, 1, "n2", 0xA2);
  EXPECT_EQ(read(macroPath()), expected);
}

TEST_F(LibraryFolder, ExportWritesTheRecordOrTheLibraryUnderTheGivenPath) {
  MacroLibrary library = loaded({"a", "b"});
  ASSERT_TRUE(library.exportOne(1, folder / "x.bin").ok());
  const Bytes all = macroFile({"a", "b"});
  // exportOne writes just the 256 bytes of record 1.
  EXPECT_EQ(read(folder / "x.bin"), Bytes(all.begin() + 256, all.begin() + 512));
  ASSERT_TRUE(library.exportAll(folder / "all").ok());
  EXPECT_EQ(read(folder / "all"), all);
  // The path is used as given: all gets no extension, and x.bin is not doubled.
  EXPECT_FALSE(fs::exists(folder / "x.bin.bin"));
  EXPECT_EQ(library.exportOne(2, folder / "y.bin").status, MacroLibraryStatus::NothingSelected);
}

TEST_F(LibraryFolder, AFailedWriteLeavesTheOldFileAndTheLibrary) {
  // A name at the length limit of the file system: the file itself can be
  // written, the temporary file beside it cannot.
  const fs::path limit = folder / (std::string(251, 'm') + ".bin");
  const Bytes kept = macroFile({"kept"});
  // Written with ofstream because the fixture's write goes through writeFileAtomically, which
  // needs the temporary file this name rules out.
  std::ofstream(limit, std::ios::binary).write(reinterpret_cast<const char*>(kept.data()), kept.size());
  MacroLibrary library(limit);
  ASSERT_TRUE(library.CheckPCMacro().ok());
  const MacroLibraryResult result = library.newMacro("lost");
  EXPECT_EQ(result.status, MacroLibraryStatus::WriteFailed);
  EXPECT_FALSE(result.fileError.empty());
  // The failed save leaves the loaded list and the old file as they were; a removal fails the same
  // way.
  EXPECT_EQ(library.names(), (Names{"kept"}));
  EXPECT_EQ(read(limit), kept);
  EXPECT_EQ(library.remove(0).status, MacroLibraryStatus::WriteFailed);
  EXPECT_EQ(library.size(), 1);

  // Exports onto a folder or into a missing folder.
  fs::create_directory(folder / "taken");
  // A folder in the way and a parent folder that does not exist both end in WriteFailed, and the
  // folder is not replaced.
  EXPECT_EQ(library.exportAll(folder / "taken").status, MacroLibraryStatus::WriteFailed);
  EXPECT_EQ(library.exportOne(0, folder / "no" / "such.bin").status, MacroLibraryStatus::WriteFailed);
  EXPECT_TRUE(fs::is_directory(folder / "taken"));
}

TEST_F(LibraryFolder, DriverLibraryHoldsWholeRecordsInListOrder) {
  // A driver file is exactly as long as its records, 2048 bytes each, with no empty slots.
  Bytes file(2048 * 2, 0);
  put<DriverMacroRecord>(file, 0, "d0", 0xA1);
  put<DriverMacroRecord>(file, 1, "d1", 0xA2);
  write(driverPath(), file);
  DriverMacroLibrary library(driverPath());
  ASSERT_TRUE(library.CheckPCMacro().ok());
  EXPECT_EQ(library.names(), (Names{"d0", "d1"}));
  // data[3] is the content byte, since driver records keep their length in two bytes after the
  // first data byte.
  EXPECT_EQ(library.record(1).data[3], 0xA2);

  ASSERT_TRUE(library.newMacro("d2").ok());
  Bytes saved = read(driverPath());
  // newMacro grows the file by one record; remove below shrinks it by one.
  ASSERT_EQ(saved.size(), 3u * 2048);
  EXPECT_EQ(nameAt(saved, 2, 2048), "d2");

  ASSERT_TRUE(library.remove(0).ok());
  saved = read(driverPath());
  ASSERT_EQ(saved.size(), 2u * 2048);
  EXPECT_EQ(nameAt(saved, 0, 2048), "d1");
  // Offset 32 + 3 is record 0's content byte, showing that d1 moved down whole with its data.
  EXPECT_EQ(saved[32 + 3], 0xA2);

  ASSERT_TRUE(library.exportOne(0, folder / "one").ok());
  EXPECT_EQ(read(folder / "one"), Bytes(saved.begin(), saved.begin() + 2048));
  // A one-record export is itself a driver library, so importAll takes it and replaces the list.
  ASSERT_TRUE(library.importAll(folder / "one").ok());
  EXPECT_EQ(library.names(), (Names{"d1"}));
}

}  // namespace
}  // namespace orva::test

namespace orva::test {
namespace {

// The window's library was read before another program changed the file;
// the window's change is made to what the file holds then.
struct ChangedUnderneathCase {
  // Describes the case; the test name is made from it.
  const char* what;
  Names fileNow;  // what the other program left in the file
  // The window's change, run after the file was rewritten.
  std::function<MacroLibraryResult(MacroLibrary&)> change;
  MacroLibraryStatus status;
  Names after;  // in the file and the list
  // Expected selection, compared only when the change succeeds.
  int selected = -1;
};

class LibraryChangedUnderneath : public LibraryFolder,
                                 public ::testing::WithParamInterface<ChangedUnderneathCase> {};

TEST_P(LibraryChangedUnderneath, NothingTheOtherProgramWroteIsLost) {
  const ChangedUnderneathCase& c = GetParam();
  // The window reads a, b, c; then the file is rewritten behind it, with no readAgain in between.
  MacroLibrary window = loaded({"a", "b", "c"});
  write(macroPath(), macroFile(c.fileNow));
  const MacroLibraryResult result = c.change(window);
  EXPECT_EQ(result.status, c.status) << result.fileError;
  EXPECT_EQ(window.names(), c.after);
  // A second library read from disk proves the file holds exactly the names the window now lists.
  MacroLibrary onDisk(macroPath());
  ASSERT_TRUE(onDisk.CheckPCMacro().ok());
  EXPECT_EQ(onDisk.names(), c.after);
  if (result.ok()) {
    EXPECT_EQ(result.selected, c.selected);
  }
}

// Indexes in the changes are positions in the window's old list a, b, c. Renaming index 1 finds b
// at 0 in the file and renames it there; index 0, a, is gone and index 2, c, became d, so both
// give ChangedOnDisk with the file left as the other program wrote it. storeData on index 2 lands
// on c at index 1 of the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryChangedUnderneath,
    ::testing::Values(
        ChangedUnderneathCase{"new keeps a macro added there", {"a", "b", "c", "x"},
                              [](MacroLibrary& l) { return l.newMacro("n"); }, MacroLibraryStatus::Done,
                              {"a", "b", "c", "x", "n"}, 4},
        ChangedUnderneathCase{"new refuses a name taken there", {"a", "b", "c", "n"},
                              [](MacroLibrary& l) { return l.newMacro("n"); }, MacroLibraryStatus::AlreadyExists,
                              {"a", "b", "c", "n"}},
        ChangedUnderneathCase{"rename follows its macro when another was deleted", {"b", "c"},
                              [](MacroLibrary& l) { return l.rename(1, "z"); }, MacroLibraryStatus::Done,
                              {"z", "c"}, 0},
        ChangedUnderneathCase{"rename of a macro deleted there", {"b", "c"},
                              [](MacroLibrary& l) { return l.rename(0, "z"); }, MacroLibraryStatus::ChangedOnDisk,
                              {"b", "c"}},
        ChangedUnderneathCase{"delete of a macro renamed there", {"a", "b", "d"},
                              [](MacroLibrary& l) { return l.remove(2); }, MacroLibraryStatus::ChangedOnDisk,
                              {"a", "b", "d"}},
        ChangedUnderneathCase{"delete keeps a macro added there", {"a", "b", "c", "x"},
                              [](MacroLibrary& l) { return l.remove(0); }, MacroLibraryStatus::Done,
                              {"b", "c", "x"}, 0},
        ChangedUnderneathCase{"a stop-mode click is stored into the file's present copy", {"a", "c"},
                              [](MacroLibrary& l) {
                                // The data comes from the window's own copy of c, which still sits
                                // at index 2 of its list.
                                MacroData data = l.record(2).data;
                                return l.storeData(2, data);
                              },
                              MacroLibraryStatus::Done, {"a", "c"}, 1}),
    [](const ::testing::TestParamInfo<ChangedUnderneathCase>& info) {
      std::string name;
      // gtest test names take only letters, digits and underscores, so every other character,
      // spaces included, becomes an underscore.
      for (const char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST_F(LibraryFolder, ReadAgainSaysWhetherAnotherProgramChangedTheFile) {
  MacroLibrary window = loaded({"a"});
  // changed starts true so that a false afterwards shows readAgain set it.
  bool changed = true;
  ASSERT_TRUE(window.readAgain(changed).ok());
  EXPECT_FALSE(changed);
  write(macroPath(), macroFile({"a", "b"}));
  ASSERT_TRUE(window.readAgain(changed).ok());
  EXPECT_TRUE(changed);
  EXPECT_EQ(window.names(), (Names{"a", "b"}));
  // A file that is no library now leaves the list as it was.
  write(macroPath(), Bytes(10, 1));
  EXPECT_EQ(window.readAgain(changed).status, MacroLibraryStatus::NotALibrary);
  EXPECT_EQ(window.names(), (Names{"a", "b"}));
}

}  // namespace
}  // namespace orva::test
