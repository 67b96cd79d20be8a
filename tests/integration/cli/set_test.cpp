// orvactl set: each named setting's bytes in a profile file, the values and
// names it refuses (exit 2, nothing written), the window's rules (a left
// click kept, an aim value only with an aim key) and the same on the
// virtual mouse.
#include <sys/stat.h>

#include <map>

#include "core/skin/Languages.h"
#include "integration/cli/set_fixture.h"

namespace orva::test {
namespace {

namespace fs = std::filesystem;

using Bytes3 = std::vector<std::pair<int, int>>;  // (address, value)

struct ByteRow {
  std::vector<std::string> settings;
  Bytes3 bytes;  // what differs from default image 1, but for the checksums
};

// Default image 1: byte 0 = 0x14, byte 1 = 0xF8, byte 3 = 0x38, byte 4 =
// 0xFF, bytes 48..51 = 01 FE 44 BB, byte 242 = 2, byte 248 = 6.
const ByteRow kByteRows[] = {
    // An Apply of the factory settings gives them back unchanged.
    {{"gunpress=off"}, {}},
    {{"led.count=13", "led.brightness=full"}, {{3, 0x08}}},
    {{"led.count=4", "led.brightness=half"}, {{3, 0x90}}},
    {{"led.light=off", "led.mode=3", "led.speed=5"}, {{50, 0xAB}, {51, 0x54}}},
    {{"dpi.level3=8000"}, {{8, 11}}},
    {{"dpi.level3=11", "dpi.level1=500"}, {{8, 11}, {6, 0}}},
    {{"dpi.colour2=#A0b1C2", "dpi.colour7=1,2,3"}, {{29, 0xA0}, {30, 0xB1}, {31, 0xC2}, {44, 1}, {45, 2}, {46, 3}}},
    // A new count makes its highest level the active one; a later
    // dpi.active wins.
    {{"dpi.count=4"}, {{2, 4}, {48, 3}, {49, 0xFC}}},
    {{"dpi.count=4", "dpi.active=1"}, {{2, 4}, {48, 0}, {49, 0xFF}}},
    {{"dpi.active=6"}, {{48, 5}, {49, 0xFA}}},
    {{"fire.shots=continuous"}, {{242, 255}}},
    {{"fire.shots=1", "fire.pause=100"}, {{242, 0}, {248, 100}}},
    {{"fire.shots=255", "fire.pause=0"}, {{242, 254}, {248, 0}}},
    // Sync and breathing have neither mode nor speed in byte 50.
    {{"led.kind=sync"}, {{0, 0x94}, {1, 0xE0}, {50, 0x00}, {51, 0xFF}}},
    {{"led.kind=breathing", "led.light=off"}, {{0, 0x94}, {1, 0xF0}, {50, 0x08}, {51, 0xF7}}},
    // A kind chosen starts at its mode 2, as the window shows it (the
    // factory's streamer is at mode 4); two-colour has no speed bits, and
    // byte 4 is the streamer's alone.
    {{"led.kind=RBLED"}, {{0, 0x94}, {50, 0x02}, {51, 0xFD}}},
    {{"led.kind=two-colour", "led.mode=6"}, {{0, 0x94}, {50, 0x06}, {51, 0xF9}}},
    {{"led.kind=sync", "led.kind=MCULED"}, {{50, 0x42}, {51, 0xBD}}},
    {{"led.kind=streamer"}, {{50, 0x42}, {51, 0xBD}}},
    // Enabling modes selects the first entry of the mode box: mode 1.
    {{"led.modes=1,2,5"}, {{4, 0x27}, {50, 0x41}, {51, 0xBE}}},
    {{"led.modes=none", "led.mode=6"}, {{4, 0x01}, {50, 0x46}, {51, 0xB9}}},
    {{"led.l-dpi=off", "led.m-dpi=1"}, {{0, 0x11}}},
    {{"longpress=middle", "gunpress=on"}, {{1, 0xFD}}},
    {{"longpress=dpi"}, {{1, 0xFA}}},
    {{"longpress=middle", "longpress=none"}, {}},
    // Byte 0's plain choices: the sensor's mounting in bits 4..6 (the
    // factory's 270° is code 1), Fn + left fire in bit 1, the key mode not
    // kept in bit 3 (the mouse then starts in profile 1); smoothing is byte 1
    // bit 5; the active profile byte 52 bit 7 with its complement.
    {{"sensor.orientation=0"}, {{0, 0x74}}},
    {{"sensor.orientation=swap-invert", "fire.fn=on"}, {{0, 0x06}}},
    {{"smoothing=off"}, {{1, 0xD8}}},
    {{"profile.active=2"}, {{52, 0x80}, {53, 0x7F}}},
    {{"profile.active=2", "keymode.saved=off"}, {{0, 0x1C}}},
    // Buttons: profile 1 from byte 64, profile 2 from 91, three bytes each.
    {{"p1.button3=DPI +"}, {{70, 0x07}, {71, 0}, {72, 0}}},
    {{"p2.button2=Ctrl+A", "p2.button9=03022a"}, {{94, 0x02}, {95, 0x01}, {96, 0x04}, {115, 3}, {116, 2}, {117, 0x2A}}},
    {{"p1.button2=AIM", "p2.button5=AIM", "dpi.aim=3200"},
     {{67, 0x0A}, {68, 7}, {69, 0}, {103, 0x0A}, {104, 7}, {105, 0}}},
    {{"p1.button2=Left Click", "p1.button1=Right Click"}, {{64, 1}, {65, 2}, {66, 0}, {67, 1}, {68, 1}, {69, 0}}},
};

class Set : public SetFixture {};

TEST_F(Set, WritesEachSettingsBytesAndSealsTheChecksums) {
  for (const ByteRow& row : kByteRows) {
    SCOPED_TRACE(row.settings.front());
    fs::remove(dir / "new.bin");
    const CliRun run = set(at("new.bin"), row.settings);
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, "set " + std::to_string(row.settings.size()) +
                           (row.settings.size() == 1 ? " setting in " : " settings in ") + at("new.bin") + "\n");
    EXPECT_EQ(differences(imageOf(dir / "new.bin"), factoryWith(row.bytes)), "");
  }
}

// An existing file is edited: what no setting names stays as it was, the
// macro area and reserved bytes included.
TEST_F(Set, EditsAnExistingFileInPlace) {
  Image before = *builtInDefaultImage(3);
  before[300] = 0x5C;  // macro area
  before[60] = 0x12;   // reserved
  put(dir / "profile.bin", before);
  ASSERT_EQ(set(at("profile.bin"), {"dpi.level3=8000"}).exit, 0);
  Image wanted = before;
  wanted[8] = 11;
  sealChecksum(std::span(wanted).subspan(kParameterA.offset, kParameterA.length));
  EXPECT_EQ(differences(imageOf(dir / "profile.bin"), wanted), "");
}

TEST_F(Set, ALibraryMacroGoesToASlotAsTheWindowAssignsIt) {
  makeLibrary();
  const CliRun run = set(at("new.bin"), {"p1.button4=Jump", "p2.button6=Reload", "p2.button7=Jump"});
  ASSERT_EQ(run.exit, 0) << run.err;
  const Image image = imageOf(dir / "new.bin");
  // Slot 1 for Jump (shared by both buttons), slot 2 for Reload, which
  // stops when released (type 0E).
  Image wanted = factoryWith(
      {{73, 0x06}, {74, 0x01}, {75, 0x21}, {106, 0x0E}, {107, 0x02}, {108, 0x21}, {109, 0x06}, {110, 0x01}, {111, 0x21}});
  std::copy_n(image.begin() + kMacroAreaLow.offset, 2 * kMacroRecordSize, wanted.begin() + kMacroAreaLow.offset);
  EXPECT_EQ(differences(image, wanted), "");
  EXPECT_EQ(macroNameText(slotRecord(image, 1).name), "Jump");
  EXPECT_EQ(slotRecord(image, 1).data, macroData(StopMode::PlayToEnd, 0xA1));
  EXPECT_EQ(macroNameText(slotRecord(image, 2).name), "Reload");
  EXPECT_EQ(slotRecord(image, 2).data, macroData(StopMode::StopOnRelease, 0xA2));
}

// The window's rules, each step checked against the working copy as the
// steps before left it: a profile keeps a left click ("Please keep a Left
// Key", from the language table), an aim value needs an aim key.
TEST_F(Set, KeepsTheWindowsRules) {
  makeLibrary();
  const std::string keepLeftClick = languageTable(1).lookup()("Str108");
  ASSERT_EQ(keepLeftClick, "Please keep a Left Key");
  const std::string noAimKey = "Please select an AIM Key in Profile!";
  struct Row {
    std::vector<std::string> settings;
    std::string message;  // empty: done
  };
  const Row rows[] = {
      {{"p1.button1=DPI +"}, "p1.button1=DPI +: " + keepLeftClick},
      {{"p2.button1=Right Click"}, "p2.button1=Right Click: " + keepLeftClick},
      {{"p1.button1=020104"}, "p1.button1=020104: " + keepLeftClick},
      {{"p1.button1=Jump"}, "p1.button1=Jump: " + keepLeftClick},
      {{"p1.button1=DPI +", "p1.button2=Left Click"}, keepLeftClick},
      {{"p1.button2=Left Click", "p1.button1=DPI +"}, ""},
      {{"p1.button2=Left Click", "p2.button1=DPI +"}, keepLeftClick},  // each profile keeps its own
      {{"p1.button1=Left Click"}, ""},
      {{"dpi.aim=800"}, "dpi.aim=800: " + noAimKey},
      {{"dpi.aim=800", "p1.button2=AIM"}, noAimKey},
      {{"p2.button2=AIM", "dpi.aim=800"}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.settings.front());
    put(dir / "profile.bin", *builtInDefaultImage(1));
    const CliRun run = set(at("profile.bin"), row.settings);
    if (row.message.empty()) {
      EXPECT_EQ(run.exit, 0) << run.err;
      continue;
    }
    EXPECT_EQ(run.exit, 2);
    EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    EXPECT_EQ(imageOf(dir / "profile.bin"), *builtInDefaultImage(1));
  }
}

class SetRefuses : public SetFixture {
 protected:
  void SetUp() override {
    SetFixture::SetUp();
    put(dir / "profile.bin", *builtInDefaultImage(3));
    dir.write("short.bin", Bytes(100, 0));
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
  }

