// The main window with and without a mouse: the no-device state and its
// dialogs, page switching behind the device gate, the cycles on the
// buttons, and switching languages.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QListWidget>

#include "WindowRig.h"
#include "core/io/FileIo.h"
#include "core/macros/MacroReferenceCode.h"
#include "core/params/Checksum.h"
#include "core/skin/Languages.h"
#include "gui/device/jobs/ApplyJob.h"
#include "gui/device/jobs/FireConfirmJob.h"
#include "gui/device/jobs/FireDirectoryJob.h"
#include "core/session/SettingEdits.h"
#include "gui/device/jobs/SaveJob.h"
#include "gui/device/jobs/WriteImageJob.h"
#include "gui/pages/macro/MacroPage.h"
#include "gui/pages/profile/ProfilePage.h"
#include "gui/widgets/Cover.h"
#include "gui/texts/WindowTexts.h"
#include "support/PointerEvents.h"
#include "support/FakeInputCapture.h"
#include "support/TempFolder.h"

namespace orva::gui::test {
namespace {

using orva::test::click;
using orva::test::enter;
using orva::test::leave;

// The device-lost box as messageTexts reports it: title and body joined by a blank line, the same
// form the Fail messages below take (title, "\n\n", reason).
const QString kDeviceLost = "Please Connect the USB Device\n\nPlease check your device is attached to USB port";
// Only the title of the box that refuses a device action; tests match it as a prefix because the
// body after it names the reason, which varies.
const QString kNoDevice = "Finding the specified device";

// Common actions (Apply, Read, the language buttons and so on) and page buttons are looked up
// through two different calls on the same button bar, so each kind gets its own overload.
SkinnedButton* pageButton(MainWindow& w, CommonAction action) { return w.buttons().button(action); }
SkinnedButton* pageButton(MainWindow& w, PageId page) { return w.buttons().pageButton(page); }
// The cast holds only while the page registered for Profile1 is a ProfilePage; the tests use it
// for key captions, key widgets and the option pictures.
ProfilePage& profilePage(MainWindow& w) { return static_cast<ProfilePage&>(w.page(PageId::Profile1)); }

// With nothing plugged, the first poll must end with the device-lost box up, the cover over the
// page and the built-in defaults shown beneath it.
TEST(MainWindowWithoutMouse, ShowsTheDefaultsCoveredWithTheDeviceLostDialog) {
  WindowRig rig(/*plugged=*/false);
  ASSERT_TRUE(rig.firstPoll());
  EXPECT_EQ(WindowRig::messageTexts(), QStringList{kDeviceLost});
  MainWindow& w = *rig.window;
  EXPECT_TRUE(w.covered());
  EXPECT_TRUE(w.NoDeviceState());
  // No mouse was read, yet the profile page is filled from built-in image 1, so key 1 already
  // reads "Left Click".
  EXPECT_EQ(profilePage(w).keyCaption(1), "Left Click");  // default image 1
  // The cover lies over the page's controls, the common buttons over it.
  const auto topAt = [&](QWidget* control) { return w.childAt(control->geometry().center())->objectName(); };
  // "Disable_All" is the cover's object name, the same name later tests look it up by.
  EXPECT_EQ(topAt(profilePage(w).key(1)), "Disable_All");
  EXPECT_EQ(topAt(w.buttons().button(CommonAction::Apply)), "Btn_Apply");
  // The regular poll keeps running so a mouse plugged in later is found, while the first-poll
  // timer has stopped once the first poll is done.
  EXPECT_TRUE(w.controller().DevTimer().isActive());
  EXPECT_FALSE(w.controller().DevTimerFirst().isActive());
}

TEST(MainWindowWithoutMouse, EveryDeviceButtonAnswersFindingTheDevice) {
  WindowRig rig(false);
  ASSERT_TRUE(rig.firstPoll());
  WindowRig::closeMessages();
  MainWindow& w = *rig.window;
  // Two page buttons and six common actions, each of which needs a mouse; Default2 is among them.
  const SkinnedButton* buttons[] = {
      pageButton(w, PageId::Led),           pageButton(w, PageId::Advanced),      pageButton(w, CommonAction::Read),
      pageButton(w, CommonAction::Apply),   pageButton(w, CommonAction::Confirm), pageButton(w, CommonAction::Default2),
      pageButton(w, CommonAction::Save),    pageButton(w, CommonAction::Load)};
  for (const SkinnedButton* button : buttons) {
    SCOPED_TRACE(button->objectName().toStdString());
    click(const_cast<SkinnedButton*>(button));
    // The box appears through the event loop, not during the click, so the count is polled for up
    // to 2 s.
    QTRY_COMPARE_WITH_TIMEOUT(WindowRig::messageTexts().size(), 1, 2000);
    // The message says why, not only "Finding the specified device".
    EXPECT_TRUE(WindowRig::messageTexts().front().startsWith(kNoDevice + "\n\nNo mouse is connected"));
    WindowRig::closeMessages();
    // After each refusal the window stays put: Profile 1 current, group 0 shown, and the window
    // still open even after Confirm, which with a mouse applies and then closes.
    EXPECT_EQ(w.currentPage(), PageId::Profile1);
    EXPECT_TRUE(w.group(0).isVisible());
    EXPECT_TRUE(w.isVisible());  // Confirm did not close the window
  }
}

TEST(MainWindowWithoutMouse, TheCoverShowsAndAClickOnAControlSaysWhy) {
  WindowRig rig(false);
  ASSERT_TRUE(rig.firstPoll());
  WindowRig::closeMessages();
  MainWindow& w = *rig.window;
  // The cover is found by object name; its caption and the hint line both begin with the same
  // no-mouse text.
  auto* cover = w.findChild<Cover*>("Disable_All");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->caption(), "No mouse connected");
  EXPECT_TRUE(w.findChild<QLabel*>("lbl_Content")->text().startsWith("No mouse connected"));
  // A click on a button label under the cover says why nothing happens...
  const QPoint label = profilePage(w).key(1)->geometry().center();
  QTest::mouseClick(cover, Qt::LeftButton, {}, cover->mapFrom(&w, label));
  // A click over a control that the cover hides must answer with one box naming the missing mouse.
  QTRY_COMPARE_WITH_TIMEOUT(WindowRig::messageTexts().size(), 1, 2000);
  EXPECT_TRUE(WindowRig::messageTexts().front().startsWith(kNoDevice + "\n\nNo mouse is connected"));
  WindowRig::closeMessages();
  // ... one on the background drags the window instead.
  QTest::mouseClick(cover, Qt::LeftButton, {}, QPoint(w.width() / 2, 140));
  // Lets any queued box appear before the check, so an empty list really means none was shown.
  QApplication::processEvents();
  EXPECT_TRUE(WindowRig::messages().isEmpty());
  // The cover speaks the window's language.
  w.Btn_LangClick(2);
  // Language 2 is the one whose texts are Russian, as this caption shows; the cover picks up the
  // switch at once.
  EXPECT_EQ(cover->caption(), QString::fromUtf8("Мышь не подключена"));
}

// The macro library needs no mouse: its page opens uncovered and its list
// takes clicks, while Apply and the pages that need a mouse still say why
// not; the profile button leads back to the covered no-device page.
TEST(MainWindowWithoutMouse, TheMacroPageOpensWhileApplyAndOtherPagesStillRefuse) {
  orva::test::TempFolder folder;
  OrgSettings org = shippedSettings();
  // The settings path points into a fresh temporary folder, so files the window keeps there start
  // empty for this test alone.
  org.Path = folder.path().string() + "/";
  WindowRig rig(false, org);
  ASSERT_TRUE(rig.firstPoll());
  WindowRig::closeMessages();
  MainWindow& w = *rig.window;
  auto& page = static_cast<MacroPage&>(w.page(PageId::Macro));
  // A macro is created first and showDocument refreshes the page, so the library list has one row
  // to click.
  ASSERT_TRUE(page.session().library().newMacro("Offline").ok());
  page.showDocument();

  click(pageButton(w, PageId::Macro));
  QApplication::processEvents();
  // Switching to the macro page needs no mouse, so no box appears.
  EXPECT_TRUE(WindowRig::messages().isEmpty());
  EXPECT_EQ(w.currentPage(), PageId::Macro);
  EXPECT_FALSE(w.covered());
  QListWidget& list = page.library().list();
  // childAt at the list's centre returns the list's viewport, whose parent is the list; a cover on
  // top would be returned instead.
  EXPECT_EQ(w.childAt(list.mapTo(&w, list.rect().center()))->parentWidget(), &list);  // the viewport, no cover
  // A language switch keeps it.
  w.Btn_LangClick(3);
  EXPECT_TRUE(page.isVisible());
  EXPECT_FALSE(w.covered());
  // Back to language 1 so the English prefix checks below hold.
  w.Btn_LangClick(1);

  // A common action and a page button that both need a mouse still refuse here, and the macro page
  // stays current after each.
  for (SkinnedButton* button : {pageButton(w, CommonAction::Apply), pageButton(w, PageId::Led)}) {
    SCOPED_TRACE(button->objectName().toStdString());
    click(button);
    QTRY_COMPARE_WITH_TIMEOUT(WindowRig::messageTexts().size(), 1, 2000);
    EXPECT_TRUE(WindowRig::messageTexts().front().startsWith(kNoDevice));
    WindowRig::closeMessages();
    EXPECT_EQ(w.currentPage(), PageId::Macro);
  }

  // Back to the no-device page, where assigning a button still says why not.
  click(pageButton(w, PageId::Profile1));
  QApplication::processEvents();
  EXPECT_TRUE(WindowRig::messages().isEmpty());
  EXPECT_EQ(w.currentPage(), PageId::Profile1);
  EXPECT_TRUE(w.covered());
  auto* cover = w.findChild<Cover*>("Disable_All");
  // This time the click lands above key 2, again through the cover, with the same refusal
  // expected.
  QTest::mouseClick(cover, Qt::LeftButton, {}, cover->mapFrom(&w, profilePage(w).key(2)->geometry().center()));
  QTRY_COMPARE_WITH_TIMEOUT(WindowRig::messageTexts().size(), 1, 2000);
  EXPECT_TRUE(WindowRig::messageTexts().front().startsWith(kNoDevice));
  WindowRig::closeMessages();
}

// A mouse lost while the macro page is shown leaves that page open and
// uncovered, the macro being edited in reach; the no-device state holds.
TEST(MainWindowWithMouse, AMouseLostOnTheMacroPageLeavesItOpen) {
  orva::test::TempFolder folder;
  OrgSettings org = shippedSettings();
  org.Path = folder.path().string() + "/";
  WindowRig rig(true, org);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  click(pageButton(w, PageId::Macro));
  QTRY_COMPARE_WITH_TIMEOUT(w.currentPage(), PageId::Macro, 2000);
  VirtualFaults gone;
  gone.unplugAfter = 0;
  rig.mouse->setFaults(gone);
  // The poll must notice the lost mouse on its own; up to 10 s is allowed for the no-device state.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.NoDeviceState(); }, 10000));
  // The device-lost box still appears even though the macro page stays open.
  QTRY_COMPARE_WITH_TIMEOUT(WindowRig::messageTexts(), QStringList{kDeviceLost}, 2000);
  WindowRig::closeMessages();
  EXPECT_EQ(w.currentPage(), PageId::Macro);
  EXPECT_TRUE(w.page(PageId::Macro).isVisible());
  EXPECT_FALSE(w.covered());
  // Profile 1 leads back to the covered no-device page.
  click(pageButton(w, PageId::Profile1));
  QTRY_COMPARE_WITH_TIMEOUT(w.currentPage(), PageId::Profile1, 2000);
  EXPECT_TRUE(w.covered());
}

// A read that repairs a section never does so silently.
TEST(MainWindowWithMouse, AReadThatRepairsASectionSaysWhichSettingsAreDefaults) {
  VirtualMouse::Memory memory = *builtInDefaultImage(1);
  memory[73] ^= 0x5A;  // a byte of the button functions: the Profile checksum fails
  // The damaged image becomes the virtual mouse's memory, so the first poll's read meets the
  // failing checksum.
  WindowRig rig(true, shippedSettings(), {}, memory);
  ASSERT_TRUE(rig.firstPoll());
  // Exactly one box, and it must name the repaired section; the streamed text shows what it said
  // when it does not.
  QTRY_COMPARE_WITH_TIMEOUT(WindowRig::messageTexts().size(), 1, 2000);
  EXPECT_TRUE(WindowRig::messageTexts().front().contains("the button functions"))
      << WindowRig::messageTexts().front().toStdString();
}

TEST(MainWindowWithMouse, ReadsTheMouseWhenItAppearsAndUncovers) {
  VirtualMouse::Memory memory = *builtInDefaultImage(1);
  WindowRig rig(true, shippedSettings(), {}, memory);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  // With a good image nothing is reported, the cover is gone and the no-device state is off.
  EXPECT_TRUE(WindowRig::messages().isEmpty());
  EXPECT_FALSE(w.covered());
  EXPECT_FALSE(w.NoDeviceState());
  // Key 1 is on top at its own centre, which only holds once the cover is removed.
  EXPECT_EQ(w.childAt(profilePage(w).key(1)->geometry().center()), profilePage(w).key(1));
  EXPECT_TRUE(w.controller().mouseOpen());
  EXPECT_EQ(profilePage(w).keyCaption(1), "Left Click");
  EXPECT_EQ(profilePage(w).keyCaption(2), "Middle Click");
}

TEST(MainWindowWithMouse, ThePollRestsWhileAMacroIsRecorded) {
  orva::test::TempFolder folder;
  OrgSettings org = shippedSettings();
  org.Path = folder.path().string() + "/";
  auto feed = std::make_shared<orva::test::CaptureFeed>();
  // fakeCaptures feeds recorded input from the test's CaptureFeed, so recording can start without
  // real input capture.
  WindowRig rig(true, org, {}, std::nullopt, orva::test::fakeCaptures(feed));
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  auto& page = static_cast<MacroPage&>(w.page(PageId::Macro));
  ASSERT_TRUE(page.session().library().newMacro("Rec").ok());
  page.showDocument();
  // Selecting row 0 picks the macro that recording goes into.
  page.library().list().setCurrentRow(0);
  ASSERT_TRUE(w.controller().DevTimer().isActive());

  page.toggleRecording();
  ASSERT_TRUE(page.recording().recording());
  // Starting a recording stops the poll timer at once.
  EXPECT_FALSE(w.controller().DevTimer().isActive());
  // waitFor must time out across four poll periods: a single poll in that time would fail the
  // test.
  EXPECT_FALSE(rig.waitFor("poll", 4 * WindowRig::kPollMs)) << "no poll while recording";

  page.toggleRecording();
  // Ending the recording restarts the timer, and a poll follows.
  EXPECT_TRUE(w.controller().DevTimer().isActive());
  EXPECT_TRUE(rig.waitFor("poll"));
}

// A button that plays a library macro plays what the library holds now: the
// macro recorded again marks Apply, and Apply writes the slot.
TEST(MainWindowWithMouse, AButtonPlaysTheLibrarysMacroAsItIsNow) {
  orva::test::TempFolder folder;
  OrgSettings org = shippedSettings();
  org.Path = folder.path().string() + "/";
  WindowRig rig(true, org);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  MacroSession& session = static_cast<MacroPage&>(w.page(PageId::Macro)).session();
  // record stores a one-event macro in library slot 0 and calls libraryEdited, through which the
  // window learns the library changed.
  const auto record = [&](std::uint8_t event) {
    MacroData data{};
    data[1] = 2;  // one content byte
    data[2] = event;
    // The checksum covers bytes 1 and 2, so a new event value also changes it and the stored
    // record differs as a whole.
    data[3] = checksumOf(std::span(data).subspan(1, 2));
    ASSERT_TRUE(session.library().storeData(0, data).ok());
    session.libraryEdited();
  };
  // "Stale" is created and recorded with 0xA1 before any button refers to it.
  ASSERT_TRUE(session.library().newMacro("Stale").ok());
  session.libraryEdited();
  record(0xA1);
  w.document().edit([&](EditableSettings& s) {
    // Profile 1, button 1 is set to play library record 0; any refusal fails the test inside the
    // edit.
    ASSERT_EQ(assignLibraryMacro(s, 1, 1, session.library().record(0)), EditRefusal::None);
  });
  click(pageButton(w, CommonAction::Apply));
  ASSERT_TRUE(rig.waitFor("apply"));
  // The button's profile code refers to where the macro lives on the mouse; macroReferenceAddress
  // yields that address, or nothing if the code is not such a reference.
  const auto address = macroReferenceAddress(w.document().params().ProfileCodes1[1]);
  ASSERT_TRUE(address);
  const auto held = [&] {
    // held parses one record's bytes out of the virtual mouse's memory, located from that address,
    // so the test compares what the mouse holds with the library's record.
    return MacroRecord::fromBytes(std::span(rig.mouse->memory()).subspan(*address - 33, kMacroRecordSize));
  };
  EXPECT_EQ(held(), session.library().record(0));
  // Once Apply has written everything, Apply's mark is cleared.
  EXPECT_FALSE(pageButton(w, CommonAction::Apply)->mark().isValid());

  record(0xB2);  // recorded again
  // Only the library changed, not the settings, yet Apply is marked again, because the button
  // plays the library's record as it is now.
  EXPECT_TRUE(pageButton(w, CommonAction::Apply)->mark().isValid());
  click(pageButton(w, CommonAction::Apply));
  ASSERT_TRUE(rig.waitFor("apply"));
  EXPECT_EQ(held(), session.library().record(0));
  // Byte 2 is the event byte, so the mouse now holds the second recording, 0xB2, not 0xA1.
  EXPECT_EQ(held().data[2], 0xB2);
  EXPECT_FALSE(pageButton(w, CommonAction::Apply)->mark().isValid());
}

// orvactl (or a second window) changes the library while the window is
// open: the window shows what the file holds and its changes keep the
// other program's.
TEST(MainWindowWithoutMouse, AnotherProgramsLibraryChangesAreShownAndKept) {
  WindowRig rig(false);
  // Macro.bin in the rig's folder is the library file that both the window and the second
  // MacroLibrary below open.
  const auto file = rig.files / "Macro.bin";
  ASSERT_TRUE(rig.firstPoll());
  WindowRig::closeMessages();
  MainWindow& w = *rig.window;
  auto& page = static_cast<MacroPage&>(w.page(PageId::Macro));
  MacroSession& session = page.session();
  ASSERT_TRUE(session.library().newMacro("Mine").ok());
  page.showDocument();
  click(pageButton(w, PageId::Macro));
  QListWidget& list = page.library().list();
  ASSERT_EQ(list.count(), 1);
  list.setCurrentRow(0);
  ASSERT_EQ(session.shown(), 0);

  // A separate MacroLibrary on the same file plays the other program; CheckPCMacro must succeed
  // before it changes anything.
  MacroLibrary other(file);
  ASSERT_TRUE(other.CheckPCMacro().ok());
  ASSERT_TRUE(other.newMacro("Theirs").ok());
  // The window notices the file change within 5 s, lists both macros and says so on the hint line.
  QTRY_COMPARE_WITH_TIMEOUT(list.count(), 2, 5000);
  EXPECT_EQ(list.item(1)->text(), "Theirs");
  EXPECT_EQ(w.findChild<QLabel*>("lbl_Content")->text(),
            windowText(WindowText::LibraryChangedOnDisk, 1));
  // The shown index stays 0 because "Mine" is still first.
  EXPECT_EQ(session.shown(), 0);

  // The other program renames and deletes the macro shown: the window
  // shows none, and its next change keeps the other's work.
  ASSERT_TRUE(other.newMacro("First").ok());
  // After "First" is added, index 0 is still "Mine", so renaming and removing index 0 takes away
  // the very macro the window shows.
  ASSERT_TRUE(other.rename(0, "Renamed").ok());
  ASSERT_TRUE(other.remove(0).ok());  // "Mine", renamed there, goes
  // The list reloads with "Theirs" now first.
  QTRY_COMPARE_WITH_TIMEOUT(list.item(0)->text(), QString("Theirs"), 5000);
  // shown() is now empty, since the macro it pointed at is gone.
  EXPECT_FALSE(session.shown());
  ASSERT_TRUE(session.library().newMacro("Next").ok());
  // "Next" is appended after the other program's two macros, so the window's write does not drop
  // their work.
  EXPECT_EQ(session.library().names(), (std::vector<std::string>{"Theirs", "First", "Next"}));
  MacroLibrary onDisk(file);
  ASSERT_TRUE(onDisk.CheckPCMacro().ok());
  // The file on disk holds the same three names in the same order as the window's library.
  EXPECT_EQ(onDisk.names(), session.library().names());
}

TEST(MainWindowWithMouse, PageButtonsSwitchGroupsAndMarkTheCurrentPage) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  struct Row {
    PageId page;
    int group;
  };
  // Each page with the widget group expected to be visible; both profiles share group 0, so the
  // Profile2 row checks the same group as Profile1.
  const Row rows[] = {{PageId::Led, 2},
                      {PageId::Advanced, 1},
                      {PageId::Macro, 3},
                      {PageId::Profile2, 0},
                      {PageId::Profile1, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.page));
    click(pageButton(w, row.page));
    EXPECT_EQ(w.currentPage(), row.page);
    // Exactly one of groups 0 to 4 is visible after each switch.
    for (int g = 0; g < 5; ++g) EXPECT_EQ(w.group(g).isVisible(), g == row.group) << "group " << g;
    // SetS_03 is the current-page picture; hovering shows SetS_02 and leaving restores SetS_01.
    EXPECT_EQ(pageButton(w, row.page)->shownPicture(), "SetS_03");
    // Hovering another page button and leaving it keeps the current one marked.
    SkinnedButton* other = pageButton(w, row.page == PageId::Advanced ? PageId::Profile1 : PageId::Advanced);
    enter(other);
    EXPECT_EQ(other->shownPicture(), "SetS_02");
    leave(other);
    EXPECT_EQ(other->shownPicture(), "SetS_01");
    EXPECT_EQ(pageButton(w, row.page)->shownPicture(), "SetS_03");
  }
  // After the loop Profile 1 is current and cb_KeyMode is 0; clicking Profile 2 turns it to 1, so
  // the profile page buttons set which profile is shown.
  EXPECT_EQ(w.document().params().model.cb_KeyMode, 0);
  click(pageButton(w, PageId::Profile2));
  EXPECT_EQ(w.document().params().model.cb_KeyMode, 1);
}

