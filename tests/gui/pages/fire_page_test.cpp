// The fire page on its own: what is typed into a phase field is corrected
// and stored in the fire macro's block, a block is shown as its fields (a
// missing event disables its field), and Confirm and Cancel do what they
// say to the button the page was opened for.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "PageRig.h"
#include "core/fire/FireMacroBlock.h"
#include "core/session/ButtonNames.h"
#include "gui/pages/fire/FirePage.h"
#include "gui/texts/WindowTexts.h"
#include "support/PointerEvents.h"

namespace orva::gui::test {
namespace {

using fire::FireField;
using orva::test::click;

// The block of the worked example: five shots, no X pull, Y 10, 96 ms
// pause, stop on release.
FireMacroBlock exampleBlock() {
  // The bytes fill the start of a zeroed block; everything after them stays 0.
  FireMacroBlock block{};
  const std::uint8_t bytes[] = {0x01, 0x0C, 0xFD, 0x04, 0xA1, 0xFB, 0x00, 0xFA, 0x0A, 0xFE, 0x0C, 0x21, 0xFC, 0x8E};
  std::copy(std::begin(bytes), std::end(bytes), block.begin());
  return block;
}

// A page whose fire macros count as read: `change` edits them first.
struct FireRig : PageRig<FirePage> {
  // Marks the fire macros as read, so open shows the page at once without queueing a read job.
  // `change` runs after that mark, so it can also override it.
  explicit FireRig(const std::function<void(ParameterState&)>& change = {}) {
    document.takeRead(readState([&](ParameterState& s) {
      s.FireDirectoryLoaded = true;
      if (change) change(s);
    }));
  }
  // Opened from button `button` of profile 2.
  void openFor(int button) {
    // open calls the callback once the page is shown. The ASSERT returns only from openFor, so a
    // test goes on after a failure here.
    bool shown = false;
    page->open({.profile = 2, .button = button}, [&] { shown = true; });
    ASSERT_TRUE(shown);
  }
  NumberEdit* edit(const QString& name) { return find<NumberEdit>(name); }
  // Focus and select-all first, so the typed text replaces the field's value instead of joining
  // it.
  void type(const QString& name, const QString& text) {
    NumberEdit* field = edit(name);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  // fireMacro is one-based.
  const FireMacroBlock& block(int fireMacro) { return document.params().fireMacroBlocks[fireMacro - 1]; }
  // The operand of `field` in the block of `fireMacro`.
  int stored(int fireMacro, FireField field) {
    // FillPhaseFields finds where each operand sits in the block. A field whose event the block
    // lacks has no position and reads as -1.
    const fire::FireOperandPositions at = fire::FillPhaseFields(block(fireMacro)).positions;
    const std::optional<int> position = field == FireField::Count ? at.count
                                        : field == FireField::X   ? at.x
                                        : field == FireField::Y   ? at.y
                                                                  : at.pause;
    return position ? block(fireMacro)[static_cast<std::size_t>(*position)] : -1;
  }
  // One-based, like block.
  int offset(int fireMacro) { return document.params().model.edt_YOffset[fireMacro - 1]; }
};

// Traced: 100 ms stores 12 steps and shows 96 (12 × 8). 2041 shows 2040 at once and stores 255.
// 256 shots stores 0xFF. 0 shots shows 1 once taken and stores 0. With Y 100, an offset of 50 is
// cut to 27 at once, since 100 + 27 = 127 is the largest signed byte. Under Y 0, -128 fits and is
// kept.
TEST(FirePage, TypedValuesAreCorrectedAndStoredInTheBlock) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> typed;  // field, text; Enter after each but the last
    const char* field;                                       // the field looked at, after the last text
    const char* shownWhileTyping;
    const char* shownOnceTaken;
    std::function<int(FireRig&)> stored;
    int expected;
  };
  const Case cases[] = {
      {"a pause is stored in 8 ms steps", {{"Edt_FireTime1", "100"}}, "Edt_FireTime1", "100", "96",
       [](FireRig& r) { return r.stored(1, FireField::Pause); }, 12},
      {"a pause above 2040 ms is corrected at once", {{"Edt_FireTime1", "2041"}}, "Edt_FireTime1", "2040", "2040",
       [](FireRig& r) { return r.stored(1, FireField::Pause); }, 255},
      {"256 shots play endlessly", {{"Edt_FireCnt1", "256"}}, "Edt_FireCnt1", "256", "256",
       [](FireRig& r) { return r.stored(1, FireField::Count); }, 0xFF},
      {"0 shots is one once taken", {{"Edt_FireCnt1", "0"}}, "Edt_FireCnt1", "0", "1",
       [](FireRig& r) { return r.stored(1, FireField::Count); }, 0},
      {"Y + offset stays a signed byte", {{"Edt_FireY1", "100"}, {"Edt_FireY1Offset", "50"}}, "Edt_FireY1Offset",
       "27", "27", [](FireRig& r) { return r.offset(1); }, 27},
      {"an offset of -128 under Y 0 is kept", {{"Edt_FireY1", "0"}, {"Edt_FireY1Offset", "-128"}},
       "Edt_FireY1Offset", "-128", "-128", [](FireRig& r) { return r.offset(1); }, -128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh rig per case, so no case sees another's edits.
    FireRig rig;
    rig.openFor(4);
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
      rig.type(c.typed[i].first, c.typed[i].second);
      // Return takes each earlier field's value before the next field is typed.
      if (i + 1 < c.typed.size()) QTest::keyClick(rig.edit(c.typed[i].first), Qt::Key_Return);
    }
    NumberEdit* field = rig.edit(c.field);
    EXPECT_EQ(field->text(), c.shownWhileTyping);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), c.shownOnceTaken);
    EXPECT_EQ(c.stored(rig), c.expected);
  }
}

