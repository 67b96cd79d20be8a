/*
 * Builds the page table. Each row pairs the page ids one widget shows with a factory that makes
 * that widget for a context and a parent. The two profiles share one ProfilePage, and the macro
 * row alone opens without a mouse.
 */
#include "gui/app/PageTable.h"

#include "gui/pages/advanced/AdvancedPage.h"
#include "gui/pages/fire/FirePage.h"
#include "gui/pages/led/LedPage.h"
#include "gui/pages/macro/MacroPage.h"
#include "gui/pages/profile/ProfilePage.h"

namespace orva::gui {

std::vector<PageRow> windowPages() {
  return {
      {{PageId::Profile1, PageId::Profile2},
       [](PageContext& context, QWidget* parent) { return new ProfilePage(context, parent); }},
      {{PageId::Advanced},
       [](PageContext& context, QWidget* parent) { return new AdvancedPage(context, parent); }},
      {{PageId::Led}, [](PageContext& context, QWidget* parent) { return new LedPage(context, parent); }},
      {{PageId::Macro}, [](PageContext& context, QWidget* parent) { return new MacroPage(context, parent); },
       /*needsMouse=*/false},
      {{PageId::Fire}, [](PageContext& context, QWidget* parent) { return new FirePage(context, parent); }},
  };
}

}  // namespace orva::gui
