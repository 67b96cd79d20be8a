// Saving the mouse's image to a profile file and loading one back.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/io/FileIo.h"
#include "core/params/DefaultImages.h"
#include "core/session/ProfileFiles.h"
#include "support/TempFolder.h"
#include "support/VirtualRig.h"

namespace orva::test {
namespace {

// The identities passed as accepted to every save and load below; only the identity-mismatch row
// in the not-read test passes a different set.
const AcceptedIdentities kShipped{255, 255, 0, 0};

// Each test gets its own rig with a distinct memory, opened in SetUp, plus parameter state set up
// with no device and a temporary folder for the files.
class ProfileFiles : public ::testing::Test {
 protected:
  ProfileFiles() : rig(memoryWithMacros()) {}

  // Starts from built-in default image 1 and overwrites addresses 256 to 1279, so a saved or
  // restored file that only held defaults would not match the mouse's memory.
  static Image memoryWithMacros() {
    Image m = *builtInDefaultImage(1);
    // The cast keeps the low byte of the address: address 300 holds 44, address 511 holds 255 and
    // address 512 holds 0.
    for (int a = 256; a < 1280; ++a) m[a] = static_cast<std::uint8_t>(a);
    return m;
  }

  // An assertion failing here stops the test before its body runs, so no test uses a rig that did
  // not open.
  void SetUp() override {
    ASSERT_TRUE(rig.open());
    ASSERT_TRUE(InitNoDevice(cycles));
  }

  // A file that cannot be read compares as an empty vector; the error text is dropped.
  std::vector<std::uint8_t> fileBytes(const std::filesystem::path& p) {
    std::string error;
    return readWholeFile(p, error).value_or(std::vector<std::uint8_t>{});
  }
  VirtualRig rig;
  ParameterState cycles;
  TempFolder dir;
};

// The suffix is appended even when present, which is why saving to "old.bin" below writes
// "old.bin.bin".
TEST(ProfileFileName, AlwaysAppendsBin) {
  EXPECT_EQ(profileFileName("/x/mine"), std::filesystem::path("/x/mine.bin"));
  EXPECT_EQ(profileFileName("/x/mine.bin"), std::filesystem::path("/x/mine.bin.bin"));
  EXPECT_EQ(profileFileName("rel"), std::filesystem::path("rel.bin"));
}

TEST_F(ProfileFiles, SaveWritesTheWholeMemoryReadFirst) {
  const SaveResult r = SaveProfile(cycles, rig.device, kShipped, dir / "mine");
  ASSERT_EQ(r.outcome, SaveOutcome::Saved) << r.error;
  EXPECT_EQ(r.file, dir / "mine.bin");
  const auto bytes = fileBytes(dir / "mine.bin");
  // The file holds exactly the 2048 bytes of the memory, byte for byte.
  ASSERT_EQ(bytes.size(), 2048u);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), rig.mouse->memory().begin()));
  // One read for the identity block and 342 more for the whole memory.
  EXPECT_EQ(rig.sentWithCode(Command::ReadData), 1 + 342);  // identity, then everything
}

TEST_F(ProfileFiles, SavingOverAChosenBinFileLeavesItAlone) {
  dir.write("old.bin", {1, 2, 3});
  ASSERT_EQ(SaveProfile(cycles, rig.device, kShipped, dir / "old.bin").outcome, SaveOutcome::Saved);
  EXPECT_EQ(fileBytes(dir / "old.bin"), (std::vector<std::uint8_t>{1, 2, 3}));
  // Only the appended name receives the full image.
  EXPECT_EQ(fileBytes(dir / "old.bin.bin").size(), 2048u);
}

// Each row stops the save at a different point: a failing status, an identity outside the accepted
// set, or an unplug after four answered exchanges.
TEST_F(ProfileFiles, NothingIsSavedWhenTheMouseWasNotReadWhole) {
  struct Row {
    const char* faults;
    AcceptedIdentities identities;
    DevInfoOutcome devInfo;
  } rows[] = {
      {"status=3", kShipped, DevInfoOutcome::Stopped},
      {"", AcceptedIdentities{1, 1, 2, 2}, DevInfoOutcome::IdentityMismatch},
      // Begin, Status, identity block and chunk answered; the full read is not.
      {"unplug-after=4", kShipped, DevInfoOutcome::Accepted},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.faults);
    // A fresh rig per row keeps each row's faults away from the others and from the fixture's rig.
    VirtualRig fresh(memoryWithMacros());
    ASSERT_TRUE(fresh.open());
    std::string error;
    fresh.mouse->setFaults(*parseVirtualFaults(row.faults, error));
    const SaveResult r = SaveProfile(cycles, fresh.device, row.identities, dir / "mine");
    EXPECT_EQ(r.outcome, SaveOutcome::NotRead);
    EXPECT_EQ(r.devInfo.outcome, row.devInfo);
    // All rows share the folder, so any file left by one row would also fail every later row.
    EXPECT_FALSE(std::filesystem::exists(dir / "mine.bin"));
  }
}

