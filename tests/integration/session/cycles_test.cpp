// The read, apply, default and whole-image write cycles against the virtual
// mouse: what goes over the wire, what the mouse then holds, what the model
// shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/params/Checksum.h"
#include "core/params/DefaultImages.h"
#include "core/fire/FireMacroBlock.h"
#include "core/session/CycleOutcomes.h"
#include "core/session/FireCycles.h"
#include "core/session/ParameterCycles.h"
#include "core/session/SettingEdits.h"
#include "support/TempFolder.h"
#include "support/VirtualRig.h"

namespace orva::test {
namespace {

using Runs = std::vector<std::pair<int, int>>;  // (command code, times in a row)

const AcceptedIdentities kShipped{255, 255, 0, 0};

class Cycles : public ::testing::Test {
 protected:
  Cycles() : rig(*builtInDefaultImage(1)) {}
  void SetUp() override {
    ASSERT_TRUE(rig.open());
    ASSERT_TRUE(InitNoDevice(cycles));
  }

  // The commands sent, consecutive repeats folded: (5, 43) is 43 read chunks.
  Runs commandRuns() const {
    Runs runs;
    for (std::uint8_t code : rig.sentCodes()) {
      if (!runs.empty() && runs.back().first == code) {
        ++runs.back().second;
      } else {
        runs.emplace_back(code, 1);
      }
    }
    return runs;
  }

  void faults(const char* list) {
    std::string error;
    rig.mouse->setFaults(*parseVirtualFaults(list, error));
  }

  // A mouse holding the factory image, opened, with `list` of faults.
  static std::unique_ptr<VirtualRig> factoryMouseWith(const char* list) {
    auto rig = std::make_unique<VirtualRig>(*builtInDefaultImage(1));
    EXPECT_TRUE(rig->open());
    std::string error;
    rig->mouse->setFaults(*parseVirtualFaults(list, error));
    return rig;
  }

  void acceptedCheck() { ASSERT_EQ(ReadDevInfo(rig.device, kShipped).outcome, DevInfoOutcome::Accepted); }

  VirtualRig rig;
  ParameterState cycles;
};

TEST_F(Cycles, ParametersOnlyReadTakesBytes0To254AndLeavesTheRestFF) {
  cycles.macroBufferLow.fill(0x42);  // device macro names shown before the read stay
  cycles.FireDirectoryLoaded = true;
  cycles.fireMacrosEdited = true;
  acceptedCheck();
  const ReadResult r = readCycle(cycles, rig.device, false);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.repaired.empty());
  EXPECT_EQ(commandRuns(), (Runs{{1, 1}, {3, 1}, {4, 1}, {5, 1}, {4, 1}, {5, 43}, {8, 1}, {2, 1}}));
  EXPECT_TRUE(std::equal(cycles.DataBuf.begin(), cycles.DataBuf.begin() + 255, rig.mouse->memory().begin()));
  EXPECT_TRUE(std::all_of(cycles.DataBuf.begin() + 255, cycles.DataBuf.end(), [](auto b) { return b == 0xFF; }));
  EXPECT_TRUE(std::ranges::all_of(cycles.macroBufferLow, [](auto b) { return b == 0x42; }));
  EXPECT_FALSE(cycles.FireDirectoryLoaded) << "the fire macros the mouse holds now are not known";
  EXPECT_FALSE(cycles.fireMacrosEdited) << "so they are not written";

