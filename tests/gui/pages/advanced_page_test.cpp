// The advanced page's controls: what they show of the document and what a
// click, a drag or a key does to it.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>

#include "core/keys/ProfileKeys.h"
#include "core/lighting/DpiLevels.h"
#include "core/params/ParamCodec.h"
#include "gui/pages/advanced/AdvancedPage.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/ColourSwatch.h"
#include "gui/widgets/SkinnedSlider.h"
#include "support/PointerEvents.h"
#include "PageRig.h"

namespace orva::gui {
namespace {

using test::PageRig;

class Advanced : public ::testing::Test {
 protected:
  // The model half of what the document holds now, so a test can compare the whole model before
  // and after a click.
  const ParamModel& model() { return rig.document.params().model; }
  // Changes the level count through the document's edit with the same handler the count box uses,
  // so the page refreshes its checks, sliders and captions as it does after any edit.
  void setCount(int count) {
    rig.document.edit([count](EditableSettings& s) { cb_CPIStepChange(s.model, count); });
  }
  // Press and release at the same point with no move between, so the slider jumps to x on release.
  // The snap test pins its step edges at x 15 and 195: 14 gives index 0, 15 gives 1, 194 gives 10
  // and 195 gives 11.
  void release(const QString& slider, int x) {
    auto* widget = rig.find<SkinnedSlider>(slider);
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(x, 12));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(x, 12));
  }
  QString text(const QString& label) { return rig.find<QLabel>(label)->text(); }
  // Apply's bytes for what the document holds now.
  int byte(int address) {
    // A copy of the document's sections: encoding the model into it shows what Apply would write
    // and leaves the document untouched.
    ParamSections sections = rig.document.params().sections;
    UIToDataBuf(model(), sections);
    return sections.at(address);
  }
  // Only visible dialogs count, so an accepted or rejected dialog drops out of the list even if
  // its widget still exists.
  static QList<QColorDialog*> colourDialogs() {
    QList<QColorDialog*> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* d = qobject_cast<QColorDialog*>(w); d && d->isVisible()) open << d;
    }
    return open;
  }
  // Rejects any dialog a test left open, so the next test starts with none on screen.
  void TearDown() override {
    for (QColorDialog* d : colourDialogs()) d->reject();
  }
  PageRig<AdvancedPage> rig;
};

// Slider position 6 is the value index behind 2400. With six levels in use, level 6's slider is
// enabled and level 7's is not.
TEST_F(Advanced, ShowsTheLevelsRead) {
  // Default image 1: six levels, level 2 active, level 3 at 2400.
  EXPECT_EQ(rig.find<QComboBox>("cbb_DPICount")->currentText(), "6");
  EXPECT_EQ(text("lbl_DPI3Value"), "2400");
  EXPECT_EQ(rig.find<SkinnedSlider>("slider_DPI3")->position(), 6);
  EXPECT_TRUE(rig.find<QWidget>("slider_DPI6")->isEnabled());
  EXPECT_FALSE(rig.find<QWidget>("slider_DPI7")->isEnabled());
}

// Byte 8 holds level 3's value index. The cases pair each step edge with the x just before it.
TEST_F(Advanced, SliderReleaseSnapsAndApplyWritesTheIndex) {
  struct Case {
    int x;
    int index;
  };
  // Each release overwrites the last, and the label must follow the stored index every time.
  for (const Case c : {Case{14, 0}, Case{15, 1}, Case{194, 10}, Case{195, 11}}) {
    release("slider_DPI3", c.x);
    EXPECT_EQ(byte(8), c.index) << "x = " << c.x;
    EXPECT_EQ(text("lbl_DPI3Value"), QString::number(kDpiValues[std::size_t(c.index)]));
  }
}

// Level 3 is model slot 2. Clearing it changes only the caption, so the slider keeps its last
// position.
TEST_F(Advanced, StoredUnsetLevelShowsTheFirstValueAndKeepsTheSlider) {
  auto* slider = rig.find<SkinnedSlider>("slider_DPI3");
  ASSERT_EQ(slider->position(), 6);
  rig.document.edit([](EditableSettings& s) { s.model.cb_CPI[2] = std::nullopt; });
  EXPECT_EQ(text("lbl_DPI3Value"), "500");
  EXPECT_EQ(slider->position(), 6);
}

