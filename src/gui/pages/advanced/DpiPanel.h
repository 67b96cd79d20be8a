#pragma once
// The DPI part of the advanced page: per level a caption, a check image
// (the active level), a snapping slider, the value and the colour; the
// count box (or, where the layout hides it, captions that add and remove
// levels); and the aim key's slider, which is disabled, saying why on the
// hint line, while no button of either profile is an aim key. Every control
// edits the document's model, which the engineering page shows as well.

#include <array>
#include <optional>

#include <QComboBox>
#include <QLabel>
#include <QObject>

#include "core/params/ParamModel.h"
#include "core/skin/ControlExpansion.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/WindowPage.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/ColourSwatch.h"
#include "gui/widgets/FramedComboBox.h"
#include "gui/widgets/SkinnedSlider.h"

namespace orva::gui {

class DpiPanel : public QObject {
  Q_OBJECT
 public:
  DpiPanel(PageContext& context, QWidget* page);

  // Makes the widget of `control` when it is one of the panel's; false
  // otherwise.
  bool take(const ExpandedControl& control);
  // Placed, styled and captioned for this layout and language; then the
  // document is shown.
  void show(const LayoutFile& layout, const LanguageTable& texts);
  void showDocument();
  // The widgets that take the focus, in the order Tab visits them.
  QList<QWidget*> focusChain() const;

  bool countBoxShown() const { return countBoxShown_; }

 private:
  struct Level {
    ClickLabel* caption = nullptr;
    ClickLabel* check = nullptr;
    SkinnedSlider* slider = nullptr;
    QLabel* value = nullptr;
    ColourSwatch* swatch = nullptr;
  };

  Document& document() { return context_.document(); }
  void placeAll(const LayoutFile& layout, const QString& family);
  QString valueText(int index) const;
  void levelReleased(int level, int position);
  void aimReleased(int position);
  void chooseColour(int level);
  void showLevel(int level, const ParamModel& model);
  // The aim slider and its value; the slider only while a button is an aim key.
  void showAim();
  void updateSwatchVisibility();

  PageContext& context_;
  QWidget* page_;
  std::array<Level, kDpiLevels> levels_{};
  FramedComboBox* countBox_ = nullptr;
  SkinnedSlider* aimSlider_ = nullptr;
  QLabel* aimValue_ = nullptr;
  PageCaptions captions_;
  std::vector<std::pair<QWidget*, ExpandedControl>> placed_;
  std::optional<LanguageTable> texts_;
  std::optional<LayoutFile> layout_;
  bool countBoxShown_ = true;
  bool swatchesShown_ = true;
};

}  // namespace orva::gui