TEST(MainWindowWithMouse, ApplyWritesTheLongPressOptionToTheMouse) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  // The starting value is kept so the checks below hold whichever way the shipped option is set.
  const bool before = w.document().params().model.cb_MidPress;
  QWidget* option = profilePage(w).findChild<QWidget*>("IB_ComboKey1");
  ASSERT_NE(option, nullptr);
  // A click 3 pixels inside the option widget toggles the option in the document.
  QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(w.document().params().model.cb_MidPress, !before);
  // The picture follows the new value: CbS_E when turned on from off, CbS_D when turned off.
  EXPECT_EQ(profilePage(w).optionPicture(1), before ? "CbS_D" : "CbS_E");
  click(pageButton(w, CommonAction::Apply));
  ASSERT_TRUE(rig.waitFor("apply"));
  EXPECT_TRUE(WindowRig::messages().isEmpty());
  // Bit 0 of memory byte 1 holds this option on the mouse; after Apply it must equal the toggled
  // value.
  EXPECT_EQ((rig.mouse->memory()[1] & 1) != 0, !before);
  EXPECT_FALSE(w.covered());
}

TEST(MainWindowWithMouse, AMouseThatIsNotReadyStaysCoveredAndApplySaysFail) {
  VirtualFaults notReady;
  // The virtual mouse reports status 0x55, which the hint line below shows in hexadecimal.
  notReady.status = 0x55;
  WindowRig rig(true, shippedSettings(), notReady);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  EXPECT_TRUE(WindowRig::messages().isEmpty());  // the check ends without a message box
  EXPECT_TRUE(w.covered());
  // ... but the hint line says why nothing can be done, in the window's language.
  auto* hint = w.findChild<QLabel*>("lbl_Content");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), "The mouse is connected but not ready (status 0x55).");
  // The hint is worded again on a language switch, with the same status number.
  w.Btn_LangClick(3);
  EXPECT_EQ(hint->text(), QString::fromUtf8("滑鼠已連接，但尚未就緒（狀態 0x55）。"));
  w.Btn_LangClick(1);
  // Every failure message carries its reason, as orvactl words it.
  click(pageButton(w, CommonAction::Apply));
  ASSERT_TRUE(rig.waitFor("apply"));
  // Apply refuses with the reason and nothing reaches the mouse.
  EXPECT_EQ(WindowRig::messageTexts(), QStringList{"Fail\n\nThe mouse is not ready; nothing was written."});
  WindowRig::closeMessages();
  click(pageButton(w, CommonAction::Default1));
  // Default1 asks first; answering Reset still ends in the same failure, since the mouse is not
  // ready.
  QTRY_VERIFY_WITH_TIMEOUT(WindowRig::answer("Reset"), 2000);
  ASSERT_TRUE(rig.waitFor("default"));
  EXPECT_EQ(WindowRig::messageTexts(), QStringList{"Fail\n\nThe mouse is not ready; nothing was written."});
}

