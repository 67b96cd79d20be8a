/*
 * Runs the `pointer` command against the desktop's pointer settings through SystemPointer. The
 * whole argument list is checked first: show with an optional --json, or set with NAME=VALUE items
 * that changeOf turns into PointerChange closures. Only then is the user config folder found and
 * the current state read, together with where each value came from. show prints that state; set
 * applies the closures to it in order, writes only the named settings and reports each setting's
 * outcome.
 */
#include <charconv>
#include <functional>
#include <optional>
#include <ostream>

#include "cli/Commands.h"
#include "core/system/PointerSettings.h"
#include "platform/AppFolder.h"
#include "platform/pointer/SystemPointer.h"

namespace orva::cli {
namespace {

constexpr const char* kPointerUsage =
    "usage: orvactl pointer show [--json]\n"
    "       orvactl pointer set speed=1..11 precision=on|off double-click=1..11 wheel=1..11|screen ...\n";

// The loops pair kSettingNames[i] with values[i], where[i] and written.settings[i], so this order
// must match those arrays.
constexpr std::array<const char*, 4> kSettingNames{"speed", "precision", "double-click", "wheel"};

// Accepts only a whole decimal number within kFirstSliderStep..kLastSliderStep; trailing text such
// as "5x" or an empty value fails.
std::optional<int> stepOf(std::string_view text) {
  int step = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), step);
  if (ec != std::errc() || end != text.data() + text.size() || step < kFirstSliderStep || step > kLastSliderStep) {
    return std::nullopt;
  }
  return step;
}

// A change of one setting of the state.
struct PointerChange {
  PointerSetting setting;
  // A closure lets every item be validated before any state exists; runPointer calls it only after
  // reading the current settings.
  std::function<void(PointerState&)> apply;
};

// NAME=VALUE as a change of the state; nothing, with the reason, when it is
// no setting or no value of it.
std::optional<PointerChange> changeOf(const std::string& item, std::string& error) {
  // Without '=' the whole item is the name and the value is empty, so "speed" alone fails as
  // "speed takes 1..11" and "precision" alone as "precision takes on or off".
  const std::size_t eq = item.find('=');
  const std::string name = item.substr(0, eq);
  const std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
  if (name == "precision") {
    if (value != "on" && value != "off") return error = "precision takes on or off", std::nullopt;
    return PointerChange{PointerSetting::Precision, [on = value == "on"](PointerState& s) { setPrecision(s, on); }};
  }
  if (name != "speed" && name != "double-click" && name != "wheel") {
    return error = "unknown pointer setting '" + name + "' (speed, precision, double-click, wheel)", std::nullopt;
  }
  // screen is accepted for the wheel only; "speed=screen" falls through to stepOf and is refused.
  if (name == "wheel" && value == "screen") {
    return PointerChange{PointerSetting::Wheel,
                         [](PointerState& s) { setPointerStep(s, PointerSlider::Wheel, kScrollOneScreen); }};
  }
  const std::optional<int> step = stepOf(value);
  // Sets error and returns empty in one expression through the comma operator, as every refusal in
  // this function does.
  if (!step) return error = name + " takes 1..11" + (name == "wheel" ? " or screen" : ""), std::nullopt;
  const PointerSlider slider = name == "speed"          ? PointerSlider::Speed
                               : name == "double-click" ? PointerSlider::DoubleClick
                                                        : PointerSlider::Wheel;
  const PointerSetting setting = name == "speed"          ? PointerSetting::Speed
                                 : name == "double-click" ? PointerSetting::DoubleClick
                                                          : PointerSetting::Wheel;
  return PointerChange{setting, [slider, step = *step](PointerState& s) { setPointerStep(s, slider, step); }};
}

const char* outcomeWord(PointerOutcome outcome) {
  switch (outcome) {
    case PointerOutcome::Applied: return "applied";
    case PointerOutcome::Kept: return "kept";
    case PointerOutcome::Failed: return "not applied";
  }
  return "?";
}

std::string wheelText(const PointerState& state) {
  return state.screenAtATime() ? "screen" : std::to_string(state.WheelStep);
}

