#pragma once
// One phase row of the fire page: the shot count, X and Y pull, Y offset
// and pause of the fire macro the selected gun plays in that phase, its
// colour and whether the burst stops when the button is released. Each
// change edits that fire macro in the document at once (nothing reaches
// the mouse before Confirm or Apply); a field whose event the macro's
// block lacks is disabled and says why on the hint line.

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <QObject>

#include "core/fire/FirePhaseFields.h"
#include "core/skin/ControlExpansion.h"
#include "gui/pages/NumberEdit.h"
#include "gui/pages/WindowPage.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/ColourSwatch.h"

namespace orva::gui {

class FirePhaseRow : public QObject {
  Q_OBJECT
 public:
  // `phase` 1..3.
  FirePhaseRow(int phase, PageContext& context, QWidget* page);

  // Makes the widget of `control` when it belongs to this phase; false
  // otherwise.
  bool take(const ExpandedControl& control);
  void applyLayout(const LayoutFile& layout, const QString& family);
  // The fire macro (1..10) this phase edits for the selected gun; nothing
  // hides the row (the gun has fewer phases).
  void setFireMacro(std::optional<int> fireMacro);
  void showDocument();
  // The widgets that take the focus, in the order Tab visits them.
  QList<QWidget*> focusChain() const;

  NumberEdit* field(fire::FireField field) const { return fields_[static_cast<std::size_t>(field)]; }
  NumberEdit* offsetField() const { return offset_; }
  ColourSwatch* swatch() const { return swatch_; }
  QString releasePicture() const { return releasePicture_; }

 private:
  Document& document() { return context_.document(); }
  NumberEdit* makeField(const NumberFieldRule& rule);
  void fieldEdited(fire::FireField field, int value);
  void offsetEdited(int offset);
  void toggleRelease();
  void chooseColour();
  // Fills the fields from the document; a field being typed in keeps its
  // text while it stands for what is stored, unless it is `taken`.
  void showFields(const NumberEdit* taken);
  void showField(fire::FireField field, const fire::FirePhase& phase, const NumberEdit* taken);
  void showRow();

  int phase_;
  PageContext& context_;
  QWidget* page_;
  std::optional<int> fireMacro_;
  std::array<NumberEdit*, 4> fields_{};  // by FireField
  NumberEdit* offset_ = nullptr;
  ColourSwatch* swatch_ = nullptr;
  ClickLabel* releaseImage_ = nullptr;
  ClickLabel* releaseArea_ = nullptr;
  QString releasePicture_;
  std::vector<std::pair<QWidget*, ExpandedControl>> placed_;
  std::vector<QWidget*> shownByLayout_;
  std::optional<LayoutFile> layout_;
};

}  // namespace orva::gui
