// GNOME's settings through GIO's memory backend: every slider step and
// both precision states reach the keys as documented and come back through
// a fresh store; other programs' values map onto the steps; a schema or
// key that is not there leaves the program running and the setting not
// held; a change from elsewhere reaches the watcher.
#include <gtest/gtest.h>

#include <gio/gio.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "core/system/PointerTables.h"
#include "platform/pointer/GSettingsPointerStore.h"
#include "integration/pointer/stored_values.h"
#include "support/TempFolder.h"

namespace orva {
namespace {

using test::none;
using test::withAccel;

// Each constant is the index that a PointerSetting has in the outcomes array that write returns,
// so a test can pick the outcome for one setting.
constexpr std::size_t kSpeed = static_cast<std::size_t>(PointerSetting::Speed);
constexpr std::size_t kPrecision = static_cast<std::size_t>(PointerSetting::Precision);
constexpr std::size_t kDoubleClick = static_cast<std::size_t>(PointerSetting::DoubleClick);
constexpr std::size_t kWheel = static_cast<std::size_t>(PointerSetting::Wheel);

// The outcome that a key which took its value reports, with no reason attached.
const SettingOutcome kApplied{PointerOutcome::Applied};

// Opens a new store on the installed mouse schema on every call, so a read sees what reached the
// keys rather than anything an earlier store holds. A failed open reports its reason but does not
// stop the test.
std::unique_ptr<GSettingsPointerStore> openMouse() {
  std::string why;
  auto store = GSettingsPointerStore::open(why);
  EXPECT_NE(store, nullptr) << why;
  return store;
}

// The mouse schema's keys as another program sees them.
class MouseKeys : public ::testing::Test {
 protected:
  // The keys must live in GIO's memory backend, which the global test environment selects before
  // any test runs; otherwise these writes would reach the real desktop. keys_ is a second
  // GSettings object on the same schema, standing in for another program.
  void SetUp() override {
    ASSERT_STREQ(std::getenv("GSETTINGS_BACKEND"), "memory");
    keys_ = g_settings_new(GSettingsPointerStore::kMouseSchema);
  }
  // Drops the reference that g_settings_new returned.
  void TearDown() override { g_object_unref(keys_); }

  std::string profile() const {
    // g_settings_get_string returns a newly allocated copy that the caller frees with g_free, so
    // it is copied into a std::string before it is freed.
    gchar* text = g_settings_get_string(keys_, "accel-profile");
    std::string copy = text;
    g_free(text);
    return copy;
  }

