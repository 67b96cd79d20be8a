/*
 * Works out where the button menu and its sub-menus open. Each axis is decided on its own: the
 * menu takes one side when it would end strictly inside the background's width or height, and the
 * other side when it would not.
 */
#include "gui/assign/MenuPlacement.h"

namespace orva::gui {

QPoint mainMenuPosition(const QRect& label, const QSize& menu, const QSize& background) {
  const int halfWidth = label.width() / 2;
  const int halfHeight = label.height() / 2;
  // The fit test starts at the label's far edge, but the menu is placed from its centre. For
  // example, label left 100 and width 40, menu width 200, background 400: 340 < 400, so it opens
  // right at x = 120. With a menu width of 260 it reaches 400 exactly and flips to x = -140.
  const bool right = label.left() + label.width() + menu.width() < background.width();
  const bool down = label.top() + label.height() + menu.height() < background.height();
  return {right ? label.left() + halfWidth : label.left() + halfWidth - menu.width(),
          down ? label.top() + halfHeight : label.top() + halfHeight - menu.height()};
}

QPoint subMenuPosition(const QRect& parent, const QRect& item, const QSize& sub, int rightEdge,
                       const QSize& background) {
  const bool right = rightEdge < background.width();
  const bool down = item.top() + parent.top() + item.height() + sub.height() < background.height();
  return {right ? parent.left() + item.left() + item.width() + 2 : parent.left() - sub.width(),
          down ? parent.top() + item.top() : parent.top() + item.top() + item.height() - sub.height()};
}

}  // namespace orva::gui
