// The pointer settings' rules: what the page shows for the values a store
// holds (with the fallbacks for what it cannot read), what each control
// does, and that every change writes all the values again.
#include <gtest/gtest.h>

#include <functional>

#include "core/system/PointerSettings.h"

namespace orva {
namespace {

struct Row {
  const char* name;
  StoredPointerValues stored;                   // what the store held at start
  std::function<void(PointerState&)> action;   // the user's change; none: just shown
  // What the page shows then.
  int speedStep;
  bool precision;
  int doubleClickStep;
  int wheelStep;  // kScrollOneScreen: the screen box checked, the slider disabled
  int lastWheelStep;
  StoredPointerValues written;  // every value, whatever changed
};

const StoredPointerValues kUsual{10, 1, 6, 10, 500, 3};

TEST(PointerSettings, ShowWhatIsStoredAndWriteEverythingOnEachChange) {
  const Row rows[] = {
      {"a usual desktop", kUsual, {}, 6, true, 7, 3, 3, {10, 1, 6, 10, 480, 3}},
      {"nothing readable: 20, no acceleration, 480 ms; the wheel as it was", {}, {}, 11, false, 7, 3, 3,
       {20, 0, 0, 0, 480, 3}},
      {"a screen at a time", {10, 0, 0, 0, 500, kScrollOneScreen}, {}, 6, false, 7, kScrollOneScreen, 1,
       {10, 0, 0, 0, 480, kScrollOneScreen}},
      {"the screen box unchecked goes back to position 1", {10, 0, 0, 0, 500, kScrollOneScreen}, lbl_IsScreenClick,
       6, false, 7, 1, 1, {10, 0, 0, 0, 480, 1}},
      {"the screen box checked keeps the position to go back to", kUsual, lbl_IsScreenClick, 6, true, 7,
       kScrollOneScreen, 3, {10, 1, 6, 10, 480, kScrollOneScreen}},
      {"25 lines show as 11", {10, 1, 6, 10, 500, 25}, {}, 6, true, 7, 11, 11, {10, 1, 6, 10, 480, 11}},
      {"precision off", kUsual, lbl_IsControlClick, 6, false, 7, 3, 3, {10, 0, 0, 0, 480, 3}},
      {"precision on", {10, 0, 0, 0, 500, 3}, lbl_IsControlClick, 6, true, 7, 3, 3, {10, 1, 6, 10, 480, 3}},
      {"speed released at position 2 (step 3) writes 4", kUsual,
       [](PointerState& s) { sliderReleased(s, PointerSlider::Speed, 2); }, 3, true, 7, 3, 3,
       {4, 1, 6, 10, 480, 3}},
      {"double-click released at position 0 writes 900 ms", kUsual,
       [](PointerState& s) { sliderReleased(s, PointerSlider::DoubleClick, 0); }, 6, true, 1, 3, 3,
       {10, 1, 6, 10, 900, 3}},
      {"the wheel released at the right end", kUsual,
       [](PointerState& s) { sliderReleased(s, PointerSlider::Wheel, 10); }, 6, true, 7, 11, 11,
       {10, 1, 6, 10, 480, 11}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PointerState state;
    RefreshMouseSystemParameters(state, row.stored);
    if (row.action) row.action(state);
    EXPECT_EQ(state.SpeedStep, row.speedStep);
    EXPECT_EQ(state.precision(), row.precision);
    EXPECT_EQ(state.DoubleClickStep, row.doubleClickStep);
    EXPECT_EQ(state.WheelStep, row.wheelStep);
    EXPECT_EQ(state.LastWheelStep, row.lastWheelStep);
    EXPECT_EQ(ApplyMouseSettings(state), row.written);
  }
}

TEST(PointerSettings, TheSlidersSnapToTheirElevenCells) {
  // Cells of 26 pixels from x = −7: position i spans (−7 + 26·i, −7 + 26·(i + 1)].
  const std::pair<int, int> rows[] = {{-20, 0}, {-7, 0}, {-6, 0}, {19, 0}, {20, 1}, {253, 9}, {254, 10}, {279, 10},
                                      {400, 10}};
  for (const auto& [x, position] : rows) EXPECT_EQ(kPointerSliderRuler.positionAt(x), position) << "x = " << x;
}

}  // namespace
}  // namespace orva
