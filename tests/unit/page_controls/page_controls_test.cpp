// The page rows against the shipped skin: every key, picture and caption
// they name exists in each language, and numbered runs expand into the
// right concrete controls.
#include "core/skin/ControlExpansion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/resources/Resources.h"
#include "core/skin/LayoutFile.h"
#include "core/skin/Languages.h"
#include "core/skin/PageControls.h"
#include "unit/lang/LanguageTestSupport.h"

namespace orva {
namespace {

// The gun option adds the third combination key: the richest profile page.
PageContext contextFor(int language) { return {.language = language, .gunOption = true}; }

// Every layout key that a control's row names, made concrete.
std::vector<std::string> namedKeys(const ExpandedControl& control) {
  // Each stem expands into one key per suffix, and an empty stem into none, so optional parts of a
  // row add no keys. Single keys pass through unchanged through the empty suffix, and a spaced row
  // adds the two fixed spacing keys.
  const Row& row = control.row;
  std::vector<std::string> keys;
  const auto add = [&](const std::string& stem, std::initializer_list<const char*> suffixes) {
    if (stem.empty()) return;
    for (const char* suffix : suffixes) keys.push_back(stem + suffix);
  };
  add(control.stem, {"_X", "_Y"});
  add(row.origin, {"_X", "_Y"});
  add(row.fillStem, {"_R", "_G", "_B"});
  add(row.font.colourStem, {"_R", "_G", "_B"});
  add(control.style, {"_Size", "_R", "_G", "_B"});
  for (const std::string& key : {control.enableKey, control.widthKey, row.heightKey, row.dxKey,
                                 row.dyKey, row.stepKey, row.wrapKey, row.font.sizeKey}) {
    add(key, {""});
  }
  if (row.spaced) keys.insert(keys.end(), {"Btn_Space_F", "Btn_Space_B"});
  return keys;
}

// Each instance is one page in one language, expanded with the gun option on.
class ShippedPage : public ::testing::TestWithParam<std::tuple<PageId, int>> {
 protected:
  PageId page() const { return std::get<0>(GetParam()); }
  int language() const { return std::get<1>(GetParam()); }
  // Expands the page anew on each call, with the fixture's language.
  std::vector<ExpandedControl> controls() const { return expandPage(page(), contextFor(language())); }
};

// Runs every page in languages 1 to 3. A test name is the page name with '-' turned into '_', plus
// the language, since gtest names take only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AllPagesAndLanguages, ShippedPage,
    ::testing::Combine(::testing::ValuesIn(kAllPages), ::testing::Values(1, 2, 3)),
    [](const ::testing::TestParamInfo<std::tuple<PageId, int>>& info) {
      std::string name(pageName(std::get<0>(info.param)));
      std::replace(name.begin(), name.end(), '-', '_');
      return name + "_lang" + std::to_string(std::get<1>(info.param));
    });

// Loads the language's layout once. A load error stops the test, since every key check after it
// would fail.
TEST_P(ShippedPage, NamesOnlyKeysItsLayoutReads) {
  const LayoutResult layout = LoadLayout(language());
  ASSERT_TRUE(layout.ok()) << layout.error;
  for (const ExpandedControl& control : controls()) {
    for (const std::string& key : namedKeys(control)) {
      EXPECT_TRUE(layout.layout->find(key).has_value()) << control.name << ": " << key;
    }
  }
}

// Both pictures must be embedded resources; an empty one means the control shows none, so it is
// skipped.
TEST_P(ShippedPage, ShowsOnlyEmbeddedPictures) {
  for (const ExpandedControl& control : controls()) {
    for (const std::string& picture : {control.picture, control.selectedPicture}) {
      if (picture.empty()) continue;
      EXPECT_TRUE(findResource(picture).has_value()) << control.name << ": " << picture;
    }
  }
}

TEST_P(ShippedPage, TakesEveryCaptionKeyFromItsLanguage) {
  const LanguageTable& texts = languageTable(language());
  for (const ExpandedControl& control : controls()) {
    if (control.caption.key.empty()) continue;
    EXPECT_NE(texts.find(control.caption.key), nullptr) << control.name << ": " << control.caption.key;
  }
}

// A run whose name lacks '#', or a comma list short of the run, would give
// two controls one name.
TEST_P(ShippedPage, NamesEachControlOnce) {
  // Counts each name, and reports any name that appears more than once.
  std::map<std::string, int> seen;
  for (const ExpandedControl& control : controls()) ++seen[control.name];
  for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
}

// One expected concrete control: the page and language to expand, then its name, run index, layout
// stem, shown picture, caption and enable key. An empty field expects an empty value.
struct ExpansionCase {
  const char* label;
  PageId page;
  int language;
  std::string name;
  int index;
  std::string stem;
  std::string shownPicture;
  ControlCaption caption;
  std::string enableKey;
};

// Lets gtest print a case by its label.
void PrintTo(const ExpansionCase& c, std::ostream* os) { *os << c.label; }

class RunExpansion : public ::testing::TestWithParam<ExpansionCase> {};

// Finds the control by name in the expanded page. Its offset is its place within its run, index
// minus the run's first index: if a run starts at 1, Key3 has offset 2.
TEST_P(RunExpansion, GivesTheConcreteControl) {
  const ExpansionCase& c = GetParam();
  const std::vector<ExpandedControl> controls = expandPage(c.page, contextFor(c.language));
  const auto found = std::find_if(controls.begin(), controls.end(),
                                  [&](const ExpandedControl& control) { return control.name == c.name; });
  ASSERT_NE(found, controls.end()) << c.name;
  EXPECT_EQ(found->index, c.index);
  EXPECT_EQ(found->offset, c.index - found->row.first);
  EXPECT_EQ(found->stem, c.stem);
  EXPECT_EQ(found->shownPicture(), c.shownPicture);
  EXPECT_EQ(found->caption.key, c.caption.key);
  EXPECT_EQ(found->caption.literal, c.caption.literal);
  EXPECT_EQ(found->caption.indent, c.caption.indent);
  EXPECT_EQ(found->enableKey, c.enableKey);
}

// The cases cover captions taken from comma lists, lists that skip keys, numbered and literal
// captions (cell index 5 shows 8), indented captions, pictures that follow the language or the
// selection, and stems that differ from the control name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunExpansion,
    ::testing::Values(
        ExpansionCase{"key_caption_from_list", PageId::Profile1, 1, "Key3", 3, "Key3", "KeyS_01",
                      {.key = "Str212"}, "Key3_Enable"},
        ExpansionCase{"key_list_skips_keys", PageId::Profile1, 1, "Key6", 6, "Key6", "KeyS_01",
                      {.key = "Str231"}, "Key6_Enable"},
        ExpansionCase{"combo_caption_advances", PageId::Profile2, 2, "IB_ComboKey3", 3, "ComboKey3", "",
                      {.key = "Str702"}, "ComboKey3_Enable"},
        ExpansionCase{"combo_image", PageId::Profile1, 1, "Img_ComboKey2", 2, "ComboKey2", "CbS_D", {},
                      "ComboKey2_Enable"},
        ExpansionCase{"page_picture_in_language", PageId::Profile1, 3, "Img_P1", 1, "P1", "L3_Back1", {},
                      ""},
        // A language button reads in its own language whatever language is shown.
        ExpansionCase{"current_language_button", PageId::Led, 2, "Img_Lang2", 1, "Btn_B9", "Lang_03",
                      {.literal = "Русский"}, "Btn_B9_Enable"},
        ExpansionCase{"other_language_button", PageId::Led, 1, "Img_Lang3", 1, "Btn_B10", "Lang_01",
                      {.literal = "繁體中文"}, "Btn_B10_Enable"},
        ExpansionCase{"selected_gun", PageId::Fire, 1, "Img_Fire7", 7, "Fire7", "Gun7_02", {}, ""},
        ExpansionCase{"other_gun", PageId::Fire, 1, "Img_Fire3", 3, "Fire3", "Gun3_01", {}, ""},
        ExpansionCase{"run_from_three", PageId::Fire, 1, "Img_GunMode4", 4, "GunMode4", "GunMode4", {}, ""},
        ExpansionCase{"first_dpi_row_checked", PageId::Advanced, 1, "Img_DPI1", 1, "DPI1_Check", "CbS_E",
                      {}, ""},
        ExpansionCase{"dpi_label", PageId::Advanced, 1, "lbl_DPI7", 7, "DPI7", "", {.key = "Str855"}, ""},
        ExpansionCase{"tick_number", PageId::Advanced, 1, "lbl_Spd11", 11, "Spd", "", {.literal = "11"}, ""},
        ExpansionCase{"cell_number_plus_three", PageId::Led, 1, "lbl_MCULEDNum_5", 5, "MCULEDNum", "Bar1_D",
                      {.literal = "8"}, ""},
        ExpansionCase{"mode_label_stem", PageId::Led, 3, "lbl_MCULEDMode3", 3, "LED_Mode_3_Lable", "",
                      {.key = "Str823"}, ""},
        ExpansionCase{"two_colour_mode_caption", PageId::LedTwoColour, 1, "lbl_RBLEDMode7", 7,
                      "LED_Mode_7_Lable", "", {.key = "Str834"}, ""},
        ExpansionCase{"first_speed_cell_lit", PageId::Led, 1, "Img_MCULEDStep_1", 1, "", "Bar1_E", {}, ""},
        ExpansionCase{"name_from_list_caption_indented", PageId::MacroInsert, 1, "IB_InsertDelayTime", 2,
                      "InsertRecDelay", "", {.key = "Str415", .indent = 7}, ""},
        ExpansionCase{"literal_caption", PageId::DialogAssembly, 1, "CB_Ctrl", 1, "MK_C", "",
                      {.literal = "Ctrl"}, ""}),
    [](const ::testing::TestParamInfo<ExpansionCase>& info) { return std::string(info.param.label); });

