#include "gui/document/LibraryMacroFollower.h"

#include <algorithm>

#include "core/session/SettingEdits.h"

namespace orva::gui {

LibraryMacroFollower::LibraryMacroFollower(MacroLibrarySource& library, Document& document, QObject* parent)
    : QObject(parent), library_(library), document_(document), known_(library.library().records()) {
  connect(&library_, &SettingsSource::changed, this, &LibraryMacroFollower::libraryChanged);
}

void LibraryMacroFollower::libraryChanged() {
  const std::vector<MacroRecord>& now = library_.library().records();
  for (const MacroRecord& before : known_) {
    // The same macro is the one of the same name; a renamed one is left as
    // the slot holds it.
    const auto after = std::ranges::find_if(now, [&](const MacroRecord& r) { return r.name == before.name; });
    if (after == now.end() || *after == before) continue;
    const bool slotHoldsIt = std::ranges::any_of(document_.params().macroSlots.records(),
                                                 [&](const MacroRecord& slot) { return slot == before; });
    if (slotHoldsIt) document_.edit([&](EditableSettings& s) { followLibraryMacro(s, before, *after); });
  }
  known_ = now;
}

}  // namespace orva::gui