// The missing subfolder makes the write itself fail after the mouse was read, and the result
// carries a message.
TEST_F(ProfileFiles, SaveIntoAMissingFolderIsAFileError) {
  const SaveResult r = SaveProfile(cycles, rig.device, kShipped, dir / "none" / "mine");
  EXPECT_EQ(r.outcome, SaveOutcome::FileError);
  EXPECT_FALSE(r.error.empty());
}

TEST_F(ProfileFiles, SavedFileLoadsBackByteForByte) {
  ASSERT_EQ(SaveProfile(cycles, rig.device, kShipped, dir / "mine").outcome, SaveOutcome::Saved);
  const Image saved = rig.mouse->memory();
  // The mouse changes in the meantime.
  cycles.model.cb_CurrentCPI = 6;
  ASSERT_EQ(DownloadParameter(cycles, rig.device).outcome, ApplyOutcome::Written);
  ASSERT_NE(rig.mouse->memory(), saved);

  // Clearing the wire makes the WriteData count below the load's alone.
  rig.wire.clear();
  std::string error;
  const WriteResult r = LoadProfile(cycles, rig.device, dir / "mine.bin", kShipped, error);
  EXPECT_EQ(r.outcome, WriteOutcome::Verified);
  EXPECT_EQ(rig.mouse->memory(), saved);
  EXPECT_FALSE(cycles.FireDirectoryLoaded) << "read from the mouse again when next needed";
  // The model is rebuilt from the loaded image, so the 6 set above becomes 1 again.
  EXPECT_EQ(cycles.model.cb_CurrentCPI, 1);
  EXPECT_EQ(rig.sentWithCode(Command::WriteData), 342);
}

// Only a profile file is loaded: anything else (an empty file most of all,
// which would otherwise reset the mouse) changes nothing and says why.
TEST_F(ProfileFiles, WhatIsNoProfileFileChangesNothing) {
  // Bytes 54 and 55 are where the load finds the identity, as the expected "identity 1 2" message
  // shows.
  Image foreign = *builtInDefaultImage(1);
  foreign[54] = 1;
  foreign[55] = 2;
  dir.write("foreign.bin", std::vector<std::uint8_t>(foreign.begin(), foreign.end()));
  // A folder with a profile-like name checks that a directory is refused, not read.
  std::filesystem::create_directory(dir / "folder.bin");
  struct Row {
    std::string name;
    std::size_t size;  // written as 0xA5 bytes unless 0 and named otherwise
    WriteOutcome outcome;
    const char* error;
  } rows[] = {
      {"empty.bin", 0, WriteOutcome::FileUnreadable, "0 bytes long, not 2048"},
      {"short.bin", 10, WriteOutcome::FileUnreadable, "10 bytes long, not 2048"},
      {"almost.bin", 2047, WriteOutcome::FileUnreadable, "2047 bytes long"},
      {"long.bin", 3000, WriteOutcome::FileUnreadable, "3000 bytes long"},
      {"nothing.bin", 0, WriteOutcome::FileUnreadable, "does not exist"},
      {"folder.bin", 0, WriteOutcome::FileUnreadable, "is a folder"},
      {"foreign.bin", 0, WriteOutcome::ForeignImage, "another mouse model (identity 1 2)"},
  };
  // The edit not applied yet must survive every refused load, so the whole state is copied for
  // comparison.
  cycles.model.cb_CurrentCPI = 5;  // an edit not applied yet
  const ParameterState before = cycles;
  const Image memory = rig.mouse->memory();
  // With the wire cleared, the final check proves that no row sent a single command.
  rig.wire.clear();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows of size 0 are not written here, so "nothing.bin" stays missing, while "folder.bin" and
    // "foreign.bin" were made above.
    if (row.size) dir.write(row.name, std::vector<std::uint8_t>(row.size, 0xA5));
    if (row.name == "empty.bin") dir.write(row.name, {});
    std::string error;
    EXPECT_EQ(LoadProfile(cycles, rig.device, dir / row.name, kShipped, error).outcome, row.outcome);
    EXPECT_NE(error.find(row.error), std::string::npos) << error;
    EXPECT_EQ(cycles.DataBuf, before.DataBuf);
    EXPECT_EQ(cycles.model, before.model);
    EXPECT_FALSE(cycles.FireDirectoryLoaded);
  }
  EXPECT_TRUE(rig.wire.empty());
  EXPECT_EQ(rig.mouse->memory(), memory);
}