TEST(FirePage, ANewYResetsThePhasesOffset) {
  // Fire macro 3's offset is 20 before opening. Typing a new Y clears both the shown and the
  // stored offset.
  FireRig rig([](ParameterState& s) { s.model.edt_YOffset[2] = 20; });  // fire macro 3: gun 3
  rig.openFor(4);
  click(rig.page->gunButton(3));
  EXPECT_EQ(rig.edit("Edt_FireY1Offset")->text(), "20");
  rig.type("Edt_FireY1", "9");
  EXPECT_EQ(rig.edit("Edt_FireY1Offset")->text(), "0");
  EXPECT_EQ(rig.offset(3), 0);
  EXPECT_EQ(rig.stored(3, FireField::Y), 9);
}

TEST(FirePage, ShowsABlockAsItsFieldsWithoutEditingIt) {
  FireRig rig([](ParameterState& s) { s.fireMacroBlocks[0] = exampleBlock(); });
  rig.openFor(4);
  // The example block reads as 5 shots, X 0, Y 10 and 96 ms, with its release box checked (CbS_E).
  EXPECT_EQ(rig.edit("Edt_FireCnt1")->text(), "5");
  EXPECT_EQ(rig.edit("Edt_FireX1")->text(), "0");
  EXPECT_EQ(rig.edit("Edt_FireY1")->text(), "10");
  EXPECT_EQ(rig.edit("Edt_FireTime1")->text(), "96");
  EXPECT_EQ(rig.page->phase(1).releasePicture(), "CbS_E");

  // Choosing guns shows their phases and changes nothing.
  QSignalSpy changed(&rig.document, &Document::changed);
  // Guns 1 to 5 have one phase, gun 6 two and gun 7 three. Mode pictures 1 and 2 belong to gun 6
  // and 3 to 5 to gun 7. isVisibleTo is used because the page itself need not be on screen.
  const int phases[] = {1, 1, 1, 1, 1, 2, 3};
  for (int gun = 1; gun <= fire::kGunCount; ++gun) {
    click(rig.page->gunButton(gun));
    EXPECT_EQ(rig.page->SelectedGun(), gun);
    EXPECT_TRUE(rig.page->gunButton(gun)->isSelected());
    for (int phase = 1; phase <= 3; ++phase) {
      EXPECT_EQ(rig.edit(QString("Edt_FireCnt%1").arg(phase))->isVisibleTo(rig.page.get()), phase <= phases[gun - 1])
          << "gun " << gun << " phase " << phase;
    }
    for (int mode = 1; mode <= 5; ++mode) {
      const bool shown = (gun == 6 && mode <= 2) || (gun == 7 && mode >= 3);
      EXPECT_EQ(rig.find(QString("Img_GunMode%1").arg(mode))->isVisibleTo(rig.page.get()), shown)
          << "gun " << gun << " mode " << mode;
    }
  }
  EXPECT_EQ(changed.count(), 0);
  rig.shot("fire-gun7");

  // The stop-on-release box edits the block and its key slot's type.
  click(rig.page->gunButton(1));
  click(rig.find("lbl_FireRKFS1"));
  EXPECT_EQ(stopModeOf(rig.block(1)), StopMode::PlayToEnd);
  EXPECT_EQ(rig.page->phase(1).releasePicture(), "CbS_D");
}

