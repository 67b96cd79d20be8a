#pragma once
// The main window over a virtual HID bus: with the virtual mouse plugged in
// or not, misbehaving on request, and the message boxes it shows. The
// protocol's waits go to a fake clock and the presence poll ticks often, so
// that a test waits only for the work itself.

#include <memory>

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include "core/params/DefaultImages.h"
#include "support/FakeClock.h"
#include "support/MessageBoxes.h"
#include "support/TempFolder.h"
#include "core/skin/OrgSettings.h"
#include "gui/app/MainWindow.h"
#include "platform/virtual/VirtualHidBus.h"
#include "platform/virtual/VirtualMouse.h"

namespace orva::gui::test {

inline OrgSettings shippedSettings() { return *LoadOrgSettings().settings; }

struct WindowRig {
  explicit WindowRig(bool plugged, OrgSettings org = shippedSettings(), VirtualFaults faults = {},
                     std::optional<VirtualMouse::Memory> memory = std::nullopt, InputCaptureFactory capture = {}) {
    mouse = std::make_shared<VirtualMouse>(memory ? *memory : *builtInDefaultImage(1));
    mouse->setFaults(faults);
    auto owned = std::make_unique<VirtualHidBus>();
    bus = owned.get();
    if (plugged) owned->plug(VirtualHidBus::mouseInterface(), mouse);
    WindowSetup setup;
    setup.poll.everyMs = kPollMs;
    setup.inputCapture = std::move(capture);
    setup.appFolder = files.path().string() + "/";
    window = std::make_unique<MainWindow>(org, DeviceBackend::over(std::move(owned), clock.get()), std::move(setup));
    window->show();
  }
  // The virtual mouse kept in `memoryFile`, as orva-config --virtual-mouse
  // keeps it: another program may hold or change it.
  explicit WindowRig(const std::filesystem::path& memoryFile, OrgSettings org = shippedSettings()) {
    std::string error;
    auto backend = DeviceBackend::create({memoryFile.string(), {}, {}, false, clock.get()}, error);
    EXPECT_TRUE(backend) << error;
    WindowSetup setup;
    setup.poll.everyMs = kPollMs;
    setup.appFolder = files.path().string() + "/";
    window = std::make_unique<MainWindow>(org, std::move(backend), std::move(setup));
    window->show();
  }
  ~WindowRig() { closeMessages(); }

  static constexpr int kPollMs = 200;

  // Runs jobs until one named `name` ("poll", "read", ...) has finished.
  bool waitFor(const QString& name, int timeoutMs = 15000) {
    QSignalSpy spy(&window->controller(), &DeviceController::jobFinished);
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < timeoutMs) {
      for (const auto& args : spy) {
        if (args.at(0).toString() == name) return true;
      }
      spy.wait(20);
    }
    return false;
  }
  bool firstPoll() {
    window->startPolling();
    return waitFor("poll");
  }

  static QList<QMessageBox*> messages() { return orva::test::shownMessageBoxes(); }
  static QStringList messageTexts() {
    QStringList texts;
    for (QMessageBox* box : messages()) texts << box->text();
    return texts;
  }
  static bool answer(const QString& text) { return orva::test::answerQuestion(text); }
  static void closeMessages() {
    for (QMessageBox* box : messages()) box->accept();
    QApplication::processEvents();
  }

  // Shared with the device thread, which only appends to it.
  // The program's data folder of this window (unless the settings block's
  // Path names another): a library or backups never land beside the test.
  orva::test::TempFolder files;
  std::unique_ptr<orva::test::FakeClock> clock = std::make_unique<orva::test::FakeClock>();
  // Of a rig over a bus of its own (none for a memory file's mouse).
  std::shared_ptr<VirtualMouse> mouse;
  // Owned by the device thread; touch it only while no cycle runs.
  VirtualHidBus* bus = nullptr;
  std::unique_ptr<MainWindow> window;
};

}  // namespace orva::gui::test
