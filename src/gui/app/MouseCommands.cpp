/*
 * Turns each command into jobs for the device controller, after checking that a mouse is open and,
 * for most commands, that no cycle is running. Where a command would replace work not yet applied,
 * askUnapplied asks through the prompts. The command then goes on in a callback, because ask
 * returns at once. Those callbacks check inCycle again, since a cycle may start while a question
 * is open. The shared sources list is stored before an apply job and loaded again after a read.
 */
#include "gui/app/MouseCommands.h"

#include <algorithm>

#include <QDir>
#include <QUrl>

#include "core/params/DefaultImages.h"
#include "core/params/ImageBackups.h"
#include "gui/device/jobs/ApplyJob.h"
#include "gui/device/jobs/ReadJob.h"
#include "gui/device/jobs/SaveJob.h"
#include "gui/device/jobs/WriteImageJob.h"
#include "gui/dialogs/FileDialog.h"
#include "gui/texts/MouseTexts.h"

namespace orva::gui {
namespace {

// Uses the first built-in default image with the organisation's revision ids; with no such image
// the accepted set is default-constructed.
AcceptedIdentities identitiesOf(const OrgSettings& org) {
  const auto& image = builtInDefaultImages()[0];
  return image ? AcceptedIdentities::fromImage(*image, org.Rev_Manu_ID, org.Rev_Pro_ID) : AcceptedIdentities{};
}

}  // namespace

// The controller is built from the members org_ and backupsFolder_, not from setup, because
// setup.backupsFolder has already been moved. This works only because both members are declared
// before controller_.
MouseCommands::MouseCommands(Setup setup, Document& document, DeviceView& view, CommandPrompts& prompts,
                             QObject* parent)
    : QObject(parent),
      document_(document),
      prompts_(prompts),
      org_(*setup.org),
      appFolder_(std::move(setup.appFolder)),
      backupsFolder_(std::move(setup.backupsFolder)),
      sources_(std::move(setup.sources)),
      controller_(std::make_unique<DeviceController>(std::move(setup.backend), identitiesOf(org_),
                                                     ImageBackups(backupsFolder_), view, document, setup.poll)) {}

MouseCommands::~MouseCommands() = default;

bool MouseCommands::deviceGate() {
  if (mouseOpen()) return true;
  // "Finding the specified device" alone reads like progress: say why.
  prompts_.showMessage("Str020", windowText(WindowText::NoMouseDetail, prompts_.language()), {});
  return false;
}

// Example: the document differs only in its active profile and no source differs; then this is
// true while unappliedWork is false.
bool MouseCommands::applyWouldChange() const { return document_.differsFromMouse() || sourcesDiffer(); }

bool MouseCommands::unappliedWork() const {
  return (document_.differsFromMouse() && !document_.differsOnlyInActiveProfile()) || sourcesDiffer();
}

// Only sources that Apply stores count, and only when they differ from what they last stored.
bool MouseCommands::sourcesDiffer() const {
  return std::ranges::any_of(sources_, [](const SettingsSource* source) {
    return source->storedByApply() && source->differsFromStored();
  });
}

// Stops at the first source that fails and says why; sources stored before it stay stored, and the
// caller submits no apply job.
bool MouseCommands::storeSourcesForApply() {
  for (SettingsSource* source : sources_) {
    std::string error;
    if (source->storedByApply() && !source->store(error)) {
      prompts_.showMessage(
          "Str109", windowText(WindowText::SettingsNotStored, prompts_.language()).arg(QString::fromStdString(error)),
          {});
      return false;
    }
  }
  return true;
}

void MouseCommands::submitApply(bool thenClose) {
  if (storeSourcesForApply()) controller_->submit(std::make_shared<ApplyJob>(thenClose));
}

void MouseCommands::apply(bool thenClose) {
  if (!deviceGate()) return;
  prompts_.closePopups();
  submitApply(thenClose);
}

void MouseCommands::read() {
  if (inCycle() || !deviceGate()) return;
  prompts_.closePopups();
  // A read replaces the edits Apply would write: the user says first.
  askUnapplied(WindowText::AskApplyBeforeRead, [this](bool applyFirst) {
    if (applyFirst) submitApply(false);
    controller_->submit(std::make_shared<ReadJob>());
  });
}

void MouseCommands::resetToDefaults(int number) {
  if (!deviceGate()) return;
  prompts_.closePopups();
  // Every setting of the mouse is replaced: asked first (what it held is
  // kept as a backup either way).
  const QStringList answers{prompts_.text("Str002"), prompts_.text("Str422")};
  // Answer 0 is the first answer and resets; Escape gives the last index, 1, and does nothing.
  prompts_.ask(windowText(WindowText::AskReset, prompts_.language()), answers, [this, number](int answer) {
    if (answer != 0 || inCycle()) return;
    // Example: number 2 gives the file ORVA31xData_Cfg2.bin under the data folder.
    const std::string file = "ORVA31xData_Cfg" + std::to_string(number) + ".bin";
    controller_->submit(WriteImageJob::defaults(number, dataFilePath(org_, appFolder_, file)));
  });
}

void MouseCommands::saveProfile() {
  prompts_.closePopups();
  if (inCycle() || !deviceGate()) return;
  auto* dialog = makeFileDialog(prompts_.dialogParent(), windowText(WindowText::FilterProfile, prompts_.language()));
  dialog->setObjectName("SaveDialog1");
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  // The dialog is opened without blocking, so the job is submitted only when a file is chosen;
  // cancelling submits nothing.
  connect(dialog, &QFileDialog::fileSelected, this,
          [this](const QString& chosen) { controller_->submit(std::make_shared<SaveJob>(chosen.toStdString())); });
  dialog->open();
}

void MouseCommands::loadProfile() {
  prompts_.closePopups();
  if (inCycle() || !deviceGate()) return;
  auto* dialog = makeFileDialog(prompts_.dialogParent(), windowText(WindowText::FilterProfile, prompts_.language()));
  dialog->setObjectName("OpenDialog1");
  dialog->setFileMode(QFileDialog::ExistingFile);
  // What the mouse held before each Reset or load is kept there: one click
  // away when a load turns out to be a mistake.
  // The sidebar is set whole: Qt remembers it between dialogs, and adding
  // to it listed the folder again at every opening.
  const QString backups = QString::fromStdString(backupsFolder_);
  // Makes the folder so that the sidebar entry points at one that exists.
  QDir().mkpath(backups);
  dialog->setSidebarUrls({QUrl::fromLocalFile(QDir::rootPath()), QUrl::fromLocalFile(QDir::homePath()),
                          QUrl::fromLocalFile(backups)});
  connect(dialog, &QFileDialog::fileSelected, this,
          [this](const QString& file) { controller_->submit(WriteImageJob::profile(file.toStdString())); });
  dialog->open();
}

bool MouseCommands::mayClose(std::function<void()> closeAgain) {
  // Changes the mouse does not hold yet are not dropped without a word:
  // the user applies them (the window closes once they are written),
  // discards them or stays.
  if (closeConfirmed_ || inCycle() || !mouseOpen() || !unappliedWork()) return true;
  askUnapplied(WindowText::AskApplyBeforeClose, [this, closeAgain = std::move(closeAgain)](bool applyFirst) {
    if (applyFirst) {
      // Nothing more happens here: the apply job itself closes the window once it is written, so
      // closeAgain is not called.
      submitApply(/*thenClose=*/true);
      return;
    }
    closeConfirmed_ = true;
    closeAgain();
  });
  return false;
}

void MouseCommands::askUnapplied(WindowText question, std::function<void(bool applyFirst)> then) {
  if (!mouseOpen() || !unappliedWork()) {
    then(false);
    return;
  }
  const int language = prompts_.language();
  // Answer 0 is Apply, 1 is Discard and 2 is Cancel; Escape gives the last index, so it cancels.
  const QStringList answers{prompts_.text("Str001"), windowText(WindowText::Discard, language),
                            prompts_.text("Str422")};
  prompts_.ask(windowText(question, language), answers, [this, then = std::move(then)](int answer) {
    // Cancel (2) ends the command, and so does a cycle that started while the question was open.
    if (answer < 2 && !inCycle()) then(answer == 0);
  });
}

void MouseCommands::reloadAfterRead() {
  for (SettingsSource* source : sources_) {
    std::string error;
    // Only sources marked as following reads are loaded again.
    if (source->followsReads()) source->load(error);
  }
}

QString MouseCommands::statusHint() const {
  const int language = prompts_.language();
  // Checked in priority order, and the first hint that applies wins: busy, then the device check,
  // then no mouse, then fire macros not written, then the active-profile mark.
  if (mouseBusy_) return windowText(WindowText::MouseBusy, language);
  if (check_) {
    if (const QString hint = deviceHint(*check_, language); !hint.isEmpty()) return hint;
  }
  if (!mouseOpen()) return windowText(WindowText::NoMouseHint, language);
  if (fireNotWritten_) return windowText(WindowText::FireNotWritten, language);
  if (document_.differsOnlyInActiveProfile()) return windowText(WindowText::ActiveProfileMark, language);
  return {};
}

}  // namespace orva::gui
