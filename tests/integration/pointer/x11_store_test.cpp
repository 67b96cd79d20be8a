// The X server's pointer control on a private Xvfb: the precision shows in
// the acceleration another client reads, another client's acceleration
// reads back as precision, a Wayland session leaves the store out, and a
// server that goes away leaves the program running with the store failing.
#include <gtest/gtest.h>

// Before Xlib, whose macros (None) clash with the program's names.
#include "platform/pointer/X11PointerStore.h"
#include "integration/pointer/stored_values.h"
#include "support/ScopedEnv.h"
#include "support/XvfbServer.h"

#include <X11/Xlib.h>

#include <memory>
#include <string>

namespace orva {
namespace {

using test::none;
using test::withAccel;

// Index of the precision outcome in a write's outcomes.
constexpr std::size_t kPrecision = static_cast<std::size_t>(PointerSetting::Precision);

// The acceleration numerator and denominator and the threshold, as XGetPointerControl gives them.
struct Control {
  int numerator, denominator, threshold;
  bool operator==(const Control&) const = default;
};

// Outside any Wayland session, whatever the one the tests run in.
class X11Session : public ::testing::Test {
 protected:
  // The members above set the session type to x11 and clear WAYLAND_DISPLAY, so the store's
  // Wayland check does not leave it out.
  void SetUp() override {
    if (!test::XvfbServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
  }

  test::ScopedEnv sessionType_{"XDG_SESSION_TYPE", "x11"};
  test::ScopedEnv wayland_{"WAYLAND_DISPLAY", nullptr};
};

class X11Store : public X11Session {
 protected:
  // One Xvfb serves the whole suite.
  static void SetUpTestSuite() { server_ = std::make_unique<test::XvfbServer>(); }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    X11Session::SetUp();
    // The base class may have skipped the test, in which case there is no server to connect to.
    if (IsSkipped()) return;
    ASSERT_FALSE(server_->display().empty()) << "Xvfb did not start: " << server_->why();
    // other_ is a second client that checks the server directly, as another program would.
    other_ = XOpenDisplay(server_->display().c_str());
    ASSERT_NE(other_, nullptr);
  }
  void TearDown() override {
    if (other_ != nullptr) XCloseDisplay(other_);
  }

  std::unique_ptr<X11PointerStore> open() const {
    std::string why;
    auto store = X11PointerStore::open(why, server_->display().c_str());
    EXPECT_NE(store, nullptr) << why;
    return store;
  }

  // Reads the server's pointer control through the other client.
  Control control() const {
    Control c{};
    XGetPointerControl(other_, &c.numerator, &c.denominator, &c.threshold);
    return c;
  }

