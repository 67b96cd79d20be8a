#pragma once
// A number field of the macro page (Edt_Delay, Edt_Circle_Times,
// Edt_InsertDelay, edt_XAxisValue, edt_YAxisValue): it takes only the keys
// its rule accepts and corrects its text at every change, so it never shows
// a value outside its range.

#include <functional>
#include <optional>

#include <QLineEdit>

#include "core/macros/editor/FieldRules.h"
#include "core/skin/LayoutFile.h"

namespace orva::gui {

class NumberEdit : public QLineEdit {
  Q_OBJECT
 public:
  NumberEdit(const NumberFieldRule& rule, int value, QWidget* parent);

  // The number shown; nothing while it holds a lone "-".
  std::optional<int> value() const;
  void setValue(int value);
  // Grey while a recording runs, else the layout's colours.
  void setGrey(bool grey);
  void applyLayout(const LayoutFile& layout, const QString& family);

 signals:
  // The corrected value after the user changed it.
  void valueEdited(int value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void restyle();

  NumberFieldRule rule_;
  bool grey_ = false;
  QColor text_ = QColor(220, 220, 220);
  QColor back_ = QColor(30, 34, 42);
  QColor border_ = QColor(60, 72, 88);
};

}  // namespace orva::gui