  // The next apply puts the macro slots and fire records back before writing.
  MacroRecord kept;
  kept.name.fill(0x42);
  kept.data.fill(0x42);
  cycles.macroSlots.store(1, kept);
  cycles.fireMacroBlocks[9].fill(0x24);
  ASSERT_EQ(DownloadParameter(cycles, rig.device).outcome, ApplyOutcome::Written);
  EXPECT_EQ(cycles.DataBuf[300], 0x42);
  EXPECT_EQ(cycles.DataBuf[1496], 0x24);
}

TEST_F(Cycles, FullReadTakesTheMacroAndFireAreas) {
  Image memory = *builtInDefaultImage(1);
  for (int a = 256; a < kImageSize; ++a) memory[a] = static_cast<std::uint8_t>(a * 3);
  VirtualRig other(memory);
  ASSERT_TRUE(other.open());
  ASSERT_EQ(ReadDevInfo(other.device, kShipped).outcome, DevInfoOutcome::Accepted);
  other.wire.clear();
  ASSERT_TRUE(readCycle(cycles, other.device, true).ok);
  EXPECT_EQ(other.sentWithCode(Command::ReadData), 342);
  EXPECT_EQ(cycles.DataBuf, memory);
  EXPECT_TRUE(std::equal(cycles.macroBufferLow.begin(), cycles.macroBufferLow.end(), memory.begin() + 256));
  EXPECT_TRUE(std::equal(cycles.macroBufferHigh.begin(), cycles.macroBufferHigh.end(), memory.begin() + 1536));
  EXPECT_TRUE(std::equal(cycles.fireMacroBlocks[9].begin(), cycles.fireMacroBlocks[9].end(), memory.begin() + 1496));
}

TEST_F(Cycles, ReadOfACorruptSectionShowsItsFallback) {
  Image memory = *builtInDefaultImage(1);
  ++memory[47];
  VirtualRig other(memory);
  ASSERT_TRUE(other.open());
  ASSERT_EQ(ReadDevInfo(other.device, kShipped).outcome, DevInfoOutcome::Accepted);
  const ReadResult r = readCycle(cycles, other.device, false);
  EXPECT_EQ(r.repaired, std::vector<Section>{Section::ParameterA});
  EXPECT_EQ(cycles.model.cb_CPIStep, 2);  // four levels
  EXPECT_EQ(cycles.model.ledType, LedType::RBLED);
}

TEST_F(Cycles, AFailedReadKeepsWhatWasShown) {
  acceptedCheck();
  cycles.model.cb_CurrentCPI = 5;
  const Image before = cycles.DataBuf;
  faults("noack");
  EXPECT_FALSE(readCycle(cycles, rig.device, false).ok);
  EXPECT_EQ(cycles.DataBuf, before);
  EXPECT_EQ(cycles.model.cb_CurrentCPI, 5);
}

TEST_F(Cycles, ApplyWritesTheParameterBytesOnlyAndReadsThemBack) {
  cycles.model.cb_CurrentCPI = 3;
  cycles.model.edt_CPIColor[0] = {9, 8, 7};
  EXPECT_EQ(DownloadParameter(cycles, rig.device).outcome, ApplyOutcome::Written);
  EXPECT_EQ(commandRuns(), (Runs{{1, 1}, {3, 1}, {6, 1}, {7, 43}, {4, 1}, {5, 43}, {8, 1}, {2, 1}}));
  const auto& m = rig.mouse->memory();
  EXPECT_EQ(m[48], 3);
  EXPECT_EQ(m[49], 252);
  EXPECT_EQ(m[26], 9);
  EXPECT_EQ(m[47], checksumOf(std::span(m).first(47)));  // sealed
  EXPECT_TRUE(std::equal(m.begin() + 255, m.end(), builtInDefaultImage(1)->begin() + 255));
}

// The directory goes to the mouse only when a fire macro was edited since
// it was read (a copy merely loaded may be older than the mouse's), and is
// read back; once taken it is not written again.
TEST_F(Cycles, ApplyWritesTheFireDirectoryOnlyWhenEditedAndReadsItBack) {
  const Runs parameters = {{1, 1}, {3, 1}, {6, 1}, {7, 43}, {4, 1}, {5, 43}};
  Runs withDirectory = parameters;
  withDirectory.insert(withDirectory.end(), {{6, 1}, {7, 43}, {4, 1}, {5, 43}, {8, 1}, {2, 1}});
  Runs without = parameters;
  without.insert(without.end(), {{8, 1}, {2, 1}});

  cycles.FireDirectoryLoaded = true;
  cycles.fireMacroBlocks[0][5] = 0x77;
  EXPECT_EQ(DownloadParameter(cycles, rig.device).outcome, ApplyOutcome::Written);
  EXPECT_EQ(commandRuns(), without);
  EXPECT_NE(rig.mouse->memory()[1285], 0x77);

  setFireMacroRelease(cycles, 1, true);
  rig.wire.clear();
  EXPECT_EQ(DownloadParameter(cycles, rig.device).outcome, ApplyOutcome::Written);
  EXPECT_EQ(commandRuns(), withDirectory);
  EXPECT_EQ(rig.mouse->memory()[1285], 0x77);
  EXPECT_FALSE(cycles.fireMacrosEdited);

  rig.wire.clear();
  EXPECT_EQ(DownloadParameter(cycles, rig.device).outcome, ApplyOutcome::Written);
  EXPECT_EQ(commandRuns(), without);
}

TEST_F(Cycles, ApplyGivesEveryAimKeyTheAimValueAndSealsTheProfile) {
  // Button 4 of profile 1 and button 2 of profile 2 are aim keys; the last one read decides the value.
  Image image = *builtInDefaultImage(1);
  image[64 + 3 * 3] = 0x0A;
  image[64 + 3 * 3 + 1] = 2;
  image[91 + 3 * 1] = 0x0A;
  image[91 + 3 * 1 + 1] = 5;
  image[118] = checksumOf(std::span(image).subspan(64, 54));
  cycles.DataBuf = image;
  TakeInImage(cycles, true);
  EXPECT_EQ(cycles.AimValue, 5);

  cycles.AimValue = 9;  // chosen on the DPI page
  EXPECT_EQ(DownloadParameter(cycles, rig.device).outcome, ApplyOutcome::Written);
  const auto& m = rig.mouse->memory();
  EXPECT_EQ(m[74], 9);
  EXPECT_EQ(m[95], 9);
  EXPECT_EQ(cycles.ProfileCodes1[3], "0A0200");  // the code texts stay as they were
  EXPECT_EQ(m[118], checksumOf(std::span(m).subspan(64, 54)));
}

// The session's mode reaches Apply's image: with continuous fire on, the
// fire key (button 9 of both profiles, 0600F0 at the factory) plays until
// released in the driver's mode; the mouse's own memory keeps its type.
TEST_F(Cycles, ApplysFireKeyFollowsTheSessionsMode) {
  for (const bool eeprom : {true, false}) {
    SCOPED_TRACE(eeprom ? "EEPROM mode" : "driver mode");
    ParameterState state;
    state.EepromMode = eeprom;
    ASSERT_TRUE(InitNoDevice(state));
    setFireShots(state, std::nullopt);
    buildApplyImage(state);
    EXPECT_EQ(state.DataBuf[64 + 3 * 8], eeprom ? 0x06 : 0x0E);
    EXPECT_EQ(state.DataBuf[91 + 3 * 8], eeprom ? 0x06 : 0x0E);
    EXPECT_EQ(state.DataBuf[118], checksumOf(std::span(state.DataBuf).subspan(64, 54)));
  }
}

TEST_F(Cycles, ApplyOutcomesWhenTheMouseCannotTakeIt) {
  // A byte the mouse keeps is rewritten alone and read back, three times, as
  // the whole-image write does; then the apply ends there, the fire
  // directory unwritten.
  Runs stuck = {{1, 1}, {3, 1}, {6, 1}, {7, 43}, {4, 1}, {5, 43}};
  for (int pass = 0; pass < 3; ++pass) stuck.insert(stuck.end(), {{6, 1}, {7, 1}, {4, 1}, {5, 43}});
  stuck.insert(stuck.end(), {{8, 1}, {2, 1}});
  // A byte of the fire directory the same way, once the parameters landed.
  Runs stuckFire = {{1, 1}, {3, 1}, {6, 1}, {7, 43}, {4, 1}, {5, 43}, {6, 1}, {7, 43}, {4, 1}, {5, 43}};
  for (int pass = 0; pass < 3; ++pass) stuckFire.insert(stuckFire.end(), {{6, 1}, {7, 1}, {4, 1}, {5, 43}});
  stuckFire.insert(stuckFire.end(), {{8, 1}, {2, 1}});
  struct Row {
    const char* faults;
    ApplyOutcome outcome;
    Runs runs;
    int dpiHeld;  // what the mouse holds at 48 afterwards
    const char* reason = "";
  } rows[] = {
      {"status=3", ApplyOutcome::NotReady, {{1, 1}, {3, 1}}, 1},
      {"noaccess", ApplyOutcome::NoAccess, {{1, 1}, {3, 1}, {8, 1}, {2, 1}}, 1},
      {"noack", ApplyOutcome::DeviceFailed, {{1, 5}}, 1},
      {"stuck=48", ApplyOutcome::NotTaken, stuck, 1,
       "the mouse did not take what was applied: 1 byte(s) still differ after 3 repair passes, the first at address "
       "48; the settings are not all applied"},
      {"stuck=1285", ApplyOutcome::NotTaken, stuckFire, 4,
       "the mouse did not take the fire macros: 1 byte(s) still differ after 3 repair passes, the first at address "
       "1285; bytes 0..254 were applied, the fire macros were not"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.faults);
    rig.wire.clear();
    faults(row.faults);
    cycles.model.cb_CurrentCPI = 4;
    cycles.fireMacroBlocks[0][5] = 0x77;
    cycles.FireDirectoryLoaded = cycles.fireMacrosEdited = true;
    const ApplyResult r = DownloadParameter(cycles, rig.device);
    EXPECT_EQ(r.outcome, row.outcome);
    EXPECT_EQ(commandRuns(), row.runs);
    EXPECT_EQ(rig.mouse->memory()[48], row.dpiHeld);
    EXPECT_EQ(applyFailureReason(r).find(row.reason), 0u) << applyFailureReason(r);
    EXPECT_TRUE(cycles.fireMacrosEdited) << "written again next time";
  }
}

// A mouse that goes away: the steps before it landed, the one under way says
// what the mouse holds, and nothing more goes out.
TEST_F(Cycles, ABrokenWriteSaysWhichStepBroke) {
  struct Row {
    const char* faults;
    bool apply;  // else the whole-image write
    const char* reason;
  } rows[] = {
      // The apply: Begin, Status, block and 43 chunks, block and 43 chunks read back.
      {"unplug-after=2", true, "the mouse did not answer; the settings were not applied"},
      {"unplug-after=20", true,
       "the mouse stopped answering after chunk 17 of 43 while the settings were written; they are only partly "
       "applied"},
      {"unplug-after=60", true,
       "the mouse stopped answering after chunk 13 of 43 while the settings were read back; they were written but "
       "not verified"},
      {"unplug-after=90", true,
       "the mouse did not answer while the fire macros were written; bytes 0..254 were applied, the fire macros "
       "were not"},
      // Then the directory's block and 43 chunks, its read back.
      {"unplug-after=150", true,
       "the mouse stopped answering after chunk 15 of 43 while the fire macros were written; bytes 0..254 were "
       "applied, the fire macros were not"},
      // The whole image: Begin, Status, block and 342 chunks, block and 342 chunks read back.
      {"unplug-after=2", false, "the mouse did not answer; nothing was written, the mouse holds what it held"},
      {"unplug-after=100", false,
       "the mouse stopped answering after chunk 97 of 342 while the image was written; the mouse holds a partly "
       "written image"},
      {"unplug-after=400", false,
       "the mouse stopped answering after chunk 54 of 342 while the image was read back; the whole image was "
       "written but not verified"},
      {"unplug-after=688,stuck=1500", false,
       "the mouse did not answer while the bytes that read back different were rewritten; the mouse holds the "
       "image except for up to 1 byte(s), the first at address 1500"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.faults);
    const auto other = factoryMouseWith(row.faults);
    ParameterState state = cycles;
    state.FireDirectoryLoaded = state.fireMacrosEdited = true;
    state.DataBuf[10] ^= 1;
    state.DataBuf[1500] ^= 1;
    state.model.cb_CurrentCPI = 4;
    state.mouseImage = state.DataBuf;
    const std::string reason = row.apply ? applyFailureReason(DownloadParameter(state, other->device))
                                         : writeFailureReason(MemoToDataBuf_OnClick(state, other->device));
    EXPECT_EQ(reason, row.reason);
    EXPECT_FALSE(state.mouseImage);
    EXPECT_EQ(other->wire.back().direction, TraceDirection::SendRefused);
    EXPECT_EQ(std::ranges::count_if(other->wire, [](const WireEntry& w) { return w.direction == TraceDirection::SendRefused; }), 1);
  }
}

class WithFolder : public Cycles {
 protected:
  TempFolder dir;
};

TEST_F(WithFolder, DefaultButtonTakesItsFileAndWritesItWhole) {
  const Image image1 = *builtInDefaultImage(1);
  std::vector<std::uint8_t> file(image1.begin(), image1.end());
  file[1000] = 0x5C;
  dir.write("ORVA31xData_Cfg2.bin", file);
  std::string error;
  const WriteResult r = TLDefaultParameter(cycles, rig.device, 2, (dir / defaultFileName(2)).string(), error);
  EXPECT_EQ(r.outcome, WriteOutcome::Verified);
  EXPECT_EQ(commandRuns(), (Runs{{1, 1}, {3, 1}, {6, 1}, {7, 342}, {4, 1}, {5, 342}, {8, 1}, {2, 1}}));
  EXPECT_TRUE(std::equal(file.begin(), file.end(), rig.mouse->memory().begin()));
  EXPECT_FALSE(cycles.FireDirectoryLoaded) << "read from the mouse again when next needed";
}

TEST_F(WithFolder, DefaultButtonWithoutFileTakesItsOwnBuiltInImage) {
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    std::string error;
    EXPECT_EQ(TLDefaultParameter(cycles, rig.device, n, (dir / defaultFileName(n)).string(), error).outcome,
              WriteOutcome::Verified);
    EXPECT_EQ(rig.mouse->memory(), *builtInDefaultImage(n));
  }
}

