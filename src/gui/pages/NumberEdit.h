#pragma once
// A number field of the pages (the macro page's Edt_Delay,
// Edt_Circle_Times, Edt_InsertDelay, edt_XAxisValue, edt_YAxisValue; the
// fire page's phase fields). It takes only the keys
// its rule accepts (editing keys and shortcuts such as Ctrl+A work as in
// any field). Typing replaces the value as a user expects: while the user
// types, the field may be empty, hold a lone "-" or a number below the
// minimum, and only a number above the maximum is corrected at once (to the
// maximum). The full correction of the rule applies when the value is
// taken: Enter, the focus leaving the field, or take() by the page before
// it uses the value.

#include <optional>

#include <QLineEdit>

#include "core/macros/editor/FieldRules.h"
#include "core/skin/LayoutFile.h"

namespace orva::gui {

// The layout keys of a field family's size and colours.
struct NumberEditKeys {
  const char* size;
  const char* text;
  const char* back;
  const char* border;
};
inline constexpr NumberEditKeys kMacroEditKeys{"Size_F", "Color_F_Font", "Color_F_Back", "Color_F_LBorder"};
inline constexpr NumberEditKeys kFireEditKeys{"Size_J", "Color_J_Font", "Color_J_Back", "Color_J_Border"};

class NumberEdit : public QLineEdit {
  Q_OBJECT
 public:
  NumberEdit(const NumberFieldRule& rule, int value, QWidget* parent);

  // The value the field stands for: its text as take() would correct it.
  int value() const;
  // Corrects the text to what it stands for, tells valueEdited if that is
  // new, and returns it.
  int take();
  void setValue(int value);
  // Grey while a recording runs (and while the field is out of reach:
  // read-only or disabled), else the layout's colours.
  void setGrey(bool grey);
  void applyLayout(const LayoutFile& layout, const QString& family, const NumberEditKeys& keys = kMacroEditKeys);

 signals:
  // The value after the user changed it: while typing, each number in range;
  // when the value is taken, the corrected one.
  void valueEdited(int value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void typed(const QString& text);
  void restyle();

  NumberFieldRule rule_;
  std::optional<int> known_;  // the value last set or told
  bool grey_ = false;
  QColor text_ = QColor(220, 220, 220);
  QColor back_ = QColor(30, 34, 42);
  QColor border_ = QColor(60, 72, 88);
};

}  // namespace orva::gui
