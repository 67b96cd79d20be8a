// The pointer settings on the advanced page, over stores of the test's own:
// the group placed from the layout, releases snapping to steps that are
// written at once, the screen box, and hints that say for each setting
// whether the desktop took it or only orva-config keeps it.
#include <gtest/gtest.h>

#include "PageRig.h"
#include "gui/pages/advanced/AdvancedPage.h"
#include "gui/texts/PageTexts.h"
#include "support/FakePointerStore.h"
#include "support/PointerEvents.h"

namespace orva::gui {
namespace {

using test::PageRig;

// A desktop that holds speed, precision and double-click (not the wheel),
// over the program's file.
struct PointerRig {
  explicit PointerRig(std::optional<std::string> desktopFailure = std::nullopt)
      : session({2, 0, 0, 0, 900, 5},
                {PointerSetting::Speed, PointerSetting::Precision, PointerSetting::DoubleClick},
                {10, 1, 6, 10, 500, std::nullopt}, std::move(desktopFailure)),
        written(session.desktopWrites) {
    source = std::make_unique<PointerSource>(*session.system);
    std::string error;
    source->load(error);
    rig = std::make_unique<PageRig<AdvancedPage>>(*LoadOrgSettings().settings, source.get());
  }
  SkinnedSlider* slider(const char* name) { return rig->find<SkinnedSlider>(name); }
  // Pressed on the thumb, let go at `x` (the pointer may be past either end).
  void release(const char* name, int x) {
    SkinnedSlider* s = slider(name);
    const QPoint thumb(s->ruler().centreOf(s->position()), 12);
    QTest::mousePress(s, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(s, QPoint(x, 12));
    QTest::mouseRelease(s, Qt::LeftButton, {}, QPoint(x, 12));
  }
  PointerPanel& panel() { return rig->page->pointer(); }

  orva::test::FakePointerSession session;
  std::shared_ptr<std::vector<StoredPointerValues>> written;
  std::unique_ptr<PointerSource> source;
  std::unique_ptr<PageRig<AdvancedPage>> rig;
};

TEST(PointerPanel, ShowsTheDesktopsValuesPlacedByTheLayout) {
  PointerRig p;
  // The desktop's values over the file's; the wheel only the file has.
  EXPECT_EQ(p.slider("slider_Spd")->position(), 5);
  EXPECT_EQ(p.slider("slider_DbSpd")->position(), 6);
  EXPECT_EQ(p.slider("slider_SrcSpd")->position(), 4);
  EXPECT_EQ(p.panel().precisionPicture(), "CbS_E");
  EXPECT_EQ(p.panel().screenPicture(), "CbS_D");
  const QRect page = p.rig->page->rect();
  for (const char* name : {"slider_Spd", "slider_DbSpd", "slider_SrcSpd", "lbl_Spd1", "lbl_Spd11", "lbl_ScrSpd11",
                           "lbl_IsControl", "lbl_IsScreen", "lbl_Mouse_Speed", "lbl_Roll_All_Screen"}) {
    QWidget* widget = p.rig->find(name);
    ASSERT_NE(widget, nullptr) << name;
    EXPECT_TRUE(widget->isVisible()) << name;
    EXPECT_TRUE(page.contains(widget->geometry())) << name;
  }
  // The tick numbers stand under their sliders, 1 left of 11.
  EXPECT_LT(p.rig->find("lbl_Spd1")->x(), p.rig->find("lbl_Spd11")->x());
  EXPECT_GT(p.rig->find("lbl_Spd1")->y(), p.slider("slider_Spd")->y());
  EXPECT_TRUE(p.written->empty()) << "showing writes nothing";
}

TEST(PointerPanel, AReleaseOrABoxWritesEveryValueAtOnce) {
  struct Case {
    const char* name;
    std::function<void(PointerRig&)> act;
    StoredPointerValues written;
  } cases[] = {
      {"speed released in the third cell", [](PointerRig& p) { p.release("slider_Spd", 60); },
       {4, 1, 6, 10, 480, 5}},
      {"double-click released left of the first cell", [](PointerRig& p) { p.release("slider_DbSpd", -10); },
       {10, 1, 6, 10, 900, 5}},
      {"the wheel released right of the last cell", [](PointerRig& p) { p.release("slider_SrcSpd", 400); },
       {10, 1, 6, 10, 480, 11}},
      {"precision off", [](PointerRig& p) { orva::test::click(p.rig->find("lbl_IsControl")); },
       {10, 0, 0, 0, 480, 5}},
      {"a screen at a time", [](PointerRig& p) { orva::test::click(p.rig->find("lbl_IsScreen")); },
       {10, 1, 6, 10, 480, kScrollOneScreen}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointerRig p;
    c.act(p);
    ASSERT_EQ(p.written->size(), 1u);
    EXPECT_EQ(p.written->back(), c.written);
    EXPECT_TRUE(p.rig->messages.empty());
  }
}

TEST(PointerPanel, TheScreenBoxTakesTheWheelSliderOutOfUseAndBack) {
  PointerRig p;
  orva::test::click(p.rig->find("lbl_IsScreen"));
  EXPECT_EQ(p.panel().screenPicture(), "CbS_E");
  EXPECT_FALSE(p.slider("slider_SrcSpd")->isEnabled());
  EXPECT_EQ(p.slider("slider_SrcSpd")->position(), 4) << "it shows where it goes back to";
  orva::test::click(p.rig->find("Img_IsScreen"));
  EXPECT_EQ(p.panel().screenPicture(), "CbS_D");
  EXPECT_TRUE(p.slider("slider_SrcSpd")->isEnabled());
  EXPECT_EQ(p.written->back().WheelScrollLines, 5);
}

// The keyboard alone: Tab walks the sliders and boxes, an arrow moves a
// slider by one step (a release), Space ticks a box.
TEST(PointerPanel, WorksFromTheKeyboard) {
  PointerRig p;
  QWidget& page = *p.rig->page;
  page.activateWindow();
  p.slider("slider_Spd")->setFocus(Qt::TabFocusReason);
  QStringList reached{page.focusWidget()->objectName()};
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(page.focusWidget(), Qt::Key_Tab);
    reached << page.focusWidget()->objectName();
  }
  EXPECT_EQ(reached, (QStringList{"slider_Spd", "lbl_IsControl", "slider_DbSpd", "slider_SrcSpd", "lbl_IsScreen"}));
  QTest::keyClick(p.slider("slider_DbSpd"), Qt::Key_Right);
  EXPECT_EQ(p.written->back().DoubleClickSpeed, 410);  // step 8
  QTest::keyClick(p.rig->find("lbl_IsControl"), Qt::Key_Space);
  EXPECT_EQ(p.written->back().MouseSpeed, 0);
}

TEST(PointerPanel, EachHintSaysWhereItsSettingWent) {
  struct Case {
    const char* name;
    std::optional<std::string> desktopFailure;
    QString speed;  // the speed slider's hint after a change
    QString wheel;  // the wheel's, which only the file holds
  } cases[] = {
      {"applied", std::nullopt, "Applied to the desktop.",
       "Kept by orva-config only: this desktop has no such setting to apply it to."},
      {"refused", "the value is out of range", "Not applied: desktop: the value is out of range.",
       "Kept by orva-config only: this desktop has no such setting to apply it to."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointerRig p(c.desktopFailure);
    EXPECT_TRUE(p.slider("slider_Spd")->statusTip().isEmpty()) << "nothing is claimed before a write";
    p.release("slider_Spd", 60);
    EXPECT_EQ(p.slider("slider_Spd")->statusTip(), c.speed);
    EXPECT_EQ(p.slider("slider_SrcSpd")->statusTip(), c.wheel);
    EXPECT_EQ(p.rig->find("lbl_IsScreen")->statusTip(), c.wheel);
    EXPECT_EQ(pointerProblemHint(*p.source->lastWrite(), 1).isEmpty(), !c.desktopFailure);
  }
}

}  // namespace
}  // namespace orva::gui