TEST(FirePage, AFieldWhoseEventTheBlockLacksIsDisabledAndSaysWhy) {
  // The length byte counts the content plus one, and sealing completes the block. withLength keeps
  // the example's content but puts in a length byte the reader must reject.
  const auto content = [](std::initializer_list<std::uint8_t> bytes) {
    FireMacroBlock block{};
    block[fire::kLengthByte] = static_cast<std::uint8_t>(bytes.size() + 1);
    std::copy(bytes.begin(), bytes.end(), block.begin() + fire::kContentStart);
    fire::sealFireMacroBlock(block);
    return block;
  };
  const auto withLength = [](std::uint8_t length) {
    FireMacroBlock block = exampleBlock();
    block[fire::kLengthByte] = length;
    return block;
  };
  struct Case {
    const char* name;
    FireMacroBlock block;
    std::array<bool, 4> enabled;  // count, X, Y, pause
  } cases[] = {
      {"the example", exampleBlock(), {true, true, true, true}},
      {"blank (length 0)", withLength(0), {false, false, false, false}},
      {"blank (length 0xFF)", withLength(0xFF), {false, false, false, false}},
      {"a length beyond the block", withLength(30), {false, false, false, false}},
      {"no Y pull, so no pause after it", content({0xFD, 0x04, 0xA1, 0xFB, 0x00, 0xFE, 0x0C, 0x21, 0xFC}),
       {true, true, false, false}},
      {"no shot count", content({0xA1, 0xFB, 0x02, 0xFA, 0x05, 0xFE, 0x0C, 0x21}), {false, true, true, true}},
  };
  const char* names[] = {"Edt_FireCnt1", "Edt_FireX1", "Edt_FireY1", "Edt_FireTime1"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Block index 3 is fire macro 4, shown by choosing gun 4.
    FireRig rig([&](ParameterState& s) { s.fireMacroBlocks[3] = c.block; });  // gun 4
    rig.openFor(4);
    click(rig.page->gunButton(4));
    for (int i = 0; i < 4; ++i) {
      NumberEdit* field = rig.edit(names[i]);
      EXPECT_EQ(field->isEnabled(), c.enabled[i]) << names[i];
      // A disabled field is empty and carries the language-1 missing-event text filled with gun 4.
      // An enabled field has no tip.
      EXPECT_EQ(field->text().isEmpty(), !c.enabled[i]) << names[i];
      EXPECT_EQ(field->statusTip(), c.enabled[i] ? QString() : windowText(WindowText::FireMissingEvent, 1).arg(4)) << names[i];
    }
    // What the block lacks nothing can add: the offset, colour and stop box still work.
    EXPECT_TRUE(rig.edit("Edt_FireY1Offset")->isEnabled());
    EXPECT_TRUE(rig.find("IB_FireColor1")->isEnabled());
  }
}

