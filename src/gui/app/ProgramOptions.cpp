/*
 * Parses command-line arguments into ProgramOptions in a single pass. The first unknown option or
 * bad value returns no options together with a message; the virtual-mouse dependencies are checked
 * after the loop.
 */
#include "gui/app/ProgramOptions.h"

namespace orva::gui {

const char* programUsage() {
  return "usage: orva-config [--virtual-mouse FILE [--virtual-faults LIST] [--virtual-buttons LIST]] [--trace]\n"
         "                   [--language N] [--gun-items]\n"
         "  --virtual-mouse FILE   use the virtual mouse whose memory is FILE (made when missing)\n"
         "  --virtual-faults LIST  make it misbehave: noack, status=N, noaccess, chip=N, stuck=ADDR,\n"
         "                         unplug-after=N, nack-every=N (comma list)\n"
         "  --virtual-buttons LIST presses it reports to the key test: WORD@SECONDS, ... (comma list)\n"
         "  --trace                every feature report on stderr\n"
         "  --language N           start in language N: 1 English, 2 Russian, 3 Chinese\n"
         "  --gun-items            offer the gun items (fire macros) in profile 2's button menu\n";
}

ParsedProgramOptions parseProgramOptions(const QStringList& arguments) {
  ProgramOptions options;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    // Advances i past the value, so the loop does not read the value as an option. For example,
    // with "--language 2" at index 0, i becomes 1 and the loop goes on at 2. At the end of the
    // list it returns nothing and leaves i unchanged.
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= arguments.size()) return std::nullopt;
      return arguments[++i].toStdString();
    };
    if (a == "--trace") {
      options.device.trace = true;
    } else if (a == "--gun-items") {
      options.gunItems = true;
    } else if (a == "--help" || a == "-h") {
      options.help = true;
    } else if (a == "--virtual-mouse" || a == "--virtual-faults" || a == "--virtual-buttons") {
      const auto v = value();
      // An empty value is rejected as firmly as a missing one.
      if (!v || v->empty()) return {std::nullopt, a + " needs a value"};
      (a == "--virtual-mouse"    ? options.device.virtualFile
       : a == "--virtual-faults" ? options.device.virtualFaults
                                 : options.device.virtualButtons) = *v;
    } else if (a == "--language") {
      const auto v = value();
      // Only the exact strings 1, 2 and 3 pass, so stoi cannot throw here.
      if (!v || (*v != "1" && *v != "2" && *v != "3")) return {std::nullopt, "--language needs 1, 2 or 3"};
      options.language = std::stoi(*v);
    } else {
      // Any other word, positional ones included, is an error.
      return {std::nullopt, "unknown option " + a};
    }
  }
  // Checked after the loop, so order does not matter: "--virtual-faults noack --virtual-mouse
  // m.bin" passes.
  if (options.device.virtualFaults && !options.device.virtualFile) {
    return {std::nullopt, "--virtual-faults needs --virtual-mouse"};
  }
  if (options.device.virtualButtons && !options.device.virtualFile) {
    return {std::nullopt, "--virtual-buttons needs --virtual-mouse"};
  }
  return {options, {}};
}

}  // namespace orva::gui
