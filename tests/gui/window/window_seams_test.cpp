// The seams the pages grow on: a page registered in the page table is laid
// out, captioned, shown the document and asked to close its pop-ups; jobs
// run on the device thread and finish on the UI thread, long ones stream
// and stop when cancelled; Apply is marked while the mouse holds something
// else.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include <QThread>

#include "WindowRig.h"
#include "core/io/FileIo.h"
#include "core/io/FileLock.h"
#include "gui/texts/WindowTexts.h"
#include "gui/document/SettingsSource.h"
#include "gui/pages/profile/ProfilePage.h"
#include "support/PointerEvents.h"
#include "support/TempFolder.h"

namespace orva::gui::test {
namespace {

using orva::test::click;

// A page that notes what the window asks of it.
class ProbePage final : public WindowPage {
 public:
  using WindowPage::WindowPage;
  void applyLayout(const LayoutFile& layout) override {
    WindowPage::applyLayout(layout);
    ++layouts;
  }
  void applyTexts(const LanguageTable& texts) override { applyText = QString::fromStdString(texts.text("Str001")); }
  void showDocument() override { ++documents; }
  // While shown it keeps a job running, as the key test will.
  void pageShown(PageId page) override {
    shownAs.push_back(page);
    if (runsJob) job = context().run(std::make_shared<UntilCancelled>());
  }
  void pageHidden(PageId) override { job.cancel(); }
  void closePopups() override { ++popupsClosed; }
  PageContext& lent() { return context(); }

  // Talks to the mouse until it is cancelled.
  class UntilCancelled final : public DeviceJob {
   public:
    QString name() const override { return "until-cancelled"; }
    bool holdsPoll() const override { return true; }
    void run(JobContext&) override {
      while (!cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void finish(JobHost&) override {}
  };

  bool runsJob = false;
  JobHandle job;
  int layouts = 0;
  QString applyText;
  int documents = 0;
  std::vector<PageId> shownAs;
  int popupsClosed = 0;
};

struct ProbeRig {
  explicit ProbeRig(bool plugged = false, std::vector<SettingsSource*> sources = {}) {
    WindowSetup setup;
    setup.sources = std::move(sources);
    setup.appFolder = files.path().string() + "/";
    setup.pages = windowPages();
    setup.pages.back() = {{PageId::Fire}, [this](PageContext& context, QWidget* parent) {
                             probe = new ProbePage(5, context, parent);
                             return probe;
                           }};
    auto bus = std::make_unique<VirtualHidBus>();
    if (plugged) bus->plug(VirtualHidBus::mouseInterface(), std::make_shared<VirtualMouse>(*builtInDefaultImage(1)));
    window = std::make_unique<MainWindow>(shippedSettings(), DeviceBackend::over(std::move(bus), clock.get()),
                                          std::move(setup));
  }
  bool waitFor(const QString& name) {
    QSignalSpy spy(&window->controller(), &DeviceController::jobFinished);
    return QTest::qWaitFor([&] { return std::ranges::any_of(spy, [&](const auto& args) { return args.at(0) == name; }); },
                           10000);
  }
  orva::test::TempFolder files;  // the data folder
  std::unique_ptr<orva::test::FakeClock> clock = std::make_unique<orva::test::FakeClock>();
  ProbePage* probe = nullptr;
  std::unique_ptr<MainWindow> window;
};

TEST(PageTable, ARegisteredPageIsLaidOutCaptionedShownAndClosed) {
  ProbeRig rig;
  MainWindow& w = *rig.window;
  ProbePage& probe = *rig.probe;
  EXPECT_GE(probe.layouts, 1);
  EXPECT_EQ(probe.applyText, "Apply");
  EXPECT_GE(probe.documents, 1);  // the defaults of the no-device state

  const int layouts = probe.layouts;
  w.Btn_LangClick(2);
  EXPECT_EQ(probe.layouts, layouts + 1);
  EXPECT_EQ(probe.applyText, QString::fromUtf8("Применить"));

  const int documents = probe.documents;
  w.document().edit([](EditableSettings& s) { s.model.cb_Smooth = !s.model.cb_Smooth; });
  EXPECT_EQ(probe.documents, documents + 1);

  const int closed = probe.popupsClosed;
  w.HideAllMenu();
  EXPECT_EQ(probe.popupsClosed, closed + 1);
  EXPECT_TRUE(probe.shownAs.empty());  // no button leads to it yet
  EXPECT_EQ(&w.page(PageId::Fire), &probe);
}

TEST(PageContext, APageRunsItsOwnJobWhileShownWithThePollHeld) {
  ProbeRig rig(/*plugged=*/true);
  MainWindow& w = *rig.window;
  w.startPolling();
  ASSERT_TRUE(rig.waitFor("poll"));
  ASSERT_TRUE(w.controller().DevTimer().isActive());
  ProbePage& probe = *rig.probe;
  probe.runsJob = true;

  probe.lent().navigate(PageId::Fire);
  EXPECT_EQ(w.currentPage(), PageId::Fire);
  EXPECT_TRUE(probe.job.active());
  QTest::qWait(3 * WindowRig::kPollMs);
  EXPECT_FALSE(w.controller().DevTimer().isActive());  // held while the job runs
  EXPECT_TRUE(probe.job.active());

  probe.lent().navigate(PageId::Profile1);  // hidden: the job is cancelled
  ASSERT_TRUE(rig.waitFor("until-cancelled"));
  EXPECT_FALSE(probe.job.active());
  EXPECT_TRUE(w.controller().DevTimer().isActive());  // and the poll runs again
}

// A setting kept in a file of its own that Apply stores, as the pointer
// settings will be kept by the desktop.
class FileSource final : public SettingsSource {
 public:
  explicit FileSource(std::filesystem::path file) : file_(std::move(file)) {}
  void set(std::uint8_t value) {
    value_ = value;
    emit changed();
  }
  bool load(std::string& error) override {
    const auto bytes = readWholeFile(file_, error, 1);
    if (bytes) value_ = stored_ = (*bytes)[0];
    return bytes.has_value();
  }
  bool store(std::string& error) override {
    if (!writeFileAtomically(file_, std::vector<std::uint8_t>{value_}, error)) return false;
    stored_ = value_;
    emit changed();
    return true;
  }
  bool takeDefaults() override { return false; }
  bool differsFromStored() const override { return value_ != stored_; }
  bool storedByApply() const override { return true; }

