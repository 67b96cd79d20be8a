#pragma once
// One connection to the mouse and the command exchanges over it: a request
// report, then polls until the mouse acknowledges, and block transfers of its
// parameter memory in 6-byte chunks. Not re-entrant: one exchange at a time,
// all on the device thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/device/Clock.h"
#include "core/device/Commands.h"
#include "core/device/Transport.h"

namespace orva {

inline constexpr std::uint16_t kExpectedRelease = 0x0104;
inline constexpr int kChunkSize = 6;

enum class OpenResult {
  Opened,
  NotFound,      // no interface matched
  AccessDenied,  // a matching interface exists but may not be opened
};

// How far a block transfer got. A chunk the mouse did not acknowledge keeps
// its 0xFF fill (reads) and the transfer goes on with the next one, as the
// protocol has it; but when the operating system refuses an exchange the
// mouse is gone, and the transfer stops there instead of sending the rest
// into the void. A stop asked by the caller ends it between two chunks.
// Only a complete transfer moved the block.
struct BlockTransfer {
  bool started = false;  // the block command was acknowledged
  int chunks = 0;        // chunks of the block
  int answered = 0;      // chunks the mouse acknowledged
  int firstFailed = -1;  // 0-based index of the first chunk that was not, -1 when none
  bool lost = false;     // the operating system refused an exchange: the transfer stopped
  bool stopped = false;  // a stop was asked: the chunks from `firstFailed` on were not sent
  bool complete() const { return started && answered == chunks; }
};

// For a transfer that did not complete: "the mouse stopped answering after
// chunk 12 of 342", "the mouse did not answer" when not even the block
// command was acknowledged, or "the transfer was stopped after chunk 12 of
// 342" when a stop was asked.
std::string describeTransfer(const BlockTransfer& transfer);

// Called before each chunk of a ReadBlock/WriteBlock: chunk index (0-based)
// and chunk count, so a window can show progress.
using ChunkProgress = std::function<void(int chunk, int chunkCount)>;

// Asked before each block and each chunk; true once the caller wants the
// work to end (orvactl on SIGTERM). The exchange under way always finishes.
using StopRequest = std::function<bool()>;

class HidDevice {
 public:
  HidDevice(Transport& transport, Clock& clock);

  int CountHidInterfaces();
  // Opens the interface with feature length 8 and these IDs; when several
  // match, the last one in enumeration order wins and the others are closed.
  // On success `version` receives the release number found.
  OpenResult OpenHidDevice(std::uint16_t vendorId, std::uint16_t productId, std::uint16_t& version);
  bool isOpen() const { return connection_ != nullptr; }
  // Drops the connection (the handle becomes invalid); the IDs stay.
  void release();
  // The operating system said the mouse is gone: nothing more is sent over
  // this connection, not even a retry or the closing commands.
  bool isGone() const { return gone_; }

  bool SendCommand(Command code, std::uint8_t a1 = 0, std::uint8_t a2 = 0, std::uint8_t a3 = 0,
                   std::uint8_t a4 = 0);
  // The answer of the last exchange (the shared report buffer).
  const FeatureReport& response() const { return report_; }

  // Fill `dest` with 0xFF, then read `length` bytes from `address` into its
  // start; failed chunks leave 0xFF. Nothing is sent when `dest` is shorter
  // than `length`.
  BlockTransfer ReadBlock(std::uint16_t address, std::uint16_t length, std::span<std::uint8_t> dest);
  // ReadBlock without progress reports (the identity bytes).
  BlockTransfer ReadBlockQuiet(std::uint16_t address, std::uint16_t length, std::span<std::uint8_t> dest);
  BlockTransfer WriteBlock(std::uint16_t address, std::uint16_t length, std::span<const std::uint8_t> src);
  // Button status word of the key test (0: no button held); nothing when
  // the mouse did not answer.
  std::optional<std::uint16_t> ReadStatusWord();

  void setChunkProgress(ChunkProgress progress) { progress_ = std::move(progress); }
  // Once `stop` says so, block transfers end before their next chunk and no
  // new one begins; single commands (the closing sequence among them) still go.
  void setStopRequest(StopRequest stop) { stop_ = std::move(stop); }
  // Work made of many exchanges (the key test) looks here between them.
  bool stopRequested() const { return stop_ && stop_(); }

  // Connection state.
  std::uint32_t DevVendorID = 0;
  std::uint32_t DevProductID = 0;
  std::uint32_t DevVersion = kExpectedRelease;
  int FeatureLength = 0;

 private:
  struct Timing {
    int sleepBeforeSet;
    int sleepAfterSet;
    int pollSleep;
    bool sleepBeforeEveryPoll;  // else only while byte 7 is still 0
    int polls;
    int attempts;
  };
  enum class Exchange {
    Acknowledged,
    Unanswered,  // the mouse never acknowledged
    Refused,     // the operating system refused the last attempt
  };
  Exchange exchange(const Timing& timing, const std::array<std::uint8_t, 7>& request);
  Exchange readChunk();
  Exchange writeChunk();
  // Counts one chunk's exchange into `transfer`; false when the transfer must stop.
  static bool countChunk(BlockTransfer& transfer, int index, Exchange result);
  // True (and the transfer marked) when a stop was asked before chunk `index`.
  bool stopBefore(BlockTransfer& transfer, int index) const;
  BlockTransfer readBlock(std::uint16_t address, std::uint16_t length, std::span<std::uint8_t> dest,
                 bool reportProgress);

  Transport& transport_;
  Clock& clock_;
  std::unique_ptr<HidConnection> connection_;
  FeatureReport report_{};
  std::array<std::uint8_t, 7> chunkBuf_{};
  ChunkProgress progress_;
  StopRequest stop_;
  bool gone_ = false;
};

}  // namespace orva
