// The command exchanges and block transfers against the virtual mouse, with
// every wait recorded by the fake clock.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "support/VirtualRig.h"

namespace orva::test {
namespace {

// Concatenates block times in a row; for example repeat(2, {5}) gives {5, 5}, and a count of 0 or
// less gives an empty vector.
std::vector<int> repeat(int times, const std::vector<int>& block) {
  std::vector<int> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), block.begin(), block.end());
  return out;
}

// Takes the first vector by value and appends the second to that copy.
std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct TimingCase {
  const char* name;
  std::function<void(VirtualMouse&)> setup;
  std::function<bool(HidDevice&)> operation;
  bool expectedResult;
  std::vector<int> expectedSleeps;
  // Counts every request sent, retries included, for example 5 for a command tried five times.
  int expectedRequests;
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class ExchangeTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(ExchangeTiming, SleepsPollsAndAttempts) {
  const TimingCase& c = GetParam();
  VirtualRig rig;
  ASSERT_TRUE(rig.open());
  // Faults are set only after the open, so they affect just the operation under test.
  c.setup(*rig.mouse);
  EXPECT_EQ(c.operation(rig.device), c.expectedResult);
  EXPECT_EQ(rig.clock.sleeps, c.expectedSleeps);
  EXPECT_EQ(static_cast<int>(rig.sentCodes().size()), c.expectedRequests);
}

const auto noSetup = [](VirtualMouse&) {};
const auto ackAfter = [](int polls) { return [polls](VirtualMouse& m) { m.setAckAfterPolls(polls); }; };
const auto withFaults = [](const char* list) {
  return [list](VirtualMouse& m) {
    std::string error;
    m.setFaults(*parseVirtualFaults(list, error));
  };
};
const auto begin = [](HidDevice& d) { return d.SendCommand(Command::Begin); };
const auto readSixBytes = [](HidDevice& d) {
  std::array<std::uint8_t, 6> buf{};
  // Six bytes fill exactly one chunk. complete() is true only when the whole transfer succeeded.
  return d.ReadBlock(0, 6, buf).complete();
};
const auto writeSixBytes = [](HidDevice& d) {
  const std::array<std::uint8_t, 6> buf{1, 2, 3, 4, 5, 6};
  return d.WriteBlock(0, 6, buf).complete();
};
const auto statusWordIsRead = [](HidDevice& d) { return d.ReadStatusWord().has_value(); };

// Waits follow from the traces. A command waits 10 ms after its request, and each busy poll adds
// another 10, so ackAfter(2) gives {10, 10, 10}. A read block command costs 10 and its chunk 5, so
// with ackAfter(1) each gains one extra wait of its own size: {10, 10, 5, 5}. A write chunk waits
// 10 and then 5 per busy poll. The status word never answered tries ten times, each with 5 ms
// before the request and ten 5 ms polls.
INSTANTIATE_TEST_SUITE_P(
    Protocol, ExchangeTiming,
    ::testing::Values(
        TimingCase{"CommandAckedAtFirstPoll", noSetup, begin, true, {10}, 1},
        TimingCase{"CommandAckedAtThirdPoll", ackAfter(2), begin, true, {10, 10, 10}, 1},
        // Five attempts, each a 10 ms wait after the request and five polls
        // that each wait 10 ms while byte 7 is still 0.
        TimingCase{"CommandNeverAcked", withFaults("noack"), begin, false,
                   repeat(5, {10, 10, 10, 10, 10, 10}), 5},
        // A non-zero byte 7 other than 0xCC ends the polls of an attempt at once.
        TimingCase{"CommandAnsweredWithOtherByte", withFaults("nack-every=1"), begin, false,
                   repeat(5, {10}), 5},
        TimingCase{"CommandRefusedOnceThenDone", withFaults("nack-every=2"),
                   [](HidDevice& d) { return d.SendCommand(Command::Begin) && d.SendCommand(Command::End); },
                   true, {10, 10, 10}, 3},
        TimingCase{"ReadChunk", noSetup, readSixBytes, true, {10, 5}, 2},
        TimingCase{"ReadChunkAfterBusyPoll", ackAfter(1), readSixBytes, true, {10, 10, 5, 5}, 2},
        TimingCase{"WriteChunk", noSetup, writeSixBytes, true, {10, 10}, 2},
        TimingCase{"WriteChunkAfterBusyPoll", ackAfter(1), writeSixBytes, true, {10, 10, 10, 5}, 2},
        // The status word waits 5 ms before the request and before every poll.
        TimingCase{"StatusWord", noSetup, statusWordIsRead, true, {5, 5}, 1},
        TimingCase{"StatusWordAfterBusyPolls", ackAfter(2), statusWordIsRead, true, {5, 5, 5, 5}, 1},
        TimingCase{"StatusWordNeverAcked", withFaults("noack"), statusWordIsRead, false,
                   repeat(10, concat({5}, repeat(10, {5}))), 10}),
    [](const auto& info) { return info.param.name; });

class Protocol : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running.
  void SetUp() override { ASSERT_TRUE(rig.open()); }
  VirtualRig rig;
};