// Before a whole-image write what the mouse held is kept: read in full when
// the program does not know it, taken from the last full read when it does.
TEST_F(ProfileFiles, ALoadKeepsWhatTheMouseHeldFirst) {
  const ImageBackups backups(dir / "backups");
  const Image held = rig.mouse->memory();
  Image image = *builtInDefaultImage(2);
  dir.write("two.bin", std::vector<std::uint8_t>(image.begin(), image.end()));
  std::string error;
  WriteResult r = LoadProfile(cycles, rig.device, dir / "two.bin", kShipped, error, &backups);
  ASSERT_EQ(r.outcome, WriteOutcome::Verified) << r.failure;
  ASSERT_TRUE(r.backup);
  // The backup needs a full read of 342 because the program does not yet know the memory; the
  // verification reads it again.
  EXPECT_EQ(rig.sentWithCode(Command::ReadData), 342 + 342);  // the backup's read, then the verification
  // Slot 1 holds the newest backup: what the mouse held before this load.
  EXPECT_EQ(backups.load(1, error), held);

  // The mouse now holds what was verified: the next load needs no read for its backup.
  rig.wire.clear();
  dir.write("one.bin", std::vector<std::uint8_t>(held.begin(), held.end()));
  r = LoadProfile(cycles, rig.device, dir / "one.bin", kShipped, error, &backups);
  ASSERT_EQ(r.outcome, WriteOutcome::Verified);
  // Only the verification reads, since the verified image serves as the backup.
  EXPECT_EQ(rig.sentWithCode(Command::ReadData), 342);
  // Each new backup takes slot 1 and moves the older one to slot 2.
  EXPECT_EQ(backups.load(1, error), image);
  EXPECT_EQ(backups.load(2, error), held);

  // After an apply the program no longer knows the whole memory.
  ASSERT_EQ(DownloadParameter(cycles, rig.device).outcome, ApplyOutcome::Written);
  rig.wire.clear();
  LoadProfile(cycles, rig.device, dir / "two.bin", kShipped, error, &backups);
  EXPECT_EQ(rig.sentWithCode(Command::ReadData), 342 + 342);
}

TEST_F(ProfileFiles, NothingIsWrittenWhenWhatTheMouseHeldCannotBeKept) {
  // The plain file blocks the backup folder from being created.
  dir.write("backups", {1});  // a file where the folder should be
  const ImageBackups backups(dir / "backups");
  const Image held = rig.mouse->memory();
  Image image = *builtInDefaultImage(2);
  dir.write("two.bin", std::vector<std::uint8_t>(image.begin(), image.end()));
  std::string error;
  const WriteResult r = LoadProfile(cycles, rig.device, dir / "two.bin", kShipped, error, &backups);
  EXPECT_EQ(r.outcome, WriteOutcome::BackupFailed);
  EXPECT_NE(r.failure.find("could not be kept"), std::string::npos) << r.failure;
  // No block is written at all, so the mouse keeps exactly what it held.
  EXPECT_EQ(rig.sentWithCode(Command::WriteBlock), 0);
  EXPECT_EQ(rig.mouse->memory(), held);
}

TEST_F(ProfileFiles, CorruptSectionsShowFallbacksButTheFileIsWrittenAsItIs) {
  Image image = *builtInDefaultImage(1);
  // Changing byte 47 corrupts the ParameterA section, which the load then reports as repaired.
  ++image[47];
  dir.write("bad.bin", std::vector<std::uint8_t>(image.begin(), image.end()));
  std::string error;
  const WriteResult r = LoadProfile(cycles, rig.device, dir / "bad.bin", kShipped, error);
  EXPECT_EQ(r.outcome, WriteOutcome::Verified);
  EXPECT_EQ(r.repaired, std::vector<Section>{Section::ParameterA});
  // The model shows the fallback value for the corrupt section, while the mouse's memory matches
  // the file byte for byte.
  EXPECT_EQ(cycles.model.cb_CPIStep, 2);
  EXPECT_EQ(rig.mouse->memory(), image);
}

}  // namespace
}  // namespace orva::test
