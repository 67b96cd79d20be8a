#include "gui/pages/WindowPage.h"

namespace orva::gui {

WindowPage::WindowPage(int pictureNumber, PageContext& context, QWidget* parent)
    : PageGroup(pictureNumber, parent), context_(context) {}

void WindowPage::applyLayout(const LayoutFile& layout) {
  const std::string stem = "P" + std::to_string(pictureNumber());
  setPicturePosition({layout.value(stem + "_X"), layout.value(stem + "_Y")});
  layout_ = layout;
  if (texts_) relayout();
}

void WindowPage::applyTexts(const LanguageTable& texts) {
  texts_ = texts;
  if (layout_) relayout();
}

// A page that only shows its picture has no state or pop-ups of its own.
void WindowPage::showDocument() {}
void WindowPage::open(const PageVisit&, std::function<void()> show) { show(); }
void WindowPage::pageShown(PageId) {}
void WindowPage::pageHidden(PageId) {}
void WindowPage::closePopups() {}

}  // namespace orva::gui
