// The button menu: where it opens, what it offers, what a choice does to
// the button (the left-click rule, the aim key), and walking it with the
// keyboard.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>

#include "core/macros/MacroLibrary.h"
#include "core/skin/LayoutFile.h"
#include "gui/assign/MenuPlacement.h"
#include "gui/dialogs/DialogFrame.h"
#include "gui/device/jobs/ReadJob.h"
#include "gui/pages/profile/ProfilePage.h"
#include "support/PointerEvents.h"
#include "support/TempFolder.h"
#include "gui/window/WindowRig.h"

namespace orva::gui::test {
namespace {

using orva::test::click;

// Both profiles are shown by the one page registered under Profile1. The tests switch profiles
// with the page buttons and keep using this reference, and choices made after switching land in
// ProfileCodes2.
ProfilePage& profilePage(MainWindow& w) { return static_cast<ProfilePage&>(w.page(PageId::Profile1)); }



// Moves the pointer onto entry `index` of `panel` (a sub-menu there opens).
void hover(MenuPanel& panel, int index) {
  const QPoint at = panel.entryRect(index).center();
  // The pointer is moved with QTest, and a MouseMove carrying the same local and global position
  // is also sent straight to the panel, so its move handling sees the entry under the pointer
  // however the cursor move is delivered.
  QTest::mouseMove(&panel, at);
  QMouseEvent move(QEvent::MouseMove, at, panel.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&panel, &move);
}

// ... and clicks it.
void choose(MenuPanel& panel, int index) {
  // Hovering first lets an entry that opens a sub-menu do so before the click, as a real pointer
  // would.
  hover(panel, index);
  QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.entryRect(index).center());
}

// Looks entries up by their name, not their caption (entry 0 is named Key_Standard but captioned "
// * Standard Mouse Keys"). It returns -1 when no entry has that name, which the tests use to check
// that an entry is absent.
int entryIndex(const MenuPanel& panel, const QString& name) {
  for (int i = 0; i < static_cast<int>(panel.entries().size()); ++i) {
    if (panel.entries()[i].name == name) return i;
  }
  return -1;
}

// Opens the menu of button `n` and walks to entry `entry` of sub-menu `tag`.
void assignThroughMenu(MainWindow& w, int n, int tag, const QString& entry) {
  ProfilePage& page = profilePage(w);
  click(page.key(n));
  KeyMenu& menu = page.menu();
  MenuPanel& main = menu.panel(0);
  ASSERT_TRUE(main.isVisible());
  // Any tag other than kTagStandard opens Key_Special, so this helper serves only those two
  // sub-menus.
  choose(main, entryIndex(main, tag == kTagStandard ? "Key_Standard" : "Key_Special"));
  MenuPanel& sub = menu.panel(tag);
  ASSERT_TRUE(sub.isVisible());
  const int index = entryIndex(sub, entry);
  ASSERT_GE(index, 0) << entry.toStdString();
  choose(sub, index);
  EXPECT_FALSE(main.isVisible());  // a choice closes the menu
}

// A data folder whose macro library holds `names`, and settings that use it.
struct LibraryFolder {
  explicit LibraryFolder(std::initializer_list<const char*> names) {
    // The library file is created inside the temporary folder, checked for errors, and given one
    // macro per name, each of which must report Done.
    MacroLibrary library(folder / "Macro.bin");
    EXPECT_TRUE(library.CheckPCMacro().fileError.empty());
    for (const char* name : names) EXPECT_EQ(library.newMacro(name).status, MacroLibraryStatus::Done);
    // Appending an empty component leaves the path ending in a separator, so Path names the folder
    // itself rather than a file in it.
    org.Path = (folder / "").string();
  }
  // Tests declare the LibraryFolder before their WindowRig, so the folder and its settings outlive
  // the window that reads them.
  orva::test::TempFolder folder;
  OrgSettings org = shippedSettings();
};

TEST(MenuPlacement, OpensBesideTheLabelAndFlipsAtTheEdges) {
  const QSize background(1030, 660);
  const QSize menu(210, 165);
  struct Case {
    const char* name;
    QRect label;
    QPoint expected;
  };
  // The menu opens at the label's centre, for example 20 + 190/2 = 115 and 170 + 26/2 = 183.
  // Flipped left, it ends at that centre: 818 + 95 − 210 = 703. Flipped up, its bottom sits there:
  // 480 + 13 − 165 = 328.
  const Case cases[] = {
      {"room right and below", {20, 170, 190, 26}, {115, 183}},
      {"right edge: opens to the left", {818, 170, 190, 26}, {703, 183}},
      {"just fits below", {20, 450, 190, 26}, {115, 463}},
      {"bottom edge: opens upwards", {20, 480, 190, 26}, {115, 328}},
      {"both edges", {818, 480, 190, 26}, {703, 328}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mainMenuPosition(c.label, menu, background), c.expected) << c.name;
  }
}

TEST(MenuPlacement, SubMenusBesideTheirEntryOrFlipped) {
  const QSize background(1030, 660);
  const QSize sub(164, 170);
  // The entry's rectangle is relative to the parent menu, so its top of 26 is added to the
  // parent's top.
  const QRect item(2, 26, 206, 22);  // the second entry of the main menu
  struct Case {
    const char* name;
    QRect parent;
    // This is the right edge the sub-menu would reach if it opened to the right. It is passed in,
    // not computed; two cases give the parent's right plus the sub-menu's width.
    int rightEdge;
    QPoint expected;
  };
  // Right of the parent: 100 + 210 = 310, level with the entry at 100 + 26 = 126. Flipped left:
  // 700 − 164 = 536. Flipped up, the bottom sits on the entry's bottom: 460 + 26 + 22 − 170 = 338.
  const Case cases[] = {
      {"right and level with the entry", {100, 100, 210, 165}, 100 + 210 + 164, {310, 126}},
      {"no room right: left of the menu", {700, 100, 210, 165}, 700 + 210 + 164, {536, 126}},
      {"no room below: bottom on the entry's bottom", {100, 460, 210, 165}, 474, {310, 338}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(subMenuPosition(c.parent, item, sub, c.rightEdge, background), c.expected) << c.name;
  }
}

TEST(KeyMenu, OffersWhatTheSettingsAndTheProfileAllow) {
  OrgSettings org = shippedSettings();
  // The gun items are switched on, which is the settings-side condition for offering the
  // fire-macro entry.
  org.GD_Enable = true;
  WindowRig rig(true, org);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  KeyMenu& menu = profilePage(w).menu();
  // The shipped Special_Config: seven special keys, the gun key's function absent.
  const MenuPanel& special = menu.panel(kTagSpecial);
  EXPECT_EQ(special.entries().size(), 7u);
  EXPECT_EQ(entryIndex(special, "Key_FnFire"), -1);
  EXPECT_EQ(entryIndex(special, "Key_CPIKey"), 0);
  // The fire-macro entry: only on profile 2 with the gun items.
  MenuPanel& main = menu.panel(0);
  const int fire = entryIndex(main, "Key_FireMacro");
  // On profile 1 the main menu still lists the fire entry, so its index is valid, but the entry is
  // not offered.
  click(profilePage(w).key(2));
  EXPECT_FALSE(main.offered(fire));
  EXPECT_TRUE(main.offered(entryIndex(main, "Key_Macro")));
  click(w.buttons().pageButton(PageId::Profile2));
  // The key is clicked again after the page switch so the menu is rebuilt for profile 2 before its
  // offer is checked.
  click(profilePage(w).key(2));
  EXPECT_TRUE(main.offered(fire));
  EXPECT_EQ(main.entries()[0].caption, " * Standard Mouse Keys");
}

// What the pointer meets at the middle of entry `index` of `panel`: the
// entry itself, inside the window's shape, above every other control.
void expectOnTop(MainWindow& w, const QWidget& panel, const QRect& entry, const std::string& what) {
  const QPoint centre = panel.mapTo(&w, entry.center());
  // An empty mask means the window has no shape set, so every point counts as inside it.
  EXPECT_TRUE(w.mask().isEmpty() || w.mask().contains(centre)) << what << ": outside the window's shape";
  const QWidget* found = w.childAt(centre);
  // A direct child of the panel also counts, since the point must reach the panel's own widgets
  // rather than another control lying over it.
  EXPECT_TRUE(found == &panel || (found && found->parentWidget() == &panel))
      << what << ": under " << (found ? found->objectName().toStdString() : "nothing");
}

void expectEntriesOnTop(MainWindow& w, MenuPanel& panel, const std::string& where) {
  // Only the first offeredCount() entries are walked. For each one, entryAt must map the entry's
  // centre back to its own index, so hit-testing agrees with where the entry is drawn.
  for (int i = 0; i < panel.offeredCount(); ++i) {
    const std::string what = where + " " + panel.entries()[i].name.toStdString();
    expectOnTop(w, panel, panel.entryRect(i), what);
    EXPECT_EQ(panel.entryAt(panel.entryRect(i).center()), i) << what;
  }
}


TEST(KeyMenu, EveryEntryStandsAboveTheWindowsControlsFromEveryLabel) {
  const LibraryFolder data({"Jump", "Run"});
  WindowRig rig(true, data.org);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  ProfilePage& page = profilePage(w);
  KeyMenu& menu = page.menu();
  MenuPanel& main = menu.panel(0);
  // Captions change with the language, so every menu opened from every visible label is checked in
  // each of the three languages and on both profiles.
  for (int language = 1; language <= 3; ++language) {
    w.Btn_LangClick(language);
    for (PageId profile : {PageId::Profile1, PageId::Profile2}) {
      w.pageButtonClicked(profile);
      for (int n = 1; n <= kButtons; ++n) {
        // Hidden labels cannot be clicked and are skipped.
        if (!page.key(n)->isVisible()) continue;
        const std::string where = "language " + std::to_string(language) + " profile " +
                                  std::to_string(profile == PageId::Profile2 ? 2 : 1) + " Key" + std::to_string(n);
        click(page.key(n));
        ASSERT_TRUE(main.isVisible()) << where;
        expectEntriesOnTop(w, main, where);
        for (int i = 0; i < main.offeredCount(); ++i) {
          const MenuEntry& entry = main.entries()[i];
          if (!entry.opensSubMenu) continue;
          hover(main, i);
          const std::string at = where + " " + entry.name.toStdString() + " >";
          // The macro entry opens a list widget instead of a MenuPanel, so its rows are checked
          // against the list's viewport, which is what receives the clicks.
          if (entry.tag == kTagMacro) {
            QListWidget& list = menu.macroList();
            ASSERT_TRUE(list.isVisible()) << at;
            for (int row = 0; row < list.count(); ++row) {
              expectOnTop(w, *list.viewport(), list.visualItemRect(list.item(row)), at + " row " + std::to_string(row));
            }
            continue;
          }
          MenuPanel& sub = menu.panel(entry.tag);
          ASSERT_TRUE(sub.isVisible()) << at;
          expectEntriesOnTop(w, sub, at);
          if (entry.tag != kTagSpecial) continue;
          const int dpi = entryIndex(sub, "Key_CPIKey");
          // Only the special sub-menu leads to a third level, the DPI entries, which are checked
          // too.
          hover(sub, dpi);
          ASSERT_TRUE(menu.panel(kTagCpi).isVisible()) << at;
          expectEntriesOnTop(w, menu.panel(kTagCpi), at + " Key_CPIKey >");
        }
        // The menu is closed before the next label so that each label opens it afresh.
        menu.close();
      }
    }
  }
}

TEST(KeyMenu, MarksTheButtonsFunctionAndSaysWhenTheLibraryIsEmpty) {
  const LibraryFolder data({});  // an empty library
  WindowRig rig(true, data.org);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  ProfilePage& page = profilePage(w);
  KeyMenu& menu = page.menu();
  MenuPanel& main = menu.panel(0);
  MenuPanel& special = menu.panel(kTagSpecial);
  MenuPanel& dpi = menu.panel(kTagCpi);
  click(page.key(3));
  // The entries are walked by hovering alone; only the last step is a click, which assigns DPI +
  // to button 3.
  hover(main, entryIndex(main, "Key_Special"));
  hover(special, entryIndex(special, "Key_CPIKey"));
  choose(dpi, entryIndex(dpi, "Key_CPII"));  // DPI +
  ASSERT_EQ(page.keyCaption(3), "DPI +");
  click(page.key(3));
  // Reopening the menu marks the current function at every level of its path: main entry, special
  // sub-menu, then the DPI entry.
  EXPECT_EQ(main.marked(), entryIndex(main, "Key_Special"));
  EXPECT_EQ(special.marked(), entryIndex(special, "Key_CPIKey"));
  EXPECT_EQ(dpi.marked(), entryIndex(dpi, "Key_CPII"));
  menu.close();
  click(page.key(1));  // Left Click
  EXPECT_EQ(main.marked(), entryIndex(main, "Key_Standard"));
  EXPECT_EQ(menu.panel(kTagStandard).marked(), entryIndex(menu.panel(kTagStandard), "Key_Left"));
  // Once a standard key is marked, nothing stays marked in the special sub-menu from button 3.
  EXPECT_EQ(special.marked(), -1);
  menu.close();
  click(page.key(9));  // the fire key, whose code looks like a macro's
  EXPECT_EQ(main.marked(), entryIndex(main, "Key_Special"));
  EXPECT_EQ(special.marked(), entryIndex(special, "Key_Fire"));
  // No macros: one greyed entry that chooses nothing, by pointer or keyboard.
  hover(main, entryIndex(main, "Key_Macro"));
  QListWidget& list = menu.macroList();
  ASSERT_TRUE(list.isVisible());
  ASSERT_EQ(list.count(), 1);
  EXPECT_FALSE(list.item(0)->flags() & Qt::ItemIsEnabled);
  QSignalSpy chosen(&menu, &KeyMenu::macroChosen);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
  // With Key_Macro highlighted, Right moves the keyboard into the list. Return on the greyed entry
  // must not emit macroChosen, just as the click before it did not.
  QTest::keyClick(&main, Qt::Key_Right);  // into the list from the keyboard
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(chosen.count(), 0);
}

TEST(KeyMenu, AProfileKeepsALeftClick) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  ProfilePage& page = profilePage(w);
  ASSERT_EQ(page.keyCaption(1), "Left Click");
  // The codes are copied so the test can check later that the refused choice left them unchanged.
  const ProfileCodes before = w.document().params().ProfileCodes1;

  assignThroughMenu(w, 1, kTagStandard, "Key_Right");  // the only left click
  EXPECT_EQ(WindowRig::messageTexts(), QStringList{"Please keep a Left Key"});
  WindowRig::closeMessages();
  EXPECT_EQ(page.keyCaption(1), "Left Click");
  EXPECT_EQ(w.document().params().ProfileCodes1, before);

  assignThroughMenu(w, 2, kTagStandard, "Key_Left");  // a second left click
  // Codes are six hex digits. Button 2 now holds a left click, so button 1 is no longer the only
  // one.
  EXPECT_EQ(w.document().params().ProfileCodes1[1], "010100");
  assignThroughMenu(w, 1, kTagStandard, "Key_Right");  // now button 1 may go
  EXPECT_TRUE(WindowRig::messages().isEmpty());
  EXPECT_EQ(page.keyCaption(1), "Right Click");
  EXPECT_EQ(w.document().params().ProfileCodes1[0], "010200");
  // A valid mark on Apply shows that the document has edits not yet written to the mouse.
  EXPECT_TRUE(w.buttons().button(CommonAction::Apply)->mark().isValid());

  // Apply writes it to the mouse.
  click(w.buttons().button(CommonAction::Apply));
  ASSERT_TRUE(rig.waitFor("apply"));
  const auto memory = rig.mouse->memory();
  const int at = kProfile.offset;  // button 1 of profile 1
  // The code "010200" reaches the mouse as the three bytes 0x01, 0x02, 0x00 at the start of the
  // profile block.
  EXPECT_EQ(memory[at], 0x01);
  EXPECT_EQ(memory[at + 1], 0x02);
  EXPECT_EQ(memory[at + 2], 0x00);
}

TEST(KeyMenu, OnProfile2TheChoiceGoesToProfile2) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  click(w.buttons().pageButton(PageId::Profile2));
  ProfilePage& page = profilePage(w);
  click(page.key(3));
  MenuPanel& main = page.menu().panel(0);
  choose(main, entryIndex(main, "Key_Media"));
  MenuPanel& media = page.menu().panel(kTagMedia);
  choose(media, entryIndex(media, "Key_PlayPause"));
  EXPECT_EQ(w.document().params().ProfileCodes2[2], "0300CD");
  EXPECT_NE(w.document().params().ProfileCodes1[2], "0300CD");
  EXPECT_EQ(page.keyCaption(3), "Play/Pause");
  click(w.buttons().button(CommonAction::Apply));
  ASSERT_TRUE(rig.waitFor("apply"));
  const auto memory = rig.mouse->memory();
  // Profile 2's codes follow profile 1's, and button 3 is two key codes in, so index 2 holds
  // "0300CD" as 0x03, 0x00, 0xCD.
  const int at = kProfile.offset + kProfileCodesSize + 2 * kKeyCodeSize;  // button 3 of profile 2
  EXPECT_EQ(memory[at], 0x03);
  EXPECT_EQ(memory[at + 1], 0x00);
  EXPECT_EQ(memory[at + 2], 0xCD);
}

