#pragma once
// The rows of a page expanded into one entry per concrete control: the run
// "Key#" 1..9 gives Key1 .. Key9, each with its own stem, pictures, caption
// and enable key, and '%' becomes the language. What depends on the
// layout's values (position, size, step, whether it is shown) is left to
// the caller, which reads it from the row.

#include <cstddef>
#include <string>
#include <vector>

#include "core/skin/LanguageTable.h"
#include "core/skin/PageControls.h"

namespace orva {

// The caption of one control: a language key, or a literal text (the row's
// "=text", or the control's number), behind `indent` blanks. All empty for
// a control without caption.
struct ControlCaption {
  std::string key{};  // "Str702"; empty for a literal
  std::string literal{};
  std::size_t indent = 0;
};

// The caption as shown in `texts`' language.
std::string captionText(const ControlCaption& caption, const LanguageTable& texts);

struct ExpandedControl {
  Row row{};                      // the row as written, with '#' and '%'
  int index = 1;                  // row.first..row.last
  int offset = 0;                 // index - row.first: the place in the run
  std::string name{};             // "Key3", "Img_ComboKey2"
  std::string stem{};             // "Key3", "ComboKey2"; empty as in the row
  ControlKind kind = ControlKind::Picture;
  std::string picture{};          // "L3_Back1", "Gun7_01"
  std::string selectedPicture{};  // "Gun7_02"; empty: the row has none
  bool selected = false;          // the run's selected index: shows selectedPicture
  ControlCaption caption{};
  std::string enableKey{};        // "Key3_Enable"; empty: always shown
  std::string style{};            // label style stem
  std::string widthKey{};

  const std::string& shownPicture() const { return selected ? selectedPicture : picture; }
};

// One control of `row` at `index`, also one outside the row's run (the fire
// page's first two gun modes stand where modes 3 and 4 do, so the row that
// the layout preview draws leaves them out).
ExpandedControl expandControl(const Row& row, int index, int language);

// Every control of `page` in the order of its rows (later ones lie on top).
std::vector<ExpandedControl> expandPage(PageId page, const PageContext& context);

}  // namespace orva
