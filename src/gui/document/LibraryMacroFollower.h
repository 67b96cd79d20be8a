#pragma once
// A button that plays a library macro plays what the library holds now:
// when a macro of the library changes (recorded again, edited, or the file
// read again), the slots the buttons name that held it take the new one,
// and Apply is marked for them.

#include <vector>

#include <QObject>

#include "core/macros/MacroRecord.h"
#include "gui/document/Document.h"
#include "gui/document/MacroLibrarySource.h"

namespace orva::gui {

class LibraryMacroFollower : public QObject {
  Q_OBJECT
 public:
  LibraryMacroFollower(MacroLibrarySource& library, Document& document, QObject* parent = nullptr);

 private:
  void libraryChanged();

  MacroLibrarySource& library_;
  Document& document_;
  std::vector<MacroRecord> known_;  // the library as last seen
};

}  // namespace orva::gui
