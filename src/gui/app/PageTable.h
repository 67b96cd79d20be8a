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
  // Whether the page works only with a mouse open; one that does not (the
  // macro library) opens without one, uncovered.
  bool needsMouse = true;
};

// The program's pages; the first row's first page is shown, covered,
// without a mouse.
std::vector<PageRow> windowPages();

}  // namespace orva::gui