TEST(MainWindowWithMouse, AnApplyTheMouseDidNotTakeSaysWhereInTheWindowsLanguageAndStaysMarked) {
  struct Case {
    int language;
    const char* reason;
  } cases[] = {
      {1, "The mouse did not take what was applied: 1 byte(s) still differ after 3 repair passes, the first at "
          "address 1; the settings are not all applied."},
      {2, "Мышь не приняла применённое: после 3 проходов исправления всё ещё различаются байты (1), первый по "
          "адресу 1; применены не все настройки."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    VirtualFaults faults;
    // Byte 1 keeps its old value whatever is written, so after Apply the read-back differs at
    // address 1 and the repair passes give up.
    faults.stuck = {1};  // the byte of the middle-button option
    WindowRig rig(true, shippedSettings(), faults);
    ASSERT_TRUE(rig.firstPoll());
    MainWindow& w = *rig.window;
    // The language is switched before Apply, so the failure is worded in that language.
    w.Btn_LangClick(c.language);
    // Toggling the option changes byte 1, giving Apply a byte the stuck mouse refuses.
    click(profilePage(w).findChild<QWidget*>("IB_ComboKey1"));
    click(pageButton(w, CommonAction::Apply));
    ASSERT_TRUE(rig.waitFor("apply"));
    // The box's title is Str109 from that language's table; the reason follows after a blank line.
    const QString title = QString::fromStdString(languageTable(c.language).text("Str109"));
    EXPECT_EQ(WindowRig::messageTexts(), QStringList{title + "\n\n" + QString::fromUtf8(c.reason)});
    // Apply stays marked because the mouse does not hold what the window shows.
    EXPECT_TRUE(w.buttons().button(CommonAction::Apply)->mark().isValid());
  }
}

TEST(MainWindowWithMouse, TheFireDirectoryJobBringsTheMousesFireMacros) {
  VirtualFaults silent;
  silent.noAck = true;
  VirtualFaults goesMidRead;
  // After the first read's 50 exchanges, 70 leaves 20 for the directory read, and the expected
  // message puts the break after chunk 15 of 43.
  goesMidRead.unplugAfter = 70;  // the first read takes 50 exchanges; this one breaks in its 16th chunk
  struct Case {
    const char* name;
    VirtualFaults faults;
    bool read;
    QStringList messages;
  } cases[] = {
      {"read", {}, true, {}},
      {"the mouse stops answering", silent, false,
       {"Fail\n\nThe fire macros could not be read from the mouse (the mouse did not answer); the fire page stays "
        "closed."}},
      {"the mouse goes mid-read", goesMidRead, false,
       {"Fail\n\nThe fire macros could not be read from the mouse (the mouse stopped answering after chunk 15 of "
        "43); the fire page stays closed."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VirtualMouse::Memory memory = *builtInDefaultImage(1);
    // Fire memory starts at 1280, so 1281 is byte 1 of fire macro 1's block, checked below as
    // fireMacroBlocks[0][1].
    memory[1281] = 0x33;  // fire macro 1
    WindowRig rig(true, shippedSettings(), {}, memory);
    ASSERT_TRUE(rig.firstPoll());
    MainWindow& w = *rig.window;
    ASSERT_FALSE(w.document().params().FireDirectoryLoaded);  // a parameters-only read leaves it out
    // Faults are set only after the first read, so only the directory read meets them.
    rig.mouse->setFaults(c.faults);
    w.controller().submit(std::make_shared<FireDirectoryJob>());
    ASSERT_TRUE(rig.waitFor("fire directory"));
    // mid(0, 1) compares just the first box, and gives an empty list when none was shown.
    EXPECT_EQ(WindowRig::messageTexts().mid(0, 1), c.messages) << WindowRig::messageTexts().join("|").toStdString();
    EXPECT_EQ(w.document().params().FireDirectoryLoaded, c.read);
    // The block holds 0x33 only when the read went through.
    EXPECT_EQ(w.document().params().fireMacroBlocks[0][1] == 0x33, c.read);
    // Read or not, the directory read leaves nothing for Apply to write.
    EXPECT_FALSE(w.document().differsFromMouse());
  }
}

TEST(MainWindowWithMouse, TheFireConfirmJobWritesTheFireAreasOrSaysWhyNot) {
  struct Case {
    const char* name;
    VirtualFaults faults;
    bool written;
    QStringList messages;
    QString hint;
  };
  VirtualFaults notReady;
  // Status 3 is another status the window takes as not ready.
  notReady.status = 3;
  VirtualFaults silent;
  silent.noAck = true;
  // The first read and the directory's take 100 exchanges; the key slots,
  // offsets and colours 19 more and 17 to read them back, so the
  // directory's write breaks in its eleventh chunk.
  VirtualFaults goesMidWrite;
  // 147 minus the 100 + 19 + 17 = 136 exchanges the comment counts leaves 11 for the directory's
  // write.
  goesMidWrite.unplugAfter = 147;
  VirtualFaults countStuck;
  // 1280 + 9 × 24 + 3 = 1499: the fourth byte of fire macro 10, the address named in the "not
  // taken" message.
  countStuck.stuck = {1280 + 9 * 24 + 3};  // fire macro 10's shot count
  // Nothing written to a mouse that was not ready: Apply writes it all later,
  // and the hint line says so until then.
  const QString notWritten =
      "The mouse was not ready: the fire macros were not written. Apply writes them with the other settings.";
  // Per case: whether the block reaches the mouse, the box shown, and the hint left once the mouse
  // is ready again.
  const Case cases[] = {
      {"written", {}, true, {}, {}},
      {"not ready", notReady, false, {}, notWritten},
      {"silent", silent, false, {"Fail\n\nThe mouse did not answer; the fire macros were not written."}, {}},
      {"gone mid-write", goesMidWrite, false,
       {"Fail\n\nThe mouse stopped answering after chunk 10 of 43; the fire macros were only partly written."}, {}},
      {"not taken", countStuck, false,
       {"Fail\n\nThe mouse did not take the fire macros: 1 byte(s) still differ after 3 repair passes, the first at "
        "address 1499; the fire macros were only partly written."},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowRig rig(true);
    ASSERT_TRUE(rig.firstPoll());
    MainWindow& w = *rig.window;
    // The directory is read first so the working copy holds the mouse's fire macros before one of
    // them is edited.
    w.controller().submit(std::make_shared<FireDirectoryJob>());
    ASSERT_TRUE(rig.waitFor("fire directory"));
    w.document().edit([](EditableSettings& s) {
      // Fire macro 10's shot count becomes 7 in the working copy only; FireConfirmJob is what
      // writes it.
      ASSERT_EQ(setFireMacroField(s, 10, fire::FireField::Count, 7), EditRefusal::None);
    });
    // Faults are set after the read and the edit, so only the confirm meets them.
    rig.mouse->setFaults(c.faults);
    w.controller().submit(std::make_shared<FireConfirmJob>());
    ASSERT_TRUE(rig.waitFor("fire confirm"));
    EXPECT_EQ(WindowRig::messageTexts().mid(0, 1), c.messages);
    const auto& block = w.document().params().fireMacroBlocks[9];
    EXPECT_EQ(fire::FillPhaseFields(block).fields.count, 7) << "the working copy stays";
    // Fire macro 10 is block index 9, starting at 1280 + 216 = 1496 in memory; the bytes match
    // only when written.
    EXPECT_EQ(std::equal(block.begin(), block.end(), rig.mouse->memory().begin() + 1280 + 9 * 24), c.written);
    // Written whole, nothing is left for Apply; else Apply must still write it.
    EXPECT_EQ(w.document().differsFromMouse(), !c.written);
    // An unplugged mouse cannot be made ready again, so those cases end here.
    if (c.faults.unplugAfter) continue;  // the mouse has gone
    rig.mouse->setFaults({});
    // Once the faults are cleared and a poll has run, the hint shows notWritten only for the
    // not-ready case; the other cases expect an empty hint.
    ASSERT_TRUE(rig.waitFor("poll"));  // ready again: the word stays
    EXPECT_EQ(w.findChild<QLabel*>("lbl_Content")->text(), c.hint);
    WindowRig::closeMessages();
  }
}

TEST(MainWindowWithMouse, AReadThatBreaksOffKeepsWhatIsShownAndSaysSo) {
  VirtualFaults faults;
  // 70 minus the first read's 50 leaves 20 exchanges for Read, and the message below puts the
  // break after chunk 15 of 43.
  faults.unplugAfter = 70;  // the first read takes 50 exchanges; Read breaks in its 16th chunk
  WindowRig rig(true, shippedSettings(), faults);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  ASSERT_FALSE(w.covered());
  w.document().edit([](EditableSettings& s) { s.model.cb_MidPress = !s.model.cb_MidPress; });  // an edit
  // The edited model is kept to compare with after the failed read.
  const ParamModel edited = w.document().params().model;
  click(pageButton(w, CommonAction::Read));
  // The edit is unapplied, so Read asks first; Discard lets the read go on.
  ASSERT_TRUE(WindowRig::answer("Discard"));  // the read replaces the edit
  ASSERT_TRUE(rig.waitFor("read"));
  EXPECT_EQ(WindowRig::messageTexts(),
            QStringList{"Fail\n\nThe settings could not be read (the mouse stopped answering after chunk 15 of 43). "
                        "The window shows them as they were before."});
  // The failed read left the document as it was, edit included, although Discard was chosen.
  EXPECT_EQ(w.document().params().model, edited);
}

TEST(MainWindowWithMouse, LoadRefusesAFileThatIsNoProfile) {
  orva::test::TempFolder folder;
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  const VirtualMouse::Memory before = rig.mouse->memory();
  const ParamModel model = w.document().params().model;
  std::string error;
  // An empty file is written so the load meets a file of the wrong size.
  ASSERT_TRUE(writeFileAtomically(folder / "empty.bin", std::vector<std::uint8_t>{}, error));
  w.controller().submit(WriteImageJob::profile(folder / "empty.bin"));
  ASSERT_TRUE(rig.waitFor("load"));
  // The message names the file's path and its size against the 2048 bytes a profile must have.
  EXPECT_EQ(WindowRig::messageTexts(),
            QStringList{"BIN file type error\n\nThis file cannot be loaded as a profile (" +
                        QString::fromStdString((folder / "empty.bin").string()) + " is 0 bytes long, not 2048)."});
  // The wrong size is refused before anything reaches the mouse.
  EXPECT_EQ(rig.mouse->memory(), before);  // an empty file never resets the mouse
  EXPECT_EQ(w.document().params().model, model);
  EXPECT_FALSE(w.covered());
  WindowRig::closeMessages();

  // The dialog offers the folder of the backups taken before each load.
  click(pageButton(w, CommonAction::Load));
  // The open dialog appears through the event loop, so the test waits for the child named
  // OpenDialog1.
  QTRY_VERIFY_WITH_TIMEOUT(w.findChild<QFileDialog*>("OpenDialog1") != nullptr, 2000);
  auto* dialog = w.findChild<QFileDialog*>("OpenDialog1");
  // One sidebar entry must be a folder ending in /backups.
  const bool offered = std::ranges::any_of(dialog->sidebarUrls(), [](const QUrl& url) {
    return url.toLocalFile().endsWith("/backups");
  });
  EXPECT_TRUE(offered);
  // Rejecting closes the dialog so the window is left idle.
  dialog->reject();
}

TEST(MainWindowWithMouse, AForeignIdentityIsRefusedAndLeftUnread) {
  VirtualMouse::Memory memory = *builtInDefaultImage(1);
  // These two bytes are changed in an otherwise good image; the expected box names the
  // manufacturer or product id.
  memory[54] = 1;
  memory[55] = 2;
  WindowRig rig(true, shippedSettings(), {}, memory);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  EXPECT_EQ(WindowRig::messageTexts(), QStringList{"The mouse manufacturer or product id error"});
  EXPECT_TRUE(w.covered());
  EXPECT_TRUE(w.NoDeviceState());
  // The poll waits for the message to be closed.
  EXPECT_FALSE(w.controller().DevTimer().isActive());
  WindowRig::closeMessages();
  EXPECT_TRUE(w.controller().DevTimer().isActive());
}

TEST(MainWindowWithMouse, LoadWritesTheFileAndSaveWritesTheMouse) {
  orva::test::TempFolder folder;
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  // The file's bytes are built-in image 2, which differs from the mouse's image 1, so the write
  // can be seen.
  Image image = *builtInDefaultImage(2);  // differs from image 1 in four bytes
  std::string error;
  ASSERT_TRUE(writeFileAtomically(folder / "two.bin", image, error)) << error;
  w.controller().submit(WriteImageJob::profile(folder / "two.bin"));
  ASSERT_TRUE(rig.waitFor("load"));
  EXPECT_TRUE(WindowRig::messages().isEmpty()) << WindowRig::messageTexts().join("|").toStdString();
  // The mouse's memory starts with the file's bytes.
  EXPECT_TRUE(std::equal(image.begin(), image.end(), rig.mouse->memory().begin()));

  // The path has no extension; the file appears as saved.bin, as read below.
  w.controller().submit(std::make_shared<SaveJob>(folder / "saved"));
  ASSERT_TRUE(rig.waitFor("save"));
  EXPECT_TRUE(WindowRig::messages().isEmpty()) << WindowRig::messageTexts().join("|").toStdString();  // a save that worked says nothing
  EXPECT_FALSE(w.covered());
  // kImageSize bounds the read; the saved bytes must equal what was loaded.
  const auto saved = readWholeFile(folder / "saved.bin", error, kImageSize);
  ASSERT_TRUE(saved) << error;
  EXPECT_TRUE(std::equal(saved->begin(), saved->end(), image.begin()));
}

// The profile shown stays the one Apply makes active: with profile 2 shown
// over the factory image's profile 1, Apply is marked for it.
TEST(MainWindowWithMouse, ResetWritesTheFactoryImageWhole) {
  // Reset is run once with profile 1 shown and once with profile 2 shown.
  for (const int shown : {1, 2}) {
    SCOPED_TRACE(shown);
    // The mouse starts with image 2, so writing image 1 is seen as a change.
    WindowRig rig(true, shippedSettings(), {}, *builtInDefaultImage(2));
    ASSERT_TRUE(rig.firstPoll());
    MainWindow& w = *rig.window;
    w.pageButtonClicked(shown == 2 ? PageId::Profile2 : PageId::Profile1);
    // The edit must not outlive Reset: the expected model below lacks it.
    w.document().edit([](EditableSettings& s) { s.model.cb_MidPress = !s.model.cb_MidPress; });  // Reset replaces it
    click(pageButton(w, CommonAction::Default1));
    QTRY_VERIFY_WITH_TIMEOUT(WindowRig::answer("Reset"), 2000);  // asked first
    ASSERT_TRUE(rig.waitFor("default"));
    EXPECT_TRUE(WindowRig::messages().isEmpty());
    const Image factory = *builtInDefaultImage(1);
    EXPECT_TRUE(std::equal(factory.begin(), factory.end(), rig.mouse->memory().begin()));
    // The expected model is the no-device defaults with cb_KeyMode from the profile shown: 1 gives
    // 0 and 2 gives 1.
    ParameterState expected;
    InitNoDevice(expected);
    expected.model.cb_KeyMode = shown - 1;
    EXPECT_EQ(w.document().params().model, expected.model);
    EXPECT_EQ(w.document().ActiveProfile(), shown);
    // With profile 2 shown Apply is marked and the document differs only in its active profile;
    // with profile 1 nothing differs.
    EXPECT_EQ(pageButton(w, CommonAction::Apply)->mark().isValid(), shown == 2);
    EXPECT_EQ(w.document().differsOnlyInActiveProfile(), shown == 2);
    EXPECT_FALSE(w.covered());
  }
}

// Unapplied changes are never dropped without a word: closing and reading
// ask Apply, Discard or Cancel. The profile shown alone is no such change:
// Apply is marked for it, but nothing asks.
TEST(MainWindowWithMouse, ClosingOrReadingOverUnappliedChangesAsks) {
  struct Case {
    const char* name;
    // read picks the Read button, else the window is closed.
    bool read;  // else close
    const char* answer;  // null: nothing is asked
    // Whether the window is still shown, whether the toggled bit reached the mouse, and whether
    // the document kept the toggled value.
    bool visibleAfter, appliedAfter, editKeptAfter;
    bool onlyProfile2Shown = false;  // else a setting is edited
  };
  // The first two rows set no answer, as nothing is asked when only profile 2 is shown.
  const Case cases[] = {
      {"profile 2 shown, close", false, nullptr, false, false, false, true},
      {"profile 2 shown, read", true, nullptr, true, false, false, true},
      {"close, Cancel", false, "Cancel", true, false, true},
      {"close, Discard", false, "Discard", false, false, true},
      {"close, Apply", false, "Apply", false, true, true},
      {"read, Cancel", true, "Cancel", true, false, true},
      {"read, Discard", true, "Discard", true, false, false},
      {"read, Apply", true, "Apply", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowRig rig(true);
    ASSERT_TRUE(rig.firstPoll());
    MainWindow& w = *rig.window;
    const bool before = w.document().params().model.cb_MidPress;
    if (c.onlyProfile2Shown) {
      w.pageButtonClicked(PageId::Profile2);
      ASSERT_TRUE(pageButton(w, CommonAction::Apply)->mark().isValid()) << "Apply makes it the active one";
    } else {
      w.document().edit([](EditableSettings& s) { s.model.cb_MidPress = !s.model.cb_MidPress; });
    }
    if (c.read) {
      click(pageButton(w, CommonAction::Read));
    } else {
      w.close();
    }
    if (c.answer) {
      // Nothing may happen before the answer, so the window must still be shown.
      ASSERT_TRUE(w.isVisible());  // nothing happened before the answer
      ASSERT_TRUE(WindowRig::answer(c.answer));
    }
    // Read with Cancel runs no read, so the test waits for the read job in every other read case
    // only.
    if (c.read && (!c.answer || std::string(c.answer) != "Cancel")) {
      ASSERT_TRUE(rig.waitFor("read"));
    }
    // Closing happens through the event loop, so the test waits up to 2 s for the window to go.
    if (!c.visibleAfter) QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 2000);
    EXPECT_EQ(w.isVisible(), c.visibleAfter);
    // Bit 0 of byte 1 on the mouse changes only when Apply was chosen.
    EXPECT_EQ((rig.mouse->memory()[1] & 1) != 0, c.appliedAfter ? !before : before);
    // Discard on Read puts the mouse's value back; Discard on close leaves the document as it was
    // while the window goes.
    EXPECT_EQ(w.document().params().model.cb_MidPress, c.editKeptAfter ? !before : before);
    EXPECT_TRUE(WindowRig::messages().isEmpty());
  }
}

TEST(MainWindowWithMouse, ResetAsksFirstAndCancelWritesNothing) {
  WindowRig rig(true, shippedSettings(), {}, *builtInDefaultImage(2));
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  const VirtualMouse::Memory before = rig.mouse->memory();
  click(pageButton(w, CommonAction::Default1));
  // The reset question is answered Cancel.
  QTRY_VERIFY_WITH_TIMEOUT(WindowRig::answer("Cancel"), 2000);
  // A short wait gives any queued job time to start, so an idle controller below means none was
  // started.
  QTest::qWait(50);
  EXPECT_FALSE(w.controller().busy());
  EXPECT_EQ(rig.mouse->memory(), before);
}

// A virtual mouse whose memory file can no longer be kept fails Apply as
// orvactl does, and Apply stays marked.
TEST(MainWindowWithMouse, AVirtualMouseThatCannotKeepItsMemoryFailsApply) {
  orva::test::TempFolder folder;
  orva::test::FakeClock clock;
  DeviceBackendOptions options;
  // The backend keeps the virtual mouse's memory in m.bin under the temporary folder.
  options.virtualFile = (folder / "m.bin").string();
  options.clock = &clock;
  std::string error;
  auto backend = DeviceBackend::create(options, error);
  ASSERT_TRUE(backend) << error;
  WindowSetup setup;
  setup.poll.everyMs = WindowRig::kPollMs;
  setup.appFolder = folder.path().string() + "/";
  MainWindow w(shippedSettings(), std::move(backend), std::move(setup));
  w.show();
  // Each jobFinished signal carries the job's name, which contains(QVariantList{"apply"}) checks
  // below.
  QSignalSpy finished(&w.controller(), &DeviceController::jobFinished);
  w.startPolling();
  // The first poll must end before m.bin exists and the test can replace it.
  QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 15000);
  ASSERT_TRUE(std::filesystem::exists(folder / "m.bin"));
  WindowRig::closeMessages();
  std::filesystem::remove(folder / "m.bin");
  // With a folder in its place, the memory file cannot be rewritten, which the Apply below must
  // meet.
  std::filesystem::create_directory(folder / "m.bin");  // nothing can replace it now
  w.document().edit([](EditableSettings& s) { s.model.cb_MidPress = !s.model.cb_MidPress; });
  // The spy is cleared so only Apply's finish is waited for.
  finished.clear();
  w.controller().submit(std::make_shared<ApplyJob>(false));
  QTRY_VERIFY_WITH_TIMEOUT(finished.contains(QVariantList{"apply"}), 15000);
  const QStringList shown = WindowRig::messageTexts();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown.front().startsWith("Fail\n\nThe virtual mouse's memory could not be kept")) << shown.front().toStdString();
  // The document still differs from the mouse, which keeps Apply marked.
  EXPECT_TRUE(w.document().differsFromMouse());
  WindowRig::closeMessages();
}

TEST(MainWindowWithMouse, ConfirmAppliesThenCloses) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  click(pageButton(w, CommonAction::Confirm));
  ASSERT_TRUE(rig.waitFor("apply"));
  // Confirm first applies, then the window closes through the event loop.
  QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 2000);
}

