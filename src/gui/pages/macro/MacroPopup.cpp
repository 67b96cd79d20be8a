/*
 * Builds a pop-up column of entries on a MenuPanel that is a child of the page, and drives it from
 * the pointer and the keyboard. The constructor turns each PopupEntry into a MenuEntry placed
 * kEntryStep pixels below the last one, then filters the panel's key presses. openAt and
 * openForKeys both emit opening, then showAt keeps the panel inside the page and gives it the
 * focus. A choice and Escape both go through close, which hides the panel, returns the focus to
 * the widget remembered in showAt and emits closed only if the panel was shown.
 */
#include "gui/pages/macro/MacroPopup.h"

#include <algorithm>

#include <QApplication>

#include "gui/pages/ControlPlacement.h"

namespace orva::gui {
namespace {

// Each entry's offset is its index times this step: the third entry (index 2) sits at 48.
constexpr int kEntryStep = 24;
constexpr int kDefaultWidth = 150;
// Height added below the entries: three entries give 3 * 24 + 4 = 76 pixels.
constexpr int kPanelExtra = 4;

}  // namespace

// entries_ is a span over the caller's array, so that array must outlive the pop-up; applyTexts
// reads its caption keys later.
MacroPopup::MacroPopup(const QString& name, std::span<const PopupEntry> entries, QWidget* page)
    : QObject(page), entries_(entries), panel_(new MenuPanel(name, page)) {
  std::vector<MenuEntry> made;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // A string_view need not end in a null, so the name is converted with its explicit size.
    made.push_back({QString::fromUtf8(entries[i].name.data(), static_cast<int>(entries[i].name.size())), 0, 0, {},
                    false, static_cast<int>(i) * kEntryStep});
  }
  panel_->setEntries(std::move(made), kEntryStep);
  panel_->resize(kDefaultWidth, static_cast<int>(entries.size()) * kEntryStep + kPanelExtra);
  panel_->setFocusPolicy(Qt::StrongFocus);
  // The pop-up filters its own panel's key presses; see eventFilter.
  panel_->installEventFilter(this);
  connect(panel_, &MenuPanel::activated, this, &MacroPopup::choose);
}

void MacroPopup::choose(int index) {
  // Closed before the signal, so a slot that reacts to chosen finds the pop-up hidden and the
  // focus already returned.
  close();
  emit chosen(index);
}

void MacroPopup::close() {
  // Visibility and focus are read before hide() changes them. The focus is returned only if the
  // panel held it. Closing a pop-up that is already closed emits nothing.
  const bool wasOpen = panel_->isVisible();
  const bool hadFocus = panel_->hasFocus();
  panel_->hide();
  if (hadFocus && focusBefore_) focusBefore_->setFocus(Qt::OtherFocusReason);
  focusBefore_ = nullptr;
  if (wasOpen) emit closed();
}

bool MacroPopup::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the panel are handled; every other event passes on untouched.
  if (watched != panel_ || event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
      panel_->stepHighlight(key == Qt::Key_Down);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // With nothing highlighted, Enter and Space are swallowed without choosing anything.
      if (panel_->highlighted() >= 0) choose(panel_->highlighted());
      return true;
    case Qt::Key_Escape:
      close();
      return true;
    default:
      return false;
  }
}

void MacroPopup::applyLayout(const LayoutFile& layout, const QString& family, int width) {
  QFont font(family);
  // The point size comes from the layout's Size_F, or 10 when the layout has none.
  font.setPointSize(layout.find("Size_F").value_or(10));
  panel_->setStyle(font, MenuColours{stemColour(layout, "Color_F_Font"), stemColour(layout, "Color_F_Back"),
                                     stemColour(layout, "Color_F_LBorder"), Qt::white,
                                     stemColour(layout, "Color_MACRO")});
  // Only the width changes; the height still follows the entry count set in the constructor.
  panel_->resize(width > 0 ? width : kDefaultWidth, panel_->height());
}

void MacroPopup::applyTexts(const LanguageTable& texts) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Captions are matched to entries by index, in the order the constructor made them.
    panel_->setCaption(static_cast<int>(i), QString::fromStdString(texts.text(entries_[i].captionKey)));
  }
}

void MacroPopup::openAt(const QPoint& point) {
  // Emitted before showing, so the page can close its other pop-up first.
  emit opening();
  showAt(point);
}

void MacroPopup::showAt(const QPoint& point) {
  // Where the focus was before the pop-up (when it was not the pop-up itself).
  if (!panel_->isVisible()) focusBefore_ = QApplication::focusWidget();
  const QWidget* page = panel_->parentWidget();
  // For a 400-wide page and a 150-wide panel, x = 350 becomes 250. A page narrower than the panel
  // gives an upper bound of 0, so the panel sits at the left edge.
  const int x = std::clamp(point.x(), 0, std::max(0, page->width() - panel_->width()));
  const int y = std::clamp(point.y(), 0, std::max(0, page->height() - panel_->height()));
  panel_->move(x, y);
  // Each show clears the highlight; openForKeys sets it again afterwards.
  panel_->setHighlighted(-1);
  panel_->raise();
  panel_->show();
  // The keys reach the pop-up: the arrows, Enter and Escape work at once.
  panel_->setFocus(Qt::PopupFocusReason);
  emit opened();
}

bool opensPopup(const QKeyEvent& key) {
  // Shift+F10 counts only when Shift is the sole modifier, so Ctrl+Shift+F10 does not open a
  // pop-up.
  return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

void MacroPopup::openForKeys(const QListWidget& list) {
  emit opening();
  const QListWidgetItem* current = list.currentItem();
  // The point is 20 pixels right of and 1 pixel below the current item's bottom-left corner. With
  // no current item it is 20 pixels in at the top.
  const QPoint below = current != nullptr ? list.visualItemRect(current).bottomLeft() + QPoint(20, 1) : QPoint(20, 0);
  // Mapped from the list's viewport into page coordinates, which showAt expects.
  showAt(list.viewport()->mapTo(panel_->parentWidget(), below));
  if (panel_->offeredCount() > 0) panel_->setHighlighted(0);
}

}  // namespace orva::gui
