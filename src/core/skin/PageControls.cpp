/*
 * Gives each page a fixed lowercase name and looks pages up by it, scanning kAllPages; isDialog
 * picks out the two dialog pages.
 */
#include "core/skin/PageControls.h"

namespace orva {

std::string_view pageName(PageId page) {
  switch (page) {
    case PageId::Profile1: return "profile1";
    case PageId::Profile2: return "profile2";
    case PageId::Advanced: return "advanced";
    case PageId::Led: return "led";
    case PageId::LedTwoColour: return "led-two-colour";
    case PageId::Macro: return "macro";
    case PageId::MacroInsert: return "macro-insert";
    case PageId::Fire: return "fire";
    case PageId::DialogAssembly: return "dialog-assembly";
    case PageId::DialogName: return "dialog-name";
  }
  return {};
}

// Names match only exactly, with the same case and hyphens.
std::optional<PageId> pageFromName(std::string_view name) {
  for (PageId page : kAllPages) {
    if (pageName(page) == name) return page;
  }
  return std::nullopt;
}

bool isDialog(PageId page) { return page == PageId::DialogAssembly || page == PageId::DialogName; }

}  // namespace orva
