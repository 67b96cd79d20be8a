#pragma once
// What the desktop program holds at start-up and the commands work on: the
// settings block, the accepted identities and the parameter image with
// default image 1 shown.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/device/Discovery.h"
#include "core/session/KeyNames.h"
#include "core/session/ParameterCycles.h"
#include "core/skin/OrgSettings.h"

namespace orva::cli {

struct ProgramState {
  OrgSettings org;
  AcceptedIdentities identities;
  ParameterState params;
};

// Null with a message on `err` when the built-in configuration is broken.
std::unique_ptr<ProgramState> loadProgramState(std::ostream& err);

// Takes an image file (a regular file of exactly 2048 bytes) as the image.
// False with a message on `err` naming what is wrong (bad input).
bool readImageFile(ProgramState& state, const std::string& file, std::ostream& err);

// Whether the image may be written to the mouse: an image whose identity the
// mouse's check would refuse locks the program out of the mouse once
// written, so it takes `force`. False with a message on `err` (bad input).
bool imageForThisMouse(const ProgramState& state, bool force, std::ostream& err);

// Where backups of the mouse's image are kept: "backups" in the data folder.
ImageBackups imageBackups(const ProgramState& state, const std::string& appFolder);

// How orvactl names buttons: in English, gun codes after the gun key
// scripts of the data folder when there are any.
KeyNaming englishKeyNaming(const ProgramState& state, const std::string& appFolder);

// Explains on `err` why a readiness and identity check did not accept the
// mouse (nothing for Accepted).
void explainDevInfo(const DevInfo& info, std::ostream& err);

std::string sectionNames(const std::vector<Section>& sections);

// The read the program runs when the mouse appears: readiness and identity
// check, then the read cycle (255 bytes, or all 2048 when `full`). Nothing,
// with the reason on `err`, when the mouse was not accepted or the read did
// not complete.
std::optional<ReadResult> readAcceptedMouse(HidDevice& device, ProgramState& state, bool full, std::ostream& err);

}  // namespace orva::cli
