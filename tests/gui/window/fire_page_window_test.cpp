// The fire page in the window, on the virtual mouse: reached from the
// button menu of profile 2, its first opening reads the fire macros (and
// stays closed when that fails, so that Apply never writes fire macros it
// did not read); Confirm writes the fire areas at once, reads them back and
// leaves the button's code to Apply; Cancel and Esc write nothing and undo
// the page's edits; a read forgets the fire macros, so that the page reads
// them again and Apply never writes an older copy; a mouse lost while it is
// open takes the window to its no-mouse state.
#include <gtest/gtest.h>

#include "WindowRig.h"
#include "core/session/SettingEdits.h"
#include "gui/device/DeviceJob.h"
#include "gui/assign/KeyMenu.h"
#include "gui/pages/fire/FirePage.h"
#include "gui/pages/profile/ProfilePage.h"
#include "support/PointerEvents.h"

namespace orva::gui::test {
namespace {

using orva::test::click;

constexpr int kDirectory = 1280;
constexpr int kBlockSize = 24;
constexpr int kProfile2Codes = 64 + 27;

OrgSettings withGunItems() {
  OrgSettings org = shippedSettings();
  showGunItems(org);
  return org;
}

ProfilePage& profilePage(MainWindow& w) { return static_cast<ProfilePage&>(w.page(PageId::Profile2)); }
FirePage& firePage(MainWindow& w) { return static_cast<FirePage&>(w.page(PageId::Fire)); }

// Profile 2, the menu of button `button`, its "Fire Macro" entry.
void chooseFireMacro(MainWindow& w, int button) {
  w.pageButtonClicked(PageId::Profile2);
  click(profilePage(w).key(button));
  MenuPanel& main = profilePage(w).menu().panel(0);
  ASSERT_TRUE(main.isVisible());
  for (int i = 0; i < static_cast<int>(main.entries().size()); ++i) {
    if (main.entries()[i].name != "Key_FireMacro") continue;
    QTest::mouseClick(&main, Qt::LeftButton, {}, main.entryRect(i).center());
    return;
  }
  FAIL() << "no Fire Macro entry";
}

// The page opened for `button`, its fire macros read.
void openFirePage(WindowRig& rig, int button) {
  chooseFireMacro(*rig.window, button);
  ASSERT_TRUE(rig.waitFor("fire directory"));
  ASSERT_EQ(rig.window->currentPage(), PageId::Fire);
}

void typeShots(MainWindow& w, const char* shots) {
  auto* field = firePage(w).findChild<NumberEdit*>("Edt_FireCnt1");
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, shots);
  QTest::keyClick(field, Qt::Key_Return);
}

void apply(WindowRig& rig) {
  click(rig.window->buttons().button(CommonAction::Apply));
  ASSERT_TRUE(rig.waitFor("apply"));
}

// Another program writes `value` at `address` of the mouse (orvactl set),
// between the window's own exchanges.
class AnotherProgramWrites final : public DeviceJob {
 public:
  AnotherProgramWrites(int address, std::uint8_t value) : address_(address), value_(value) {}
  QString name() const override { return "another program"; }
  void start(const Document&) override {}
  void run(JobContext& context) override {
    HidDevice& device = context.device();
    device.SendCommand(Command::Begin);
    device.SendCommand(Command::Status);
    const std::array<std::uint8_t, 1> byte{value_};
    device.WriteBlock(static_cast<std::uint16_t>(address_), 1, byte);
    device.SendCommand(Command::SystemReload);
    device.SendCommand(Command::End);
  }
  void finish(JobHost&) override {}

