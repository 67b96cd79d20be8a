/*
 * Renders a parameter state as plain text or as JSON. collect gathers the DPI, LED, fire key,
 * identity and orientation facts from the checked sections and the model. slotMacros decodes the
 * device macro slots whose names are in use, and fireMacros reads each fire macro block with its
 * key slot. settingValues gives the SETTING=VALUE pairs. Both printers walk these sources in the
 * same order, so a fact added to one output belongs in the other. The JSON is assembled by hand,
 * and names, macro lines and settings go through jsonString.
 */
#include "cli/SettingsReport.h"

#include <array>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/session/NamedSettings.h"
#include "core/fire/FirePhaseFields.h"
#include "core/keys/KeyCode.h"
#include "core/macros/KeyTableNames.h"
#include "core/session/ButtonNames.h"
#include "core/macros/MacroCodec.h"
#include "core/macros/MacroName.h"

namespace orva::cli {

namespace {

// Indexed directly by cb_SensorOri (0 when unset), so the order must follow that value's order.
constexpr std::array<const char*, 8> kOrientationNames = {"0°", "90°", "180°", "270°", "X mirrored",
                                                           "Y mirrored", "XY swapped, inverted", "XY swapped"};

// The facts both outputs show, taken from the checked sections.
struct Settings {
  // One DPI level: its raw table index, the DPI that index names when it lies inside kDpiValues,
  // and its colour.
  struct Level {
    int index;
    std::optional<int> dpi;
    Rgb color;
  };
  int count, current, keyMode;
  std::array<Level, kDpiLevels> levels;
  const char* ledType;
  bool ledOff, fullBrightness;
  int ledMode, ledStep;
  std::optional<int> ledCount;
  // The seven mode check boxes, printed under "led" in the JSON.
  std::array<bool, 7> modesEnabled;
  bool continuous;
  // countIndex is zero-based, so the text shows countIndex + 1 shots. interval is in 8 ms steps,
  // so 25 shows as a 200 ms pause.
  int countIndex, interval;
  int manufacturer, product;
  int orientation;
};

const char* ledTypeName(std::optional<LedType> type) {
  // An unset type reads as MCULED. The return after the switch covers a value outside the four
  // named ones.
  switch (type.value_or(LedType::MCULED)) {
    case LedType::MCULED: return "MCULED";
    case LedType::RBLED: return "RBLED";
    case LedType::SyncLED: return "SyncLED";
    case LedType::BreLED: return "BreLED";
  }
  return "MCULED";
}

Settings collect(const ParameterState& c) {
  const ParamSections& s = c.sections;
  const ParamModel& m = c.model;
  Settings r{};
  r.count = s.at(kDpiCount);
  // Stored zero-based, so a stored 0 shows as level 1. An unset key mode likewise shows as 1.
  r.current = s.at(kCurrentDpi) + 1;
  r.keyMode = m.cb_KeyMode.value_or(0) + 1;
  for (int k = 0; k < kDpiLevels; ++k) {
    const int index = s.at(kDpiIndexes + k);
    // An index at or past kDpiValueItems names no DPI. Such a level carries only its index, which
    // the text prints as "no value (N)".
    r.levels[k] = {index, index < kDpiValueItems ? std::optional<int>(kDpiValues[index]) : std::nullopt,
                   m.edt_CPIColor[k]};
  }
  r.ledType = ledTypeName(m.ledType);
  r.ledOff = m.rb_LEDOff.value_or(false);
  // Only the low three bits of the LED byte are the mode: 0x2B gives 3.
  r.ledMode = s.at(kLedState) & 0x07;
  r.ledStep = m.edt_MCULEDCrtStep;
  r.fullBrightness = m.rb_MCULED3Control.value_or(false);
  // The count the LED nibble gives; 10..15 give none.
  if ((s.at(kLedLook) >> 4) <= 9) r.ledCount = 13 - (s.at(kLedLook) >> 4);
  r.modesEnabled = m.cb_Mode;
  r.continuous = m.cb_IsFireContinue;
  r.countIndex = s.at(kFireCount);
  r.interval = m.edt_FireTime;
  r.manufacturer = m.edt_VendorID;
  r.product = m.edt_ProductID;
  r.orientation = m.cb_SensorOri.value_or(0);
  return r;
}

// A device macro slot in use, decoded.
struct SlotMacro {
  int slot;
  std::string name;
  StopMode stopMode;
  std::optional<Repetition> repetition;
  int repeatCount;
  std::vector<std::string> lines;  // the events, without the header line
};

std::vector<SlotMacro> slotMacros(const ParameterState& c) {
  std::vector<SlotMacro> macros;
  // Slots count from 1. Slots whose names are not in use are skipped, so the listed slot numbers
  // can have gaps.
  for (int slot = 1; slot <= kMacroSlotCount; ++slot) {
    const MacroRecord& record = c.macroSlots.slot(slot);
    if (!macroNameInUse(record.name)) continue;
    // The stop mode comes from the raw data, so a macro that fails to decode is still listed, with
    // no repetition, count 0 and no lines.
    SlotMacro m{slot, macroNameText(record.name), stopModeOf(record.data), std::nullopt, 0, {}};
    if (const auto decoded = DecodeMacro(record.data, keyTableMacroNames())) {
      m.repetition = decoded->options.repetition;
      m.repeatCount = decoded->options.repeatCount;
      m.lines.assign(decoded->lines.begin() + 1, decoded->lines.end());
    }
    macros.push_back(std::move(m));
  }
  return macros;
}

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      // Eight bytes hold the six-character escape and its terminator.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", c);
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string jsonBool(bool b) { return b ? "true" : "false"; }

std::string jsonRgb(const Rgb& c) {
  return "[" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) + "]";
}

std::string jsonButtons(const ProfileCodes& codes, const ProfileNames& names) {
  std::string out = "[";
  for (int b = 0; b < kButtons; ++b) {
    // Each button takes its own indented line. The code goes between quotes as it stands, while
    // the name goes through jsonString.
    out += std::string(b ? ",\n      " : "\n      ") + "{\"code\": \"" + codes[b] + "\", \"name\": " + jsonString(names[b]) + "}";
  }
  return out + "]";
}

// No repetition or Once gives null, Endless gives the string "infinite", and anything else gives
// the decoded count as a number.
std::string jsonRepeat(const SlotMacro& m) {
  if (!m.repetition || *m.repetition == Repetition::Once) return "null";
  if (*m.repetition == Repetition::Endless) return "\"infinite\"";
  return std::to_string(m.repeatCount);
}

}  // namespace

