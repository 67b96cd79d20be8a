// The fire key's settings of the advanced page, checked by the FireKey bytes.
#include <gtest/gtest.h>

#include "core/fire/FireKeySettings.h"
#include "core/params/DefaultImages.h"
#include "core/params/ParamCodec.h"

namespace orva::fire {
namespace {

// One entry typed into a field: the raw text, and the text the field shows once correctField has
// corrected it.
struct Typed {
  const char* text;
  const char* shown;
};

// The shots field runs from 1 to 255: empty text becomes 2, 0 rises to 1, 256 falls to 255, and
// leading zeros are dropped. The pause field runs from 0 to 255, with empty or negative text
// giving 0, and it refuses the minus key outright.
TEST(FireKeyFields, CorrectedAsTyped) {
  for (const Typed& c : {Typed{"", "2"}, Typed{"0", "1"}, Typed{"1", "1"}, Typed{"255", "255"},
                         Typed{"256", "255"}, Typed{"007", "7"}}) {
    EXPECT_EQ(correctField(kFireKeyShotsRule, c.text), c.shown) << "shots \"" << c.text << '"';
  }
  for (const Typed& c : {Typed{"", "0"}, Typed{"-5", "0"}, Typed{"16", "16"}, Typed{"300", "255"}}) {
    EXPECT_EQ(correctField(kFireKeyPauseRule, c.text), c.shown) << "pause \"" << c.text << '"';
  }
  EXPECT_FALSE(acceptsKey(kFireKeyPauseRule, U'-'));
}

// Each test starts from built-in default image 1, loaded into the sections and read into the
// model, so the stored repetition count begins at 2.
class FireKey : public ::testing::Test {
 protected:
  void SetUp() override {
    sections.takeFrom(*builtInDefaultImage(1));
    RefreshUI(sections, model);
  }
  // Writes the model back into the sections and returns the repetition count stored at address
  // 242.
  int writtenCount() {
    UIToDataBuf(model, sections);
    return sections.at(242);
  }
  ParamSections sections;
  ParamModel model;
};

// Shots shown are the stored count plus one: 1 writes 0 and 255 writes 254. Setting 0 leaves the
// byte at 254.
TEST_F(FireKey, ShotsAreTheRepetitionCountPlusOne) {
  EXPECT_EQ(fireKeyShots(model), 3);  // default image 1 stores 2
  setFireKeyShots(model, 1);
  EXPECT_EQ(writtenCount(), 0);
  setFireKeyShots(model, 255);
  EXPECT_EQ(writtenCount(), 254);
  setFireKeyShots(model, 0);  // never typed: the field corrects it first
  EXPECT_EQ(writtenCount(), 254);
}

// Turning continuous fire on writes 255 whatever was shown, here 9. Turning it off shows 3 and
// writes 2, the default image's count, not the 9 set before.
TEST_F(FireKey, ContinuousFireOnAndOff) {
  setFireKeyShots(model, 9);
  lbl_FireContinueClick(model);
  EXPECT_TRUE(model.cb_IsFireContinue);
  EXPECT_EQ(fireKeyShots(model), kContinuousShotsShown);
  EXPECT_EQ(writtenCount(), 255);

  lbl_FireContinueClick(model);
  EXPECT_FALSE(model.cb_IsFireContinue);
  EXPECT_EQ(fireKeyShots(model), 3);
  EXPECT_EQ(writtenCount(), 2);
}

// The pause goes into the sections unchanged, as the byte at address 248.
TEST_F(FireKey, PauseIsTheIntervalByte) {
  model.edt_FireTime = 16;
  UIToDataBuf(model, sections);
  EXPECT_EQ(sections.at(248), 16);
}

}  // namespace
}  // namespace orva::fire