TEST(MainWindowWithMouse, LosingTheMouseShowsTheDefaultsAndTheDialog) {
  WindowRig rig(true, shippedSettings(), {}, *builtInDefaultImage(2));
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  ParameterState factory;
  InitNoDevice(factory);
  // Image 2's model differs from the factory one, so the return to the factory image is visible.
  ASSERT_NE(w.document().params().model, factory.model);
  click(pageButton(w, PageId::Led));
  // The controller is idle, so the unplug is met by the next poll rather than by a running job.
  ASSERT_FALSE(w.controller().busy());
  rig.bus->unplug("virtual:mouse");
  ASSERT_TRUE(rig.waitFor("poll"));  // the next tick
  EXPECT_EQ(WindowRig::messageTexts(), QStringList{kDeviceLost});
  EXPECT_TRUE(w.covered());
  EXPECT_TRUE(w.NoDeviceState());
  EXPECT_FALSE(w.controller().mouseOpen());
  // Losing the mouse also returns the window from the LED page to Profile 1, group 0.
  EXPECT_EQ(w.currentPage(), PageId::Profile1);
  EXPECT_TRUE(w.group(0).isVisible());
  EXPECT_EQ(w.document().params().model, factory.model);  // the factory image again
}

TEST(MainWindowLanguages, SwitchingTranslatesFunctionNamesAndKeepsTheRest) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  click(pageButton(w, PageId::Advanced));
  // The caption is set by hand and is not in the language tables, so no switch may replace it.
  profilePage(w).key(3)->setCaption("My macro");  // a macro's name is not a text of the tables
  struct Row {
    int language;
    QString key1, apply;
  };
  // Empty strings in the language-3 row skip the two caption checks for that language.
  const Row rows[] = {{2, "Левая кнопка", "Применить"}, {3, "", ""}, {1, "Left Click", "Apply"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    click(pageButton(w, row.language == 1 ? CommonAction::Lang1 : row.language == 2 ? CommonAction::Lang2
                                                                                    : CommonAction::Lang3));
    // LanguageIndex reports the language chosen by the button.
    EXPECT_EQ(w.LanguageIndex(), row.language);
    if (!row.key1.isEmpty()) {
      EXPECT_EQ(profilePage(w).keyCaption(1), row.key1);
    }
    if (!row.apply.isEmpty()) {
      EXPECT_EQ(pageButton(w, CommonAction::Apply)->caption(), row.apply);
    }
    EXPECT_EQ(profilePage(w).keyCaption(3), "My macro");
    EXPECT_EQ(w.currentPage(), PageId::Advanced);
    EXPECT_TRUE(w.group(1).isVisible());
    // Lang1 shows Lang_03 while it is current, Lang_01 otherwise.
    EXPECT_EQ(pageButton(w, CommonAction::Lang1)->shownPicture(), row.language == 1 ? "Lang_03" : "Lang_01");
  }
}

