/*
 * Builds one skinned button per reserved key (Esc, then Tab) to the right of the dialog's field.
 * Each button is captioned with its key's capture name, sized to that caption and chained into the
 * Tab order after the field. A click gives the focus back to the field and emits chosen with that
 * button's VK. worksTheDialog tells the dialog's key filter which presses to leave to the dialog,
 * and button() finds a button by its VK.
 */
#include "gui/dialogs/ReservedKeyButtons.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "core/keys/KeyTable.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/texts/WindowTexts.h"
#include "gui/widgets/SkinnedButton.h"

namespace orva::gui {
namespace {

constexpr int kVkTab = 0x09;
constexpr int kGap = 8;      // from the field and between the buttons
constexpr int kPadding = 8;  // either side of a caption

// kKeys, kTips and buttons_ share their indices, so all three must keep two entries in the same
// order.
constexpr int kKeys[2] = {kVkEscape, kVkTab};
constexpr WindowText kTips[2] = {WindowText::EscTip, WindowText::TabTip};  // in the order of kKeys

}  // namespace

ReservedKeyButtons::ReservedKeyButtons(DialogFrame* frame, int languageIndex) : QObject(frame) {
  QLineEdit* field = frame->field();
  // A size smaller than the dialog's buttons, in their face and colour.
  QFont font = frame->confirmButton()->font();
  // pointSize() is -1 for a font set in pixels, and a size of 0 or less is not valid, so the clamp
  // keeps it at least 1.
  font.setPointSize(std::max(1, font.pointSize() - 1));
  const QColor colour = frame->title()->palette().color(QPalette::WindowText);
  const QFontMetrics metrics(font);
  // right() is x + width - 1, so the +1 is the first pixel past the field: a field at x 10 and 100
  // wide puts the first button at 118.
  int x = field->geometry().right() + 1 + kGap;
  QWidget* previous = field;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    auto* button = new SkinnedButton({"BtnS_01", "BtnS_02", "BtnS_03", ""}, frame);
    const QString caption = QString::fromStdString(VkToCaptureName(kKeys[i]));
    button->setCaption(caption);
    button->setCaptionStyle(font, colour);
    button->setToolTip(windowText(kTips[i], languageIndex));
    button->setFocusable(true);
    const int width = metrics.horizontalAdvance(caption) + 2 * kPadding;
    button->setGeometry(x, field->y(), width, field->height());
    x += width + kGap;
    // Chaining from `previous` makes Tab walk field, Esc button, Tab button.
    QWidget::setTabOrder(previous, button);
    previous = button;
    // The VK is captured by value, so each button keeps its own key.
    connect(button, &SkinnedButton::clicked, this, [this, field, vk = kKeys[i]] {
      field->setFocus();
      emit chosen(vk);
    });
    buttons_[i] = button;
  }
}

bool ReservedKeyButtons::worksTheDialog(const QKeyEvent& event) {
  const int key = event.key();
  // Backtab is Shift+Tab, which also walks the dialog.
  return key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

SkinnedButton* ReservedKeyButtons::button(int vk) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (kKeys[i] == vk) return buttons_[i];
  }
  // Any VK other than the two reserved ones.
  return nullptr;
}

}  // namespace orva::gui
