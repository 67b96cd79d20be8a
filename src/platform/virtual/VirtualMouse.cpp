/*
 * Simulates the mouse's firmware behind feature reports. receive stores one pending request.
 * answer, which the host polls, reports busy (ack byte 0) for the first ackAfterPolls_ polls, then
 * runs the request through execute, and repeats that last answer while nothing is pending. execute
 * keeps the read and write block windows that ReadData and WriteData step through over memory_,
 * six bytes at a time. status builds the status answer and releases scripted button presses by the
 * clock. Faults change each step.
 */
#include "platform/virtual/VirtualMouse.h"

#include <algorithm>

namespace orva {

namespace {

FeatureReport answerWith(std::uint8_t ack) {
  FeatureReport r{};
  r[0] = kReportId;
  r[7] = ack;
  return r;
}

}  // namespace

VirtualMouse::VirtualMouse(const Memory& memory) : memory_(memory) { last_[0] = kReportId; }

bool VirtualMouse::receive(const FeatureReport& request) {
  // unplugAfter counts requests taken. With 3, the fourth receive unplugs the mouse and returns
  // false.
  if (faults_.unplugAfter && exchanges_ >= *faults_.unplugAfter) unplugged_ = true;
  if (unplugged_) return false;
  ++exchanges_;
  pending_ = request;
  // A new request restarts the busy count, so each request waits its own ackAfterPolls_ polls.
  busyPolls_ = 0;
  return true;
}

bool VirtualMouse::answer(FeatureReport& response) {
  if (unplugged()) return false;
  if (!pending_) {
    response = last_;
    return true;
  }
  ++polls_;
  // With noAck every poll stays busy, so the pending request never runs.
  if (faults_.noAck || busyPolls_ < ackAfterPolls_) {
    ++busyPolls_;
    response = answerWith(0);
    return true;
  }
  // polls_ counts every poll of a pending request, busy ones included. With nack-every 2 and no
  // busy polls, the second request's poll is number 2 and is refused.
  if (faults_.nackEvery && polls_ % *faults_.nackEvery == 0) {
    // Garbled: the request is dropped and the host must send it again.
    last_ = answerWith(kRefused);
  } else {
    last_ = execute(*pending_);
  }
  pending_.reset();
  response = last_;
  return true;
}

FeatureReport VirtualMouse::execute(const FeatureReport& request) {
  FeatureReport r = answerWith(kAckDone);
  switch (static_cast<Command>(request[1])) {
    case Command::Begin:
      if (clock_) beganAtMs_ = clock_->nowMs();
      r[1] = kBeginAnswer;
      return r;
    case Command::End:
      readBlock_.reset();
      writeBlock_.reset();
      return r;
    case Command::SystemReload:
      return r;
    case Command::Status:
      return status(request);
    case Command::ReadBlock:
      return openBlock(readBlock_, request) ? r : answerWith(kRefused);
    case Command::WriteBlock:
      return openBlock(writeBlock_, request) ? r : answerWith(kRefused);
    case Command::ReadData: {
      if (!readBlock_ || readBlock_->next >= readBlock_->end) return answerWith(kRefused);
      // A short last chunk is padded with zeros after the block's end.
      for (int i = 0; i < 6; ++i) {
        const int a = readBlock_->next + i;
        // For a 10-byte block at 0, the first read gives bytes 0..5. The second gives bytes 6..9
        // and two zeros, and next becomes 12, so a third read is refused.
        r[1 + i] = a < readBlock_->end ? memory_[a] : 0;
      }
      readBlock_->next += 6;
      return r;
    }
    case Command::WriteData: {
      if (!writeBlock_ || writeBlock_->next >= writeBlock_->end) return answerWith(kRefused);
      for (int i = 0; i < 6; ++i) {
        const int a = writeBlock_->next + i;
        if (a >= writeBlock_->end) break;
        // Stuck addresses keep their old byte, yet the write still answers done.
        if (std::ranges::find(faults_.stuck, a) == faults_.stuck.end()) memory_[a] = request[2 + i];
      }
      writeBlock_->next += 6;
      return r;
    }
    case Command::DriverConfig:
      std::copy_n(request.begin() + 2, 4, driverConfig_.begin());
      return r;
    case Command::DriverId:
      // The id is sent with the high byte in r[1] and the low byte in r[2].
      r[1] = static_cast<std::uint8_t>(kDefaultDriverId >> 8);
      r[2] = static_cast<std::uint8_t>(kDefaultDriverId & 0xFF);
      return r;
  }
  // A command byte that matches no case is refused.
  return answerWith(kRefused);
}

FeatureReport VirtualMouse::status(const FeatureReport& request) {
  FeatureReport r = answerWith(kAckDone);
  const bool access = !faults_.noAccess;
  if (request[2] == kDriverModeKey) {
    // The driver-mode handshake: D9 enters the mode, 0 leaves it. The answer
    // tells that the mode is supported and which kind of LED the mouse has.
    if (request[3] == kDriverModeEnter) driverMode_ = true;
    if (request[3] == 0) driverMode_ = false;
    r[1] = faults_.status.value_or(kStatusReady);
    r[2] = static_cast<std::uint8_t>(kStatusDriverMode | (access ? kStatusParamAccess : 0));
    r[3] = ledClass();
    return r;
  }
  r[1] = faults_.status.value_or(kStatusReady);
  // Outside the handshake, r[2] shows the driver mode as the handshake last left it.
  r[2] = static_cast<std::uint8_t>((access ? kStatusParamAccess : 0) | (driverMode_ ? kStatusDriverMode : 0));
  r[3] = faults_.chip.value_or(kDefaultChipCode);
  std::uint16_t word = buttons_;
  // A status read releases at most one scripted press, the next in order, once the time since the
  // last Begin reaches its atMs. Its bits are ORed onto buttons_ for that answer only.
  if (nextPress_ < presses_.size() && clock_->nowMs() - beganAtMs_ >= presses_[nextPress_].atMs) {
    word |= presses_[nextPress_++].word;
  }
  r[5] = static_cast<std::uint8_t>(word & 0xFF);
  r[6] = static_cast<std::uint8_t>(word >> 8);
  return r;
}

bool VirtualMouse::openBlock(std::optional<Block>& block, const FeatureReport& request) const {
  // Address and length are little-endian 16-bit numbers in bytes 2..5.
  const int address = request[2] | (request[3] << 8);
  const int length = request[4] | (request[5] << 8);
  // The old block is cleared first, so after a refused open ReadData and WriteData are refused
  // too.
  block.reset();
  // A block that ends past kImageSize is refused, while one that ends exactly at kImageSize is
  // accepted.
  if (faults_.noAccess || address + length > kImageSize) return false;
  block = Block{address, address + length};
  return true;
}

// LED kind as the driver handshake reports it: 192.. MCU LED, 128.. two-colour
// LED, 64.. breathing LED, 0.. synchronised LED; taken from the LED-type bits
// of the first two memory bytes.
std::uint8_t VirtualMouse::ledClass() const {
  // The first test that matches decides: if bit 0x80 of byte 0 is clear, the answer is 192
  // whatever byte 1 holds.
  if (!(memory_[0] & 0x80)) return 192;
  if (memory_[1] & 0x08) return 128;
  if (memory_[1] & 0x10) return 64;
  return 0;
}

}  // namespace orva