TEST_F(Protocol, BlockReadsCopyExactlyTheRequestedBytesInWholeChunks) {
  for (int length : {2, 6, 255, 1024, 2048}) {
    SCOPED_TRACE(length);
    rig.wire.clear();
    std::vector<std::uint8_t> dest(kImageSize, 0x00);
    ASSERT_TRUE(rig.device.ReadBlock(0, static_cast<std::uint16_t>(length), dest).complete());
    // One ReadData request per six bytes, rounded up: 2 bytes give 1, 255 give 43, and 2048 give
    // 342.
    EXPECT_EQ(rig.sentWithCode(Command::ReadData), (length + 5) / 6);
    EXPECT_TRUE(std::equal(dest.begin(), dest.begin() + length, rig.mouse->memory().begin()));
    // The destination started at 0x00, yet the bytes past the block come back 0xFF. The read
    // therefore writes 0xFF over the rest of the buffer.
    EXPECT_TRUE(std::all_of(dest.begin() + length, dest.end(), [](auto b) { return b == 0xFF; }));
  }
}

TEST_F(Protocol, BlockWritesChangeExactlyTheRequestedBytes) {
  for (int length : {2, 6, 255, 1024, 2048}) {
    SCOPED_TRACE(length);
    rig.wire.clear();
    const VirtualMouse::Memory before = rig.mouse->memory();
    std::vector<std::uint8_t> src(length);
    // XOR with 0x5A changes every byte, so any written byte that failed to land would show. Bytes
    // past the block must match the memory before the write.
    for (int i = 0; i < length; ++i) src[i] = static_cast<std::uint8_t>(before[i] ^ 0x5A);
    ASSERT_TRUE(rig.device.WriteBlock(0, static_cast<std::uint16_t>(length), src).complete());
    EXPECT_EQ(rig.sentWithCode(Command::WriteData), (length + 5) / 6);
    const auto& after = rig.mouse->memory();
    EXPECT_TRUE(std::equal(src.begin(), src.end(), after.begin()));
    EXPECT_TRUE(std::equal(after.begin() + length, after.end(), before.begin() + length));
  }
}

TEST_F(Protocol, IdentityReadSendsTheDocumentedRequests) {
  std::array<std::uint8_t, 2> identity{};
  ASSERT_TRUE(rig.device.ReadBlockQuiet(54, 2, identity).complete());
  // The offset and length travel low byte first: 54 is 0x36, giving "36 00", and the length is "02
  // 00". Code 05 then fetches the one chunk.
  EXPECT_EQ(rig.sentLines(), (std::vector<std::string>{"> 04 04 36 00 02 00 00 00",
                                                         "> 04 05 00 00 00 00 00 00"}));
  EXPECT_EQ(identity[0], rig.mouse->memory()[54]);
  EXPECT_EQ(identity[1], rig.mouse->memory()[55]);
}

TEST_F(Protocol, ParameterWriteSendsBlockThen43ChunksWithStaleTail) {
  std::vector<std::uint8_t> image(kImageSize);
  for (int i = 0; i < kImageSize; ++i) image[i] = static_cast<std::uint8_t>(i);
  ASSERT_TRUE(rig.device.WriteBlock(0, 255, image).complete());
  const auto lines = rig.sentLines();
  // One write block command (code 06, offset 0, length 0xFF) followed by (255 + 5) / 6 = 43 chunks
  // of code 07.
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[0], "> 04 06 00 00 FF 00 00 00");
  EXPECT_EQ(lines[1], "> 04 07 00 01 02 03 04 05");
  // The last chunk carries bytes 252..254 and keeps 249..251 of the chunk before.
  EXPECT_EQ(lines[43], "> 04 07 FC FD FE F9 FA FB");
  // Byte 255 keeps its pattern, so only the 255 bytes named in the block command are stored, not
  // the stale tail.
  EXPECT_EQ(rig.mouse->memory()[254], 254);
  EXPECT_EQ(rig.mouse->memory()[255], patternedMemory()[255]);
}

