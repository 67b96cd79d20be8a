// The capture logic of the single-key dialog of the macro editor.
#include "core/macros/editor/SingleKeyCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace orva {
namespace {

// Feeds Windows virtual-key codes into a SingleKeyCapture built for a press or a release line,
// then checks the text in its field and the key line text it hands back. The last key pressed
// replaces any earlier one, and clear empties both. Shift and the Windows key come out as ordinary
// key codes, 0x82 or 0x02 with their usage, unlike the modifier events recording gives. A key with
// no usage gets usage 00.
constexpr int kA = 0x41, kB = 0x42, kF5 = 0x74;

struct SingleCase {
  const char* name;
  KeyLineKind kind;
  std::vector<int> keys;  // VK codes pressed; 0 stands for Clear
  const char* field;
  const char* result;
};

TEST(SingleKeyCapture, FieldAndKeyTextAfterEvents) {
  constexpr int kClear = 0;
  // 0xDF has a name but no usage, and 0x88 has neither, so both give usage 00 and the latter is
  // named None.
  const SingleCase cases[] = {
      {"nothing", KeyLineKind::Press, {}, "", ""},
      {"press line", KeyLineKind::Press, {kA}, "A", "A CODE:8204"},
      {"release line", KeyLineKind::Release, {kF5}, "F5", "F5 CODE:023E"},
      {"shift is captured", KeyLineKind::Press, {0x10}, "Shift", "Shift CODE:82E1"},
      {"windows key is captured", KeyLineKind::Release, {0x5B}, "Left Windows", "Left Windows CODE:02E3"},
      {"last key wins", KeyLineKind::Press, {kA, kB}, "B", "B CODE:8205"},
      {"same key twice", KeyLineKind::Press, {kA, kA}, "A", "A CODE:8204"},
      {"key without usage", KeyLineKind::Press, {0xDF}, "OEM_8", "OEM_8 CODE:8200"},
      {"key in no row", KeyLineKind::Press, {0x88}, "None", "None CODE:8200"},
      {"clear hands over nothing", KeyLineKind::Press, {kA, kClear}, "", ""},
      {"capture after clear", KeyLineKind::Release, {kA, kClear, kB}, "B", "B CODE:0205"},
  };
  for (const SingleCase& c : cases) {
    SingleKeyCapture dialog(c.kind);
    // A 0 in the list calls clear instead of keyDown, so one row can mix captures and clears.
    for (const int vk : c.keys) vk == kClear ? dialog.clear() : dialog.keyDown(vk);
    EXPECT_EQ(dialog.field(), c.field) << c.name;
    EXPECT_EQ(dialog.result(), c.result) << c.name;
  }
}

}  // namespace
}  // namespace orva
