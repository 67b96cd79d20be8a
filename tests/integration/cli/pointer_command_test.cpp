// orvactl pointer: the desktop's pointer settings without a mouse. Bad
// names and values are refused before anything is read or written; on an
// X11 session (a private Xvfb) that names no desktop, the X server takes the
// precision and orva-config's file keeps everything.
#include <gtest/gtest.h>

#include <optional>

#include "cli_fixture.h"
#include "support/ScopedEnv.h"
#include "support/XvfbServer.h"

namespace orva::test {
namespace {

// A session that names no desktop and has no display; the settings folder
// is the test's own.
class PointerCommand : public CliFixture {
 protected:
  std::filesystem::path file() const { return dir / "config" / "orva-config" / "pointer.ini"; }
  ScopedEnv config{"XDG_CONFIG_HOME", (dir / "config").c_str()};
  ScopedEnv desktop{"XDG_CURRENT_DESKTOP", nullptr};
  ScopedEnv session{"XDG_SESSION_TYPE", nullptr};
  ScopedEnv wayland{"WAYLAND_DISPLAY", nullptr};
  std::optional<ScopedEnv> display{std::in_place, "DISPLAY", nullptr};
};

TEST_F(PointerCommand, RefusesBadNamesAndValuesBeforeAnythingRuns) {
  const std::pair<std::vector<std::string>, std::string> rows[] = {
      {{"pointer"}, "no subcommand given"},
      {{"pointer", "frob"}, "bad arguments"},
      {{"pointer", "show", "--xml"}, "bad arguments"},
      {{"pointer", "set"}, "bad arguments"},
      {{"pointer", "set", "speed=12"}, "speed takes 1..11"},
      {{"pointer", "set", "speed=3", "wheel=0"}, "wheel takes 1..11 or screen"},
      {{"pointer", "set", "double-click=x"}, "double-click takes 1..11"},
      {{"pointer", "set", "precision=maybe"}, "precision takes on or off"},
      {{"pointer", "set", "size=3"}, "unknown pointer setting 'size'"},
  };
  for (const auto& [args, message] : rows) {
    SCOPED_TRACE(args.back());
    const CliRun run = orvactl(args);
    EXPECT_EQ(run.exit, 2);
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(std::filesystem::exists(file())) << "nothing written";
  }
}

TEST_F(PointerCommand, SetsAndShowsThemOnAnX11SessionWithoutTouchingAMouse) {
  XvfbServer server;
  if (server.display().empty()) GTEST_SKIP() << "no Xvfb: " << server.why();
  display.emplace("DISPLAY", server.display().c_str());
  const std::string memory = (dir / "mouse.bin").string();
  const CliRun set = orvactl({"--virtual", memory, "--trace", "pointer", "set", "speed=3", "precision=off",
                              "double-click=2", "wheel=screen"});
  ASSERT_EQ(set.exit, 0) << set.err;
  EXPECT_EQ(set.out, "speed: kept\nprecision: applied\ndouble-click: kept\nwheel: kept\n");
  EXPECT_EQ(set.err.find("> "), std::string::npos) << "no report goes to a mouse";
  EXPECT_FALSE(std::filesystem::exists(memory)) << "no virtual mouse is made";
  EXPECT_TRUE(std::filesystem::exists(file()));

  const CliRun shown = orvactl({"pointer", "show", "--json"});
  ASSERT_EQ(shown.exit, 0) << shown.err;
  EXPECT_NE(shown.out.find("{\"speed\": 3, \"precision\": false, \"double-click\": 2, \"wheel\": \"screen\""),
            std::string::npos)
      << shown.out;
  EXPECT_NE(shown.out.find("\"precision\": \"the X server\""), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("\"speed\": \"orva-config's file\""), std::string::npos) << shown.out;
}

}  // namespace
}  // namespace orva::test
