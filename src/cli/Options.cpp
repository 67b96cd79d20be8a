/*
 * Holds the help text and turns the argument list into CliOptions. Global options are read left to
 * right until the first word that does not start with two dashes. That word becomes the command,
 * and everything after it passes untouched as the command's arguments, so dashed words after the
 * command belong to the command. Checks that need the whole line, such as a fault or button list
 * needing a virtual file, run after the loop, so the order of options does not matter.
 */
#include "cli/Options.h"

namespace orva::cli {

const char* usageText() {
  return "usage: orvactl [--virtual FILE [--virtual-faults LIST] [--virtual-buttons LIST]] [--trace] COMMAND\n"
         "\n"
         "commands:\n"
         "  devices                list the mouse's HID interfaces: path, vendor:product, release, feature length\n"
         "  info                   readiness, parameter access, chip code, identity bytes, accepted or not\n"
         "  read [--full] OUT      identity check, then read 255 (or all 2048) bytes; OUT is a 2048-byte image\n"
         "  apply [--force] IMAGE  parameter write of IMAGE's bytes 0..254, read back, as the Apply button writes them\n"
         "  write [--force] IMAGE  whole-image write with read-back verification, as Load Profile does,\n"
         "                         after keeping what the mouse held as a backup\n"
         "                         (IMAGE: a 2048-byte image; --force writes one made for another model)\n"
         "  backups                the backups kept before whole-image writes, newest first\n"
         "  restore N              write backup N back whole, verified (1 = newest)\n"
         "  show [--json] [IMAGE]  the settings of IMAGE (or of the mouse, or of default image 1)\n"
         "  set [--image FILE] SETTING=VALUE ...\n"
         "                         change settings as the window does, then apply them to the mouse,\n"
         "                         or write them into the profile FILE (made from default image 1 when\n"
         "                         missing); show prints every SETTING=VALUE (p1.button1..p2.button9,\n"
         "                         dpi.*, led.*, fire.*, longpress, gunpress)\n"
         "  pointer show [--json]  the desktop's pointer settings and where each is kept\n"
         "  pointer set speed=1..11 precision=on|off double-click=1..11 wheel=1..11|screen ...\n"
         "                         change them as the advanced page does (no mouse needed)\n"
         "  keytest                press the mouse's buttons: one line per press, until five seconds\n"
         "                         pass without one\n"
         "  macros [--library FILE] list | show N | new NAME | rename N NAME | delete N |\n"
         "         export N OUT | import IN | export-all OUT | import-all IN\n"
         "                         the PC macro library (Macro.bin in the program's data folder)\n"
         "\n"
         "options:\n"
         "  --virtual FILE          use the virtual mouse whose memory is kept in FILE\n"
         "                          (created when missing, saved when the command ends)\n"
         "  --virtual-faults LIST   comma list: noack, status=N, noaccess, chip=N, stuck=ADDR,\n"
         "                          unplug-after=N, nack-every=N\n"
         "  --virtual-buttons LIST  presses the virtual mouse reports to keytest: WORD@SECONDS, ...\n"
         "                          (the status word, from the test's start)\n"
         "  --trace                 print every feature report on stderr\n"
         "\n"
         "exit status: 0 done, 1 the device or the operation failed, 2 bad usage or input\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& argv) {
  CliOptions o;
  std::size_t i = 0;
  // Takes the next argument as the value and moves i past it, or returns false when the option is
  // last. The value may itself look like an option: "--virtual --trace" takes "--trace" as the
  // file.
  auto needValue = [&](std::optional<std::string>& target) {
    if (i + 1 >= argv.size()) return false;
    target = argv[++i];
    return true;
  };
  for (; i < argv.size(); ++i) {
    const std::string& a = argv[i];
    // Help returns no options and an empty error, which the caller tells apart from a usage error.
    if (a == "--help" || a == "-h") return {};
    if (a == "--trace") {
      o.trace = true;
    } else if (a == "--virtual") {
      // An empty file name is refused here. An empty fault or button list still passes.
      if (!needValue(o.virtualFile) || o.virtualFile->empty()) return {std::nullopt, "--virtual needs a FILE"};
    } else if (a == "--virtual-faults") {
      if (!needValue(o.virtualFaults)) return {std::nullopt, "--virtual-faults needs a LIST"};
    } else if (a == "--virtual-buttons") {
      if (!needValue(o.virtualButtons)) return {std::nullopt, "--virtual-buttons needs a LIST"};
    } else if (a.starts_with("--")) {
      return {std::nullopt, "unknown option " + a};
    } else {
      o.command = a;
      // For argv {"--trace", "read", "out.bin"}, i is 1 here, so args becomes {"out.bin"}.
      o.args.assign(argv.begin() + static_cast<long>(i) + 1, argv.end());
      break;
    }
  }
  // Also reached when the arguments run out before a command, as with only "--trace".
  if (o.command.empty()) return {std::nullopt, "no command given"};
  // These checks run after the loop, so "--virtual-faults L --virtual F" is accepted as well as
  // the reverse order.
  if (o.virtualFaults && !o.virtualFile) return {std::nullopt, "--virtual-faults needs --virtual FILE"};
  if (o.virtualButtons && !o.virtualFile) return {std::nullopt, "--virtual-buttons needs --virtual FILE"};
  return {o, {}};
}

}  // namespace orva::cli