TEST_F(Advanced, CountBoxSetsTheCountAndTheHighestLevelActive) {
  auto* box = rig.find<QComboBox>("cbb_DPICount");
  // setCurrentIndex alone does not emit activated, so the signal is sent by hand as a user's
  // choice would send it. Index 2 is a count of four, stored in byte 2, and the highest level
  // becomes active, stored zero-based in byte 48 as 3.
  box->setCurrentIndex(2);
  emit box->activated(2);
  EXPECT_EQ(byte(2), 4);
  EXPECT_EQ(byte(48), 3);
  EXPECT_FALSE(rig.find<QWidget>("Img_DPI5")->isVisible());  // the count box shows: unused checks hidden
  EXPECT_FALSE(rig.find<QWidget>("slider_DPI5")->isEnabled());
  EXPECT_GT(rig.menusClosed, 0);
}

TEST_F(Advanced, DisabledLevelControlsIgnoreClicks) {
  // Levels 3 and up are out of use. The clicks on level 4's check, slider and swatch must leave
  // the model as it was and open no dialog, while level 1's check still answers.
  setCount(2);
  const ParamModel before = model();
  orva::test::click(rig.find<QWidget>("Img_DPI4"));
  release("slider_DPI4", 200);
  orva::test::click(rig.find<QWidget>("Img_DPI4Col"));
  EXPECT_EQ(model(), before);
  EXPECT_TRUE(colourDialogs().isEmpty());
  orva::test::click(rig.find<QWidget>("Img_DPI1"));
  EXPECT_EQ(model().cb_CurrentCPI, 0);
}

// Active level after the click, one-based; byte 48 holds it zero-based.
struct CaptionCase {
  int count;
  int clicked;
  int countAfter;
  int activeAfter;
};

TEST_F(Advanced, CaptionClicksChangeTheCountWhereTheCountBoxIsHidden) {
  // Shown again in language 1 with a layout that hides the count box, which is the only case where
  // captions change the count.
  rig.show(1, test::layoutWith(1, {{"DPI_Count_Visible", 0}}));
  EXPECT_FALSE(rig.find<QWidget>("cbb_DPICount")->isVisible());
  rig.shot("advanced-1-count-box-hidden");
  // Traced: with 4 levels, clicking caption 5 adds a level (5), clicking 6 leaves 4, and clicking
  // the last one in use, 4, drops to 3. With 2 levels, clicking 2 keeps 2. With 7, clicking 7
  // gives 6. In every case the active level becomes the new count.
  for (const CaptionCase c : {CaptionCase{4, 5, 5, 5}, CaptionCase{4, 6, 4, 4}, CaptionCase{4, 4, 3, 3},
                              CaptionCase{2, 2, 2, 2}, CaptionCase{7, 7, 6, 6}}) {
    setCount(c.count);
    // Active level reset to 1, so the active level checked afterwards comes from the click alone.
    rig.document.edit([](EditableSettings& s) { s.model.cb_CurrentCPI = 0; });
    orva::test::click(rig.find<QWidget>(QString("lbl_DPI%1").arg(c.clicked)));
    EXPECT_EQ(byte(2), c.countAfter) << c.count << " levels, caption " << c.clicked;
    EXPECT_EQ(byte(48), c.activeAfter - 1) << c.count << " levels, caption " << c.clicked;
  }
  // Captions of levels in use and of the others differ; every check image stays.
  setCount(3);
  const QColor inUse = rig.find<QLabel>("lbl_DPI3")->palette().color(QPalette::WindowText);
  const QColor unused = rig.find<QLabel>("lbl_DPI4")->palette().color(QPalette::WindowText);
  EXPECT_NE(inUse, unused);
  EXPECT_TRUE(rig.find<QWidget>("Img_DPI6")->isVisible());
}

// The default layout shows the count box. Clicks on caption 6, the last in use, and caption 7
// change nothing.
TEST_F(Advanced, CaptionClicksDoNothingWhereTheCountBoxIsShown) {
  const ParamModel before = model();
  orva::test::click(rig.find<QWidget>("lbl_DPI6"));
  orva::test::click(rig.find<QWidget>("lbl_DPI7"));
  EXPECT_EQ(model(), before);
}

TEST_F(Advanced, ColourDialogOnlyForTheStreamerLed) {
  // Level 2's swatch opens one dialog. The accepted colour lands in bytes 29 to 31 and on the
  // swatch.
  orva::test::click(rig.find<QWidget>("Img_DPI2Col"));
  ASSERT_EQ(colourDialogs().size(), 1);
  QColorDialog* dialog = colourDialogs().front();
  dialog->setCurrentColor(QColor(1, 2, 3));
  dialog->accept();
  EXPECT_EQ((std::array{byte(29), byte(30), byte(31)}), (std::array{1, 2, 3}));
  EXPECT_EQ(rig.find<ColourSwatch>("Img_DPI2Col")->colour(), QColor(1, 2, 3));

  // Read from a two-colour LED: no swatches, no dialog.
  rig.document.takeRead(test::readState([](ParameterState& s) { s.model.ledType = LedType::RBLED; }));
  ASSERT_EQ(rig.document.ledType(), LedType::RBLED);
  EXPECT_FALSE(rig.find<QWidget>("Img_DPI2Col")->isVisible());
  orva::test::click(rig.find<QWidget>("Img_DPI2Col"));
  EXPECT_TRUE(colourDialogs().isEmpty());
}

