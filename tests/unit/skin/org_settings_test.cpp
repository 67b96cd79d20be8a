/*
 * Checks the loader that turns the "[org]" settings block into an OrgSettings. The block can be
 * the embedded text resource or caller-given text, and a failure yields an error that names the
 * key and quotes its value. Helpers build a full block from the shipped key/value pairs, replace
 * or drop single keys, and render it as CRLF lines for LoadOrgSettings. Parameterised suites cover
 * per-field clamping and flag conversion, how Ap_Mode and GD_Enable give EepromMode and gun-item
 * visibility, and each kind of configuration error. Further tests pin first-occurrence-wins for
 * duplicates and how dataFilePath joins Path with a file name.
 */
#include "core/skin/OrgSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/resources/Resources.h"
#include "core/skin/IniFile.h"

namespace orva {
namespace {

// A complete block with the shipped values, as (key, value) lines, so that a
// test can replace or drop one key.
using KeyValues = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The 18 pairs here are the values expectShipped checks. The embedded-resource test also requires
// that resource to hold exactly these keys.
KeyValues shippedKeys() {
  return {{"Web_Enable", "1"},
          {"Web", "https://orva-config.example/"},
          {"Web_X", "420"},
          {"Web_Y", "560"},
          {"Rev_Manu_ID", "0"},
          {"Rev_Pro_ID", "0"},
          {"Path", ""},
          {"TR_Enable", "0"},
          {"GD_Enable", "0"},
          {"Main_Pnl_Height_With_Gun", "195"},
          {"Main_Pnl_Height_WithNo_Gun", "165"},
          {"DPILED_Status", "1"},
          {"Gun6_Num", "2"},
          {"Gun7_Num", "3"},
          {"Num_Order", "0"},
          {"Ap_Mode", "0"},
          {"DPI_Count", "12"},
          {"Special_Config",
           "Key_CPIKey,Key_Fire,Key_AIMKey,Key_LEDMode,Key_LEDSwitch,Key_KeyMode,Key_KeyOff"}};
}

// nullopt as the value drops the key.
std::string blockWith(const KeyValues& changes) {
  KeyValues keys = shippedKeys();
  // Keys match exactly and case-sensitively. A change naming a key not in this list adds nothing,
  // so tests append raw text when they need extra lines.
  for (const auto& [key, value] : changes) {
    for (auto& entry : keys) {
      // If changes name the same key twice, the later one wins, because each change overwrites in
      // turn.
      if (entry.first == key) entry.second = value;
    }
  }
  // A comment line comes before the section header, so the loader must skip text before "[org]".
  // ErrorIgnoresLaterDuplicate strips this exact prefix by its length.
  std::string text = "; test block\r\n[org]\r\n";
  for (const auto& [key, value] : keys) {
    // Only nullopt drops a key. An empty string still writes "Path=" and counts as present, which
    // the empty_number error case relies on.
    if (value) text += key + "=" + *value + "\r\n";
  }
  return text;
}

const std::string kShippedSpecial =
    "Key_CPIKey,Key_Fire,Key_AIMKey,Key_LEDMode,Key_LEDSwitch,Key_KeyMode,Key_KeyOff";

// EepromMode is not a key in the block. Going by the Ap_Mode suite, it is derived as true from the
// shipped Ap_Mode of 0.
void expectShipped(const OrgSettings& s) {
  EXPECT_TRUE(s.Web_Enable);
  EXPECT_EQ(s.Web, "https://orva-config.example/");
  EXPECT_EQ(s.Web_X, 420);
  EXPECT_EQ(s.Web_Y, 560);
  EXPECT_EQ(s.Rev_Manu_ID, 0);
  EXPECT_EQ(s.Rev_Pro_ID, 0);
  EXPECT_EQ(s.Path, "");
  EXPECT_FALSE(s.TR_Enable);
  EXPECT_FALSE(s.GD_Enable);
  EXPECT_EQ(s.Main_Pnl_Height_With_Gun, 195);
  EXPECT_EQ(s.Main_Pnl_Height_WithNo_Gun, 165);
  EXPECT_TRUE(s.DPILED_Status);
  EXPECT_EQ(s.Gun6_Num, 2);
  EXPECT_EQ(s.Gun7_Num, 3);
  EXPECT_EQ(s.Num_Order, 0);
  EXPECT_EQ(s.Ap_Mode, 0);
  EXPECT_TRUE(s.EepromMode);
  EXPECT_EQ(s.DPI_Count, 12);
  EXPECT_EQ(s.Special_Config, kShippedSpecial);
}

TEST(OrgSettingsTest, EmbeddedBlockHasTheShippedValues) {
  // The argument-less overload reads the embedded "org" resource.
  const OrgSettingsResult result = LoadOrgSettings();
  ASSERT_TRUE(result.ok()) << result.error;
  // Success must come with an empty error string, not merely with settings present.
  EXPECT_TRUE(result.error.empty());
  expectShipped(*result.settings);
}

TEST(OrgSettingsTest, EmbeddedBlockIsOneOrgSectionInCrLfLinesWithEveryKey) {
  const std::optional<std::string_view> text = findTextResource("org");
  ASSERT_TRUE(text.has_value());
  ASSERT_FALSE(text->empty());
  ASSERT_TRUE(text->ends_with("\r\n"));
  // Checks every LF is preceded by CR. The i > 0 assertion guards the i - 1 index when the text
  // starts with LF.
  for (std::size_t i = 0; i < text->size(); ++i) {
    if ((*text)[i] == '\n') {
      ASSERT_GT(i, 0u);
      EXPECT_EQ((*text)[i - 1], '\r') << "LF without CR at byte " << i;
    }
  }
  const IniFile ini = IniFile::parse(*text);
  // Exactly one section, with no stray sections before or after it.
  EXPECT_EQ(ini.sectionNames(), std::vector<std::string>{"org"});
  for (const auto& [key, value] : shippedKeys()) EXPECT_TRUE(ini.hasKey("org", key)) << key;
  // Together with the hasKey loop, an entry count of 18 means the resource adds no key beyond the
  // shipped ones.
  EXPECT_EQ(ini.entries("org").size(), shippedKeys().size());
  // At least one line after the first begins with ';'.
  EXPECT_NE(text->find("\r\n;"), std::string_view::npos) << "comment lines explain the keys";
}

TEST(OrgSettingsTest, TextBlockWithShippedValues) {
  // blockWith({}) feeds the shipped values through the text overload, so the text path must agree
  // with the embedded one.
  const OrgSettingsResult result = LoadOrgSettings(blockWith({}));
  ASSERT_TRUE(result.ok()) << result.error;
  expectShipped(*result.settings);
}

// The bytes before the section are a line outside any section and are ignored. The section name
// and keys match case-insensitively, whitespace around keys and values is trimmed, and a value is
// split at the first '=' only. A line without '=' is skipped, "+7" parses as 7, and the later
// Web_X=999 loses to web_x=-5.
TEST(OrgSettingsTest, LfLinesBlanksCaseAndCommentsAreRead) {
  const OrgSettingsResult result = LoadOrgSettings(
      "\xB2\xE2\xCA\xD4\n"
      "[ORG]\n"
      "; \xC5\xE4\xD6\xC3 = 8-bit comment\n"
      "// line without an equals sign\n"
      "  WEB_ENABLE = 0  \n"
      "web = https://orva-config.example/a=b \n"
      "web_x=-5\n"
      "Web_Y=+7\n"
      "Web_X=999\n"
      "rev_manu_id=18\n"
      "REV_PRO_ID=52\n"
      "path = /tmp/orva/\n"
      "tr_enable=1\n"
      "gd_enable=1\n"
      "dpiled_status=5\n"
      "gun6_num=1\n"
      "gun7_num=2\n"
      "num_order=1\n"
      "ap_mode=2\n"
      "dpi_count=1\n"
      "special_config= Key_Fire , Key_CPIKey \n");
  ASSERT_TRUE(result.ok()) << result.error;
  const OrgSettings& s = *result.settings;
  EXPECT_FALSE(s.Web_Enable);
  EXPECT_EQ(s.Web, "https://orva-config.example/a=b");
  EXPECT_EQ(s.Web_X, -5);
  EXPECT_EQ(s.Web_Y, 7);
  EXPECT_EQ(s.Rev_Manu_ID, 18);
  EXPECT_EQ(s.Rev_Pro_ID, 52);
  EXPECT_EQ(s.Path, "/tmp/orva/");
  EXPECT_TRUE(s.TR_Enable);
  EXPECT_TRUE(s.GD_Enable);
  // The two panel heights are absent here, so the defaults 190 and 170 apply, not the shipped 195
  // and 165.
  EXPECT_EQ(s.Main_Pnl_Height_With_Gun, 190);
  EXPECT_EQ(s.Main_Pnl_Height_WithNo_Gun, 170);
  // A flag is true only for exactly 1, so 5 reads as false.
  EXPECT_FALSE(s.DPILED_Status);
  EXPECT_EQ(s.Gun6_Num, 1);
  EXPECT_EQ(s.Gun7_Num, 2);
  EXPECT_EQ(s.Num_Order, 1);
  EXPECT_EQ(s.Ap_Mode, 2);
  EXPECT_TRUE(s.EepromMode);
  EXPECT_EQ(s.DPI_Count, 1);
  // Only the outer spaces are trimmed; the spaces around the inner comma stay.
  EXPECT_EQ(s.Special_Config, "Key_Fire , Key_CPIKey");
}

TEST(OrgSettingsTest, DefaultsOfTheKeysThatHaveOne) {
  // These five keys have defaults, so dropping all of them still loads.
  const OrgSettingsResult result = LoadOrgSettings(blockWith({{"Path", std::nullopt},
                                                              {"Web", std::nullopt},
                                                              {"Main_Pnl_Height_With_Gun", std::nullopt},
                                                              {"Main_Pnl_Height_WithNo_Gun", std::nullopt},
                                                              {"Special_Config", std::nullopt}}));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.settings->Path, "");
  EXPECT_EQ(result.settings->Web, "");
  EXPECT_EQ(result.settings->Main_Pnl_Height_With_Gun, 190);
  EXPECT_EQ(result.settings->Main_Pnl_Height_WithNo_Gun, 170);
  // An absent Special_Config stays nullopt rather than becoming an empty string.
  EXPECT_FALSE(result.settings->Special_Config.has_value());
}

TEST(OrgSettingsTest, DefaultedKeysStillNeedIntegers) {
  // A default applies only to an absent key. A present but non-numeric value is still an error
  // naming the key.
  const OrgSettingsResult result = LoadOrgSettings(blockWith({{"Main_Pnl_Height_WithNo_Gun", "x"}}));
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error.find("Main_Pnl_Height_WithNo_Gun"), std::string::npos) << result.error;
}

