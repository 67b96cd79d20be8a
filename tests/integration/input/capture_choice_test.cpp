// Which capture the program gets where nothing can capture: one that says
// so and names the fixes, never one that starts and delivers nothing.
#include <gtest/gtest.h>

#include "platform/input/EvdevCapture.h"
#include "platform/input/InputCaptureFactory.h"
#include "support/TempFolder.h"

namespace orva {
namespace {

// Device folders without a keyboard or mouse to read: none at all, and
// files that are no event devices.
struct Folder {
  const char* what;
  std::vector<std::string> files;
};

const Folder kFolders[] = {
    {"empty", {}},
    {"files that are no devices", {"event0", "event1", "mouse0"}},
};

TEST(CaptureChoice, WithoutDisplayOrDevicesNothingPretendsToCapture) {
  for (const Folder& f : kFolders) {
    test::TempFolder folder;
    for (const std::string& name : f.files) folder.write(name, {0x00, 0x01});
    const auto capture = makeInputCapture("/nonexistent:0", folder.path().string());
    EXPECT_EQ(capture->name(), "none") << f.what;
    EXPECT_FALSE(capture->start({})) << f.what;
    EXPECT_TRUE(capture->descriptors().empty()) << f.what;
    const std::string why = capture->why();
    EXPECT_NE(why.find("no X display"), std::string::npos) << why;
    EXPECT_NE(why.find("\"input\""), std::string::npos) << why;
    EXPECT_NE(why.find("udev rule"), std::string::npos) << why;
    EXPECT_NE(why.find("X11 or XWayland"), std::string::npos) << why;
  }
}

TEST(CaptureChoice, EvdevWithoutReadableDevicesNamesTheFix) {
  test::TempFolder folder;
  folder.write("event3", {0x00});
  for (const std::string& path : {folder.path().string(), (folder / "missing").string()}) {
    EvdevCapture capture(path);
    EXPECT_EQ(capture.why(), EvdevCapture::permissionFix()) << path;
    EXPECT_FALSE(capture.start({})) << path;
    EXPECT_EQ(capture.why(), EvdevCapture::permissionFix()) << path;
    EXPECT_TRUE(capture.descriptors().empty()) << path;
  }
}

}  // namespace
}  // namespace orva
