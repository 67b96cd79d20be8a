#pragma once
// The library macro the page edits: which record is shown, its event lines
// (the editor) and its options. Every change goes back into the library
// through commit(), which encodes the lines and saves the library file; a
// save that fails leaves the library as it was and the session shows the
// stored macro again.

#include <optional>

#include "core/macros/MacroOptions.h"
#include "core/macros/editor/MacroEditor.h"
#include "gui/document/MacroLibrarySource.h"

namespace orva::gui {

class MacroSession {
 public:
  // `EepromMode`: the session's mode, which sets how long a macro may be.
  MacroSession(MacroLibrarySource& source, bool EepromMode);

  MacroLibrary& library() { return source_.library(); }
  // The library was changed (a macro made, renamed, deleted, imported):
  // everyone who shows it is told.
  void libraryEdited() { source_.edited(); }
  // The library record shown; nothing when none is.
  std::optional<int> shown() const { return shown_; }
  // LB_PCMacroNameClick: the record's events and options, or an empty
  // editor when the record holds none. The delay mode and fixed delay the
  // page showed stay for a macro without events.
  void show(std::optional<int> index);
  // The stored record of the shown macro again (an insert cancelled, a save refused).
  void reload() { show(shown_); }
  // Another program changed the library: the shown macro is found again by
  // its name; its events are shown again only when they changed there.
  void followLibrary();
  MacroLibrarySource& source() { return source_; }

  MacroEditor& editor() { return editor_; }
  const MacroEditor& editor() const { return editor_; }
  const MacroOptions& options() const { return options_; }
  MacroOptions& options() { return options_; }

  // EncodeMacro and the library save of the shown macro. Done without a
  // shown macro (nothing to keep).
  MacroLibraryResult commit();

 private:
  MacroLibrarySource& source_;
  std::optional<int> shown_;
  std::optional<MacroRecord> shownRecord_;  // as it was when shown or last committed
  MacroEditor editor_;
  MacroOptions options_;
};

}  // namespace orva::gui