TEST(MainWindowLanguages, EveryLayoutOffersEveryButtonLevelAndLanguage) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  const CommonAction languages[] = {CommonAction::Lang1, CommonAction::Lang2, CommonAction::Lang3};
  // Each language button reads in its own language, whatever is shown.
  const QString names[] = {"English", "Русский", "繁體中文"};
  for (int language = 1; language <= 3; ++language) {
    SCOPED_TRACE(language);
    w.Btn_LangClick(language);
    for (int n = 1; n <= 9; ++n) {
      SkinnedButton* key = profilePage(w).key(n);
      EXPECT_TRUE(key->isVisible()) << "Key" << n;
      // Each key centre lies inside the window's shape mask, so no key is cut off by the
      // see-through corners.
      EXPECT_TRUE(w.mask().contains(key->geometry().center())) << "Key" << n;
    }
    for (int n = 0; n < 3; ++n) {
      SkinnedButton* button = pageButton(w, languages[n]);
      EXPECT_TRUE(button->isVisible()) << n + 1;
      EXPECT_EQ(button->caption(), names[n]);
      // Each language button is on top at its centre and does not overlap the button before it.
      EXPECT_EQ(w.childAt(button->geometry().center()), button) << n + 1;
      if (n > 0) {
        EXPECT_FALSE(button->geometry().intersects(pageButton(w, languages[n - 1])->geometry()));
      }
    }
    // Every DPI level the count box offers has its row on the page.
    w.pageButtonClicked(PageId::Advanced);
    // Levels 1 to 7 each need a slider and a label, visible and wholly inside the window.
    for (int level = 1; level <= 7; ++level) {
      for (const QString& stem : {QString("slider_DPI%1"), QString("lbl_DPI%1")}) {
        const QWidget* control = w.page(PageId::Advanced).findChild<QWidget*>(stem.arg(level));
        ASSERT_NE(control, nullptr) << stem.arg(level).toStdString();
        EXPECT_TRUE(control->isVisible()) << stem.arg(level).toStdString();
        EXPECT_TRUE(w.rect().contains(control->geometry())) << stem.arg(level).toStdString();
      }
    }
    // Profile 1 is shown again so the next language starts on the same page.
    w.pageButtonClicked(PageId::Profile1);
  }
}

