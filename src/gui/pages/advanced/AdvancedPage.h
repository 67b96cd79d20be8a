#pragma once
// The advanced page: the fire key's settings, the DPI levels and the
// desktop's pointer settings, each a panel of its own.

#include "gui/pages/WindowPage.h"
#include "gui/pages/advanced/DpiPanel.h"
#include "gui/pages/advanced/FireKeyPanel.h"
#include "gui/pages/advanced/PointerPanel.h"

namespace orva::gui {

class AdvancedPage : public WindowPage {
  Q_OBJECT
 public:
  AdvancedPage(PageContext& context, QWidget* parent);

  void showDocument() override;

  DpiPanel& dpi() { return *dpi_; }
  PointerPanel& pointer() { return *pointer_; }

 protected:
  void relayout() override;

 private:
  FireKeyPanel* fireKey_;
  DpiPanel* dpi_;
  PointerPanel* pointer_;
};

}  // namespace orva::gui
