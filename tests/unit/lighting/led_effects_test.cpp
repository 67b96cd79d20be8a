// The LED page's rules on the model, checked by the bytes Apply writes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/lighting/LedEffects.h"
#include "core/params/DefaultImages.h"
#include "core/params/ParamCodec.h"

namespace orva {
namespace {

// Fixture for the LED page tests: each test starts from built-in default image 1, copied into
// sections and then read into the model by RefreshUI. The order matters, because RefreshUI reads
// the bytes that takeFrom has just loaded.
class Led : public ::testing::Test {
 protected:
  void SetUp() override {
    sections.takeFrom(*builtInDefaultImage(1));
    RefreshUI(sections, model);
  }
  ParamSections sections;
  ParamModel model;
};

// One row of the byte test: an action on the model, and the image bytes expected after encoding.
// Only the listed addresses are checked; every other byte is left unasserted.
struct LedCase {
  const char* name;
  std::function<void(ParamModel&)> act;
  std::vector<std::pair<int, int>> bytes;  // image address → value after Apply's encoding
};

// Lets gtest print a failing case by its name rather than by its raw contents.
void PrintTo(const LedCase& c, std::ostream* os) { *os << c.name; }

class LedBytes : public Led, public ::testing::WithParamInterface<LedCase> {};

// Path under test: the action edits the model, then UIToDataBuf encodes the whole model back into
// sections before the listed bytes are read.
TEST_P(LedBytes, PageActionWritesTheseBytes) {
  const LedCase& c = GetParam();
  c.act(model);
  UIToDataBuf(model, sections);
  for (const auto& [address, value] : c.bytes) EXPECT_EQ(sections.at(address), value) << "byte " << address;
}

// The last lambda names each instance after its case, so names must be unique valid identifiers.
// In every row, byte 51 is the bitwise complement of byte 50. Byte 50 carries the step in its top
// three bits and the mode in its low bits. Default step 2 and mode 4 give 2<<5 | 4 = 0x44 and
// 0xBB. Step 5 gives 0xA4 and 0x5B. Byte 3 changes with the LED-count cell; cell 11 lies outside
// the bar, so byte 3 keeps the image's 0x38.
INSTANTIATE_TEST_SUITE_P(
    Page, LedBytes,
    ::testing::Values(
        // Default image 1: streamer, 10 LEDs, full brightness, mode 4, step 2.
        LedCase{"ThirteenLedsFullBrightness", [](ParamModel& m) { MCULEDNum_OnClick(m, 10); }, {{3, 0x08}}},
        LedCase{"FourLeds", [](ParamModel& m) { MCULEDNum_OnClick(m, 1); }, {{3, 0x98}}},
        LedCase{"CellOutsideTheBarIgnored", [](ParamModel& m) { MCULEDNum_OnClick(m, 11); }, {{3, 0x38}}},
        LedCase{"SpeedCellSixIsStepFive", [](ParamModel& m) { MCULEDStep_OnClick(m, 6); }, {{50, 0xA4}, {51, 0x5B}}},
        LedCase{"SpeedCellOutsideTheBarIgnored", [](ParamModel& m) { MCULEDStep_OnClick(m, 9); },
                {{50, 0x44}, {51, 0xBB}}},
        LedCase{"LightOffModeThreeSpeedFive",
                [](ParamModel& m) {
                  // With the light off, byte 50 becomes 0xAB: step 5 (0xA0), plus bit 3 (0x08),
                  // plus mode 3.
                  m.rb_LEDOff = true;
                  chooseStreamerMode(m, 3);
                  m.edt_MCULEDCrtStep = 5;
                },
                {{50, 0xAB}, {51, 0x54}}},
        LedCase{"SpeedSliderLeftEndIsStepSeven",
                [](ParamModel& m) { slider_Breath_SpeedMouseUp(m, 0); }, {{50, 0xE4}, {51, 0x1B}}},
        LedCase{"SpeedSliderRightEndIsStepZero",
                [](ParamModel& m) { slider_Breath_SpeedMouseUp(m, 224); }, {{50, 0x04}, {51, 0xFB}}},
        LedCase{"SynchronousZeroesModeAndStep",
                [](ParamModel& m) {
                  // For the synchronous kind, byte 50 encodes as 0x00 even though mode 6 and step
                  // 7 are set after the kind is chosen. The encoding therefore drops both fields
                  // for that kind, whatever order they were set in.
                  chooseLedKind(m, LedType::SyncLED);
                  chooseStreamerMode(m, 6);
                  m.edt_MCULEDCrtStep = 7;
                },
                {{50, 0x00}, {51, 0xFF}}},
        LedCase{"TwoColourModeFromItsPictures",
                [](ParamModel& m) {
                  // For the two-colour kind, byte 50 carries the picture's mode in its low bits
                  // with zero step bits: picture 7 gives 0x07 and 0xF8.
                  chooseLedKind(m, LedType::RBLED);
                  chooseTwoColourMode(m, 7);
                },
                {{50, 0x07}, {51, 0xF8}}},
        LedCase{"TwoColourKindStartsInModeTwo",
                [](ParamModel& m) { chooseLedKind(m, LedType::RBLED); }, {{50, 0x02}, {51, 0xFD}}},
        LedCase{"ModeOneDisabled",
                [](ParamModel& m) { TLRefreshMCULEDMode(m, 1, false); },
                // Byte 4 keeps bit 0; the mode box's first entry is current.
                {{4, 0xFD}, {50, 0x41}}}),
    [](const auto& info) { return info.param.name; });

// A streamer picture sets the current index of both mode boxes to the picture number minus one, so
// picture 5 gives index 4. A two-colour picture changes only the two-colour box, so picture 2
// gives index 1 and the streamer box stays at 4.
TEST_F(Led, StreamerModePictureSetsBothKindsModes) {
  chooseStreamerMode(model, 5);
  EXPECT_EQ(model.cb_MCULEDCurrentMode, 4);
  EXPECT_EQ(model.cb_RBLEDCurrentMode, 4);
  chooseTwoColourMode(model, 2);
  EXPECT_EQ(model.cb_MCULEDCurrentMode, 4);
  EXPECT_EQ(model.cb_RBLEDCurrentMode, 1);
}

// Disabling modes 1 and 4 empties their entries at indices 0 and 3, while enabled modes keep their
// string ids. The current streamer mode falls back to index 0.
TEST_F(Led, DisabledModesShowAsDashes) {
  TLRefreshMCULEDMode(model, 1, false);
  TLRefreshMCULEDMode(model, 4, false);
  const auto entries = streamerModeEntries(model);
  EXPECT_EQ(entries[0], "");
  EXPECT_EQ(entries[1], "Str822");
  EXPECT_EQ(entries[3], "");
  EXPECT_EQ(entries[6], "Str827");
  EXPECT_EQ(model.cb_MCULEDCurrentMode, 0);  // "------" first and selected
}

// For every step from 0 to kMaxLedSpeedStep, the bar cell is step + 1 and the slider position is 7
// - step. Releasing the slider at the drawn centre of that position maps back to the same step.
// For step 2 this gives cell 3 and position 5.
TEST_F(Led, SpeedSliderAndBarFollowTheStep) {
  for (int step = 0; step <= kMaxLedSpeedStep; ++step) {
    model.edt_MCULEDCrtStep = step;
    EXPECT_EQ(ledSpeedCell(model), step + 1);
    const int position = speedSliderPosition(model);
    EXPECT_EQ(position, 7 - step);
    // Released where the thumb of that position is drawn, the step stays.
    slider_Breath_SpeedMouseUp(model, kBreathSpeedRuler.centreOf(position));
    EXPECT_EQ(model.edt_MCULEDCrtStep, step);
  }
}

// In progress style, cells 1 through the current cell are lit; in slider style, only the current
// cell is. With cell 4 of kLedCountCells, that gives four lit cells versus only the fourth.
TEST(BarCells, BothDrawingStyles) {
  // LED count 7 is cell 4.
  std::string progress, slider;
  for (int cell = 1; cell <= kLedCountCells; ++cell) {
    progress += barCellLit(cell, 4, false) ? 'E' : 'D';
    slider += barCellLit(cell, 4, true) ? 'E' : 'D';
  }
  EXPECT_EQ(progress, "EEEEDDDDDD");
  EXPECT_EQ(slider, "DDDEDDDDDD");
}

// Every field left out of a designated initializer is false. The streamer kind gets five controls,
// the two-colour kind gets two, and the synchronous and breathing kinds get none.
TEST(KindControls, EachKindOffersItsOwn) {
  EXPECT_EQ(ledKindControls(LedType::MCULED),
            (LedKindControls{.leftDpiPair = true, .streamerModes = true, .streamerBars = true,
                             .brightnessPair = true, .colourSwatches = true}));
  EXPECT_EQ(ledKindControls(LedType::RBLED), (LedKindControls{.leftDpiPair = true, .twoColourModes = true}));
  EXPECT_EQ(ledKindControls(LedType::SyncLED), LedKindControls{});
  EXPECT_EQ(ledKindControls(LedType::BreLED), LedKindControls{});
}

// Which mode pictures the page shows, and so whether the heading above
// them has anything under it.
TEST(ModePictures, ShownForTheKindAndItsEnabledModes) {
  // Both enabled and shown are seven '1'/'0' characters, read by index, one per mode. heading is
  // whether ledModesShown reports anything under the heading.
  struct Case {
    const char* name;
    std::optional<LedType> kind;
    const char* enabled;  // cb_Mode1..7
    const char* shown;    // streamer pictures 1..7
    bool heading;
  };
  // Streamer pictures follow cb_Mode only for the streamer kind. The heading shows whenever some
  // picture is shown, and also for the two-colour kind even though its streamer pictures are all
  // hidden. A model with no kind shows nothing.
  for (const Case& c : {Case{"StreamerAllModes", LedType::MCULED, "1111111", "1111111", true},
                        Case{"StreamerSomeModes", LedType::MCULED, "1010001", "1010001", true},
                        Case{"StreamerNoMode", LedType::MCULED, "0000000", "0000000", false},
                        Case{"TwoColourIgnoresTheStreamerModes", LedType::RBLED, "1111111", "0000000", true},
                        Case{"Synchronous", LedType::SyncLED, "1111111", "0000000", false},
                        Case{"Breathing", LedType::BreLED, "1111111", "0000000", false},
                        Case{"NoKind", std::nullopt, "1111111", "0000000", false}}) {
    // A fresh default model, not the fixture's, so only the kind and the enabled flags set below
    // take part.
    ParamModel model;
    model.ledType = c.kind;
    for (int k = 0; k < kLedModeItems; ++k) model.cb_Mode[k] = c.enabled[k] == '1';
    std::string shown;
    for (int mode = 1; mode <= kLedModeItems; ++mode) shown += streamerModeShown(model, mode) ? '1' : '0';
    EXPECT_EQ(shown, c.shown) << c.name;
    EXPECT_EQ(ledModesShown(model), c.heading) << c.name;
  }
}

// typed is the field text, leaving says whether the value is being taken as focus leaves, and
// shown is the text expected back.
struct TypedCase {
  const char* typed;
  bool leaving;
  const char* shown;
};

// Empty text gives 13. Values below 4 are raised to 4, and values above 13, including ones too
// large for an int, fall to 13. Non-digits are dropped, so "7x" gives 7. A lone "1" stays while
// typing but becomes 4 on leaving.
TEST(TypedLedCount, CorrectedAsTyped) {
  for (const TypedCase& c : {TypedCase{"", false, "13"}, TypedCase{"0", false, "4"}, TypedCase{"2", false, "4"},
                             TypedCase{"3", false, "4"}, TypedCase{"1", false, "1"}, TypedCase{"1", true, "4"},
                             TypedCase{"12", false, "12"}, TypedCase{"14", false, "13"},
                             TypedCase{"99999999999", false, "13"}, TypedCase{"7x", false, "7"}}) {
    EXPECT_EQ(correctLedCount(c.typed, c.leaving), c.shown) << '"' << c.typed << '"';
  }
}

// The step field starts at 0 when empty and is capped at 7, so "8" gives "7".
TEST(TypedLedStep, CorrectedAsTyped) {
  for (const TypedCase& c : {TypedCase{"", false, "0"}, TypedCase{"8", false, "7"}, TypedCase{"5", false, "5"}}) {
    EXPECT_EQ(correctField(kLedStepRule, c.typed), c.shown) << '"' << c.typed << '"';
  }
}

}  // namespace
}  // namespace orva
