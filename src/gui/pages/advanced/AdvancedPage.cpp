/*
 * Builds the advanced page from three panels, hands each of the page's expanded controls to the
 * first panel that claims it, and chains their widgets for Tab in panel order.
 */
#include "gui/pages/advanced/AdvancedPage.h"

namespace orva::gui {
namespace {

constexpr int kAdvancedPicture = 2;

}  // namespace

AdvancedPage::AdvancedPage(PageContext& context, QWidget* parent)
    : WindowPage(kAdvancedPicture, context, parent),
      fireKey_(new FireKeyPanel(context, this)),
      dpi_(new DpiPanel(context, this)),
      pointer_(new PointerPanel(context, this)) {
  // The fire key panel is asked first, then the pointer panel; the DPI panel gets whatever is
  // left.
  for (const ExpandedControl& control : expandPage(PageId::Advanced, {})) {
    if (!fireKey_->take(control) && !pointer_->take(control)) dpi_->take(control);
  }
  QList<QWidget*> chain = fireKey_->focusChain() + pointer_->focusChain() + dpi_->focusChain();
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void AdvancedPage::relayout() {
  fireKey_->show(*layout(), *texts());
  pointer_->show(*layout(), *texts());
  dpi_->show(*layout(), *texts());
}

void AdvancedPage::showDocument() {
  fireKey_->showDocument();
  dpi_->showDocument();
}

}  // namespace orva::gui
