#pragma once
// The pages of the main window, in one table: a new page is a folder under
// gui/pages/ and a row here.

#include <functional>
#include <vector>

#include "core/skin/PageControls.h"
#include "gui/pages/WindowPage.h"

namespace orva::gui {

struct PageRow {
  std::vector<PageId> pages;  // what the widget shows (the two profiles share one)
  std::function<WindowPage*(PageContext&, QWidget* parent)> make;
};

// The program's pages; the first row's first page is shown without a mouse.
std::vector<PageRow> windowPages();

}  // namespace orva::gui
