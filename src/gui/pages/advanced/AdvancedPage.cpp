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
  for (const ExpandedControl& control : expandPage(PageId::Advanced, {})) {
    if (!fireKey_->take(control) && !pointer_->take(control)) dpi_->take(control);
  }
  QList<QWidget*> chain = fireKey_->focusChain() + pointer_->focusChain() + dpi_->focusChain();
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void AdvancedPage::applyLayout(const LayoutFile& layout) {
  WindowPage::applyLayout(layout);
  layout_ = layout;
  relayout();
}

void AdvancedPage::applyTexts(const LanguageTable& texts) {
  texts_ = texts;
  relayout();
}

void AdvancedPage::relayout() {
  if (!layout_ || !texts_) return;
  fireKey_->show(*layout_, *texts_);
  pointer_->show(*layout_, *texts_);
  dpi_->show(*layout_, *texts_);
}

void AdvancedPage::showDocument() {
  fireKey_->showDocument();
  dpi_->showDocument();
}

}  // namespace orva::gui
