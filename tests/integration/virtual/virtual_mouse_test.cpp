// The simulated firmware: what it answers beyond the plain transfers, its
// faults, and the file that keeps its memory.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/device/Discovery.h"
#include "platform/link/DeviceBackend.h"
#include "support/FakeClock.h"
#include "platform/virtual/VirtualMemoryFile.h"
#include "support/TempFolder.h"
#include "support/VirtualRig.h"

namespace orva::test {
namespace {

TEST(VirtualFaultList, ParsesEveryFault) {
  std::string error;
  const auto f = parseVirtualFaults(
      "noack, status=3,noaccess,chip=0x75,stuck=1500,stuck=7,unplug-after=10,nack-every=4", error);
  ASSERT_TRUE(f) << error;
  EXPECT_TRUE(f->noAck);
  EXPECT_EQ(f->status, 3);
  EXPECT_TRUE(f->noAccess);
  EXPECT_EQ(f->chip, 117);
  EXPECT_EQ(f->stuck, (std::vector<std::uint16_t>{1500, 7}));
  EXPECT_EQ(f->unplugAfter, 10);
  EXPECT_EQ(f->nackEvery, 4);
  // An empty fault list is accepted and yields a fault set, unlike an empty button list below.
  EXPECT_TRUE(parseVirtualFaults("", error));
}

// Each bad item must fail and leave an error containing the given phrase, so rewording a parser
// message breaks its row here.
TEST(VirtualFaultList, RejectsBadItemsWithAReason) {
  const std::pair<const char*, const char*> rows[] = {
      {"bogus", "unknown fault"},         {"status", "needs a value"},
      {"status=256", "0..255"},           {"chip=x", "0..255"},
      {"stuck=2048", "0..2047"},          {"unplug-after=0", "at least 1"},
      {"nack-every=-1", "at least 1"},    {"noack=1", "takes no value"},
  };
  for (auto [list, reason] : rows) {
    std::string error;
    EXPECT_FALSE(parseVirtualFaults(list, error)) << list;
    EXPECT_NE(error.find(reason), std::string::npos) << list << ": " << error;
  }
}

TEST(VirtualButtonList, ParsesPressesAndRefusesBadOnes) {
  std::string error;
  // Words may be hex or decimal (513 is 0x0201), and times are seconds turned into milliseconds
  // (0.5 gives 500, 2 gives 2000); two presses may share a time.
  const auto presses = parseVirtualButtons("0x0001@0.5, 513@2,0x0400@2", error);
  ASSERT_TRUE(presses) << error;
  ASSERT_EQ(presses->size(), 3u);
  EXPECT_EQ((*presses)[0].word, 1);
  EXPECT_EQ((*presses)[0].atMs, 500);
  EXPECT_EQ((*presses)[1].word, 0x0201);
  EXPECT_EQ((*presses)[2].atMs, 2000);
  // A press timed before the one listed ahead of it is refused with "earlier"; exponent notation
  // and negative times are refused as bad seconds.
  const std::pair<const char*, const char*> rows[] = {
      {"0x10000@1", "0..0xFFFF"},   {"-1@1", "0..0xFFFF"},           {"0x0001", "WORD@SECONDS"},
      {"0x0001@x", "seconds"},      {"0x0001@-1", "seconds"},        {"0x0001@2,0x0002@1", "earlier"},
      {"", "no presses"},           {"0x0001@1e3", "seconds"},
  };
  for (auto [list, reason] : rows) {
    EXPECT_FALSE(parseVirtualButtons(list, error)) << list;
    EXPECT_NE(error.find(reason), std::string::npos) << list << ": " << error;
  }
}

// A press answers the first status read at or after its time from the
// latest BeginCmd, once; the buttons held answer every read.
TEST(VirtualButtonList, APressAnswersOneStatusReadAfterItsTime) {
  VirtualRig rig;
  ASSERT_TRUE(rig.open());
  std::string error;
  // The presses are timed on the rig's fake clock, so time moves only through its sleepMs calls.
  rig.mouse->setPresses(*parseVirtualButtons("0x0004@0.1", error), rig.clock);
  ASSERT_TRUE(rig.device.SendCommand(Command::Begin));
  // At 0 ms after Begin the press due at 100 ms has not come yet.
  EXPECT_EQ(rig.device.ReadStatusWord(), 0);
  rig.clock.sleepMs(100);
  // The first read at the press time gets the word, and the next read gets 0 again.
  EXPECT_EQ(rig.device.ReadStatusWord(), 0x0004);
  EXPECT_EQ(rig.device.ReadStatusWord(), 0);
  // Held buttons, unlike a press, keep answering every read.
  rig.mouse->setButtons(0x0001);
  EXPECT_EQ(rig.device.ReadStatusWord(), 0x0001);
}

class VirtualFirmware : public ::testing::Test {
 protected:
  // The rig is opened before every test of this fixture; a failed assertion here skips the test
  // body.
  void SetUp() override { ASSERT_TRUE(rig.open()); }
  // Installs the faults named by `list`, in the syntax the parser tests above check, on the
  // simulated mouse.
  void faults(const char* list) {
    std::string error;
    rig.mouse->setFaults(*parseVirtualFaults(list, error));
  }
  VirtualRig rig;
};

TEST_F(VirtualFirmware, DriverModeHandshakeAndIdentifier) {
  ASSERT_TRUE(rig.device.SendCommand(Command::Begin));
  EXPECT_EQ(rig.device.response()[1], kBeginAnswer);
  // The driver-mode key with the enter value switches the mode on; byte 2 of the answer carries
  // its flag.
  ASSERT_TRUE(rig.device.SendCommand(Command::Status, kDriverModeKey, kDriverModeEnter));
  EXPECT_EQ(rig.device.response()[1], kStatusReady);
  EXPECT_TRUE(rig.device.response()[2] & kStatusDriverMode);
  EXPECT_TRUE(rig.mouse->driverMode());
  // A plain Status still shows the flag, so the mode lasts past the command that set it.
  ASSERT_TRUE(rig.device.SendCommand(Command::Status));
  EXPECT_TRUE(rig.device.response()[2] & kStatusDriverMode);

  ASSERT_TRUE(rig.device.SendCommand(Command::DriverConfig, 5, 0x2A, 7, 9));
  EXPECT_EQ(rig.mouse->driverConfig(), (std::array<std::uint8_t, 4>{5, 0x2A, 7, 9}));
  ASSERT_TRUE(rig.device.SendCommand(Command::DriverId));
  // The identifier comes back high byte first, in answer bytes 1 and 2.
  EXPECT_EQ(rig.device.response()[1] * 256 + rig.device.response()[2], VirtualMouse::kDefaultDriverId);

  // The same key with 0 leaves driver mode.
  ASSERT_TRUE(rig.device.SendCommand(Command::Status, kDriverModeKey, 0));
  EXPECT_FALSE(rig.mouse->driverMode());
}

TEST_F(VirtualFirmware, DriverHandshakeReportsTheLedKindOfItsMemory) {
  struct Row {
    std::uint8_t byte0, byte1, expected;
  } rows[] = {{0x00, 0x00, 192}, {0x80, 0x08, 128}, {0x80, 0x10, 64}, {0x80, 0x00, 0}};
  for (const Row& row : rows) {
    const std::array<std::uint8_t, 2> bytes{row.byte0, row.byte1};
    ASSERT_TRUE(rig.device.WriteBlock(0, 2, bytes).complete());
    ASSERT_TRUE(rig.device.SendCommand(Command::Status, kDriverModeKey, kDriverModeEnter));
    EXPECT_EQ(rig.device.response()[3], row.expected) << int(row.byte0) << "/" << int(row.byte1);
  }
}

TEST_F(VirtualFirmware, StuckAddressKeepsItsByte) {
  faults("stuck=1500");
  const std::uint8_t before = rig.mouse->memory()[1500];
  const std::vector<std::uint8_t> src(20, static_cast<std::uint8_t>(before + 1));
  // The block covers addresses 1490 to 1509, so the stuck address lies inside it and its
  // neighbours take the new value.
  ASSERT_TRUE(rig.device.WriteBlock(1490, 20, src).complete());
  EXPECT_EQ(rig.mouse->memory()[1500], before);
  EXPECT_EQ(rig.mouse->memory()[1499], before + 1);
  EXPECT_EQ(rig.mouse->memory()[1501], before + 1);
}

TEST_F(VirtualFirmware, RefusesWhatAFirmwareCannotDo) {
  // Each request is a command byte and four arguments; a refusal puts kRefused in byte 7 of the
  // answer.
  const std::array<std::uint8_t, 5> refusedRequests[] = {
      {0x42, 0, 0, 0, 0},       // unknown command
      {5, 0, 0, 0, 0},          // a read chunk without a block
      {7, 1, 2, 3, 4},          // a write chunk without a block
      {4, 0xFF, 0x07, 2, 0},    // a block past the end of the memory (2047 + 2)
  };
  for (const auto& r : refusedRequests) {
    EXPECT_FALSE(rig.device.SendCommand(static_cast<Command>(r[0]), r[1], r[2], r[3], r[4])) << int(r[0]);
    EXPECT_EQ(rig.device.response()[7], VirtualMouse::kRefused);
  }
}

TEST_F(VirtualFirmware, UnplugAfterRemovesItFromTheBus) {
  // With a limit of 2, the second command still succeeds but takes the interface off the bus, and
  // every later command fails.
  faults("unplug-after=2");
  EXPECT_TRUE(rig.device.SendCommand(Command::Begin));
  EXPECT_EQ(rig.bus.countInterfaces(), 1);
  EXPECT_TRUE(rig.device.SendCommand(Command::Status));
  EXPECT_EQ(rig.bus.countInterfaces(), 0);
  EXPECT_FALSE(rig.device.SendCommand(Command::End));
}

class MemoryFile : public ::testing::Test {
 protected:
  TempFolder dir;
};

TEST_F(MemoryFile, MissingFileGivesAFreshMemoryAndSavingRoundTrips) {
  std::string error;
  // A missing file is not an error: it gives a fresh memory.
  auto memory = loadVirtualMemory(dir / "m.bin", error);
  ASSERT_TRUE(memory) << error;
  EXPECT_EQ(*memory, freshVirtualMemory());
  (*memory)[100] = 0x12;
  ASSERT_TRUE(saveVirtualMemory(dir / "m.bin", *memory, error)) << error;
  // The file is exactly the 2048-byte memory, matching the 0..2047 address range the stuck fault
  // allows.
  EXPECT_EQ(std::filesystem::file_size(dir / "m.bin"), 2048u);
  EXPECT_EQ(loadVirtualMemory(dir / "m.bin", error), memory);
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(MemoryFile, FileOfAnotherSizeIsRefused) {
  // The sizes are empty, one byte short and one byte over, each refused with the size it expects.
  for (int size : {0, 2047, 2049}) {
    dir.write("m.bin", std::vector<std::uint8_t>(size, 'x'));
    std::string error;
    EXPECT_FALSE(loadVirtualMemory(dir / "m.bin", error)) << size;
    EXPECT_NE(error.find("2048"), std::string::npos) << error;
  }
}

TEST_F(MemoryFile, SavingIntoAMissingFolderFailsAndSaysSo) {
  std::string error;
  // Saving does not create missing folders.
  EXPECT_FALSE(saveVirtualMemory(dir / "no" / "such" / "m.bin", freshVirtualMemory(), error));
  EXPECT_FALSE(error.empty());
}

// The file is the mouse: once kept, removing it unplugs the mouse (and
// nothing writes it back), a memory file put back plugs it in with its bytes.
TEST_F(MemoryFile, RemovingTheFileUnplugsTheMouseAndPuttingOneBackPlugsItIn) {
  std::string error;
  FakeClock clock;
  DeviceBackendOptions options;
  options.virtualFile = (dir / "m.bin").string();
  options.clock = &clock;
  auto backend = DeviceBackend::create(options, error);
  ASSERT_TRUE(backend) << error;
  Transport& bus = backend->transport();
  // A backend given a virtual file shows a mouse even before that file exists.
  EXPECT_EQ(bus.countInterfaces(), 1);  // a new mouse before its file is made
  // Keeping the memory writes the file for the first time.
  ASSERT_TRUE(backend->keepVirtualMemory(error)) << error;
  ASSERT_TRUE(std::filesystem::exists(dir / "m.bin"));

  std::filesystem::remove(dir / "m.bin");
  EXPECT_EQ(bus.countInterfaces(), 0);
  EXPECT_TRUE(bus.enumerate().empty());
  // Keeping again after the removal succeeds but writes nothing back.
  ASSERT_TRUE(backend->keepVirtualMemory(error)) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "m.bin"));

  // A file that is not 2048 bytes does not plug the mouse in.
  dir.write("m.bin", std::vector<std::uint8_t>(10, 'x'));  // not a memory: still out
  EXPECT_EQ(bus.countInterfaces(), 0);
  VirtualMouse::Memory other = freshVirtualMemory();
  other[100] = 0x5A;
  // A valid memory file put back plugs the mouse in with that file's bytes.
  ASSERT_TRUE(saveVirtualMemory(dir / "m.bin", other, error)) << error;
  ASSERT_EQ(bus.countInterfaces(), 1);
  HidDevice& device = backend->device();
  std::uint16_t version = kExpectedRelease;
  ASSERT_EQ(device.OpenHidDevice(kMouseCandidate.vendorId, kMouseCandidate.productId, version), OpenResult::Opened);
  std::array<std::uint8_t, 4> read{};
  ASSERT_TRUE(device.SendCommand(Command::Begin));
  // The read starts at address 98, so read[2] holds address 100.
  ASSERT_TRUE(device.ReadBlock(98, 4, read).complete());
  EXPECT_EQ(read[2], 0x5A);
}

}  // namespace
}  // namespace orva::test
