/*
 * Paints a list of entries and turns pointer movement and left clicks into entered and activated
 * signals; KeyMenu drives keyboard moves through setHighlighted and stepHighlight. Each entry is
 * placed by its own top, so the special panel's uneven spacing works as well as the fixed 24-pixel
 * step. An entry is offered only while its middle lies inside the panel's height, and the first
 * one that is not ends the list. Painting, hit-testing and keyboard stepping all stop there, which
 * is how a low main menu drops its fire-macro entry.
 */
#include "gui/assign/MenuPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace orva::gui {
namespace {

// Entries sit 2 pixels inside the border and leave a gap of 5 pixels to
// the next (so that the main menu's seven entries fit its 165 pixels); the
// arrow's box from the right.
constexpr int kInset = 2;
constexpr int kGap = 5;
constexpr int kArrowWidth = 24;
constexpr int kTextIndent = 4;
constexpr int kMarkWidth = 3;

}  // namespace

MenuPanel::MenuPanel(const QString& name, QWidget* parent) : QFrame(parent) {
  setObjectName(name);
  setMouseTracking(true);
  hide();
}

void MenuPanel::setEntries(std::vector<MenuEntry> entries, int entryHeight) {
  entries_ = std::move(entries);
  entryHeight_ = entryHeight;
  highlighted_ = -1;
  update();
}

void MenuPanel::setCaption(int index, const QString& caption) {
  entries_[index].caption = caption;
  update();
}

void MenuPanel::setStyle(const QFont& font, const MenuColours& colours) {
  setFont(font);
  colours_ = colours;
  update();
}

void MenuPanel::setHighlighted(int index) {
  if (highlighted_ == index) return;
  highlighted_ = index;
  update();
}

void MenuPanel::setMarked(int index) {
  if (marked_ == index) return;
  marked_ = index;
  update();
}

void MenuPanel::setSubMenusLeft(bool left) {
  if (subMenusLeft_ == left) return;
  subMenusLeft_ = left;
  update();
}

QRect MenuPanel::entryRect(int index) const {
  // With step 24, an entry at top 48 in a 210-wide panel gets x 2, y 50, 206 wide and 19 high.
  return {kInset, entries_[index].top + kInset, width() - 2 * kInset, entryHeight_ - kGap};
}

int MenuPanel::entryAt(const QPoint& point) const {
  for (int i = 0; i < offeredCount(); ++i) {
    if (entryRect(i).contains(point)) return i;
  }
  return -1;
}

int MenuPanel::stepHighlight(bool down) {
  const int count = offeredCount();
  if (count == 0) return -1;
  const int at = highlighted_;
  // From no highlight, down gives the first entry and up the last. Otherwise it wraps: with 7
  // offered, down from 6 gives 0, and up from 0 adds 6 and gives 6.
  setHighlighted(at < 0 ? (down ? 0 : count - 1) : (at + (down ? 1 : count - 1)) % count);
  return highlighted_;
}

// With step 24 and height 165, the entry at top 144 is offered (144+12=156 < 165) and the one at
// 168 is not (180).
bool MenuPanel::offered(int index) const { return entries_[index].top + entryHeight_ / 2 < height(); }

int MenuPanel::offeredCount() const {
  int count = 0;
  while (count < static_cast<int>(entries_.size()) && offered(count)) ++count;
  return count;
}

void MenuPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), colours_.back);
  p.setPen(colours_.border);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  for (int i = 0; i < offeredCount(); ++i) {
    const QRect box = entryRect(i);
    const bool lit = i == highlighted_;
    if (lit) p.fillRect(box, colours_.hoverBack);
    // The current function: a bar in the highlight colour and bold text.
    const bool current = i == marked_;
    if (current) p.fillRect(QRect(box.left(), box.top(), kMarkWidth, box.height()), colours_.hoverBack.lighter(160));
    QFont face = font();
    face.setBold(current);
    p.setFont(face);
    p.setPen(lit ? colours_.hoverText : colours_.text);
    p.drawText(box.adjusted(kTextIndent, 0, entries_[i].opensSubMenu ? -kArrowWidth : 0, 0),
               Qt::AlignLeft | Qt::AlignVCenter, entries_[i].caption);
    if (entries_[i].opensSubMenu) {
      p.drawText(QRect(width() - kArrowWidth, box.top(), kArrowWidth - kInset, box.height()), Qt::AlignCenter,
                 subMenusLeft_ ? "<<" : ">>");
    }
  }
}

void MenuPanel::mouseMoveEvent(QMouseEvent* event) {
  const int index = entryAt(event->position().toPoint());
  // Only a move onto a new entry signals, so hovering within one entry does not reopen its
  // sub-menu.
  if (index < 0 || index == highlighted_) return;
  setHighlighted(index);
  emit entered(index);
}

// Accepting the press keeps it from passing on to the window below the menu.
void MenuPanel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void MenuPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = entryAt(event->position().toPoint());
  if (index >= 0) emit activated(index);
}

// Leaving the panel drops the highlight but keeps the mark.
void MenuPanel::leaveEvent(QEvent*) { setHighlighted(-1); }

}  // namespace orva::gui
