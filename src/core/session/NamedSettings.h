#pragma once
// The table of settings, under names for people: p1.button1 .. p2.button9,
// dpi.*, led.*, fire.*, longpress and gunpress. `orvactl set` changes them
// and `show` prints them; every front end reads the same table. A change acts on the working copy as the window's controls do
// (the model and the button codes); Apply's encoding makes the bytes.

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/session/ButtonSettings.h"
#include "core/session/ParameterState.h"

namespace orva {

struct NamedSetting;

// One SETTING=VALUE of set, its value read as far as it can be without the
// working copy.
struct SettingChange {
  const NamedSetting* setting = nullptr;
  std::string text;  // VALUE as given
  int value = 0;     // VALUE read; buttons read theirs when applied
};

// The change `argument` asks for, or a message naming what is wrong and
// what the setting takes.
std::variant<SettingChange, std::string> readSettingChange(std::string_view argument);

// Makes the change in the working copy. Empty when done; else a message
// saying why the copy in its present state does not take it (nothing
// changed then).
std::string applySettingChange(EditableSettings& state, const SettingChange& change, const SettingsContext& context);

// Every setting the working copy has a value for, in an order in which set
// takes them back: a count before what depends on it, the LED kind and the
// enabled streamer modes before the current mode, the buttons before the
// aim value, and in each profile the first left click before the other
// buttons.
using SettingValue = std::pair<std::string, std::string>;
std::vector<SettingValue> settingValues(const EditableSettings& state, const SettingsContext& context);

}  // namespace orva
