#pragma once
// The desktop's pointer settings on the advanced page: the pointer speed,
// double-click and wheel sliders with their tick numbers, "Enhance pointer
// precision" and "Scroll one screen at a time". They edit the pointer
// source (never the mouse); each control's hint says what became of its
// setting. Without a pointer source the controls are not shown.

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <QObject>

#include "core/skin/ControlExpansion.h"
#include "gui/document/PointerSource.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/WindowPage.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/SkinnedSlider.h"

namespace orva::gui {

class PointerPanel : public QObject {
  Q_OBJECT
 public:
  PointerPanel(PageContext& context, QWidget* page);

  bool take(const ExpandedControl& control);
  void show(const LayoutFile& layout, const LanguageTable& texts);
  // Shows what the pointer source holds.
  void showSettings();
  QList<QWidget*> focusChain() const;

  SkinnedSlider* slider(PointerSlider slider) const { return sliders_[static_cast<std::size_t>(slider)]; }
  // "CbS_E" or "CbS_D".
  QString precisionPicture() const { return precisionPicture_; }
  QString screenPicture() const { return screenPicture_; }

 private:
  struct Box {
    ClickLabel* image = nullptr;
    ClickLabel* area = nullptr;
  };
  void addCaption(const ExpandedControl& control);
  void edit(const std::function<void(PointerState&)>& change);
  void showHints();
  void setBoxPicture(Box& box, QString& shown, bool checked);

  PageContext& context_;
  QWidget* page_;
  PointerSource* source_;
  std::array<SkinnedSlider*, 3> sliders_{};  // by PointerSlider
  Box precision_;
  Box screen_;
  QString precisionPicture_ = "CbS_D";
  QString screenPicture_ = "CbS_D";
  PageCaptions captions_;
  std::vector<QLabel*> captionLabels_;  // the captions and tick numbers
  std::vector<std::pair<QWidget*, ExpandedControl>> placed_;  // the sliders and boxes
};

}  // namespace orva::gui
