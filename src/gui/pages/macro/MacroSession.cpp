#include "gui/pages/macro/MacroSession.h"

#include <algorithm>

#include "core/macros/KeyTableNames.h"
#include "core/macros/MacroCodec.h"
#include "core/macros/editor/MacroBudget.h"

namespace orva::gui {

MacroSession::MacroSession(MacroLibrarySource& source, bool EepromMode)
    : source_(source), editor_(MacroByteBudget(EepromMode)) {}

void MacroSession::show(std::optional<int> index) {
  if (index && (*index < 0 || *index >= library().size())) index.reset();
  shown_ = index;
  shownRecord_.reset();
  editor_.clear();
  if (!index) return;
  shownRecord_ = library().record(*index);
  const std::optional<DecodedMacro> decoded =
      DecodeMacro(library().record(*index).data, keyTableMacroNames(), options_);
  if (!decoded) {
    // No events: the options keep what the page showed, the stop mode is the record's.
    options_.stopMode =
        library().record(*index).data[0] == 1 ? StopMode::StopOnRelease : StopMode::PlayToEnd;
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
  MacroLibraryResult saved = library().storeData(*shown_, data);
  // Another program may have moved it in the list meanwhile.
  if (saved.ok() && saved.selected >= 0) shown_ = saved.selected;
  if (!saved.ok()) {
    const std::optional<int> selected = editor_.selectedEntry();
    reload();
    editor_.select(selected);
    return saved;
  }
  // The events as the library now holds them, as a reload shows them: key
  // names as the stored codes name them, events that did not fit left out.
  // The options stay as the page has them.
  const std::optional<DecodedMacro> stored = DecodeMacro(library().record(*shown_).data, keyTableMacroNames(), options_);
  shownRecord_ = library().record(*shown_);
  editor_.readBack(stored ? std::vector<std::string>(stored->lines.begin() + 1, stored->lines.end())
                          : std::vector<std::string>{});
  source_.edited();
  return saved;
}

void MacroSession::followLibrary() {
  if (!shownRecord_) return show(std::nullopt);
  const std::vector<MacroRecord>& records = library().records();
  const auto found = std::ranges::find(records, shownRecord_->name, &MacroRecord::name);
  if (found == records.end()) return show(std::nullopt);
  const int index = static_cast<int>(found - records.begin());
  if (*found == *shownRecord_) {
    shown_ = index;
    return;
  }
  show(index);
}

}  // namespace orva::gui
