#pragma once
// Device work as jobs. A job starts on the UI thread (taking what it needs
// from the document), runs on the device thread with the HID device, and
// finishes on the UI thread, where it merges its result into the document
// and tells the user. A page that needs the mouse brings its own job; the
// controller only runs them, one at a time, in the order they came.

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include <QObject>
#include <QString>

#include "core/device/Discovery.h"
#include "core/device/HidDevice.h"
#include "core/params/ImageBackups.h"

namespace orva::gui {

class Document;
class DeviceView;

// The device thread's side, handed to run().
class JobContext {
 public:
  virtual ~JobContext() = default;
  virtual HidDevice& device() = 0;
  // The clock of the protocol's waits (work paced by the mouse reads its time).
  virtual Clock& clock() = 0;
  virtual const AcceptedIdentities& identities() const = 0;
  virtual const ImageBackups& backups() const = 0;
  // One tick of the presence poll (it keeps what it has seen between ticks).
  virtual PollResult pollPresence() = 0;
  // The mouse's path when one is listed (for the permission hint).
  virtual std::string mousePath() = 0;
  // The mouse is about to be read or written: the window is covered, the
  // poll stopped and the loading window shown. Once per job.
  virtual void cover() = 0;
  virtual bool covered() const = 0;
  // Runs `onUi` on the UI thread, in order and before the job finishes.
  virtual void post(std::function<void()> onUi) = 0;
};

// While one of these lives the presence poll does not run (a message that
// must be answered first, a macro being recorded); the last one gone lets
// it run again.
class PollHold {
 public:
  virtual ~PollHold() = default;
};
using PollHoldPtr = std::shared_ptr<PollHold>;

// The UI thread's side, handed to finish(). The poll runs again after every
// job unless something holds it.
class JobHost {
 public:
  virtual ~JobHost() = default;
  virtual Document& document() = 0;
  virtual DeviceView& view() = 0;
  // Ends a job that covered the window: the loading window goes and the
  // cover lifts or returns to what it was before.
  virtual void endCycle(bool uncover) = 0;
  // The cover and the loading window as they were before the job.
  virtual void restoreCover() = 0;
  virtual PollHoldPtr holdPoll() = 0;
  // Lives as long as the jobs' window: the context of a job's timers.
  virtual QObject* owner() = 0;
};

class DeviceJob {
 public:
  virtual ~DeviceJob() = default;
  // For logs and for tests that wait for a kind of job.
  virtual QString name() const = 0;
  // What it brings replaces every setting of the document (a read, a
  // whole-image write): edits are held from its submission to its end.
  virtual bool replacesDocument() const { return false; }
  // Whether it waits while another program talks to the mouse; one that
  // does not (the presence poll) skips its turn.
  virtual bool waitsForTheMouse() const { return true; }
  // The presence poll must not run from its submission to its end (a job
  // that talks to the mouse for long, such as the key test).
  virtual bool holdsPoll() const { return false; }
  // UI thread, when the job is next: takes what it works on from the
  // document as it is then, after every earlier job and edit.
  virtual void start(const Document&) {}
  // Device thread.
  virtual void run(JobContext& context) = 0;
  // UI thread, after run().
  virtual void finish(JobHost& host) = 0;

  // A long job stops at its next look at cancelled(); one that has not
  // started yet never runs. Either way finish() still runs.
  void cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }

 private:
  std::atomic<bool> cancelled_{false};
};

using DeviceJobPtr = std::shared_ptr<DeviceJob>;

// What the one who submitted a job keeps of it: it can cancel it, and tell
// whether it is still waiting or running.
class JobHandle {
 public:
  JobHandle() = default;
  explicit JobHandle(const std::shared_ptr<DeviceJob>& job) : job_(job) {}
  void cancel() const {
    if (const auto job = job_.lock()) job->cancel();
  }
  // The controller lets go of a job once it has finished.
  bool active() const { return !job_.expired(); }

 private:
  std::weak_ptr<DeviceJob> job_;
};

// A job made of two functions: `work` on the device thread returns the
// result, `done` takes it on the UI thread.
template <class Result>
class FunctionJob final : public DeviceJob {
 public:
  FunctionJob(QString name, std::function<Result(JobContext&)> work, std::function<void(Result&, JobHost&)> done)
      : name_(std::move(name)), work_(std::move(work)), done_(std::move(done)) {}
  QString name() const override { return name_; }
  void run(JobContext& context) override { result_ = work_(context); }
  void finish(JobHost& host) override { done_(result_, host); }

 private:
  QString name_;
  std::function<Result(JobContext&)> work_;
  std::function<void(Result&, JobHost&)> done_;
  Result result_{};
};

// A long job that streams results: `work` runs until it returns or sees the
// job cancelled, handing each result to its emit function; each reaches `onItem` on the
// UI thread, in order. `done` runs last, after the last item.
template <class Item>
class StreamJob final : public DeviceJob {
 public:
  using Emit = std::function<void(Item)>;
  StreamJob(QString name, std::function<void(JobContext&, const DeviceJob&, const Emit&)> work,
            std::function<void(Item&)> onItem, std::function<void(JobHost&)> done)
      : name_(std::move(name)), work_(std::move(work)), onItem_(std::move(onItem)), done_(std::move(done)) {}
  QString name() const override { return name_; }
  void run(JobContext& context) override {
    const Emit send = [this, &context](Item item) {
      context.post([this, item = std::move(item)]() mutable { onItem_(item); });
    };
    work_(context, *this, send);
  }
  void finish(JobHost& host) override { done_(host); }

 private:
  QString name_;
  std::function<void(JobContext&, const DeviceJob&, const Emit&)> work_;
  std::function<void(Item&)> onItem_;
  std::function<void(JobHost&)> done_;
};

}  // namespace orva::gui
