/*
 * Builds and drives the button menu: a main panel and six sub-panels filled from the constant row
 * tables, plus a macro list, all children of the page's window but placed in page coordinates.
 * open() places the main menu beside a label, marks the way to the button's current function and
 * takes the focus. Pointer movement (MenuPanel::entered) and key presses caught by eventFilter
 * both end in entered(), which shows one sub-menu of the main menu and, from the special keys, the
 * DPI panel. A choice closes every panel and emits one of four signals.
 */
#include "gui/assign/KeyMenu.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>

#include "core/keys/KeyCode.h"
#include "core/skin/Languages.h"
#include "gui/assign/MenuPlacement.h"
#include "gui/widgets/SkinStyle.h"

namespace orva::gui {
namespace {

constexpr int kEntryStep = 24;     // entries of the main menu and the small sub-menus
constexpr int kSpecialStep = kSpecialMenuItemHeight;
constexpr int kPanelExtra = 2;     // a panel is its entries plus this
constexpr int kMacroRowsShown = 12;

// One row of a table: its object name, its tag (a sub-menu tag 1..7, 8 or 11, or an assigning tag
// for TagToCode) and the number of its Str caption.
struct EntryRow {
  const char* name;
  int tag;
  int captionNumber;  // Str<n>
};

// The main menu, top to bottom; the fire-macro entry shows only when the
// menu is high enough for it.
constexpr EntryRow kMainRows[] = {
    {"Key_Standard", kTagStandard, 201}, {"Key_Special", kTagSpecial, 202}, {"Key_Media", kTagMedia, 203},
    {"Key_WWW", kTagWeb, 204},           {"Key_MyPC", kTagOthers, 207},     {"Key_Assembly", kTagAssembly, 205},
    {"Key_Macro", kTagMacro, 206},       {"Key_FireMacro", kTagFireMacro, 208},
};
// Each sub-menu's rows in order. entriesOf gives row i the top i*24, so the mouse menu's five rows
// sit at 0, 24, 48, 72 and 96.
constexpr EntryRow kMouseRows[] = {
    {"Key_Left", 900, 210}, {"Key_Right", 901, 211}, {"Key_Middle", 902, 212}, {"Key_B4", 903, 213},
    {"Key_B5", 904, 214},
};
constexpr EntryRow kCpiRows[] = {{"Key_CPI", 2000, 231}, {"Key_CPII", 2001, 232}, {"Key_CPID", 2002, 233}};
constexpr EntryRow kMediaRows[] = {
    {"Key_PlayPause", 1300, 250}, {"Key_MediaStop", 1301, 251}, {"Key_Previous", 1302, 252},
    {"Key_Next", 1303, 253},      {"Key_VolumeUp", 1304, 254},  {"Key_VolumeDown", 1305, 255},
    {"Key_Mute", 1306, 256},
};
constexpr EntryRow kWebRows[] = {
    {"Key_WWWHome", 1400, 260},    {"Key_WWWSearch", 1401, 261},  {"Key_WWWBack", 1402, 262},
    {"Key_WWWForward", 1403, 263}, {"Key_WWWStop", 1404, 264},    {"Key_WWWRefresh", 1405, 265},
    {"Key_WWWFavorites", 1406, 266},
};
// The PC menu's E-Mail entry lies below its visible part and is not offered.
constexpr EntryRow kOtherRows[] = {{"Key_Computer", 1100, 240}, {"Key_Calculator", 1101, 241},
                                   {"Key_Desktop", 1103, 243}};
// The special keys by SpecialKeyItem.
constexpr EntryRow kSpecialRows[] = {
    {"Key_CPIKey", kTagCpi, 230}, {"Key_Fire", 1000, 220},    {"Key_AIMKey", 1002, 222}, {"Key_LEDMode", 1006, 226},
    {"Key_LEDSwitch", 1001, 221}, {"Key_KeyMode", 1005, 225}, {"Key_KeyOff", 1004, 224}, {"Key_FnFire", 1003, 223},
};

// Tags 1..6 open panels and 7 the macro list. 8, 11 and every assigning tag choose at once; among
// the special keys only the DPI entry (tag 6) opens anything.
bool opensSubMenu(int tag) { return (tag >= kTagStandard && tag <= kTagCpi) || tag == kTagMacro; }

template <std::size_t N>
std::vector<MenuEntry> entriesOf(const EntryRow (&rows)[N]) {
  std::vector<MenuEntry> entries;
  for (std::size_t i = 0; i < N; ++i) {
    // Captions stay empty until applyTexts fills them.
    entries.push_back({rows[i].name, rows[i].tag, rows[i].captionNumber, {}, opensSubMenu(rows[i].tag),
                       static_cast<int>(i) * kEntryStep});
  }
  return entries;
}

// Str<n>, with the entries' leading " * ".
QString caption(const LanguageTable& texts, int number) {
  // Str200 is the mark: with a mark "*" and a caption "Left" the result is " * Left".
  const QString mark = QString::fromStdString(texts.text(strKey(200)));
  return " " + mark + " " + QString::fromStdString(texts.text(strKey(number)));
}

}  // namespace

KeyMenu::KeyMenu(const SpecialMenuLayout& special, QWidget* page)
    : QObject(page), page_(page), host_(page->window()) {
  main_ = new MenuPanel("Pnl_Main", host_);
  const char* subNames[] = {"Pnl_MseKey", "Pnl_Special", "Pnl_Media", "Pnl_WWW", "Pnl_MyPC", "Pnl_CPIKey"};
  // Tag t's panel goes to subs_[t-1], so the names follow tags 1..6: mouse, special, media, web,
  // PC, DPI.
  for (int tag = kTagStandard; tag <= kTagCpi; ++tag) subs_[tag - 1] = new MenuPanel(subNames[tag - 1], host_);
  macroList_ = new QListWidget(host_);
  macroList_->setObjectName("LB_Name");
  macroList_->setMouseTracking(true);
  macroList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  macroList_->setItemDelegate(macroRows_ = new MacroMenuDelegate(macroList_));
  macroList_->hide();
  build(special);
  for (MenuPanel* panel : panels()) {
    panel->setFocusPolicy(Qt::StrongFocus);
    panel->installEventFilter(this);
    connect(panel, &MenuPanel::entered, this, [this, panel](int index) { entered(panel, index); });
    connect(panel, &MenuPanel::activated, this, [this, panel](int index) { activated(panel, index); });
  }
  macroList_->installEventFilter(this);
  connect(macroList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The item's text was already given by setMacroNames; the flags test keeps the greyed note
    // from being chosen.
    if (!(item->flags() & Qt::ItemIsEnabled)) return;  // "no macros yet"
    const int row = macroList_->row(item);
    // close() comes before the signal, so the receiver finds the menu hidden and the focus already
    // back on the opener.
    close();
    emit macroChosen(row);
  });
}

