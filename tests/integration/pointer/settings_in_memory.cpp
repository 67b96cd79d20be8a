// GIO keeps the settings of every test of this program in memory, so that
// no test reaches the desktop settings of whoever runs it. Set before the
// first test, and so before GIO picks its backend.
#include <gtest/gtest.h>

#include <stdlib.h>

namespace {

class SettingsInMemory : public ::testing::Environment {
 public:
  void SetUp() override { ::setenv("GSETTINGS_BACKEND", "memory", 1); }
};

const ::testing::Environment* const kSettingsInMemory = ::testing::AddGlobalTestEnvironment(new SettingsInMemory);

}  // namespace
