#include "gui/pages/macro/MacroSession.h"

#include "core/macros/KeyTableNames.h"
#include "core/macros/MacroCodec.h"
#include "core/macros/editor/MacroBudget.h"

namespace orva::gui {

MacroSession::MacroSession(MacroLibrarySource& source)
    : source_(source), editor_(MacroByteBudget(/*EepromMode=*/true)) {}

void MacroSession::show(std::optional<int> index) {
  if (index && (*index < 0 || *index >= library().size())) index.reset();
  shown_ = index;
  editor_.clear();
  if (!index) return;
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
  editor_.readBack(stored ? std::vector<std::string>(stored->lines.begin() + 1, stored->lines.end())
                          : std::vector<std::string>{});
  source_.edited();
  return saved;
}

}  // namespace orva::gui
