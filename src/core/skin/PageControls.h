#pragma once
// What each page shows: one table of rows per page. A row names a control
// (or a run of numbered controls), the layout stem that places it, its kind,
// picture and caption. The window and the layout preview both build their
// pages from these rows (expanded by ControlExpansion.h), so they cannot
// show different controls.
//
// '#' stands for the row's index and '%' for the language number in the
// name, stem, enable key, style, width key and pictures; a comma list in a
// name, picture or caption gives one entry per index.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

enum class PageId {
  Profile1,
  Profile2,
  Advanced,
  Led,
  LedTwoColour,  // the LED page as the two-colour kind shows it
  Macro,
  MacroInsert,
  Fire,
  DialogAssembly,
  DialogName,
};

inline constexpr PageId kAllPages[] = {
    PageId::Profile1, PageId::Profile2,    PageId::Advanced, PageId::Led,            PageId::LedTwoColour,
    PageId::Macro,    PageId::MacroInsert, PageId::Fire,     PageId::DialogAssembly, PageId::DialogName,
};

// "profile1", "macro-insert", "dialog-name" ...: the page's name on command
// lines and in file names.
std::string_view pageName(PageId page);
std::optional<PageId> pageFromName(std::string_view name);
// The two dialogs are drawn on the dialog picture, not in the window.
bool isDialog(PageId page);

enum class ControlKind {
  Picture,    // an image on its own (page pictures, check images, bar cells)
  Button,     // an image with a caption centred on it
  Label,      // text in a box of the layout's width
  Edit,
  List,
  Combo,
  Slider,
  Swatch,     // colour shape under a frame picture
  CheckBox,   // indicator and caption (the dialogs' modifier boxes)
  ClickArea,  // an invisible label that only receives clicks
  Panel,      // a container whose children are placed relative to it
};

// Font of a caption: size key plus a delta, colour stem (<stem>_R/_G/_B).
// An empty size key or colour stem takes the row's label style instead.
struct FontRef {
  std::string sizeKey{};
  int delta = 0;
  std::string colourStem{};
  bool bold = false;
};

struct Row {
  std::string name{};
  std::string stem{};        // <stem>_X, <stem>_Y; empty: placed at (dx, dy)
  ControlKind kind = ControlKind::Picture;
  std::string picture{};
  std::string selectedPicture{};  // the picture of index `selected`
  int selected = 0;               // the index shown selected; 0: none
  // Language key ("Str801"; in a numbered run each further control takes
  // the next key), a literal ("=Ctrl"), the index ("#") or the index plus n
  // ("#+3"); leading blanks are kept in front of the text.
  std::string caption{};
  FontRef font{};
  std::string style{};       // label style stem: <style>_Size, _R, _G, _B
  std::string fillStem{};    // background colour stem
  int dx = 0;
  int dy = 0;
  std::string dxKey{};       // further offsets read from the layout
  std::string dyKey{};
  int width = 0;             // fixed size; 0: from the picture or the text
  int height = 0;
  std::string widthKey{};
  int widthScale = 1;        // width = widthScale * value(widthKey) + width
  std::string heightKey{};
  int first = 1;             // numbered run first..last
  int last = 1;
  std::string stepKey{};     // numbered controls advance by value(stepKey)
  bool stepAddsPictureWidth = false;
  bool stepDown = false;     // advance downwards instead of rightwards
  std::string enableKey{};   // hidden unless it reads 1
  std::string origin{};      // panel stem whose position is added
  std::string wrapKey{};     // 1: break the caption at its first '-'
  bool twoLines = false;
  bool overlay = false;
  bool spaced = false;       // caption inset by Btn_Space_F / Btn_Space_B
};

struct PageContext {
  int language = 1;
  int webX = 0;
  int webY = 0;
  bool gunOption = false;  // GD_Enable of the settings block
};

std::vector<Row> pageRows(PageId page, const PageContext& context);

// The buttons every main page carries, as `page` shows them (its own page
// button selected); part of pageRows for the window's pages.
std::vector<Row> commonButtonRows(PageId page, const PageContext& context);

}  // namespace orva
