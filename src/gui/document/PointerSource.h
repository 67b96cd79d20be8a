#pragma once
// The desktop's pointer settings as a settings source: the page edits the
// state, and every change is written at once to the desktop, as Apply
// writes it again. The program's file takes only the settings the user
// changed in this run: a value read from the desktop never replaces one
// the file keeps. What became of each setting is
// kept for the hint line; a setting that could not be applied or kept never
// fails the mouse's Apply.

#include <functional>
#include <optional>

#include "core/system/PointerSettings.h"
#include "gui/document/SettingsSource.h"
#include "platform/pointer/PointerValues.h"
#include "platform/pointer/SystemPointer.h"

namespace orva::gui {

class PointerSource final : public SettingsSource {
  Q_OBJECT
 public:
  // `system` must outlive the source; another program changing what it holds
  // (the desktop's own settings dialog) is taken in at once.
  explicit PointerSource(SystemPointer& system, QObject* parent = nullptr);

  const PointerState& state() const { return state_; }
  // The page's change, written at once.
  void edit(const std::function<void(PointerState&)>& change);
  // What the last write did; nothing before the first.
  const std::optional<PointerWrite>& lastWrite() const { return lastWrite_; }

  bool load(std::string& error) override;
  // Writes every value again; true whatever the desktop did with them (the
  // outcome is in lastWrite()).
  bool store(std::string& error) override;
  bool takeDefaults() override { return false; }
  // Every change is written at once: there is never anything left to apply.
  bool differsFromStored() const override { return false; }
  bool storedByApply() const override { return true; }
  bool followsReads() const override { return true; }

 private:
  void write();

  SystemPointer& system_;
  PointerState state_;
  PointerSettingSet userSet_{};  // the settings changed on the page since the start
  std::optional<PointerWrite> lastWrite_;
};

}  // namespace orva::gui
