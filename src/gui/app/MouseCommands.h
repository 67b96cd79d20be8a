#pragma once
// The commands on the mouse that every surface offers (the window's common
// buttons, and the tray icon and engineering page to come): read, apply,
// the three defaults, save and load a profile, each asked first where it
// would replace work not applied; and the mouse's status they depend on
// (open or not, a cycle running, the last check, whether Apply would
// change something). The surface asks and tells the user through its
// prompts; the work goes to the device controller as jobs.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QStringList>

#include "core/device/Discovery.h"
#include "core/skin/OrgSettings.h"
#include "gui/device/DeviceController.h"
#include "gui/document/Document.h"
#include "gui/document/SettingsSource.h"
#include "gui/texts/WindowTexts.h"

class QWidget;

namespace orva::gui {

// How a command speaks with the user.
class CommandPrompts {
 public:
  virtual ~CommandPrompts() = default;
  virtual int language() const = 0;
  // A text of the language table of the language shown.
  virtual QString text(const char* key) const = 0;
  virtual void showMessage(const char* key, const QString& detail, std::function<void()> onClosed) = 0;
  // `answered` gets the index of the answer chosen; Escape is the last.
  virtual void ask(const QString& question, const QStringList& answers, std::function<void(int)> answered) = 0;
  // What the file dialogs stand over; their pop-ups close first.
  virtual QWidget* dialogParent() = 0;
  virtual void closePopups() = 0;
};

class MouseCommands : public QObject {
  Q_OBJECT
 public:
  struct Setup {
    std::unique_ptr<DeviceBackend> backend;
    PollIntervals poll;
    const OrgSettings* org = nullptr;
    std::string appFolder;
    std::string backupsFolder;  // what the mouse held before each whole-image write
    std::vector<SettingsSource*> sources;
  };
  MouseCommands(Setup setup, Document& document, DeviceView& view, CommandPrompts& prompts, QObject* parent = nullptr);
  ~MouseCommands() override;

  DeviceController& controller() { return *controller_; }
  bool mouseOpen() const { return controller_->mouseOpen(); }
  // A read or write is under way (between ShowLoading and hideLoading):
  // other commands wait.
  bool inCycle() const { return cycleRunning_; }
  void setCycleRunning(bool running) { cycleRunning_ = running; }
  // True when a mouse is open; else says why nothing can be done.
  bool deviceGate();
  // Apply would change something: the mouse holds other settings, or a
  // source Apply stores differs from what it has stored.
  bool applyWouldChange() const;
  // Work the user would lose by closing or reading: what Apply would
  // change, except the profile shown alone (Apply makes it the active one,
  // and its hint says so; nothing the user made is lost).
  bool unappliedWork() const;

  void apply(bool thenClose);
  void read();
  void resetToDefaults(int number);
  void saveProfile();
  void loadProfile();
  // Closing with work not applied asks first; true when the surface may
  // close now, else `closeAgain` runs once the user has chosen to go.
  bool mayClose(std::function<void()> closeAgain);

  // The last readiness and identity check of the mouse, until it is lost.
  void checked(const DevInfo& info) { check_ = info; }
  void lost() {
    check_.reset();
    fireNotWritten_ = false;
  }
  // The hint line says the fire macros were not written while this is set.
  void setFireNotWritten(bool notWritten) { fireNotWritten_ = notWritten; }
  // The hint line says another program holds the mouse while this is set.
  void setMouseBusy(bool busy) { mouseBusy_ = busy; }
  // After a read of the mouse: the sources that show what is in effect then
  // are loaded again.
  void reloadAfterRead();
  // What the hint line says of the mouse itself; empty when all is well.
  QString statusHint() const;

 private:
  bool sourcesDiffer() const;
  // Stores the sources Apply stores; false after saying why one could not.
  bool storeSourcesForApply();
  // Asks `question` when there is unapplied work: Apply (then(true)),
  // Discard (then(false)) or Cancel (nothing). Without such changes,
  // then(false) at once.
  void askUnapplied(WindowText question, std::function<void(bool applyFirst)> then);
  // Submits an apply after storing the sources it covers.
  void submitApply(bool thenClose);

  Document& document_;
  CommandPrompts& prompts_;
  const OrgSettings& org_;
  std::string appFolder_;
  std::string backupsFolder_;
  std::vector<SettingsSource*> sources_;
  std::unique_ptr<DeviceController> controller_;
  std::optional<DevInfo> check_;
  bool fireNotWritten_ = false;
  bool mouseBusy_ = false;
  bool cycleRunning_ = false;
  bool closeConfirmed_ = false;  // the user chose to drop unapplied changes
};

}  // namespace orva::gui
