#pragma once
// The cycles that move the parameter image between the mouse, the built-in
// and file defaults and the model: no-device fill, read, apply, default and
// whole-image write with read-back verification. Each returns what the
// window must show; none of them touches a widget. All run on the device
// thread.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/device/Discovery.h"
#include "core/device/HidDevice.h"
#include "core/params/ImageBackups.h"
#include "core/session/ParameterState.h"

namespace orva {

enum class ApplyOutcome {
  Written,       // bytes 0..254, the fire-macro directory when a fire macro was edited and the changed
                 // macro slots, each written and read back equal
  NotTaken,      // an area (`brokeAt`) written, but some bytes read back different after the repair passes:
                 // nothing more written
  NotReady,      // the mouse answered a status other than ready: nothing written, no End sent
  NoAccess,      // ready but without parameter access: nothing written
  DeviceFailed,  // BeginCmd/StatusCmd unanswered, or a block transfer did not complete (`brokeAt` says where)
};

// The steps of an apply, in their order.
enum class ApplyStep {
  Parameters,     // writing bytes 0..254
  Verifying,      // reading them back and rewriting the ones that differ
  FireDirectory,  // writing the fire-macro directory, reading it back, repairing it
  MacroSlots,     // writing the macro slots the buttons name, reading them back, repairing them
};

struct ApplyResult {
  ApplyOutcome outcome = ApplyOutcome::DeviceFailed;
  // DeviceFailed: what did not happen, e.g. "the mouse stopped answering after chunk 3 of 43"
  std::string failure;
  // DeviceFailed: the transfer that broke off, for a window that words it in
  // its own language (one never started: the mouse did not answer at all).
  BlockTransfer broken;
  ApplyStep brokeAt = ApplyStep::Parameters;
  bool partly = false;           // brokeAt Parameters: some chunks of bytes 0..254 were taken
  std::vector<int> VerifyDiff;   // NotTaken: the addresses of the area the mouse kept different
  int repairPasses = 0;
};

enum class WriteOutcome {
  Verified,      // written whole and read back equal
  Fail,          // differences remain after three repair passes: "Str109"
  Aborted,       // a block write or read-back did not complete (`failure` and `brokeAt` say where)
  NotReady,
  NotUsable,     // no parameter access or an unknown chip: nothing written
  DeviceFailed,  // BeginCmd/StatusCmd unanswered
  BackupFailed,  // the image the mouse held could not be kept (`failure` says why): nothing written
  FileUnreadable,  // the image file cannot be used (missing, unreadable, wrong size): nothing changed
  ForeignImage,    // the image carries an identity the mouse check would refuse: nothing changed
};

// The steps of a whole-image write, in their order.
enum class WriteStep {
  Writing,    // the 2048 bytes
  Verifying,  // reading them back
  Repairing,  // rewriting the bytes that read back different, and reading back again
};

struct WriteResult {
  WriteOutcome outcome = WriteOutcome::DeviceFailed;
  std::vector<int> VerifyDiff;   // addresses still different at the end (or when a repair pass broke off)
  int repairPasses = 0;
  std::vector<Section> repaired;  // sections the checks replaced when the image was taken in
  std::string failure;            // Aborted, BackupFailed: what did not happen
  BlockTransfer broken;           // Aborted, or BackupFailed by a read: the transfer that broke off
  std::string backupError;        // BackupFailed by the backup's file: why it could not be written
  std::array<int, 2> foreignIdentity{};  // ForeignImage: the identity the image carries
  WriteStep brokeAt = WriteStep::Writing;  // Aborted: the step that broke off
  bool partly = false;            // Aborted while writing: some chunks were taken
  std::optional<ImageBackup> backup;  // what the mouse held before, when it was kept
  // The mouse took the closing SystemReload and End: without them a
  // verified image may not be the one it runs on.
  bool closed = true;
};

struct ReadResult {
  bool ok = false;  // false: the transfer did not complete and nothing was taken in
  BlockTransfer transfer;
  std::vector<Section> repaired;
};

enum class FireDirectoryOutcome { Read, IdentityMismatch, NotUsable, Stopped, ReadFailed };

struct FireDirectoryResult {
  FireDirectoryOutcome outcome = FireDirectoryOutcome::ReadFailed;
  // Stopped, ReadFailed: what broke off ("the mouse stopped answering after
  // chunk 3 of 43").
  std::string failure{};
  BlockTransfer broken{};  // the same as a transfer (one never started when the mouse did not answer)
};

// Fills `state` from built-in default image 1 (no mouse). False when a
// built-in image is missing from the program.
bool InitNoDevice(ParameterState& state);

// Image → sections (checked) → model; with the macro and fire areas or
// without them (a parameters-only read). `heldByMouse`: the image is what
// the mouse holds, so its macro slots need no writing. Returns the repaired
// sections.
std::vector<Section> TakeInImage(ParameterState& state, bool withMacroAndFireAreas, bool heldByMouse = false);

// The read cycle that follows an accepted identity check: 255 bytes, or all
// 2048 when `full`. Ends the command sequence.
ReadResult readCycle(ParameterState& state, HidDevice& device, bool full);

// The image Apply writes, made from the settings the pages edit: the model
// and the button codes → sections (aim keys rewritten, checksums sealed) →
// DataBuf, the macro slots into the macro areas and the fire-macro records
// into their directory. The only place that makes those bytes; a profile
// file edited without the mouse is built the same way.
void buildApplyImage(ParameterState& state);

// Apply: buildApplyImage, then the parameter write, the fire-macro directory
// when a fire macro was edited since it was read, and the macro slots the
// buttons refer to that the mouse does not hold; each read back and
// repaired like the whole-image write before the next is written.
ApplyResult DownloadParameter(ParameterState& state, HidDevice& device);

// Default n (1..3): the default file at `defaultFile` when it exists, else
// built-in image n; shown and written whole. Nothing when the file exists but
// cannot be read (`fileError` says why).
WriteResult TLDefaultParameter(ParameterState& state, HidDevice& device, int n, const std::string& defaultFile,
                               std::string& fileError, const ImageBackups* backups = nullptr);

// Shows the image in DataBuf and writes it whole with verification. With
// `backups`, what the mouse held is kept there first (the last full read
// when it is still current, else a full read); when that fails nothing is
// written.
WriteResult MemoToDataBuf_OnClick(ParameterState& state, HidDevice& device, const ImageBackups* backups = nullptr);
WriteResult WriteWholeImage(ParameterState& state, HidDevice& device);

// The fire-macro directory, read from the mouse when needed and not known.
FireDirectoryResult RefreshFireDirectory(ParameterState& state, HidDevice& device,
                                         const AcceptedIdentities& identities);

}  // namespace orva