// A fire macro as the fire page shows it, and its key slot as the image holds it.
struct FireMacroFacts {
  int index;
  StopMode stopMode;
  std::optional<int> shots, x, y, pauseMs;  // unset: the block holds no such event
  int yOffset;
  Rgb colour;
  std::string keySlot;
};

// Fire macros are numbered from 1. Macro i's key slot is the kKeyCodeSize bytes at
// kFireMacroKeys.offset + kKeyCodeSize * i, so the third macro's slot starts 2 * kKeyCodeSize
// bytes in.
std::vector<FireMacroFacts> fireMacros(const ParameterState& c) {
  std::vector<FireMacroFacts> facts;
  for (int i = 0; i < kFireMacroCount; ++i) {
    const fire::FirePhase phase = fire::FillPhaseFields(c.fireMacroBlocks[i]);
    // Gives the value the block holds for one field, or nothing, which prints as null in JSON and
    // as "no ..." in text.
    const auto held = [&](fire::FireField field) { return fire::heldFieldValue(phase, field); };
    KeyCode slot{};
    for (int b = 0; b < kKeyCodeSize; ++b) slot[b] = c.sections.at(kFireMacroKeys.offset + kKeyCodeSize * i + b);
    facts.push_back({i + 1, stopModeOf(c.fireMacroBlocks[i]), held(fire::FireField::Count), held(fire::FireField::X),
                     held(fire::FireField::Y), held(fire::FireField::Pause), c.model.edt_YOffset[i],
                     c.model.edt_FireMacroColor[i], BytesToCodeText(slot)});
  }
  return facts;
}

std::string jsonNumber(const std::optional<int>& value) { return value ? std::to_string(*value) : "null"; }