TEST(KeyMenu, TheAimKeyCarriesTheAimValue) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  // The aim value is set before the choice; it shows up as the middle byte of the code, 0A 03 00.
  w.document().edit([](EditableSettings& s) { s.AimValue = 3; });
  assignThroughMenu(w, 4, kTagSpecial, "Key_AIMKey");
  EXPECT_EQ(w.document().params().ProfileCodes1[3], "0A0300");
  EXPECT_EQ(profilePage(w).keyCaption(4), "AIM");
}

TEST(KeyMenu, TheKeyboardWalksIt) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  ProfilePage& page = profilePage(w);
  KeyMenu& menu = page.menu();
  MenuPanel& main = menu.panel(0);
  MenuPanel& mouse = menu.panel(kTagStandard);

  click(page.key(2));
  ASSERT_TRUE(main.isVisible());
  QTest::keyClick(&main, Qt::Key_Down);  // Standard Mouse Keys, its sub-menu opens
  EXPECT_EQ(main.highlighted(), 0);
  EXPECT_TRUE(mouse.isVisible());
  QTest::keyClick(&main, Qt::Key_Right);  // into it, on Left Click
  EXPECT_EQ(mouse.highlighted(), 0);
  QTest::keyClick(&mouse, Qt::Key_Left);  // back out
  EXPECT_FALSE(mouse.isVisible());
  // Up from the first entry wraps to the last entry offered, not to the last entry in the list.
  QTest::keyClick(&main, Qt::Key_Up);  // wraps to the last entry offered (Base Macro)
  EXPECT_EQ(main.entries()[main.highlighted()].name, "Key_Macro");
  // Down wraps back to entry 0. Return on an entry with a sub-menu enters it at its first entry,
  // and two Downs from Left Click reach Middle Click.
  QTest::keyClick(&main, Qt::Key_Down);
  QTest::keyClick(&main, Qt::Key_Return);
  QTest::keyClick(&mouse, Qt::Key_Down);
  QTest::keyClick(&mouse, Qt::Key_Down);  // Middle Click
  QTest::keyClick(&mouse, Qt::Key_Return);
  EXPECT_FALSE(main.isVisible());
  // Button 2 is index 1 in the codes.
  EXPECT_EQ(w.document().params().ProfileCodes1[1], "010400");

  click(page.key(3));
  QTest::keyClick(&main, Qt::Key_Escape);
  EXPECT_FALSE(main.isVisible());
  // A click on the window's background closes it too.
  click(page.key(3));
  w.HideAllMenu();
  EXPECT_FALSE(main.isVisible());
}

