/*
 * Saves the mouse's whole image to a file and writes such a file back to the mouse. SaveProfile
 * checks the mouse's identity, reads all 2048 bytes into the working copy and writes DataBuf to a
 * file. LoadProfile takes only a file of exactly the image size whose identity the accepted
 * identities take, then shows and writes it through MemoToDataBuf_OnClick.
 */
#include "core/session/ProfileFiles.h"

#include <algorithm>

#include "core/io/FileIo.h"

namespace orva {

std::filesystem::path profileFileName(const std::filesystem::path& chosen) {
  // ".bin" is always appended, even to a name that already has it: "a/p" gives "a/p.bin", and
  // "a/p.bin" gives "a/p.bin.bin".
  return chosen.parent_path() / (chosen.filename().string() + ".bin");
}

SaveResult SaveProfile(ParameterState& state, HidDevice& device, const AcceptedIdentities& identities,
                       const std::filesystem::path& chosen) {
  SaveResult result;
  result.devInfo = ReadDevInfo(device, identities);
  // When the identity is not accepted, only `devInfo` says why: nothing is read or written.
  if (result.devInfo.outcome != DevInfoOutcome::Accepted) return result;
  // A file written from an image that was not read whole would put 0xFF over
  // the mouse's macros when loaded back, so nothing is saved then.
  result.read = readCycle(state, device, /*full=*/true);
  if (!result.read->ok) return result;
  result.file = profileFileName(chosen);
  if (!writeFileAtomically(result.file, state.DataBuf, result.error)) {
    result.outcome = SaveOutcome::FileError;
    return result;
  }
  result.outcome = SaveOutcome::Saved;
  return result;
}

WriteResult LoadProfile(ParameterState& state, HidDevice& device, const std::filesystem::path& file,
                        const AcceptedIdentities& identities, std::string& error, const ImageBackups* backups) {
  WriteResult refused;
  const auto bytes = readFileOfSize(file, kImageSize, error);
  if (!bytes) {
    refused.outcome = WriteOutcome::FileUnreadable;
    return refused;
  }
  // Checked before the copy, so a refused file leaves DataBuf and the model as they were.
  if (!identities.acceptsImage(*bytes)) {
    refused.outcome = WriteOutcome::ForeignImage;
    refused.foreignIdentity = {(*bytes)[kIdentityAddress], (*bytes)[kIdentityAddress + 1]};
    error = file.string() + " is for another mouse model (identity " + std::to_string((*bytes)[kIdentityAddress]) +
            " " + std::to_string((*bytes)[kIdentityAddress + 1]) + ")";
    return refused;
  }
  std::ranges::copy(*bytes, state.DataBuf.begin());
  // The macro and fire areas come from the file too, since the whole image is taken in.
  return MemoToDataBuf_OnClick(state, device, backups);
}

}  // namespace orva
