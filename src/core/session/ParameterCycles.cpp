#include "core/session/ParameterCycles.h"

#include <algorithm>

#include "core/device/VerifiedWrite.h"
#include "core/io/FileIo.h"
#include "core/fire/FireAreas.h"
#include "core/fire/FireMacroBlock.h"
#include "core/keys/AimKeyRewrite.h"
#include "core/keys/ProfileKeys.h"
#include "core/params/Checksum.h"
#include "core/params/DefaultImages.h"
#include "core/params/ParamCodec.h"
#include "core/params/SectionChecks.h"

namespace orva {

namespace {

// SystemReload and End; true when the mouse took both.
bool closeSequence(HidDevice& device) {
  const bool reloaded = device.SendCommand(Command::SystemReload);
  return device.SendCommand(Command::End) && reloaded;
}

void takeInFireDirectory(ParameterState& state) {
  for (int i = 0; i < kFireMacroCount; ++i) {
    std::copy_n(state.fireMacroDirectory.begin() + i * kFireMacroBlockSize, kFireMacroBlockSize,
                state.fireMacroBlocks[i].begin());
  }
}

// BeginCmd and StatusCmd; the status answer when both were acknowledged.
std::optional<FeatureReport> beginWithStatus(HidDevice& device) {
  if (!device.SendCommand(Command::Begin) || !device.SendCommand(Command::Status)) return std::nullopt;
  return device.response();
}

// Keeps what the mouse holds in `backups`; false (with `result` saying why)
// when it could not.
bool keepBackup(ParameterState& state, HidDevice& device, const ImageBackups& backups, WriteResult& result) {
  result.outcome = WriteOutcome::BackupFailed;
  Image held;
  if (state.mouseImage) {
    held = *state.mouseImage;
  } else {
    const BlockTransfer read = device.ReadBlock(0, kImageSize, held);
    if (!read.complete()) {
      result.failure = describeTransfer(read) + " while its settings were being kept";
      result.broken = read;
      return false;
    }
  }
  std::string error;
  result.backup = backups.keep(held, std::chrono::system_clock::now(), error);
  if (!result.backup) {
    result.failure = "the settings it held could not be kept: " + error;
    result.backupError = error;
  }
  return result.backup.has_value();
}

// The writes of an apply, inside its command sequence; `result` says how far
// they got.
void applyWrites(ParameterState& state, HidDevice& device, ApplyResult& result) {
  result.outcome = ApplyOutcome::DeviceFailed;
  const auto broke = [&](const BlockTransfer& transfer, ApplyStep step) {
    if (transfer.complete()) return false;
    result.failure = describeTransfer(transfer);
    result.broken = transfer;
    result.brokeAt = step;
    return true;
  };
  const BlockTransfer parameters = device.WriteBlock(0, kParameterWriteLength, state.DataBuf);
  result.partly = parameters.answered > 0;
  if (broke(parameters, ApplyStep::Parameters)) return;
  // Each area is verified before the next is written: what follows a
  // failure stays unwritten.
  const auto taken = [&](const Verification& verified, ApplyStep step) {
    if (verified.broken) {
      broke(*verified.broken, step);
      return false;
    }
    // Written: the passes of every area; not taken: those of the area.
    result.VerifyDiff = verified.diff;
    result.repairPasses = verified.diff.empty() ? result.repairPasses + verified.passes : verified.passes;
    if (verified.diff.empty()) return true;
    result.outcome = ApplyOutcome::NotTaken;
    result.brokeAt = step;
    return false;
  };
  const auto parameterBytes = std::span<const std::uint8_t>(state.DataBuf).first(kParameterWriteLength);
  if (!taken(verifyWritten(device, 0, parameterBytes), ApplyStep::Verifying)) return;
  // The fire macros only when edited since they were read: else the copy
  // may be older than what the mouse holds.
  if (state.fireMacrosEdited) {
    const auto directory =
        std::span<const std::uint8_t>(state.DataBuf).subspan(kFireMacroDirectory.offset, kFireMacroDirectory.length);
    if (!taken(writeVerified(device, kFireMacroDirectory.offset, directory), ApplyStep::FireDirectory)) return;
    state.fireMacrosEdited = false;
  }
  const Verification slots =
      state.macroSlots.writeReferencedMacroSlots(device, state.ProfileCodes1, state.ProfileCodes2);
  if (!taken(slots, ApplyStep::MacroSlots)) return;
  result.outcome = ApplyOutcome::Written;
}

}  // namespace

bool InitNoDevice(ParameterState& state) {
  const DefaultImages& images = builtInDefaultImages();
  if (!std::ranges::all_of(images, [](const auto& image) { return image.has_value(); })) return false;
  state.DataBuf = *images[0];
  state.mouseImage.reset();
  TakeInImage(state, true);
  return true;
}

std::vector<Section> TakeInImage(ParameterState& state, bool withMacroAndFireAreas, bool heldByMouse) {
  state.sections.takeFrom(state.DataBuf);
  std::vector<Section> repaired = checkSections(state.sections);
  if (withMacroAndFireAreas) {
    std::copy_n(state.DataBuf.begin() + kMacroAreaLow.offset, kMacroAreaLow.length, state.macroBufferLow.begin());
    std::copy_n(state.DataBuf.begin() + kMacroAreaHigh.offset, kMacroAreaHigh.length, state.macroBufferHigh.begin());
    std::copy_n(state.DataBuf.begin() + kFireMacroDirectory.offset, kFireMacroDirectory.length,
                state.fireMacroDirectory.begin());
    takeInFireDirectory(state);
    state.macroSlots.ReadAndRefreshMacro(state.macroBufferLow, state.macroBufferHigh, heldByMouse);
  }
  DataBufToUI(state.sections, state.model, state.ProfileCodes1, state.ProfileCodes2);
  if (const auto aim = RefreshAIMKey(state.ProfileCodes1, state.ProfileCodes2)) state.AimValue = *aim;
  return repaired;
}

ReadResult readCycle(ParameterState& state, HidDevice& device, bool full) {
  ReadResult result;
  // Read into a scratch image so that a transfer that broke off leaves the
  // image and the state.model as they were instead of showing 0xFF fills.
  Image read;
  result.transfer = device.ReadBlock(0, static_cast<std::uint16_t>(full ? kImageSize : kParameterWriteLength), read);
  if (result.transfer.complete()) {
    if (full) {
      state.mouseImage = read;
    } else if (state.mouseImage && !std::equal(read.begin(), read.begin() + kParameterWriteLength, state.mouseImage->begin())) {
      state.mouseImage.reset();  // changed by someone else
    }
    state.DataBuf = read;  // a parameters-only read leaves 255..2047 at 0xFF
    result.repaired = TakeInImage(state, full, /*heldByMouse=*/full);
    // A full read brings the mouse's fire macros; one of the parameters
    // alone leaves the copy of them unknown, to be read when next needed.
    state.fireMacrosEdited = false;
    if (!full) state.FireDirectoryLoaded = false;
    result.ok = true;
    // The macros the buttons name, which a parameters-only read leaves out;
    // a slot that cannot be read only goes unnamed.
    if (!full) {
      state.macroSlots.takeReferencedFromMouse(device, state.ProfileCodes1, state.ProfileCodes2,
                                               state.macroBufferLow, state.macroBufferHigh);
    }
  }
  closeSequence(device);
  return result;
}

void buildApplyImage(ParameterState& state) {
  UIToDataBuf(state.model, state.sections);
  sealChecksum(state.sections.section(Section::ParameterA));
  state.sections.copyTo(state.DataBuf, Section::ParameterA);
  state.sections.copyTo(state.DataBuf, Section::ParameterB);
  encodeProfileCodes(state.sections, state.ProfileCodes1, state.ProfileCodes2);
  // The fire areas as Confirm makes them. The key slots follow their
  // blocks' stop modes once the blocks are the ones to keep; before that
  // they stay as read.
  const fire::FireAreas fireAreas = fire::makeFireAreas(state.fireMacroBlocks, state.fireMacroDirectory, state.model);
  if (state.FireDirectoryLoaded) fireAreas.copyTo(state.sections);
  state.fireMacroDirectory = fireAreas.directory;
  AIMKeyToDataBuf(state.sections, state.ProfileCodes1, state.ProfileCodes2,
                  AimKeyInputs{state.AimValue, state.EepromMode, state.model.cb_IsFireContinue});
  sealChecksum(state.sections.section(Section::Profile));
  for (Section s : {Section::Profile, Section::FireMacroKeys, Section::YOffsets, Section::FireMacroColors}) {
    state.sections.copyTo(state.DataBuf, s);
  }
  sealChecksum(state.sections.section(Section::FireKey));
  state.sections.copyTo(state.DataBuf, Section::FireKey);
  state.macroSlots.RefreshBaseMacroBuf(state.macroBufferLow, state.macroBufferHigh);
  std::ranges::copy(state.macroBufferLow, state.DataBuf.begin() + kMacroAreaLow.offset);
  std::ranges::copy(state.macroBufferHigh, state.DataBuf.begin() + kMacroAreaHigh.offset);
  std::ranges::copy(state.fireMacroDirectory, state.DataBuf.begin() + kFireMacroDirectory.offset);
}

ApplyResult DownloadParameter(ParameterState& state, HidDevice& device) {
  buildApplyImage(state);
  ApplyResult result;
  const auto status = beginWithStatus(device);
  if (!status) {
    result.failure = "the mouse did not answer";
    return result;
  }
  result.outcome = ApplyOutcome::NotReady;
  if ((*status)[1] != kStatusReady) return result;
  result.outcome = ApplyOutcome::NoAccess;
  if (!((*status)[2] & kStatusParamAccess)) {
    closeSequence(device);
    return result;
  }
  state.mouseImage.reset();  // from here on the mouse may hold what no one read
  applyWrites(state, device, result);
  closeSequence(device);
  return result;
}

WriteResult TLDefaultParameter(ParameterState& state, HidDevice& device, int n, const std::string& defaultFile,
                               std::string& fileError, const ImageBackups* backups) {
  std::error_code ec;
  if (std::filesystem::exists(defaultFile, ec)) {
    const auto bytes = readWholeFile(defaultFile, fileError, kImageSize);
    if (!bytes) {
      WriteResult result;
      result.outcome = WriteOutcome::FileUnreadable;
      return result;
    }
    std::copy_n(bytes->begin(), std::min<std::size_t>(bytes->size(), kImageSize), state.DataBuf.begin());
  } else if (n >= 1 && n <= kDefaultImageCount && builtInDefaultImages()[n - 1]) {
    // Without a file each default button takes its own built-in image.
    state.DataBuf = *builtInDefaultImages()[n - 1];
  }
  for (auto& code : state.ProfileCodes1) code.clear();
  for (auto& code : state.ProfileCodes2) code.clear();
  return MemoToDataBuf_OnClick(state, device, backups);
}

WriteResult MemoToDataBuf_OnClick(ParameterState& state, HidDevice& device, const ImageBackups* backups) {
  const std::vector<Section> repaired = TakeInImage(state, true);
  // Whatever the write comes to, the fire macros are read from the mouse
  // again when next needed.
  state.FireDirectoryLoaded = false;
  state.fireMacrosEdited = false;
  WriteResult result;
  const auto status = beginWithStatus(device);
  if (!status) {
    result.outcome = WriteOutcome::DeviceFailed;
  } else if ((*status)[1] != kStatusReady) {
    result.outcome = WriteOutcome::NotReady;
  } else {
    const bool access = ((*status)[2] & kStatusParamAccess) != 0;
    if (access && chipModelFromCode((*status)[3]) != 0) {
      WriteResult kept;
      if (!backups || keepBackup(state, device, *backups, kept)) {
        result = WriteWholeImage(state, device);
        result.backup = kept.backup;
      } else {
        result = kept;
      }
      if (result.outcome == WriteOutcome::Verified) {
        state.macroSlots.ReadAndRefreshMacro(state.macroBufferLow, state.macroBufferHigh, /*heldByMouse=*/true);
      }
    } else {
      result.outcome = WriteOutcome::NotUsable;
    }
    result.closed = closeSequence(device);
  }
  result.repaired = repaired;
  return result;
}

WriteResult WriteWholeImage(ParameterState& state, HidDevice& device) {
  WriteResult result;
  result.outcome = WriteOutcome::Aborted;
  state.mouseImage.reset();  // known again only once it verifies
  const BlockTransfer write = device.WriteBlock(0, kImageSize, state.DataBuf);
  if (!write.complete()) {
    result.failure = describeTransfer(write);
    result.broken = write;
    result.partly = write.answered > 0;
    return result;
  }
  const Verification verified = verifyWritten(device, 0, state.DataBuf);
  result.VerifyDiff = verified.diff;
  result.repairPasses = verified.passes;
  if (verified.broken) {
    result.failure = describeTransfer(*verified.broken);
    result.broken = *verified.broken;
    result.brokeAt = verified.passes == 0 ? WriteStep::Verifying : WriteStep::Repairing;
    return result;
  }
  result.outcome = result.VerifyDiff.empty() ? WriteOutcome::Verified : WriteOutcome::Fail;
  if (result.outcome == WriteOutcome::Verified) state.mouseImage = state.DataBuf;
  return result;
}

FireDirectoryResult RefreshFireDirectory(ParameterState& state, HidDevice& device,
                                         const AcceptedIdentities& identities) {
  const DevInfo info = ReadDevInfo(device, identities);
  switch (info.outcome) {
    case DevInfoOutcome::IdentityMismatch: return {FireDirectoryOutcome::IdentityMismatch};
    case DevInfoOutcome::NotUsable: return {FireDirectoryOutcome::NotUsable};
    case DevInfoOutcome::Stopped:
      closeSequence(device);
      return {FireDirectoryOutcome::Stopped, "the mouse did not answer"};
    case DevInfoOutcome::Accepted: break;
  }
  std::array<std::uint8_t, kFireMacroDirectory.length> directory;
  const BlockTransfer transfer = device.ReadBlock(kFireMacroDirectory.offset, kFireMacroDirectory.length, directory);
  closeSequence(device);
  if (!transfer.complete()) return {FireDirectoryOutcome::ReadFailed, describeTransfer(transfer), transfer};
  state.fireMacroDirectory = directory;
  takeInFireDirectory(state);
  state.FireDirectoryLoaded = true;
  state.fireMacrosEdited = false;
  return {FireDirectoryOutcome::Read};
}

}  // namespace orva
