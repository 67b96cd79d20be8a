#include "gui/pages/macro/MacroPopup.h"

#include <algorithm>

#include "gui/pages/ControlPlacement.h"

namespace orva::gui {
namespace {

constexpr int kEntryStep = 24;
constexpr int kDefaultWidth = 150;
constexpr int kPanelExtra = 4;

}  // namespace

MacroPopup::MacroPopup(const QString& name, std::span<const PopupEntry> entries, QWidget* page)
    : QObject(page), entries_(entries), panel_(new MenuPanel(name, page)) {
  std::vector<MenuEntry> made;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    made.push_back({QString::fromUtf8(entries[i].name.data(), static_cast<int>(entries[i].name.size())), 0, 0, {},
                    false, static_cast<int>(i) * kEntryStep});
  }
  panel_->setEntries(std::move(made), kEntryStep);
  panel_->resize(kDefaultWidth, static_cast<int>(entries.size()) * kEntryStep + kPanelExtra);
  connect(panel_, &MenuPanel::activated, this, [this](int index) {
    close();
    emit chosen(index);
  });
}

void MacroPopup::applyLayout(const LayoutFile& layout, const QString& family, int width) {
  QFont font(family);
  font.setPointSize(layout.find("Size_F").value_or(10));
  panel_->setStyle(font, MenuColours{stemColour(layout, "Color_F_Font"), stemColour(layout, "Color_F_Back"),
                                     stemColour(layout, "Color_F_LBorder"), Qt::white,
                                     stemColour(layout, "Color_MACRO")});
  panel_->resize(width > 0 ? width : kDefaultWidth, panel_->height());
}

void MacroPopup::applyTexts(const LanguageTable& texts) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    panel_->setCaption(static_cast<int>(i), QString::fromStdString(texts.text(entries_[i].captionKey)));
  }
}

void MacroPopup::openAt(const QPoint& point) {
  const QWidget* page = panel_->parentWidget();
  const int x = std::clamp(point.x(), 0, std::max(0, page->width() - panel_->width()));
  const int y = std::clamp(point.y(), 0, std::max(0, page->height() - panel_->height()));
  panel_->move(x, y);
  panel_->setHighlighted(-1);
  panel_->raise();
  panel_->show();
}

}  // namespace orva::gui
