#pragma once
// The LED page: the radio pairs of the light switches, brightness and key
// mode, the mode pictures of the streamer and two-colour kinds, the
// LED-count bar and the speed slider. It shows what the document's model
// holds and edits the model; the model's LED kind decides what is offered.

#include <optional>
#include <vector>

#include <QString>

#include "core/skin/ControlExpansion.h"
#include "gui/pages/WindowPage.h"
#include "gui/pages/led/LedControls.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/SkinnedSlider.h"

namespace orva::gui {

class LedPage : public WindowPage {
  Q_OBJECT
 public:
  LedPage(PageContext& context, QWidget* parent);

  void showDocument() override;

  // The picture that the choice picture `name` shows ("RdS_E", "Bar1_D").
  QString picture(const QString& name) const;

 private:
  // A control as made from its row, and whether the layout placed it.
  struct Control {
    ExpandedControl control;
    QWidget* widget;
    LedGroup group;
    bool numOrder = false;
    bool placed = false;
  };
  // The picture and caption of one choice (indices into controls_).
  struct Choice {
    const LedChoiceRows* rows;
    int index;
    int image = -1;
    int label = -1;
    QString picture{};
  };

  void addChoiceControl(const ExpandedControl& control, const LedChoiceRows& rows, bool isImage);
  void addShownControl(const ExpandedControl& control, const LedShownRow& row);
  int addControl(const ExpandedControl& control, QWidget* widget, LedGroup group, bool numOrder = false);
  void choose(const LedChoiceRows& rows, int index);
  // An arrow on choice `index` of `rows`: the next shown choice of its radio
  // group `step` away is chosen and takes the focus.
  void stepInGroup(const LedChoiceRows& rows, int index, int step);
  // Places every control by the layout and the texts of the language shown.
  void relayout() override;
  void placeControl(Control& control, const LayoutFile& layout, const QString& family);
  // Tab visits each choice once: its caption where the layout shows one,
  // else its picture.
  void setFocusTargets();
  ClickLabel* focusTarget(const Choice& choice) const;
  void showControls();
  // The count cells' first control, or null.
  const Control* firstCountCell() const;

  std::vector<Control> controls_;
  std::vector<Choice> choices_;
  SkinnedSlider* slider_ = nullptr;
  // The caption of the LED count cells (the tables have no words for it),
  // above the first cell and shown with it.
  QLabel* countCaption_ = nullptr;
};

}  // namespace orva::gui
