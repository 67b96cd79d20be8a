#pragma once
// The settings of an image, as `orvactl show` prints them: text for people,
// JSON for scripts.

#include <iosfwd>
#include <string>
#include <vector>

#include "core/session/KeyNames.h"
#include "core/session/ParameterCycles.h"

namespace orva::cli {

// Where the settings shown come from.
struct SettingsSourceName {
  const char* kind;  // "mouse", "image" or "factory"
  std::string text;  // as the text report says it
};

// `naming` names the buttons; its macro slot names come from the image's slots.
void printSettingsText(std::ostream& out, const SettingsSourceName& source, const ParameterState& cycles,
                       const std::vector<Section>& repaired, KeyNaming naming);
void printSettingsJson(std::ostream& out, const SettingsSourceName& source, const ParameterState& cycles,
                       const std::vector<Section>& repaired, KeyNaming naming);

}  // namespace orva::cli
