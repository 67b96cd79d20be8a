#include "gui/pages/macro/MacroSession.h"

#include <algorithm>

#include "core/macros/KeyTableNames.h"
#include "core/macros/MacroCodec.h"
#include "core/macros/editor/MacroBudget.h"

namespace orva::gui {

MacroSession::MacroSession(MacroLibrary& library)
    : library_(library), editor_(MacroByteBudget(/*EepromMode=*/true)) {}

void MacroSession::show(std::optional<int> index) {
  if (index && (*index < 0 || *index >= library_.size())) index.reset();
  shown_ = index;
  editor_.clear();
  if (!index) return;
  const std::optional<DecodedMacro> decoded =
      DecodeMacro(library_.record(*index).data, keyTableMacroNames(), options_);
  if (!decoded) {
    // No events: the options keep what the page showed, the stop mode is the record's.
    options_.stopMode =
        library_.record(*index).data[0] == 1 ? StopMode::StopOnRelease : StopMode::PlayToEnd;
    options_.repetition = Repetition::Once;
    return;
  }
  options_ = decoded->options;
  editor_.load(decoded->lines);
}

MacroLibraryResult MacroSession::commit() {
  if (!shown_) return {};
  MacroData data{};
  EncodeMacro(editor_.lines(), options_, data);
  MacroLibraryResult saved = library_.storeData(*shown_, data);
  const std::optional<int> selected = editor_.selectedEntry();
  if (!saved.ok()) {
    reload();
    editor_.select(selected);
    return saved;
  }
  // The events as the library now holds them, as a reload would show them:
  // key names as the stored codes name them, events that did not fit left
  // out. The options and the header stay as the page has them.
  if (!editor_.insertPanelOpen()) {
    const std::optional<DecodedMacro> stored = DecodeMacro(library_.record(*shown_).data, keyTableMacroNames(), options_);
    std::vector<std::string> lines{editor_.header()};
    if (stored) lines.insert(lines.end(), stored->lines.begin() + 1, stored->lines.end());
    if (editor_.header().empty() && !stored) lines.clear();
    editor_.load(lines);
    if (selected) editor_.select(std::min(*selected, editor_.entryCount() - 1));
  }
  return saved;
}

}  // namespace orva::gui
