// The skinned button's pictures as the pointer enters, presses, releases and
// leaves, for the kinds of buttons the window has.
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "gui/widgets/SkinnedButton.h"
#include "support/PointerEvents.h"

namespace orva::gui {
namespace {

using orva::test::enter;
using orva::test::leave;

struct KindCase {
  const char* kind;
  ButtonLook look;
  QString whenHovered, whenPressed, afterClick;
};

// For each kind the pointer enters, presses at (5, 5), releases there and leaves. The second
// string of the look is the hover picture and the third the pressed one. Row B has no pressed
// picture, so pressing keeps showing its hover picture. After the release, row A keeps its pressed
// picture until the pointer leaves.
TEST(SkinnedButton, FollowsThePointerForEveryKind) {
  const KindCase rows[] = {
      // A clicked button with a pressed picture keeps it until the pointer leaves.
      {"A (apply, read, ...)", {"BtnS_01", "BtnS_02", "BtnS_03", ""}, "BtnS_02", "BtnS_03", "BtnS_03"},
      {"B (page buttons)", {"SetS_01", "SetS_02", "", "SetS_03"}, "SetS_02", "SetS_02", "SetS_02"},
      {"web button", {"WebS_01", "WebS_03", "WebS_02", ""}, "WebS_03", "WebS_02", "WebS_02"},
  };
  for (const KindCase& row : rows) {
    SCOPED_TRACE(row.kind);
    SkinnedButton button(row.look);
    QSignalSpy clicks(&button, &SkinnedButton::clicked);
    EXPECT_EQ(button.shownPicture(), row.look.normal);
    enter(&button);
    EXPECT_EQ(button.shownPicture(), row.whenHovered);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.shownPicture(), row.whenPressed);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.shownPicture(), row.afterClick);
    EXPECT_EQ(clicks.count(), 1);
    leave(&button);
    EXPECT_EQ(button.shownPicture(), row.look.normal);
  }
}

// A button built from a look must come out at exactly the expected size for its first picture,
// with no layout sizing it.
TEST(SkinnedButton, TakesTheSizeOfItsPicture) {
  const std::pair<ButtonLook, QSize> rows[] = {
      {{"BtnS_01", "BtnS_02", "BtnS_03", ""}, QSize(110, 27)},
      {{"ExitS_01", "ExitS_02", "ExitS_03", ""}, QSize(22, 22)},
      {{"WebS_01", "WebS_03", "WebS_02", ""}, QSize(200, 66)},
  };
  for (const auto& [look, size] : rows) EXPECT_EQ(SkinnedButton(look).size(), size) << look.normal.toStdString();
}

// While selected, the button shows the fourth string of its look whether or not the pointer is
// over it. Clearing the selection returns it to the normal picture.
TEST(SkinnedButton, ASelectedButtonKeepsItsPicture) {
  SkinnedButton page({"SetS_01", "SetS_02", "", "SetS_03"});
  page.setSelected(true);
  EXPECT_EQ(page.shownPicture(), "SetS_03");
  enter(&page);
  EXPECT_EQ(page.shownPicture(), "SetS_03");
  leave(&page);
  EXPECT_EQ(page.shownPicture(), "SetS_03");
  page.setSelected(false);
  EXPECT_EQ(page.shownPicture(), "SetS_01");
}

TEST(SkinnedButton, ADisabledButtonFadesAndDoesNotClick) {
  SkinnedButton button(ButtonLook{"MacroS_01", "MacroS_02", "", ""});
  button.setCaption("New");
  // Sums gray times alpha over every drawn pixel, so transparent pixels add nothing.
  const auto brightness = [&button] {
    const QImage drawn = button.grab().toImage();
    qint64 sum = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      // Each pixel adds at most 255 × 255 = 65025, which is why the sum is a qint64.
      for (int x = 0; x < drawn.width(); ++x) sum += qGray(drawn.pixel(x, y)) * qAlpha(drawn.pixel(x, y));
    }
    return sum;
  };
  const qint64 enabled = brightness();
  button.setEnabled(false);
  // The faded drawing must fall below three quarters of the enabled one: an enabled sum of 1000
  // needs less than 750.
  EXPECT_LT(brightness(), enabled * 3 / 4);
  QSignalSpy clicks(&button, &SkinnedButton::clicked);
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks.count(), 0);
}

TEST(SkinnedButton, ReleasingOutsideDoesNotClick) {
  SkinnedButton button({"BtnS_01", "BtnS_02", "BtnS_03", ""});
  QSignalSpy clicks(&button, &SkinnedButton::clicked);
  enter(&button);
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
  // x = 500 lies beyond the 110-pixel width of the BtnS_01 picture, so the release counts as
  // outside. The button then shows its normal picture even though no leave was sent.
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(500, 5));
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(button.shownPicture(), "BtnS_01");
}

}  // namespace
}  // namespace orva::gui
