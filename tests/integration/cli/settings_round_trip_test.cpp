// show's settings taken back by set: `show --json IMAGE`, its "settings"
// made into SETTING=VALUE arguments in the order printed, and `set` on a new
// file gives IMAGE again byte for byte. The JSON is read by a JSON parser,
// as a script would read it.
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

#include "integration/cli/set_fixture.h"

namespace orva::test {
namespace {

// The "settings" of show's JSON as set's arguments, in the order printed
// (QJsonObject keeps its keys sorted, so the order is read from the text).
std::vector<std::string> jsonSettings(const std::string& json) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject settings = document.object().value("settings").toObject();
  const std::size_t block = json.find("\"settings\": {");
  std::vector<std::pair<std::size_t, std::string>> found;
  for (auto it = settings.begin(); it != settings.end(); ++it) {
    const std::string name = it.key().toStdString();
    EXPECT_TRUE(it.value().isString()) << name;
    found.emplace_back(json.find("\"" + name + "\": ", block), name + "=" + it.value().toString().toStdString());
  }
  std::ranges::sort(found);
  std::vector<std::string> args;
  for (auto& [at, argument] : found) args.push_back(std::move(argument));
  return args;
}

// The "settings:" block of show's text: one argument a line.
std::vector<std::string> textSettings(const std::string& text) {
  std::vector<std::string> args;
  std::size_t at = text.find("\nsettings:\n");
  if (at == std::string::npos) return args;
  for (at += 11; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    EXPECT_EQ(text.substr(at, 2), "  ");
    args.push_back(text.substr(at + 2, end - at - 2));
    at = end + 1;
  }
  return args;
}

struct Source {
  const char* what;
  std::vector<std::string> settings;  // on default image 1; none: the image itself
};

const Source kSources[] = {
    {"default image 1", {}},
    {"aim keys, macros, continuous fire, a two-colour LED",
     {"p1.button3=Left Click", "p1.button1=Right Click", "p1.button4=Jump", "p2.button6=Reload", "p2.button7=Jump",
      "p1.button8=AIM", "p2.button2=AIM", "p2.button3=Ctrl+Shift+F5", "p2.button4=0B0000",
      // Named like another function, or named with bits dropped: shown by code.
      "p2.button5=030226", "p2.button8=02F004", "dpi.count=5", "dpi.active=2", "dpi.level5=8000",
      "dpi.colour3=#123456", "dpi.aim=6400", "fire.shots=continuous", "fire.pause=40", "led.kind=two-colour",
      "led.mode=5", "led.light=off", "led.count=7", "led.brightness=half", "longpress=dpi", "gunpress=on",
      "led.l-dpi=off", "led.m-dpi=on"}},
    {"a streamer, profile 2's left click on button 9",
     {"led.modes=2,3,6", "led.mode=3", "led.speed=7", "fire.shots=200", "longpress=middle", "p2.button9=Left Click",
      "p2.button1=Favorites", "dpi.count=7", "dpi.active=7"}},
    {"a breathing LED, two levels", {"led.kind=breathing", "dpi.count=2", "p1.button2=Key Off"}},
    {"edited fire macros",
     {"fire.macro1.shots=256", "fire.macro1.x=-7", "fire.macro2.y=100", "fire.macro2.offset=27",
      "fire.macro3.pause=2040", "fire.macro3.release=off", "fire.macro10.offset=-128", "fire.macro10.colour=1,2,3"}},
};

class SettingsRoundTrip : public SetFixture {};

TEST_F(SettingsRoundTrip, ShowThenSetGivesTheImageBack) {
  makeLibrary();
  for (const Source& source : kSources) {
    SCOPED_TRACE(source.what);
    std::filesystem::remove(dir / "source.bin");
    if (source.settings.empty()) {
      put(dir / "source.bin", *builtInDefaultImage(1));
    } else {
      const CliRun made = set(at("source.bin"), source.settings);
      ASSERT_EQ(made.exit, 0) << made.err;
    }
    const CliRun json = orvactl({"show", "--json", at("source.bin")});
    ASSERT_EQ(json.exit, 0) << json.err;
    const std::vector<std::string> args = jsonSettings(json.out);
    const CliRun text = orvactl({"show", at("source.bin")});
    EXPECT_EQ(textSettings(text.out), args);

    std::filesystem::remove(dir / "copy.bin");
    const CliRun copy = set(at("copy.bin"), args);
    ASSERT_EQ(copy.exit, 0) << copy.err;
    EXPECT_EQ(differences(imageOf(dir / "copy.bin"), imageOf(dir / "source.bin")), "");
  }
}

// What show prints for the buttons and the settings that depend on others.
TEST_F(SettingsRoundTrip, ShowsNamesWhereTheyLeadBackAndCodesElsewhere) {
  makeLibrary();
  ASSERT_EQ(set(at("source.bin"), kSources[1].settings).exit, 0);
  const std::vector<std::string> shown = textSettings(orvactl({"show", at("source.bin")}).out);
  const auto position = [&](const std::string& setting) {
    return std::ranges::find(shown, setting) - shown.begin();
  };
  for (const char* setting : {"p1.button3=Left Click", "p1.button1=Right Click", "p1.button4=Jump",
                              "p2.button6=Reload", "p1.button8=AIM", "p2.button3=Ctrl+Shift+F5", "p2.button4=0B0000",
                              "p2.button5=030226", "p2.button8=02F004", "dpi.aim=6400", "led.mode=5"}) {
    EXPECT_LT(position(setting), std::ssize(shown)) << setting;
  }
  EXPECT_EQ(position("p1.button3=Left Click"), 0);
  EXPECT_LT(position("dpi.count=5"), position("dpi.active=2"));
  EXPECT_LT(position("p2.button2=AIM"), position("dpi.aim=6400"));
  EXPECT_LT(position("led.kind=two-colour"), position("led.mode=5"));
  // A two-colour LED has neither speed nor streamer modes to set.
  EXPECT_EQ(std::ranges::count_if(shown, [](const std::string& s) { return s.starts_with("led.speed="); }), 0);
  EXPECT_EQ(std::ranges::count_if(shown, [](const std::string& s) { return s.starts_with("led.modes="); }), 0);
}

}  // namespace
}  // namespace orva::test