TEST(FirePage, ConfirmGivesTheButtonTheGunsCodeThenWritesTheFireMacros) {
  FireRig rig;
  // The org settings give gun 7 the number 3. Confirm writes "0C080A" into slot 3, which is button
  // 4 of profile 2, and key naming in language 1 calls that code "7.62mm Fire".
  rig.org.Gun7_Num = 3;
  rig.openFor(4);
  click(rig.page->gunButton(7));
  click(rig.find("Btn_FireConfirm"));
  EXPECT_EQ(rig.document.params().ProfileCodes2[3], "0C080A");
  const KeyNaming naming =
      keyNaming(rig.org, [](std::string_view key) { return languageTable(1).text(std::string(key)); }, rig.gunScripts);
  EXPECT_EQ(CodeToName("0C080A", naming), "7.62mm Fire");
  // Confirm returns to profile 2's page and queues exactly one job, "fire confirm".
  EXPECT_EQ(rig.navigatedTo, std::vector<PageId>{PageId::Profile2});
  ASSERT_EQ(rig.jobs.size(), 1u);
  EXPECT_EQ(rig.jobs[0]->name(), "fire confirm");
  EXPECT_TRUE(rig.messages.empty());
}

TEST(FirePage, ConfirmKeepsTheProfilesLastLeftClick) {
  FireRig rig([](ParameterState& s) {
    // Profile 2's only left click is button 1.
    for (int b = 1; b < 9; ++b) {
      if (s.ProfileCodes2[b] == s.ProfileCodes2[0]) s.ProfileCodes2[b] = "010800";
    }
  });
  const std::string before = rig.document.params().ProfileCodes2[0];
  rig.openFor(1);
  click(rig.page->gunButton(2));
  click(rig.find("Btn_FireConfirm"));
  // Replacing the last left click is refused with message Str108, and the slot, the jobs and the
  // page stay as they were.
  EXPECT_EQ(rig.messages, std::vector<std::string>{"Str108"});
  EXPECT_EQ(rig.document.params().ProfileCodes2[0], before);
  EXPECT_TRUE(rig.jobs.empty()) << "nothing written";
}

TEST(FirePage, CancelGoesBackWritesNothingAndDiscardsTheEdits) {
  FireRig rig;
  const std::string code = rig.document.params().ProfileCodes2[3];
  rig.openFor(4);
  const int before = rig.stored(1, FireField::Count);
  // Typing 7 stores 6 (shots minus one) and sets the edited flag, which Exit must both undo.
  rig.type("Edt_FireCnt1", "7");
  ASSERT_EQ(rig.stored(1, FireField::Count), 6);
  ASSERT_TRUE(rig.document.params().fireMacrosEdited);
  click(rig.find("Btn_FireExit"));
  EXPECT_EQ(rig.navigatedTo, std::vector<PageId>{PageId::Profile2});
  EXPECT_TRUE(rig.jobs.empty());
  EXPECT_EQ(rig.document.params().ProfileCodes2[3], code);
  EXPECT_EQ(rig.stored(1, FireField::Count), before) << "the edit is undone";
  EXPECT_FALSE(rig.document.params().fireMacrosEdited) << "Apply writes no fire macro";
}

TEST(FirePage, TheFirstOpeningReadsTheFireMacrosBeforeShowing) {
  // No FireDirectoryLoaded here, so the first open waits for the queued "fire directory" job
  // instead of showing.
  PageRig<FirePage> rig;  // read without the fire macros
  bool shown = false;
  rig.page->open({.profile = 2, .button = 4}, [&] { shown = true; });
  EXPECT_FALSE(shown) << "shown only once the read has brought them";
  ASSERT_EQ(rig.jobs.size(), 1u);
  EXPECT_EQ(rig.jobs[0]->name(), "fire directory");

  // Once read, each opening shows at once, with gun 1.
  rig.document.edit([](EditableSettings& s) { s.FireDirectoryLoaded = true; });
  click(rig.page->gunButton(3));
  rig.page->open({.profile = 2, .button = 4}, [&] { shown = true; });
  EXPECT_TRUE(shown);
  EXPECT_EQ(rig.page->SelectedGun(), 1);
  EXPECT_EQ(rig.jobs.size(), 1u);
}

}  // namespace
}  // namespace orva::gui::test