TEST_F(WithFolder, ShortDefaultFileReplacesOnlyTheStart) {
  dir.write("short.bin", std::vector<std::uint8_t>(100, 0x11));
  cycles.DataBuf.fill(0x22);
  std::string error;
  TLDefaultParameter(cycles, rig.device, 1, (dir / "short.bin").string(), error);
  EXPECT_EQ(rig.mouse->memory()[99], 0x11);
  EXPECT_EQ(rig.mouse->memory()[100], 0x22);
}

TEST_F(WithFolder, UnreadableDefaultFileChangesNothing) {
  std::filesystem::create_directory(dir / "ORVA31xData_Cfg1.bin");  // a folder where the file should be
  const Image before = cycles.DataBuf;
  std::string error;
  EXPECT_EQ(TLDefaultParameter(cycles, rig.device, 1, (dir / "ORVA31xData_Cfg1.bin").string(), error).outcome,
            WriteOutcome::FileUnreadable);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(cycles.DataBuf, before);
  EXPECT_TRUE(rig.wire.empty());
}

TEST_F(Cycles, StuckByteGetsThreeSingleByteRepairsThenFail) {
  faults("stuck=1500");
  cycles.DataBuf[1500] = static_cast<std::uint8_t>(rig.mouse->memory()[1500] ^ 0xFF);
  const WriteResult r = MemoToDataBuf_OnClick(cycles, rig.device);
  EXPECT_EQ(r.outcome, WriteOutcome::Fail);
  EXPECT_EQ(r.VerifyDiff, std::vector<int>{1500});
  EXPECT_EQ(r.repairPasses, 3);
  const Runs repair = {{6, 1}, {7, 1}, {4, 1}, {5, 342}};
  Runs expected = {{1, 1}, {3, 1}, {6, 1}, {7, 342}, {4, 1}, {5, 342}};
  for (int pass = 0; pass < 3; ++pass) expected.insert(expected.end(), repair.begin(), repair.end());
  expected.insert(expected.end(), {{8, 1}, {2, 1}});
  EXPECT_EQ(commandRuns(), expected);
  const auto single = std::ranges::find_if(rig.wire, [](const WireEntry& w) {
    return w.direction == TraceDirection::Sent && w.report[1] == 6 && w.report[4] == 1;
  });
  ASSERT_NE(single, rig.wire.end());
  EXPECT_EQ(formatTraceLine(single->direction, single->report), "> 04 06 DC 05 01 00 00 00");
}