TEST_F(Advanced, AimSliderOnlyWhileAButtonIsAnAimKey) {
  auto* slider = rig.find<SkinnedSlider>("slider_DPI8");
  // Puts a code into key slot 4 of the chosen profile. The code "0A0000" makes the slot an aim
  // key, and "070000" makes it a DPI key again.
  const auto aimKey = [this](int profile, const char* code) {
    rig.document.edit([profile, code](EditableSettings& s) {
      setKeyCode(profile == 1 ? s.ProfileCodes1 : s.ProfileCodes2, 4, code);
    });
  };
  // Each pass ends with a DPI key and AimValue 0, so profile 2 starts from the state profile 1
  // did.
  for (const int profile : {1, 2}) {
    SCOPED_TRACE(profile);
    // Default image 1 has no aim key: the slider says why it cannot be used.
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(slider->statusTip().isEmpty());
    // A release on the disabled slider must store nothing and leave it at 0.
    release("slider_DPI8", 100);
    EXPECT_EQ(rig.document.params().AimValue, 0);
    EXPECT_EQ(slider->position(), 0);

    aimKey(profile, "0A0000");
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_TRUE(slider->statusTip().isEmpty());
    // Position 5, shown as 2000.
    release("slider_DPI8", 100);
    EXPECT_EQ(rig.document.params().AimValue, 5);
    EXPECT_EQ(text("lbl_AIMKeyValue"), "2000");

    // Back to a DPI key: nothing to set again.
    aimKey(profile, "070000");
    rig.document.edit([](EditableSettings& s) { s.AimValue = 0; });
  }
  EXPECT_FALSE(slider->isEnabled());
  // No message box at any step.
  EXPECT_TRUE(rig.messages.empty());
}

TEST_F(Advanced, AimKeysShowTheirValueAndTakeTheNewOne) {
  // Slot 3 of profile 1 holds an aim key whose code carries 03, with AimValue 3. Together they
  // show position 3, labelled 1200.
  rig.document.takeRead(test::readState([](ParameterState& s) {
    setKeyCode(s.ProfileCodes1, 3, "0A0300");
    s.AimValue = 3;
  }));
  EXPECT_EQ(rig.find<SkinnedSlider>("slider_DPI8")->position(), 3);
  EXPECT_EQ(text("lbl_AIMKeyValue"), "1200");
  release("slider_DPI8", 224);  // the right end reaches 8000
  // The release at the right end rewrites the middle pair of the key's code from 03 to 0B.
  EXPECT_EQ(rig.document.params().ProfileCodes1[3], "0A0B00");
  EXPECT_EQ(text("lbl_AIMKeyValue"), "8000");
  EXPECT_TRUE(rig.messages.empty());
}

// Byte 242 holds shots minus one: 3 shows as 2, 1 as 0, 5 as 4 and 255 as 254. Byte 248 holds the
// pause as typed.
TEST_F(Advanced, FireKeyFieldsCorrectWhatIsTyped) {
  auto* shots = rig.find<QLineEdit>("Edt_Repeat1");
  auto* pause = rig.find<QLineEdit>("Edt_DelayTime1");
  EXPECT_EQ(shots->text(), "3");
  EXPECT_EQ(pause->text(), "6");
  shots->setFocus();
  shots->selectAll();
  // Below the least value while typing: kept, nothing stored until taken.
  QTest::keyClicks(shots, "0");
  EXPECT_EQ(shots->text(), "0");
  EXPECT_EQ(byte(242), 2);
  QTest::keyClick(shots, Qt::Key_Return);
  EXPECT_EQ(shots->text(), "1");
  EXPECT_EQ(byte(242), 0);
  // Emptied, the field takes what is typed next in place of the old value.
  QTest::keyClick(shots, Qt::Key_Backspace);
  EXPECT_EQ(shots->text(), "");
  QTest::keyClicks(shots, "5");
  EXPECT_EQ(shots->text(), "5");
  EXPECT_EQ(byte(242), 4);
  // Appending gives 599, above 255, so it is corrected while typing, without Return.
  QTest::keyClicks(shots, "99");  // above the greatest: corrected at once
  EXPECT_EQ(shots->text(), "255");
  EXPECT_EQ(byte(242), 254);
  pause->setFocus();
  pause->selectAll();
  // The letter is refused and only the digits remain.
  QTest::keyClicks(pause, "x16");
  EXPECT_EQ(pause->text(), "16");
  EXPECT_EQ(byte(248), 16);
}

