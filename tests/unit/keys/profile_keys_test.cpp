// Storing assignments, the left-click rule and the apply-time rewrite of aim
// and fire keys.
#include "core/keys/AimKeyRewrite.h"
#include "core/keys/ProfileKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

// Image addresses of button 1 of each profile.
constexpr int kProfile1Button1 = 64;
// Profile 2 starts 27 bytes after profile 1: nine buttons of three bytes each.
constexpr int kProfile2Button1 = 91;

// Button n of a profile starts at that profile's base plus 3 * n; its three bytes are read back as
// code text.
std::string bytesAt(const ParamSections& s, int address) {
  return BytesToCodeText({s.at(address), s.at(address + 1), s.at(address + 2)});
}

// The text is stored in capitals, so "0e07ab" becomes "0E07AB". Encoding puts button 8 of profile
// 2 at 91 + 24 = 115, and a button with no code keeps its zero bytes.
TEST(SetKeyCode, KeepsTheTextAndTheEncoderPutsItsBytesAtTheButtonsSlot) {
  ParamSections sections;
  ProfileCodes codes1, codes2;
  ASSERT_TRUE(setKeyCode(codes1, 0, "070000"));
  ASSERT_TRUE(setKeyCode(codes2, 8, "0e07ab"));
  EXPECT_EQ(codes1[0], "070000");
  EXPECT_EQ(codes2[8], "0E07AB");
  encodeProfileCodes(sections, codes1, codes2);
  EXPECT_EQ(bytesAt(sections, kProfile1Button1), "070000");
  EXPECT_EQ(bytesAt(sections, kProfile2Button1 + 3 * 8), "0E07AB");
  EXPECT_EQ(bytesAt(sections, kProfile1Button1 + 3 * 8), "000000");  // no code yet: bytes untouched
}

// Text that is not six hex digits and indexes outside 0 to 8 are refused, and a refused call
// leaves the stored text as it was.
TEST(SetKeyCode, RefusesBadInputAndChangesNothing) {
  ProfileCodes codes;
  codes.fill("010100");
  EXPECT_FALSE(setKeyCode(codes, 0, "07000"));
  EXPECT_FALSE(setKeyCode(codes, 0, "ZZ0000"));
  EXPECT_FALSE(setKeyCode(codes, -1, "070000"));
  EXPECT_FALSE(setKeyCode(codes, 9, "070000"));
  EXPECT_EQ(codes[0], "010100");
}

struct LeftClickCase {
  const char* name;
  ProfileCodes codes;
  int button;
  const char* newCode;
  bool allowed;
};

// The three code sets differ only at buttons 0 and 1.
const ProfileCodes kOnlyKey1Left = {"010100", "010400", "010200", "010800", "011000",
                                    "050000", "070000", "080000", "0600F0"};
const ProfileCodes kKey1AndKey2Left = {"010100", "010100", "010200", "010800", "011000",
                                       "050000", "070000", "080000", "0600F0"};
const ProfileCodes kNoLeft = {"010200", "010400", "010200", "010800", "011000",
                              "050000", "070000", "080000", "0600F0"};

// As the cases show, a change is allowed only if some button still holds 010100 afterwards. 010300
// does not count, a set with no 010100 accepts only 010100, and button 9 is refused.
TEST(KeepsLeftClick, GuardsTheLastLeftClick) {
  const LeftClickCase cases[] = {
      {"last left click replaced", kOnlyKey1Left, 0, "070000", false},
      {"other button reassigned", kOnlyKey1Left, 1, "070000", true},
      {"last left click replaced by itself", kOnlyKey1Left, 0, "010100", true},
      {"one of two left clicks replaced", kKey1AndKey2Left, 0, "070000", true},
      {"left and right together is no left click", kOnlyKey1Left, 0, "010300", false},
      {"no left click yet, another code", kNoLeft, 4, "070000", false},
      {"no left click yet, left click given", kNoLeft, 4, "010100", true},
      {"button out of range", kKey1AndKey2Left, 9, "070000", false},
  };
  for (const LeftClickCase& c : cases) EXPECT_EQ(keepsLeftClick(c.codes, c.button, c.newCode), c.allowed) << c.name;
}

