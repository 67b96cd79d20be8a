#pragma once
// Where the program keeps its files.
//
// The data folder (macro library, gun key scripts, backups, default files)
// is the executable's folder for a portable copy (a writable folder that is
// neither under a system prefix such as /usr or /opt nor a build tree), so
// that a copy on a stick keeps its files with it; otherwise the user's data
// folder. The settings block's Path overrides it.
//
// The user's folders follow the XDG rules: a relative XDG_DATA_HOME or
// XDG_CONFIG_HOME is ignored, and without HOME the home comes from the
// password database. Never a shared temporary folder, which another user
// could have prepared: without a home the folder is refused with the reason.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace orva {

// What the folders are found from; forThisProcess() reads the real ones.
struct FolderEnvironment {
  std::function<std::optional<std::string>(const char* name)> variable;
  std::string passwordHome;        // the user's home in the password database; empty when none
  std::filesystem::path exeFolder; // the executable's folder; empty when unknown

  static FolderEnvironment forThisProcess();
};

// Whether `folder` may keep the program's files beside the executable.
bool isPortableFolder(const std::filesystem::path& folder);

// With a trailing separator; the user's data folder is created when needed.
// Nothing, with `error` saying why, when there is no home to put it in.
std::optional<std::string> AppFolder(std::string& error);
std::optional<std::string> appFolderFor(const FolderEnvironment& environment, std::string& error);

// The user's settings folder of the program ($XDG_CONFIG_HOME/orva-config,
// else ~/.config/orva-config), where the desktop's pointer settings are
// kept; made when first written, not here.
std::optional<std::string> userConfigFolder(std::string& error);
std::optional<std::string> userConfigFolderFor(const FolderEnvironment& environment, std::string& error);

}  // namespace orva