 private:
  int address_;
  std::uint8_t value_;
};

TEST(FirePageOnTheMouse, TheFirstOpeningReadsTheFireMacrosOrStaysClosed) {
  for (const bool answers : {true, false}) {
    SCOPED_TRACE(answers ? "read" : "the mouse stops answering");
    VirtualMouse::Memory memory = *builtInDefaultImage(1);
    memory[kDirectory + 1] = 0x33;  // fire macro 1, as no default holds it
    WindowRig rig(true, withGunItems(), {}, memory);
    ASSERT_TRUE(rig.firstPoll());
    MainWindow& w = *rig.window;
    VirtualFaults faults;
    faults.noAck = !answers;
    rig.mouse->setFaults(faults);
    chooseFireMacro(w, 4);
    ASSERT_TRUE(rig.waitFor("fire directory"));
    EXPECT_EQ(w.currentPage(), answers ? PageId::Fire : PageId::Profile2);
    EXPECT_EQ(w.document().params().FireDirectoryLoaded, answers);
    EXPECT_EQ(WindowRig::messageTexts().size(), answers ? 0 : 1);
    WindowRig::closeMessages();

    // Apply writes the fire macros only when they were read: else it would
    // write the defaults over the mouse's.
    rig.mouse->setFaults({});
    w.pageButtonClicked(PageId::Profile1);
    apply(rig);
    EXPECT_EQ(rig.mouse->memory()[kDirectory + 1], 0x33);
  }
}

TEST(FirePageOnTheMouse, ConfirmWritesTheFireMacrosAndApplyTheButtonsCode) {
  WindowRig rig(true, withGunItems());
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  const auto code = [&] {
    const auto& m = rig.mouse->memory();
    return std::vector<int>{m[kProfile2Codes + 9], m[kProfile2Codes + 10], m[kProfile2Codes + 11]};
  };
  const std::vector<int> before = code();
  openFirePage(rig, 4);
  click(firePage(w).gunButton(2));
  typeShots(w, "4");
  click(firePage(w).findChild<QWidget*>("Btn_FireConfirm"));
  ASSERT_TRUE(rig.waitFor("fire confirm"));
  EXPECT_TRUE(WindowRig::messageTexts().isEmpty());
  EXPECT_EQ(w.currentPage(), PageId::Profile2);
  EXPECT_EQ(profilePage(w).keyCaption(4), "M16");
  // Fire macro 2's block holds 4 shots (count operand 3) in the mouse.
  const auto& block = w.document().params().fireMacroBlocks[1];
  EXPECT_TRUE(std::equal(block.begin(), block.end(), rig.mouse->memory().begin() + kDirectory + kBlockSize));
  EXPECT_EQ(fire::FillPhaseFields(block).fields.count, 4);
  EXPECT_EQ(code(), before) << "the code waits for Apply";
  EXPECT_TRUE(w.buttons().button(CommonAction::Apply)->mark().isValid());

  apply(rig);
  EXPECT_EQ(code(), (std::vector<int>{0x0C, 0x02, 0x02}));
  EXPECT_FALSE(w.buttons().button(CommonAction::Apply)->mark().isValid());
}

// Cancel reads as "discard": the edits made since the page opened go (a
// shot count, an offset, a colour), those confirmed before stay, and Apply
// writes no fire macro.
TEST(FirePageOnTheMouse, CancelAndEscDiscardThePagesEditsAndWriteNothing) {
  for (const bool esc : {false, true}) {
    SCOPED_TRACE(esc ? "Esc" : "Cancel");
    WindowRig rig(true, withGunItems());
    ASSERT_TRUE(rig.firstPoll());
    MainWindow& w = *rig.window;
    openFirePage(rig, 4);
    typeShots(w, "3");
    click(firePage(w).findChild<QWidget*>("Btn_FireConfirm"));
    ASSERT_TRUE(rig.waitFor("fire confirm"));
    const ParameterState confirmed = w.document().params();
    const VirtualMouse::Memory before = rig.mouse->memory();

    chooseFireMacro(w, 5);  // known now: shown without a read
    ASSERT_EQ(w.currentPage(), PageId::Fire);
    typeShots(w, "7");
    w.document().edit([](EditableSettings& s) {
      ASSERT_EQ(setFireMacroOffset(s, 1, 1), EditRefusal::None);
      setFireMacroColour(s, 1, {1, 2, 3});
    });
    ASSERT_NE(w.document().params().fireMacroBlocks, confirmed.fireMacroBlocks);
    if (esc) {
      QTest::keyClick(firePage(w).findChild<QWidget*>("Edt_FireCnt1"), Qt::Key_Escape);
    } else {
      click(firePage(w).findChild<QWidget*>("Btn_FireExit"));
    }
    EXPECT_EQ(w.currentPage(), PageId::Profile2);
    const ParameterState& now = w.document().params();
    EXPECT_EQ(now.fireMacroBlocks, confirmed.fireMacroBlocks);
    EXPECT_EQ(now.model.edt_YOffset, confirmed.model.edt_YOffset);
    EXPECT_EQ(now.model.edt_FireMacroColor, confirmed.model.edt_FireMacroColor);
    EXPECT_EQ(fire::FillPhaseFields(now.fireMacroBlocks[0]).fields.count, 3);

    apply(rig);  // the button's gun code, nothing of the fire macros
    EXPECT_TRUE(std::equal(before.begin() + kDirectory, before.begin() + kDirectory + 256,
                           rig.mouse->memory().begin() + kDirectory));
  }
}

// The fire macros the mouse holds change behind the window (another
// program); the window's Read makes its copy unknown: Apply leaves the
// mouse's fire macros alone, and the page reads them again on opening.
TEST(FirePageOnTheMouse, AReadForgetsTheFireMacrosSoApplyNeverWritesAnOlderCopy) {
  constexpr int kMacro2Count = kDirectory + kBlockSize + 3;
  WindowRig rig(true, withGunItems());
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  openFirePage(rig, 4);
  click(firePage(w).findChild<QWidget*>("Btn_FireExit"));
  w.controller().submit(std::make_shared<AnotherProgramWrites>(kMacro2Count, 99));
  ASSERT_TRUE(rig.waitFor("another program"));
  ASSERT_EQ(rig.mouse->memory()[kMacro2Count], 99);

  click(w.buttons().button(CommonAction::Read));
  ASSERT_TRUE(rig.waitFor("read"));
  EXPECT_TRUE(WindowRig::messages().isEmpty()) << "nothing unapplied to ask about";
  EXPECT_FALSE(w.document().params().FireDirectoryLoaded);
  apply(rig);
  EXPECT_EQ(rig.mouse->memory()[kMacro2Count], 99);

  openFirePage(rig, 4);  // read again
  EXPECT_EQ(w.document().params().fireMacroBlocks[1][3], 99);
}

// A byte of the fire macros the mouse does not take: Confirm says where,
// Apply stays marked, and after a read the page shows what the mouse holds,
// never the macro it refused.
TEST(FirePageOnTheMouse, AConfirmTheMouseDidNotTakeSaysWhereAndIsNeverShownAsHeld) {
  constexpr int kMacro1Count = kDirectory + 3;
  VirtualFaults stuck;
  stuck.stuck = {kMacro1Count};
  WindowRig rig(true, withGunItems(), stuck);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  const std::uint8_t held = rig.mouse->memory()[kMacro1Count];
  openFirePage(rig, 4);
  typeShots(w, "12");
  click(firePage(w).findChild<QWidget*>("Btn_FireConfirm"));
  ASSERT_TRUE(rig.waitFor("fire confirm"));
  EXPECT_EQ(WindowRig::messageTexts(),
            QStringList{"Fail\n\nThe mouse did not take the fire macros: 1 byte(s) still differ after 3 repair passes, "
                        "the first at address 1283; the fire macros were only partly written."});
  WindowRig::closeMessages();
  EXPECT_TRUE(w.buttons().button(CommonAction::Apply)->mark().isValid());
  EXPECT_EQ(rig.mouse->memory()[kMacro1Count], held);

  click(w.buttons().button(CommonAction::Read));
  ASSERT_TRUE(WindowRig::answer("Discard"));
  ASSERT_TRUE(rig.waitFor("read"));
  openFirePage(rig, 4);
  const auto& block = w.document().params().fireMacroBlocks[0];
  EXPECT_TRUE(std::equal(block.begin(), block.end(), rig.mouse->memory().begin() + kDirectory));
  EXPECT_EQ(firePage(w).findChild<NumberEdit*>("Edt_FireCnt1")->text().toInt(), fire::FillPhaseFields(block).fields.count);
  EXPECT_NE(fire::FillPhaseFields(block).fields.count, 12);
}

// The keyboard alone: Space on a button label opens its menu, the arrows
// reach "Fire Macro", Enter opens the page; Tab then visits the guns, the
// phase fields and the page's own buttons, never the buttons the page
// covers; Space chooses a gun, and Cancel leads back.
TEST(FirePageOnTheMouse, WorksFromTheKeyboardAlone) {
  WindowRig rig(true, withGunItems());
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  w.pageButtonClicked(PageId::Profile2);
  SkinnedButton* key4 = profilePage(w).key(4);
  key4->setFocus(Qt::TabFocusReason);
  QTest::keyClick(key4, Qt::Key_Space);
  MenuPanel& main = profilePage(w).menu().panel(0);
  ASSERT_TRUE(main.isVisible());
  for (int i = 0; i < 10 && (main.highlighted() < 0 || main.entries()[main.highlighted()].name != "Key_FireMacro");
       ++i) {
    QTest::keyClick(&main, Qt::Key_Down);
  }
  QTest::keyClick(&main, Qt::Key_Return);
  ASSERT_TRUE(rig.waitFor("fire directory"));
  ASSERT_EQ(w.currentPage(), PageId::Fire);

  QSet<QString> reached;
  for (int i = 0; i < 60; ++i) {
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Tab);
    if (QWidget* focus = w.focusWidget()) reached << focus->objectName();
  }
  for (const char* name : {"Btn_Fire1", "Btn_Fire7", "Edt_FireCnt1", "Edt_FireY1", "Edt_FireY1Offset",
                           "Edt_FireTime1", "IB_FireColor1", "lbl_FireRKFS1", "Btn_FireConfirm", "Btn_FireExit",
                           "Btn_Exit"}) {
    EXPECT_TRUE(reached.contains(name)) << name;
  }
  for (const char* name : {"Btn_Apply", "Btn_Read", "Btn_Second", "Key4", "Edt_FireCnt2"}) {
    EXPECT_FALSE(reached.contains(name)) << name << " lies under the page or is not in use";
  }

  SkinnedButton* gun7 = firePage(w).gunButton(7);
  gun7->setFocus(Qt::TabFocusReason);
  QTest::keyClick(gun7, Qt::Key_Space);
  EXPECT_EQ(firePage(w).SelectedGun(), 7);
  QWidget* cancel = firePage(w).findChild<QWidget*>("Btn_FireExit");
  cancel->setFocus(Qt::TabFocusReason);
  QTest::keyClick(cancel, Qt::Key_Return);
  EXPECT_EQ(w.currentPage(), PageId::Profile2);
}

TEST(FirePageOnTheMouse, AMouseLostWhileItIsOpenEndsInTheNoMouseState) {
  WindowRig rig(true, withGunItems());
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  openFirePage(rig, 4);
  VirtualFaults gone;
  gone.unplugAfter = 0;
  rig.mouse->setFaults(gone);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.currentPage() == PageId::Profile1; }, 10000));
  EXPECT_FALSE(w.document().params().FireDirectoryLoaded) << "read again from the next mouse";
  EXPECT_TRUE(w.covered());
  EXPECT_TRUE(w.buttons().button(CommonAction::Apply)->isVisible()) << "the page's cover of the buttons is gone";
}

}  // namespace
}  // namespace orva::gui::test