// The shot count typed first (5) is lost. Continuous fire stores 255 and shows 3. Switching it off
// stores 2 and shows 3 again.
TEST_F(Advanced, ContinuousFireDisablesTheShotCount) {
  auto* shots = rig.find<QLineEdit>("Edt_Repeat1");
  shots->setFocus();
  shots->selectAll();
  QTest::keyClicks(shots, "5");
  orva::test::click(rig.find<QWidget>("lbl_FireContinue"));
  EXPECT_EQ(byte(242), 255);
  EXPECT_FALSE(shots->isEnabled());
  EXPECT_EQ(shots->text(), "3");
  // Switched off, the count is three shots again, whatever it was before.
  orva::test::click(rig.find<QWidget>("lbl_FireContinue"));
  EXPECT_EQ(byte(242), 2);
  EXPECT_EQ(shots->text(), "3");
  EXPECT_TRUE(shots->isEnabled());
}

TEST_F(Advanced, PauseShowsItsMilliseconds) {
  auto* pause = rig.find<QLineEdit>("Edt_DelayTime1");
  auto* ms = rig.find<QLabel>("lbl_FireTimeMs");
  ASSERT_NE(ms, nullptr);
  // 255 steps give 2040 ms, and a stored 0 shows "= 0 ".
  EXPECT_TRUE(ms->text().contains("48"));  // default image 1: 6 steps of 8 ms
  pause->setFocus();
  pause->selectAll();
  QTest::keyClicks(pause, "255");
  EXPECT_TRUE(ms->text().contains("2040")) << ms->text().toStdString();
  rig.document.edit([](EditableSettings& s) { s.model.edt_FireTime = 0; });
  EXPECT_TRUE(ms->text().contains("= 0 ")) << ms->text().toStdString();
  // Under its field, clear of the next control.
  EXPECT_GE(ms->y(), pause->geometry().bottom());
  EXPECT_FALSE(ms->geometry().intersects(rig.find<QWidget>("lbl_FireContinue")->geometry()));
}

TEST_F(Advanced, KeyboardReachesTheSlidersAndTheChecks) {
  // Space on level 4's check makes it active: byte 48, zero-based, becomes 3.
  auto* check = rig.find<QWidget>("Img_DPI4");
  check->setFocus();
  QTest::keyClick(check, Qt::Key_Space);
  EXPECT_EQ(byte(48), 3);
  // Tab goes from a level's check to its slider.
  QTest::keyClick(check, Qt::Key_Tab);
  QWidget* slider = QApplication::focusWidget();
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->objectName(), "slider_DPI4");
  // End moves level 4's slider to its last index, 11, stored in byte 9.
  QTest::keyClick(slider, Qt::Key_End);
  EXPECT_EQ(byte(9), 11);
}

// The count box shows the dotted frame while the keyboard has it, so the
// count that Down changes is seen changing; a mouse user never sees it.
TEST_F(Advanced, TheCountBoxIsFramedWhileTheKeyboardHasIt) {
  // The window must be active for keyboard focus, and so the focus frame, to be drawn.
  rig.page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(rig.page.get()));
  auto* box = rig.find<QComboBox>("cbb_DPICount");
  const QImage unfocused = box->grab().toImage();
  // Focus by mouse must look the same as no focus. Focus by Tab must differ. Down then raises the
  // count from 6 to 7.
  box->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(box->grab().toImage(), unfocused);
  box->clearFocus();
  box->setFocus(Qt::TabFocusReason);
  const QImage framed = box->grab().toImage();
  EXPECT_NE(framed, unfocused);
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(byte(2), 7);
  EXPECT_EQ(box->currentText(), "7");
}

TEST_F(Advanced, LanguageThreeCaptionsEveryControl) {
  // Language 3 with the count box hidden and four levels. Each caption must be non-empty and at
  // least as wide as its text in its own font.
  rig.show(3, test::layoutWith(3, {{"DPI_Count_Visible", 0}}));
  setCount(4);
  rig.shot("advanced-3-count-box-hidden");
  for (const char* name : {"lbl_DPI1", "lbl_FireKey", "lbl_DPI_Setting", "lbl_AIMKey"}) {
    const QLabel* label = rig.find<QLabel>(name);
    EXPECT_FALSE(label->text().isEmpty()) << name;
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name << " is cut";
  }
}

}  // namespace
}  // namespace orva::gui