// read pulls one field out as int, so one test body covers both integer and bool fields, with
// bools giving 0 or 1.
struct FieldCase {
  const char* key;
  const char* value;
  int (*read)(const OrgSettings&);
  int expected;
};

// Lets gtest print a case as "key=value" in failure messages instead of raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.key << "=" << c.value; }

class OrgFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(OrgFieldTest, ValueIsConverted) {
  const FieldCase& c = GetParam();
  // Only the one key under test differs from the shipped block.
  const OrgSettingsResult result = LoadOrgSettings(blockWith({{c.key, c.value}}));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(c.read(*result.settings), c.expected);
}

// Each accessor returns its field as int, which turns the bool fields into 0 or 1.
int gun6(const OrgSettings& s) { return s.Gun6_Num; }
int gun7(const OrgSettings& s) { return s.Gun7_Num; }
int numOrder(const OrgSettings& s) { return s.Num_Order; }
int webEnable(const OrgSettings& s) { return s.Web_Enable; }
int trEnable(const OrgSettings& s) { return s.TR_Enable; }
int dpiLed(const OrgSettings& s) { return s.DPILED_Status; }
int dpiCount(const OrgSettings& s) { return s.DPI_Count; }

// Gun6_Num clamps to 1..2, Gun7_Num to 1..3 and Num_Order to 0..1, for example Gun7_Num "9" gives
// 3. Flags are 1 only for the value one ("+1" included), while 2 and -1 give 0. DPI_Count "012"
// reads as decimal 12, not octal.
INSTANTIATE_TEST_SUITE_P(
    ClampsAndFlags, OrgFieldTest,
    ::testing::Values(FieldCase{"Gun6_Num", "0", gun6, 1}, FieldCase{"Gun6_Num", "-3", gun6, 1},
                      FieldCase{"Gun6_Num", "1", gun6, 1}, FieldCase{"Gun6_Num", "2", gun6, 2},
                      FieldCase{"Gun6_Num", "3", gun6, 2}, FieldCase{"Gun7_Num", "0", gun7, 1},
                      FieldCase{"Gun7_Num", "2", gun7, 2}, FieldCase{"Gun7_Num", "3", gun7, 3},
                      FieldCase{"Gun7_Num", "9", gun7, 3}, FieldCase{"Num_Order", "-4", numOrder, 0},
                      FieldCase{"Num_Order", "1", numOrder, 1}, FieldCase{"Num_Order", "5", numOrder, 1},
                      FieldCase{"Web_Enable", "1", webEnable, 1}, FieldCase{"Web_Enable", "0", webEnable, 0},
                      FieldCase{"Web_Enable", "2", webEnable, 0}, FieldCase{"Web_Enable", "-1", webEnable, 0},
                      FieldCase{"Web_Enable", "+1", webEnable, 1}, FieldCase{"TR_Enable", "1", trEnable, 1},
                      FieldCase{"DPILED_Status", "0", dpiLed, 0}, FieldCase{"DPI_Count", "1", dpiCount, 1},
                      FieldCase{"DPI_Count", "7", dpiCount, 7}, FieldCase{"DPI_Count", "012", dpiCount, 12}));

