// The rows of every page (see PageControls.h).
#include "core/skin/Languages.h"
#include "core/skin/PageControls.h"

#include <array>
#include <utility>

namespace orva {
namespace {

using enum ControlKind;  // the tables read .kind = Label

// Sizes of controls that the layout places but does not size.
constexpr int kEditWidth = 50;
// The insert panel's delay edit: its "ms" label stands 44 pixels to the right of it.
constexpr int kInsertDelayEditWidth = 42;
// Edits and the dialog field share this 22-pixel height; combos are two pixels taller.
constexpr int kEditHeight = 22;
constexpr int kComboWidth = 60;
// It ends before the sign of the insert kind at the right of the panel's heading.
constexpr int kInsertComboWidth = 164;
constexpr int kComboHeight = 24;
// With DPI_Count 12 each cell is 225 div 12 = 18 pixels, 216 in all; with 7 it is 32, 224 in all.
constexpr int kDpiSliderWidth = 225;  // DPI_Count cells of 225 div DPI_Count pixels
// The speed slider's eight positions stand 30 pixels apart from its left
// edge: the last thumb's centre at 210 and its right half still inside.
constexpr int kBreathSliderWidth = 225;
constexpr int kSliderHeight = 25;
// This is the slider's widthScale and, plus one, the count of its tick labels: ten intervals need
// eleven labels, 0..10.
constexpr int kTickIntervals = 10;  // eleven tick labels
// sliderWithTicks gives each speed slider this width together with the key <stem>_D and widthScale
// 10; the width is not fixed here alone.
constexpr int kSliderThumbWidth = 25;
constexpr int kTickOffsetX = 4;
// One pixel more than kSliderHeight, so a tick label's dy clears the 25-pixel slider.
constexpr int kTickOffsetY = 26;
// The delay panel Gb_Delay is 207 by 162 pixels; every row of the delay panel takes "DelayTime" as
// its origin.
constexpr int kDelayPanelWidth = 207;
// New Macro and Delete Macro side by side under the library's list, as
// wide as it together.
constexpr int kLibraryButtonWidth = 106;
constexpr int kDelayPanelHeight = 162;
constexpr int kDialogEditHeight = 22;
// Ten cells whose captions run from kLedCountFirstNumber up: cell 1 reads 4 and cell 10 reads 13.
constexpr int kLedCountCells = 10;
constexpr int kLedCountFirstNumber = 4;  // cell i stands for i + 3 LEDs
// The count captions sit this far under their cells, keeping the cells' step.
constexpr int kLedCountLabelDrop = 24;
constexpr int kLedSpeedCells = 8;
// Seven mode pictures and seven captions, for the streamer modes and the two-colour modes alike.
constexpr int kLedModes = 7;
// Used as a dx that puts the speed bar's cells far outside the page, where the slider has taken
// their place.
constexpr int kOutOfView = 9000;
// Seven DPI rows, each with swatch, check image, caption, value and slider.
constexpr int kDpiRows = 7;
constexpr int kGuns = 7;
constexpr int kSelectedGun = 7;  // shows all three phases and gun modes 3..5
constexpr int kPhases = 3;

// Each FontRef names skin keys rather than values: a size key, a number and a colour key. These
// shared ones all use 0; rows that need another number build their own, as the AIM key label, the
// fire buttons and the dialogs do.
const FontRef kFontA{"Size_A", 0, "Color_A"};
const FontRef kFontB{"Size_B", 0, "Color_B"};
const FontRef kFontC{"Size_C", 0, "Color_C"};
const FontRef kFontD{"Size_D", 0, "Color_D_notSelected"};
const FontRef kFontE{"Size_E", 0, "Color_E"};
const FontRef kFontF{"Size_F", 0, "Color_F"};
const FontRef kFontJ{"Size_J", 0, "Color_J_Font"};

// A label of the label family: <stem>_X/_Y/_Width/_Size/_R/_G/_B.
Row label(std::string name, std::string stem, std::string caption, bool twoLines = false) {
  // stem is copied, not moved, because it also makes style and widthKey: label("lbl_FireKey",
  // "Fire_Key_Lable", "Str800") gets the style Fire_Key_Lable and the width key
  // Fire_Key_Lable_Width.
  return {.name = std::move(name), .stem = stem, .kind = Label, .caption = std::move(caption),
          .style = stem, .widthKey = stem + "_Width", .twoLines = twoLines};
}

// No kind is set, so the row takes Row's default kind; the check and radio images of the pages are
// built this way.
Row picture(std::string name, std::string stem, std::string picture) {
  return {.name = std::move(name), .stem = std::move(stem), .picture = std::move(picture)};
}

// The page picture: the page's controls lie on it.
Row pagePicture(std::string name, std::string stem, std::string picture) {
  // Each page's own list starts with this row, and pageRows relies on that to slide the common
  // buttons in right after it.
  return {.name = std::move(name), .stem = std::move(stem), .picture = std::move(picture),
          .overlay = true};
}

// The invisible click label beside a check or radio image.
Row clickArea(std::string name, std::string stem, int dx, int dy, int width, int height) {
  // It shares its stem with the image it serves, so both read the same position keys; dx and dy
  // shift it by literal pixels, and width and height are literal too, not skin keys.
  return {.name = std::move(name), .stem = std::move(stem), .kind = ClickArea, .dx = dx,
          .dy = dy, .width = width, .height = height, .overlay = true};
}

// Overrides the width after the row is built: the library buttons get 106 and the insert delay
// edit 42.
Row sized(Row row, int width) {
  row.width = width;
  return row;
}

// The leading "=" marks the caption as literal text, unlike captions such as "Str800": edit(...,
// "2") shows 2. Every edit starts 50 by 22.
Row edit(std::string name, std::string stem, FontRef font, std::string fill, std::string text) {
  return {.name = std::move(name), .stem = std::move(stem), .kind = Edit, .caption = "=" + text,
          .font = std::move(font), .fillStem = std::move(fill), .width = kEditWidth,
          .height = kEditHeight};
}

// One caption for each of `count` numbered controls: a single key would
// advance along the run, the entries of a comma list do not.
std::string sameForAll(const std::string& caption, int count) {
  // sameForAll("Str311", 7) gives "Str311,Str311,Str311,Str311,Str311,Str311,Str311"; a count of 1
  // or less gives the caption alone.
  std::string list = caption;
  for (int i = 1; i < count; ++i) list += "," + caption;
  return list;
}

Row withOrigin(Row row, std::string origin) {
  row.origin = std::move(origin);
  return row;
}

// Sets the run of numbers that replace "#": numbered(row, 1, kPhases) makes three controls, 1 to
// 3.
Row numbered(Row row, int first, int last) {
  row.first = first;
  row.last = last;
  return row;
}


std::vector<Row> profileRows(PageId page, const PageContext& context) {
  // Only Profile 2 with the gun option on gets a third combination-key image and label; Profile 1
  // always has two.
  const bool gunSwitch = page == PageId::Profile2 && context.gunOption;
  // The nine key buttons take the nine entries of their caption list in order, Key1 getting Str210
  // and Key9 getting Str220; each reads Key#_Enable with its own number.
  return {
      pagePicture("Img_P1", "P1", "L%_Back1"),
      Row{.name = "Key#", .stem = "Key#", .kind = Button, .picture = "KeyS_01",
          .caption = "Str210,Str211,Str212,Str213,Str214,Str231,Str232,Str233,Str220",
          .font = kFontC, .widthKey = "Key_Width", .last = 9, .enableKey = "Key#_Enable"},
      Row{.name = "Img_ComboKey#", .stem = "ComboKey#", .picture = "CbS_D", .last = gunSwitch ? 3 : 2,
          .enableKey = "ComboKey#_Enable"},
      Row{.name = "IB_ComboKey#", .stem = "ComboKey#", .kind = Label, .caption = "Str700",
          .font = {"Size_C", -1, "Color_C"}, .dxKey = "ComboKey_D", .dyKey = "ComboKey_H",
          .widthKey = "Combox_Width", .last = gunSwitch ? 3 : 2, .enableKey = "ComboKey#_Enable"},
  };
}

// The slider and its ticks share the stem and both read <stem>_D, the slider as its width key and
// the labels as their step, so the bar and the label spacing depend on the same key.
std::vector<Row> sliderWithTicks(const std::string& slider, const std::string& ticks,
                                 const std::string& stem) {
  return {
      Row{.name = slider, .stem = stem, .kind = Slider, .fillStem = "Color_BG_Slider",
          .width = kSliderThumbWidth, .height = kSliderHeight, .widthKey = stem + "_D",
          .widthScale = kTickIntervals},
      Row{.name = ticks + "#", .stem = stem, .kind = Label, .caption = "#", .font = kFontD,
          .dx = kTickOffsetX, .dy = kTickOffsetY, .last = kTickIntervals + 1, .stepKey = stem + "_D"},
  };
}

std::vector<Row> advancedRows() {
  // The page picture comes first, as pageRows requires; the three speed sliders are appended after
  // the labels.
  std::vector<Row> rows{
      pagePicture("Img_P2", "P2", "L%_Back2"),
      edit("Edt_Repeat1", "FKCnt", kFontD, "Color_D_Back", "2"),
      edit("Edt_DelayTime1", "FKDelay", kFontD, "Color_D_Back", "16"),
      picture("Img_FireContinue", "IsFireContinue", "CbS_D"),
      clickArea("lbl_FireContinue", "IsFireContinue", -8, 0, 27, 19),
      picture("Img_IsControl", "IsControl", "CbS_D"),
      clickArea("lbl_IsControl", "IsControl", -8, 0, 27, 19),
      picture("Img_IsScreen", "IsScreen", "CbS_D"),
      clickArea("lbl_IsScreen", "IsScreen", -2, 0, 21, 19),
      Row{.name = "Img_DPI#Col", .stem = "DPI#_Color", .kind = Swatch, .picture = "Col_F",
          .last = kDpiRows},
      Row{.name = "Img_DPI#", .stem = "DPI#_Check", .picture = "CbS_D", .selectedPicture = "CbS_E",
          .selected = 1, .last = kDpiRows},
      Row{.name = "lbl_DPI#", .stem = "DPI#", .kind = Label, .caption = "Str849",
          .style = "DPI_Lable", .widthKey = "DPI_Lable_Width", .last = kDpiRows},
      // Every row shows the widest value, 8000.
      Row{.name = "lbl_DPI#Value", .stem = "DPI#_Value", .kind = Label,
          .caption = sameForAll("Str311", kDpiRows), .font = kFontD, .last = kDpiRows},
      Row{.name = "slider_DPI#", .stem = "DPI#_Steps", .kind = Slider,
          .fillStem = "Color_BG_Slider", .width = kDpiSliderWidth, .height = kSliderHeight,
          .last = kDpiRows},
      Row{.name = "cbb_DPICount", .stem = "DPI_Count", .kind = Combo, .caption = "=12",
          .font = kFontD, .width = kComboWidth, .height = kComboHeight,
          .enableKey = "DPI_Count_Visible"},
      Row{.name = "lbl_AIMKey", .stem = "AIMKey", .kind = Label, .caption = "Str222",
          .font = {"Size_D", 1, "Color_D_Selected"}},
      Row{.name = "lbl_AIMKeyValue", .stem = "AIMKey_Value", .kind = Label,
          .caption = "Str311", .font = kFontD},
      Row{.name = "slider_DPI8", .stem = "AIMKey_Steps", .kind = Slider,
          .fillStem = "Color_BG_Slider", .width = kDpiSliderWidth, .height = kSliderHeight},
      label("lbl_FireKey", "Fire_Key_Lable", "Str800"),
      label("lbl_Fire_Count", "Fire_Key_Count_Lable", "Str801"),
      label("lbl_Fire_Time", "Fire_Key_Time_Lable", "Str802"),
      label("lbl_Fire_Continue", "Fire_Key_Continue_Lable", "Str803"),
      label("lbl_Mouse_Speed", "Mouse_Speed_Lable", "Str804"),
      label("lbl_Is_Control", "Mouse_IsControl_Lable", "Str805"),
      label("lbl_Double_Click", "Mouse_Double_Click_Lable", "Str806"),
      label("lbl_Roller_Speed", "Mouse_Roller_Speed_Lable", "Str807"),
      label("lbl_Roll_All_Screen", "Mouse_Roll_All_Screen_Lable", "Str808"),
      label("lbl_DPI_Setting", "DPI_Setting_Lable", "Str809"),
      label("lbl_DPI_Value", "DPI_Value_Lable", "Str810"),
      label("lbl_DPI_Note", "DPI_Note_Lable", "Str811"),
  };
  // Each speed stem adds two rows, so the three add six: "Spd" gives slider_Spd and
  // lbl_Spd1..lbl_Spd11, all reading Spd_D. The names are used as they stand.
  for (const auto& [slider, ticks, stem] : std::array{
           std::array<std::string, 3>{"slider_Spd", "lbl_Spd", "Spd"},
           std::array<std::string, 3>{"slider_DbSpd", "lbl_DbSpd", "DbSpd"},
           std::array<std::string, 3>{"slider_SrcSpd", "lbl_ScrSpd", "ScrSpd"}}) {
    // The vector returned by sliderWithTicks is a temporary, so its rows can be moved rather than
    // copied.
    for (Row& row : sliderWithTicks(slider, ticks, stem)) rows.push_back(std::move(row));
  }
  return rows;
}

// The LED page as a kind shows it: the streamer's modes, LED-count bar and
// speed slider, or the two-colour modes in the streamer modes' places.
std::vector<Row> ledRows(bool twoColour) {
  // The two choices of a pair: images on the left of the captions that the
  // label family places.
  const auto choice = [](std::string image, std::string stem, bool on) {
    // on picks the selected radio picture RdS_E, off the plain RdS_D, so the first choice of each
    // pair starts selected.
    return picture(std::move(image), std::move(stem), on ? "RdS_E" : "RdS_D");
  };
  std::vector<Row> rows{
      pagePicture("Img_P3", "P3", "L%_Back3"),
      choice("Img_LEDOn", "LEDOn", true),
      choice("Img_LEDOff", "LEDOff", false),
      label("lbl_LED_Status", "LED_Status_Lable", "Str812"),
      label("lbl_LEDOn", "LED_On_Lable", "Str813"),
      label("lbl_LEDOff", "LED_Off_Lable", "Str814"),
      choice("Img_LCPIOn", "LEDSwitchOn", true),
      choice("Img_LCPIOff", "LEDSwitchOff", false),
      label("lbl_LLED_Status", "LCPI_Status_Lable", "Str815"),
      label("lbl_LCPIOn", "LCPI_On_Lable", "Str813"),
      label("lbl_LCPIOff", "LCPI_Off_Lable", "Str814"),
      choice("Img_B4CPIOn", "B4CPIOn", true),
      choice("Img_B4CPIOff", "B4CPIOff", false),
      label("lbl_MCPI_Status", "MCPI_Status_Lable", "Str816"),
      label("lbl_B4CPIOn", "MCPI_On_Lable", "Str813"),
      label("lbl_B4CPIOff", "MCPI_Off_Lable", "Str814"),
      // The brightness heading and its "ALL" / "Half" captions name the
      // streamer's brightness pair; the key-mode pair has click areas only.
      choice("Img_SaveKeyMode", "SaveKeyMode", true),
      clickArea("lbl_SaveKeyMode", "SaveKeyMode", -4, -2, 19, 19),
      choice("Img_NoSaveKeyMode", "NoSaveKeyMode", false),
      clickArea("lbl_NoSaveKeyMode", "NoSaveKeyMode", -4, -2, 19, 19),
      label("lbl_Led_Light", "LED_Light_Status_Lable", "Str817"),
      choice("Img_MCULED3Control", "LED3Control", true),
      label("lbl_MCULED3Control", "LED_Light_All_Lable", "Str818"),
      choice("Img_MCULED6Control", "LED6Control", false),
      label("lbl_MCULED6Control", "LED_Light_Half_Lable", "Str819"),
      label("lbl_Led_Mode", "LED_Mode_Lable", "Str820"),
      // Mode pictures and their captions; both kinds share the captions' places.
      Row{.name = twoColour ? "Img_RBLEDMode#" : "Img_MCULEDMode#",
          .stem = twoColour ? "RBLEDMode#" : "MCULEDMode#", .picture = "RdS_D",
          .selectedPicture = "RdS_E", .selected = 1, .last = kLedModes},
      Row{.name = twoColour ? "lbl_RBLEDMode#" : "lbl_MCULEDMode#", .stem = "LED_Mode_#_Lable",
          .kind = Label, .caption = twoColour ? "Str828" : "Str821", .style = "LED_Mode_Option_Lable",
          .widthKey = "LED_Mode_#_Lable_Width", .last = kLedModes},
  };
  // The two-colour page ends with the mode rows: no count bar, no speed slider and no effect
  // captions.
  if (twoColour) return rows;
  // With caption "#+3", count cell 1 reads 4 and cell 10 reads 13; both the cells and their labels
  // step by MCULEDNum_D plus the width of Bar1_D.
  const std::vector<Row> streamer{
      Row{.name = "Img_MCULEDNum_#", .stem = "MCULEDNum", .picture = "Bar1_D",
          .selectedPicture = "Bar1_E", .selected = 1, .last = kLedCountCells,
          .stepKey = "MCULEDNum_D", .stepAddsPictureWidth = true},
      Row{.name = "lbl_MCULEDNum_#", .stem = "MCULEDNum", .kind = Label,
          .picture = "Bar1_D",  // only for the step: the labels follow the cells
          .caption = "#+" + std::to_string(kLedCountFirstNumber - 1), .font = kFontE,
          .dy = kLedCountLabelDrop, .last = kLedCountCells, .stepKey = "MCULEDNum_D",
          .stepAddsPictureWidth = true},
      // The speed bar's cells: the slider takes their place and they go out
      // of view at its top.
      Row{.name = "Img_MCULEDStep_#", .picture = "Bar1_D", .selectedPicture = "Bar1_E", .selected = 1,
          .dx = kOutOfView, .dyKey = "MCULEDStep_Y", .last = kLedSpeedCells},
      Row{.name = "slider_Breath_Speed", .stem = "MCULEDStep", .kind = Slider,
          .fillStem = "Color_BG_Slider", .width = kBreathSliderWidth, .height = kSliderHeight},
      label("lbl_LED_Effect_Setting", "LED_Effect_Setting_Lable", "Str856", true),
      label("lbl_LED_Effect_Slow", "LED_Effect_Slow_Lable", "Str857", true),
      label("lbl_LED_Effect_Fast", "LED_Effect_Fast_Lable", "Str858", true),
      Row{.name = "lbl_MCULEDStep_#", .stem = "LED_Step_#_Lable", .kind = Label,
          .caption = "#", .style = "LED_Step_Option_Lable", .widthKey = "LED_Step_#_Lable_Width",
          .last = kLedSpeedCells},
  };
  // The streamer rows come after the mode rows, so the base list is the same for both kinds of LED
  // page.
  rows.insert(rows.end(), streamer.begin(), streamer.end());
  return rows;
}

// inserting picks which panel follows the library and content lists; the two panels never appear
// together.
std::vector<Row> macroRows(bool inserting) {
  std::vector<Row> rows{
      pagePicture("Img_P4", "P4", "L%_Back4"),
      Row{.name = "LB_PCMacroName", .stem = "PCMacroName", .kind = List,
          .fillStem = "Color_F_LBack", .widthKey = "PCMacroName_W", .heightKey = "PCMacroName_H"},
      Row{.name = "LB_macro", .stem = "MacroContent", .kind = List,
          .fillStem = "Color_F_LBack", .widthKey = "MacroContent_W", .heightKey = "PCMacroName_H"},
      sized(Row{.name = "Img_New", .stem = "BtnNew", .kind = Button, .picture = "MacroS_01",
                .caption = "Str432", .font = kFontF},
            kLibraryButtonWidth),
      Row{.name = "Img_Start", .stem = "BtnStart", .kind = Button, .picture = "MacroS_03",
          .caption = "Str400", .font = kFontF},
      sized(Row{.name = "Img_Delete", .stem = "BtnDelete", .kind = Button, .picture = "MacroS_01",
                .caption = "Str860", .font = kFontF},
            kLibraryButtonWidth),
      label("lbl_Marco_List", "Marco_List_Lable", "Str835", true),
      label("lbl_Marco_Content", "Marco_Content_Lable", "Str836", true),
  };
  // Shared by the delay edit, the loop count edit and the insert delay edit, so all three look
  // alike.
  const FontRef editFont{"Size_F", 0, "Color_F_Font"};
  const std::vector<Row> delayPanel{
      Row{.name = "Gb_Delay", .stem = "DelayTime", .kind = Panel, .width = kDelayPanelWidth,
          .height = kDelayPanelHeight, .overlay = true},
      withOrigin(picture("LED_RecDelay", "RecDelay", "RdS_E"), "DelayTime"),
      withOrigin(picture("LED_DelayTime", "DelaySetting", "RdS_D"), "DelayTime"),
      withOrigin(picture("LED_NoDelay", "NoDelay", "RdS_D"), "DelayTime"),
      withOrigin(label("IB_RecDelay", "Marco_Record_Delay_Lable", "Str837", true), "DelayTime"),
      withOrigin(label("IB_DelayTime", "Marco_Delay_Setting_Lable", "Str838", true), "DelayTime"),
      withOrigin(label("IB_NoDelay", "Marco_No_Delay_Lable", "Str839", true), "DelayTime"),
      withOrigin(label("lbl_MS", "Marco_MS_Lable", "Str840", true), "DelayTime"),
      withOrigin(edit("Edt_Delay", "DelayEdit", editFont, "Color_F_Back", "10"), "DelayTime"),
      withOrigin(edit("Edt_Circle_Times", "CircleEdit", editFont, "Color_F_Back", "1"), "DelayTime"),
      withOrigin(picture("Img_ReleaseStop", "ReleaseStop", "RdS_E"), "DelayTime"),
      withOrigin(picture("Img_ReleaseContiue", "ReleaseContinue", "RdS_D"), "DelayTime"),
      withOrigin(picture("Img_CircleTimes", "CircleTimes", "RdS_D"), "DelayTime"),
      withOrigin(picture("Img_CircleAll", "CircleAll", "RdS_D"), "DelayTime"),
      [] {
        // label() takes no wrap key, so the row is built and then changed inside an immediately
        // called lambda, which lets it stay one element of the list.
        Row row = withOrigin(label("IB_ReleaseStop", "Marco_Stop_Release_Lable", "Str841", true),
                             "DelayTime");
        row.wrapKey = "Marco_Stop_Release_Lable_Wrap";
        return row;
      }(),
      [] {
        Row row = withOrigin(label("IB_ReleaseContiue", "Marco_Stop_Over_Lable", "Str842", true),
                             "DelayTime");
        row.wrapKey = "Marco_Stop_Over_Lable_Wrap";
        return row;
      }(),
      withOrigin(label("IB_CircleTimes", "Marco_Circle_Times_Lable", "Str859", true), "DelayTime"),
      withOrigin(label("IB_CircleAll", "Marco_Circle_ALL_Lable", "Str861", true), "DelayTime"),
  };
  // The insert panel as it stands for a key insertion.
  const std::vector<Row> insertPanel{
      Row{.name = "Img_InsertBase", .stem = "Insert", .picture = "InsertKeyBase", .overlay = true},
      withOrigin(Row{.name = "CB_Insert", .stem = "InsertList", .kind = Combo,
                     .caption = "Str412", .font = kFontF, .fillStem = "Color_F_LBack",
                     .width = kInsertComboWidth, .height = kComboHeight},
                 "Insert"),
      withOrigin(Row{.name = "LED_InsertRecDelay#", .stem = "InsertRecDelay", .picture = "RdS_D",
                     .selectedPicture = "RdS_E", .selected = 1, .last = 3,
                     .stepKey = "InsertRecDelay_H", .stepDown = true},
                 "Insert"),
      withOrigin(Row{.name = "IB_InsertRecDelay,IB_InsertDelayTime,IB_InsertNoDelay",
                     .stem = "InsertRecDelay", .kind = Label, .caption = "       Str414",
                     .font = kFontF, .dx = -2, .last = 3, .stepKey = "InsertRecDelay_H",
                     .stepDown = true, .overlay = true},
                 "Insert"),
      withOrigin(sized(edit("Edt_InsertDelay", "InsertDelayEdit", editFont, "Color_F_Back", "10"),
                       kInsertDelayEditWidth),
                 "Insert"),
      withOrigin(Row{.name = "lbl_Delay", .stem = "InsertDelayEdit", .kind = Label,
                     .caption = "Str417", .font = kFontF, .dx = -74, .dy = 2},
                 "Insert"),
      withOrigin(Row{.name = "lbl_s_A", .stem = "InsertDelayEdit", .kind = Label,
                     .caption = "Str418", .font = kFontF, .dx = 44, .dy = 2},
                 "Insert"),
      withOrigin(Row{.name = "Img_InsertStart", .stem = "InsertBtnStart", .kind = Button,
                     .picture = "MacroS_01", .caption = "Str400", .font = kFontF},
                 "Insert"),
      withOrigin(Row{.name = "Img_OK", .stem = "InsertBtnOK", .kind = Button,
                     .picture = "MacroBtnS_01", .caption = "Str420", .font = kFontF},
                 "Insert"),
      withOrigin(Row{.name = "Img_Cancel", .stem = "InsertBtnCancel", .kind = Button,
                     .picture = "MacroBtnS_01", .caption = "Str422", .font = kFontF},
                 "Insert"),
  };
  // Only the chosen panel's rows are copied, after the macro page's own rows.
  for (const Row& row : inserting ? insertPanel : delayPanel) rows.push_back(row);
  return rows;
}

std::vector<Row> fireRows() {
  // Each phase edit becomes three numbered edits with the J font on Color_J_Back: Edt_FireCnt#
  // gives Edt_FireCnt1..3, each starting at 256.
  const auto phaseEdit = [](std::string name, std::string stem, std::string text) {
    return numbered(edit(std::move(name), std::move(stem), kFontJ, "Color_J_Back", std::move(text)),
                    1, kPhases);
  };
  // Both fire buttons use this font, the only one here with number 2.
  const FontRef buttonFont{"Size_J", 2, "Color_F"};
  // kSelectedGun equals kGuns, so the seventh gun image shows Gun7_02 and the rest show their _01
  // pictures; only gun modes 3 to 5 get pictures.
  return {
      pagePicture("Img_P5", "P5", "L%_Back5"),
      Row{.name = "Img_Fire#", .stem = "Fire#", .picture = "Gun#_01", .selectedPicture = "Gun#_02",
          .selected = kSelectedGun, .last = kGuns},
      Row{.name = "Img_GunMode#", .stem = "GunMode#", .picture = "GunMode#", .first = 3, .last = 5},
      numbered(picture("Img_FireRKFS#", "RKFS#", "CbS_D"), 1, kPhases),
      numbered(clickArea("lbl_FireRKFS#", "RKFS#", -2, 0, 23, 23), 1, kPhases),
      phaseEdit("Edt_FireCnt#", "FireCnt#", "256"),
      phaseEdit("Edt_FireX#", "FireX#", "-128"),
      phaseEdit("Edt_FireY#", "FireY#", "127"),
      phaseEdit("Edt_FireY#Offset", "FireY#_Offset", "-128"),
      phaseEdit("Edt_FireTime#", "FireTime#", "2040"),
      Row{.name = "Img_FireColor#", .stem = "FireColor#", .kind = Swatch, .picture = "Col_F",
          .last = kPhases},
      Row{.name = "Img_FireConfirm", .stem = "FireConfirm", .kind = Button,
          .picture = "BtnS_01", .caption = "Str620", .font = buttonFont},
      Row{.name = "Img_FireExit", .stem = "FireCancel", .kind = Button, .picture = "BtnS_01",
          .caption = "Str621", .font = buttonFont},
      label("lbl_Fire_Marco_Stop_Release", "Gun_Marco_Stop_Release_Lable", "Str843", true),
      label("lbl_Fire_Marco_Count", "Gun_Marco_Fire_Count_Lable", "Str844"),
      label("lbl_Fire_Marco_Y", "Gun_Marco_Fire_Y_Lable", "Str845"),
      label("lbl_Fire_Marco_Y_Offset", "Gun_Marco_Y_Offset_Lable", "Str846"),
      label("lbl_Fire_Marco_Delay", "Gun_Marco_Fire_Delay_Lable", "Str847"),
      label("lbl_Fire_Marco_Color", "Gun_Marco_Fire_Color_Lable", "Str848"),
  };
}

// The dialog frame: title, field, buttons; the combination-key dialog has
// its own keys (Size_K, AKT, AKC, AK_*) and four modifier boxes, the other
// dialogs share the macro-name dialog's (Size_L, MNT, MNC, MN_*).
std::vector<Row> dialogRows(bool assembly) {
  // Each key below switches as a whole between the combination-key set and the shared macro-name
  // set; only the title font uses number 5 and the field number 3.
  const std::string size = assembly ? "Size_K" : "Size_L";
  const std::string colour = assembly ? "Color_K" : "Color_L";
  const std::string fieldColour = assembly ? "Color_K_AK" : "Color_L_MN";
  const std::string title = assembly ? "AKT" : "MNT";
  const std::string field = assembly ? "AKC" : "MNC";
  const std::string button = assembly ? "AK_" : "MN_";
  const FontRef captionFont{size, 1, colour};
  std::vector<Row> rows{
      Row{.name = assembly ? "lbl_Assembly" : "lbl_MacroName", .stem = title, .kind = Label,
          .caption = assembly ? "Str500" : "Str510", .font = {size, 5, colour, true}},
      Row{.name = assembly ? "Edt_Assembly" : "Edt_MacroName", .stem = field, .kind = Edit,
          .caption = assembly ? "=Ctrl + Shift + F12" : "=Macro 1", .font = {size, 3, fieldColour},
          .height = kDialogEditHeight, .widthKey = field + "_W"},
      Row{.name = "Img_Confirm", .stem = button + "Cfm", .kind = Button, .picture = "BtnS_01",
          .caption = assembly ? "Str501" : "Str511", .font = captionFont},
      Row{.name = "Img_Cancel", .stem = button + "Clear", .kind = Button, .picture = "BtnS_01",
          .caption = assembly ? "Str502" : "Str512", .font = captionFont},
      Row{.name = "Img_Close", .stem = button + "Close", .kind = Button, .picture = "ExitS_01"},
  };
  // Only the combination-key dialog gets the Ctrl, Shift, Alt and Win boxes; the other dialogs end
  // with the close button.
  if (assembly) {
    for (const auto& [name, stem, text] : std::array{
             std::array<std::string, 3>{"CB_Ctrl", "MK_C", "=Ctrl"},
             std::array<std::string, 3>{"CB_Shift", "MK_S", "=Shift"},
             std::array<std::string, 3>{"CB_Alt", "MK_A", "=Alt"},
             std::array<std::string, 3>{"CB_Win", "MK_W", "=Win"}}) {
      // The captions begin with "=", so each box shows its modifier's name as written.
      rows.push_back(Row{.name = name, .stem = stem, .kind = CheckBox, .caption = text,
                         .font = {size, 0, colour}});
    }
  }
  return rows;
}

}  // namespace

// Three builders differ in font, spacing and picture: familyA uses kFontA and no spacing, familyB
// uses kFontB with spacing and a given picture, and pageButton also picks SetS_03 for the page
// being shown and SetS_01 for the others.
std::vector<Row> commonButtonRows(PageId page, const PageContext& context) {
  const auto pageButton = [&](std::string stem, std::string id, PageId own, std::string caption) {
    // LED and macro pages pass their own id for the Breath and Macro buttons, so both kinds of
    // each page light up the same button.
    const bool current = page == own;
    return Row{.name = "Img_" + stem, .stem = "Btn_" + id, .kind = Button,
               .picture = current ? "SetS_03" : "SetS_01", .caption = std::move(caption),
               .font = kFontB, .enableKey = "Btn_" + id + "_Enable", .spaced = true};
  };
  const auto familyB = [&](std::string stem, std::string id, std::string pictureName,
                           std::string caption) {
    return Row{.name = "Img_" + stem, .stem = "Btn_" + id, .kind = Button,
               .picture = std::move(pictureName), .caption = std::move(caption), .font = kFontB,
               .enableKey = "Btn_" + id + "_Enable", .spaced = true};
  };
  const auto familyA = [&](std::string stem, std::string id, std::string pictureName,
                           std::string caption) {
    return Row{.name = "Img_" + stem, .stem = "Btn_" + id, .kind = Button,
               .picture = std::move(pictureName), .caption = std::move(caption), .font = kFontA,
               .enableKey = "Btn_" + id + "_Enable"};
  };
  // Only the button of the active language shows Lang_03; when context.language is none of 1 to 3,
  // all three show Lang_01.
  const auto language = [&](int n) { return context.language == n ? "Lang_03" : "Lang_01"; };
  // The web button has no stem: its place comes only from context.webX and webY, which the caller
  // supplies.
  return {
      familyA("Confirm", "A1", "BtnS_01", "Str000"),
      familyA("Apply", "A2", "BtnS_01", "Str001"),
      familyA("Read", "A8", "BtnS_01", "Str017"),
      familyA("Confirm1", "A3", "BtnS_01", "Str002"),
      familyA("Confirm2", "A5", "BtnS_01", "Str015"),
      familyA("Confirm3", "A6", "BtnS_01", "Str016"),
      familyA("Exit", "A4", "ExitS_01", ""),
      familyA("Mini", "A7", "MiniS_01", ""),
      pageButton("Main", "B1", PageId::Profile1, "Str004"),
      pageButton("Second", "B2", PageId::Profile2, "Str005"),
      pageButton("Adv", "B4", PageId::Advanced, "Str007"),
      pageButton("Breath", "B5", page == PageId::LedTwoColour ? page : PageId::Led, "Str008"),
      pageButton("Macro", "B11", page == PageId::MacroInsert ? page : PageId::Macro, "Str014"),
      familyB("Save", "B6", "BtnS_01", "Str009"),
      familyB("Load", "B7", "BtnS_01", "Str010"),
      // Each language button reads in the language it switches to, as that
      // language's own table names it: the tables name the other languages
      // inconsistently, and a reader must find their own whatever is shown.
      familyB("Lang1", "B8", language(1), "=" + languageTable(1).text("Str011")),
      familyB("Lang2", "B9", language(2), "=" + languageTable(2).text("Str012")),
      familyB("Lang3", "B10", language(3), "=" + languageTable(3).text("Str013")),
      Row{.name = "Img_Web", .kind = Button, .picture = "WebS_01", .dx = context.webX,
          .dy = context.webY},
  };
}

// Fire and the two dialogs return only their own rows, without the common buttons; the six other
// pages get their page picture, then the common buttons, then the rest of their rows.
std::vector<Row> pageRows(PageId page, const PageContext& context) {
  std::vector<Row> own;
  switch (page) {
    case PageId::Profile1:
    case PageId::Profile2: own = profileRows(page, context); break;
    case PageId::Advanced: own = advancedRows(); break;
    case PageId::Led: own = ledRows(false); break;
    case PageId::LedTwoColour: own = ledRows(true); break;
    case PageId::Macro: own = macroRows(false); break;
    case PageId::MacroInsert: own = macroRows(true); break;
    case PageId::Fire: return fireRows();
    case PageId::DialogAssembly: return dialogRows(true);
    case PageId::DialogName: return dialogRows(false);
  }
  // The page picture goes under the common buttons; the page's own controls
  // lie on it.
  std::vector<Row> rows(own.begin(), own.begin() + 1);
  // rows holds only own's first row, the page picture that each builder reaching this point puts
  // first, so the buttons are listed after it and before the page's controls.
  for (Row& row : commonButtonRows(page, context)) rows.push_back(std::move(row));
  rows.insert(rows.end(), own.begin() + 1, own.end());
  return rows;
}

}  // namespace orva
