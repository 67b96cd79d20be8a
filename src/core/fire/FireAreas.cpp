/*
 * Assembles the four fire areas from the working blocks, the carried directory and the model, and
 * lists them as address and byte-span pairs for writing.
 */
#include "core/fire/FireAreas.h"

#include <algorithm>

#include "core/fire/FireFieldRules.h"

namespace orva::fire {

std::array<FireAreaWrite, 4> FireAreas::writes() const {
  // The spans point into this object, so they hold only as long as it lives.
  return {{
      {kFireMacroKeys.offset, FireMacroKeys},
      {kYOffsets.offset, YOffsets},
      {kFireMacroColors.offset, FireMacroColors},
      {kFireMacroDirectory.offset, directory},
  }};
}

void FireAreas::copyTo(ParamSections& sections) const {
  std::ranges::copy(FireMacroKeys, sections.section(Section::FireMacroKeys).begin());
  std::ranges::copy(YOffsets, sections.section(Section::YOffsets).begin());
  std::ranges::copy(FireMacroColors, sections.section(Section::FireMacroColors).begin());
}

FireAreas makeFireAreas(const FireMacroBlocks& blocks, const FireDirectory& directory, const ParamModel& model) {
  FireAreas areas;
  areas.directory = directory;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const int fireMacro = static_cast<int>(i) + 1;
    // Block i is fire macro i + 1: with 3-byte codes and 24-byte blocks, i = 2 puts its key slot
    // at bytes 6..8 and its block at directory bytes 48..71.
    std::ranges::copy(fireKeySlot(fireMacro, stopModeOf(blocks[i])), areas.FireMacroKeys.begin() + kKeyCodeSize * i);
    std::ranges::copy(blocks[i], areas.directory.begin() + kFireMacroBlockSize * i);
  }
  ParamSections encoded;
  encodeFireOffsetsAndColours(model, encoded);
  std::ranges::copy(encoded.section(Section::YOffsets), areas.YOffsets.begin());
  std::ranges::copy(encoded.section(Section::FireMacroColors), areas.FireMacroColors.begin());
  return areas;
}

}  // namespace orva::fire
