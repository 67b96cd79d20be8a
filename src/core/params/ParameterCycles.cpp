/*
 * Keeps the program's copy of the mouse's settings image (DataBuf) in step with the sections, the
 * model, the macro buffers and the fire-macro directory, and moves that image to and from the
 * mouse. TakeInImage is the one path inward: it splits DataBuf into sections, repairs them, copies
 * the macro and fire areas out and decodes everything into the model and the profile codes.
 * DownloadParameter goes the other way for Apply, encoding the model and sealing checksums before
 * any byte goes out. MemoToDataBuf_OnClick and WriteWholeImage write the whole image and repair it
 * by reading it back. mouseImage holds the image last known to be on the mouse and is reset
 * whenever a write may leave that unknown.
 */
#include "core/params/ParameterCycles.h"

#include <algorithm>

#include "core/io/FileIo.h"
#include "core/keys/AimKeyRewrite.h"
#include "core/params/Checksum.h"
#include "core/params/ParamCodec.h"
#include "core/params/SectionChecks.h"

namespace orva {

namespace {

// Limits the rounds of rewriting and rereading in WriteWholeImage after the first read-back; bytes
// that still differ after three passes end the write as Fail.
constexpr int kRepairPasses = 3;

// Returns the addresses where the two images differ, in ascending order; an empty result means the
// read-back matched. WriteWholeImage rewrites exactly these bytes one at a time, and the failure
// texts report their count and the first of them.
std::vector<int> differences(const Image& wanted, const Image& found) {
  std::vector<int> diff;
  for (int a = 0; a < kImageSize; ++a) {
    if (wanted[a] != found[a]) diff.push_back(a);
  }
  return diff;
}

// Ends a command sequence with SystemReload followed by End. Their answers are ignored here, so a
// refused reload does not change the caller's result.
void closeSequence(HidDevice& device) {
  device.SendCommand(Command::SystemReload);
  device.SendCommand(Command::End);
}

}  // namespace

// Loads the built-in default images, where button n takes index n-1, and starts from the first of
// them. It fails without touching DataBuf if any image is missing. mouseImage is reset because
// nothing has been read from a device.
bool ParameterCycles::InitNoDevice() {
  for (int n = 1; n <= kDefaultImageCount; ++n) defaultImages[n - 1] = builtInDefaultImage(n);
  if (!std::ranges::all_of(defaultImages, [](const auto& image) { return image.has_value(); })) return false;
  DataBuf = *defaultImages[0];
  mouseImage.reset();
  // Taking in the macro and fire areas as well means the model, the macro slots and the fire
  // blocks all start from image 1.
  TakeInImage(true);
  return true;
}

// Returns the sections that checkSections repaired. Passing withMacroAndFireAreas false is for a
// parameters-only read, whose macro and fire areas in DataBuf are only fill, so the buffers kept
// from the last full take-in stay. heldByMouse tells the macro slots whether these bytes are what
// the mouse holds.
std::vector<Section> ParameterCycles::TakeInImage(bool withMacroAndFireAreas, bool heldByMouse) {
  sections.takeFrom(DataBuf);
  std::vector<Section> repaired = checkSections(sections);
  if (withMacroAndFireAreas) {
    std::copy_n(DataBuf.begin() + kMacroAreaLow.offset, kMacroAreaLow.length, macroBufferLow.begin());
    std::copy_n(DataBuf.begin() + kMacroAreaHigh.offset, kMacroAreaHigh.length, macroBufferHigh.begin());
    std::copy_n(DataBuf.begin() + kFireMacroDirectory.offset, kFireMacroDirectory.length,
                fireMacroDirectory.begin());
    takeInFireDirectory();
    macroSlots.ReadAndRefreshMacro(macroBufferLow, macroBufferHigh, heldByMouse);
  }
  // Decoding runs after the macro areas are copied out, so the profile codes and the aim value
  // come from the same image. AimValue keeps its old value when RefreshAIMKey finds none.
  DataBufToUI(sections, model, ProfileCodes1, ProfileCodes2);
  if (const auto aim = RefreshAIMKey(ProfileCodes1, ProfileCodes2)) AimValue = *aim;
  return repaired;
}

// Splits the directory into kFireMacroCount blocks; block i is copied from byte i *
// kFireMacroBlockSize of the directory onward, for kFireMacroBlockSize bytes.
void ParameterCycles::takeInFireDirectory() {
  for (int i = 0; i < kFireMacroCount; ++i) {
    std::copy_n(fireMacroDirectory.begin() + i * kFireMacroBlockSize, kFireMacroBlockSize,
                fireMacroBlocks[i].begin());
  }
}

// A full read records the whole image as mouseImage. A partial read covers only the first
// kParameterWriteLength bytes, and mouseImage survives it only if those bytes match. On an
// incomplete transfer result.ok stays false, yet the sequence is still closed.
ReadResult ParameterCycles::readCycle(HidDevice& device, bool full) {
  ReadResult result;
  // Read into a scratch image so that a transfer that broke off leaves the
  // image and the model as they were instead of showing 0xFF fills.
  Image read;
  result.transfer = device.ReadBlock(0, static_cast<std::uint16_t>(full ? kImageSize : kParameterWriteLength), read);
  if (result.transfer.complete()) {
    if (full) {
      mouseImage = read;
    } else if (mouseImage && !std::equal(read.begin(), read.begin() + kParameterWriteLength, mouseImage->begin())) {
      mouseImage.reset();  // changed by someone else
    }
    DataBuf = read;  // a parameters-only read leaves 255..2047 at 0xFF
    // The macro and fire areas are taken in only on a full read, because a partial read leaves
    // nothing there but fill.
    result.repaired = TakeInImage(full, /*heldByMouse=*/full);
    result.ok = true;
  }
  closeSequence(device);
  return result;
}

// Sends Begin and then Status, and returns nullopt if either command fails. The callers read byte
// 1 of the response as the ready state, byte 2 as the access bits and byte 3 as the chip code.
std::optional<FeatureReport> ParameterCycles::beginWithStatus(HidDevice& device) {
  if (!device.SendCommand(Command::Begin) || !device.SendCommand(Command::Status)) return std::nullopt;
  return device.response();
}

// Builds DataBuf from the model before it talks to the mouse. The order is: the parameter sections
// with ParameterA sealed, then the aim keys folded into Profile before its checksum is sealed,
// then the fire key area, and last the macro buffers and the directory. Only bytes
// 0..kParameterWriteLength-1 are written, plus the fire directory when FireDirectoryLoaded is set;
// the macro slots the profiles reference go through macroSlots.
ApplyResult ParameterCycles::DownloadParameter(HidDevice& device) {
  UIToDataBuf(model, sections);
  sealChecksum(sections.section(Section::ParameterA));
  sections.copyTo(DataBuf, Section::ParameterA);
  sections.copyTo(DataBuf, Section::ParameterB);
  // AIMKeyToDataBuf writes into the sections, so Profile is sealed only after it.
  AIMKeyToDataBuf(sections, ProfileCodes1, ProfileCodes2,
                  AimKeyInputs{AimValue, /*EepromMode=*/true, model.cb_IsFireContinue});
  sealChecksum(sections.section(Section::Profile));
  for (Section s : {Section::Profile, Section::FireMacroKeys, Section::YOffsets, Section::FireMacroColors}) {
    sections.copyTo(DataBuf, s);
  }
  sealChecksum(sections.section(Section::FireKey));
  sections.copyTo(DataBuf, Section::FireKey);
  std::ranges::copy(macroBufferLow, DataBuf.begin() + kMacroAreaLow.offset);
  std::ranges::copy(macroBufferHigh, DataBuf.begin() + kMacroAreaHigh.offset);
  std::ranges::copy(fireMacroDirectory, DataBuf.begin() + kFireMacroDirectory.offset);

  ApplyResult result;
  const auto status = beginWithStatus(device);
  // With no answer, only failure is set; the outcome keeps ApplyResult's default and no closing
  // commands are sent.
  if (!status) {
    result.failure = "the mouse did not answer";
    return result;
  }
  result.outcome = ApplyOutcome::NotReady;
  // A not-ready mouse returns without closeSequence, unlike the no-access case below.
  if ((*status)[1] != kStatusReady) return result;
  result.outcome = ApplyOutcome::NoAccess;
  if (!((*status)[2] & kStatusParamAccess)) {
    closeSequence(device);
    return result;
  }
  mouseImage.reset();  // from here on the mouse may hold what no one read
  // DeviceFailed is preset so that any break below reports it. It becomes Written only once the
  // parameters, the directory (when loaded) and the macro slots have all gone through.
  result.outcome = ApplyOutcome::DeviceFailed;
  BlockTransfer transfer = device.WriteBlock(0, kParameterWriteLength, DataBuf);
  // The fire directory is written only while FireDirectoryLoaded is set, which TLDefaultParameter
  // does; otherwise the mouse's directory is left as it is.
  if (transfer.complete() && FireDirectoryLoaded) {
    transfer = device.WriteBlock(kFireMacroDirectory.offset, kFireMacroDirectory.length,
                                 std::span(DataBuf).subspan(kFireMacroDirectory.offset));
  }
  if (!transfer.complete()) {
    result.failure = describeTransfer(transfer);
  } else if (!macroSlots.writeReferencedMacroSlots(device, ProfileCodes1, ProfileCodes2)) {
    result.failure = "the mouse stopped answering while the macro slots were written";
  } else {
    result.outcome = ApplyOutcome::Written;
  }
  closeSequence(device);
  return result;
}

// Loads a default image into DataBuf and writes it whole. A file at defaultFile takes precedence;
// it is read up to kImageSize bytes, and a shorter file overwrites only its own length, leaving
// the rest of DataBuf as it was. Without a file, button n in 1..kDefaultImageCount takes its
// built-in image; an n out of range writes DataBuf unchanged.
WriteResult ParameterCycles::TLDefaultParameter(HidDevice& device, int n, const std::string& defaultFile,
                                                std::string& fileError, const ImageBackups* backups) {
  std::error_code ec;
  if (std::filesystem::exists(defaultFile, ec)) {
    const auto bytes = readWholeFile(defaultFile, fileError, kImageSize);
    if (!bytes) {
      WriteResult result;
      result.outcome = WriteOutcome::FileUnreadable;
      return result;
    }
    std::copy_n(bytes->begin(), std::min<std::size_t>(bytes->size(), kImageSize), DataBuf.begin());
  } else if (n >= 1 && n <= kDefaultImageCount && defaultImages[n - 1]) {
    // Without a file each default button takes its own built-in image.
    DataBuf = *defaultImages[n - 1];
  }
  // The profile codes are cleared before MemoToDataBuf_OnClick decodes the new image into them.
  for (auto& code : ProfileCodes1) code.clear();
  for (auto& code : ProfileCodes2) code.clear();
  WriteResult result = MemoToDataBuf_OnClick(device, backups);
  // This is set even when the write failed, so a later Apply also writes the fire directory.
  FireDirectoryLoaded = true;
  return result;
}

// Takes DataBuf into the model, then writes it whole only when the mouse is ready, grants
// parameter access and reports a chip model other than 0. When backups are given, the mouse's
// current image is kept first, and a failed backup stops the write. repaired is reported whatever
// the device outcome.
WriteResult ParameterCycles::MemoToDataBuf_OnClick(HidDevice& device, const ImageBackups* backups) {
  const std::vector<Section> repaired = TakeInImage(true);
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
      if (!backups || keepBackup(device, *backups, kept)) {
        result = WriteWholeImage(device);
        // WriteWholeImage builds a fresh result, so the backup record is carried over into it.
        result.backup = kept.backup;
      } else {
        result = kept;
      }
      // After a verified write the mouse holds these macro buffers, so the slots are refreshed as
      // held by the mouse.
      if (result.outcome == WriteOutcome::Verified) {
        macroSlots.ReadAndRefreshMacro(macroBufferLow, macroBufferHigh, /*heldByMouse=*/true);
      }
    } else {
      result.outcome = WriteOutcome::NotUsable;
    }
    closeSequence(device);
  }
  result.repaired = repaired;
  return result;
}

