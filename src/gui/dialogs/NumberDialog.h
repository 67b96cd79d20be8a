#pragma once
// A small dialog whose field takes one number: the delay and value dialogs.
// The field takes only the keys its rule accepts and corrects every change
// at once, so it never shows a number outside the rule's range; Confirm
// hands the number over, or refuses a field that holds no number (a lone
// "-") with a message and stays open.
//
// Modeless; the dialog lives as long as its frame, which deletes itself
// (and the dialog with it) when it closes.

#include <QObject>

#include "core/macros/editor/FieldRules.h"
#include "gui/dialogs/DialogFrame.h"

class QWidget;

namespace orva::gui {

class NumberDialog : public QObject {
  Q_OBJECT

 public:
  void open();
  DialogFrame* frame() const { return frame_; }

 signals:
  // Confirm was clicked (or Enter pressed in the field) on a number; the
  // dialog closes afterwards. The close box hands nothing over.
  void confirmed(int value);

 protected:
  // Builds the frame of `kind` in language `languageIndex` over `mainWindow`,
  // its field showing `value` as the rule corrects it. Hidden until open().
  NumberDialog(DialogKind kind, int languageIndex, const NumberFieldRule& rule, int value, QWidget* mainWindow);

  bool eventFilter(QObject* field, QEvent* event) override;

 private:
  void correct();
  void confirm();

  DialogFrame* frame_;
  int languageIndex_;
  NumberFieldRule rule_;
};

}  // namespace orva::gui
