// Every report each command exchanges with the mouse, on the factory image
// and on two edited images, as recorded in tests/data/wire: how the program
// reaches the mouse may change, the wire may not. A deliberate change of the
// wire records the files again (ORVA_RECORD_WIRE=1) and shows in review.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "integration/cli/cli_fixture.h"

namespace orva::test {
namespace {

namespace fs = std::filesystem;

const fs::path kWireFolder = fs::path(ORVA_SOURCE_DIR) / "tests" / "data" / "wire";

// The mouse's memory before a command: the factory image, or one that a
// user changed (settings and fire macros), made with set --image.
struct StartImage {
  const char* name;
  std::vector<std::string> edits;
};
const StartImage kImages[] = {
    {"factory", {}},
    {"settings", {"dpi.count=4", "dpi.level3=8000", "dpi.colour2=#A0b1C2", "p1.button3=DPI +", "p2.button5=Left Click"}},
    {"fire", {"fire.macro1.shots=5", "fire.macro2.release=off", "fire.macro1.offset=20", "fire.pause=100"}},
};

struct WireCommand {
  const char* name;
  std::vector<std::string> args;  // after --virtual MEMORY --trace; OTHER is the other image's file
};
const WireCommand kCommands[] = {
    {"info", {"info"}},
    {"read", {"read", "OUT"}},
    {"read_full", {"read", "--full", "OUT"}},
    {"show", {"show"}},
    {"apply", {"apply", "OTHER"}},
    {"write", {"write", "OTHER"}},
    {"set_dpi", {"set", "dpi.level2=1600"}},
    {"set_fire", {"set", "fire.macro3.shots=7"}},
    {"keytest", {"--virtual-buttons", "0x0001@0.5,0x0201@2", "keytest"}},
};

class Wire : public CliFixture, public ::testing::WithParamInterface<std::tuple<StartImage, WireCommand>> {
 protected:
  fs::path imageFile(const StartImage& image) {
    const fs::path file = dir / (std::string(image.name) + ".bin");
    put(file, builtInDefaultImage(1).value());
    if (!image.edits.empty()) {
      std::vector<std::string> args{"set", "--image", file.string()};
      args.insert(args.end(), image.edits.begin(), image.edits.end());
      const CliRun made = orvactl(args);
      EXPECT_EQ(made.exit, 0) << made.err;
    }
    return file;
  }
};

// The report lines of a trace, in order.
std::string reportsOf(const std::string& err) {
  std::istringstream lines(err);
  std::string line, reports;
  while (std::getline(lines, line)) {
    if (line.starts_with("> ") || line.starts_with("< ")) reports += line + "\n";
  }
  return reports;
}

TEST_P(Wire, EachCommandExchangesTheReportsRecorded) {
  const auto& [image, command] = GetParam();
  const fs::path start = imageFile(image);
  const StartImage& other = image.name == std::string("settings") ? kImages[2] : kImages[1];
  const fs::path otherFile = imageFile(other);
  fs::copy_file(start, memory());

  std::vector<std::string> args{"--virtual", memory().string(), "--trace"};
  for (const std::string& a : command.args) {
    args.push_back(a == "OUT" ? (dir / "out.bin").string() : a == "OTHER" ? otherFile.string() : a);
  }
  const CliRun run = orvactl(args);
  EXPECT_EQ(run.exit, 0) << run.err;
  const std::string reports = reportsOf(run.err);
  ASSERT_FALSE(reports.empty());

  const fs::path recorded = kWireFolder / (std::string(image.name) + "-" + command.name + ".trace");
  if (std::getenv("ORVA_RECORD_WIRE")) {
    std::ofstream(recorded, std::ios::binary) << reports;
    return;
  }
  std::ifstream in(recorded, std::ios::binary);
  ASSERT_TRUE(in) << recorded << " is missing: record it with ORVA_RECORD_WIRE=1";
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(reports, want.str()) << "the wire of " << command.name << " on the " << image.name << " image changed";
}

INSTANTIATE_TEST_SUITE_P(AllCommands, Wire, ::testing::Combine(::testing::ValuesIn(kImages), ::testing::ValuesIn(kCommands)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace orva::test