 private:
  std::filesystem::path file_;
  std::uint8_t value_ = 0;
  std::uint8_t stored_ = 0;
};

TEST(SettingsSources, ASourceApplyStoresIsCoveredByItsMark) {
  orva::test::TempFolder folder;
  folder.write("setting.bin", {7});
  FileSource source(folder / "setting.bin");
  std::string error;
  ASSERT_TRUE(source.load(error)) << error;
  ProbeRig rig(/*plugged=*/true, {&source});
  MainWindow& w = *rig.window;
  w.startPolling();
  ASSERT_TRUE(rig.waitFor("poll"));
  SkinnedButton* apply = w.buttons().button(CommonAction::Apply);
  EXPECT_FALSE(apply->mark().isValid());

  source.set(9);  // the mouse holds all it should; the source does not
  EXPECT_TRUE(apply->mark().isValid());
  click(apply);
  ASSERT_TRUE(rig.waitFor("apply"));
  EXPECT_EQ(readWholeFile(folder / "setting.bin", error, 1), std::vector<std::uint8_t>{9});
  EXPECT_FALSE(apply->mark().isValid());
}

TEST(DeviceJobs, WorkRunsOnTheDeviceThreadAndTheResultComesBackToTheWindow) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  struct Result {
    bool onDeviceThread = false;
    bool open = false;
  };
  std::optional<Result> received;
  bool doneOnUiThread = false;
  auto job = std::make_shared<FunctionJob<Result>>(
      "probe",
      [](JobContext& context) {
        return Result{QThread::currentThread() != qApp->thread(), context.device().isOpen()};
      },
      [&](Result& result, JobHost&) {
        received = result;
        doneOnUiThread = QThread::currentThread() == qApp->thread();
      });
  rig.window->controller().submit(job);
  ASSERT_TRUE(rig.waitFor("probe"));
  ASSERT_TRUE(received);
  EXPECT_TRUE(received->onDeviceThread);
  EXPECT_TRUE(received->open);
  EXPECT_TRUE(doneOnUiThread);
}

TEST(DeviceJobs, ALongJobStreamsInOrderUntilCancelled) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  constexpr int kCancelAfter = 5;
  std::vector<int> items;
  std::vector<int> doneAfter;
  std::shared_ptr<StreamJob<int>> job;
  job = std::make_shared<StreamJob<int>>(
      "stream",
      [](JobContext&, const DeviceJob& self, const StreamJob<int>::Emit& send) {
        for (int i = 0; !self.cancelled(); ++i) {
          send(i);
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
      },
      [&](int& item) {
        items.push_back(item);
        if (items.size() == kCancelAfter) job->cancel();
      },
      [&](JobHost&) { doneAfter.push_back(static_cast<int>(items.size())); });
  rig.window->controller().submit(job);
  ASSERT_TRUE(rig.waitFor("stream"));
  ASSERT_GE(items.size(), std::size_t{kCancelAfter});
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i], static_cast<int>(i));
  EXPECT_EQ(doneAfter, std::vector<int>{static_cast<int>(items.size())});  // once, after the last item
  // The poll goes on after it.
  EXPECT_TRUE(rig.waitFor("poll"));
}

TEST(DeviceJobs, ACancelledJobThatHasNotStartedNeverRunsButFinishes) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  bool ran = false;
  bool finished = false;
  auto job = std::make_shared<FunctionJob<int>>(
      "cancelled",
      [&](JobContext&) {
        ran = true;
        return 0;
      },
      [&](int&, JobHost&) { finished = true; });
  job->cancel();
  rig.window->controller().submit(job);
  ASSERT_TRUE(rig.waitFor("cancelled"));
  EXPECT_FALSE(ran);
  EXPECT_TRUE(finished);
}

