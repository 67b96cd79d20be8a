/*
 * Keeps the window's working copy of the settings (params_) alongside a record of what the mouse
 * holds: mouseHolds_ says whether there is no mouse, whether held_ mirrors it, or whether a write
 * that broke off left it unknown. Pages change params_ only through edit(), which holdEdits() can
 * block. Device results come back through the take...() methods, and each replaces its own part of
 * params_ and updates held_, directly or through wrote(). Every change of state ends in changed().
 */
#include "gui/document/Document.h"

namespace orva::gui {

Document::Document(QObject* parent) : QObject(parent) {}

bool Document::differsFromMouse() const {
  switch (mouseHolds_) {
    case MouseHolds::Nothing: return false;
    case MouseHolds::Unknown: return true;
    case MouseHolds::Known: return settingsOf(params_) != held_;
  }
  // Reached only for a value outside the three enumerators.
  return false;
}

bool Document::differsOnlyInActiveProfile() const {
  if (mouseHolds_ != MouseHolds::Known) return false;
  Settings shown = settingsOf(params_);
  if (shown == held_) return false;
  // Giving the shown copy the mouse's key mode removes that one difference. If the copies then
  // match, the key mode was all that differed.
  shown.model.cb_KeyMode = held_.model.cb_KeyMode;
  return shown == held_;
}

bool Document::edit(const std::function<void(EditableSettings&)>& change) {
  if (editsHeld()) {
    emit editRefused();
    return false;
  }
  change(params_);
  emit changed();
  return true;
}

// A counter, so overlapping jobs each hold and release once. Edits stay refused until every hold
// is released.
void Document::holdEdits(bool held) { editHolds_ += held ? 1 : -1; }

void Document::setActiveProfile(int profile) {
  if (ActiveProfile_ == profile) return;
  ActiveProfile_ = profile;
  emit changed();
}

void Document::showNoDevice(const ParameterState& defaults) {
  params_ = defaults;
  mouseHolds_ = MouseHolds::Nothing;
  emit changed();
}

void Document::takeRead(const ParameterState& read) {
  params_ = read;
  // Key mode 1 shows profile 2, and any other mode shows profile 1.
  ActiveProfile_ = read.model.cb_KeyMode == 1 ? 2 : 1;
  LedType_ = read.model.ledType;
  held_ = settingsOf(read);
  mouseHolds_ = MouseHolds::Known;
  emit changed();
}

void Document::takeApplied(const ParameterState& applied, ApplyOutcome outcome) {
  params_.macroSlots.takeHeldByMouse(applied.macroSlots);
  params_.mouseImage = applied.mouseImage;
  // fireMacrosHeld is run only when the applied image carried no pending fire-macro edits.
  if (!applied.fireMacrosEdited) fireMacrosHeld(applied);
  // Written counts as complete. DeviceFailed and NotTaken count as begun, which leaves the mouse
  // Unknown. Any other outcome leaves mouseHolds_ as it was.
  wrote(applied, outcome == ApplyOutcome::Written,
        outcome == ApplyOutcome::DeviceFailed || outcome == ApplyOutcome::NotTaken);
  emit changed();
}

void Document::forgetMouse() {
  if (mouseHolds_ != MouseHolds::Known) return;
  mouseHolds_ = MouseHolds::Unknown;
  emit changed();
}

void Document::takeFireDirectory(const ParameterState& read) {
  params_.fireMacroDirectory = read.fireMacroDirectory;
  params_.fireMacroBlocks = read.fireMacroBlocks;
  params_.FireDirectoryLoaded = true;
  params_.fireMacrosEdited = false;
  // Only the fire blocks of held_ follow the read. held_ is compared only while Known.
  if (mouseHolds_ == MouseHolds::Known) held_.fireMacroBlocks = read.fireMacroBlocks;
  emit changed();
}

void Document::takeFireWritten(const ParameterState& sent, bool complete, bool began) {
  params_.mouseImage = sent.mouseImage;
  if (complete) fireMacrosHeld(sent);
  if (complete && mouseHolds_ == MouseHolds::Known) {
    held_.fireMacroBlocks = sent.fireMacroBlocks;
    held_.model.edt_YOffset = sent.model.edt_YOffset;
    held_.model.edt_FireMacroColor = sent.model.edt_FireMacroColor;
  } else if (began && mouseHolds_ != MouseHolds::Nothing) {
    mouseHolds_ = MouseHolds::Unknown;
  }
  emit changed();
}

void Document::takeWritten(const ParameterState& written, WriteOutcome outcome) {
  params_ = written;
  // The profile shown stays the one Apply makes active, as after a read:
  // Apply is marked when the image made the other one active.
  params_.model.cb_KeyMode = ActiveProfile_ - 1;
  // Fail and Aborted began writing. Any outcome other than Verified leaves held_ untouched.
  const bool begun = outcome == WriteOutcome::Fail || outcome == WriteOutcome::Aborted;
  wrote(written, outcome == WriteOutcome::Verified, begun);
  emit changed();
}

void Document::fireMacrosHeld(const ParameterState& sent) {
  // Edits made while the write ran are still to be written.
  if (sent.fireMacroBlocks == params_.fireMacroBlocks) params_.fireMacrosEdited = false;
}

void Document::wrote(const ParameterState& sent, bool complete, bool begun) {
  if (complete) {
    held_ = settingsOf(sent);
    mouseHolds_ = MouseHolds::Known;
  } else if (begun && mouseHolds_ != MouseHolds::Nothing) {
    mouseHolds_ = MouseHolds::Unknown;
  }
}

Document::Settings Document::settingsOf(const ParameterState& state) {
  return {state.model,   state.ProfileCodes1,          state.ProfileCodes2,
          state.AimValue, state.macroSlots.records(), state.fireMacroBlocks};
}

}  // namespace orva::gui
