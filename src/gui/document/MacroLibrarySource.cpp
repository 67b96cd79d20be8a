#include "gui/document/MacroLibrarySource.h"

#include <chrono>

#include <QString>

namespace orva::gui {

MacroLibrarySource::MacroLibrarySource(std::filesystem::path file, QObject* parent)
    : SettingsSource(parent), library_(file) {
  // orvactl holds the library for a moment only; one that holds it longer
  // (stopped, say) gets a refusal with the reason, not a window that hangs.
  LockWait wait;
  wait.giveUpAfter = std::chrono::milliseconds(500);
  library_.setLockWait(wait);
  // The folder too: an atomic write replaces the file, and the watch of a
  // replaced file ends with it.
  watcher_.addPath(QString::fromStdString(file.parent_path().empty() ? "." : file.parent_path().string()));
  watchFile();
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &MacroLibrarySource::lookAtFile);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &MacroLibrarySource::lookAtFile);
}

bool MacroLibrarySource::load(std::string& error) {
  const MacroLibraryResult loaded = library_.CheckPCMacro();
  error = loaded.fileError;
  watchFile();
  emit changed();
  return error.empty();
}

void MacroLibrarySource::watchFile() {
  // A file made or replaced since is watched anew.
  if (const QString path = QString::fromStdString(library_.file().string()); !watcher_.files().contains(path)) {
    watcher_.addPath(path);
  }
}

void MacroLibrarySource::lookAtFile() {
  watchFile();
  // A library that was not loaded stays as it is: it is never written.
  if (!library_.loaded()) return;
  bool changedThere = false;
  // A file that is not a library (yet) is left to the next change, which
  // refuses with the reason.
  if (!library_.readAgain(changedThere).ok() || !changedThere) return;
  emit changed();
  emit changedOnDisk();
}

}  // namespace orva::gui