TEST_F(Protocol, SingleChunkWriteIsPaddedWithFF) {
  const std::array<std::uint8_t, 2> two{0x12, 0x34};
  ASSERT_TRUE(rig.device.WriteBlock(1500, 2, two).complete());
  // 1500 is 0x05DC, giving "DC 05". In a first and only chunk the unused four bytes are FF,
  // whereas a later chunk keeps the previous chunk's bytes.
  EXPECT_EQ(rig.sentLines(), (std::vector<std::string>{"> 04 06 DC 05 02 00 00 00",
                                                         "> 04 07 12 34 FF FF FF FF"}));
}

TEST_F(Protocol, FullReadStartsWithWholeMemoryBlockCommand) {
  std::vector<std::uint8_t> dest(kImageSize);
  std::vector<std::pair<int, int>> progress;
  rig.device.setChunkProgress([&](int i, int n) { progress.emplace_back(i, n); });
  ASSERT_TRUE(rig.device.ReadBlock(0, 2048, dest).complete());
  // 2048 is 0x0800, sent as "00 08". Progress is reported once per chunk with index 0 to 341 and
  // the total 342.
  EXPECT_EQ(rig.sentLines().front(), "> 04 04 00 00 00 08 00 00");
  ASSERT_EQ(progress.size(), 342u);
  EXPECT_EQ(progress.front(), std::make_pair(0, 342));
  EXPECT_EQ(progress.back(), std::make_pair(341, 342));
}

TEST_F(Protocol, QuietReadReportsNoProgress) {
  int calls = 0;
  rig.device.setChunkProgress([&](int, int) { ++calls; });
  std::array<std::uint8_t, 12> dest{};
  ASSERT_TRUE(rig.device.ReadBlockQuiet(0, 12, dest).complete());
  // The quiet variant, also used for the identity read, reports no chunk progress.
  EXPECT_EQ(calls, 0);
}

