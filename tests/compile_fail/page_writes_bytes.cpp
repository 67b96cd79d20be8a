// A page's edit reaches the settings in their typed form, never the bytes
// the apply encoder makes of them. Built as it stands it compiles; with
// WRITES_BYTES (a page writing a byte of a section) it must not.
#include "gui/document/Document.h"

namespace orva::gui {

void pageEdit(Document& document) {
  document.edit([](EditableSettings& settings) {
#ifdef WRITES_BYTES
    settings.sections.at(0) = 0x14;
#else
    settings.model.cb_Smooth = true;
#endif
  });
}

}  // namespace orva::gui
