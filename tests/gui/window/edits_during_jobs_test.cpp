// An edit made while a device job runs: the apply keeps it on top of what it
// wrote and leaves Apply marked; a read or a whole-image write, which
// replaces every setting, refuses it and says so. Either way the next Apply
// writes exactly what the window shows.
#include <gtest/gtest.h>

#include "WindowRig.h"
#include "core/keys/ProfileKeys.h"
#include "core/macros/MacroAssignment.h"
#include "core/macros/MacroName.h"
#include "gui/device/jobs/ApplyJob.h"
#include "gui/device/jobs/ReadJob.h"
#include "gui/device/jobs/WriteImageJob.h"
#include "gui/texts/WindowTexts.h"
#include "support/TempFolder.h"

namespace orva::gui::test {
namespace {

struct Job {
  const char* name;  // as the controller reports it
  bool replaces;
  std::function<DeviceJobPtr(const std::filesystem::path& folder)> make;
};

const Job kJobs[] = {
    {"read", true, [](const auto&) { return std::make_shared<ReadJob>(); }},
    {"apply", false, [](const auto&) { return std::make_shared<ApplyJob>(false); }},
    {"default", true, [](const auto& folder) { return WriteImageJob::defaults(1, (folder / "none.bin").string()); }},
    {"load", true, [](const auto& folder) { return WriteImageJob::profile(folder / "two.bin"); }},
};

// The edits, each as a page makes it, and what the mouse holds once it is
// applied.
struct Edit {
  const char* name;
  std::function<void(EditableSettings&)> change;
  std::function<bool(const VirtualMouse::Memory&)> applied;
};

MacroRecord jump() {
  MacroRecord record;
  record.name = *MacroNameStrToUnicode("Jump");
  return record;
}

const Edit kEdits[] = {
    {"button 4 gets F5",
     [](EditableSettings& s) { setKeyCode(s.ProfileCodes1, 3, "02003E"); },
     [](const auto& m) { return m[73] == 0x02 && m[74] == 0x00 && m[75] == 0x3E; }},
    {"DPI level 3 becomes 8000", [](EditableSettings& s) { s.model.cb_CPI[2] = 11; },
     [](const auto& m) { return m[8] == 11; }},
    {"a library macro on button 5",
     [](EditableSettings& s) {
       const MacroAssignment done =
           AssignMacroToButton(s.macroSlots, jump(), MenuTarget::MainPage, s.ProfileCodes1, s.ProfileCodes2, 1, 4,
                               [](const ProfileCodes&, int, std::string_view) { return true; });
       ASSERT_EQ(done.outcome, MacroAssignOutcome::Assigned);
       setKeyCode(s.ProfileCodes1, 4, done.code);
     },
     [](const auto& m) {
       std::array<std::uint8_t, kMacroRecordSize> bytes;
       jump().toBytes(bytes);
       return m[76] == 0x06 && std::equal(bytes.begin(), bytes.end(), m.begin() + macroSlotImageOffset(1));
     }},
};

TEST(EditsDuringJobs, AreKeptByAnApplyAndRefusedByWhatReplacesThem) {
  orva::test::TempFolder folder;
  const Image two = *builtInDefaultImage(2);
  folder.write("two.bin", std::vector<std::uint8_t>(two.begin(), two.end()));
  for (const Job& job : kJobs) {
    for (const Edit& edit : kEdits) {
      SCOPED_TRACE(std::string(job.name) + ", " + edit.name);
      WindowRig rig(true);
      ASSERT_TRUE(rig.firstPoll());
      MainWindow& w = *rig.window;
      w.document().edit([](EditableSettings& s) { s.model.cb_CPI[0] = 3; });  // so that the apply has work

      w.controller().submit(job.make(folder.path()));
      const bool taken = w.document().edit(edit.change);  // before the job comes back
      ASSERT_TRUE(rig.waitFor(job.name));
      EXPECT_EQ(taken, !job.replaces);
      EXPECT_FALSE(edit.applied(rig.mouse->memory()));
      if (job.replaces) {
        EXPECT_EQ(WindowRig::messageTexts(), QStringList{windowText(WindowText::EditWhileReplaced, 1)});
        WindowRig::closeMessages();
        EXPECT_FALSE(w.document().differsFromMouse());
      } else {
        EXPECT_TRUE(WindowRig::messages().isEmpty());
        EXPECT_TRUE(w.document().differsFromMouse()) << "the Apply mark must stay for the edit";
      }

      w.controller().submit(std::make_shared<ApplyJob>(false));
      ASSERT_TRUE(rig.waitFor("apply"));
      EXPECT_EQ(edit.applied(rig.mouse->memory()), !job.replaces);
      EXPECT_FALSE(w.document().differsFromMouse());
      EXPECT_TRUE(WindowRig::messages().isEmpty());
    }
  }
}

}  // namespace
}  // namespace orva::gui::test
