#pragma once
// What the window benches share: the program's window on a virtual mouse,
// waiting until that mouse has been read, and noting paints.

#include <cstdio>
#include <memory>
#include <optional>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTemporaryDir>
#include <QWidget>

#include "core/device/Clock.h"
#include "core/params/DefaultImages.h"
#include "core/skin/OrgSettings.h"
#include "gui/app/Fonts.h"
#include "gui/app/MainWindow.h"
#include "platform/link/DeviceBackend.h"
#include "platform/virtual/VirtualHidBus.h"
#include "platform/virtual/VirtualMouse.h"

namespace orva::bench {

// `clock`: the protocol's waits go there (the real clock when null);
// `org`: the shipped settings block when not given.
inline std::unique_ptr<gui::MainWindow> programWindow(bool withMouse, gui::WindowSetup setup = {},
                                                      Clock* clock = nullptr,
                                                      std::optional<OrgSettings> org = std::nullopt) {
  gui::installFontSubstitutions();
  // The macro library and backups of a bench run are its own, never the user's.
  static QTemporaryDir files;
  if (setup.appFolder.empty()) setup.appFolder = files.path().toStdString() + "/";
  auto bus = std::make_unique<VirtualHidBus>();
  if (withMouse) bus->plug(VirtualHidBus::mouseInterface(), std::make_shared<VirtualMouse>(*builtInDefaultImage(1)));
  return std::make_unique<gui::MainWindow>(org ? *org : *LoadOrgSettings().settings,
                                           DeviceBackend::over(std::move(bus), clock), std::move(setup));
}

// Notes when a widget has been painted.
class PaintSeen : public QObject {
 public:
  explicit PaintSeen(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) seen = true;
    return false;
  }
  bool seen = false;
};

// Shows the window and waits until the virtual mouse has been read.
inline bool readMouse(gui::MainWindow& window) {
  window.show();
  window.startPolling();
  QElapsedTimer waited;
  waited.start();
  while (!window.controller().mouseOpen() || window.covered()) {
    if (waited.elapsed() > 20000) {
      std::fprintf(stderr, "the virtual mouse was not read\n");
      return false;
    }
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  return true;
}

}  // namespace orva::bench
