// The shipped layout files: format, key set and the values the program's
// behaviour depends on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/skin/IniFile.h"
#include "core/skin/LayoutFile.h"
#include "core/skin/LayoutSchema.h"
#include "unit/layout/ShippedLayouts.h"

namespace orva {
namespace {

using test::shippedLayout;
using test::shippedLayoutText;

// The parameter is the layout number 1 to 3; each test turns it into the section name org1 to org3
// or hands it to the loaders.
class ShippedLayoutFile : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(AllLanguages, ShippedLayoutFile, ::testing::Values(1, 2, 3));

TEST_P(ShippedLayoutFile, Loads) {
  // On failure the loader's error text is printed with the assertion.
  const LayoutResult result = LoadLayout(GetParam());
  EXPECT_TRUE(result.ok()) << result.error;
}

TEST_P(ShippedLayoutFile, HasOneSectionNamedLikeTheResource) {
  const IniFile ini = IniFile::parse(shippedLayoutText(GetParam()));
  // Exactly one section, named after the number: layout 2 must hold only [org2].
  const std::vector<std::string> expected{"org" + std::to_string(GetParam())};
  EXPECT_EQ(ini.sectionNames(), expected);
}

TEST_P(ShippedLayoutFile, EndsEveryLineWithCrLf) {
  const std::string_view text = shippedLayoutText(GetParam());
  ASSERT_FALSE(text.empty());
  // Covers the final line, which the scan below cannot: a file ending without any line break has
  // no bare CR or LF to flag.
  EXPECT_TRUE(text.ends_with("\r\n"));
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Every LF needs a CR before it and every CR an LF after it, so the first mixed ending stops
    // the test and reports its byte offset.
    if (text[i] == '\n') {
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
    }
    if (text[i] == '\r') {
      ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at byte " << i;
    }
  }
}

// The file holds the keys the program reads and the unused ones, each once,
// in the order of the schema and nothing else.
TEST_P(ShippedLayoutFile, HoldsExactlyTheSchemaKeysInOrder) {
  const std::string section = "org" + std::to_string(GetParam());
  const IniFile ini = IniFile::parse(shippedLayoutText(GetParam()));
  std::vector<std::string> inFile;
  for (const IniFile::Entry& entry : ini.entries(section)) inFile.push_back(entry.key);
  std::vector<std::string> expected;
  for (const LayoutKey& key : layoutFileKeys()) expected.push_back(key.name);
  // Vectors, not sets: a missing, extra, repeated or reordered key each makes them differ.
  EXPECT_EQ(inFile, expected);
}

TEST_P(ShippedLayoutFile, CarriesTheUnusedKeys) {
  const std::string section = "org" + std::to_string(GetParam());
  const IniFile ini = IniFile::parse(shippedLayoutText(GetParam()));
  for (const char* key : {"Btn_B12_Enable", "Btn_B12_X", "ComboKey1_Lable_X", "ComboKey3_Lable_Width",
                          "Color_J_R", "Color_J_B", "Size_M", "Color_M_G", "NorLED_Tte_X",
                          "NorLED_Close_Y"}) {
    // Presence only; the values of these keys are not checked here.
    EXPECT_TRUE(ini.hasKey(section, key)) << key;
  }
}

// Every heading line names its group in a comment line of its own.
TEST_P(ShippedLayoutFile, HeadsEveryGroupWithItsComment) {
  const std::string_view text = shippedLayoutText(GetParam());
  for (const LayoutSection& section : layoutSections()) {
    // The heading must fill a line of its own, with CR LF before "; " and after the heading, so a
    // heading on the file's first line or with trailing text would not be found.
    const std::string line = "\r\n; " + std::string(section.heading) + "\r\n";
    EXPECT_NE(text.find(line), std::string_view::npos) << section.heading;
  }
}

TEST_P(ShippedLayoutFile, KeepsEveryValueInRange) {
  // Values are small: coordinates below 10000, sizes and colours below 256.
  for (const std::string& key : layoutKeys()) {
    const int value = shippedLayout(GetParam()).value(key);
    EXPECT_GE(value, 0) << key;
    EXPECT_LT(value, 10000) << key;
  }
}

struct TellingValue {
  int layout;
  const char* key;
  int value;
};

class ShippedLayoutValue : public ::testing::TestWithParam<TellingValue> {};

TEST_P(ShippedLayoutValue, IsAsDocumented) {
  const TellingValue& c = GetParam();
  // On failure prints layout and key, as in org2 Btn_B8_Y.
  EXPECT_EQ(shippedLayout(c.layout).find(c.key), c.value) << "org" << c.layout << " " << c.key;
}

// Exact values per layout: Btn_A1_Enable is 0 in all three, so the geometry pages leave that
// button out, and LEDOn_Y's 8192 lies past 2145, where the geometry test treats a control as
// hidden.
constexpr TellingValue kTellingValues[] = {
    {1, "Btn_A2_Enable", 1}, {1, "Btn_A2_X", 820}, {1, "Btn_A2_Y", 600},
    {1, "Btn_A1_Enable", 0}, {2, "Btn_A1_Enable", 0}, {3, "Btn_A1_Enable", 0},
    {1, "Btn_A5_Enable", 0}, {1, "Btn_A6_Enable", 0},
    {1, "Btn_B4_X", 366}, {1, "Btn_Space_F", 0},
    {1, "Key6_Enable", 1}, {1, "Key7_Enable", 1}, {3, "Key6_Enable", 1}, {3, "Key7_Enable", 1},
    {1, "ComboKey2_X", 680}, {1, "ComboKey_D", 22}, {1, "ComboKey3_Enable", 1},
    {1, "M_L_W", 210},
    {1, "Spd_X", 150}, {1, "Spd_D", 26},
    {1, "DPI7_Check_Y", 403}, {1, "LEDOn_Y", 8192}, {1, "MCULEDNum_D", 5},
    {1, "Mouse_Speed_Lable_Size", 13}, {1, "Mouse_Speed_Lable_R", 79},
    {1, "Mouse_Speed_Lable_G", 200}, {1, "Mouse_Speed_Lable_B", 255},
    {1, "DPI_Count_Visible", 1},
    // Language buttons B8, B9, B10.
    {1, "Btn_B8_X", 610}, {1, "Btn_B8_Y", 30}, {1, "Btn_B9_X", 726}, {1, "Btn_B9_Y", 30},
    {1, "Btn_B10_Enable", 1}, {1, "Btn_B10_X", 842}, {2, "Btn_B8_Y", 30}, {2, "Btn_B10_Enable", 1},
    {3, "Btn_B8_X", 610}, {3, "Btn_B9_X", 726}, {3, "Btn_B10_X", 842}, {3, "Btn_B10_Y", 30},
    // Dialogs.
    {1, "Size_K", 12}, {1, "Size_L", 12}, {2, "Size_K", 12}, {3, "Size_L", 12},
    {1, "Color_K_R", 255}, {1, "Color_K_G", 255}, {1, "Color_K_B", 255},
    {1, "Color_L_R", 255}, {1, "Color_L_G", 255}, {1, "Color_L_B", 255},
    {1, "Color_K_AK_R", 0}, {1, "Color_K_AK_G", 0}, {1, "Color_K_AK_B", 0},
    {1, "Color_L_MN_R", 0}, {1, "Color_L_MN_G", 0}, {1, "Color_L_MN_B", 0},
    {1, "AKT_X", 250}, {1, "AKT_Y", 246}, {1, "MNT_X", 250}, {1, "MNT_Y", 240},
    {1, "AKC_X", 350}, {1, "AKC_Y", 280}, {1, "AKC_W", 240},
    {1, "MNC_X", 360}, {1, "MNC_Y", 300}, {1, "MNC_W", 240},
    {1, "AK_Cfm_X", 300}, {1, "AK_Cfm_Y", 380}, {1, "MN_Cfm_X", 300}, {1, "MN_Cfm_Y", 380},
    {1, "AK_Clear_X", 540}, {1, "AK_Clear_Y", 380}, {1, "MN_Clear_X", 540}, {1, "MN_Clear_Y", 380},
    {1, "AK_Close_X", 730}, {1, "AK_Close_Y", 240}, {1, "MN_Close_X", 730}, {1, "MN_Close_Y", 240},
    {2, "AK_Close_X", 730}, {2, "MN_Close_X", 730}, {3, "AK_Close_X", 710}, {3, "MN_Close_X", 710},
    {3, "AK_Close_Y", 240}, {3, "AKC_W", 240},
    {1, "MK_A_X", 350}, {1, "MK_A_Y", 325}, {1, "MK_C_X", 410}, {1, "MK_C_Y", 325},
    {1, "MK_S_X", 470}, {1, "MK_S_Y", 325}, {1, "MK_W_X", 530}, {1, "MK_W_Y", 325},
};

// One test per entry of kTellingValues.
INSTANTIATE_TEST_SUITE_P(Documented, ShippedLayoutValue, ::testing::ValuesIn(kTellingValues));

TEST(ShippedLayoutValues, ShowTheCommonButtonsInEveryLanguage) {
  for (int layout = 1; layout <= kLayoutCount; ++layout) {
    // Btn_A1, Btn_A5 and Btn_A6 are not in this list; kTellingValues pins Btn_A1 as disabled in
    // every layout.
    for (const char* stem : {"Btn_A2", "Btn_A3", "Btn_A4", "Btn_A7", "Btn_A8", "Btn_B1", "Btn_B2",
                             "Btn_B4", "Btn_B5", "Btn_B6", "Btn_B7", "Btn_B8", "Btn_B9", "Btn_B10", "Btn_B11"}) {
      EXPECT_TRUE(shippedLayout(layout).enabled(stem)) << "org" << layout << " " << stem;
    }
  }
}

// Every button can be remapped and every DPI level the count box offers set,
// in every language: a control placed out of the window is out of reach.
TEST(ShippedLayoutValues, OfferEveryButtonAndEveryDpiLevel) {
  // A Key or DPI control whose checked coordinate reaches 8000 fails; a value such as LEDOn_Y's
  // 8192 would be caught by this bound.
  constexpr int kOutOfReach = 8000;
  for (int layout = 1; layout <= kLayoutCount; ++layout) {
    const LayoutFile& l = shippedLayout(layout);
    // Key1 to Key9 must be enabled, and only their Y is held to the bound.
    for (int n = 1; n <= 9; ++n) {
      const std::string stem = "Key" + std::to_string(n);
      EXPECT_TRUE(l.enabled(stem)) << "org" << layout << " " << stem;
      EXPECT_LT(l.value(stem + "_Y"), kOutOfReach) << "org" << layout << " " << stem;
    }
    for (int level = 1; level <= 7; ++level) {
      const std::string row = "DPI" + std::to_string(level);
      // Seven rows times five parts: the empty part checks the row name itself, as DPI3_X, then
      // DPI3_Check_X and so on, both X and Y.
      for (const char* part : {"", "_Check", "_Value", "_Steps", "_Color"}) {
        const std::string stem = row + part;
        EXPECT_LT(l.value(stem + "_X"), kOutOfReach) << "org" << layout << " " << stem;
        EXPECT_LT(l.value(stem + "_Y"), kOutOfReach) << "org" << layout << " " << stem;
      }
    }
  }
}

}  // namespace
}  // namespace orva