// The keyboard alone: Tab reaches every control of the page shown and
// every button of the window; Space on a button label opens its menu, and
// Esc gives the focus back to the label.
TEST(MainWindowKeyboard, TabReachesEveryControlAndSpaceOpensAButtonsMenu) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  // The fifteen buttons of the window that Tab must reach on any page.
  const QStringList everywhere{"Btn_Main",  "Btn_Second", "Btn_Adv",   "Btn_Breath", "Btn_Macro",
                               "Btn_Apply", "Btn_Read",   "Btn_Save",  "Btn_Load",   "Btn_Confirm1",
                               "Btn_Lang1", "Btn_Lang2",  "Btn_Lang3", "Btn_Mini",   "Btn_Exit"};
  struct Case {
    PageId page;
    QStringList own;
  };
  const Case cases[] = {
      {PageId::Profile1, {"Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8", "Key9", "IB_ComboKey1",
                          "IB_ComboKey2"}},
      {PageId::Advanced, {"Edt_Repeat1", "Edt_DelayTime1", "slider_DPI1", "slider_DPI6"}},
  };
  for (const Case& c : cases) {
    w.pageButtonClicked(c.page);
    QSet<QString> reached;
    // 80 presses is over three times the longest case's 26 names, so Tab has time to wrap around
    // the chain.
    for (int i = 0; i < 80; ++i) {
      // Nothing has focus at first, so the first Tab goes to the window itself.
      QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Tab);
      if (QWidget* focus = w.focusWidget()) reached << focus->objectName();
    }
    for (const QString& name : everywhere + c.own) EXPECT_TRUE(reached.contains(name)) << name.toStdString();
  }
  w.pageButtonClicked(PageId::Profile1);
  SkinnedButton* key3 = profilePage(w).key(3);
  // Key 3 gets focus as Tab would give it, and Space then opens its menu.
  key3->setFocus(Qt::TabFocusReason);
  QTest::keyClick(key3, Qt::Key_Space);
  MenuPanel& main = profilePage(w).menu().panel(0);
  ASSERT_TRUE(main.isVisible());
  // The menu's main panel takes focus so the keyboard works on it.
  EXPECT_EQ(w.focusWidget(), &main);
  QTest::keyClick(&main, Qt::Key_Escape);
  EXPECT_FALSE(main.isVisible());
  // Escape closes the panel and gives focus back to key 3.
  EXPECT_EQ(w.focusWidget(), key3);
}

