// The skinned slider: a drag reports the position under the pointer, a
// release snaps by the caller's ruler, keys move by positions.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "core/lighting/DpiLevels.h"
#include "gui/widgets/SkinnedSlider.h"

namespace orva::gui {
namespace {

class Slider : public ::testing::Test {
 protected:
  void SetUp() override {
    slider.setRuler(dpiSliderRuler(12));  // cells of 18 pixels from x = −4
    slider.resize(225, 25);
    slider.show();
  }
  void drag(int from, int to) {
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(from, 12));
    QTest::mouseMove(&slider, QPoint((from + to) / 2, 12));
    QTest::mouseMove(&slider, QPoint(to, 12));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(to, 12));
  }
  SkinnedSlider slider;
  QSignalSpy moved{&slider, &SkinnedSlider::moved};
  QSignalSpy released{&slider, &SkinnedSlider::released};
};

TEST_F(Slider, ReleaseSnapsToTheCellUnderThePointer) {
  struct Case {
    int x;
    int position;
  };
  for (const Case c : {Case{14, 0}, Case{15, 1}, Case{194, 10}, Case{195, 11}, Case{224, 11}, Case{0, 0}}) {
    released.clear();
    drag(100, c.x);
    ASSERT_EQ(released.size(), 1) << "x = " << c.x;
    EXPECT_EQ(released.at(0).at(0).toInt(), c.position) << "x = " << c.x;
    EXPECT_EQ(slider.position(), c.position);
    EXPECT_FALSE(slider.isDragging());
  }
}

TEST_F(Slider, DragReportsEachNewPositionOnce) {
  drag(5, 50);  // positions 0, then 1 at x = 27, then 2 at x = 50
  QList<int> positions;
  for (const auto& args : moved) positions << args.at(0).toInt();
  EXPECT_EQ(positions, (QList<int>{0, 1, 2}));
}

TEST_F(Slider, TheDocumentDoesNotTakeTheThumbFromThePointer) {
  QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(100, 12));
  slider.setPosition(3);  // a read arrives while the user drags
  EXPECT_TRUE(slider.isDragging());
  QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(195, 12));
  EXPECT_EQ(slider.position(), 11);
}

TEST_F(Slider, KeysMoveByPositionsAndStopAtTheEnds) {
  slider.setPosition(5);
  EXPECT_TRUE(released.isEmpty());  // shown, not chosen
  struct Case {
    Qt::Key key;
    int position;
  };
  for (const Case c : {Case{Qt::Key_Right, 6}, Case{Qt::Key_Left, 5}, Case{Qt::Key_End, 11},
                       Case{Qt::Key_PageUp, 11}, Case{Qt::Key_Home, 0}, Case{Qt::Key_Down, 0}}) {
    QTest::keyClick(&slider, c.key);
    EXPECT_EQ(slider.position(), c.position) << QTest::toString(c.key);
  }
  // Page Up at the right end and Down at the left moved nothing and said nothing.
  EXPECT_EQ(released.size(), 4);
}

TEST_F(Slider, AMaximumBelowTheRulerStopsTheRelease) {
  slider.setRuler(SliderRuler{11, -7, 26}, 10);
  drag(100, 300);
  EXPECT_EQ(slider.position(), 10);
}

}  // namespace
}  // namespace orva::gui
