#include "platform/AppFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace orva {

namespace fs = std::filesystem;

namespace {

constexpr std::array kSystemPrefixes = {"/usr", "/opt", "/bin", "/sbin", "/lib", "/lib64", "/snap", "/etc", "/var"};

bool under(const fs::path& folder, const fs::path& prefix) {
  auto f = folder.begin();
  for (auto p = prefix.begin(); p != prefix.end(); ++p, ++f) {
    if (f == folder.end() || *f != *p) return false;
  }
  return true;
}

// A folder CMake builds in (its cache in the folder or above): the programs
// run there by the tests and by developers are not portable copies.
bool inBuildTree(const fs::path& folder) {
  std::error_code ec;
  for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
    if (fs::exists(at / "CMakeCache.txt", ec)) return true;
    if (at == at.root_path()) break;
  }
  return false;
}

std::optional<std::string> home(const FolderEnvironment& environment, std::string& error) {
  if (auto value = environment.variable("HOME"); value && fs::path(*value).is_absolute()) return value;
  if (fs::path(environment.passwordHome).is_absolute()) return environment.passwordHome;
  error = "no home folder to keep the program's files in: HOME is not set (or not an absolute path) and the "
          "password database names none for this user";
  return std::nullopt;
}

// $NAME when it is an absolute path, else $HOME/`fallback`.
std::optional<fs::path> xdgFolder(const FolderEnvironment& environment, const char* name, const char* fallback,
                                  std::string& error) {
  if (auto value = environment.variable(name); value && fs::path(*value).is_absolute()) return fs::path(*value);
  const auto folder = home(environment, error);
  if (!folder) return std::nullopt;
  return fs::path(*folder) / fallback;
}

std::string withSeparator(const fs::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

std::string passwordDatabaseHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) {
    return {};
  }
  return found->pw_dir;
}

}  // namespace

FolderEnvironment FolderEnvironment::forThisProcess() {
  FolderEnvironment environment;
  environment.variable = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
  };
  environment.passwordHome = passwordDatabaseHome();
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) environment.exeFolder = exe.parent_path();
  return environment;
}

bool isPortableFolder(const fs::path& folder) {
  if (folder.empty() || !folder.is_absolute()) return false;
  for (const char* prefix : kSystemPrefixes) {
    if (under(folder, prefix)) return false;
  }
  return !inBuildTree(folder) && ::access(folder.c_str(), W_OK) == 0;
}

std::optional<std::string> appFolderFor(const FolderEnvironment& environment, std::string& error) {
  if (isPortableFolder(environment.exeFolder)) return withSeparator(environment.exeFolder);
  const auto data = xdgFolder(environment, "XDG_DATA_HOME", ".local/share", error);
  if (!data) return std::nullopt;
  const fs::path folder = *data / "orva-config";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the folder of the program's files " + folder.string() + ": " + ec.message();
    return std::nullopt;
  }
  return withSeparator(folder);
}

std::optional<std::string> userConfigFolderFor(const FolderEnvironment& environment, std::string& error) {
  const auto config = xdgFolder(environment, "XDG_CONFIG_HOME", ".config", error);
  if (!config) return std::nullopt;
  return (*config / "orva-config").string();
}

std::optional<std::string> AppFolder(std::string& error) {
  return appFolderFor(FolderEnvironment::forThisProcess(), error);
}

std::optional<std::string> userConfigFolder(std::string& error) {
  return userConfigFolderFor(FolderEnvironment::forThisProcess(), error);
}

}  // namespace orva