// Keeps the image the mouse holds before it is overwritten: the cached mouseImage when one is
// known, else a full read. The outcome is preset to BackupFailed for either failure; on success
// the caller uses only result.backup.
bool ParameterCycles::keepBackup(HidDevice& device, const ImageBackups& backups, WriteResult& result) {
  result.outcome = WriteOutcome::BackupFailed;
  Image held;
  if (mouseImage) {
    held = *mouseImage;
  } else {
    const BlockTransfer read = device.ReadBlock(0, kImageSize, held);
    if (!read.complete()) {
      result.failure = describeTransfer(read) + " while its settings were being kept";
      return false;
    }
  }
  std::string error;
  result.backup = backups.keep(held, std::chrono::system_clock::now(), error);
  if (!result.backup) result.failure = "the settings it held could not be kept: " + error;
  return result.backup.has_value();
}

// Writes all kImageSize bytes, reads them back and rewrites each differing byte on its own,
// rereading after each pass, for at most kRepairPasses passes. Example: if 2 bytes differ at
// first, pass 1 rewrites both, and a clean reread gives Verified with repairPasses 1. An
// incomplete transfer returns Aborted with VerifyDiff as last measured. Only a verified image
// becomes mouseImage.
WriteResult ParameterCycles::WriteWholeImage(HidDevice& device) {
  WriteResult result;
  result.outcome = WriteOutcome::Aborted;
  mouseImage.reset();  // known again only once it verifies
  // Records the transfer's failure text and tells the caller to stop, so any break leaves the
  // preset Aborted outcome.
  const auto broke = [&](const BlockTransfer& transfer) {
    if (transfer.complete()) return false;
    result.failure = describeTransfer(transfer);
    return true;
  };
  Image readBack;
  if (broke(device.WriteBlock(0, kImageSize, DataBuf))) return result;
  if (broke(device.ReadBlock(0, kImageSize, readBack))) return result;
  result.VerifyDiff = differences(DataBuf, readBack);
  while (!result.VerifyDiff.empty() && result.repairPasses < kRepairPasses) {
    ++result.repairPasses;
    for (int a : result.VerifyDiff) {
      if (broke(device.WriteBlock(static_cast<std::uint16_t>(a), 1, std::span(DataBuf).subspan(a, 1)))) return result;
    }
    if (broke(device.ReadBlock(0, kImageSize, readBack))) return result;
    result.VerifyDiff = differences(DataBuf, readBack);
  }
  result.outcome = result.VerifyDiff.empty() ? WriteOutcome::Verified : WriteOutcome::Fail;
  if (result.outcome == WriteOutcome::Verified) mouseImage = DataBuf;
  return result;
}

