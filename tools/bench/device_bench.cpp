// Measures, with the real clock:
//  - a full 2048-byte read, an apply and a whole-image write with
//    verification on the virtual mouse, each against the sum of the waits
//    the protocol prescribes for it;
//  - one presence-poll tick over hidapi on this machine.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "CountingClock.h"
#include "core/device/Discovery.h"
#include "core/device/HidDevice.h"
#include "core/session/ParameterCycles.h"
#include "platform/hid/HidapiTransport.h"
#include "platform/virtual/VirtualHidBus.h"
#include "platform/virtual/VirtualMemoryFile.h"

namespace {

using namespace orva;
using Seconds = std::chrono::duration<double>;
using bench::CountingClock;

// Times `cycle` on a fresh virtual mouse, `runs` times.
void timeCycle(const char* name, int runs, const std::function<bool(HidDevice&, ParameterState&)>& cycle) {
  for (int run = 0; run < runs; ++run) {
    VirtualHidBus bus;
    bus.plug(VirtualHidBus::mouseInterface(), std::make_shared<VirtualMouse>(freshVirtualMemory()));
    CountingClock clock;
    HidDevice device(bus, clock);
    std::uint16_t version = kExpectedRelease;
    device.OpenHidDevice(0x1BCF, 0x08A0, version);
    ParameterState cycles;
    InitNoDevice(cycles);
    cycles.DataBuf[1000] ^= 1;  // something for the whole-image write to change
    const auto start = std::chrono::steady_clock::now();
    const bool ok = cycle(device, cycles);
    const double wall = Seconds(std::chrono::steady_clock::now() - start).count();
    std::printf("%s %d: %s, wall %.3f s, prescribed waits %.3f s, ratio %.4f\n", name, run + 1,
                ok ? "ok" : "FAILED", wall, clock.requestedMs / 1000.0, wall / (clock.requestedMs / 1000.0));
  }
}

void pollTick(int ticks) {
  HidapiTransport transport;
  SteadyClock clock;
  HidDevice device(transport, clock);
  PresencePoll poll(device, clock, AcceptedIdentities{255, 255, 0, 0});
  poll.tick();  // the first tick may search for the mouse; the steady state follows
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < ticks; ++i) poll.tick();
  const double each = Seconds(std::chrono::steady_clock::now() - start).count() / ticks;
  std::printf("presence-poll tick over hidapi: %.1f us (%d interfaces, mean of %d ticks)\n", each * 1e6,
              poll.LastHidCount(), ticks);
}

}  // namespace

int main() {
  timeCycle("full read", 3, [](HidDevice& d, ParameterState& c) {
    return d.SendCommand(Command::Begin) && d.SendCommand(Command::Status) && readCycle(c, d, true).ok;
  });
  timeCycle("apply", 3, [](HidDevice& d, ParameterState& c) {
    return DownloadParameter(c, d).outcome == ApplyOutcome::Written;
  });
  timeCycle("whole-image write", 3, [](HidDevice& d, ParameterState& c) {
    return MemoToDataBuf_OnClick(c, d).outcome == WriteOutcome::Verified;
  });
  pollTick(200);
  return 0;
}
