#pragma once
// orvactl run in-process on a virtual mouse file, its waits on a fake clock,
// its data folder a private one.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Orvactl.h"
#include "core/io/FileIo.h"
#include "core/params/DefaultImages.h"
#include "support/FakeClock.h"
#include "support/TempFolder.h"

namespace orva::test {

using Bytes = std::vector<std::uint8_t>;

struct CliRun {
  int exit = -1;
  std::string out;
  std::string err;
};

class CliFixture : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directory(dir / "data"); }

  CliRun orvactl(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    FakeClock clock;
    const int exit = cli::runOrvactl(args, out, err, {appFolder, &clock, nullptr, appFolderError});
    return {exit, out.str(), err.str()};
  }

  Bytes bytesOf(const std::filesystem::path& file) {
    std::string error;
    return readWholeFile(file, error).value_or(Bytes{});
  }
  void put(const std::filesystem::path& file, const Image& image) { dir.write(file, Bytes(image.begin(), image.end())); }

  std::filesystem::path memory() const { return dir / "mouse.bin"; }
  std::filesystem::path backups() const { return dir / "data" / "backups"; }
  int backupCount() const {
    std::error_code ec;
    int n = 0;
    for (std::filesystem::directory_iterator it(backups(), ec), end; !ec && it != end; it.increment(ec)) ++n;
    return n;
  }

  TempFolder dir;
  // The data folder orvactl is given; empty, with the reason, for a run
  // that has none.
  std::string appFolder = (dir / "data").string() + "/";
  std::string appFolderError;
};

}  // namespace orva::test