// Checks the device identity, then rereads only the fire-macro directory and splits the blocks
// from it again. IdentityMismatch and NotUsable return without closing the sequence, while Stopped
// closes it. The directory is replaced only after a complete read, so a broken read keeps the old
// one.
FireDirectoryOutcome ParameterCycles::RefreshFireDirectory(HidDevice& device,
                                                           const AcceptedIdentities& identities) {
  const DevInfo info = ReadDevInfo(device, identities);
  switch (info.outcome) {
    case DevInfoOutcome::IdentityMismatch: return FireDirectoryOutcome::IdentityMismatch;
    case DevInfoOutcome::NotUsable: return FireDirectoryOutcome::NotUsable;
    case DevInfoOutcome::Stopped:
      closeSequence(device);
      return FireDirectoryOutcome::Stopped;
    case DevInfoOutcome::Accepted: break;
  }
  std::array<std::uint8_t, kFireMacroDirectory.length> directory;
  const bool read = device.ReadBlock(kFireMacroDirectory.offset, kFireMacroDirectory.length, directory).complete();
  closeSequence(device);
  if (!read) return FireDirectoryOutcome::ReadFailed;
  fireMacroDirectory = directory;
  takeInFireDirectory();
  return FireDirectoryOutcome::Read;
}

}  // namespace orva
