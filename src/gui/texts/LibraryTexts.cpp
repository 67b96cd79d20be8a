/*
 * Turns a macro library result into the text to show in the given language. Statuses that name a
 * file problem put the result's fileError into the text's placeholder. Statuses that are done, or
 * told elsewhere, give an empty string.
 */
#include "gui/texts/LibraryTexts.h"

#include "gui/texts/WindowTexts.h"

namespace orva::gui {

QString libraryResultText(const MacroLibraryResult& result, int language) {
  const QString detail = QString::fromStdString(result.fileError);
  switch (result.status) {
    case MacroLibraryStatus::Done:
    case MacroLibraryStatus::NothingSelected:
    case MacroLibraryStatus::AlreadyExists:
    case MacroLibraryStatus::LibraryFull:
      return {};
    // InvalidName and ChangedOnDisk have fixed texts and do not use the detail.
    case MacroLibraryStatus::InvalidName: return windowText(WindowText::InvalidMacroName, language);
    case MacroLibraryStatus::NotAMacro: return windowText(WindowText::NotAMacro, language).arg(detail);
    case MacroLibraryStatus::NotALibrary: return windowText(WindowText::NotALibrary, language).arg(detail);
    case MacroLibraryStatus::NotLoaded: return windowText(WindowText::LibraryNotLoaded, language).arg(detail);
    case MacroLibraryStatus::ReadFailed: return windowText(WindowText::MacroFileReadFailed, language).arg(detail);
    case MacroLibraryStatus::WriteFailed: return windowText(WindowText::MacroFileWriteFailed, language).arg(detail);
    case MacroLibraryStatus::ChangedOnDisk: return windowText(WindowText::MacroTakenAway, language);
  }
  // Reached only for a status outside the cases above; the raw file error is then returned as it
  // is.
  return detail;
}

}  // namespace orva::gui
