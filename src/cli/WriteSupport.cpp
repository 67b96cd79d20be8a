/*
 * Checks done by the commands that write output: `outputAllowed` refuses paths that would
 * overwrite the virtual mouse's memory file, the program's data files or its backups folder, or
 * anything that is not writable. `noteRepairs` and `reportApply` turn section repairs and Apply
 * outcomes into messages and exit codes.
 */
#include "cli/WriteSupport.h"

#include <filesystem>
#include <ostream>
#include <utility>

#include "cli/ProgramState.h"
#include "core/fire/GunKeyScriptStore.h"
#include "core/io/FileIo.h"
#include "core/macros/MacroLibrary.h"
#include "core/params/ImageBackups.h"
#include "core/session/CycleOutcomes.h"

namespace orva::cli {

namespace {

// What the program keeps in its data folder, which an output must not
// replace: what it names, and whether it is a folder (all within it too).
std::vector<std::pair<std::string, bool>> programFiles(const std::string& appFolder) {
  const OrgSettingsResult org = LoadOrgSettings();
  // Without organisation settings there are no data-file paths, so only the virtual-file and
  // writability checks apply.
  if (!org.settings) return {};
  return {{dataFilePath(*org.settings, appFolder, kMacroLibraryFileName), false},
          {dataFilePath(*org.settings, appFolder, fire::kGunKeyScriptsFileName), false},
          {dataFilePath(*org.settings, appFolder, kBackupsFolderName), true}};
}

// True when a proper ancestor of `path` is `folder`; the folder itself is caught by `sameFile`.
// Both paths are made weakly canonical, so `path` need not exist yet. A folder that cannot be
// resolved gives false.
bool within(const std::filesystem::path& path, const std::filesystem::path& folder) {
  std::error_code ec;
  const auto canonicalFolder = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  for (auto at = std::filesystem::weakly_canonical(path, ec).parent_path(); !ec && !at.empty();
       at = at.parent_path()) {
    if (at == canonicalFolder) return true;
    // At the root, `parent_path` returns the path itself, which ends the walk.
    if (at == at.parent_path()) break;
  }
  return false;
}

}  // namespace

bool outputAllowed(const CommandContext& ctx, const std::string& out) {
  if (ctx.options.virtualFile && sameFile(out, *ctx.options.virtualFile)) {
    ctx.err << "orvactl: " << out << " is the virtual mouse's memory file; write the output elsewhere\n";
    return false;
  }
  for (const auto& [file, folder] : programFiles(ctx.appFolder)) {
    if (sameFile(out, file) || (folder && within(out, file))) {
      ctx.err << "orvactl: " << out << " is the program's own " << (folder ? "backups folder" : "file " + file)
              << "; write the output elsewhere\n";
      return false;
    }
  }
  std::string error;
  if (!isWritableTarget(out, error)) {
    ctx.err << "orvactl: " << error << "\n";
    return false;
  }
  return true;
}

void noteRepairs(CommandContext& ctx, const std::vector<Section>& repaired) {
  if (repaired.empty()) return;
  // Chooses singular or plural wording: one section gives "the section X ... was replaced by its".
  const bool one = repaired.size() == 1;
  ctx.err << "orvactl: note: the section" << (one ? " " : "s ") << sectionNames(repaired)
          << " of the image failed the checks and " << (one ? "was replaced by its" : "were replaced by their")
          << " fallback values\n";
}

int reportApply(CommandContext& ctx, const ApplyResult& result) {
  if (result.outcome == ApplyOutcome::Written) {
    ctx.out << "applied bytes 0.." << kParameterWriteLength - 1 << ", read back equal"
            << (result.repairPasses ? " after " + std::to_string(result.repairPasses) + " repair pass(es)" : "")
            << "\n";
    return kExitDone;
  }
  ctx.err << "orvactl: " << applyFailureReason(result) << "\n";
  return kExitFailed;
}

}  // namespace orva::cli
