/*
 * Runs the mouse protocol over a Transport connection. Each exchange writes a feature report and
 * polls it until byte 7 carries the acknowledgement, retrying up to a set number of times. Block
 * reads and writes start with a ReadBlock or WriteBlock command and then move 6-byte chunks
 * through the shared buffers `report_` and `chunkBuf_`. `countChunk` and `stopBefore` record in a
 * BlockTransfer how far the transfer got. `gone_` blocks all further sends once the operating
 * system reports the device gone.
 */
#include "core/device/HidDevice.h"

#include <algorithm>

namespace orva {

namespace {

// Sleeps, poll counts and attempt counts of each exchange, in milliseconds.
// A poll sleep follows every poll that found byte 7 still 0, except for the
// status word, whose poll sleep comes before every poll.
constexpr int kCommandAfterSet = 10, kCommandPollSleep = 10, kCommandPolls = 5, kCommandAttempts = 5;
// With these values a command attempt takes at most 10 ms plus 5 polls of 10 ms, about 60 ms; five
// attempts take about 300 ms.
constexpr int kReadChunkAfterSet = 5, kReadChunkPollSleep = 5, kChunkPolls = 5, kChunkAttempts = 5;
constexpr int kWriteChunkAfterSet = 10, kWriteChunkPollSleep = 5;
constexpr int kStatusBeforeSet = 5, kStatusPollSleep = 5, kStatusPolls = 10, kStatusAttempts = 10;

std::uint8_t low(std::uint16_t v) { return static_cast<std::uint8_t>(v & 0xFF); }
std::uint8_t high(std::uint16_t v) { return static_cast<std::uint8_t>(v >> 8); }

// Rounds up. For example, a length of 2050 gives 341 full chunks plus one chunk of 4 bytes, 342 in
// all.
int chunkCount(std::uint16_t length) { return length / kChunkSize + (length % kChunkSize ? 1 : 0); }

// Bytes of chunk `i` that belong to the block: 6, or the remainder for a short last chunk.
int chunkBytes(int i, int count, std::uint16_t length) {
  const int rest = length % kChunkSize;
  return (i == count - 1 && rest != 0) ? rest : kChunkSize;
}

}  // namespace

HidDevice::HidDevice(Transport& transport, Clock& clock) : transport_(transport), clock_(clock) {}

int HidDevice::CountHidInterfaces() { return transport_.countInterfaces(); }

OpenResult HidDevice::OpenHidDevice(std::uint16_t vendorId, std::uint16_t productId,
                                    std::uint16_t& version) {
  std::unique_ptr<HidConnection> chosen;
  HidInterfaceInfo chosenInfo;
  bool denied = false;
  // Only interfaces whose feature length, IDs and release all match are tried. A denied open is
  // remembered but does not stop the search.
  for (const HidInterfaceInfo& info : transport_.enumerate()) {
    if (info.featureReportLength != kFeatureReportLength || info.vendorId != vendorId ||
        info.productId != productId || info.release != version) {
      continue;
    }
    OpenError error = OpenError::None;
    auto connection = transport_.open(info.path, error);
    if (!connection) {
      denied = denied || error == OpenError::AccessDenied;
      continue;
    }
    // A later match replaces an earlier one, whose handle closes here.
    chosen = std::move(connection);
    chosenInfo = info;
  }
  // AccessDenied is returned only when no matching interface opened and at least one refused
  // permission.
  if (!chosen) return denied ? OpenResult::AccessDenied : OpenResult::NotFound;

  connection_ = std::move(chosen);
  // A new connection starts out not gone, even if the previous one was.
  gone_ = false;
  DevVendorID = chosenInfo.vendorId;
  DevProductID = chosenInfo.productId;
  // The filter already required release == version, so this leaves the value the caller passed.
  version = chosenInfo.release;
  FeatureLength = kFeatureReportLength;
  return OpenResult::Opened;
}

void HidDevice::release() {
  connection_.reset();
  gone_ = false;
}

std::string describeTransfer(const BlockTransfer& transfer) {
  if (transfer.stopped) {
    if (!transfer.started) return "the transfer was stopped before it began";
    // firstFailed is 0-based, so it equals the number of chunks before the failing one. For
    // example, firstFailed 12 reads "after chunk 12".
    return "the transfer was stopped after chunk " + std::to_string(transfer.firstFailed) + " of " +
           std::to_string(transfer.chunks);
  }
  if (!transfer.started) return "the mouse did not answer";
  return "the mouse stopped answering after chunk " + std::to_string(transfer.firstFailed) + " of " +
         std::to_string(transfer.chunks);
}

HidDevice::Exchange HidDevice::exchange(const Timing& t, const std::array<std::uint8_t, 7>& request) {
  if (!connection_ || gone_) return Exchange::Refused;
  bool refused = false;
  // An OS failure ends the attempt: waiting out its polls cannot help. When
  // the device is gone, nothing more goes out at all.
  for (int attempt = 0; attempt < t.attempts && !gone_; ++attempt) {
    if (t.sleepBeforeSet) clock_.sleepMs(t.sleepBeforeSet);
    report_[0] = kReportId;
    std::copy(request.begin(), request.end(), report_.begin() + 1);
    // Byte 0 is the report ID and bytes 1 to 7 are the request. A refused set skips the polls, and
    // the loop ends early if the connection reports itself gone.
    refused = !connection_->setFeature(report_);
    if (refused) {
      gone_ = connection_->gone();
      continue;
    }
    if (t.sleepAfterSet) clock_.sleepMs(t.sleepAfterSet);
    for (int poll = 0; poll < t.polls; ++poll) {
      if (t.sleepBeforeEveryPoll) clock_.sleepMs(t.pollSleep);
      refused = !connection_->getFeature(report_);
      if (refused) {
        gone_ = connection_->gone();
        // Zeroing the acknowledgement byte makes sure the check below fails instead of seeing a
        // stale answer.
        report_[7] = 0;
        break;
      }
      // Any nonzero byte ends polling. Only kAckDone counts as success; any other value goes on to
      // the next attempt.
      if (report_[7] != 0) break;
      if (!t.sleepBeforeEveryPoll) clock_.sleepMs(t.pollSleep);
    }
    if (report_[7] == kAckDone) return Exchange::Acknowledged;
  }
  // Refused reflects only the last attempt. An earlier OS failure followed by unanswered polls
  // gives Unanswered.
  return refused ? Exchange::Refused : Exchange::Unanswered;
}

bool HidDevice::SendCommand(Command code, std::uint8_t a1, std::uint8_t a2, std::uint8_t a3,
                            std::uint8_t a4) {
  static constexpr Timing kTiming{0, kCommandAfterSet, kCommandPollSleep, false, kCommandPolls,
                                  kCommandAttempts};
  return exchange(kTiming, {static_cast<std::uint8_t>(code), a1, a2, a3, a4, 0, 0}) == Exchange::Acknowledged;
}

HidDevice::Exchange HidDevice::readChunk() {
  static constexpr Timing kTiming{0, kReadChunkAfterSet, kReadChunkPollSleep, false, kChunkPolls,
                                  kChunkAttempts};
  // Prefilling with 0xFF means an unacknowledged chunk passes 0xFF into the destination.
  chunkBuf_.fill(0xFF);
  const Exchange result = exchange(kTiming, {static_cast<std::uint8_t>(Command::ReadData), 0, 0, 0, 0, 0, 0});
  if (result == Exchange::Acknowledged) std::copy(report_.begin() + 1, report_.end(), chunkBuf_.begin());
  return result;
}

HidDevice::Exchange HidDevice::writeChunk() {
  static constexpr Timing kTiming{0, kWriteChunkAfterSet, kWriteChunkPollSleep, false,
                                  kChunkPolls, kChunkAttempts};
  return exchange(kTiming, {static_cast<std::uint8_t>(Command::WriteData), chunkBuf_[0], chunkBuf_[1],
                     chunkBuf_[2], chunkBuf_[3], chunkBuf_[4], chunkBuf_[5]});
}

std::optional<std::uint16_t> HidDevice::ReadStatusWord() {
  static constexpr Timing kTiming{kStatusBeforeSet, 0, kStatusPollSleep, true, kStatusPolls,
                                  kStatusAttempts};
  if (exchange(kTiming, {static_cast<std::uint8_t>(Command::Status), 0, 0, 0, 0, 0, 0}) != Exchange::Acknowledged) {
    return std::nullopt;
  }
  // Little-endian from bytes 5 and 6. For example, 0x01 and 0x02 give 513.
  return static_cast<std::uint16_t>(report_[5] + 256 * report_[6]);
}

bool HidDevice::countChunk(BlockTransfer& transfer, int index, Exchange result) {
  if (result == Exchange::Acknowledged) {
    ++transfer.answered;
    return true;
  }
  if (transfer.firstFailed < 0) transfer.firstFailed = index;
  // Unanswered chunks let the transfer continue; a Refused exchange marks it lost and stops it.
  transfer.lost = result == Exchange::Refused;
  return !transfer.lost;
}

bool HidDevice::stopBefore(BlockTransfer& transfer, int index) const {
  if (!stop_ || !stop_()) return false;
  transfer.stopped = true;
  // firstFailed keeps an earlier failed chunk if there was one, so it always points to the first
  // gap.
  if (transfer.firstFailed < 0) transfer.firstFailed = index;
  return true;
}

BlockTransfer HidDevice::readBlock(std::uint16_t address, std::uint16_t length, std::span<std::uint8_t> dest,
                                   bool reportProgress) {
  BlockTransfer transfer;
  transfer.chunks = chunkCount(length);
  // The fill happens before any check, so dest is all 0xFF even when nothing is sent. If dest is
  // shorter than length, started stays false.
  std::fill(dest.begin(), dest.end(), 0xFF);
  if (dest.size() < length || stopBefore(transfer, 0)) return transfer;
  transfer.started =
      SendCommand(Command::ReadBlock, low(address), high(address), low(length), high(length));
  if (!transfer.started) return transfer;
  for (int i = 0; i < transfer.chunks && !stopBefore(transfer, i); ++i) {
    // Progress is reported before each chunk, so the last report is for chunk count-1 and never
    // count of count.
    if (reportProgress && progress_) progress_(i, transfer.chunks);
    const Exchange result = readChunk();  // a failed chunk leaves 0xFF
    const int n = chunkBytes(i, transfer.chunks, length);
    std::copy_n(chunkBuf_.begin(), n, dest.begin() + i * kChunkSize);
    if (!countChunk(transfer, i, result)) break;
  }
  return transfer;
}

BlockTransfer HidDevice::ReadBlock(std::uint16_t address, std::uint16_t length, std::span<std::uint8_t> dest) {
  return readBlock(address, length, dest, true);
}

BlockTransfer HidDevice::ReadBlockQuiet(std::uint16_t address, std::uint16_t length,
                                        std::span<std::uint8_t> dest) {
  return readBlock(address, length, dest, false);
}

BlockTransfer HidDevice::WriteBlock(std::uint16_t address, std::uint16_t length,
                                    std::span<const std::uint8_t> src) {
  BlockTransfer transfer;
  transfer.chunks = chunkCount(length);
  // Only the first 6 bytes of chunkBuf_ are sent. This fill covers the unused tail of a single
  // short chunk.
  chunkBuf_.fill(0xFF);
  if (src.size() < length || stopBefore(transfer, 0)) return transfer;
  transfer.started =
      SendCommand(Command::WriteBlock, low(address), high(address), low(length), high(length));
  if (!transfer.started) return transfer;
  for (int i = 0; i < transfer.chunks && !stopBefore(transfer, i); ++i) {
    if (progress_) progress_(i, transfer.chunks);
    // In a short last chunk the bytes after the copied ones keep what the
    // previous chunk left (0xFF for a single-chunk block).
    const int n = chunkBytes(i, transfer.chunks, length);
    std::copy_n(src.begin() + i * kChunkSize, n, chunkBuf_.begin());
    // countChunk's false return (a Refused exchange) ends the write; unanswered chunks are skipped
    // and the rest are still sent.
    if (!countChunk(transfer, i, writeChunk())) break;
  }
  return transfer;
}

}  // namespace orva
