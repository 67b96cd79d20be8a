#pragma once
// The button menu: the main menu with its sub-menus (mouse buttons,
// special keys with the DPI keys, media, web, others) and the macro list,
// opened from a button label of a profile page (or, later, the engineering
// page), walked with the pointer or the keyboard. It only chooses: what a
// choice does to the button is the opener's business.

#include <array>
#include <cstdint>
#include <string>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include "core/skin/KeyMenuOrder.h"
#include "core/skin/LanguageTable.h"
#include "core/skin/LayoutFile.h"
#include "gui/assign/MacroMenuDelegate.h"
#include "gui/assign/MenuPanel.h"

class QListWidget;

namespace orva::gui {

// Tags of the main menu's entries; the tags of the assigning entries are
// those TagToCode knows (900 and above).
inline constexpr int kTagStandard = 1;
inline constexpr int kTagSpecial = 2;
inline constexpr int kTagMedia = 3;
inline constexpr int kTagWeb = 4;
inline constexpr int kTagOthers = 5;
inline constexpr int kTagCpi = 6;
inline constexpr int kTagMacro = 7;
inline constexpr int kTagAssembly = 8;  // "User-defined": no tag of its own in the tables
inline constexpr int kTagFireMacro = 11;

class KeyMenu : public QObject {
  Q_OBJECT
 public:
  // `page` covers the window's background; positions are the page's. The
  // panels are children of the page's window, so that they stand above
  // every control of it, the buttons every page carries included.
  KeyMenu(const SpecialMenuLayout& special, QWidget* page);

  void applyLayout(const LayoutFile& layout);
  void applyTexts(const LanguageTable& texts);
  // The main menu's height: it hides the fire-macro entry when too low for it.
  void setMainHeight(int height);
  // The library's names; with none, the macro sub-menu offers only
  // `emptyText`, greyed.
  void setMacroNames(const QStringList& names, const QString& emptyText);

  // Opens the main menu from the label at `label` (page coordinates) and
  // takes the keyboard. `current`: the code of the button's function, whose
  // entry (and the entries leading to it) are marked; `aimValue` completes
  // the aim key's code; a macro is marked by `caption`, the button's name.
  void open(const QRect& label, const std::string& current = {}, std::uint8_t aimValue = 0,
            const QString& caption = {});
  // Hides every panel.
  void close();
  // Where the focus goes back when the menu closes while it has the focus:
  // the label it was opened from.
  void returnFocusTo(QWidget* opener) { opener_ = opener; }

  MenuPanel& panel(int tag);  // kTagStandard.. or 0 for the main menu
  QListWidget& macroList() { return *macroList_; }

 signals:
  // An assigning entry (its TagToCode tag) was chosen; the menu is closed.
  void chosen(int tag);
  void assemblyChosen();
  void macroChosen(int index);
  void fireMacroChosen();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build(const SpecialMenuLayout& special);
  void entered(MenuPanel* panel, int index);
  void activated(MenuPanel* panel, int index);
  void showSubMenu(MenuPanel* parent, int index, QWidget* sub);
  void hideSubMenus();
  // The main menu and its sub-menus (not the macro list).
  std::array<MenuPanel*, 7> panels() const;
  // The keyboard: the arrows walk (Right into a sub-menu, Left back out),
  // Enter chooses, Esc closes.
  bool key(QObject* watched, int key);
  // What entry `tag` of `panel` opens.
  QWidget* subMenuOf(MenuPanel* panel, int tag);
  QSize background() const;
  // Page coordinates of a panel, and placing one there.
  QRect onPage(const QWidget* panel) const;
  void place(QWidget* panel, const QPoint& onPage);
  // Marks the entries that lead to `current`'s function.
  void mark(const std::string& current, std::uint8_t aimValue, const QString& caption);
  // Whether the sub-menus of the main menu (and of the special keys) open to
  // its left, as showSubMenu places them.
  bool subMenusLeft(bool fromSpecial) const;
  // How far right the menus would reach with the sub-menus opened to the
  // right: the main menu, the special keys, and the DPI keys from there.
  int subMenusReach(bool fromSpecial) const;

  QWidget* page_;
  QWidget* host_;
  QPointer<QWidget> opener_;
  bool keyboardUsed_ = false;  // since the menu opened
  MenuPanel* main_;
  std::array<MenuPanel*, 6> subs_{};  // by tag 1..6
  QListWidget* macroList_;
  MacroMenuDelegate* macroRows_ = nullptr;
  int mainWidth_ = 210;
  int specialWidth_ = 164;
  int otherWidth_ = 164;
  int mainHeight_ = 165;
  int specialHeight_ = 2;
};

}  // namespace orva::gui