TEST(KeyMenu, ACombinationReplacesEvenTheLastLeftClick) {
  WindowRig rig(true);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  ProfilePage& page = profilePage(w);
  click(page.key(1));
  MenuPanel& main = page.menu().panel(0);
  // The combination entry closes the menu and opens the combination dialog, whose confirm assigns
  // the code without the left-click check.
  choose(main, entryIndex(main, "Key_Assembly"));
  EXPECT_FALSE(main.isVisible());
  DialogFrame* frame = nullptr;
  // The dialog is a separate top-level window, so it is found among the application's top-level
  // widgets; the last visible DialogFrame found wins.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* f = qobject_cast<DialogFrame*>(top); f && f->isVisible()) frame = f;
  }
  ASSERT_NE(frame, nullptr);
  click(frame->modifierBox(DialogFrame::Modifier::Ctrl));
  QTest::keyClick(frame->field(), Qt::Key_A);
  EXPECT_EQ(frame->field()->text(), "Ctrl+A");
  click(frame->confirmButton());
  EXPECT_TRUE(WindowRig::messages().isEmpty());  // no left-click rule here
  // Ctrl+A is coded 020104, the same code the combination dialog's own tests expect.
  EXPECT_EQ(w.document().params().ProfileCodes1[0], "020104");
  EXPECT_EQ(page.keyCaption(1), "Ctrl+A");
}