// Only the second profile offers the gun switch, and only with the option on.
TEST(GunSwitch, AddsTheThirdCombinationKeyToTheSecondProfile) {
  struct Case {
    PageId page;
    bool gunOption;
    bool shown;
  };
  for (const Case& c : {Case{PageId::Profile1, true, false}, Case{PageId::Profile2, false, false},
                        Case{PageId::Profile2, true, true}}) {
    const std::vector<ExpandedControl> controls =
        expandPage(c.page, {.language = 1, .gunOption = c.gunOption});
    // The picture and the input box of the third combination key must appear or vanish together.
    for (const char* name : {"Img_ComboKey3", "IB_ComboKey3"}) {
      const bool found = std::any_of(controls.begin(), controls.end(),
                                     [&](const ExpandedControl& control) { return control.name == name; });
      EXPECT_EQ(found, c.shown) << pageName(c.page) << " gun option " << c.gunOption << ": " << name;
    }
  }
}

// A one-entry table maps Str415 to Delay. The indent puts that many spaces before the key's text
// or the literal, and an empty caption gives empty text.
TEST(CaptionText, PutsTheIndentBeforeTheKeysTextOrTheLiteral) {
  const LanguageTable texts = test::parseOrFail(test::storedTable(u"lang1", {{u"Str415", u"Delay"}}));
  struct Case {
    ControlCaption caption;
    std::string text;
  };
  for (const Case& c : {Case{{.key = "Str415"}, "Delay"}, Case{{.key = "Str415", .indent = 3}, "   Delay"},
                        Case{{.literal = "8", .indent = 2}, "  8"}, Case{{}, ""}}) {
    EXPECT_EQ(captionText(c.caption, texts), c.text) << c.caption.key << c.caption.literal;
  }
}

// Every page name parses back to its page, while the empty string and the near misses below parse
// to nothing.
TEST(PageNames, ReadBackAndRejectOthers) {
  for (PageId page : kAllPages) EXPECT_EQ(pageFromName(pageName(page)), page) << pageName(page);
  for (const char* name : {"", "Profile1", "macro_insert", "dialog"}) {
    EXPECT_EQ(pageFromName(name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace orva
