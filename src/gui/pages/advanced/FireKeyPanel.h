#pragma once
// The fire key's settings on the advanced page: how many shots a press
// fires (Edt_Repeat1), the pause between them (Edt_DelayTime1) and
// continuous fire. Typed values are corrected as they are typed and go
// straight into the document's model.

#include <optional>

#include <QLabel>
#include <QLineEdit>
#include <QObject>

#include "core/macros/editor/FieldRules.h"
#include "core/skin/ControlExpansion.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/WindowPage.h"
#include "gui/widgets/ClickLabel.h"

namespace orva::gui {

class FireKeyPanel : public QObject {
  Q_OBJECT
 public:
  FireKeyPanel(PageContext& context, QWidget* page);

  bool take(const ExpandedControl& control);
  void show(const LayoutFile& layout, const LanguageTable& texts);
  void showDocument();
  QList<QWidget*> focusChain() const { return {shots_, pause_, continueArea_}; }

 private:
  Document& document() { return context_.document(); }
  QLineEdit* makeEdit(const NumberFieldRule& rule, const std::function<void(EditableSettings&, int)>& store);
  void showText(QLineEdit* edit, int value);
  void showPauseUnit(int steps);

  PageContext& context_;
  QWidget* page_;
  QLineEdit* shots_ = nullptr;
  QLineEdit* pause_ = nullptr;
  QLabel* pauseUnit_;  // the pause in milliseconds
  ClickLabel* continueImage_ = nullptr;
  ClickLabel* continueArea_ = nullptr;
  PageCaptions captions_;
  std::vector<std::pair<QWidget*, ExpandedControl>> placed_;
  bool shown_ = false;
};

}  // namespace orva::gui
