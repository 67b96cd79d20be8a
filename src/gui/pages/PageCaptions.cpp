/*
 * Gives each stored label its caption in the current language, then places and styles it through
 * placeLabel, so text-sized labels fit their new text.
 */
#include "gui/pages/PageCaptions.h"

#include "gui/pages/ControlPlacement.h"

namespace orva::gui {

void PageCaptions::show(const LayoutFile& layout, const LanguageTable& texts) {
  const QString family = QString::fromStdString(texts.fontName());
  for (auto& [label, control] : labels_) {
    label->setText(QString::fromStdString(captionText(control.caption, texts)));
    if (control.row.twoLines) label->setWordWrap(true);
    placeLabel(label, control, layout, family);
  }
}

}  // namespace orva::gui