  // Every file of the folder with its bytes.
  std::map<std::string, Bytes> snapshot() {
    std::map<std::string, Bytes> all;
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
      if (isLockFile(e.path())) continue;
      all[e.path().string()] = e.is_regular_file() ? bytesOf(e.path()) : Bytes{};
    }
    return all;
  }
};

// A bad name or value says which setting and what it takes; nothing is
// written, also when good settings came before it.
TEST_F(SetRefuses, BadNamesAndValuesWithExitTwo) {
  struct Row {
    std::vector<std::string> args;  // after "set"
    std::string message;
  };
  const std::string profile = at("profile.bin");
  const std::string dpis = "it takes 500, 800, 1000, 1200, 1600, 2000, 2400, 3200, 4000, 4800, 6400, 8000";
  const Row rows[] = {
      {{"--image", profile, "dpi.cout=3"}, "there is no setting 'dpi.cout'; the settings are p1.button1..p1.button9, "
                                           "p2.button1..p2.button9, dpi.count, dpi.active, dpi.level1..dpi.level7"},
      {{"--image", profile, "p1.button10=Left Click"}, "there is no setting 'p1.button10'"},
      {{"--image", profile, "p3.button1=Left Click"}, "there is no setting 'p3.button1'"},
      {{"--image", profile, "DPI.count=3"}, "there is no setting 'DPI.count'"},
      {{"--image", profile, "dpi.count"}, "'dpi.count' is not SETTING=VALUE"},
      {{"--image", profile, "dpi.count=9"}, "dpi.count: '9' is not a value it takes; it takes 2..7"},
      {{"--image", profile, "dpi.count=1"}, "it takes 2..7"},
      {{"--image", profile, "dpi.count= 3"}, "dpi.count: ' 3' is not a value"},
      {{"--image", profile, "dpi.active=0"}, "dpi.active: '0' is not a value it takes; it takes 1..dpi.count"},
      {{"--image", profile, "dpi.level3=900"}, "dpi.level3: '900' is not a value it takes; " + dpis},
      {{"--image", profile, "dpi.level3=12"}, dpis + " (or the index 0..11)"},
      {{"--image", profile, "dpi.level8=800"}, "there is no setting 'dpi.level8'"},
      {{"--image", profile, "dpi.aim=-1"}, "dpi.aim: '-1' is not a value it takes; " + dpis},
      {{"--image", profile, "dpi.colour1=#12345g"}, "dpi.colour1: '#12345g' is not a value it takes; it takes "
                                                    "#rrggbb or r,g,b (0..255 each)"},
      {{"--image", profile, "dpi.colour1=#-12345"}, "dpi.colour1: '#-12345'"},
      {{"--image", profile, "dpi.colour1=256,0,0"}, "dpi.colour1: '256,0,0'"},
      {{"--image", profile, "dpi.colour1=1,2"}, "dpi.colour1: '1,2'"},
      {{"--image", profile, "fire.macro11.shots=2"}, "there is no setting 'fire.macro11.shots'"},
      {{"--image", profile, "fire.macro1.shots=257"}, "fire.macro1.shots: '257' is not a value it takes; it takes 1..256"},
      {{"--image", profile, "fire.macro1.pause=2041"}, "it takes 0..2040"},
      {{"--image", profile, "fire.macro1.y=128"}, "it takes 0..127"},
      {{"--image", profile, "fire.macro1.y=100", "fire.macro1.offset=50"},
       "fire.macro1.offset=50: with fire macro 1's Y of 100 the offset takes -128..27"},
      {{"--image", profile, "led.kind=rainbow"}, "led.kind: 'rainbow' is not a value it takes; it takes streamer, "
                                                 "two-colour, sync, breathing (or MCULED, RBLED, SyncLED, BreLED)"},
      {{"--image", profile, "led.light=yes"}, "led.light: 'yes' is not a value it takes; it takes on, off (or 1, 0)"},
      {{"--image", profile, "led.mode=8"}, "led.mode: '8' is not a value it takes; it takes 1..7"},
      {{"--image", profile, "led.speed=8"}, "led.speed: '8' is not a value it takes; it takes 0..7"},
      {{"--image", profile, "led.count=3"}, "led.count: '3' is not a value it takes; it takes 4..13"},
      {{"--image", profile, "led.count=14"}, "it takes 4..13"},
      {{"--image", profile, "led.brightness=1"}, "led.brightness: '1' is not a value it takes; it takes full, half"},
      {{"--image", profile, "led.modes=1,8"}, "led.modes: '1,8' is not a value it takes; it takes a list of the "
                                              "modes 1..7 such as 1,2,5, or none"},
      {{"--image", profile, "led.modes="}, "led.modes: '' is not a value"},
      {{"--image", profile, "led.modes=1,,2"}, "led.modes: '1,,2' is not a value"},
      {{"--image", profile, "fire.shots=0"}, "fire.shots: '0' is not a value it takes; it takes 1..255 or continuous"},
      {{"--image", profile, "fire.shots=256"}, "it takes 1..255 or continuous"},
      {{"--image", profile, "fire.pause=256"}, "fire.pause: '256' is not a value it takes; it takes 0..255"},
      {{"--image", profile, "longpress=both"}, "longpress: 'both' is not a value it takes; it takes middle, dpi, none"},
      {{"--image", profile, "gunpress=2"}, "gunpress: '2' is not a value it takes; it takes on, off (or 1, 0)"},
      {{"--image", profile, "p1.button2="}, "p1.button2: the value is empty; it takes a function's name"},
      {{"--image", profile, "p1.button2=right click"}, "p1.button2=right click: that is no function's name as the "
                                                       "window shows it"},
      {{"--image", profile, "p1.button2=01020"}, "p1.button2=01020: that is no function's name"},
      {{"--image", profile, "p1.button2=Jump"}, "no macro of the library"},  // there is no library
      // Checked against the working copy as the settings before left it.
      {{"--image", profile, "dpi.count=3", "dpi.active=4"}, "dpi.active=4: 3 levels are in use (dpi.count): it "
                                                           "takes 1..3"},
      {{"--image", profile, "led.kind=sync", "led.mode=3"}, "led.mode=3: the sync LED has no mode; set "
                                                           "led.kind=streamer or two-colour first"},
      {{"--image", profile, "led.kind=two-colour", "led.speed=3"}, "led.speed=3: the two-colour LED has no speed"},
      {{"--image", profile, "led.kind=breathing", "led.modes=1"}, "led.modes=1: the breathing LED has no modes"},
      // Good settings before a bad one are not written either.
      {{"--image", profile, "dpi.level3=8000", "dpi.count=9"}, "dpi.count: '9'"},
      {{"--image", profile, "dpi.level3=8000", "dpi.aim=800"}, "Please select an AIM Key in Profile!"},
      {{"--image", at("new.bin"), "dpi.level3=8000", "p1.button1=Key Off"}, "Please keep a Left Key"},
      // The command line and the file.
      {{}, "set needs SETTING=VALUE arguments"},
      {{"--image", profile}, "set needs SETTING=VALUE arguments"},
      {{"dpi.count=3", "--image"}, "--image takes one FILE"},
      {{"--image", profile, "--image", profile, "dpi.count=3"}, "--image takes one FILE"},
      {{"--image", at("short.bin"), "dpi.count=3"}, "short.bin is 100 bytes long, not 2048"},
      {{"--image", at("fifo"), "dpi.count=3"}, "fifo is not a regular file"},
      {{"--image", at("folder"), "dpi.count=3"}, "is a folder"},
      {{"--image", at("nodir/new.bin"), "dpi.count=3"}, "does not exist"},
      {{"--virtual", memory().string(), "set", "--image", memory().string(), "dpi.count=3"},
       "is the virtual mouse's memory file"},
  };
  put(memory(), *builtInDefaultImage(1));
  for (const Row& row : rows) {
    std::vector<std::string> args = row.args;
    if (args.empty() || args.front() != "--virtual") args.insert(args.begin(), "set");
    std::string shown;
    for (const auto& a : args) shown += a + " ";
    SCOPED_TRACE(shown);
    const auto before = snapshot();
    const CliRun run = orvactl(args);
    EXPECT_EQ(run.exit, 2) << run.err;
    EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(SetRefuses, FollowsALinkAndKeepsTheFilesMode) {
  put(dir / "kept.bin", *builtInDefaultImage(1));
  ::chmod((dir / "kept.bin").c_str(), 0640);
  fs::create_symlink(dir / "kept.bin", dir / "link.bin");
  ASSERT_EQ(set(at("link.bin"), {"dpi.level3=8000"}).exit, 0);
  EXPECT_TRUE(fs::is_symlink(dir / "link.bin"));
  EXPECT_EQ(differences(imageOf(dir / "kept.bin"), factoryWith({{8, 11}})), "");
  EXPECT_EQ(fs::status(dir / "kept.bin").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Without --image: read from the mouse, changed, applied as Apply does.
class SetOnTheMouse : public SetFixture {
 protected:
  void SetUp() override {
    SetFixture::SetUp();
    put(memory(), *builtInDefaultImage(1));
  }
  CliRun setOnMouse(std::vector<std::string> args) {
    args.insert(args.begin(), {"--virtual", memory().string(), "set"});
    return orvactl(args);
  }
};

TEST_F(SetOnTheMouse, AppliesTheChange) {
  const CliRun run = setOnMouse({"dpi.level3=8000"});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.out, "applied bytes 0..254, read back equal\n");
  EXPECT_EQ(differences(imageOf(memory()), factoryWith({{8, 11}})), "");
}

// The apply writes the fire-macro directory once a fire macro changed: the
// mouse ends up with the block a profile file gets from the same change.
TEST_F(SetOnTheMouse, AFireMacroChangeLandsInTheDirectory) {
  ASSERT_EQ(setOnMouse({"fire.macro2.shots=4", "fire.macro2.release=off"}).exit, 0);
  ASSERT_EQ(set(at("file.bin"), {"fire.macro2.shots=4", "fire.macro2.release=off"}).exit, 0);
  const Image mouse = imageOf(memory());
  const Image file = imageOf(dir / "file.bin");
  const Image factory = factoryWith({});
  const auto block2 = kFireMacroDirectory.offset + kFireMacroBlockSize;
  EXPECT_FALSE(std::equal(factory.begin() + block2, factory.begin() + block2 + kFireMacroBlockSize, mouse.begin() + block2));
  EXPECT_EQ(differences(mouse, file), "");  // the block, and its key slot's type byte
  EXPECT_EQ(mouse[kFireMacroKeys.offset + 3], 0x0B);
}

TEST_F(SetOnTheMouse, WritesTheSlotOfAnAssignedMacro) {
  makeLibrary();
  ASSERT_EQ(setOnMouse({"p1.button4=Reload"}).exit, 0);
  const Image image = imageOf(memory());
  EXPECT_EQ(differences(image, [&] {
              Image wanted = factoryWith({{73, 0x0E}, {74, 0x01}, {75, 0x21}});
              std::copy_n(image.begin() + kMacroAreaLow.offset, kMacroRecordSize, wanted.begin() + kMacroAreaLow.offset);
              return wanted;
            }()),
            "");
  EXPECT_EQ(macroNameText(slotRecord(image, 1).name), "Reload");
  EXPECT_EQ(slotRecord(image, 1).data, macroData(StopMode::StopOnRelease, 0xA2));
}

TEST_F(SetOnTheMouse, RefusesWithoutWritingOrFailsWithoutAMouse) {
  CliRun run = setOnMouse({"dpi.level3=8000", "dpi.aim=800"});
  EXPECT_EQ(run.exit, 2);
  EXPECT_NE(run.err.find("Please select an AIM Key in Profile!"), std::string::npos) << run.err;
  EXPECT_EQ(imageOf(memory()), *builtInDefaultImage(1));

  run = orvactl({"--virtual", memory().string(), "--virtual-faults", "noack", "set", "dpi.level3=8000"});
  EXPECT_EQ(run.exit, 1);
  EXPECT_NE(run.err.find("the mouse did not answer"), std::string::npos) << run.err;
  EXPECT_EQ(imageOf(memory()), *builtInDefaultImage(1));
}

}  // namespace
}  // namespace orva::test
