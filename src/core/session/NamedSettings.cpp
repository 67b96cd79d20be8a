/*
 * Turns SETTING=VALUE arguments into edits of an EditableSettings working copy and lists that
 * copy's values by name. namedSettings builds one static table of NamedSetting entries; each entry
 * carries a parser (read), an applier (set) and a printer (get), and button entries hand their
 * text to assignButton and buttonValue instead. readSettingChange finds the entry and parses the
 * text, and applySettingChange then applies the result to the working copy and prefixes any
 * refusal with name=value. settingValues prints the table in order, moving each profile's first
 * left click to the front of that profile's buttons.
 */
#include "core/session/NamedSettings.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "core/session/SettingValues.h"
#include "core/fire/FireFieldRules.h"
#include "core/fire/FireKeySettings.h"
#include "core/fire/FirePhaseFields.h"
#include "core/keys/AimKeyRewrite.h"
#include "core/keys/ProfileKeys.h"
#include "core/lighting/DpiLevels.h"
#include "core/lighting/LedEffects.h"
#include "core/session/ButtonNames.h"
#include "core/session/SettingEdits.h"

namespace orva {

// One setting of the table: read turns the value text into an int, set applies that int and get
// prints the current value; for button entries all three are null.
struct NamedSetting {
  // Matched exactly against the text before the first '=' of an argument.
  std::string name;
  std::string takes;  // the values it takes, for messages
  // p1.button1 .. p2.button9: the profile (1, 2) and the button (0..8);
  // their values are read when applied, against the working copy.
  std::optional<std::pair<int, int>> button;
  // Nothing for text the setting does not take; when null, readSettingChange only refuses empty
  // text.
  std::function<std::optional<int>(std::string_view)> read;
  // Empty when done; else why the working copy does not take the value.
  std::function<std::string(EditableSettings&, int)> set;
  // The value as set takes it; nothing when the setting has none in this
  // state (a sync LED's mode).
  std::function<std::optional<std::string>(const EditableSettings&)> get;
};

namespace {

const std::string kSwitchTakes = "on, off (or 1, 0)";
const std::string kDpiTakes = "500, 800, 1000, 1200, 1600, 2000, 2400, 3200, 4000, 4800, 6400, 8000 (or the index 0..11)";
const std::string kButtonTakes =
    "a function's name as the window shows it (\"Right Click\", \"DPI +\", \"Ctrl+A\"), a macro of the library "
    "or a code of six hex digits";
// Returned word for word by dpi.aim's set when setAimValue reports NoAimKey.
constexpr std::string_view kNoAimKey = "Please select an AIM Key in Profile!";  // the window's own words

// A value that is one word of a list, each word standing for a number.
struct Choice {
  std::string_view text;
  int value;
};

// Exact, case-sensitive match on the word, with the first matching entry winning; the list is
// moved into the returned function, which owns it from then on.
std::function<std::optional<int>(std::string_view)> readChoice(std::vector<Choice> choices) {
  return [choices = std::move(choices)](std::string_view text) -> std::optional<int> {
    const auto found = std::ranges::find(choices, text, &Choice::text);
    if (found == choices.end()) return std::nullopt;
    return found->value;
  };
}

std::function<std::optional<int>(std::string_view)> readRange(int low, int high) {
  return [low, high](std::string_view text) { return readNumber(text, low, high); };
}

// The sensor's mountings by their item in its list.
const std::vector<Choice>& orientationChoices() {
  static const std::vector<Choice> choices{{"0", 0},        {"90", 1},       {"180", 2},         {"270", 3},
                                           {"mirror-x", 4}, {"mirror-y", 5}, {"swap-invert", 6}, {"swap", 7}};
  return choices;
}

// For example, range(1, 7) gives "1..7", the form used in the takes texts and refusals.
std::string range(int low, int high) { return std::to_string(low) + ".." + std::to_string(high); }

// Maps readSwitch's answer to 1 or 0 so that it fits read's int; nothing when readSwitch takes no
// value.
std::optional<int> readSwitchValue(std::string_view text) {
  const auto on = readSwitch(text);
  if (!on) return std::nullopt;
  return *on ? 1 : 0;
}

// An empty pair, with neither radio checked, prints "none".
std::string pairText(const RadioPair& pair, std::string_view on, std::string_view off) {
  if (!pair) return "none";
  return std::string(*pair ? on : off);
}

// The offset turns a zero-based item into the number shown: item 2 with offset 1 prints "3", and
// an unselected box prints "none".
std::string comboText(const ComboIndex& combo, int offset) {
  return combo ? std::to_string(*combo + offset) : std::string("none");
}

// An on/off setting shown from a radio pair (led.light is on when its "off"
// radio is not checked) and changed by `set`.
NamedSetting switchSetting(std::string name, RadioPair ParamModel::*pair, void (*set)(EditableSettings&, bool),
                           bool onMeansSet = true) {
  // get prints on when the pair's value equals onMeansSet; led.light passes rb_LEDOff with false,
  // so an unchecked off radio prints on.
  return {std::move(name), kSwitchTakes, std::nullopt, readSwitchValue,
          [=](EditableSettings& s, int on) {
            set(s, on != 0);
            return std::string();
          },
          [=](const EditableSettings& s) -> std::optional<std::string> {
            const RadioPair& p = s.model.*pair;
            return p ? switchText(*p == onMeansSet) : "none";
          }};
}

// A colour setting: #rrggbb or r,g,b, carried through set as one number.
NamedSetting colourSetting(std::string name, std::function<void(EditableSettings&, const Rgb&)> set,
                           std::function<Rgb(const EditableSettings&)> get) {
  return {std::move(name), "#rrggbb or r,g,b (0..255 each)", std::nullopt,
          [](std::string_view text) -> std::optional<int> {
            const auto c = readColour(text);
            if (!c) return std::nullopt;
            // The three components are packed into one int, red highest: 255,128,0 gives 0xFF8000,
            // and set unpacks them with the same shifts.
            return ((*c)[0] << 16) | ((*c)[1] << 8) | (*c)[2];
          },
          [set](EditableSettings& s, int rgb) {
            set(s, {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF});
            return std::string();
          },
          [get](const EditableSettings& s) -> std::optional<std::string> { return colourText(get(s)); }};
}

// The kinds by the names people use, then by the program's own.
const std::vector<Choice> kLedKinds = {
    {"streamer", int(LedType::MCULED)}, {"two-colour", int(LedType::RBLED)}, {"sync", int(LedType::SyncLED)},
    {"breathing", int(LedType::BreLED)}, {"MCULED", int(LedType::MCULED)},  {"RBLED", int(LedType::RBLED)},
    {"SyncLED", int(LedType::SyncLED)},  {"BreLED", int(LedType::BreLED)}};

std::string kindText(std::optional<LedType> kind) {
  if (!kind) return "none";
  // Looks up the first entry whose value is the kind, which is its people's word.
  return std::string(std::ranges::find(kLedKinds, int(*kind), &Choice::value)->text);
}

// The current mode of the streamer or the two-colour kind; nothing for the
// kinds without modes.
std::optional<ComboIndex> currentLedMode(const ParamModel& m) {
  // An empty outer value means the kind has no modes (the setting is left out of the list); an
  // empty inner value means no mode is selected and prints "none".
  if (m.ledType == LedType::MCULED) return m.cb_MCULEDCurrentMode;
  if (m.ledType == LedType::RBLED) return m.cb_RBLEDCurrentMode;
  return std::nullopt;
}

// Names the current kind, as in "the sync LED has no speed; set led.kind=streamer first".
std::string notForThisKind(const EditableSettings& s, std::string_view what, std::string_view kinds) {
  return "the " + kindText(s.model.ledType) + " LED has no " + std::string(what) + "; set led.kind=" +
         std::string(kinds) + " first";
}

// Built profile-major, button 1 to last, which is what settingValues relies on: profile p's button
// b sits at index (p-1)*kButtons + b of its list.
std::vector<NamedSetting> buttonSettings() {
  std::vector<NamedSetting> settings;
  for (int profile = 1; profile <= kProfileCount; ++profile) {
    for (int button = 0; button < kButtons; ++button) {
      // Null read, set and get, because the button field sends these entries down their own path.
      settings.push_back({"p" + std::to_string(profile) + ".button" + std::to_string(button + 1), kButtonTakes,
                          std::pair(profile, button), nullptr, nullptr, nullptr});
    }
  }
  return settings;
}

std::vector<NamedSetting> dpiSettings() {
  std::vector<NamedSetting> settings;
  // get prints cb_CPIStep plus kMinDpiCount, so item 0 of the box stands for kMinDpiCount levels.
  settings.push_back({"dpi.count", range(kMinDpiCount, kMaxDpiCount), std::nullopt,
                      readRange(kMinDpiCount, kMaxDpiCount),
                      [](EditableSettings& s, int count) {
                        setDpiCount(s, count);  // the highest level in use becomes the active one
                        return std::string();
                      },
                      [](const EditableSettings& s) { return comboText(s.model.cb_CPIStep, kMinDpiCount); }});
  // read admits every level up to kMaxDpiCount because it cannot see the working copy;
  // setActiveDpi checks the count in use, and with 4 levels the refusal ends "it takes 1..4".
  settings.push_back({"dpi.active", "1..dpi.count", std::nullopt, readRange(1, kMaxDpiCount),
                      [](EditableSettings& s, int level) -> std::string {
                        if (setActiveDpi(s, level) == EditRefusal::None) return {};
                        const int count = dpiCount(s.model);
                        return std::to_string(count) + " levels are in use (dpi.count): it takes " + range(1, count);
                      },
                      [](const EditableSettings& s) { return comboText(s.model.cb_CurrentCPI, 1); }});
  for (int k = 0; k < kDpiLevels; ++k) {
    // The value is readDpi's index 0..11 from kDpiTakes; entry k edits level k + 1.
    settings.push_back({"dpi.level" + std::to_string(k + 1), kDpiTakes, std::nullopt, readDpi,
                        [k](EditableSettings& s, int index) {
                          setDpiLevel(s, k + 1, index);
                          return std::string();
                        },
                        [k](const EditableSettings& s) { return dpiText(s.model.cb_CPI[k]); }});
  }
  for (int k = 0; k < kDpiLevels; ++k) {
    // One colour entry per DPI level, each stored in edt_CPIColor at the level's zero-based place.
    settings.push_back(colourSetting("dpi.colour" + std::to_string(k + 1),
                                     [k](EditableSettings& s, const Rgb& c) { setDpiColour(s, k + 1, c); },
                                     [k](const EditableSettings& s) { return s.model.edt_CPIColor[k]; }));
  }
  settings.push_back({"dpi.aim", kDpiTakes, std::nullopt, readDpi,
                      [](EditableSettings& s, int index) -> std::string {
                        // The index 0..11 fits the uint8_t the aim value is kept in.
                        if (setAimValue(s, static_cast<std::uint8_t>(index)) == EditRefusal::NoAimKey) {
                          return std::string(kNoAimKey);
                        }
                        return {};
                      },
                      [](const EditableSettings& s) -> std::optional<std::string> {
                        // No value while RefreshAIMKey finds no aim key in either profile's codes,
                        // so the list then leaves dpi.aim out.
                        if (!RefreshAIMKey(s.ProfileCodes1, s.ProfileCodes2)) return std::nullopt;
                        return dpiText(s.AimValue);
                      }});
  return settings;
}

// The streamer modes before the current mode: enabling modes selects the
// first, as the window's mode box does.
std::vector<NamedSetting> ledSettings() {
  std::vector<NamedSetting> settings;
  settings.push_back({"led.kind", "streamer, two-colour, sync, breathing (or MCULED, RBLED, SyncLED, BreLED)",
                      std::nullopt, readChoice(kLedKinds),
                      [](EditableSettings& s, int kind) {
                        // Reads the kind through the same list as the other words, so every entry
                        // maps to one of the four LedType values.
                        setLedKind(s, static_cast<LedType>(kind));  // mode 2 of a kind that has modes
                        return std::string();
                      },
                      [](const EditableSettings& s) { return kindText(s.model.ledType); }});
  // Speed and the enabled modes are encoded for the streamer kind only.
  settings.push_back({"led.modes", "a list of the modes 1..7 such as 1,2,5, or none", std::nullopt,
                      [](std::string_view text) -> std::optional<int> {
                        const auto modes = readModes(text);
                        if (!modes) return std::nullopt;
                        int bits = 0;
                        // Element k of the mode set becomes bit k: elements 0, 1 and 4 set give
                        // 0b10011, 19, and set unpacks the same bits back into a LedModeSet.
                        for (int k = 0; k < kLedModeItems; ++k) bits |= (*modes)[k] << k;
                        return bits;
                      },
                      [](EditableSettings& s, int bits) -> std::string {
                        LedModeSet enabled{};
                        for (int k = 0; k < kLedModeItems; ++k) enabled[k] = (bits >> k) & 1;
                        if (setLedModes(s, enabled) != EditRefusal::None) return notForThisKind(s, "modes", "streamer");
                        return {};
                      },
                      [](const EditableSettings& s) -> std::optional<std::string> {
                        // Printed only for the streamer kind, the one whose modes are encoded.
                        if (s.model.ledType != LedType::MCULED) return std::nullopt;
                        return modesText(s.model.cb_Mode);
                      }});
  settings.push_back({"led.mode", range(1, kLedModeItems), std::nullopt, readRange(1, kLedModeItems),
                      [](EditableSettings& s, int mode) -> std::string {
                        // setLedMode refuses for kinds without modes; the message names the two
                        // kinds that have them.
                        if (setLedMode(s, mode) != EditRefusal::None) {
                          return notForThisKind(s, "mode", "streamer or two-colour");
                        }
                        return {};
                      },
                      [](const EditableSettings& s) -> std::optional<std::string> {
                        const auto current = currentLedMode(s.model);
                        if (!current) return std::nullopt;
                        return comboText(*current, 1);
                      }});
  settings.push_back({"led.speed", range(0, kMaxLedSpeedStep), std::nullopt, readRange(0, kMaxLedSpeedStep),
                      [](EditableSettings& s, int step) -> std::string {
                        // The refusal is reported against whatever kind the working copy holds at
                        // that moment.
                        if (setLedSpeed(s, step) != EditRefusal::None) return notForThisKind(s, "speed", "streamer");
                        return {};
                      },
                      [](const EditableSettings& s) -> std::optional<std::string> {
                        if (s.model.ledType != LedType::MCULED) return std::nullopt;
                        return std::to_string(s.model.edt_MCULEDCrtStep);
                      }});
  // Shown on when rb_LEDOff is not checked, hence onMeansSet false.
  settings.push_back(switchSetting("led.light", &ParamModel::rb_LEDOff, setLedLit, /*onMeansSet=*/false));
  settings.push_back({"led.count", range(kMinLedCount, kMaxLedCount), std::nullopt,
                      readRange(kMinLedCount, kMaxLedCount),
                      [](EditableSettings& s, int count) {
                        setLedCount(s, count);
                        return std::string();
                      },
                      [](const EditableSettings& s) { return std::to_string(s.model.edt_MCULEDNum); }});
  // "full" reads as 1 and "half" as 0; get prints from rb_MCULED3Control, whose true means full.
  settings.push_back({"led.brightness", "full, half", std::nullopt, readChoice({{"full", 1}, {"half", 0}}),
                      [](EditableSettings& s, int full) {
                        setLedFullBrightness(s, full != 0);
                        return std::string();
                      },
                      [](const EditableSettings& s) { return pairText(s.model.rb_MCULED3Control, "full", "half"); }});
  // The L and M DPI lights share one setter, told apart by the DpiLight value.
  settings.push_back(switchSetting("led.l-dpi", &ParamModel::rb_LCPIOn,
                                   [](EditableSettings& s, bool on) { setDpiLight(s, DpiLight::L, on); }));
  settings.push_back(switchSetting("led.m-dpi", &ParamModel::rb_B4CPIOn,
                                   [](EditableSettings& s, bool on) { setDpiLight(s, DpiLight::M, on); }));
  settings.push_back({"sensor.orientation", "0, 90, 180, 270, mirror-x, mirror-y, swap-invert, swap", std::nullopt,
                      readChoice(orientationChoices()),
                      [](EditableSettings& s, int item) {
                        setSensorOrientation(s, item);
                        return std::string();
                      },
                      [](const EditableSettings& s) -> std::optional<std::string> {
                        // No selected item prints "none"; otherwise the item is used as a position
                        // in orientationChoices.
                        if (!s.model.cb_SensorOri) return "none";
                        return std::string(orientationChoices().at(*s.model.cb_SensorOri).text);
                      }});
  settings.push_back(switchSetting("fire.fn", &ParamModel::rb_FireFnOn, setFireWithFn));
  settings.push_back({"smoothing", kSwitchTakes, std::nullopt, readSwitchValue,
                      [](EditableSettings& s, int on) {
                        setSmoothing(s, on != 0);
                        return std::string();
                      },
                      [](const EditableSettings& s) { return switchText(s.model.cb_Smooth); }});
  // Before the active profile: a mouse that does not keep its key mode
  // starts in profile 1.
  settings.push_back(switchSetting("keymode.saved", &ParamModel::rb_Save, setKeyModeSaved));
  // profile.active is applied with the profile number and printed as the key mode item plus one.
  settings.push_back({"profile.active", "1, 2", std::nullopt, readRange(1, 2),
                      [](EditableSettings& s, int profile) {
                        setActiveProfile(s, profile);
                        return std::string();
                      },
                      [](const EditableSettings& s) -> std::optional<std::string> {
                        return s.model.cb_KeyMode ? std::to_string(*s.model.cb_KeyMode + 1) : "none";
                      }});
  return settings;
}

// 0 stands for continuous fire between read and set, where set turns it into no count.
constexpr int kContinuous = 0;  // fire.shots read: continuous fire

std::vector<NamedSetting> fireAndPressSettings() {
  using fire::kFireKeyPauseRule;
  using fire::kFireKeyShotsRule;
  std::vector<NamedSetting> settings;
  settings.push_back({"fire.shots", range(kFireKeyShotsRule.minimum, kFireKeyShotsRule.maximum) + " or continuous",
                      std::nullopt,
                      [](std::string_view text) {
                        // "continuous" is checked before any number; any other text must be a shot
                        // count within the rule's bounds.
                        return text == "continuous" ? std::optional<int>(kContinuous)
                                                    : readNumber(text, kFireKeyShotsRule.minimum,
                                                                 kFireKeyShotsRule.maximum);
                      },
                      [](EditableSettings& s, int shots) {
                        setFireShots(s, shots == kContinuous ? std::nullopt : std::optional(shots));
                        return std::string();
                      },
                      [](const EditableSettings& s) {
                        // Continuous fire wins over any count held; otherwise the count box's item
                        // plus one is printed.
                        return s.model.cb_IsFireContinue ? std::string("continuous") : comboText(s.model.cb_FireCount, 1);
                      }});
  settings.push_back({"fire.pause", range(kFireKeyPauseRule.minimum, kFireKeyPauseRule.maximum), std::nullopt,
                      readRange(kFireKeyPauseRule.minimum, kFireKeyPauseRule.maximum),
                      [](EditableSettings& s, int pause) {
                        setFirePause(s, pause);
                        return std::string();
                      },
                      [](const EditableSettings& s) { return std::to_string(s.model.edt_FireTime); }});
  // Holding the middle button or the DPI button switches profiles, never both.
  settings.push_back({"longpress", "middle, dpi, none", std::nullopt,
                      readChoice({{"none", int(LongPress::None)},
                                  {"middle", int(LongPress::MiddleButton)},
                                  {"dpi", int(LongPress::DpiButton)}}),
                      [](EditableSettings& s, int way) {
                        setLongPress(s, static_cast<LongPress>(way));
                        return std::string();
                      },
                      [](const EditableSettings& s) {
                        const ParamModel& m = s.model;
                        if (m.cb_MidPress && m.cb_CPIPress) return std::string("middle+dpi");  // no setting makes it
                        return std::string(m.cb_MidPress ? "middle" : m.cb_CPIPress ? "dpi" : "none");
                      }});
  settings.push_back({"gunpress", kSwitchTakes, std::nullopt, readSwitchValue,
                      [](EditableSettings& s, int on) {
                        setGunPress(s, on != 0);
                        return std::string();
                      },
                      [](const EditableSettings& s) { return switchText(s.model.cb_GunPress); }});
  return settings;
}

// fire.macro1..10: the fields of each fire macro as the fire page shows
// them. A field whose event the block lacks has no value and is refused; Y
// comes before the offset, which a new Y resets.
std::vector<NamedSetting> fireMacroSettings() {
  using fire::kFireCountRule, fire::kFireXRule, fire::kFireYRule, fire::kFireTimeRule, fire::kYOffsetRule;
  struct EventField {
    const char* name;
    const char* what;  // for the refusal
    fire::FireField field;
    NumberFieldRule rule;
  };
  static const EventField kEventFields[] = {
      {"shots", "shot count", fire::FireField::Count, kFireCountRule},
      {"x", "X movement", fire::FireField::X, kFireXRule},
      {"y", "Y movement", fire::FireField::Y, kFireYRule},
      {"pause", "pause", fire::FireField::Pause, kFireTimeRule},
  };
  std::vector<NamedSetting> settings;
  for (int k = 1; k <= kFireMacroCount; ++k) {
    const std::string stem = "fire.macro" + std::to_string(k) + ".";
    for (const EventField& f : kEventFields) {
      // Each of the four event fields of macro k: read checks the field's rule, and set refuses
      // when the macro's block lacks that event.
      settings.push_back({stem + f.name, range(f.rule.minimum, f.rule.maximum), std::nullopt,
                          readRange(f.rule.minimum, f.rule.maximum),
                          [k, f](EditableSettings& s, int value) -> std::string {
                            if (setFireMacroField(s, k, f.field, value) == EditRefusal::None) return {};
                            return "fire macro " + std::to_string(k) + " holds no " + f.what + " to change";
                          },
                          [k, f](const EditableSettings& s) -> std::optional<std::string> {
                            // Taken fresh from the macro's block through FillPhaseFields on every
                            // call, not from the model.
                            const auto value =
                                fire::heldFieldValue(fire::FillPhaseFields(s.fireMacroBlocks[k - 1]), f.field);
                            // A hand-made Y the page cannot offer is not printed as a setting.
                            if (!value || *value < f.rule.minimum || *value > f.rule.maximum) return std::nullopt;
                            return std::to_string(*value);
                          }});
    }
    settings.push_back({stem + "release", kSwitchTakes, std::nullopt, readSwitchValue,
                        [k](EditableSettings& s, int on) {
                          setFireMacroRelease(s, k, on != 0);
                          return std::string();
                        },
                        [k](const EditableSettings& s) -> std::optional<std::string> {
                          // Prints on only for StopOnRelease; any other stop mode prints off.
                          return switchText(stopModeOf(s.fireMacroBlocks[k - 1]) == StopMode::StopOnRelease);
                        }});
    settings.push_back({stem + "offset", range(kYOffsetRule.minimum, kYOffsetRule.maximum), std::nullopt,
                        readRange(kYOffsetRule.minimum, kYOffsetRule.maximum),
                        [k](EditableSettings& s, int offset) -> std::string {
                          // The offsets taken depend on the macro's current Y, so the message
                          // gives correctedYOffset of that Y at the rule's minimum and maximum.
                          if (setFireMacroOffset(s, k, offset) == EditRefusal::None) return {};
                          const int y = fire::FillPhaseFields(s.fireMacroBlocks[k - 1]).fields.y;
                          return "with fire macro " + std::to_string(k) + "'s Y of " + std::to_string(y) +
                                 " the offset takes " +
                                 range(fire::correctedYOffset(y, kYOffsetRule.minimum),
                                       fire::correctedYOffset(y, kYOffsetRule.maximum));
                        },
                        [k](const EditableSettings& s) { return std::to_string(s.model.edt_YOffset[k - 1]); }});
    settings.push_back(colourSetting(stem + "colour",
                                     [k](EditableSettings& s, const Rgb& c) { setFireMacroColour(s, k, c); },
                                     [k](const EditableSettings& s) { return s.model.edt_FireMacroColor[k - 1]; }));
  }
  return settings;
}

// In the order settingValues keeps: the buttons first.
const std::vector<NamedSetting>& namedSettings() {
  // Built once, on the first call; the vector is not changed after that, so the pointers
  // SettingChange keeps into it stay valid.
  static const std::vector<NamedSetting> all = [] {
    std::vector<NamedSetting> settings;
    // The group order fixes both the listing order and the button entries' place at the front that
    // settingValues counts on.
    for (auto group : {buttonSettings, dpiSettings, ledSettings, fireAndPressSettings, fireMacroSettings}) {
      // Each group's vector is a temporary, so its entries are moved into the table.
      for (NamedSetting& s : group()) settings.push_back(std::move(s));
    }
    return settings;
  }();
  return all;
}

// The names, numbered runs shortened: "dpi.level1..dpi.level7".
std::string settingNames() {
  // Strips trailing digits: "dpi.level7" gives "dpi.level", "p2.button9" gives "p2.button", and
  // "led.count" is unchanged.
  const auto stem = [](const std::string& name) { return name.substr(0, name.find_last_not_of("0123456789") + 1); };
  const auto& all = namedSettings();
  std::string names;
  for (std::size_t i = 0; i < all.size();) {
    // Every fire macro entry is skipped here and named by the fixed tail.
    if (all[i].name.starts_with("fire.macro")) {  // named once, after the others
      ++i;
      continue;
    }
    std::size_t last = i;
    // A run goes on while the next name has the same stem and the current name ends in digits, so
    // "dpi.count" and "dpi.active" stand alone and the two profiles' buttons make two runs.
    while (last + 1 < all.size() && stem(all[last + 1].name) == stem(all[i].name) && stem(all[i].name) != all[i].name) {
      ++last;
    }
    // A run of one prints its name alone; a longer run prints first..last, as in
    // "p1.button1..p1.button9".
    names += (names.empty() ? "" : ", ") + all[i].name + (last > i ? ".." + all[last].name : "");
    i = last + 1;
  }
  return names + ", fire.macro1..10.shots|x|y|pause|release|offset|colour";
}

}  // namespace

// Returns the parsed change, or the message telling why the argument is refused.
std::variant<SettingChange, std::string> readSettingChange(std::string_view argument) {
  // Splits at the first '=', so the value may itself contain '=' and an argument starting with '='
  // has an empty name that matches no setting.
  const std::size_t equals = argument.find('=');
  if (equals == std::string_view::npos) return "'" + std::string(argument) + "' is not SETTING=VALUE";
  const std::string name(argument.substr(0, equals));
  const std::string text(argument.substr(equals + 1));
  const auto& all = namedSettings();
  const auto setting = std::ranges::find(all, name, &NamedSetting::name);
  // The refusal lists every setting name in the shortened form from settingNames.
  if (setting == all.end()) return "there is no setting '" + name + "'; the settings are " + settingNames();
  // The value stays 0 for button settings; their text is kept and read only when the change is
  // applied.
  SettingChange change{&*setting, text, 0};
  if (setting->read) {
    const auto value = setting->read(text);
    if (!value) return name + ": '" + text + "' is not a value it takes; it takes " + setting->takes;
    change.value = *value;
  } else if (text.empty()) {
    return name + ": the value is empty; it takes " + setting->takes;
  }
  return change;
}

std::string applySettingChange(EditableSettings& state, const SettingChange& change, const SettingsContext& context) {
  const NamedSetting& setting = *change.setting;
  // A button entry goes to assignButton with its profile, its zero-based button and the raw text;
  // any other entry goes to its set with the parsed int.
  const std::string why = setting.button
                              ? assignButton(state, setting.button->first, setting.button->second, change.text, context)
                              : setting.set(state, change.value);
  // Empty on success; otherwise the refusal reads like "dpi.active=5: 4 levels are in use
  // (dpi.count): it takes 1..4".
  return why.empty() ? why : setting.name + "=" + change.text + ": " + why;
}

std::vector<SettingValue> settingValues(const EditableSettings& state, const SettingsContext& context) {
  // The names of both profiles' buttons are worked out once, before the loop, and handed to
  // buttonValue one by one.
  const KeyNames names = buttonNames(state, context.naming);
  std::vector<SettingValue> values;
  for (const NamedSetting& setting : namedSettings()) {
    if (setting.button) {
      const auto [profile, button] = *setting.button;
      const ProfileNames& shown = profile == 1 ? names.ProfileNames1 : names.ProfileNames2;
      values.emplace_back(setting.name, buttonValue(state, profile, button, shown[button], context));
    } else if (const auto value = setting.get(state)) {
      values.emplace_back(setting.name, *value);
    }
  }
  // A profile keeps a left click at every step of set: its first left click
  // goes before the buttons that may be giving theirs up.
  for (int profile = 1; profile <= kProfileCount; ++profile) {
    const ProfileCodes& codes = profileCodes(state, profile);
    // The first button holding a left click, found with isLeftClick; a profile without one keeps
    // its order.
    const auto left = std::ranges::find_if(codes, [](const std::string& code) { return isLeftClick(code); });
    if (left == codes.end()) continue;
    // The button values lead the list unconditionally, so profile p's block starts at
    // (p-1)*kButtons, and the left click's value sits at its button index within that block.
    const auto first = values.begin() + (profile - 1) * kButtons;
    const auto moved = first + (left - codes.begin());
    // Moves that one value to the front of its block and shifts the values before it down one
    // place: a left click on button 3 gives button 3, button 1, button 2, button 4 and so on.
    std::rotate(first, moved, moved + 1);
  }
  return values;
}

}  // namespace orva
