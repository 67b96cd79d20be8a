#include "gui/document/MacroLibrarySource.h"

namespace orva::gui {

MacroLibrarySource::MacroLibrarySource(std::filesystem::path file, QObject* parent)
    : SettingsSource(parent), library_(std::move(file)) {}

bool MacroLibrarySource::load(std::string& error) {
  const MacroLibraryResult loaded = library_.CheckPCMacro();
  error = loaded.fileError;
  emit changed();
  return error.empty();
}

}  // namespace orva::gui
