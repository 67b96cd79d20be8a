#include "gui/app/PageTable.h"

#include "gui/pages/advanced/AdvancedPage.h"
#include "gui/pages/led/LedPage.h"
#include "gui/pages/macro/MacroPage.h"
#include "gui/pages/profile/ProfilePage.h"

namespace orva::gui {
namespace {

// A page whose controls are still to come: its picture only.
PageRow pictureOnly(PageId page, int pictureNumber) {
  return {{page}, [pictureNumber](PageServices& services, QWidget* parent) {
            return new WindowPage(pictureNumber, services, parent);
          }};
}

}  // namespace

std::vector<PageRow> windowPages() {
  return {
      {{PageId::Profile1, PageId::Profile2},
       [](PageServices& services, QWidget* parent) { return new ProfilePage(services, parent); }},
      {{PageId::Advanced},
       [](PageServices& services, QWidget* parent) { return new AdvancedPage(services, parent); }},
      {{PageId::Led}, [](PageServices& services, QWidget* parent) { return new LedPage(services, parent); }},
      {{PageId::Macro}, [](PageServices& services, QWidget* parent) { return new MacroPage(services, parent); }},
      pictureOnly(PageId::Fire, 5),
  };
}

}  // namespace orva::gui
