// The presence poll and the readiness and identity check against virtual
// interfaces.
#include <gtest/gtest.h>

#include "core/device/Discovery.h"
#include "support/VirtualRig.h"

namespace orva::test {
namespace {

// Builds an interface whose vendor and product differ from the mouse's, so the poll can count it
// but never opens it. The fields are path, vendor, product, release and feature length, as the
// rows of the exact-match test below show, and the length here is 0.
HidInterfaceInfo unrelated(const std::string& path) { return {path, 0x046D, 0xC077, 0x0111, 0}; }

// Identity of the shipped default image (255, 255) and reserve pair (0, 0).
const AcceptedIdentities kShippedIdentities{255, 255, 0, 0};

// Starts from the rig's patterned memory and overwrites bytes 54 and 55. Those are the two bytes
// the identity read fetches (ReadBlockQuiet(54, 2) in the protocol tests), so each test picks the
// pair that is compared with kShippedIdentities.
VirtualMouse::Memory memoryWithIdentity(std::uint8_t manu, std::uint8_t pro) {
  VirtualMouse::Memory m = patternedMemory();
  m[54] = manu;
  m[55] = pro;
  return m;
}

class Discovery : public ::testing::Test {
 protected:
  // The default memory carries the (255, 255) pair, so the fixture's first tick is accepted. The
  // poll works through the rig's own device and clock, so every wait and exchange it makes lands
  // in rig.clock.sleeps and rig.wire.
  explicit Discovery(const VirtualMouse::Memory& memory = memoryWithIdentity(255, 255))
      : rig(memory), poll(rig.device, rig.clock, kShippedIdentities) {}

  // The first tick that finds the mouse, then a clean trace.
  void startOpen() {
    const PollResult first = poll.tick();
    ASSERT_EQ(first.action, PollAction::Opened);
    ASSERT_EQ(first.devInfo->outcome, DevInfoOutcome::Accepted);
    // Clearing the trace after the open leaves only what later ticks send. Tests such as the quiet
    // reopen can then require rig.wire to be empty.
    rig.wire.clear();
    rig.clock.sleeps.clear();
  }