  GSettings* keys_ = nullptr;
};

// The key holds (step - 6) / 5.0: step 6 gives 0.0 and step 8 gives 0.4. Reading back through a
// new store must recover the exact sensitivity, so the map from speed back to step has to be exact
// at every step.
TEST_F(MouseKeys, EverySpeedStepRoundTrips) {
  for (int step = kFirstSliderStep; step <= kLastSliderStep; ++step) {
    const int sensitivity = MouseSensitivityForStep(step);
    // Only the sensitivity is given; every other value is none.
    const auto outcomes = openMouse()->write({sensitivity, none, none, none, none, none});
    EXPECT_EQ(outcomes[kSpeed], kApplied) << step;
    EXPECT_DOUBLE_EQ(g_settings_get_double(keys_, "speed"), (step - 6) / 5.0) << step;
    EXPECT_EQ(openMouse()->read().MouseSensitivity, sensitivity) << step;
  }
}

// The double-click key takes the milliseconds of each step unchanged, and a new store reads them
// back.
TEST_F(MouseKeys, EveryDoubleClickStepRoundTrips) {
  for (int step = kFirstSliderStep; step <= kLastSliderStep; ++step) {
    const int ms = DoubleClickMsForStep(step);
    EXPECT_EQ(openMouse()->write({none, none, none, none, ms, none})[kDoubleClick], kApplied) << step;
    EXPECT_EQ(g_settings_get_int(keys_, "double-click"), ms);
    EXPECT_EQ(openMouse()->read().DoubleClickSpeed, ms) << step;
  }
}

// The acceleration profile holds only on or off. Any written acceleration becomes "adaptive" and
// reads back as kPrecisionOn, not as the values that were written.
TEST_F(MouseKeys, PrecisionIsTheAccelerationProfile) {
  const struct {
    AccelValues written;
    const char* profile;
    AccelValues read;
  } cases[] = {
      {kPrecisionOn, "adaptive", kPrecisionOn},
      {kPrecisionOff, "flat", kPrecisionOff},
      // Any acceleration is on, as the page reads it.
      {{2, 4, 0}, "adaptive", kPrecisionOn},
  };
  for (const auto& c : cases) {
    const auto outcomes = openMouse()->write(withAccel(c.written));
    EXPECT_EQ(outcomes[kPrecision], kApplied);
    EXPECT_EQ(profile(), c.profile);
    const StoredPointerValues back = openMouse()->read();
    // value_or(-1) turns a missing value into -1, so a read that lacks any of the three values
    // fails the comparison.
    EXPECT_EQ((AccelValues{back.MouseSpeed.value_or(-1), back.MouseThreshold1.value_or(-1),
                           back.MouseThreshold2.value_or(-1)}),
              c.read)
        << c.profile;
  }
}

// These values are set directly, as another program would set them. Going by speed = (step - 6) /
// 5, 0.33 lies at step 7.65 and reads as 14, and 0.09 at step 6.45 reads as 10, the same as 0.0.
// The "default" and "adaptive" profiles read as MouseSpeed 1, and "flat" reads as 0.
TEST_F(MouseKeys, OtherProgramsValuesMapOntoTheSteps) {
  const struct {
    double speed;
    const char* profile;
    int sensitivity;
    std::optional<int> mouseSpeed;
  } cases[] = {
      {0.0, "default", 10, 1},  // libinput's default profile accelerates
      {0.33, "adaptive", 14, 1},
      {0.09, "flat", 10, 0},
      {-0.11, "flat", 8, 0},
      {-1.0, "default", 1, 1},
      {1.0, "flat", 20, 0},
      {0.95, "adaptive", 20, 1},
  };
  for (const auto& c : cases) {
    g_settings_set_double(keys_, "speed", c.speed);
    g_settings_set_string(keys_, "accel-profile", c.profile);
    const StoredPointerValues read = openMouse()->read();
    EXPECT_EQ(read.MouseSensitivity, c.sensitivity) << c.speed;
    EXPECT_EQ(read.MouseSpeed, c.mouseSpeed) << c.profile;
  }
}

// With all six values given, the speed is applied but the wheel gets no outcome at all, because no
// key holds it, and a read leaves it empty.
TEST_F(MouseKeys, TheWheelIsNotHeld) {
  const auto outcomes = openMouse()->write({10, 1, 6, 10, 480, 7});
  EXPECT_EQ(outcomes[kWheel], std::nullopt);
  EXPECT_EQ(outcomes[kSpeed], kApplied);
  EXPECT_EQ(openMouse()->read().WheelScrollLines, std::nullopt);
}

TEST_F(MouseKeys, AnotherProgramsChangeOfAHeldKeyReachesTheWatcher) {
  auto watched = openMouse();
  int calls = 0;
  watched->watch([&calls] { ++calls; });
  // Runs pending main-context events without blocking, at most 100 of them, so the GSettings
  // change signals are dispatched before the calls are counted.
  const auto settle = [] {
    for (int i = 0; i < 100 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
  };
  // Toggling the key guarantees a real change. left-handed is not one of the store's keys, so the
  // watcher must not run.
  g_settings_set_boolean(keys_, "left-handed", !g_settings_get_boolean(keys_, "left-handed"));
  settle();
  EXPECT_EQ(calls, 0) << "a key it does not hold";

  // The new speed is taken from the sign opposite to the current one, so the value changes
  // whatever it was before.
  g_settings_set_double(keys_, "speed", g_settings_get_double(keys_, "speed") > 0 ? -0.4 : 0.4);
  settle();
  EXPECT_EQ(calls, 1);
  // A write through a different store counts as a change from elsewhere.
  openMouse()->write({none, none, none, none, g_settings_get_int(keys_, "double-click") + 70, none});
  settle();
  EXPECT_EQ(calls, 2);
  // A write through the watched store itself does not call its own watcher.
  watched->write({none, none, none, none, g_settings_get_int(keys_, "double-click") + 70, none});
  settle();
  EXPECT_EQ(calls, 2) << "its own change";

  // A store that is gone is no longer called.
  watched.reset();
  g_settings_set_double(keys_, "speed", 0.8);
  settle();
  EXPECT_EQ(calls, 2);
}

// Qt's thread runs GLib's main loop, and a change made on another thread
// (GIO's D-Bus thread for the desktop's own backend) waits there for it.
TEST_F(MouseKeys, AChangeStillWaitingWhenTheStoreGoesIsDropped) {
  // This thread takes ownership of the default main context, so the notification of a change made
  // on another thread waits there until the context is iterated.
  ASSERT_TRUE(g_main_context_acquire(nullptr));
  auto watched = openMouse();
  int calls = 0;
  watched->watch([&calls] { ++calls; });
  // The thread is joined before the store is destroyed, so the change is already queued when the
  // store goes. Iterating afterwards must not call the watcher of a store that no longer exists.
  std::thread([this] { g_settings_set_double(keys_, "speed", g_settings_get_double(keys_, "speed") > 0 ? -0.6 : 0.6); })
      .join();
  watched.reset();
  for (int i = 0; i < 100 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
  g_main_context_release(nullptr);
  EXPECT_EQ(calls, 0);
}

// An id with no installed schema gives no store, and the reason names the schema.
TEST(GSettingsPointerStore, AMissingSchemaLeavesTheStoreOut) {
  std::string why;
  EXPECT_EQ(GSettingsPointerStore::open(why, "org.orva.no-such-schema"), nullptr);
  EXPECT_NE(why.find("org.orva.no-such-schema"), std::string::npos) << why;
}

// Schemas of the test's own, compiled into a folder of their own: keys that
// are missing or of another type, a range, a schema without a path.
const char* const kTestSchemas = R"(<schemalist>
  <schema id="org.orva.test.partial" path="/org/orva/test/partial/">
    <key name="speed" type="i"><default>0</default></key>
    <key name="double-click" type="i"><range min="300" max="500"/><default>400</default></key>
  </schema>
  <schema id="org.orva.test.unrelated" path="/org/orva/test/unrelated/">
    <key name="left-handed" type="b"><default>false</default></key>
  </schema>
  <schema id="org.orva.test.relocatable">
    <key name="double-click" type="i"><default>400</default></key>
  </schema>
</schemalist>
)";

// Writes the schema XML into a temporary folder and compiles it. The test is skipped if the
// compiler cannot run.
class TestSchemas : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(folder_ / "org.orva.test.gschema.xml") << kTestSchemas;
    const std::string compile = "glib-compile-schemas " + folder_.path().string();
    if (std::system(compile.c_str()) != 0) GTEST_SKIP() << "glib-compile-schemas could not run";
    GError* error = nullptr;
    // The source has no parent source, so only these schemas are visible. This is why the mouse
    // schema counts as "not installed" here.
    source_ = g_settings_schema_source_new_from_directory(folder_.path().c_str(), nullptr, FALSE, &error);
    ASSERT_NE(source_, nullptr) << (error != nullptr ? error->message : "");
  }
  void TearDown() override {
    // source_ stays null when SetUp skipped or failed.
    if (source_ != nullptr) g_settings_schema_source_unref(source_);
  }