TEST_F(Cycles, WholeImageWriteSkipsAMouseItMayNotWrite) {
  struct Row {
    const char* faults;
    WriteOutcome outcome;
    Runs runs;
  } rows[] = {
      {"status=3", WriteOutcome::NotReady, {{1, 1}, {3, 1}}},
      {"noaccess", WriteOutcome::NotUsable, {{1, 1}, {3, 1}, {8, 1}, {2, 1}}},
      {"chip=9", WriteOutcome::NotUsable, {{1, 1}, {3, 1}, {8, 1}, {2, 1}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.faults);
    rig.wire.clear();
    faults(row.faults);
    EXPECT_EQ(MemoToDataBuf_OnClick(cycles, rig.device).outcome, row.outcome);
    EXPECT_EQ(commandRuns(), row.runs);
  }
}

// Confirm on the fire page: the key slots, Y offsets, colours and the
// directory, in one sequence, only to a mouse that is ready and usable.
TEST_F(Cycles, FireConfirmWritesTheFourFireAreas) {
  struct Row {
    const char* faults;
    FireWriteOutcome outcome;
    bool areas;      // the key slots, offsets and colours landed
    bool directory;  // and the directory
    const char* reason;
  } rows[] = {
      {"", FireWriteOutcome::Written, true, true, ""},
      {"status=3", FireWriteOutcome::NotReady, false, false, "the mouse is not ready; the fire macros were not written"},
      {"chip=9", FireWriteOutcome::NotUsable, false, false, "unknown chip; the fire macros were not written"},
      {"stuck=1309", FireWriteOutcome::NotTaken, true, false,
       "the mouse did not take the fire macros: 1 byte(s) still differ after 3 repair passes, the first at address "
       "1309; the fire macros were only partly written"},
      // Begin, Status, 6 + 5 + 6 exchanges of the three small areas and as many to read each back, the
      // directory's block command, 20 chunks.
      {"unplug-after=57", FireWriteOutcome::DeviceFailed, true, false,
       "the mouse stopped answering after chunk 20 of 43; the fire macros were only partly written"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.faults);
    const auto other = factoryMouseWith(row.faults);
    ParameterState state = cycles;
    fire::setStopMode(state.fireMacroBlocks[1], StopMode::PlayToEnd);
    state.fireMacroBlocks[1][5] ^= 1;  // inside the content: the write need not make sense to the mouse
    state.fireMacroBlocks[9][5] ^= 1;  // late in the directory, past where a write breaks off below
    state.model.edt_YOffset[1] = -5;
    state.model.edt_FireMacroColor[9] = {1, 2, 3};
    state.fireMacrosEdited = true;
    const FireWriteResult r = writeFireAreas(state, other->device);
    EXPECT_EQ(r.outcome, row.outcome);
    EXPECT_EQ(state.fireMacrosEdited, r.outcome != FireWriteOutcome::Written) << "written again by Apply";
    const std::string reason = fireWriteFailureReason(r);
    EXPECT_NE(reason.find(row.reason), std::string::npos) << reason;
    const auto& m = other->mouse->memory();
    const auto held = [&](const Area& area, std::span<const std::uint8_t> wanted) {
      return std::equal(wanted.begin(), wanted.end(), m.begin() + area.offset);
    };
    EXPECT_EQ(held(kFireMacroKeys, state.sections.section(Section::FireMacroKeys)), row.areas);
    EXPECT_EQ(held(kYOffsets, state.sections.section(Section::YOffsets)), row.areas);
    EXPECT_EQ(held(kFireMacroColors, state.sections.section(Section::FireMacroColors)), row.areas);
    EXPECT_EQ(held(kFireMacroDirectory, state.fireMacroDirectory), row.directory);
    EXPECT_EQ(m[kFireMacroKeys.offset + 3], row.areas ? 0x0B : 0x0E);  // macro 2 now plays to its end
  }
}

TEST_F(Cycles, FireDirectoryIsReadAfterTheIdentityCheck) {
  Image memory = *builtInDefaultImage(1);
  memory[1281] = 0x33;
  VirtualRig other(memory);
  ASSERT_TRUE(other.open());
  EXPECT_EQ(RefreshFireDirectory(cycles, other.device, kShipped).outcome, FireDirectoryOutcome::Read);
  Runs runs;
  for (std::uint8_t code : other.sentCodes()) {
    if (!runs.empty() && runs.back().first == code) ++runs.back().second; else runs.emplace_back(code, 1);
  }
  EXPECT_EQ(runs, (Runs{{1, 1}, {3, 1}, {4, 1}, {5, 1}, {4, 1}, {5, 43}, {8, 1}, {2, 1}}));
  EXPECT_EQ(cycles.fireMacroDirectory[1], 0x33);
  EXPECT_EQ(cycles.fireMacroBlocks[0][1], 0x33);
  EXPECT_EQ(RefreshFireDirectory(cycles, other.device, AcceptedIdentities{1, 2, 3, 4}).outcome,
            FireDirectoryOutcome::IdentityMismatch);
}

}  // namespace
}  // namespace orva::test