// Escapes only double quotes and backslashes, so a"b becomes "a\"b".
std::string jsonText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void show(std::ostream& out, const PointerState& state, const std::array<std::string, 4>& where, bool json) {
  const std::array<std::string, 4> values{std::to_string(state.SpeedStep), state.precision() ? "on" : "off",
                                          std::to_string(state.DoubleClickStep), wheelText(state)};
  if (!json) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      out << kSettingNames[i] << "=" << values[i] << "  (" << where[i] << ")\n";
    }
    return;
  }
  // In JSON precision is a boolean and wheel is either a number or the string "screen", followed
  // by a where object keyed by setting name.
  out << "{\"speed\": " << state.SpeedStep << ", \"precision\": " << (state.precision() ? "true" : "false")
      << ", \"double-click\": " << state.DoubleClickStep << ", \"wheel\": "
      << (state.screenAtATime() ? jsonText("screen") : std::to_string(state.WheelStep)) << ",\n \"where\": {";
  for (std::size_t i = 0; i < where.size(); ++i) {
    out << (i ? ", " : "") << jsonText(kSettingNames[i]) << ": " << jsonText(where[i]);
  }
  out << "}}\n";
}

}  // namespace

// The desktop's pointer settings as the advanced page shows and changes
// them. No mouse is opened: they are the desktop's, not the mouse's.
int runPointer(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string sub = args.empty() ? std::string() : args[0];
  const bool json = sub == "show" && args.size() == 2 && args[1] == "--json";
  // Exactly three forms pass: show, show --json, and set with at least one item; "show --json
  // extra" and a bare set get the usage text.
  if (!(sub == "show" && (args.size() == 1 || json)) && !(sub == "set" && args.size() > 1)) {
    err << "orvactl: pointer: " << (sub.empty() ? "no subcommand given" : "bad arguments") << "\n" << kPointerUsage;
    return kExitUsage;
  }
  // Checked whole before anything is read or written.
  std::vector<PointerChange> changes;
  // The sub == "set" test keeps show from parsing anything, and the first bad item ends the
  // command before the folder is looked up or anything is read.
  for (std::size_t i = 1; sub == "set" && i < args.size(); ++i) {
    std::string error;
    const std::optional<PointerChange> change = changeOf(args[i], error);
    if (!change) {
      err << "orvactl: pointer set: " << error << "\n";
      return kExitUsage;
    }
    changes.push_back(*change);
  }
  std::string folderError;
  const std::optional<std::string> folder = userConfigFolder(folderError);
  if (!folder) {
    err << "orvactl: pointer: " << folderError << "\n";
    return kExitFailed;
  }
  const auto system = SystemPointer::forThisSession(*folder);
  SystemPointer::Places from;
  PointerState state;
  // from receives where each value was read, in kSettingNames order, for show to print beside it.
  RefreshMouseSystemParameters(state, system->read(&from));
  if (sub == "show") {
    show(out, state, from, json);
    return kExitDone;
  }
  // The file takes the settings named here, not the desktop's other values.
  PointerSettingSet named{};
  // Items apply in command-line order to the state read above, so a repeated name keeps its last
  // value: "speed=3 speed=5" writes 5.
  for (const PointerChange& change : changes) {
    change.apply(state);
    named[indexOf(change.setting)] = true;
  }
  // Every setting's outcome is printed even after one fails; the exit status becomes kExitFailed
  // when any setting failed or when notKept is not empty.
  const PointerWrite written = system->write(ApplyMouseSettings(state), named);
  int exit = kExitDone;
  for (std::size_t i = 0; i < written.settings.size(); ++i) {
    const SettingOutcome& outcome = written.settings[i];
    out << kSettingNames[i] << ": " << outcomeWord(outcome.outcome);
    if (!outcome.why.empty()) out << " (" << outcome.why << ")";
    out << "\n";
    if (outcome.outcome == PointerOutcome::Failed) exit = kExitFailed;
  }
  if (!written.notKept.empty()) {
    err << "orvactl: pointer set: the values could not be kept: " << written.notKept << "\n";
    exit = kExitFailed;
  }
  return exit;
}

}  // namespace orva::cli