TEST(KeyMenu, ALibraryMacroGoesIntoASlotAndTheButtonRefersToIt) {
  const LibraryFolder data({"Jump"});
  WindowRig rig(true, data.org);
  ASSERT_TRUE(rig.firstPoll());
  MainWindow& w = *rig.window;
  ProfilePage& page = profilePage(w);
  click(page.key(2));
  MenuPanel& main = page.menu().panel(0);
  choose(main, entryIndex(main, "Key_Macro"));
  QListWidget& list = page.menu().macroList();
  ASSERT_TRUE(list.isVisible());
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.item(0)->text(), "Jump");
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
  EXPECT_FALSE(list.isVisible());
  const std::string code = w.document().params().ProfileCodes1[1];
  // Only the type prefix 06 is fixed. The rest of the code refers to the slot the macro was copied
  // into, and that slot is what the caption is read back from.
  EXPECT_EQ(code.substr(0, 2), "06");
  EXPECT_EQ(page.keyCaption(2), "Jump");
  // Assigned to the only left click it is refused like any other choice.
  click(page.key(1));
  choose(main, entryIndex(main, "Key_Macro"));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
  // The left-click rule also applies to a macro chosen from the list.
  EXPECT_EQ(WindowRig::messageTexts(), QStringList{"Please keep a Left Key"});
  EXPECT_EQ(page.keyCaption(1), "Left Click");
}