void KeyMenu::build(const SpecialMenuLayout& special) {
  main_->setEntries(entriesOf(kMainRows), kEntryStep);
  panel(kTagStandard).setEntries(entriesOf(kMouseRows), kEntryStep);
  panel(kTagMedia).setEntries(entriesOf(kMediaRows), kEntryStep);
  panel(kTagWeb).setEntries(entriesOf(kWebRows), kEntryStep);
  panel(kTagOthers).setEntries(entriesOf(kOtherRows), kEntryStep);
  panel(kTagCpi).setEntries(entriesOf(kCpiRows), kEntryStep);
  std::vector<MenuEntry> specials;
  for (const SpecialMenuEntry& e : special.entries) {
    // e.item indexes kSpecialRows, so each SpecialKeyItem value must name one of its eight rows in
    // that order. Unlike the other panels, the entry's top comes from the layout rather than from
    // a fixed step.
    const EntryRow& row = kSpecialRows[static_cast<int>(e.item)];
    specials.push_back({row.name, row.tag, row.captionNumber, {}, opensSubMenu(row.tag), e.top});
  }
  panel(kTagSpecial).setEntries(std::move(specials), kSpecialStep);
  // Kept so that applyLayout can size the special panel.
  specialHeight_ = special.height;
}

// Tag 0 is the main menu and 1..6 index subs_; any other tag is out of range.
MenuPanel& KeyMenu::panel(int tag) { return tag == 0 ? *main_ : *subs_[tag - 1]; }