std::string fireMacroText(const FireMacroFacts& f) {
  // A missing value reads "no pause"; a present one reads, for example, "pause 40 ms". The unit is
  // left off when it is empty.
  const auto field = [](const std::optional<int>& value, const std::string& name, const std::string& unit = "") {
    return value ? name + " " + std::to_string(*value) + unit : "no " + name;
  };
  return std::string(f.stopMode == StopMode::StopOnRelease ? "stops when released" : "plays to the end") + ", " +
         field(f.shots, "shots") + ", " + field(f.x, "X") + ", " + field(f.y, "Y") + ", " +
         field(f.pauseMs, "pause", " ms") + ", Y offset " + std::to_string(f.yOffset) + ", colour " +
         jsonRgb(f.colour) + ", key slot " + f.keySlot;
}

void printSettingsJson(std::ostream& out, const SettingsSourceName& source, const ParameterState& cycles,
                       const std::vector<Section>& repaired, KeyNaming naming) {
  const Settings s = collect(cycles);
  // settingValues takes naming before it is moved into buttonNames on the next line, so these two
  // calls must stay in this order.
  const auto settings = settingValues(cycles, {naming, nullptr});
  const KeyNames names = buttonNames(cycles, std::move(naming));
  out << "{\n  \"source\": \"" << source.kind << "\",\n  \"repaired\": [";
  for (std::size_t i = 0; i < repaired.size(); ++i) {
    // Repaired sections are listed by name in the order given, with ", " between them.
    out << (i ? ", " : "") << "\"" << sectionPlace(repaired[i]).name << "\"";
  }
  out << "],\n  \"identity\": [" << s.manufacturer << ", " << s.product << "],\n"
      << "  \"key_mode\": " << s.keyMode << ",\n"
      << "  \"sensor_orientation\": \"" << kOrientationNames[s.orientation] << "\",\n"
      << "  \"dpi\": {\"count\": " << s.count << ", \"current\": " << s.current << ", \"levels\": [";
  for (int k = 0; k < kDpiLevels; ++k) {
    const auto& l = s.levels[k];
    out << (k ? "," : "") << "\n    {\"index\": " << l.index << ", \"dpi\": "
        << (l.dpi ? std::to_string(*l.dpi) : "null") << ", \"color\": " << jsonRgb(l.color) << "}";
  }
  out << "]},\n  \"led\": {\"type\": \"" << s.ledType << "\", \"off\": " << jsonBool(s.ledOff)
      << ", \"mode\": " << s.ledMode << ", \"step\": " << s.ledStep
      << ", \"count\": " << (s.ledCount ? std::to_string(*s.ledCount) : "null")
      << ", \"full_brightness\": " << jsonBool(s.fullBrightness) << ", \"modes_enabled\": [";
  // Exactly seven flags, matching the size of modesEnabled.
  for (int k = 0; k < 7; ++k) out << (k ? ", " : "") << jsonBool(s.modesEnabled[k]);
  out << "]},\n  \"fire_key\": {\"continuous\": " << jsonBool(s.continuous) << ", \"count_index\": " << s.countIndex
      << ", \"interval\": " << s.interval << "},\n"
      << "  \"buttons\": {\"profile1\": " << jsonButtons(cycles.ProfileCodes1, names.ProfileNames1)
      << ",\n    \"profile2\": " << jsonButtons(cycles.ProfileCodes2, names.ProfileNames2) << "},\n"
      << "  \"macros\": [";
  const auto macros = slotMacros(cycles);
  for (std::size_t i = 0; i < macros.size(); ++i) {
    const SlotMacro& m = macros[i];
    out << (i ? "," : "") << "\n    {\"slot\": " << m.slot << ", \"name\": " << jsonString(m.name)
        << ", \"stop_mode\": " << static_cast<int>(m.stopMode) << ", \"repeat\": " << jsonRepeat(m) << ", \"lines\": [";
    for (std::size_t k = 0; k < m.lines.size(); ++k) out << (k ? ", " : "") << jsonString(m.lines[k]);
    out << "]}";
  }
  out << "],\n  \"fire_macros\": [";
  const auto fire = fireMacros(cycles);
  for (std::size_t i = 0; i < fire.size(); ++i) {
    const FireMacroFacts& f = fire[i];
    out << (i ? "," : "") << "\n    {\"index\": " << f.index << ", \"stop_mode\": " << static_cast<int>(f.stopMode)
        << ", \"shots\": " << jsonNumber(f.shots) << ", \"x\": " << jsonNumber(f.x) << ", \"y\": " << jsonNumber(f.y)
        << ", \"pause_ms\": " << jsonNumber(f.pauseMs) << ", \"y_offset\": " << f.yOffset
        << ", \"color\": " << jsonRgb(f.colour) << ", \"key_slot\": \"" << f.keySlot << "\"}";
  }
  out << "],\n  \"settings\": {";
  for (std::size_t i = 0; i < settings.size(); ++i) {
    // Both the setting name and its value are escaped, and the pairs keep the order settingValues
    // gives.
    out << (i ? "," : "") << "\n    " << jsonString(settings[i].first) << ": " << jsonString(settings[i].second);
  }
  out << "}\n}\n";
}

