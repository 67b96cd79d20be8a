#pragma once
// One panel of the button menu: a column of entries in the layout's menu
// colours, the entry under the pointer (or chosen with the arrow keys)
// highlighted, an arrow on entries that open a sub-menu.

#include <vector>

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>

namespace orva::gui {

struct MenuColours {
  QColor text;
  QColor back;
  QColor border;
  QColor hoverText;
  QColor hoverBack;
};

struct MenuEntry {
  QString name;  // the entry's object name, "Key_Right"
  int tag = 0;   // what it does (see KeyMenu)
  int textNumber = 0;  // its caption is language text Str<n>
  QString caption;
  bool opensSubMenu = false;
  int top = 0;   // inside the panel
};

class MenuPanel : public QFrame {
  Q_OBJECT
 public:
  MenuPanel(const QString& name, QWidget* parent);

  void setEntries(std::vector<MenuEntry> entries, int entryHeight);
  const std::vector<MenuEntry>& entries() const { return entries_; }
  void setCaption(int index, const QString& caption);
  void setStyle(const QFont& font, const MenuColours& colours);

  // -1: none.
  int highlighted() const { return highlighted_; }
  void setHighlighted(int index);
  QRect entryRect(int index) const;
  int entryAt(const QPoint& point) const;
  // An entry whose middle lies below the panel's visible part is not offered.
  bool offered(int index) const;
  // The entries offered, which come first.
  int offeredCount() const;
  // The entry of the button's current function (and the entries leading to
  // it) carry a mark; -1: none.
  void setMarked(int index);
  int marked() const { return marked_; }
  // Where this panel's sub-menus open: the arrows point that way.
  void setSubMenusLeft(bool left);
  // The arrow keys: highlights the next (or previous) offered entry, round
  // from the last to the first; the entry highlighted, -1 when none is offered.
  int stepHighlight(bool down);

 signals:
  // The pointer moved onto entry `index`, or the keyboard chose it.
  void entered(int index);
  void activated(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  std::vector<MenuEntry> entries_;
  int entryHeight_ = 24;
  int highlighted_ = -1;
  int marked_ = -1;
  bool subMenusLeft_ = false;
  MenuColours colours_;
};

}  // namespace orva::gui
