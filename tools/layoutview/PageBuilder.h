#pragma once
// Places the controls of a page (its rows expanded by the core) with the
// values of a layout file and the texts of a language table. Hidden
// controls (disabled, or moved far off) are left out.

#include "Controls.h"
#include "LayoutValues.h"
#include "core/skin/LanguageTable.h"
#include "core/skin/PageControls.h"

namespace layoutview {

Page buildPage(orva::PageId page, const orva::PageContext& context, const LayoutValues& layout,
               const orva::LanguageTable& texts);

}  // namespace layoutview