  static inline std::unique_ptr<test::XvfbServer> server_;
  Display* other_ = nullptr;
};

// The server starts at 1/1 with threshold 3. In every row it ends with threshold 6: the precision
// sets only the numerator to 2 or 1, and {1, 0, 0} counts as on.
TEST_F(X11Store, PrecisionIsTheServersAcceleration) {
  XChangePointerControl(other_, True, True, 1, 1, 3);
  XSync(other_, False);
  const struct {
    AccelValues written;
    Control control;
    AccelValues read;
  } cases[] = {
      {kPrecisionOn, {2, 1, 6}, kPrecisionOn},
      {kPrecisionOff, {1, 1, 6}, kPrecisionOff},  // the threshold stays
      {{1, 0, 0}, {2, 1, 6}, kPrecisionOn},
  };
  for (const auto& c : cases) {
    const auto outcomes = open()->write(withAccel(c.written));
    for (std::size_t s = 0; s < outcomes.size(); ++s) {
      // The store holds the precision alone. Every other setting has no outcome.
      if (s == kPrecision) {
        EXPECT_EQ(outcomes[s], SettingOutcome{PointerOutcome::Applied});
      } else {
        EXPECT_EQ(outcomes[s], std::nullopt) << "setting " << s << " is not held";
      }
    }
    EXPECT_EQ(control(), c.control) << c.written.MouseSpeed;
    EXPECT_EQ(open()->read(), withAccel(c.read));
  }
}

// Only acceleration above 1 reads as precision on. 3/2 and 10/1 do, 1/1 and 2/3 do not, and the
// threshold does not matter.
TEST_F(X11Store, AnotherClientsAccelerationReadsAsPrecision) {
  const struct {
    Control set;
    AccelValues read;
  } cases[] = {
      {{3, 2, 4}, kPrecisionOn},
      {{1, 1, 0}, kPrecisionOff},
      {{2, 3, 10}, kPrecisionOff},  // slower than the motion is no acceleration
      {{10, 1, 1}, kPrecisionOn},
  };
  const auto store = open();
  for (const auto& c : cases) {
    XChangePointerControl(other_, True, True, c.set.numerator, c.set.denominator, c.set.threshold);
    XSync(other_, False);
    EXPECT_EQ(store->read(), withAccel(c.read)) << c.set.numerator << "/" << c.set.denominator;
  }
}

// Without any acceleration values, nothing gets an outcome and the server keeps 5/1/2.
TEST_F(X11Store, WithNothingOfThePrecisionNothingIsWritten) {
  XChangePointerControl(other_, True, True, 5, 1, 2);
  XSync(other_, False);
  const auto outcomes = open()->write({10, none, none, none, 480, 3});
  for (const auto& outcome : outcomes) EXPECT_EQ(outcome, std::nullopt);
  EXPECT_EQ(control(), (Control{5, 1, 2}));
}

// Either a session type of "wayland" or a set WAYLAND_DISPLAY leaves the store out, even with a
// working X display.
TEST_F(X11Store, AWaylandSessionLeavesItOut) {
  const struct {
    const char* sessionType;
    const char* waylandDisplay;
  } cases[] = {
      {"wayland", nullptr},
      {"x11", "wayland-0"},
      {nullptr, "wayland-1"},
  };
  for (const auto& c : cases) {
    const test::ScopedEnv type("XDG_SESSION_TYPE", c.sessionType);
    const test::ScopedEnv wayland("WAYLAND_DISPLAY", c.waylandDisplay);
    std::string why;
    EXPECT_EQ(X11PointerStore::open(why, server_->display().c_str()), nullptr);
    EXPECT_NE(why.find("Wayland"), std::string::npos) << why;
  }
}

TEST_F(X11Session, WithoutADisplayItIsLeftOut) {
  std::string why;
  // A display name that cannot be opened gives no store, with a reason.
  EXPECT_EQ(X11PointerStore::open(why, "/nonexistent:0"), nullptr);
  EXPECT_NE(why.find("no X display"), std::string::npos) << why;
}

TEST_F(X11Session, ALostServerFailsTheStoreNotTheProgram) {
  // Each way the store may first meet the broken connection.
  for (const bool writeFirst : {false, true}) {
    // A server of its own per pass, so the shared suite server stays up.
    auto server = std::make_unique<test::XvfbServer>();
    ASSERT_FALSE(server->display().empty()) << "Xvfb did not start: " << server->why();
    std::string why;
    auto store = X11PointerStore::open(why, server->display().c_str());
    ASSERT_NE(store, nullptr) << why;
    ASSERT_EQ(store->write(withAccel(kPrecisionOn))[kPrecision], SettingOutcome{PointerOutcome::Applied});
    // The server stops while the store still holds its connection.
    server.reset();
    const auto expectFailed = [&store, writeFirst] {
      const auto outcome = store->write(withAccel(kPrecisionOff))[kPrecision];
      ASSERT_TRUE(outcome);
      EXPECT_EQ(outcome->outcome, PointerOutcome::Failed);
      EXPECT_NE(outcome->why.find("X server"), std::string::npos) << outcome->why << " " << writeFirst;
    };
    if (writeFirst) expectFailed();
    // A read after the loss returns values with nothing set.
    EXPECT_EQ(store->read(), StoredPointerValues{}) << writeFirst;
    expectFailed();
    // The store is destroyed with its server gone, and the test goes on running.
    store.reset();
  }
}

}  // namespace
}  // namespace orva