struct ApModeCase {
  const char* apMode;
  const char* gdEnable;
  bool eepromMode;
  bool gunItems;
};

void PrintTo(const ApModeCase& c, std::ostream* os) { *os << "Ap_Mode=" << c.apMode << " GD_Enable=" << c.gdEnable; }

class OrgApModeTest : public ::testing::TestWithParam<ApModeCase> {};

TEST_P(OrgApModeTest, GivesEepromModeAndGunItems) {
  const ApModeCase& c = GetParam();
  const OrgSettingsResult result = LoadOrgSettings(blockWith({{"Ap_Mode", c.apMode}, {"GD_Enable", c.gdEnable}}));
  ASSERT_TRUE(result.ok()) << result.error;
  // Only Ap_Mode 1 gives EepromMode false; 0, 2, 7 and -1 all give true.
  EXPECT_EQ(result.settings->EepromMode, c.eepromMode);
  // The loaded GD_Enable keeps the file's flag except under Ap_Mode 1, where it is false even when
  // the file says 1.
  EXPECT_EQ(result.settings->GD_Enable, c.gunItems);
  // Ap_Mode itself is stored unclamped, so 7 and -1 survive as written.
  EXPECT_EQ(result.settings->Ap_Mode, std::stoi(c.apMode));
  // showGunItems works on a copy, so the loaded result checked above stays untouched.
  OrgSettings asked = *result.settings;
  showGunItems(asked);  // orva-config --gun-items
  // After showGunItems, GD_Enable follows EepromMode whatever the file held. For example, Ap_Mode
  // 0 with GD_Enable 0 gives true.
  EXPECT_EQ(asked.GD_Enable, c.eepromMode);
}

