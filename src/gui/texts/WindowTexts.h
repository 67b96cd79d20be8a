#pragma once
// The window's own texts, those the language tables have no words for, each
// in the three languages of the tables (1 English, 2 Russian, 3 Chinese).
// Every page, dialog, hint and message takes them from here, so a text
// added without its translations shows in the table test rather than as
// English under a translated title. %1, %2, … stand for what a caller
// fills in; every language of a text has the same ones.

#include <QString>

namespace orva::gui {

enum class WindowText {
  // Questions and their answers
  Discard,              // the answer that drops unapplied changes
  AskApplyBeforeClose,  // closing with changes the mouse does not hold
  AskApplyBeforeRead,   // reading over such changes
  AskReset,             // before the factory settings are written
  AskDeleteMacro,       // %1: the macro's name
  AskReplaceFile,       // %1: a file an export would replace
  Replace,              // its answer

  // The mouse's state on the cover and the hint line
  NoMouseCaption,     // on the cover while no mouse is connected
  NoMouseHint,        // the hint line meanwhile
  NoMouseDetail,      // why a click does nothing without a mouse
  ActiveProfileMark,  // Apply is marked only because another profile is shown
  MouseNotReady,      // %1: the status byte
  MouseNoAnswer,
  MouseNoAccess,
  MouseUnknownChip,  // %1: the chip code
  MouseOtherModel,   // %1 %2: the identity
  FireNotWritten,    // a Confirm on the fire page the mouse was not ready for
  MouseBusy,         // the window's work waits for another program that talks to the mouse

  // Settings a read found damaged: the lead with %1 the list, and the names
  RepairedSettings,
  RepairedDpiLevels,
  RepairedActiveState,
  RepairedButtons,
  RepairedFireKeys,
  RepairedFireOffsets,
  RepairedFireColours,
  RepairedFireKey,
  ListSeparator,  // between the names of a list

  // How a transfer of the mouse's memory broke off; fragments within a
  // sentence. %1 the chunk, %2 the chunks of the block.
  TransferNoAnswer,
  TransferBrokeOff,
  TransferStopped,
  TransferStoppedBeforeBegin,
  // %1 bytes still differ after %2 repair passes, the first at address %3
  StillDiffer,

  // A failed Apply. %1 a transfer or StillDiffer; %2 the last byte of the
  // parameters written.
  ApplyNotReady,
  ApplyNoAccess,
  ApplyNotTaken,
  ApplyNotTakenFire,
  ApplyNotTakenSlots,
  ApplyBrokeOff,
  ApplyBrokeOffPartly,
  ApplyBrokeOffVerifying,
  ApplyBrokeOffFire,
  ApplyBrokeOffSlots,

  // A failed Confirm of the fire macros; %1 a transfer or StillDiffer
  FireWriteNotReady,
  FireWriteNotUsable,
  FireWriteNotTaken,
  FireWriteBrokeOff,
  FireWriteBrokeOffPartly,

  // A failed whole-image write (a profile, the factory settings)
  WriteFail,             // %1 StillDiffer
  WriteNotUsable,
  WriteNoAnswer,
  WriteNotClosed,
  WriteBackupBrokeOff,   // %1 a transfer
  WriteBackupFile,       // %1 why the file could not be written
  WriteBrokeOff,         // %1 a transfer
  WriteBrokeOffPartly,   // %1 a transfer
  WriteBrokeOffVerifying,  // %1 a transfer
  WriteBrokeOffRepairing,  // %1 a transfer, %2 bytes, %3 the first address

  // Reads and files
  ReadFailed,         // %1 a transfer
  ReadFailedNoFile,   // %1 a transfer; a Save Profile that wrote nothing
  SaveNotRead,
  SaveFileFailed,     // %1 why the file could not be written
  ProfileUnusable,    // %1 why the file cannot be used
  ProfileForeign,     // %1 the file, %2 %3 the identity it carries
  DefaultsUnusable,   // %1 why the factory settings' file cannot be used
  FireDirectoryNotRead,  // %1 a transfer
  VirtualMouseNotKept,   // %1 why
  SettingsNotStored,     // %1 why
  FilterProfile,         // the file dialogs' filters
  FilterMacro,
  FilterLibrary,

  // The macro library
  NoMacros,            // the macro sub-menu while the library is empty
  LibraryUnavailable,  // %1 why
  InvalidMacroName,
  NotAMacro,           // %1 why the file is none
  NotALibrary,         // %1 why the file is none
  LibraryNotLoaded,    // %1 why
  MacroFileReadFailed,   // %1 why
  MacroFileWriteFailed,  // %1 why
  MacroTakenAway,        // another program took the macro acted on away
  LibraryChangedOnDisk,  // another program changed the library; it was read again
  MacroOptions,        // the heading of the macro page's options
  EventXAxis,          // names of the event list's entries
  EventYAxis,
  EventRepeatStart,
  EventRepeatStop,
  RecordNoCapture,
  RecordNoCaptureMade,
  RecordNotStarted,    // %1 why
  RecordNotStartedNamed,  // %1 the capture's name
  RecordMacroFull,

  // Pages and dialogs
  EditWhileReplaced,  // an edit refused while a read or a whole-image write runs
  NoBrowser,          // %1 the web address that could not be opened
  NoPermission,       // %1 the mouse's device file, %2 the commands that give access
  LedCount,           // the caption of the LED count cells
  NoAimKey,           // %1 the special-key menu, %2 its aim entry
  PauseMilliseconds,  // %1 the pause
  FireMissingEvent,   // %1 the fire macro
  FireGuide,          // what the fire page is for
  PointerApplied,
  PointerKept,
  PointerFailed,      // %1 the desktop's reason
  PointerNotKept,     // %1 why
  PointerProblem,     // %1 PointerFailed or PointerNotKept
  EscTip,             // the reserved-key buttons of the key dialogs
  TabTip,
  NotANumber,         // %1 what was typed

  kCount
};

// `language` 1..3; any other is taken as 1.
QString windowText(WindowText text, int language);

// A text made into a sentence of its own: a first letter in capitals (a
// sentence starting with a fragment such as a transfer).
QString asSentence(QString text);

}  // namespace orva::gui
