/*
 * Builds the state the commands share, plus the steps they repeat over it. These steps load the
 * settings block and default image, read an image file into the parameter buffer, check an image's
 * identity before a write, and read a mouse only once its readiness and identity check passes.
 * Each failing step writes its reason on err and returns null, false or nothing, and leaves the
 * exit status to the caller.
 */
#include "cli/ProgramState.h"

#include <algorithm>
#include <ostream>

#include "core/io/FileIo.h"
#include "core/params/DefaultImages.h"
#include "core/session/ButtonNames.h"
#include "core/skin/Languages.h"

namespace orva::cli {

std::unique_ptr<ProgramState> loadProgramState(std::ostream& err) {
  auto state = std::make_unique<ProgramState>();
  const OrgSettingsResult org = LoadOrgSettings();
  if (!org.settings) {
    err << "orvactl: " << org.error << "\n";
    return nullptr;
  }
  state->org = *org.settings;
  // EepromMode goes into params before InitNoDevice, since that call is given only params.
  state->params.EepromMode = state->org.EepromMode;
  if (!InitNoDevice(state->params)) {
    err << "orvactl: the built-in default images are missing\n";
    return nullptr;
  }
  // The accepted identities come from the first built-in default image together with the settings
  // block's Rev_Manu_ID and Rev_Pro_ID.
  state->identities = AcceptedIdentities::fromImage(*builtInDefaultImages()[0], state->org.Rev_Manu_ID,
                                                    state->org.Rev_Pro_ID);
  return state;
}

bool readImageFile(ProgramState& state, const std::string& file, std::ostream& err) {
  std::string error;
  const auto bytes = readFileOfSize(file, kImageSize, error);
  if (!bytes) {
    err << "orvactl: not an image: " << error << "\n";
    return false;
  }
  // readFileOfSize returns bytes only for a file of kImageSize, so the copy fills DataBuf from its
  // start. Nothing else in the state changes here.
  std::ranges::copy(*bytes, state.params.DataBuf.begin());
  return true;
}

bool imageForThisMouse(const ProgramState& state, bool force, std::ostream& err) {
  // With force the identity is not looked at. Otherwise the message shows the two bytes at
  // kIdentityAddress as numbers.
  if (force || state.identities.acceptsImage(state.params.DataBuf)) return true;
  err << "orvactl: this image is for another mouse model (identity " << int(state.params.DataBuf[kIdentityAddress])
      << " " << int(state.params.DataBuf[kIdentityAddress + 1]) << "); --force to write it anyway\n";
  return false;
}

ImageBackups imageBackups(const ProgramState& state, const std::string& appFolder) {
  return ImageBackups(dataFilePath(state.org, appFolder, kBackupsFolderName));
}

KeyNaming englishKeyNaming(const ProgramState& state, const std::string& appFolder) {
  std::string scriptsError;  // an unusable script file leaves the guns named by their presets
  const auto scripts = loadGunKeyScripts(state.org, appFolder, scriptsError);
  return keyNaming(state.org, languageTable(1).lookup(), scripts);
}

void explainDevInfo(const DevInfo& info, std::ostream& err) {
  switch (info.outcome) {
    case DevInfoOutcome::Accepted:
      return;
    case DevInfoOutcome::IdentityMismatch:
      err << "orvactl: the mouse manufacturer or product id error\n";
      return;
    case DevInfoOutcome::NotUsable:
      err << "orvactl: the mouse gives no access to its parameters or has an unknown chip\n";
      return;
    case DevInfoOutcome::Stopped:
      // A stopped check is told apart by how far it got: no status at all, a status other than
      // kStatusReady, or ready but no identity answer.
      if (!info.status) {
        err << "orvactl: the mouse did not answer\n";
      } else if (*info.status != kStatusReady) {
        err << "orvactl: the mouse is not ready\n";
      } else {
        err << "orvactl: the mouse did not answer the identity read\n";
      }
      return;
  }
}

std::string sectionNames(const std::vector<Section>& sections) {
  std::string names;
  for (Section s : sections) names += (names.empty() ? "" : ", ") + std::string(sectionPlace(s).name);
  return names;
}

std::optional<ReadResult> readAcceptedMouse(HidDevice& device, ProgramState& state, bool full, std::ostream& err) {
  const DevInfo info = ReadDevInfo(device, state.identities);
  explainDevInfo(info, err);
  // Any outcome but Accepted ends here, after explainDevInfo has printed why, so the read cycle
  // never runs on an unaccepted mouse.
  if (info.outcome != DevInfoOutcome::Accepted) return std::nullopt;
  ReadResult read = readCycle(state.params, device, full);
  if (!read.ok) {
    err << "orvactl: " << describeTransfer(read.transfer) << "; nothing was read\n";
    return std::nullopt;
  }
  return read;
}

}  // namespace orva::cli