TEST(KeyMenu, ButtonsNameTheirMacrosAgainAfterARestart) {
  const LibraryFolder data({"Jump", "Run"});
  const OrgSettings& org = data.org;
  // The memory is copied out before the inner rig, and the mouse it owns, go out of scope.
  VirtualMouse::Memory applied;
  {
    WindowRig rig(true, org);
    ASSERT_TRUE(rig.firstPoll());
    MainWindow& w = *rig.window;
    ProfilePage& page = profilePage(w);
    MenuPanel& main = page.menu().panel(0);
    QListWidget& list = page.menu().macroList();
    // Button 2 gets row 0 ("Jump") and button 8 gets row 1 ("Run"), as the captions below confirm.
    for (const auto& [button, row] : {std::pair{2, 0}, std::pair{8, 1}}) {
      click(page.key(button));
      choose(main, entryIndex(main, "Key_Macro"));
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }
    ASSERT_EQ(page.keyCaption(2), "Jump");
    ASSERT_EQ(page.keyCaption(8), "Run");
    click(w.buttons().button(CommonAction::Apply));
    ASSERT_TRUE(rig.waitFor("apply"));
    applied = rig.mouse->memory();
  }
  // A new start reads the parameters alone; the names come from the slots.
  WindowRig again(true, org, {}, applied);
  ASSERT_TRUE(again.firstPoll());
  ProfilePage& page = profilePage(*again.window);
  EXPECT_EQ(page.keyCaption(2), "Jump");
  EXPECT_EQ(page.keyCaption(8), "Run");
  // An assignment not applied goes with a read: the name is the mouse's again.
  MenuPanel& main = page.menu().panel(0);
  click(page.key(2));
  choose(main, entryIndex(main, "Key_Macro"));
  QListWidget& list = page.menu().macroList();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
  ASSERT_EQ(page.keyCaption(2), "Run");
  // The read replaces the document's unapplied assignment with what the mouse holds, so button 2
  // names its slot's macro again.
  again.window->controller().submit(std::make_shared<ReadJob>());
  ASSERT_TRUE(again.waitFor("read"));
  EXPECT_EQ(page.keyCaption(2), "Jump");
}

}  // namespace
}  // namespace orva::gui::test
