// Where the program keeps its files: beside a portable copy, else in the
// user's folders by the XDG rules, never in a shared temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "platform/AppFolder.h"
#include "support/TempFolder.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

struct FolderCase {
  const char* what;
  // An empty string leaves exeFolder empty.
  const char* exe;  // "portable", "build", "system" or "" (unknown)
  std::map<std::string, std::string> variables;
  // The home found in the password database. An empty string means there is none.
  const char* passwordHome;
  // Data folders expected under the test folder end in "/", while config folders do not.
  const char* wantData;    // relative to the test's folder; "exe" for the executable's; "" for a refusal
  const char* wantConfig;  // likewise
};

class AppFolderTest : public ::testing::TestWithParam<FolderCase> {
 protected:
  // Paths of the cases are written with "T" for the test's folder.
  std::string at(std::string text) const {
    // Only a leading T is replaced, so "T/home" becomes the test folder followed by /home. A value
    // such as "home" stays relative.
    if (const auto t = text.find('T'); t == 0) text.replace(0, 1, folder.path().string());
    return text;
  }

  FolderEnvironment environment(const FolderCase& c) {
    FolderEnvironment e;
    std::map<std::string, std::string> variables;
    for (const auto& [name, value] : c.variables) variables[name] = at(value);
    // The lambda captures the map by value so it still works after environment() returns.
    e.variable = [variables](const char* name) -> std::optional<std::string> {
      const auto found = variables.find(name);
      if (found == variables.end()) return std::nullopt;
      return found->second;
    };
    e.passwordHome = at(c.passwordHome);
    const std::string exe = c.exe;
    // For "" no branch matches, which models an executable whose folder is unknown.
    if (exe == "portable") e.exeFolder = folder / "stick";
    if (exe == "build") e.exeFolder = folder / "build" / "src" / "gui";
    if (exe == "system") e.exeFolder = "/usr/bin";
    fs::create_directories(folder / "stick");
    fs::create_directories(folder / "build" / "src" / "gui");
    // Both folders and the CMakeCache.txt at the top of build are made for every case. Only the
    // "build" executable folder lies below that file.
    std::ofstream(folder / "build" / "CMakeCache.txt") << "# a build tree\n";
    return e;
  }

  test::TempFolder folder;
};

TEST_P(AppFolderTest, FollowsTheRules) {
  const FolderCase& c = GetParam();
  const FolderEnvironment e = environment(c);
  std::string error;
  const auto data = appFolderFor(e, error);
  const std::string wantData = c.wantData;
  if (wantData.empty()) {
    // gtest evaluates the streamed message only when the check fails, so *data is dereferenced
    // only when a folder came back although a refusal was expected.
    EXPECT_FALSE(data) << c.what << ": " << *data;
    EXPECT_NE(error.find("no home folder"), std::string::npos) << c.what << ": " << error;
  } else if (wantData == "exe") {
    EXPECT_EQ(data, e.exeFolder.string() + "/") << c.what << ": " << error;
  } else {
    EXPECT_EQ(data, at(wantData)) << c.what << ": " << error;
    if (data) {
      // The data folder must exist on disk afterwards. The config folder is checked only by its
      // path.
      EXPECT_TRUE(fs::is_directory(*data)) << c.what << ": the data folder is made";
    }
  }
  error.clear();
  const auto config = userConfigFolderFor(e, error);
  const std::string wantConfig = c.wantConfig;
  if (wantConfig.empty()) {
    EXPECT_FALSE(config) << c.what;
  } else {
    EXPECT_EQ(config, at(wantConfig)) << c.what << ": " << error;
  }
}

// Cases are named by index, because their descriptions contain spaces that gtest does not accept
// in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppFolderTest,
    ::testing::Values(
        FolderCase{"a portable copy keeps its files beside it", "portable", {{"HOME", "T/home"}}, "",
                   "exe", "T/home/.config/orva-config"},
        FolderCase{"an installed program uses the user's folders", "system", {{"HOME", "T/home"}}, "",
                   "T/home/.local/share/orva-config/", "T/home/.config/orva-config"},
        FolderCase{"a build tree is no portable copy", "build", {{"HOME", "T/home"}}, "",
                   "T/home/.local/share/orva-config/", "T/home/.config/orva-config"},
        FolderCase{"absolute XDG folders are taken",
                   "system",
                   {{"HOME", "T/home"}, {"XDG_DATA_HOME", "T/data"}, {"XDG_CONFIG_HOME", "T/config"}},
                   "",
                   "T/data/orva-config/",
                   "T/config/orva-config"},
        FolderCase{"relative XDG folders are ignored",
                   "system",
                   {{"HOME", "T/home"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "./config"}},
                   "",
                   "T/home/.local/share/orva-config/",
                   "T/home/.config/orva-config"},
        FolderCase{"without HOME the password database's home", "system", {}, "T/pw",
                   "T/pw/.local/share/orva-config/", "T/pw/.config/orva-config"},
        FolderCase{"a relative HOME is no home", "system", {{"HOME", "home"}}, "T/pw",
                   "T/pw/.local/share/orva-config/", "T/pw/.config/orva-config"},
        FolderCase{"no home anywhere: refused, no shared temporary folder", "system", {}, "", "", ""},
        FolderCase{"an unknown executable without a home: refused", "", {}, "", "", ""}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace orva