TEST(MainWindowWithMouse, ApplyIsMarkedWhileTheMouseHoldsSomethingElse) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  SkinnedButton* apply = w.buttons().button(CommonAction::Apply);
  EXPECT_FALSE(apply->mark().isValid());
  auto& profile = static_cast<ProfilePage&>(w.page(PageId::Profile1));
  click(profile.findChild<QWidget*>("IB_ComboKey1"));  // an edit
  EXPECT_TRUE(apply->mark().isValid());
  click(apply);
  ASSERT_TRUE(rig.waitFor("apply"));
  EXPECT_FALSE(apply->mark().isValid());
  click(profile.findChild<QWidget*>("IB_ComboKey1"));
  click(profile.findChild<QWidget*>("IB_ComboKey1"));  // and back
  EXPECT_FALSE(apply->mark().isValid());
}

// orvactl talks to the mouse while the window wants to: the window's job
// waits for it, the hint line saying so, then runs; the poll meanwhile skips
// its turns instead of waiting.
TEST(WindowJobs, AJobWaitsWhileAnotherProgramTalksToTheMouse) {
  orva::test::TempFolder folder;
  const auto memory = folder / "mouse.bin";
  WindowRig rig(memory);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  ASSERT_TRUE(w.controller().mouseOpen());
  auto* hint = w.findChild<QLabel*>("lbl_Content");

  std::string error;
  // Another program's claim: the lock is this thread's, the jobs run on the
  // device thread.
  auto other = FileLock::forChangesOf(memory, error);
  ASSERT_TRUE(other) << error;
  EXPECT_TRUE(rig.waitFor("poll"));  // skipped, not waiting
  click(w.buttons().button(CommonAction::Apply));
  QTRY_COMPARE_WITH_TIMEOUT(hint->text(), windowText(WindowText::MouseBusy, 1), 5000);
  EXPECT_FALSE(rig.waitFor("apply", 300));
  other.reset();
  EXPECT_TRUE(rig.waitFor("apply"));
  EXPECT_NE(hint->text(), windowText(WindowText::MouseBusy, 1));
  EXPECT_TRUE(WindowRig::messageTexts().isEmpty()) << WindowRig::messageTexts().join("\n").toStdString();
}

}  // namespace
}  // namespace orva::gui::test