std::array<MenuPanel*, 7> KeyMenu::panels() const {
  return {main_, subs_[0], subs_[1], subs_[2], subs_[3], subs_[4], subs_[5]};
}

void KeyMenu::applyLayout(const LayoutFile& layout) {
  mainWidth_ = layout.value("M_L_W");
  specialWidth_ = layout.value("SP_L_W");
  otherWidth_ = layout.value("O_L_W");
  const MenuColours colours{layoutColour(layout.colour("Color_G")), layoutColour(layout.colour("Color_G_Back")),
                            layoutColour(layout.colour("Color_G_Border")), layoutColour(layout.colour("Color_G_SF")),
                            layoutColour(layout.colour("Color_G_SP"))};
  QFont font = main_->font();
  font.setPointSize(layout.value("Size_G"));
  // The main menu keeps the height setMainHeight stored (165 until it is called), with the
  // layout's width.
  main_->resize(mainWidth_, mainHeight_);
  panel(kTagSpecial).resize(specialWidth_, specialHeight_);
  for (int tag : {kTagStandard, kTagMedia, kTagWeb, kTagOthers, kTagCpi}) {
    MenuPanel& p = panel(tag);
    // A panel's height is its entries times 24 plus 2: the media panel's seven rows give 170.
    p.resize(otherWidth_, static_cast<int>(p.entries().size()) * kEntryStep + kPanelExtra);
  }
  for (MenuPanel* p : panels()) p->setStyle(font, colours);
  macroList_->setFont(font);
  macroRows_->setLook(colours, kEntryStep);
  macroList_->setStyleSheet(QString("QListWidget { background: %1; border: 1px solid %2; outline: 0; }")
                                .arg(colours.back.name(), colours.border.name()));
}

void KeyMenu::applyTexts(const LanguageTable& texts) {
  for (MenuPanel* p : panels()) {
    for (int i = 0; i < static_cast<int>(p->entries().size()); ++i) {
      p->setCaption(i, caption(texts, p->entries()[i].textNumber));
    }
    // Only the family follows the language; the point size applyLayout set stays.
    p->setFont(QFont(QString::fromStdString(texts.fontName()), p->font().pointSize()));
  }
  macroList_->setFont(QFont(QString::fromStdString(texts.fontName()), macroList_->font().pointSize()));
  // The macro rows draw the same mark as the panels' captions.
  macroRows_->setMark(QString::fromStdString(texts.text(strKey(200))));
}

void KeyMenu::setMainHeight(int height) {
  mainHeight_ = height;
  main_->resize(mainWidth_, mainHeight_);
}

void KeyMenu::setMacroNames(const QStringList& names, const QString& emptyText) {
  macroList_->clear();
  macroList_->addItems(names);
  if (names.isEmpty()) {
    // The note is a single disabled item. The click handler and Enter both skip it, and the
    // delegate draws it as a note with two rows' height.
    auto* none = new QListWidgetItem(emptyText, macroList_);
    none->setFlags(Qt::NoItemFlags);
  }
}

void KeyMenu::open(const QRect& label, const std::string& current, std::uint8_t aimValue, const QString& caption) {
  // Closing first hides any sub-menu left open from an earlier opening.
  close();
  keyboardUsed_ = false;
  place(main_, mainMenuPosition(label, main_->size(), background()));
  // The arrows point left when the sub-menus would not fit to the right inside the page.
  main_->setSubMenusLeft(subMenusLeft(false));
  subs_[kTagSpecial - 1]->setSubMenusLeft(subMenusLeft(true));
  mark(current, aimValue, caption);
  main_->show();
  main_->raise();
  main_->setFocus();
}