INSTANTIATE_TEST_SUITE_P(Modes, OrgApModeTest,
                         ::testing::Values(ApModeCase{"0", "0", true, false}, ApModeCase{"0", "1", true, true},
                                           ApModeCase{"1", "0", false, false}, ApModeCase{"1", "1", false, false},
                                           ApModeCase{"2", "1", true, true}, ApModeCase{"2", "0", true, false},
                                           ApModeCase{"7", "1", true, true}, ApModeCase{"-1", "1", true, true}));

struct ErrorCase {
  const char* name;
  std::string text;
  std::vector<std::string> mentions;  // the error names these
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class OrgErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(OrgErrorTest, IsAConfigurationError) {
  const ErrorCase& c = GetParam();
  // Every failure must agree on four points: ok() is false, the bool conversion is false, settings
  // are empty and the error is non-empty.
  const OrgSettingsResult result = LoadOrgSettings(c.text);
  EXPECT_FALSE(result.ok());
  EXPECT_FALSE(static_cast<bool>(result));
  EXPECT_FALSE(result.settings.has_value());
  ASSERT_FALSE(result.error.empty());
  for (const std::string& m : c.mentions) EXPECT_NE(result.error.find(m), std::string::npos) << result.error;
}

std::vector<ErrorCase> errorCases() {
  // A key before the section or inside another section does not count, so both cases report the
  // key as missing. Values are quoted in the error. "$1F" is not accepted as hex, and 4294967296
  // is 2^32, beyond int. DPI_Count must lie in 1..12. In first_error_reported, Web_Y precedes
  // DPI_Count, and only Web_Y is expected to be named.
  std::vector<ErrorCase> cases = {
      {"empty_text", "", {"[org]"}},
      {"other_section_only", "[org1]\r\nWeb_Enable=1\r\n", {"[org]"}},
      {"keys_outside_the_section", "Web_Enable=1\r\n[org]\r\n", {"Web_Enable", "missing"}},
      {"keys_in_another_section",
       blockWith({{"Web_X", std::nullopt}}) + "[other]\r\nWeb_X=1\r\n",
       {"Web_X", "missing"}},
      {"not_an_integer", blockWith({{"Web_X", "12a"}}), {"Web_X", "\"12a\""}},
      {"empty_number", blockWith({{"Web_Y", ""}}), {"Web_Y", "\"\""}},
      {"hex_number", blockWith({{"Rev_Manu_ID", "$1F"}}), {"Rev_Manu_ID", "\"$1F\""}},
      {"out_of_int_range", blockWith({{"Rev_Pro_ID", "4294967296"}}), {"Rev_Pro_ID", "\"4294967296\""}},
      {"flag_not_integer", blockWith({{"GD_Enable", "yes"}}), {"GD_Enable", "\"yes\""}},
      {"clamped_key_not_integer", blockWith({{"Gun7_Num", "3.0"}}), {"Gun7_Num", "\"3.0\""}},
      {"ap_mode_not_integer", blockWith({{"Ap_Mode", "EEPROM"}}), {"Ap_Mode", "\"EEPROM\""}},
      {"dpi_count_zero", blockWith({{"DPI_Count", "0"}}), {"DPI_Count", "\"0\"", "1..12"}},
      {"dpi_count_13", blockWith({{"DPI_Count", "13"}}), {"DPI_Count", "\"13\"", "1..12"}},
      {"dpi_count_negative", blockWith({{"DPI_Count", "-1"}}), {"DPI_Count", "\"-1\""}},
      {"first_error_reported", blockWith({{"Web_Y", "a"}, {"DPI_Count", "b"}}), {"Web_Y", "\"a\""}},
  };
  // Every key without a default is required.
  for (const char* key : {"Web_Enable", "Web_X", "Web_Y", "Rev_Manu_ID", "Rev_Pro_ID", "TR_Enable",
                          "GD_Enable", "DPILED_Status", "Gun6_Num", "Gun7_Num", "Num_Order", "Ap_Mode",
                          "DPI_Count"}) {
    // Drops each required key in turn. The key itself is the case name, which the name generator
    // uses.
    cases.push_back({key, blockWith({{key, std::nullopt}}), {key, "missing"}});
  }
  return cases;
}

// gtest needs each name to be unique and made of letters, digits and underscores, which all the
// case names and key names satisfy.
INSTANTIATE_TEST_SUITE_P(Errors, OrgErrorTest, ::testing::ValuesIn(errorCases()),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(OrgSettingsTest, DuplicateKeyFirstWins) {
  // Key matching is case-insensitive, so the lowercase web_x is a duplicate too. Both appended
  // values lose to the shipped 12 and 420 that come first.
  const OrgSettingsResult result = LoadOrgSettings(blockWith({}) + "DPI_Count=3\r\nweb_x=1\r\n");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.settings->DPI_Count, 12);
  EXPECT_EQ(result.settings->Web_X, 420);
}

TEST(OrgSettingsTest, ErrorIgnoresLaterDuplicate) {
  // The first occurrence is bad; a good later one does not rescue it.
  std::string text = "[org]\r\nWeb_X=oops\r\n" + blockWith({}).substr(std::string("; test block\r\n[org]\r\n").size());
  const OrgSettingsResult result = LoadOrgSettings(text);
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error.find("\"oops\""), std::string::npos) << result.error;
}

TEST(DataFilePath, PathPrefixesTheNameAsItStandsElseAppFolder) {
  // Value-initialised, so only Path varies between rows.
  OrgSettings settings{};
  const std::pair<const char*, const char*> rows[] = {
      {"", "/opt/orva/Macro.bin"},
      {"/data/", "/data/Macro.bin"},
      {"/data", "/dataMacro.bin"},  // no separator added
  };
  for (auto [path, expected] : rows) {
    settings.Path = path;
    // Path is prepended as it stands, so "/data" + "Macro.bin" gives "/dataMacro.bin". An empty
    // Path falls back to the application folder.
    EXPECT_EQ(dataFilePath(settings, "/opt/orva/", "Macro.bin"), expected) << path;
  }
}

}  // namespace
}  // namespace orva
