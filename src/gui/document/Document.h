#pragma once
// The settings the window shows and edits, owned by the UI thread: the
// working copy of the mouse's image, the model, the button codes, the macro
// and fire areas, and the window's own state (ActiveProfile, LedType).
// Pages read it, edit it through edit() and follow `changed`. Device jobs
// take a copy when they start and hand their result back through one of the
// take...() rules, each of which says what the result replaces.

#include <functional>
#include <optional>

#include <QObject>

#include "core/session/ParameterCycles.h"

namespace orva::gui {

class Document : public QObject {
  Q_OBJECT
 public:
  explicit Document(QObject* parent = nullptr);

  const ParameterState& params() const { return params_; }
  // The profile shown on the button page, 1 or 2: the profile Apply makes
  // the mouse's active one.
  int ActiveProfile() const { return ActiveProfile_; }
  // The LED kind of the last read; the kind chosen since then is in the
  // model and reaches the mouse only with the next write.
  std::optional<LedType> ledType() const { return LedType_; }
  // Whether Apply would change what the mouse holds: the settings differ
  // from those last read, applied or written, or a write broke off so that
  // no one knows what it holds. False without a mouse.
  bool differsFromMouse() const;
  // It does so only because the profile shown is not the mouse's active one.
  bool differsOnlyInActiveProfile() const;

  // A page's edit: `change` edits the settings (never the bytes, which the
  // apply encoder makes), then `changed` follows.
  // While edits are held it is refused instead: nothing changes, false is
  // returned and `editRefused` says so.
  bool edit(const std::function<void(EditableSettings&)>& change);
  // A read or a whole-image write is waiting or running: what it brings
  // replaces every setting, so an edit made meanwhile would be lost. Held
  // and released once per such job.
  void holdEdits(bool held);
  bool editsHeld() const { return editHolds_ > 0; }
  void setActiveProfile(int profile);

  // No mouse: `defaults` are shown and there is nothing to compare with.
  void showNoDevice(const ParameterState& defaults);
  // A read replaces everything with what the mouse holds; the active
  // profile follows the key mode it read.
  void takeRead(const ParameterState& read);
  // An apply leaves the settings as the pages have them now, edits made
  // while it ran among them; it only tells what the mouse now holds.
  void takeApplied(const ParameterState& applied, ApplyOutcome outcome);
  // What the mouse holds is no longer known (its memory could not be kept).
  void forgetMouse();
  // The fire-macro directory read from the mouse (the fire page's opening
  // while they are not known) replaces the fire macros; Apply writes them
  // once one is edited.
  void takeFireDirectory(const ParameterState& read);
  // The fire areas written on Confirm (`sent` holds them as written): the
  // mouse now holds those fire macros, offsets and colours when `complete`;
  // one that broke off after it `began` leaves the mouse unknown. The
  // settings stay as the pages have them.
  void takeFireWritten(const ParameterState& sent, bool complete, bool began);
  // A whole-image write (a default or a profile file) replaces everything
  // but the profile shown, which Apply still makes active; the fire macros
  // are read again when next needed.
  void takeWritten(const ParameterState& written, WriteOutcome outcome);

 signals:
  void changed();
  void editRefused();

 private:
  // What Apply writes of the settings the pages edit.
  struct Settings {
    ParamModel model;
    ProfileCodes ProfileCodes1;
    ProfileCodes ProfileCodes2;
    std::uint8_t AimValue = 0;
    MacroSlotRecords macroSlots{};
    std::array<FireMacroBlock, kFireMacroCount> fireMacroBlocks{};
    bool operator==(const Settings&) const = default;
  };
  enum class MouseHolds { Nothing, Known, Unknown };
  static Settings settingsOf(const ParameterState& state);
  // After a write: `sent` is what the mouse holds now when the write
  // completed; a write that stopped half-way leaves it unknown, one that
  // never began leaves it as it was.
  void wrote(const ParameterState& sent, bool complete, bool begun);
  // `sent` wrote its fire macros and the mouse took them.
  void fireMacrosHeld(const ParameterState& sent);

  ParameterState params_;
  int ActiveProfile_ = 1;
  std::optional<LedType> LedType_;
  MouseHolds mouseHolds_ = MouseHolds::Nothing;
  int editHolds_ = 0;
  Settings held_;  // while Known: what the mouse holds
};

}  // namespace orva::gui
