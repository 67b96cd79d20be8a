#pragma once
// Texts of the window's own that the language tables have no words for, in
// the three languages of the tables.

#include <QString>

namespace orva::gui {

enum class ProgramText {
  NoMacros,              // the macro sub-menu while the library is empty
  Discard,               // the answer that drops unapplied changes
  AskApplyBeforeClose,   // closing with changes the mouse does not hold
  AskApplyBeforeRead,    // reading over such changes
  AskReset,              // before the factory settings are written
  AskDeleteMacro,        // %1: the macro's name
  NoMouseCaption,        // on the cover while no mouse is connected
  NoMouseHint,           // the hint line meanwhile
  NoMouseDetail,         // why a click does nothing without a mouse
  ActiveProfileMark,     // Apply is marked only because another profile is shown
  NoBrowser,             // %1: the web address that could not be opened
  LedCount,              // the caption of the LED count cells
  AskReplaceFile,        // %1: a file an export would replace
  Replace,               // its answer
  MacroOptions,          // the heading of the macro page's options
  EditWhileReplaced,     // an edit refused while a read or a whole-image write runs
  MouseBusy,             // the window's work waits for another program that talks to the mouse
  LibraryChangedOnDisk,  // another program changed the macro library; it was read again
  kCount
};

// `language` 1..3; any other is taken as 1.
QString programText(ProgramText text, int language);

}  // namespace orva::gui