  test::TempFolder folder_;
  GSettingsSchemaSource* source_ = nullptr;
};

TEST_F(TestSchemas, SchemasWithoutTheKeysAreNotUsed) {
  const struct {
    const char* id;
    const char* why;
  } cases[] = {
      {"org.orva.test.unrelated", "none of the pointer's keys"},
      {"org.orva.test.relocatable", "no path"},
      {GSettingsPointerStore::kMouseSchema, "not installed"},  // not in this source
  };
  for (const auto& c : cases) {
    std::string why;
    // Each id is opened from the test source, and the reason must contain the phrase listed for
    // that id.
    EXPECT_EQ(GSettingsPointerStore::open(why, c.id, source_), nullptr) << c.id;
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

// In the partial schema, speed is an integer rather than a double and there is no accel-profile,
// so only double-click is held. It reads its default of 400.
TEST_F(TestSchemas, OnlyKeysOfTheRightTypeAreHeldAndARefusedValueFails) {
  std::string why;
  const auto store = GSettingsPointerStore::open(why, "org.orva.test.partial", source_);
  ASSERT_NE(store, nullptr) << why;
  EXPECT_EQ(store->read(), (StoredPointerValues{none, none, none, none, 400, none}));

  // 900 lies outside double-click's range of 300..500, so that setting fails with a reason and the
  // key keeps 400.
  auto outcomes = store->write({20, 1, 6, 10, 900, 3});
  EXPECT_EQ(outcomes[kSpeed], std::nullopt) << "speed is no double here";
  EXPECT_EQ(outcomes[kPrecision], std::nullopt) << "no accel-profile";
  EXPECT_EQ(outcomes[kWheel], std::nullopt);
  ASSERT_TRUE(outcomes[kDoubleClick]);
  EXPECT_EQ(outcomes[kDoubleClick]->outcome, PointerOutcome::Failed);
  EXPECT_EQ(outcomes[kDoubleClick]->why, "double-click does not take 900");
  EXPECT_EQ(store->read().DoubleClickSpeed, 400);

  // 340 lies inside the range and is applied.
  outcomes = store->write({none, none, none, none, 340, none});
  EXPECT_EQ(outcomes[kDoubleClick], kApplied);
  EXPECT_EQ(store->read().DoubleClickSpeed, 340);
}

}  // namespace
}  // namespace orva
