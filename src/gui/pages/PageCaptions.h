#pragma once
// The captions of a page: labels that show their row's caption in the
// language shown, placed and styled by the layout. A label whose width comes
// from its text is placed again after every language switch.

#include <utility>
#include <vector>

#include <QLabel>

#include "core/skin/ControlExpansion.h"
#include "core/skin/LanguageTable.h"
#include "core/skin/LayoutFile.h"

namespace orva::gui {

class PageCaptions {
 public:
  void add(QLabel* label, const ExpandedControl& control) { labels_.emplace_back(label, control); }
  // Captions, places and styles for this layout and language.
  void show(const LayoutFile& layout, const LanguageTable& texts);

 private:
  std::vector<std::pair<QLabel*, ExpandedControl>> labels_;
};

}  // namespace orva::gui
