// The DPI page's rules on the model, checked by the bytes Apply writes.
#include <gtest/gtest.h>

#include <functional>

#include "core/lighting/DpiLevels.h"
#include "core/keys/AimKeyRewrite.h"
#include "core/keys/ProfileKeys.h"
#include "core/params/DefaultImages.h"
#include "core/params/ParamCodec.h"

namespace orva {
namespace {

// Slider position count, release x and the position expected there.
struct SnapCase {
  int DPI_Count;
  int x;
  int position;
};

class Snapping : public ::testing::TestWithParam<SnapCase> {};

TEST_P(Snapping, ReleasePointGivesPosition) {
  const SnapCase& c = GetParam();
  // With twelve positions the boundaries are 18 apart: x 15 starts position 1, 33 position 2 and
  // 195 position 11, and x before or beyond the track clamps to 0 or 11. With six, 29 starts
  // position 1 and 177 lies in position 5.
  EXPECT_EQ(dpiSliderRuler(c.DPI_Count).positionAt(c.x), c.position) << "x = " << c.x;
}

// Twelve positions: cells of 18 pixels from x = −4.
INSTANTIATE_TEST_SUITE_P(DpiSliders, Snapping,
                         ::testing::Values(SnapCase{12, -30, 0}, SnapCase{12, 0, 0}, SnapCase{12, 14, 0},
                                           SnapCase{12, 15, 1}, SnapCase{12, 32, 1}, SnapCase{12, 33, 2},
                                           SnapCase{12, 194, 10}, SnapCase{12, 195, 11},
                                           SnapCase{12, 224, 11}, SnapCase{12, 5000, 11},
                                           // Six positions: cells of 37 pixels from x = −9.
                                           SnapCase{6, 28, 0}, SnapCase{6, 29, 1}, SnapCase{6, 177, 5},
                                           // One position: nothing to choose.
                                           SnapCase{1, 100, 0}));

TEST(SliderRuler, EveryCellsMiddleSnapsToItsOwnPosition) {
  for (int positions = 1; positions <= 12; ++positions) {
    const SliderRuler ruler = dpiSliderRuler(positions);
    // The centre of each position must snap back to it, so rounding near cell edges never moves a
    // middle.
    for (int p = 0; p <= ruler.count; ++p) {
      EXPECT_EQ(ruler.positionAt(ruler.centreOf(p)), p) << positions << " positions, p = " << p;
    }
  }
}

TEST(DpiValueKey, NamesTheListTexts) {
  // Indices 0 to 11 map to Str300..Str311, the DPI texts every language table holds.
  EXPECT_EQ(dpiValueKey(0), "Str300");
  EXPECT_EQ(dpiValueKey(3), "Str303");
  EXPECT_EQ(dpiValueKey(11), "Str311");
}

class Levels : public ::testing::Test {
 protected:
  void SetUp() override {
    // The default image must be loaded before DataBufToUI decodes it into the model and both
    // profiles' codes.
    sections.takeFrom(*builtInDefaultImage(1));
    DataBufToUI(sections, model, codes1, codes2);
  }
  // The bytes Apply would write for the level count and the active level.
  std::array<int, 3> written() {
    UIToDataBuf(model, sections);
    // Bytes 2, 48 and 49 after encoding: count, zero-based active level, and 255 minus it.
    return {sections.at(2), sections.at(48), sections.at(49)};
  }
  ParamSections sections;
  ParamModel model;
  ProfileCodes codes1, codes2;
};

// count is set before act runs; countAfter and activeAfter are what the model and the bytes must
// show afterwards.
struct LevelCase {
  const char* name;
  int count;  // levels in use before
  std::function<void(ParamModel&)> act;
  int countAfter;
  int activeAfter;  // 1-based
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class LevelRules : public Levels, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelRules, CountAndActiveLevel) {
  const LevelCase& c = GetParam();
  // Count first, then level 1 made active, so activeAfter 1 means the action left the active level
  // alone.
  cb_CPIStepChange(model, c.count);
  model.cb_CurrentCPI = 0;  // level 1 active, so that a change shows
  c.act(model);
  EXPECT_EQ(dpiCount(model), c.countAfter);
  const int active = c.activeAfter - 1;
  // CountBoxMakesTheHighestActive expects count 4 and level 4, so the bytes read {4, 3, 252}.
  EXPECT_EQ(written(), (std::array<int, 3>{c.countAfter, active, 255 - active}));
}

INSTANTIATE_TEST_SUITE_P(
    Page, LevelRules,
    ::testing::Values(
        LevelCase{"CountBoxMakesTheHighestActive", 6, [](ParamModel& m) { cb_CPIStepChange(m, 4); }, 4, 4},
        LevelCase{"CountOutsideTwoToSevenIgnored", 3, [](ParamModel& m) { cb_CPIStepChange(m, 8); }, 3, 1},
        LevelCase{"CaptionAboveTheHighestAddsIt", 4, [](ParamModel& m) { DPILevel_OnClick(m, 5); }, 5, 5},
        LevelCase{"CaptionTwoAboveChangesOnlyTheActive", 4, [](ParamModel& m) { DPILevel_OnClick(m, 6); }, 4, 4},
        LevelCase{"CaptionOfTheHighestRemovesIt", 4, [](ParamModel& m) { DPILevel_OnClick(m, 4); }, 3, 3},
        LevelCase{"LevelTwoStaysInUse", 2, [](ParamModel& m) { DPILevel_OnClick(m, 2); }, 2, 2},
        LevelCase{"CaptionOneChangesNothingButTheActive", 3, [](ParamModel& m) { DPILevel_OnClick(m, 1); }, 3, 3},
        LevelCase{"SevenIsTheMost", 7, [](ParamModel& m) { DPILevel_OnClick(m, 8); }, 7, 7},
        LevelCase{"CheckImageOfALevelInUse", 4, [](ParamModel& m) { EXPECT_TRUE(CurrentDPI_OnClick(m, 3)); }, 4, 3},
        LevelCase{"CheckImageAboveTheCountIgnored", 4,
                  [](ParamModel& m) { EXPECT_FALSE(CurrentDPI_OnClick(m, 5)); }, 4, 1}),
    [](const auto& info) { return info.param.name; });

// Level 7 (cb_CPI[6]) is stored in byte 12 and kept there while only two levels are in use, and it
// still holds 11 when the count returns to 7.
TEST_F(Levels, ValuesAboveTheCountStayStored) {
  model.cb_CPI[6] = 11;
  cb_CPIStepChange(model, 2);
  UIToDataBuf(model, sections);
  EXPECT_EQ(sections.at(12), 11);
  cb_CPIStepChange(model, 7);
  EXPECT_EQ(model.cb_CPI[6], 11);
}

TEST_F(Levels, StoredUnsetLevelIsWrittenBackAsUnset) {
  // Byte 8 holds cb_CPI[2]; 255 there reads as no value and must be written back as 255.
  sections.at(8) = 255;
  DataBufToUI(sections, model, codes1, codes2);
  EXPECT_FALSE(model.cb_CPI[2].has_value());
  UIToDataBuf(model, sections);
  EXPECT_EQ(sections.at(8), 255);
}

TEST_F(Levels, AimValueGoesToEveryAimKeyOfBothProfiles) {
  ASSERT_TRUE(setKeyCode(codes1, 3, "0A0300"));
  ASSERT_TRUE(setKeyCode(codes2, 8, "0A0300"));
  // RefreshAIMKey reads 3 from the aim codes before the rewrite.
  EXPECT_EQ(RefreshAIMKey(codes1, codes2), 3);

  // Returns how many codes it rewrote: one aim key in each profile.
  EXPECT_EQ(setAimKeys(codes1, codes2, 11), 2);
  EXPECT_EQ(codes1[3], "0A0B00");
  EXPECT_EQ(codes2[8], "0A0B00");
  EXPECT_EQ(RefreshAIMKey(codes1, codes2), 11);
}

TEST_F(Levels, WithoutAimKeysNothingChanges) {
  const ProfileCodes codesBefore = codes1;
  // With no aim key in either profile nothing is rewritten and the count is 0.
  EXPECT_EQ(setAimKeys(codes1, codes2, 5), 0);
  EXPECT_EQ(codes1, codesBefore);
}

}  // namespace
}  // namespace orva
