#pragma once
// The PC macro library as a settings source. Every change is written to its
// file at once, so it never differs from what is stored and Apply does not
// store it; it has no factory set to go back to. Pages edit the library
// through library() and say so with edited(), which tells every observer.
// Another program (orvactl, a second window) may change the file: it is
// watched and read again, and every change is made to what the file holds
// (MacroLibrary), so nothing another program wrote is lost.

#include <filesystem>

#include <QFileSystemWatcher>

#include "core/macros/MacroLibrary.h"
#include "gui/document/SettingsSource.h"

namespace orva::gui {

class MacroLibrarySource final : public SettingsSource {
  Q_OBJECT
 public:
  explicit MacroLibrarySource(std::filesystem::path file, QObject* parent = nullptr);

  MacroLibrary& library() { return library_; }
  const MacroLibrary& library() const { return library_; }
  void edited() { emit changed(); }

  // CheckPCMacro: a library that cannot be read stays empty and is never
  // written over.
  bool load(std::string& error) override;
  bool store(std::string&) override { return true; }
  bool takeDefaults() override { return false; }
  bool differsFromStored() const override { return false; }
  bool storedByApply() const override { return false; }

 signals:
  // Another program changed the file, and the library shows what it holds
  // now (changed() was emitted too).
  void changedOnDisk();

 private:
  void watchFile();
  void lookAtFile();

  MacroLibrary library_;
  QFileSystemWatcher watcher_;
};

}  // namespace orva::gui
