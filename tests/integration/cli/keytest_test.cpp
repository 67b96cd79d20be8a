// orvactl keytest on the virtual mouse, its time on a fake clock: a line per
// press, the end after five quiet seconds, a mouse that stops answering
// told as a failure, and the mouse always taken out of the test.
#include <gtest/gtest.h>

#include "cli_fixture.h"

namespace orva::test {
namespace {

class KeyTestCommand : public CliFixture {
 protected:
  CliRun keytest(const std::vector<std::string>& options) {
    std::vector<std::string> args{"--virtual", memory().string(), "--trace"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("keytest");
    return orvactl(args);
  }
};

TEST_F(KeyTestCommand, PrintsEachPressAndEndsTheTestOnTheMouse) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    int exit;
    std::string out;
    std::string says;
    bool endSent = true;  // a mouse the system reports gone is sent nothing more
  } cases[] = {
      {"presses", {"--virtual-buttons", "0x0001@0.5,0x0201@2"}, 0,
       "button 1 (left)\nbutton 1 (left)\nbutton 8 (Win+D)\n", "no press for five seconds"},
      {"a bit no indicator shows", {"--virtual-buttons", "0x8004@1"}, 0, "other bits 0x8000\nbutton 3 (right)\n",
       "no press for five seconds"},
      {"no press", {}, 0, "", "no press for five seconds"},
      {"BeginCmd unanswered", {"--virtual-faults", "noack"}, 1, "", "keytest: the mouse did not answer"},
      // Open (4 exchanges), BeginCmd, then a hundred status reads.
      {"gone during the test", {"--virtual-faults", "unplug-after=100"}, 1, "", "keytest: the mouse stopped answering",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = keytest(c.options);
    EXPECT_EQ(run.exit, c.exit) << run.err.substr(run.err.size() > 400 ? run.err.size() - 400 : 0);
    EXPECT_EQ(run.out, c.out);
    EXPECT_NE(run.err.find(c.says), std::string::npos);
    // SystemReload and End go out after the test's last status read.
    const std::size_t reload = run.err.rfind("\n> 04 08 00");
    const std::size_t end = run.err.rfind("\n> 04 02 00");
    const std::size_t status = run.err.rfind("\n> 04 03 00");
    if (!c.endSent) {
      EXPECT_EQ(reload, std::string::npos);
      continue;
    }
    ASSERT_NE(reload, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(reload, end);
    if (status != std::string::npos) {
      EXPECT_GT(reload, status);
    }
  }
}

}  // namespace
}  // namespace orva::test