void KeyMenu::mark(const std::string& current, std::uint8_t aimValue, const QString& caption) {
  // Every earlier mark, and the bold of every macro row, is cleared before the new one is set.
  for (MenuPanel* p : panels()) p->setMarked(-1);
  for (int row = 0; row < macroList_->count(); ++row) {
    QFont face = macroList_->font();
    face.setBold(false);
    macroList_->item(row)->setFont(face);
  }
  const auto markTag = [](MenuPanel* panel, int tag) {
    for (int i = 0; i < static_cast<int>(panel->entries().size()); ++i) {
      if (panel->entries()[i].tag == tag) panel->setMarked(i);
    }
  };
  // A code has six characters; any other length, the empty default included, leaves nothing
  // marked.
  if (current.size() != 6) return;
  // A fixed function (the fire key's code looks like a macro's): the entry
  // whose tag gives the code, and the way to it.
  for (int tag : {kTagStandard, kTagMedia, kTagWeb, kTagOthers, kTagCpi, kTagSpecial}) {
    MenuPanel& sub = panel(tag);
    for (int i = 0; i < static_cast<int>(sub.entries().size()); ++i) {
      const MenuEntry& entry = sub.entries()[i];
      // Entries that open sub-menus have no code of their own and are skipped. The first entry
      // whose code matches wins.
      if (entry.opensSubMenu || TagToCode(entry.tag, aimValue) != current) continue;
      sub.setMarked(i);
      // A DPI key sits two levels deep, so both the special keys' DPI entry and the main menu's
      // special entry are marked as the way to it.
      if (tag == kTagCpi) {
        markTag(&panel(kTagSpecial), kTagCpi);
        markTag(main_, kTagSpecial);
      } else {
        markTag(main_, tag);
      }
      return;
    }
  }
  // The first two characters give the kind: 02 marks the User-defined entry, 0C the fire macro,
  // and 06 or 0E the macro entry together with the list row named by caption.
  const std::string type = current.substr(0, 2);
  if (type == "02") {
    markTag(main_, kTagAssembly);
  } else if (type == "0C") {
    markTag(main_, kTagFireMacro);
  } else if (type == "06" || type == "0E") {
    markTag(main_, kTagMacro);
    // Every row whose text equals the caption exactly turns bold, so two macros with the same name
    // are both marked.
    for (QListWidgetItem* item : macroList_->findItems(caption, Qt::MatchExactly)) {
      QFont face = item->font();
      face.setBold(true);
      item->setFont(face);
    }
  }
}

QRect KeyMenu::onPage(const QWidget* panel) const {
  // The panels are the window's children, so their positions are mapped from the window into the
  // page.
  return QRect(page_->mapFrom(host_, panel->pos()), panel->size());
}

void KeyMenu::place(QWidget* panel, const QPoint& onPage) { panel->move(page_->mapTo(host_, onPage)); }

int KeyMenu::subMenusReach(bool fromSpecial) const {
  // Example: a main menu at x 300 and 210 wide ends at 509; adding 1 and the special width 164
  // gives 674, and from the special keys the DPI panel's 164 more gives 838.
  int rightEdge = onPage(main_).right() + 1 + specialWidth_;
  if (fromSpecial) rightEdge += subs_[kTagCpi - 1]->width();  // the DPI keys beside the special keys
  return rightEdge;
}

// Left when that reach meets or passes the page's width.
bool KeyMenu::subMenusLeft(bool fromSpecial) const { return subMenusReach(fromSpecial) >= background().width(); }

void KeyMenu::close() {
  const QWidget* focus = host_->focusWidget();
  // The focus is handed back only when it was inside the menu, so closing after a click elsewhere
  // does not take the focus from where it went.
  const bool hadFocus = focus && (focus == macroList_ || qobject_cast<const MenuPanel*>(focus));
  // The keyboard's user sees where the focus landed; the pointer's does not.
  if (hadFocus && opener_ && opener_->isVisible()) {
    opener_->setFocus(keyboardUsed_ ? Qt::ShortcutFocusReason : Qt::OtherFocusReason);
  }
  main_->hide();
  main_->setHighlighted(-1);
  hideSubMenus();
}

QSize KeyMenu::background() const { return page_->size(); }

void KeyMenu::hideSubMenus() {
  for (MenuPanel* p : subs_) {
    p->hide();
    p->setHighlighted(-1);
  }
  macroList_->hide();
}

void KeyMenu::showSubMenu(MenuPanel* parent, int index, QWidget* sub) {
  const QRect item = parent->entryRect(index);
  // Whenever the parent is not the main menu, the reach counts the DPI panel beside the special
  // keys.
  place(sub, subMenuPosition(onPage(parent), item, sub->size(), subMenusReach(parent != main_), background()));
  sub->show();
  sub->raise();
}

