// Measures, with the real clock:
//  - a full 2048-byte read, an apply and a whole-image write with
//    verification on the virtual mouse, each against the sum of the waits
//    the protocol prescribes for it;
//  - what the read-backs of the fire macros and the macro slots add: an
//    apply with an edited fire macro or a new macro slot, and Confirm's
//    write of the fire areas, each beside the same writes without their
//    read-back (`orva_device_bench writes` runs these alone);
//  - one presence-poll tick over hidapi on this machine;
//  - the key test: CPU while it waits for presses, the time from a press to
//    its line, and where the end falls after the last blink.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CountingClock.h"
#include "core/device/Discovery.h"
#include "core/device/HidDevice.h"
#include "core/device/VerifiedWrite.h"
#include "core/fire/FireAreas.h"
#include "core/macros/MacroName.h"
#include "core/macros/MacroReferenceCode.h"
#include "core/session/FireCycles.h"
#include "core/session/KeyTest.h"
#include "core/session/ParameterCycles.h"
#include "core/session/SettingEdits.h"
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

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void keyTest() {
  VirtualHidBus bus;
  auto mouse = std::make_shared<VirtualMouse>(freshVirtualMemory());
  bus.plug(VirtualHidBus::mouseInterface(), mouse);
  SteadyClock clock;
  HidDevice device(bus, clock);
  std::uint16_t version = kExpectedRelease;
  device.OpenHidDevice(0x1BCF, 0x08A0, version);

  // Without presses a test ends after six seconds: five back to back make 30.
  const double cpuBefore = cpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < 5; ++run) runKeyTest(device, clock, {}, {});
  const double wall = Seconds(std::chrono::steady_clock::now() - start).count();
  std::printf("key test without presses: %.1f s, CPU %.2f %% of a core\n", wall,
              100.0 * (cpuSeconds() - cpuBefore) / wall);

  // Presses: each line's time after its press, and the end after the last blink.
  std::string error;
  const auto presses = *parseVirtualButtons("0x0001@0.5,0x0004@3.3,0x0200@6.1,0x0008@8.9", error);
  mouse->setPresses(presses, clock);
  std::size_t next = 0;
  long long lastBlinkMs = 0;
  long long startMs = 0;
  runKeyTest(device, clock, {}, [&](const KeyTestEvent& e) {
    if (startMs == 0) startMs = clock.nowMs() - e.atMs;
    if (e.kind == KeyTestEventKind::Press) {
      std::printf("press %zu: its line %lld ms after it\n", next + 1, e.atMs - presses[next].atMs);
      ++next;
    }
    if (e.kind == KeyTestEventKind::Blink) lastBlinkMs = e.atMs;
  });
  std::printf("the test ended %.3f s after the last blink\n", (clock.nowMs() - startMs - lastBlinkMs) / 1000.0);
}

// `writes` inside one command sequence, as a cycle sends them.
bool inSequence(HidDevice& d, const std::function<bool()>& writes) {
  const bool ok = d.SendCommand(Command::Begin) && d.SendCommand(Command::Status) && writes();
  d.SendCommand(Command::SystemReload);
  return d.SendCommand(Command::End) && ok;
}

// The parameter write of an apply with its read-back.
bool parameters(HidDevice& d, ParameterState& c) {
  buildApplyImage(c);
  return d.WriteBlock(0, kParameterWriteLength, c.DataBuf).complete() &&
         verifyWritten(d, 0, std::span<const std::uint8_t>(c.DataBuf).first(kParameterWriteLength)).taken();
}

// Button 2 of profile 1 plays a macro the mouse does not hold in slot 1.
void newMacroSlot(ParameterState& c) {
  MacroRecord macro;
  macro.name = *MacroNameStrToUnicode("bench");
  macro.data[1] = 2;
  macro.data[2] = 0xA1;
  macro.data[3] = 0xA3;
  c.macroSlots.store(1, macro);
  c.ProfileCodes1[1] = MacroReferenceCode(StopMode::PlayToEnd, MacroSlotAddress(1));
}

void readBackFigures() {
  timeCycle("apply, a fire macro edited", 5, [](HidDevice& d, ParameterState& c) {
    setFireMacroRelease(c, 1, true);
    return DownloadParameter(c, d).outcome == ApplyOutcome::Written;
  });
  timeCycle("apply, a fire macro edited, directory not read back", 5, [](HidDevice& d, ParameterState& c) {
    setFireMacroRelease(c, 1, true);
    return inSequence(d, [&] {
      return parameters(d, c) &&
             d.WriteBlock(kFireMacroDirectory.offset, kFireMacroDirectory.length,
                          std::span(c.DataBuf).subspan(kFireMacroDirectory.offset))
                 .complete();
    });
  });
  timeCycle("apply, a new macro slot", 5, [](HidDevice& d, ParameterState& c) {
    newMacroSlot(c);
    return DownloadParameter(c, d).outcome == ApplyOutcome::Written;
  });
  timeCycle("apply, a new macro slot, slot not read back", 5, [](HidDevice& d, ParameterState& c) {
    newMacroSlot(c);
    return inSequence(d, [&] {
      const MacroRecord& r = c.macroSlots.slot(1);
      return parameters(d, c) && d.WriteBlock(MacroSlotAddress(1) - 33, kMacroNameSize, r.name).complete() &&
             d.WriteBlock(MacroSlotAddress(1) - 1, kMacroDataSize, r.data).complete();
    });
  });
  timeCycle("fire confirm", 5, [](HidDevice& d, ParameterState& c) {
    setFireMacroRelease(c, 1, true);
    return writeFireAreas(c, d).outcome == FireWriteOutcome::Written;
  });
  timeCycle("fire confirm, areas not read back", 5, [](HidDevice& d, ParameterState& c) {
    setFireMacroRelease(c, 1, true);
    const fire::FireAreas data = fire::makeFireAreas(c.fireMacroBlocks, c.fireMacroDirectory, c.model);
    return inSequence(d, [&] {
      return std::ranges::all_of(data.writes(), [&](const fire::FireAreaWrite& w) {
        return d.WriteBlock(static_cast<std::uint16_t>(w.address), static_cast<std::uint16_t>(w.bytes.size()), w.bytes)
            .complete();
      });
    });
  });
}

}  // namespace

int main(int argc, char** argv) {
  readBackFigures();
  if (argc > 1 && std::string(argv[1]) == "writes") return 0;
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
  keyTest();
  return 0;
}
