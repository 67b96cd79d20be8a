// The pointer settings in the window, over stores of the test's own: shown
// again after every read of the mouse (another program may have changed
// them), written again by Apply without marking it, and a setting the
// desktop refused has its own line on the hint while Apply still writes the
// mouse.
#include <gtest/gtest.h>

#include "WindowRig.h"
#include "gui/pages/advanced/AdvancedPage.h"
#include "support/FakePointerStore.h"
#include "support/PointerEvents.h"

namespace orva::gui::test {
namespace {

struct PointerWindow {
  explicit PointerWindow(std::optional<std::string> desktopFailure = std::nullopt,
                         StoredPointerValues desktopValues = {})
      : session({10, 1, 6, 10, 500, 3}, {PointerSetting::Speed}, desktopValues, std::move(desktopFailure)),
        fileValues(session.fileValues),
        desktopWrites(session.desktopWrites) {
    source = std::make_unique<PointerSource>(*session.system);
    std::string error;
    source->load(error);
    auto bus = std::make_unique<VirtualHidBus>();
    mouse = std::make_shared<VirtualMouse>(*builtInDefaultImage(1));
    bus->plug(VirtualHidBus::mouseInterface(), mouse);
    WindowSetup setup;
    setup.poll.everyMs = WindowRig::kPollMs;
    setup.pointer = source.get();
    setup.appFolder = files.path().string() + "/";
    window = std::make_unique<MainWindow>(shippedSettings(), DeviceBackend::over(std::move(bus), clock.get()),
                                          std::move(setup));
    window->show();
  }
  ~PointerWindow() { WindowRig::closeMessages(); }
  bool waitFor(const QString& name) {
    QSignalSpy spy(&window->controller(), &DeviceController::jobFinished);
    return QTest::qWaitFor([&] { return std::ranges::any_of(spy, [&](const auto& a) { return a.at(0) == name; }); },
                           15000);
  }
  PointerPanel& panel() { return static_cast<AdvancedPage&>(window->page(PageId::Advanced)).pointer(); }
  QString hint() { return window->findChild<QLabel*>("lbl_Content")->text(); }

  orva::test::TempFolder files;  // the data folder
  std::unique_ptr<orva::test::FakeClock> clock = std::make_unique<orva::test::FakeClock>();
  orva::test::FakePointerSession session;
  std::shared_ptr<StoredPointerValues> fileValues;
  std::shared_ptr<std::vector<StoredPointerValues>> desktopWrites;
  std::unique_ptr<PointerSource> source;
  std::shared_ptr<VirtualMouse> mouse;
  std::unique_ptr<MainWindow> window;
};

TEST(PointerInTheWindow, ShownAgainAfterEveryReadAndWrittenAgainByApply) {
  PointerWindow p;
  p.window->startPolling();
  ASSERT_TRUE(p.waitFor("poll"));
  MainWindow& w = *p.window;
  EXPECT_EQ(p.panel().slider(PointerSlider::Speed)->position(), 5);
  // Another program changes them; the next read shows it.
  p.fileValues->MouseSensitivity = 16;
  orva::test::click(w.buttons().button(CommonAction::Read));
  ASSERT_TRUE(p.waitFor("read"));
  EXPECT_EQ(p.panel().slider(PointerSlider::Speed)->position(), 8);
  EXPECT_TRUE(p.desktopWrites->empty()) << "a read writes nothing";
  EXPECT_FALSE(w.buttons().button(CommonAction::Apply)->mark().isValid()) << "they never mark Apply";

  orva::test::click(w.buttons().button(CommonAction::Apply));
  ASSERT_TRUE(p.waitFor("apply"));
  ASSERT_EQ(p.desktopWrites->size(), 1u);
  EXPECT_EQ(p.desktopWrites->back().MouseSensitivity, 16);
}

// The desktop's speed is shown and written back to the desktop, but the
// program's file takes only what the user changed: a desktop that lost its
// values never overwrites the file.
TEST(PointerInTheWindow, TheFileKeepsWhatTheUserSet) {
  PointerWindow p(std::nullopt, StoredPointerValues{2, {}, {}, {}, {}, {}});
  p.window->startPolling();
  ASSERT_TRUE(p.waitFor("poll"));
  MainWindow& w = *p.window;
  EXPECT_EQ(p.panel().slider(PointerSlider::Speed)->position(), 1) << "the desktop's speed is shown";
  orva::test::click(w.buttons().button(CommonAction::Apply));
  ASSERT_TRUE(p.waitFor("apply"));
  ASSERT_FALSE(p.session.fileWrites->empty());
  EXPECT_EQ(p.session.fileWrites->back(), StoredPointerValues{}) << "nothing the user did not set";
  EXPECT_EQ(p.desktopWrites->back().MouseSensitivity, 2);

  p.source->edit([](PointerState& s) { setPointerStep(s, PointerSlider::Wheel, 7); });
  EXPECT_EQ(p.session.fileWrites->back(), (StoredPointerValues{{}, {}, {}, {}, {}, 7}));
  orva::test::click(w.buttons().button(CommonAction::Apply));
  ASSERT_TRUE(p.waitFor("apply"));
  EXPECT_EQ(p.session.fileWrites->back(), (StoredPointerValues{{}, {}, {}, {}, {}, 7}));
}

TEST(PointerInTheWindow, ARefusedSettingHasItsOwnLineAndNeverFailsApply) {
  PointerWindow p("the value is out of range");
  p.window->startPolling();
  ASSERT_TRUE(p.waitFor("poll"));
  MainWindow& w = *p.window;
  w.document().edit([](EditableSettings& s) { s.model.cb_CPI[0] = 3; });
  orva::test::click(w.buttons().button(CommonAction::Apply));
  ASSERT_TRUE(p.waitFor("apply"));
  EXPECT_EQ(p.mouse->memory()[6], 3) << "the mouse's Apply went through";
  EXPECT_TRUE(WindowRig::messageTexts().isEmpty());
  EXPECT_EQ(p.hint(), "Pointer settings: Not applied: desktop: the value is out of range.");
}

}  // namespace
}  // namespace orva::gui::test