void KeyMenu::entered(MenuPanel* panel, int index) {
  const int tag = panel->entries()[index].tag;
  if (panel == main_) {
    hideSubMenus();
    if (!opensSubMenu(tag)) return;
    if (tag == kTagMacro) {
      // The list's height is 4 pixels of border plus the heights of the first twelve rows. Five
      // macros of 24 give 124; with none, the note's 48 gives 52.
      int height = kPanelExtra * 2;
      for (int row = 0; row < std::min(macroList_->count(), kMacroRowsShown); ++row) {
        height += macroList_->sizeHintForRow(row);
      }
      macroList_->resize(otherWidth_, height);
    }
    showSubMenu(main_, index, subMenuOf(main_, tag));
    return;
  }
  // From the special keys only the DPI entry opens anything; moving onto any other entry hides the
  // DPI panel.
  if (panel == subs_[kTagSpecial - 1]) {
    MenuPanel& cpi = this->panel(kTagCpi);
    if (tag == kTagCpi) {
      showSubMenu(panel, index, &cpi);
    } else {
      cpi.hide();
    }
  }
}

void KeyMenu::activated(MenuPanel* panel, int index) {
  const int tag = panel->entries()[index].tag;
  // Clicking an entry that opens a sub-menu opens it as hovering does, and chooses nothing.
  if (opensSubMenu(tag)) {
    entered(panel, index);
    return;
  }
  close();
  if (tag == kTagAssembly) {
    emit assemblyChosen();
  } else if (tag == kTagFireMacro) {
    emit fireMacroChosen();
  } else {
    emit chosen(tag);
  }
}

bool KeyMenu::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are handled; every other event goes on to the watched widget.
  if (event->type() != QEvent::KeyPress) return false;
  return key(watched, static_cast<QKeyEvent*>(event)->key());
}

QWidget* KeyMenu::subMenuOf(MenuPanel* panel, int tag) {
  if (tag == kTagMacro) return macroList_;
  // From a sub-panel only the DPI entry opens a panel; any other tag there yields null.
  if (panel == main_ || tag == kTagCpi) return subs_[tag - 1];
  return nullptr;
}

bool KeyMenu::key(QObject* watched, int key) {
  // Marks the keyboard as used, so that close() returns the focus with a shortcut reason and the
  // user sees where it landed.
  keyboardUsed_ = true;
  if (key == Qt::Key_Escape) {
    close();
    return true;
  }
  if (watched == macroList_) {
    if (key == Qt::Key_Left) {
      macroList_->hide();
      main_->setFocus();
      return true;
    }
    const QListWidgetItem* item = macroList_->currentItem();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && item && (item->flags() & Qt::ItemIsEnabled)) {
      const int row = macroList_->currentRow();
      close();
      emit macroChosen(row);
      return true;
    }
    return false;  // the list walks itself
  }
  auto* panel = qobject_cast<MenuPanel*>(watched);
  if (!panel) return false;
  const int at = panel->highlighted();
  switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
      // The highlight wraps at both ends, and the entry it reaches opens its sub-menu just as the
      // pointer would.
      if (const int next = panel->stepHighlight(key == Qt::Key_Down); next >= 0) entered(panel, next);
      return true;
    case Qt::Key_Left:
      if (panel != main_) {
        panel->hide();
        panel->setHighlighted(-1);
        (panel == subs_[kTagCpi - 1] ? subs_[kTagSpecial - 1] : main_)->setFocus();
      }
      return true;
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
      // With nothing highlighted, the key is eaten and does nothing.
      if (at < 0) return true;
      const int tag = panel->entries()[at].tag;
      // Right, Return, Enter and Space all open a sub-menu and move into it, highlighting its
      // first entry. On any other entry Return, Enter and Space choose it, while Right does
      // nothing.
      if (QWidget* sub = opensSubMenu(tag) ? subMenuOf(panel, tag) : nullptr) {
        entered(panel, at);
        if (auto* subPanel = qobject_cast<MenuPanel*>(sub)) {
          subPanel->setHighlighted(0);
          entered(subPanel, 0);
        } else if (macroList_->count() > 0) {
          // The macro list starts at its first row when it has any.
          macroList_->setCurrentRow(0);
        }
        sub->setFocus();
      } else if (key != Qt::Key_Right) {
        activated(panel, at);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace orva::gui