// A mouse that goes away mid-transfer: the transfer says how far it got and
// stops at the first exchange the system refuses, instead of sending every
// remaining chunk into the void.
TEST_F(Protocol, ATransferStopsWhereTheMouseWentAway) {
  // The same failure is checked for a read and for a write of 30 bytes, which is five chunks.
  struct Row {
    const char* name;
    std::function<BlockTransfer(HidDevice&, std::span<std::uint8_t>)> transfer;
  };
  const Row rows[] = {
      {"read", [](HidDevice& d, std::span<std::uint8_t> buf) { return d.ReadBlock(0, 30, buf); }},
      {"write", [](HidDevice& d, std::span<std::uint8_t> buf) { return d.WriteBlock(0, 30, buf); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    VirtualRig rig;
    ASSERT_TRUE(rig.open());
    std::string error;
    rig.mouse->setFaults(*parseVirtualFaults("unplug-after=3", error));  // block command and two chunks
    std::vector<std::uint8_t> buf(kImageSize, 0x11);
    const BlockTransfer t = row.transfer(rig.device, buf);
    EXPECT_TRUE(t.started);
    EXPECT_FALSE(t.complete());
    EXPECT_TRUE(t.lost);
    // After three requests (the block command and chunks 0 and 1) the system refuses the next one.
    // Chunk index 2 is therefore the first failure, with two answered.
    EXPECT_EQ(t.chunks, 5);
    EXPECT_EQ(t.answered, 2);
    EXPECT_EQ(t.firstFailed, 2);
    EXPECT_EQ(describeTransfer(t), "the mouse stopped answering after chunk 2 of 5");
    // The system said the mouse is gone: no retry, no chunk after it, and no
    // closing command later either.
    EXPECT_TRUE(rig.device.isGone());
    EXPECT_FALSE(rig.device.SendCommand(Command::End));
    const auto refused = std::ranges::count_if(rig.wire, [](const WireEntry& w) { return w.direction == TraceDirection::SendRefused; });
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(rig.wire.back().direction, TraceDirection::SendRefused);
    // This is far fewer than the 30 waits a never-answered command costs in the timing table, so
    // no polling followed the refusal.
    EXPECT_TRUE(rig.clock.sleeps.size() < 10u);
  }
  // What a broken read did not get reads as 0xFF.
  VirtualRig rig;
  ASSERT_TRUE(rig.open());
  std::string error;
  rig.mouse->setFaults(*parseVirtualFaults("unplug-after=3", error));
  std::vector<std::uint8_t> dest(kImageSize);
  rig.device.ReadBlock(0, 30, dest);
  // The two answered chunks give 12 bytes; all the rest reads 0xFF.
  EXPECT_TRUE(std::equal(dest.begin(), dest.begin() + 12, rig.mouse->memory().begin()));
  EXPECT_TRUE(std::all_of(dest.begin() + 12, dest.end(), [](auto b) { return b == 0xFF; }));
}

// A bus whose connections refuse their first request while the device stays
// (a stalled request, not an unplugged mouse).
class StallingOnceBus final : public Transport {
 public:
  explicit StallingOnceBus(Transport& inner) : inner_(inner) {}
  std::vector<HidInterfaceInfo> enumerate() override { return inner_.enumerate(); }
  int countInterfaces() override { return inner_.countInterfaces(); }
  std::unique_ptr<HidConnection> open(const std::string& path, OpenError& error) override {
    auto connection = inner_.open(path, error);
    return connection ? std::make_unique<Stalling>(std::move(connection)) : nullptr;
  }

 private:
  class Stalling final : public HidConnection {
   public:
    explicit Stalling(std::unique_ptr<HidConnection> inner) : inner_(std::move(inner)) {}
    // exchange returns the old flag and sets it. The first call returns false without reaching the
    // inner connection, and every later call forwards the report.
    bool setFeature(const FeatureReport& report) override { return std::exchange(stalled_, true) && inner_->setFeature(report); }
    bool getFeature(FeatureReport& report) override { return inner_->getFeature(report); }
    // gone() still reports the inner connection, so the stall is not taken for an unplug.
    bool gone() const override { return inner_->gone(); }

   private:
    std::unique_ptr<HidConnection> inner_;
    bool stalled_ = false;
  };
  Transport& inner_;
};

TEST_F(Protocol, ARefusalFromAMouseStillThereIsTriedAgain) {
  StallingOnceBus stalling(rig.bus);
  HidDevice device(stalling, rig.clock);
  std::uint16_t version = kExpectedRelease;
  ASSERT_EQ(device.OpenHidDevice(0x1BCF, 0x08A0, version), OpenResult::Opened);
  EXPECT_TRUE(device.SendCommand(Command::Begin));  // the second attempt goes through
  // Because the connection never reported gone, the refusal was treated as a stalled request and
  // retried, and the device is not marked gone.
  EXPECT_FALSE(device.isGone());
}

TEST_F(Protocol, AStopEndsATransferBetweenChunksAndLetsTheClosingCommandsGo) {
  bool stop = false;
  rig.device.setStopRequest([&] { return stop; });
  // The 60 bytes make ten chunks. The stop is raised while chunk index 3 is going out and is
  // checked between chunks, so four chunks are answered. Bytes 0 to 23 are written (4 × 6) and
  // byte 24 is not.
  rig.device.setChunkProgress([&](int i, int) { stop = stop || i == 3; });  // asked while chunk 3 goes out
  std::vector<std::uint8_t> buf(60, 0x5A);
  const BlockTransfer t = rig.device.WriteBlock(0, 60, buf);
  EXPECT_TRUE(t.stopped);
  EXPECT_EQ(t.answered, 4);
  EXPECT_EQ(describeTransfer(t), "the transfer was stopped after chunk 4 of 10");
  EXPECT_EQ(rig.mouse->memory()[23], 0x5A);
  EXPECT_NE(rig.mouse->memory()[24], 0x5A);

  rig.wire.clear();
  // The stop is still set, so the next transfer ends before its block command. Only SystemReload
  // (8) and End (2) reach the mouse, because commands ignore the stop.
  EXPECT_EQ(describeTransfer(rig.device.ReadBlock(0, 6, buf)), "the transfer was stopped before it began");
  EXPECT_TRUE(rig.device.SendCommand(Command::SystemReload));
  EXPECT_TRUE(rig.device.SendCommand(Command::End));
  EXPECT_EQ(rig.sentCodes(), (std::vector<std::uint8_t>{8, 2}));
}

TEST_F(Protocol, UnansweredChunksAreCountedAndTheTransferGoesOn) {
  // The mouse takes the block command and the first chunk, then falls
  // silent: each later chunk is tried in full and left 0xFF, as the
  // protocol has it, and none of them counts.
  std::string error;
  const VirtualFaults silent = *parseVirtualFaults("noack", error);
  rig.device.setChunkProgress([&](int i, int) {
    // The faults take effect when chunk index 1 starts. Chunk 0 is answered, and chunks 1 to 3 are
    // each tried five times: 1 + 3 × 5 = 16 ReadData requests. The transfer is not lost because
    // the connection never reports gone.
    if (i == 1) rig.mouse->setFaults(silent);
  });
  std::vector<std::uint8_t> dest(kImageSize);
  const BlockTransfer t = rig.device.ReadBlock(0, 24, dest);
  EXPECT_TRUE(t.started);
  EXPECT_FALSE(t.lost);
  EXPECT_EQ(t.answered, 1);
  EXPECT_EQ(t.firstFailed, 1);
  EXPECT_EQ(describeTransfer(t), "the mouse stopped answering after chunk 1 of 4");
  EXPECT_EQ(rig.sentWithCode(Command::ReadData), 1 + 3 * 5);
  EXPECT_TRUE(std::equal(dest.begin(), dest.begin() + 6, rig.mouse->memory().begin()));
  EXPECT_TRUE(std::all_of(dest.begin() + 6, dest.end(), [](auto b) { return b == 0xFF; }));
}

TEST_F(Protocol, RetriedChunksNeitherSkipNorRepeatData) {
  std::string error;
  // Every fourth request is refused and retried. Exact equality over all 2048 bytes shows that
  // each retry resends the same offset.
  rig.mouse->setFaults(*parseVirtualFaults("nack-every=4", error));
  std::vector<std::uint8_t> dest(kImageSize);
  ASSERT_TRUE(rig.device.ReadBlock(0, 2048, dest).complete());
  EXPECT_TRUE(std::equal(dest.begin(), dest.end(), rig.mouse->memory().begin()));

  std::vector<std::uint8_t> src(kImageSize);
  // 255 minus each byte changes every byte, so a skipped or repeated chunk would show in the
  // comparison.
  for (int i = 0; i < kImageSize; ++i) src[i] = static_cast<std::uint8_t>(255 - dest[i]);
  ASSERT_TRUE(rig.device.WriteBlock(0, 2048, src).complete());
  EXPECT_TRUE(std::equal(src.begin(), src.end(), rig.mouse->memory().begin()));
}

TEST_F(Protocol, RefusedBlockCommandFailsAndLeavesDestinationFF) {
  std::string error;
  // The block command itself is refused, so no chunk is sent, and the whole buffer, even past the
  // 255 bytes, is set to 0xFF.
  rig.mouse->setFaults(*parseVirtualFaults("noaccess", error));
  std::vector<std::uint8_t> dest(kImageSize, 0);
  EXPECT_FALSE(rig.device.ReadBlock(0, 255, dest).complete());
  EXPECT_TRUE(std::all_of(dest.begin(), dest.end(), [](auto b) { return b == 0xFF; }));
  EXPECT_EQ(rig.sentWithCode(Command::ReadData), 0);
  EXPECT_FALSE(rig.device.WriteBlock(0, 6, dest).complete());
  EXPECT_EQ(rig.sentWithCode(Command::WriteData), 0);
}

TEST_F(Protocol, WithoutDeviceNothingIsSentAndReadsFillFF) {
  // release() drops the connection. Nothing is sent and no wait is taken, and the status word is
  // nullopt, unlike the 0 that a mouse with no buttons held returns.
  rig.device.release();
  std::vector<std::uint8_t> dest(16, 0);
  EXPECT_FALSE(rig.device.SendCommand(Command::Begin));
  EXPECT_FALSE(rig.device.ReadBlock(0, 6, dest).complete());
  EXPECT_TRUE(std::all_of(dest.begin(), dest.end(), [](auto b) { return b == 0xFF; }));
  EXPECT_EQ(rig.device.ReadStatusWord(), std::nullopt) << "told apart from a quiet mouse";
  EXPECT_TRUE(rig.wire.empty());
  EXPECT_TRUE(rig.clock.sleeps.empty());
}

TEST_F(Protocol, BuffersShorterThanTheBlockAreRefusedBeforeTalking) {
  std::array<std::uint8_t, 4> small{};
  // Four bytes cannot hold a six-byte block, so both calls fail before any request.
  EXPECT_FALSE(rig.device.ReadBlock(0, 6, small).complete());
  EXPECT_FALSE(rig.device.WriteBlock(0, 6, small).complete());
  EXPECT_TRUE(rig.wire.empty());
}

TEST_F(Protocol, StatusWordCarriesTheButtonsHeld) {
  EXPECT_EQ(rig.device.ReadStatusWord(), 0);
  rig.mouse->setButtons(0x0201);
  // The button word given to the mouse comes back unchanged in the status word.
  EXPECT_EQ(rig.device.ReadStatusWord(), 0x0201);
}

TEST_F(Protocol, AnUnpluggedDeviceFailsFastInsteadOfWaitingOutEveryPoll) {
  rig.bus.unplug("virtual:mouse");
  // The connection reports gone, so the command fails before any wait is taken.
  EXPECT_FALSE(rig.device.SendCommand(Command::Begin));
  EXPECT_TRUE(rig.clock.sleeps.empty());
}

}  // namespace
}  // namespace orva::test
