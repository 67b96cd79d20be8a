#pragma once
// Where the button menu and its sub-menus open: beside the point they open
// from when they fit inside the window's background, flipped to the other
// side at its right and bottom edges.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orva::gui {

// The main menu from a button label: its corner at the label's centre,
// to the right and below when the menu fits there, else to the left and
// above.
QPoint mainMenuPosition(const QRect& label, const QSize& menu, const QSize& background);

// A sub-menu from item `item` (in its menu's coordinates) of the menu at
// `parent`: right of the menu when `rightEdge` (how far right the menus
// would then reach) stays inside the background, else left of it; level
// with the item when it fits below, else with its bottom on the item's
// bottom.
QPoint subMenuPosition(const QRect& parent, const QRect& item, const QSize& sub, int rightEdge,
                       const QSize& background);

}  // namespace orva::gui
