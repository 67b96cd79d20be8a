#pragma once
// What device jobs need of the window: covering it, the loading window,
// messages, and what follows a check of the mouse.

#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "core/device/Discovery.h"
#include "core/params/ImageLayout.h"

namespace orva::gui {

class DeviceView {
 public:
  virtual ~DeviceView() = default;

  virtual void cover(bool covered) = 0;
  virtual bool isCovered() const = 0;
  virtual void ShowLoading() = 0;
  virtual void setLoadingProgress(int chunk, int chunkCount) = 0;
  virtual void hideLoading() = 0;
  // The language the window shows (1..3): what the jobs tell is in it.
  virtual int language() const = 0;
  // The message of language key `key` (e.g. "Str020"), with `detail` on a
  // line of its own when given; `onClosed` runs when the user closes it.
  virtual void showMessage(const char* key, const QString& detail = {},
                           std::function<void()> onClosed = {}) = 0;
  // The mouse is gone: the no-device state and the device-lost dialog.
  // `accessPath`: a mouse is there but may not be opened (permissions).
  virtual void DeviceLost(const std::string& accessPath) = 0;
  // A mouse was opened or released.
  virtual void mouseOpenChanged(bool open) = 0;
  // The readiness and identity check of an open mouse came to `info`; the
  // window tells a mouse that is there but unusable by its hint line.
  virtual void deviceChecked(const DevInfo& info) = 0;
  // A Confirm on the fire page found the mouse not ready: the hint line
  // says the fire macros were not written until Apply has nothing left to
  // write, or the mouse goes.
  virtual void fireMacrosNotWritten() = 0;
  // Another program talks to the mouse and the window's work waits for it
  // (true), or no longer (false): the hint line says so meanwhile.
  virtual void mouseBusy(bool busy) = 0;
  // A read of the mouse finished and is in the document: the pages that
  // depend on a mouse come back.
  virtual void readFinished() = 0;
  // The read found sections damaged and shows their defaults: the user is
  // told which settings those are.
  virtual void sectionsRepaired(const std::vector<Section>& repaired) = 0;
  virtual void closeWindow() = 0;
};

}  // namespace orva::gui
