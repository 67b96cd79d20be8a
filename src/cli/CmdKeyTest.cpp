#include <cstdio>
#include <ostream>

#include "cli/Commands.h"
#include "core/session/KeyTest.h"

namespace orva::cli {

// The engineering page's key test: one line per press, until five seconds
// pass without one. A stop signal ends it too; the mouse then still gets
// SystemReload and End.
int runKeyTestCommand(CommandContext& ctx) {
  if (!ctx.options.args.empty()) {
    ctx.err << "orvactl: keytest takes no arguments\n";
    return kExitUsage;
  }
  HidDevice& device = ctx.session.device();
  if (!ctx.session.openMouse(ctx.err)) return kExitFailed;
  ctx.err << "press the mouse's buttons; the test ends after five seconds without a press\n";
  const KeyTestResult result = runKeyTest(
      device, ctx.session.clock(), [&device] { return device.stopRequested(); },
      [&ctx](const KeyTestEvent& event) {
        if (event.kind == KeyTestEventKind::Press) {
          const KeyTestButton& button = kKeyTestButtons[static_cast<std::size_t>(event.button - 1)];
          ctx.out << "button " << event.button << " (" << button.name << ")" << std::endl;
        } else if (event.kind == KeyTestEventKind::OtherBits) {
          char bits[8];
          std::snprintf(bits, sizeof bits, "0x%04X", event.bits);
          ctx.out << "other bits " << bits << std::endl;
        }
      });
  switch (result.end) {
    case KeyTestEnd::Quiet:
      ctx.err << "no press for five seconds: the test has ended\n";
      return kExitDone;
    case KeyTestEnd::Cancelled:
      return kExitDone;  // the stop signal gives the exit status
    case KeyTestEnd::NoAnswer:
    case KeyTestEnd::StoppedAnswering:
      break;
  }
  ctx.err << "orvactl: keytest: " << result.reason << "\n";
  return kExitFailed;
}

}  // namespace orva::cli