// Aim codes (type 0A) are at profile 1 button 3 and profile 2 button 6, and a 06 macro code is at
// profile 2 button 2; all of them are encoded into the sections.
class AimRewrite : public ::testing::Test {
 protected:
  void SetUp() override {
    codes1 = kOnlyKey1Left;
    codes2 = kOnlyKey1Left;
    codes1[3] = "0A0000";
    codes2[6] = "0AFF00";
    codes2[2] = "060121";  // a macro, whatever its name
    encodeProfileCodes(sections, codes1, codes2);
  }
  ParamSections sections;
  ProfileCodes codes1, codes2;
};

// Only the middle byte of each aim key changes, at 64 + 9 + 1 = 74 and 91 + 18 + 1 = 110. The
// count of aim keys, 2, is returned, and the code text is left unchanged.
TEST_F(AimRewrite, EveryAimKeyOfBothProfilesGetsTheAimValue) {
  ParamSections expected = sections;
  expected.at(kProfile1Button1 + 3 * 3 + 1) = 7;
  expected.at(kProfile2Button1 + 3 * 6 + 1) = 7;
  EXPECT_EQ(rewriteAimKeys(sections, codes1, codes2, 7), 2);
  EXPECT_EQ(sections, expected);
  EXPECT_EQ(codes1[3], "0A0000");
}

// All three bytes of the aim button are rewritten from its code, so the stale 07 and 33 go. The 0A
// planted under button 5, whose code is not an aim code, is left as it is.
TEST_F(AimRewrite, FollowsTheCodesNotTheSectionBytes) {
  sections.at(kProfile1Button1 + 3 * 3) = 0x07;  // stale bytes of the aim key
  sections.at(kProfile1Button1 + 3 * 3 + 2) = 0x33;
  sections.at(kProfile1Button1 + 3 * 5) = 0x0A;  // aim bytes under a DPI-loop code
  AIMKeyToDataBuf(sections, codes1, codes2, {.AimValue = 2});
  EXPECT_EQ(bytesAt(sections, kProfile1Button1 + 3 * 3), "0A0200");
  EXPECT_EQ(bytesAt(sections, kProfile1Button1 + 3 * 5), "0A0000");
}

TEST_F(AimRewrite, NoAimKeyCountsNone) {
  const ParamSections before = sections;
  EXPECT_EQ(rewriteAimKeys(sections, kOnlyKey1Left, kOnlyKey1Left, 4), 0);
  EXPECT_EQ(sections, before);
}

struct FireCase {
  const char* name;
  bool eepromMode;
  bool continuous;
  std::uint8_t startType;  // type byte in the section before the rewrite
  const char* fireBytes;   // of button 9 in both profiles afterwards
};

// In driver mode the type byte of button 8 becomes 0E with continuous fire on and 06 with it off,
// whatever it held before. In EEPROM mode that byte is left as it was. Each case also checks that
// the aim key takes the value 3 and that the macro code is untouched.
TEST_F(AimRewrite, FireKeyTypeFollowsContinuousFireInDriverModeOnly) {
  const FireCase cases[] = {
      {"driver, continuous", false, true, 0x06, "0E00F0"},
      {"driver, single shots", false, false, 0x06, "0600F0"},
      {"driver, back from continuous", false, false, 0x0E, "0600F0"},
      {"eeprom, continuous", true, true, 0x06, "0600F0"},
      {"eeprom leaves the type", true, false, 0x0E, "0E00F0"},
  };
  for (const FireCase& c : cases) {
    SCOPED_TRACE(c.name);
    ParamSections s = sections;
    s.at(kProfile1Button1 + 3 * 8) = c.startType;
    s.at(kProfile2Button1 + 3 * 8) = c.startType;
    AIMKeyToDataBuf(s, codes1, codes2, {.AimValue = 3, .EepromMode = c.eepromMode, .cb_IsFireContinue = c.continuous});
    EXPECT_EQ(bytesAt(s, kProfile1Button1 + 3 * 8), c.fireBytes);
    EXPECT_EQ(bytesAt(s, kProfile2Button1 + 3 * 8), c.fireBytes);
    EXPECT_EQ(bytesAt(s, kProfile1Button1 + 3 * 3), "0A0300");
    EXPECT_EQ(bytesAt(s, kProfile2Button1 + 3 * 2), "060121");
  }
}

}  // namespace
}  // namespace orva
