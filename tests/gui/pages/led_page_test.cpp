// The LED page on its own: what each LED kind offers, what clicks do to the
// bytes Apply writes, how a read shows on the bars, and the keyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <QLabel>

#include "core/params/Checksum.h"
#include "core/params/ParamCodec.h"
#include "gui/pages/led/LedPage.h"
#include "gui/pages/PageRig.h"

namespace orva::gui::test {
namespace {

using Rig = PageRig<LedPage>;

// Default image 1 with some bytes of ParameterA changed, as a mouse whose
// memory holds it reads.
ParameterState readImage(const std::function<void(Image&)>& change) {
  ParameterState state;
  state.DataBuf = *builtInDefaultImage(1);
  change(state.DataBuf);
  sealChecksum(std::span(state.DataBuf).first(kParameterA.length));
  TakeInImage(state, /*withMacroAndFireAreas=*/true, /*heldByMouse=*/true);
  return state;
}

// The kind bits: byte 0 bit 7, byte 1 bits 3 and 4.
void setKind(Image& image, LedType kind) {
  const bool notStreamer = kind != LedType::MCULED;
  const bool bit3 = kind == LedType::MCULED || kind == LedType::RBLED;
  const bool bit4 = kind == LedType::BreLED;
  image[0] = static_cast<std::uint8_t>((image[0] & 0x7F) | (notStreamer ? 0x80 : 0));
  image[1] = static_cast<std::uint8_t>((image[1] & ~0x18) | (bit3 ? 0x08 : 0) | (bit4 ? 0x10 : 0));
}

void readKind(Rig& rig, LedType kind) {
  rig.document.takeRead(readImage([kind](Image& image) { setKind(image, kind); }));
}

// The shipped layout with the choice it keeps out of reach brought into
// view: light on/off.
LayoutFile everyChoiceInView() {
  return layoutWith(1, {{"LEDOn_X", 416},         {"LEDOn_Y", 400},         {"LEDOff_X", 516},
                        {"LEDOff_Y", 400},        {"LED_On_Lable_X", 438},  {"LED_On_Lable_Y", 400},
                        {"LED_Off_Lable_X", 538}, {"LED_Off_Lable_Y", 400}});
}

bool shown(Rig& rig, const char* name) {
  QWidget* widget = rig.find(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget != nullptr && widget->isVisible();
}

TEST(LedPage, EachKindShowsItsControls) {
  Rig rig;
  // Expected per kind, in the order streamer, two-colour, synchronous, breathing.
  const std::vector<std::pair<const char*, std::string>> table{
      {"Img_LCPIOn", "1100"},          {"lbl_LCPIOff", "1100"},       {"lbl_LLED_Status", "1100"},
      {"lbl_Led_Mode", "1100"},        {"Img_MCULEDMode1", "1000"},   {"lbl_MCULEDMode7", "1000"},
      {"Img_RBLEDMode1", "0100"},      {"lbl_RBLEDMode7", "0100"},    {"Img_MCULEDNum_1", "1000"},
      {"lbl_MCULEDNum_10", "1000"},    {"slider_Breath_Speed", "1000"}, {"lbl_LED_Effect_Setting", "1000"},
      {"lbl_LED_Effect_Slow", "1000"}, {"lbl_LED_Effect_Fast", "1000"},
      // The streamer's brightness under the brightness heading.
      {"lbl_Led_Light", "1000"},       {"Img_MCULED3Control", "1000"}, {"lbl_MCULED6Control", "1000"},
      // Always offered where the layout puts them in view.
      {"Img_B4CPIOn", "1111"},         {"lbl_MCPI_Status", "1111"},
      // Out of reach in the shipped layouts, whatever the kind.
      {"Img_LEDOn", "0000"},           {"lbl_LEDOff", "0000"},
      {"Img_MCULEDStep_1", "0000"},    {"lbl_MCULEDStep_8", "0000"},
  };
  // The key-mode pair is not the page's.
  EXPECT_EQ(rig.find("Img_SaveKeyMode"), nullptr);
  EXPECT_EQ(rig.find("lbl_NoSaveKeyMode"), nullptr);
  const LedType kinds[] = {LedType::MCULED, LedType::RBLED, LedType::SyncLED, LedType::BreLED};
  for (int k = 0; k < 4; ++k) {
    readKind(rig, kinds[k]);
    for (const auto& [name, expected] : table) {
      EXPECT_EQ(shown(rig, name), expected[k] == '1') << name << ", kind " << k;
    }
  }
}

struct ClickCase {
  const char* name;
  LedType kind;
  std::vector<const char*> clicks;
  int sliderX;  // a release of the speed slider there after the clicks; < 0: none
  std::vector<std::pair<int, int>> bytes;  // image address → value Apply writes
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class LedClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(LedClicks, WriteTheseBytes) {
  const ClickCase& c = GetParam();
  Rig rig;
  rig.show(1, everyChoiceInView());
  readKind(rig, c.kind);
  for (const char* name : c.clicks) {
    ASSERT_TRUE(shown(rig, name)) << name;
    QTest::mouseClick(rig.find(name), Qt::LeftButton);
  }
  if (c.sliderX >= 0) {
    auto* slider = rig.find<SkinnedSlider>("slider_Breath_Speed");
    ASSERT_TRUE(slider->isVisible());
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(c.sliderX, slider->height() / 2));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(c.sliderX, slider->height() / 2));
  }
  EXPECT_GT(rig.menusClosed, 0);
  ParameterState state = rig.document.params();
  UIToDataBuf(state.model, state.sections);
  for (const auto& [address, value] : c.bytes) EXPECT_EQ(state.sections.at(address), value) << "byte " << address;
}

// Default image 1: streamer, 10 LEDs at full brightness, mode 4, step 2,
// light on, L+DPI on, M+DPI off, key mode saved (byte 0 = 0x14).
INSTANTIATE_TEST_SUITE_P(
    Page, LedClicks,
    ::testing::Values(
        ClickCase{"LastCountCellIsThirteenLeds", LedType::MCULED, {"Img_MCULEDNum_10"}, -1, {{3, 0x08}}},
        // Position 2 of the slider (cells 30 px from −15) is step 5.
        ClickCase{"LightOffStreamerModeThreeSpeedFive", LedType::MCULED, {"lbl_LEDOff", "Img_MCULEDMode3"}, 60,
                  {{50, 0xAB}, {51, 0x54}}},
        ClickCase{"SliderLeftEndIsTheSlowestStep", LedType::MCULED, {}, 0, {{50, 0xE4}}},
        ClickCase{"TwoColourPictureSeven", LedType::RBLED, {"Img_RBLEDMode7"}, -1, {{50, 0x07}, {51, 0xF8}}},
        ClickCase{"TwoColourCaptionTwo", LedType::RBLED, {"lbl_RBLEDMode2"}, -1, {{50, 0x02}}},
        ClickCase{"LeftDpiOffByItsCaption", LedType::MCULED, {"lbl_LCPIOff"}, -1, {{0, 0x10}}},
        ClickCase{"MiddleDpiOnByItsPicture", LedType::MCULED, {"Img_B4CPIOn"}, -1, {{0, 0x15}}},
        // The brightness pair is the streamer's (byte 3 bit 3), never the
        // key mode (byte 0 bit 3).
        ClickCase{"HalfBrightnessByItsCaption", LedType::MCULED, {"lbl_MCULED6Control"}, -1, {{3, 0x30}, {0, 0x14}}},
        ClickCase{"FullBrightnessAgainByItsPicture", LedType::MCULED, {"lbl_MCULED6Control", "Img_MCULED3Control"},
                  -1, {{3, 0x38}, {0, 0x14}}},
        ClickCase{"LightBackOn", LedType::MCULED, {"Img_LEDOff", "lbl_LEDOn"}, -1, {{50, 0x44}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The pictures of a bar's cells, "E" lit and "D" unlit.
std::string cells(Rig& rig, const char* run, int count) {
  std::string shown;
  for (int i = 1; i <= count; ++i) shown += rig.page->picture(QString(run) + QString::number(i)).back().toLatin1();
  return shown;
}

TEST(LedPage, ReadShowsTheBarsInTheSettingsStyle) {
  struct Case {
    bool DPILED_Status;
    const char* countCells;
    const char* speedCells;
  };
  // LED count 7 is cell 4; step 2 (default image 1) cell 3.
  for (const Case& c : {Case{false, "EEEEDDDDDD", "EEEDDDDD"}, Case{true, "DDDEDDDDDD", "DDEDDDDD"}}) {
    OrgSettings org = *LoadOrgSettings().settings;
    org.DPILED_Status = c.DPILED_Status;
    Rig rig(org);
    rig.document.takeRead(readImage([](Image& image) { image[3] = 0x68; }));
    EXPECT_EQ(cells(rig, "Img_MCULEDNum_", 10), c.countCells) << "slider style " << c.DPILED_Status;
    EXPECT_EQ(cells(rig, "Img_MCULEDStep_", 8), c.speedCells) << "slider style " << c.DPILED_Status;
    EXPECT_EQ(rig.find<SkinnedSlider>("slider_Breath_Speed")->position(), 5);

    // A read of a count nibble above 9 keeps the count the page showed.
    ParameterState again = rig.document.params();
    again.DataBuf[3] = 0xC8;
    sealChecksum(std::span(again.DataBuf).first(kParameterA.length));
    TakeInImage(again, true, true);
    rig.document.takeRead(again);
    EXPECT_EQ(cells(rig, "Img_MCULEDNum_", 10), c.countCells) << "slider style " << c.DPILED_Status;
  }
}

TEST(LedPage, DisabledStreamerModesAreHidden) {
  Rig rig;
  // Modes 2 and 5 off; bit 0 is always set.
  rig.document.takeRead(readImage([](Image& image) { image[4] = 0xFF & ~(1 << 2) & ~(1 << 5); }));
  for (int mode = 1; mode <= 7; ++mode) {
    const bool enabled = mode != 2 && mode != 5;
    for (const QString& name : {QString("Img_MCULEDMode%1").arg(mode), QString("lbl_MCULEDMode%1").arg(mode)}) {
      EXPECT_EQ(rig.find(name)->isVisible(), enabled) << name.toStdString();
    }
  }
}

TEST(LedPage, NumOrderOneRunsTheCountNumbersDown) {
  for (const int order : {0, 1}) {
    OrgSettings org = *LoadOrgSettings().settings;
    org.Num_Order = order;
    Rig rig(org);
    for (int cell = 1; cell <= 10; ++cell) {
      const QWidget* image = rig.find(QString("Img_MCULEDNum_%1").arg(cell));
      const int number = order == 0 ? cell + 3 : 14 - cell;
      const auto* label = rig.find<QLabel>(QString("lbl_MCULEDNum_%1").arg(number - 3));
      EXPECT_EQ(label->text(), QString::number(number));
      EXPECT_EQ(label->pos(), image->pos() + QPoint(0, 24)) << "order " << order << ", cell " << cell;
    }
  }
}

// Tab from the page's start round to it again, by the names that had the focus.
std::vector<std::string> tabRound(Rig& rig) {
  std::vector<std::string> visited;
  QTest::keyClick(rig.page.get(), Qt::Key_Tab);
  const QWidget* first = QApplication::focusWidget();
  for (QWidget* at = QApplication::focusWidget(); at != nullptr && visited.size() < 100;) {
    visited.push_back(at->objectName().toStdString());
    QTest::keyClick(at, Qt::Key_Tab);
    at = QApplication::focusWidget();
    if (at == first) break;
  }
  return visited;
}

TEST(LedPage, KeyboardReachesEachChoiceOnceAndChooses) {
  Rig rig;
  rig.page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(rig.page.get()));
  const std::vector<std::string> visited = tabRound(rig);
  const auto count = [&](const char* name) { return std::ranges::count(visited, std::string(name)); };
  // A choice is reached by its caption where it has one, never twice.
  for (const char* name : {"lbl_LCPIOn", "lbl_LCPIOff", "lbl_B4CPIOff", "lbl_MCULEDMode4", "Img_MCULEDNum_10",
                           "slider_Breath_Speed"}) {
    EXPECT_EQ(count(name), 1) << name;
  }
  // Captioned pictures, hidden controls and texts are not stops.
  for (const char* name : {"Img_LCPIOn", "Img_MCULEDMode4", "Img_LEDOn", "lbl_LEDOn", "Img_RBLEDMode1",
                           "lbl_LED_Effect_Setting", "lbl_MCULEDNum_1"}) {
    EXPECT_EQ(count(name), 0) << name;
  }

  for (int tabs = 0; tabs < 100 && QApplication::focusWidget()->objectName() != "lbl_LCPIOff"; ++tabs) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(rig.document.params().model.rb_LCPIOn, false);
  EXPECT_EQ(rig.page->picture("Img_LCPIOff"), "RdS_E");

  auto* slider = rig.find<SkinnedSlider>("slider_Breath_Speed");
  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_Home);
  EXPECT_EQ(rig.document.params().model.edt_MCULEDCrtStep, 7);
  QTest::keyClick(slider, Qt::Key_Right);
  EXPECT_EQ(rig.document.params().model.edt_MCULEDCrtStep, 6);
  QTest::keyClick(slider, Qt::Key_End);
  EXPECT_EQ(rig.document.params().model.edt_MCULEDCrtStep, 0);
}

// The arrows move within a radio group, round its ends, and choose as
// they go; they never leave the group.
TEST(LedPage, ArrowsMoveWithinARadioGroupAndChoose) {
  struct Case {
    const char* from;
    Qt::Key key;
    const char* to;
    const char* picture;  // what the picture of the choice reached shows
  };
  const Case cases[] = {
      {"lbl_LCPIOn", Qt::Key_Right, "lbl_LCPIOff", "Img_LCPIOff"},
      {"lbl_LCPIOff", Qt::Key_Left, "lbl_LCPIOn", "Img_LCPIOn"},
      {"lbl_LCPIOff", Qt::Key_Down, "lbl_LCPIOn", "Img_LCPIOn"},
      {"lbl_MCULED3Control", Qt::Key_Down, "lbl_MCULED6Control", "Img_MCULED6Control"},
      {"lbl_MCULEDMode4", Qt::Key_Down, "lbl_MCULEDMode5", "Img_MCULEDMode5"},
      {"lbl_MCULEDMode1", Qt::Key_Up, "lbl_MCULEDMode7", "Img_MCULEDMode7"},
      {"Img_MCULEDNum_10", Qt::Key_Right, "Img_MCULEDNum_1", "Img_MCULEDNum_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    Rig rig;
    rig.page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(rig.page.get()));
    rig.find(c.from)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(rig.find(c.from), c.key);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.to);
    EXPECT_TRUE(rig.page->picture(c.picture).endsWith("_E")) << rig.page->picture(c.picture).toStdString();
  }
}

}  // namespace
}  // namespace orva::gui::test