  // The rig is declared before the poll so that it is built first, because the poll is constructed
  // from rig.device and rig.clock and member order decides construction order.
  VirtualRig rig;
  PresencePoll poll;
};

TEST_F(Discovery, FirstTickOpensTheMouseAndAcceptsIt) {
  const PollResult r = poll.tick();
  EXPECT_EQ(r.action, PollAction::Opened);
  EXPECT_FALSE(r.deviceLost);
  ASSERT_TRUE(r.devInfo);
  EXPECT_EQ(r.devInfo->outcome, DevInfoOutcome::Accepted);
  EXPECT_TRUE(r.devInfo->ParamAccess);
  EXPECT_EQ(r.devInfo->ChipModel, 144);
  EXPECT_EQ(r.devInfo->identity, (std::array<std::uint8_t, 2>{255, 255}));
  EXPECT_TRUE(rig.device.isOpen());
  EXPECT_EQ(rig.device.DevVendorID, 0x1BCFu);
  EXPECT_EQ(rig.device.DevProductID, 0x08A0u);
  EXPECT_EQ(poll.LastHidCount(), 1);
  // Three settling waits before the open, then the exchanges; the accepted
  // sequence stays open for the read cycle (no End yet).
  EXPECT_EQ(std::vector<int>(rig.clock.sleeps.begin(), rig.clock.sleeps.begin() + 3), (std::vector<int>{10, 10, 10}));
  // Code 1 opens the sequence, and 4 then 5 are the identity's block command and its one chunk, as
  // the identity-read test in the protocol tests shows. No 8 or 2 follows, because an accepted
  // check leaves the sequence open.
  EXPECT_EQ(rig.sentCodes(), (std::vector<std::uint8_t>{1, 3, 4, 5}));
}

TEST_F(Discovery, NoMouseAtStartShowsDeviceLostOnce) {
  rig.bus.unplug("virtual:mouse");
  rig.bus.plug(unrelated("virtual:keyboard"));
  const PollResult r = poll.tick();
  EXPECT_EQ(r.action, PollAction::NotFound);
  // The first NotFound reports the loss. The second tick, which sees no change, answers Unchanged,
  // so the loss is shown once and not on every tick.
  EXPECT_TRUE(r.deviceLost);
  EXPECT_FALSE(r.accessDenied);
  // The empty second candidate slot is never tried: one set of settling waits.
  EXPECT_EQ(rig.clock.sleeps, (std::vector<int>{10, 10, 10}));
  EXPECT_EQ(poll.tick().action, PollAction::Unchanged);
}

TEST_F(Discovery, MachineWithoutAnyHidInterfaceStillReportsTheMissingMouse) {
  rig.bus.unplug("virtual:mouse");
  const PollResult r = poll.tick();
  EXPECT_EQ(r.action, PollAction::NotFound);
  EXPECT_TRUE(r.deviceLost);
  // A count of zero is still recorded as the last count, so a machine with no HID interface at all
  // reaches the same NotFound path.
  EXPECT_EQ(poll.LastHidCount(), 0);
}

TEST_F(Discovery, MousePluggedLaterIsOpenedByTheNextTick) {
  rig.bus.unplug("virtual:mouse");
  rig.bus.plug(unrelated("virtual:keyboard"));
  ASSERT_EQ(poll.tick().action, PollAction::NotFound);
  // Plugging the mouse changes the interface count, and that change is what makes the next tick
  // search and open again.
  rig.bus.plug(VirtualHidBus::mouseInterface(), rig.mouse);
  const PollResult r = poll.tick();
  EXPECT_EQ(r.action, PollAction::Opened);
  EXPECT_EQ(r.devInfo->outcome, DevInfoOutcome::Accepted);
}

TEST_F(Discovery, UnpluggingTheMouseLosesIt) {
  startOpen();
  rig.bus.unplug("virtual:mouse");
  const PollResult r = poll.tick();
  EXPECT_EQ(r.action, PollAction::Lost);
  EXPECT_TRUE(r.deviceLost);
  EXPECT_FALSE(rig.device.isOpen());
  // After Lost the device no longer holds the mouse, and its vendor and product IDs read 0 again.
  EXPECT_EQ(rig.device.DevVendorID, 0u);
  EXPECT_EQ(rig.device.DevProductID, 0u);
}

TEST_F(Discovery, UnrelatedDevicePluggedWhileOpenChangesNothing) {
  startOpen();
  rig.bus.plug(unrelated("virtual:keyboard"));
  // The count rises from 1 to 2, so the tick searches again. It finds the mouse already open and
  // sends nothing.
  EXPECT_EQ(poll.tick().action, PollAction::AlreadyOpen);
  EXPECT_EQ(poll.LastHidCount(), 2);
  EXPECT_EQ(poll.tick().action, PollAction::Unchanged);  // guard released, count remembered
  EXPECT_TRUE(rig.wire.empty());
  EXPECT_TRUE(rig.device.isOpen());
}

TEST_F(Discovery, UnrelatedDeviceUnpluggedWhileOpenReopensTheMouseQuietly) {
  rig.bus.plug(unrelated("virtual:keyboard"));
  startOpen();
  rig.bus.unplug("virtual:keyboard");
  const PollResult r = poll.tick();
  // A falling count while the mouse is open makes the poll reopen it without reporting a loss and
  // without any exchange. The single open connection shows that the earlier one was not left open
  // beside the new one.
  EXPECT_EQ(r.action, PollAction::Reopened);
  EXPECT_FALSE(r.deviceLost);
  EXPECT_TRUE(rig.device.isOpen());
  EXPECT_TRUE(rig.wire.empty());
  EXPECT_EQ(rig.bus.openConnections("virtual:mouse"), 1);
}

TEST_F(Discovery, LaterOfTwoMatchingInterfacesWinsAndTheEarlierIsClosed) {
  // Two interfaces match exactly. The poll keeps the later one and closes the earlier one.
  auto second = std::make_shared<VirtualMouse>(memoryWithIdentity(255, 255));
  rig.bus.plug(VirtualHidBus::mouseInterface("virtual:mouse-2"), second);
  ASSERT_EQ(poll.tick().action, PollAction::Opened);
  EXPECT_EQ(rig.bus.openConnections("virtual:mouse"), 0);
  EXPECT_EQ(rig.bus.openConnections("virtual:mouse-2"), 1);
  // Giving each mouse a different button word and reading the status word shows which one the
  // device now talks to: 0x0004 can only come from the second mouse.
  rig.mouse->setButtons(0x0001);
  second->setButtons(0x0004);
  EXPECT_EQ(rig.device.ReadStatusWord(), 0x0004);
}

// Each row differs from the mouse's interface in one field: feature length 9 instead of 8, release
// 0x0103 instead of 0x0104, or product 0x08A1 instead of 0x08A0.
TEST_F(Discovery, InterfacesThatDoNotMatchExactlyAreNeverOpened) {
  rig.bus.unplug("virtual:mouse");
  struct Row {
    const char* what;
    HidInterfaceInfo info;
  } rows[] = {
      {"feature length 9", {"virtual:wide", 0x1BCF, 0x08A0, 0x0104, 9}},
      {"other release", {"virtual:old", 0x1BCF, 0x08A0, 0x0103, 8}},
      {"other product", {"virtual:other", 0x1BCF, 0x08A1, 0x0104, 8}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Rows are never unplugged, so each later tick also shows that the earlier non-matching
    // interfaces stay closed.
    rig.bus.plug(row.info, rig.mouse);
    const PollResult r = poll.tick();
    EXPECT_EQ(r.action, PollAction::NotFound);
    EXPECT_FALSE(rig.device.isOpen());
    EXPECT_EQ(rig.bus.openConnections(row.info.path), 0);
  }
}

TEST_F(Discovery, MouseWithoutPermissionIsReportedAsAccessDenied) {
  rig.bus.unplug("virtual:mouse");
  // With denyAccess the open fails. The mouse still counts as not found, but accessDenied is set
  // beside deviceLost so the two cases can be told apart.
  rig.bus.plug(VirtualHidBus::mouseInterface(), rig.mouse, /*denyAccess=*/true);
  const PollResult r = poll.tick();
  EXPECT_EQ(r.action, PollAction::NotFound);
  EXPECT_TRUE(r.deviceLost);
  EXPECT_TRUE(r.accessDenied);
}

// A transport whose interface count follows a script, to show flicker.
class ScriptedCountBus final : public Transport {
 public:
  // Enumeration and opening go straight to the wrapped transport; only the interface count follows
  // the script.
  ScriptedCountBus(Transport& inner, std::vector<int> counts) : inner_(inner), counts_(std::move(counts)) {}
  std::vector<HidInterfaceInfo> enumerate() override { return inner_.enumerate(); }
  int countInterfaces() override {
    // The hook runs before each count is taken, which lets a test act in the middle of the poll's
    // count step, as the nested-tick test does.
    if (onCount) onCount();
    // The script wraps around: with {1} every call returns 1, and with ten entries the eleventh
    // call returns the first entry again.
    const int c = counts_[next_ % counts_.size()];
    ++next_;
    return c;
  }
  std::unique_ptr<HidConnection> open(const std::string& path, OpenError& error) override {
    return inner_.open(path, error);
  }
  std::function<void()> onCount;

 private:
  Transport& inner_;
  std::vector<int> counts_;
  std::size_t next_ = 0;
};

// One tick takes ten counts, five passes of two. The first row never repeats a count inside a
// pass, and the second repeats it only in its first pass. The third row's passes are (1,1), (1,2),
// (1,2), (2,1) and (1,1), giving two stable passes. That tick opens, and the count recorded is the
// last pass's value, 1. After an unstable tick LastHidCount stays -1.
TEST(DiscoveryFlicker, FewerThanTwoStablePassesAreIgnored) {
  VirtualRig rig;
  struct Row {
    std::vector<int> counts;  // ten counts: five passes of two
    PollAction expected;
    int lastCountAfter;
  } rows[] = {
      {{1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, PollAction::Unstable, -1},
      {{1, 1, 1, 2, 1, 2, 1, 2, 1, 2}, PollAction::Unstable, -1},
      {{1, 1, 1, 2, 1, 2, 2, 1, 1, 1}, PollAction::Opened, 1},  // two stable passes, count from the last pass
  };
  for (const Row& row : rows) {
    // Each row builds a fresh bus wrapper, device and poll, so neither the script position nor a
    // remembered count carries over from the row before.
    ScriptedCountBus scripted(rig.bus, row.counts);
    HidDevice scriptedDevice(scripted, rig.clock);
    PresencePoll poll(scriptedDevice, rig.clock, kShippedIdentities);
    EXPECT_EQ(poll.tick().action, row.expected);
    EXPECT_EQ(poll.LastHidCount(), row.lastCountAfter);
  }
}

TEST(DiscoveryGuard, ANestedTickReturnsAtOnce) {
  VirtualRig rig;
  ScriptedCountBus scripted(rig.bus, {1});
  HidDevice device(scripted, rig.clock);
  PresencePoll poll(device, rig.clock, kShippedIdentities);
  std::vector<PollAction> nested;
  // Every count inside the outer tick re-enters tick(). The ten nested results, one per count,
  // must all be Busy, because the outer tick still holds the guard.
  scripted.onCount = [&] { nested.push_back(poll.tick().action); };
  EXPECT_EQ(poll.tick().action, PollAction::Opened);
  ASSERT_EQ(nested.size(), 10u);
  EXPECT_TRUE(std::ranges::all_of(nested, [](PollAction a) { return a == PollAction::Busy; }));
  scripted.onCount = nullptr;
  // Once the outer tick has returned, a new tick runs normally. It sees the same count of 1, so it
  // reports Unchanged rather than Busy.
  EXPECT_EQ(poll.tick().action, PollAction::Unchanged);  // the guard was released
}

struct IdentityCase {
  const char* name;
  std::uint8_t manu, pro;
  const char* faults;
  DevInfoOutcome outcome;
  std::vector<std::uint8_t> codes;  // commands sent by the check
  // Tells whether the device must still be open after the check.
  bool stillOpen;
};

// Makes gtest print only the case name instead of the raw bytes of the struct.
void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

class ReadDevInfoOutcome : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(ReadDevInfoOutcome, DecidesAndClosesTheSequenceAsRequired) {
  const IdentityCase& c = GetParam();
  VirtualRig rig(memoryWithIdentity(c.manu, c.pro));
  std::string error;
  // An empty list, as in the first cases, sets no faults.
  rig.mouse->setFaults(*parseVirtualFaults(c.faults, error));
  ASSERT_TRUE(rig.open());
  const DevInfo info = ReadDevInfo(rig.device, kShippedIdentities);
  EXPECT_EQ(info.outcome, c.outcome);
  std::vector<std::uint8_t> codes = rig.sentCodes();
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());  // retries of one request count once
  EXPECT_EQ(codes, c.codes);
  EXPECT_EQ(rig.device.isOpen(), c.stillOpen);
}

// Accepted cases send 1, 3, 4 and 5 and stay open. A mismatch reads the identity, then sends 8 and
// 2 and keeps the connection. NotUsable cases stop after 1 and 3, send 8 and 2, and close. Stopped
// cases send nothing after the failing exchange. The case (255, 0) shows that a pair must match
// one accepted pair as a whole. Chip code 253, which maps to model 152 below, is accepted, while
// code 54, which maps to 0, is not.
INSTANTIATE_TEST_SUITE_P(
    Discovery, ReadDevInfoOutcome,
    ::testing::Values(
        IdentityCase{"GenericIdentity", 255, 255, "", DevInfoOutcome::Accepted, {1, 3, 4, 5}, true},
        IdentityCase{"ReserveIdentity", 0, 0, "", DevInfoOutcome::Accepted, {1, 3, 4, 5}, true},
        IdentityCase{"Mismatch", 1, 2, "", DevInfoOutcome::IdentityMismatch, {1, 3, 4, 5, 8, 2}, true},
        IdentityCase{"HalfOfEachPair", 255, 0, "", DevInfoOutcome::IdentityMismatch, {1, 3, 4, 5, 8, 2}, true},
        IdentityCase{"NoParameterAccess", 255, 255, "noaccess", DevInfoOutcome::NotUsable, {1, 3, 8, 2}, false},
        IdentityCase{"UnknownChip", 255, 255, "chip=54", DevInfoOutcome::NotUsable, {1, 3, 8, 2}, false},
        IdentityCase{"OtherKnownChip", 255, 255, "chip=253", DevInfoOutcome::Accepted, {1, 3, 4, 5}, true},
        IdentityCase{"NotReady", 255, 255, "status=3", DevInfoOutcome::Stopped, {1, 3}, true},
        IdentityCase{"NoAnswer", 255, 255, "noack", DevInfoOutcome::Stopped, {1}, true},
        // The identity read's block command no longer reaches the mouse (the system refuses it).
        IdentityCase{"GoneDuringIdentityRead", 255, 255, "unplug-after=2", DevInfoOutcome::Stopped, {1, 3}, true}),
    [](const auto& info) { return info.param.name; });

TEST(ChipModel, KnownCodesMapAndOthersAreUnknown) {
  // Codes 53, 117 and 253 map to models. Each other code tried (0, 54 and 255) gives 0.
  const std::pair<int, int> rows[] = {{53, 144}, {117, 153}, {253, 152}, {0, 0}, {54, 0}, {255, 0}};
  for (auto [code, model] : rows) EXPECT_EQ(chipModelFromCode(static_cast<std::uint8_t>(code)), model) << code;
}

}  // namespace
}  // namespace orva::test
