#pragma once
// Profile files: the whole 2048-byte image, saved from the mouse and loaded
// back into it.

#include <filesystem>
#include <string>

#include "core/session/ParameterCycles.h"

namespace orva {

// The file a save creates for the name chosen in the dialog: ".bin" is
// always appended, so "a.bin" becomes "a.bin.bin" and never overwrites the
// chosen file itself.
std::filesystem::path profileFileName(const std::filesystem::path& chosen);

enum class SaveOutcome {
  Saved,
  NotRead,     // the identity check or the full read did not succeed: no file written
  FileError,   // the file could not be written (`error` says why)
};

struct SaveResult {
  SaveOutcome outcome = SaveOutcome::NotRead;
  DevInfo devInfo;             // what the readiness and identity check found
  std::optional<ReadResult> read;  // the full read, when the mouse was accepted
  std::filesystem::path file;  // the file written
  std::string error;
};

// Reads the whole image from the mouse (after the readiness and identity
// check) and writes it to profileFileName(chosen), atomically.
SaveResult SaveProfile(ParameterState& state, HidDevice& device, const AcceptedIdentities& identities,
                       const std::filesystem::path& chosen);

// Takes the 2048 bytes of `file` as the image, shows it and writes it whole
// to the mouse (after keeping what the mouse held in `backups`, when given).
// Nothing changes for a file that is not a profile file (cannot be read or
// is not 2048 bytes long: FileUnreadable with `error` set; an empty file
// must never reset the mouse) or whose identity the mouse's check would
// refuse (ForeignImage).
WriteResult LoadProfile(ParameterState& state, HidDevice& device, const std::filesystem::path& file,
                        const AcceptedIdentities& identities, std::string& error,
                        const ImageBackups* backups = nullptr);

}  // namespace orva
