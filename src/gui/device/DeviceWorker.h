#pragma once
// The device thread's side: every exchange with the mouse runs here, one
// job at a time, in the order the window handed them over.

#include <functional>
#include <memory>

#include <QMetaType>
#include <QObject>

#include "core/device/Discovery.h"
#include "gui/device/DeviceJob.h"
#include "platform/link/DeviceBackend.h"

namespace orva::gui {

using UiCall = std::function<void()>;

class DeviceWorker : public QObject {
  Q_OBJECT
 public:
  // `backups`: where what the mouse held is kept before a whole-image write.
  DeviceWorker(std::unique_ptr<DeviceBackend> backend, const AcceptedIdentities& identities, ImageBackups backups);
  ~DeviceWorker() override;

 public slots:
  void run(orva::gui::DeviceJobPtr job);

 signals:
  // The mouse is about to be read or written: cover the window, stop the
  // poll, show the loading window.
  void cycleStarted();
  void progress(int chunk, int chunkCount);
  void posted(orva::gui::UiCall call);
  // The job ran; `mouseOpen`: a mouse is open after it. `keepError`: why
  // the virtual mouse's memory could not be kept in its file, if so.
  void finished(orva::gui::DeviceJobPtr job, bool mouseOpen, QString keepError);
  // A job waits while another program talks to the mouse (true), or no
  // longer (false).
  void mouseBusy(bool busy);

 private:
  class Context;

  std::unique_ptr<DeviceBackend> backend_;
  AcceptedIdentities identities_;
  ImageBackups backups_;
  PresencePoll presence_;
};

}  // namespace orva::gui

Q_DECLARE_METATYPE(orva::gui::DeviceJobPtr)
Q_DECLARE_METATYPE(orva::gui::UiCall)
