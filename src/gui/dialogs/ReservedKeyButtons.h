#pragma once
// The keys that work the key-capture dialogs, Esc (closes without a change)
// and Tab (walks to the boxes and buttons), capture nothing when pressed in
// the field. Two small buttons right of the field, captioned with the keys'
// names, capture them instead; their tooltips say why they are there.

#include <QObject>

#include <array>

class QKeyEvent;

namespace orva::gui {

class DialogFrame;
class SkinnedButton;

class ReservedKeyButtons : public QObject {
  Q_OBJECT

 public:
  // Adds the buttons to `frame` beside its field, in the Tab order after
  // it, with tooltips in language `languageIndex` (1..3).
  ReservedKeyButtons(DialogFrame* frame, int languageIndex);

  // Whether `event` is one of the keys the dialog keeps for itself.
  static bool worksTheDialog(const QKeyEvent& event);

  // The button that captures the key of VK `vk` (Esc or Tab).
  SkinnedButton* button(int vk) const;

 signals:
  // A button was clicked: `vk` is the key to capture. The field has the
  // focus again.
  void chosen(int vk);

 private:
  std::array<SkinnedButton*, 2> buttons_{};
};

}  // namespace orva::gui
