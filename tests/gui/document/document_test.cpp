// The document's merge rules: what each kind of job result replaces, what
// an edit made while a job ran keeps, and whether Apply has something to do.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "gui/document/Document.h"

namespace orva::gui {
namespace {

ParameterState defaults() {
  ParameterState state;
  EXPECT_TRUE(InitNoDevice(state));
  return state;
}

void toggleMidPress(EditableSettings& s) { s.model.cb_MidPress = !s.model.cb_MidPress; }

TEST(Document, AReadReplacesEverythingAndMatchesTheMouse) {
  Document document;
  document.showNoDevice(defaults());
  EXPECT_FALSE(document.differsFromMouse());  // no mouse, nothing to apply
  ParameterState read = defaults();
  read.model.ledType = LedType::BreLED;
  read.model.cb_KeyMode = 1;
  read.ProfileCodes1[2] = "010200";
  document.edit(toggleMidPress);
  QSignalSpy changed(&document, &Document::changed);
  document.takeRead(read);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(document.params().model, read.model);  // the edit is gone
  EXPECT_EQ(document.params().ProfileCodes1[2], "010200");
  EXPECT_EQ(document.ledType(), LedType::BreLED);
  EXPECT_EQ(document.ActiveProfile(), 2);  // as the key mode says
  EXPECT_FALSE(document.differsFromMouse());
  document.edit(toggleMidPress);
  EXPECT_TRUE(document.differsFromMouse());
  document.edit(toggleMidPress);
  EXPECT_FALSE(document.differsFromMouse());  // back to what the mouse holds
}

TEST(Document, AnApplyKeepsEditsMadeWhileItRan) {
  struct Case {
    const char* name;
    ApplyOutcome outcome;
    bool differsAfter;  // with the later edit undone
  };
  const Case cases[] = {
      {"written", ApplyOutcome::Written, false},
      {"not ready: nothing written", ApplyOutcome::NotReady, true},
      {"no access: nothing written", ApplyOutcome::NoAccess, true},
      {"broke off: the mouse holds who knows what", ApplyOutcome::DeviceFailed, true},
      {"a byte not taken: the Apply mark stays", ApplyOutcome::NotTaken, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document document;
    document.takeRead(defaults());
    document.edit(toggleMidPress);  // what Apply sends
    ParameterState applied = document.params();
    applied.mouseImage = applied.DataBuf;  // what the apply learnt of the mouse
    document.edit([](EditableSettings& s) { s.model.edt_FireTime = 77; });  // while it ran
    document.takeApplied(applied, c.outcome);
    EXPECT_EQ(document.params().mouseImage, applied.mouseImage);
    EXPECT_EQ(document.params().model.edt_FireTime, 77);
    EXPECT_NE(document.params().model.cb_MidPress, defaults().model.cb_MidPress);
    EXPECT_TRUE(document.differsFromMouse());  // the later edit is not on the mouse
    document.edit([](EditableSettings& s) { s.model.edt_FireTime = defaults().model.edt_FireTime; });
    EXPECT_EQ(document.differsFromMouse(), c.differsAfter);
  }
}

TEST(Document, AFireWriteTellsWhatTheMouseNowHolds) {
  struct Case {
    const char* name;
    bool complete, began;
    bool differsAfter;      // with the fire edit that was sent
    bool differsUndone;     // with the edit taken back
  } cases[] = {
      {"written whole: the mouse holds the edit", true, true, false, true},
      {"broke off half-way: the mouse holds who knows what", false, true, true, true},
      {"never began: the mouse holds what was read", false, false, true, false},
  };
  const auto fireEdit = [](int offset) {
    return [offset](EditableSettings& s) {
      s.fireMacroBlocks[0][0] ^= 1;
      s.model.edt_YOffset[0] = offset;
    };
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document document;
    document.takeRead(defaults());
    const int read = document.params().model.edt_YOffset[0];
    document.edit(fireEdit(read - 3));
    document.takeFireWritten(document.params(), c.complete, c.began);
    EXPECT_EQ(document.differsFromMouse(), c.differsAfter);
    document.edit(fireEdit(read));
    EXPECT_EQ(document.differsFromMouse(), c.differsUndone);
  }
}

TEST(Document, AWholeImageWriteReplacesEverything) {
  struct Case {
    const char* name;
    WriteOutcome outcome;
    bool differs;
  };
  const Case cases[] = {
      {"verified", WriteOutcome::Verified, false},
      {"differences remain", WriteOutcome::Fail, true},
      {"broke off", WriteOutcome::Aborted, true},
      {"never began: the mouse holds what it held", WriteOutcome::NotReady, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Document document;
    document.takeRead(defaults());
    ParameterState written = defaults();
    toggleMidPress(written);
    document.takeWritten(written, c.outcome);
    EXPECT_EQ(document.params().model, written.model);
    EXPECT_EQ(document.differsFromMouse(), c.differs);
  }
}

}  // namespace
}  // namespace orva::gui
