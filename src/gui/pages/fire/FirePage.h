#pragma once
// The fire page: seven guns, the phase rows of the gun chosen (one fire
// macro per phase) and Confirm, which gives the button whose menu opened
// the page the gun's code and writes the fire macros to the mouse; Cancel
// (or Esc) goes back, writes nothing and discards the page's edits since it
// opened. An opening while the fire macros are not known (the first in a
// run, or after a read, a default or a profile) reads them from the mouse;
// the page stays closed when that fails.

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <QLabel>

#include "core/fire/Guns.h"
#include "core/params/ImageLayout.h"
#include "core/params/ParamModel.h"
#include "core/session/SettingEdits.h"
#include "core/skin/ControlExpansion.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/WindowPage.h"
#include "gui/pages/fire/FireHeadings.h"
#include "gui/pages/fire/FirePhaseRow.h"
#include "gui/widgets/SkinnedButton.h"

namespace orva::gui {

class FirePage : public WindowPage {
  Q_OBJECT
 public:
  FirePage(PageContext& context, QWidget* parent);

  void showDocument() override;
  // Key_FireMacroClick: the fire macros are read first when no read, default
  // or profile has brought them yet; then gun 1 is chosen.
  void open(const PageVisit& visit, std::function<void()> show) override;
  // Confirm and Cancel lead back; Apply, the page buttons and the rest lie
  // under the page.
  bool coversCommonButtons() const override { return true; }

  int SelectedGun() const { return SelectedGun_; }
  // Btn_Fire1Click .. Btn_Fire7Click.
  void selectGun(int gun);
  FirePhaseRow& phase(int phase) { return *phases_[static_cast<std::size_t>(phase - 1)]; }
  SkinnedButton* gunButton(int gun) { return guns_[static_cast<std::size_t>(gun - 1)]; }

 private:
  struct ModeImage {
    QLabel* label;
    ExpandedControl control;
    bool placed = false;
  };
  void takeControl(const ExpandedControl& control);
  void addModeImage(const ExpandedControl& control);
  // Btn_FireConfirmClick: the gun's code to the button, then the fire areas
  // to the mouse.
  void confirm();
  // Btn_FireExitClick: back to the buttons, nothing written, the page's
  // edits undone.
  void cancel();
  void keyPressEvent(QKeyEvent* event) override;
  void backToButtons();
  void relayout() override;
  void showModes();

  std::array<SkinnedButton*, fire::kGunCount> guns_{};
  std::array<FirePhaseRow*, fire::kMaxGunPhases> phases_{};
  std::vector<ModeImage> modes_;
  std::vector<std::pair<SkinnedButton*, ExpandedControl>> buttons_;  // the guns, Confirm, Cancel
  SkinnedButton* confirm_ = nullptr;
  SkinnedButton* cancel_ = nullptr;
  PageCaptions captions_;
  FireHeadings* headings_ = nullptr;
  PageVisit visit_;
  // What the page edits, as it was when the page opened.
  FireMacroEdits opened_;  // what Cancel goes back to
  int SelectedGun_ = 1;
};

}  // namespace orva::gui