TEST(MainWindowCaptions, RollOnlyWhenSwitchedOn) {
  for (const bool rolling : {false, true}) {
    SCOPED_TRACE(rolling);
    OrgSettings org = shippedSettings();
    // TR_Enable alone decides whether captions roll on hover.
    org.TR_Enable = rolling;
    // No poll is needed: the caption rolls with or without a mouse.
    WindowRig rig(false, org);
    SkinnedButton* profile1 = pageButton(*rig.window, PageId::Profile1);
    ASSERT_EQ(profile1->caption(), "Profile1");
    QElapsedTimer clock;
    clock.start();
    enter(profile1);
    if (rolling) {
      // Five ticks of 200 ms: shifted by five characters, the gap after the first.
      QTRY_COMPARE_WITH_TIMEOUT(profile1->caption(), QString("le1    Profi"), 2000);
      // The rolled caption must not come before about five 200 ms ticks, with 100 ms of slack.
      EXPECT_GE(clock.elapsed(), 900);
    } else {
      // Half a second is over two ticks, so a rolling caption would have changed by now.
      QTest::qWait(500);
      EXPECT_EQ(profile1->caption(), "Profile1");
    }
    leave(profile1);
    // Leaving restores the caption at once in both cases.
    EXPECT_EQ(profile1->caption(), "Profile1");
  }
}

TEST(MainWindowWebButton, FollowsThePointerOnlyWithAMouse) {
  for (const bool plugged : {false, true}) {
    SCOPED_TRACE(plugged);
    WindowRig rig(plugged);
    ASSERT_TRUE(rig.firstPoll());
    WindowRig::closeMessages();
    SkinnedButton* web = pageButton(*rig.window, CommonAction::Web);
    enter(web);
    // WebS_03 shows on hover only with a mouse; without one the picture stays WebS_01.
    EXPECT_EQ(web->shownPicture(), plugged ? "WebS_03" : "WebS_01");
    leave(web);
    EXPECT_EQ(web->shownPicture(), "WebS_01");
  }
}

TEST(MainWindowShape, HasTheBackgroundsSizeTitleAndShape) {
  WindowRig rig(false);
  MainWindow& w = *rig.window;
  EXPECT_EQ(w.windowTitle(), "ORVA310B Gaming Mouse v1.0");
  // The window takes its background's size.
  EXPECT_EQ(w.size(), QSize(1030, 662));
  EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
  // Corners of the background are see-through.
  EXPECT_FALSE(w.mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(w.mask().contains(QPoint(515, 330)));
}

}  // namespace
}  // namespace orva::gui::test
