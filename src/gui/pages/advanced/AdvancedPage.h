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

  void applyLayout(const LayoutFile& layout) override;
  void applyTexts(const LanguageTable& texts) override;
  void showDocument() override;

  DpiPanel& dpi() { return *dpi_; }
  PointerPanel& pointer() { return *pointer_; }

 private:
  void relayout();

  FireKeyPanel* fireKey_;
  DpiPanel* dpi_;
  PointerPanel* pointer_;
  std::optional<LayoutFile> layout_;
  std::optional<LanguageTable> texts_;
};

}  // namespace orva::gui
