// The stores of a session put together: which outcome each setting gets
// from what the stores did, that every store gets every write with all the
// values, that the desktop's values win a read, and which stores a session
// gets.
#include <gtest/gtest.h>

// Before Xlib (through the Xvfb helper), whose macros clash with the program's names.
#include "platform/pointer/FilePointerStore.h"
#include "platform/pointer/SystemPointer.h"
#include "support/FakePointerStore.h"
#include "support/ScopedEnv.h"
#include "integration/pointer/stored_values.h"
#include "support/TempFolder.h"
#include "support/XvfbServer.h"

#include <string>
#include <vector>

namespace orva {
namespace {

using test::none;

using test::StoreOutcomes;
using FakeStore = test::FakePointerStore;

// Outcomes as SystemPointer reports them. failed attaches a reason.
const SettingOutcome kApplied{PointerOutcome::Applied};
const SettingOutcome kKept{PointerOutcome::Kept};
SettingOutcome failed(const std::string& why) { return {PointerOutcome::Failed, why}; }

// A fake store's outcomes for the four settings, with nullopt where the store does not hold a
// setting. The last entry is the wheel, which no desktop fake holds.
const StoreOutcomes kFileKept{kKept, kKept, kKept, kKept};
const StoreOutcomes kFileFailed{failed("the values could not be kept: disk full"),
                                failed("the values could not be kept: disk full"),
                                failed("the values could not be kept: disk full"),
                                failed("the values could not be kept: disk full")};
const StoreOutcomes kGnomeApplies{kApplied, kApplied, kApplied, std::nullopt};
const StoreOutcomes kGnomeLocked{kApplied, failed("precision locked"), failed("double-click locked"), std::nullopt};
// The X fake holds only the precision.
const StoreOutcomes kXApplies{std::nullopt, kApplied, std::nullopt, std::nullopt};
const StoreOutcomes kXLost{std::nullopt, failed("connection lost"), std::nullopt, std::nullopt};

// A desktop store's name and the outcomes its fake reports.
struct Desktop {
  const char* name;
  StoreOutcomes outcomes;
};

// notKept is the file's failure reason, and is empty when the file kept the values.
struct Case {
  const char* what;
  StoreOutcomes file;
  std::vector<Desktop> desktop;
  PointerOutcomes expected;
  std::string notKept;
};

// The cases show these rules. A setting is Applied if any desktop store applied it, whatever the
// order. Otherwise the first failure is named, prefixed with its store's name. The file's Kept or
// failure shows only where no desktop store applied the setting. A setting that no store holds
// fails with "no store holds it".
TEST(SystemPointer, EachSettingsOutcomeComesFromTheStoresThatHoldIt) {
  const std::string full = "the values could not be kept: disk full";
  const Case cases[] = {
      {"the file alone", kFileKept, {}, {kKept, kKept, kKept, kKept}, ""},
      {"the file alone, failing", kFileFailed, {}, {failed(full), failed(full), failed(full), failed(full)}, full},
      {"GNOME", kFileKept, {{"GNOME", kGnomeApplies}}, {kApplied, kApplied, kApplied, kKept}, ""},
      {"GNOME, failing what it holds", kFileKept, {{"GNOME", kGnomeLocked}},
       {kApplied, failed("GNOME: precision locked"), failed("GNOME: double-click locked"), kKept}, ""},
      {"GNOME applies what the file could not keep", kFileFailed, {{"GNOME", kGnomeApplies}},
       {kApplied, kApplied, kApplied, failed(full)}, full},
      {"one applies, the one after fails", kFileKept, {{"X", kXApplies}, {"GNOME", kGnomeLocked}},
       {kApplied, kApplied, failed("GNOME: double-click locked"), kKept}, ""},
      {"one fails, the one after applies", kFileKept, {{"X", kXLost}, {"GNOME", kGnomeApplies}},
       {kApplied, kApplied, kApplied, kKept}, ""},
      {"the first failure is named", kFileKept, {{"X", kXLost}, {"GNOME", kGnomeLocked}},
       {kApplied, failed("X: connection lost"), failed("GNOME: double-click locked"), kKept}, ""},
      {"no store holds the wheel", {kKept, kKept, kKept, std::nullopt}, {},
       {kKept, kKept, kKept, failed("no store holds it")}, ""},
  };
  const StoredPointerValues values{16, 0, 0, 0, 340, kScrollOneScreen};
  for (const Case& c : cases) {
    // Raw pointers are taken before ownership moves into SystemPointer, so that each fake's record
    // of writes can be checked while the pointer object still lives.
    auto file = std::make_unique<FakeStore>("file", c.file);
    std::vector<FakeStore*> stores{file.get()};
    std::vector<std::unique_ptr<PointerStore>> desktop;
    for (const Desktop& d : c.desktop) {
      desktop.push_back(std::make_unique<FakeStore>(d.name, d.outcomes));
      stores.push_back(static_cast<FakeStore*>(desktop.back().get()));
    }
    SystemPointer pointer(std::move(file), std::move(desktop));
    const PointerWrite written = pointer.write(values);
    for (std::size_t s = 0; s < written.settings.size(); ++s) {
      EXPECT_EQ(written.settings[s], c.expected[s]) << c.what << ": setting " << s << " " << written.settings[s].why;
    }
    EXPECT_EQ(written.notKept, c.notKept) << c.what;
    // Every store, including one that failed, got exactly one write carrying all the values.
    for (const FakeStore* store : stores) {
      EXPECT_EQ(*store->written, std::vector<StoredPointerValues>{values}) << c.what << ": " << store->name();
    }
  }
}

// A value the desktop holds is read into the settings, and written back to
// every desktop store, but the program's file takes only what the user set:
// a desktop that lost its values (GNOME's defaults after a failed save) does
// not overwrite the file.
TEST(SystemPointer, TheFileTakesOnlyTheSettingsTheUserSet) {
  test::TempFolder temp;
  FilePointerStore(temp.path()).write(StoredPointerValues{4, 1, 6, 10, 900, 7});
  std::vector<std::unique_ptr<PointerStore>> desktop;
  desktop.push_back(std::make_unique<FakeStore>("GNOME", kGnomeApplies, StoredPointerValues{10, 0, 0, 0, 400, none}));
  auto* gnome = static_cast<FakeStore*>(desktop.back().get());
  SystemPointer pointer(std::make_unique<FilePointerStore>(temp.path()), std::move(desktop));
  StoredPointerValues values = pointer.read();
  values.WheelScrollLines = 3;  // the user's change
  // Only the wheel is marked as set by the user. GNOME still gets the whole write, while the file
  // keeps its own first five values with the new wheel of 3.
  const PointerWrite written = pointer.write(values, PointerSettingSet{false, false, false, true});
  EXPECT_EQ(written.settings, (PointerOutcomes{kApplied, kApplied, kApplied, kKept}));
  EXPECT_EQ(*gnome->written, std::vector<StoredPointerValues>{values});
  EXPECT_EQ(FilePointerStore(temp.path()).read(), (StoredPointerValues{4, 1, 6, 10, 900, 3}));
}

// X gives the acceleration 1,6,10, but GNOME, listed after it, wins with 0,0,0 and its other
// values. The file fills only the wheel, which neither desktop store has. The names list the file
// first, then the desktop stores in order.
TEST(SystemPointer, TheDesktopsValuesWinARead) {
  std::vector<std::unique_ptr<PointerStore>> desktop;
  desktop.push_back(std::make_unique<FakeStore>(
      "X", StoreOutcomes{}, StoredPointerValues{none, 1, 6, 10, none, none}));
  desktop.push_back(std::make_unique<FakeStore>(
      "GNOME", StoreOutcomes{},
      StoredPointerValues{12, 0, 0, 0, 620, std::nullopt}));
  SystemPointer pointer(std::make_unique<FakeStore>("file", kFileKept, StoredPointerValues{4, 1, 6, 10, 900, 7}),
                        std::move(desktop));
  EXPECT_EQ(pointer.read(), (StoredPointerValues{12, 0, 0, 0, 620, 7}));
  EXPECT_EQ(pointer.storeNames(), (std::vector<std::string>{"file", "X", "GNOME"}));
}

// A change in either desktop store reaches the one watcher, once each.
TEST(SystemPointer, ADesktopStoresChangeReachesTheWatcher) {
  std::vector<std::unique_ptr<PointerStore>> desktop;
  desktop.push_back(std::make_unique<FakeStore>("X", StoreOutcomes{}));
  desktop.push_back(std::make_unique<FakeStore>("GNOME", StoreOutcomes{}));
  const auto* x = static_cast<FakeStore*>(desktop[0].get());
  const auto* gnome = static_cast<FakeStore*>(desktop[1].get());
  SystemPointer pointer(std::make_unique<FakeStore>("file", kFileKept), std::move(desktop));
  int calls = 0;
  pointer.watch([&calls] { ++calls; });
  gnome->changeFromElsewhere();
  x->changeFromElsewhere();
  EXPECT_EQ(calls, 2);
}

// The real stores of a session: the file always, GNOME's settings (in
// memory here) on a GNOME desktop, the X server on an X11 display.
TEST(SystemPointer, ASessionGetsTheStoresItHas) {
  test::XvfbServer server;
  const struct {
    const char* desktops;
    bool display;
    std::vector<std::string> names;
  } cases[] = {
      {"GNOME", false, {"orva-config's file", "GNOME's settings"}},
      {"ubuntu:GNOME", false, {"orva-config's file", "GNOME's settings"}},
      {"GNOME-Classic:GNOME", false, {"orva-config's file", "GNOME's settings"}},
      {"KDE", false, {"orva-config's file"}},
      {"GNOMEish", false, {"orva-config's file"}},
      {nullptr, false, {"orva-config's file"}},
      {"XFCE", true, {"orva-config's file", "the X server"}},
      {"GNOME", true, {"orva-config's file", "the X server", "GNOME's settings"}},
  };
  // These variables are cleared for every case, so the runner's own Wayland session cannot leave
  // the X store out.
  const test::ScopedEnv sessionType("XDG_SESSION_TYPE", nullptr);
  const test::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  test::TempFolder temp;
  for (const auto& c : cases) {
    // Cases that need a display are passed over without Xvfb, and fail if it did not start.
    if (c.display && !test::XvfbServer::installed()) continue;
    if (c.display && server.display().empty()) {
      ADD_FAILURE() << "Xvfb did not start: " << server.why();
      continue;
    }
    const test::ScopedEnv desktops("XDG_CURRENT_DESKTOP", c.desktops);
    const test::ScopedEnv display("DISPLAY", c.display ? server.display().c_str() : nullptr);
    // "GNOME" counts only as a whole colon-separated entry: "GNOMEish" gets the file alone. The X
    // server comes before GNOME's settings.
    EXPECT_EQ(SystemPointer::forThisSession(temp.path().string())->storeNames(), c.names)
        << (c.desktops != nullptr ? c.desktops : "no desktop") << (c.display ? " with a display" : "");
  }
}

// On GNOME, what GNOME holds is applied and the wheel only kept, and the
// next session reads it all back.
TEST(SystemPointer, AGnomeSessionAppliesWhatGnomeHoldsAndKeepsTheWheel) {
  // With no display, the session gets the file and GNOME's in-memory settings.
  const test::ScopedEnv desktops("XDG_CURRENT_DESKTOP", "GNOME");
  const test::ScopedEnv display("DISPLAY", nullptr);
  test::TempFolder temp;
  const StoredPointerValues values{18, 0, 0, 0, 270, 9};
  const PointerWrite written = SystemPointer::forThisSession(temp.path().string())->write(values);
  EXPECT_EQ(written.settings, (PointerOutcomes{kApplied, kApplied, kApplied, kKept}));
  EXPECT_EQ(written.notKept, "");
  // A second session, with new stores on the same folder and the same in-memory keys, reads every
  // value back, the wheel included from the file.
  EXPECT_EQ(SystemPointer::forThisSession(temp.path().string())->read(), values);
}

}  // namespace
}  // namespace orva
