#pragma once
// The advanced page: the fire key's settings and the DPI levels. The
// pointer settings of the system share the page and come with their own
// controls.

#include "gui/pages/WindowPage.h"
#include "gui/pages/advanced/DpiPanel.h"
#include "gui/pages/advanced/FireKeyPanel.h"

namespace orva::gui {

class AdvancedPage : public WindowPage {
  Q_OBJECT
 public:
  AdvancedPage(PageContext& context, QWidget* parent);

  void applyLayout(const LayoutFile& layout) override;
  void applyTexts(const LanguageTable& texts) override;
  void showDocument() override;

  DpiPanel& dpi() { return *dpi_; }

 private:
  void relayout();

  FireKeyPanel* fireKey_;
  DpiPanel* dpi_;
  std::optional<LayoutFile> layout_;
  std::optional<LanguageTable> texts_;
};

}  // namespace orva::gui
