/*
 * Finds the mouse and checks it. `PresencePoll::tick` watches the number of HID interfaces. When
 * the count drops, it reopens the device with the same IDs. When the count rises, it tries each
 * candidate in turn. After an open, `ReadDevInfo` runs Begin and Status, then reads the two
 * identity bytes and checks them against `AcceptedIdentities`. When the mouse is rejected, it
 * sends SystemReload and End to close the command sequence; when it is accepted, the sequence
 * stays open for the caller.
 */
#include "core/device/Discovery.h"

namespace orva {

namespace {

constexpr int kCountPasses = 5;
constexpr int kStablePassesNeeded = 2;
constexpr int kOpenSettleSleeps = 3;
constexpr int kOpenSettleSleepMs = 10;

// Sets the flag for the guard's lifetime and clears it on every return path, so a reentrant `tick`
// returns Busy.
class BusyGuard {
 public:
  explicit BusyGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyGuard() { flag_ = false; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  bool& flag_;
};

PollResult resultOf(PollAction action, int count) {
  PollResult r;
  r.action = action;
  r.count = count;
  return r;
}

}  // namespace

// Only these three codes are known; every other code gives 0, which `ReadDevInfo` treats as not
// usable.
std::uint8_t chipModelFromCode(std::uint8_t chipCode) {
  switch (chipCode) {
    case 53: return 144;
    case 117: return 153;
    case 253: return 152;
    default: return 0;
  }
}

bool AcceptedIdentities::accepts(std::uint8_t manu, std::uint8_t pro) const {
  return (manu == ExpectedManuID && pro == ExpectedProID) || (manu == Rev_Manu_ID && pro == Rev_Pro_ID);
}

bool AcceptedIdentities::acceptsImage(std::span<const std::uint8_t> image) const {
  // The image must reach index 55 (size of at least 56) to hold both identity bytes.
  return image.size() > kIdentityAddress + 1 && accepts(image[kIdentityAddress], image[kIdentityAddress + 1]);
}

AcceptedIdentities AcceptedIdentities::fromImage(std::span<const std::uint8_t> defaultImage,
                                                 int revManu, int revPro) {
  AcceptedIdentities ids;
  // If the default image is too short, the expected pair stays 0,0.
  if (defaultImage.size() > kIdentityAddress + 1) {
    ids.ExpectedManuID = defaultImage[kIdentityAddress];
    ids.ExpectedProID = defaultImage[kIdentityAddress + 1];
  }
  ids.Rev_Manu_ID = revManu;
  ids.Rev_Pro_ID = revPro;
  return ids;
}

DevInfo ReadDevInfo(HidDevice& device, const AcceptedIdentities& identities) {
  DevInfo info;
  // Unanswered Begin or Status leaves the outcome Stopped with no status set.
  if (!device.SendCommand(Command::Begin)) return info;
  if (!device.SendCommand(Command::Status)) return info;
  const FeatureReport& answer = device.response();
  info.status = answer[1];
  info.ParamAccess = (answer[2] & kStatusParamAccess) != 0;
  info.chipCode = answer[3];
  info.ChipModel = chipModelFromCode(answer[3]);
  // Not ready: the status is recorded but the sequence is left open and the outcome stays Stopped.
  if (answer[1] != kStatusReady) return info;

  if (!info.ParamAccess || info.ChipModel == 0) {
    device.SendCommand(Command::SystemReload);
    device.SendCommand(Command::End);
    device.release();
    info.outcome = DevInfoOutcome::NotUsable;
    return info;
  }

  std::array<std::uint8_t, 2> identity{};
  // Unread identity bytes would read as 0xFF, 0xFF, the generic identity
  // that is accepted; a mouse that does not answer the read is not accepted.
  const BlockTransfer read = device.ReadBlockQuiet(kIdentityAddress, 2, identity);
  if (!read.complete()) {
    // A mouse that stopped answering is left as it is; a read that was
    // stopped on request still closes the sequence begun above.
    if (read.stopped) {
      device.SendCommand(Command::SystemReload);
      device.SendCommand(Command::End);
    }
    return info;
  }
  info.identity = identity;
  if (identities.accepts(identity[0], identity[1])) {
    info.outcome = DevInfoOutcome::Accepted;
    return info;
  }
  device.SendCommand(Command::SystemReload);
  device.SendCommand(Command::End);
  info.outcome = DevInfoOutcome::IdentityMismatch;
  return info;
}

PresencePoll::PresencePoll(HidDevice& device, Clock& clock, const AcceptedIdentities& identities,
                           const std::array<DeviceCandidate, 2>& candidates)
    : device_(device), clock_(clock), identities_(identities), DevCandidates_(candidates) {}

PollResult PresencePoll::tick() {
  if (PollBusy_) return resultOf(PollAction::Busy, LastHidCount_);
  BusyGuard guard(PollBusy_);

  int count = 0;
  int stablePasses = 0;
  // Each pass counts twice, and a pass is stable when the two counts agree. The count kept is the
  // first count of the last pass. For example, passes (3,3)(3,4)(4,4)(4,4)(4,4) give count 4 with
  // four stable passes.
  for (int pass = 0; pass < kCountPasses; ++pass) {
    const int first = device_.CountHidInterfaces();
    const int second = device_.CountHidInterfaces();
    if (first == second) ++stablePasses;
    count = first;
  }
  // This check comes before the stability check, so flicker around an unchanged count is reported
  // as Unchanged.
  if (count == LastHidCount_) return resultOf(PollAction::Unchanged, count);
  // LastHidCount_ is not updated, so the next tick compares against the old count again.
  if (stablePasses < kStablePassesNeeded) return resultOf(PollAction::Unstable, count);

  PollResult result = resultOf(PollAction::Unchanged, count);
  if (count < LastHidCount_) {
    std::uint16_t version = static_cast<std::uint16_t>(device_.DevVersion);
    const OpenResult reopened = device_.OpenHidDevice(static_cast<std::uint16_t>(device_.DevVendorID),
                                                      static_cast<std::uint16_t>(device_.DevProductID), version);
    if (reopened == OpenResult::Opened) {
      result.action = PollAction::Reopened;
    } else {
      result.action = PollAction::Lost;
      result.deviceLost = true;
      result.accessDenied = reopened == OpenResult::AccessDenied;
      // Clearing the IDs together with releasing the connection means a later reopen has nothing
      // to match until a candidate is opened again.
      device_.DevVendorID = 0;
      device_.DevProductID = 0;
      device_.release();
    }
  } else {
    result = interfaceAppeared(count);
  }
  LastHidCount_ = count;
  return result;
}

PollResult PresencePoll::interfaceAppeared(int count) {
  PollResult result = resultOf(PollAction::AlreadyOpen, count);
  if (device_.isOpen()) return result;

  result.action = PollAction::NotFound;
  for (const DeviceCandidate& candidate : DevCandidates_) {
    if (candidate.empty()) continue;
    // Give a freshly plugged mouse a moment before opening it.
    for (int i = 0; i < kOpenSettleSleeps; ++i) clock_.sleepMs(kOpenSettleSleepMs);
    // The version is reset before each try because OpenHidDevice only matches interfaces with
    // exactly this release.
    device_.DevVersion = kExpectedRelease;
    std::uint16_t version = kExpectedRelease;
    const OpenResult opened = device_.OpenHidDevice(candidate.vendorId, candidate.productId, version);
    if (opened == OpenResult::Opened) {
      device_.DevVersion = version;
      result.action = PollAction::Opened;
      result.devInfo = ReadDevInfo(device_, identities_);
      return result;
    }
    // A failed candidate marks the result as lost even if a later candidate then opens.
    result.deviceLost = true;
    result.accessDenied = result.accessDenied || opened == OpenResult::AccessDenied;
  }
  return result;
}

}  // namespace orva