void printSettingsText(std::ostream& out, const SettingsSourceName& source, const ParameterState& cycles,
                       const std::vector<Section>& repaired, KeyNaming naming) {
  const Settings s = collect(cycles);
  const auto settings = settingValues(cycles, {naming, nullptr});
  // As in the JSON printer, naming is used here before it is moved.
  const KeyNames names = buttonNames(cycles, std::move(naming));
  out << "settings of:        " << source.text << "\n";
  // With no repaired sections the line reads "none". Otherwise an empty string is printed and the
  // names follow on the same line.
  out << "repaired sections:  " << (repaired.empty() ? "none" : "");
  for (std::size_t i = 0; i < repaired.size(); ++i) out << (i ? ", " : "") << sectionPlace(repaired[i]).name;
  out << "\nidentity:           " << s.manufacturer << " " << s.product << "\n"
      << "key mode:           " << s.keyMode << "\n"
      << "sensor orientation: " << kOrientationNames[s.orientation] << "\n"
      << "DPI levels:         " << s.count << " in use, level " << s.current << " active\n";
  for (int k = 0; k < kDpiLevels; ++k) {
    const auto& l = s.levels[k];
    // A level outside the DPI table shows its raw index, such as "no value (N)", instead of a DPI.
    out << "  level " << k + 1 << ": " << (l.dpi ? std::to_string(*l.dpi) + " DPI" : "no value (" + std::to_string(l.index) + ")")
        << ", colour " << jsonRgb(l.color) << "\n";
  }
  // A count the LED nibble does not give prints as "?". ledOff reports whether key flash is off.
  out << "LED:                " << s.ledType << ", mode " << s.ledMode << ", step " << s.ledStep << ", "
      << (s.ledCount ? std::to_string(*s.ledCount) : "?") << " LEDs, "
      << (s.fullBrightness ? "full" : "half") << " brightness, key flash " << (s.ledOff ? "off" : "on") << "\n"
      << "fire key:           "
      << (s.continuous ? std::string("continuous") : std::to_string(s.countIndex + 1) + " shot(s)")
      << ", pause " << s.interval * 8 << " ms\n";
  // Profile 1 and profile 2 print one after the other, each with its buttons numbered from 1, the
  // code and then the shown name.
  for (int p = 0; p < 2; ++p) {
    out << "profile " << p + 1 << " buttons:\n";
    const ProfileCodes& codes = p == 0 ? cycles.ProfileCodes1 : cycles.ProfileCodes2;
    const ProfileNames& shown = p == 0 ? names.ProfileNames1 : names.ProfileNames2;
    for (int b = 0; b < kButtons; ++b) out << "  " << b + 1 << ": " << codes[b] << "  " << shown[b] << "\n";
  }
  // Only slots in use appear. A macro that failed to decode shows its header line but no events.
  for (const SlotMacro& m : slotMacros(cycles)) {
    out << "macro slot " << m.slot << ": " << m.name << " ("
        << (m.stopMode == StopMode::StopOnRelease ? "stops when released" : "plays to the end") << ")\n";
    for (const std::string& line : m.lines) out << "  " << line << "\n";
  }
  for (const FireMacroFacts& f : fireMacros(cycles)) out << "fire macro " << f.index << ": " << fireMacroText(f) << "\n";
  // As set takes them, one SETTING=VALUE argument a line.
  out << "settings:\n";
  // The names and values print without escaping, so each line can be passed back to set as it is.
  for (const auto& [name, value] : settings) out << "  " << name << "=" << value << "\n";
}

}  // namespace orva::cli
