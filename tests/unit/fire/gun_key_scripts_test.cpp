// The gun key scripts and their file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/fire/GunKeyScriptStore.h"
#include "core/io/FileIo.h"
#include "support/TempFolder.h"

namespace orva::fire {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Names = std::vector<std::string>;

// Collects the listed names in listing order, so that tests compare what a list would show.
Names namesOf(const GunKeyScriptStore& store) {
  Names names;
  for (const ListedScript& s : store.listed()) names.push_back(s.name);
  return names;
}

// Each test gets an empty temporary folder; the scripts file in it exists only once a test or a
// save writes it.
class GunKeyScriptFile : public ::testing::Test {
 protected:
  void writeFile(const Bytes& bytes) { dir.write(kGunKeyScriptsFileName, bytes); }
  // A file that cannot be read comes back as no bytes, so the comparison fails instead of
  // throwing.
  Bytes fileOnDisk() {
    std::string error;
    return readWholeFile(file, error).value_or(Bytes{});
  }

  orva::test::TempFolder dir;
  std::filesystem::path file = dir / kGunKeyScriptsFileName;
};

// add returns the position each new script takes. Removing position 1 selects position 0, and the
// later script moves up, so the names, which follow positions counted from 1, are again Macro1 and
// Macro2.
TEST_F(GunKeyScriptFile, AddThreeDeleteTheSecond) {
  std::string error;
  GunKeyScriptStore store = GunKeyScriptStore::load(file, error);
  EXPECT_FALSE(store.FireScriptsPresent());
  EXPECT_EQ(store.add(1, 1), 0u);
  EXPECT_EQ(store.add(2, 3), 1u);
  EXPECT_EQ(store.add(8, 10), 2u);

  const ScriptRemoval removal = store.remove(1);
  EXPECT_TRUE(removal.removed);
  EXPECT_EQ(removal.select, 0u);
  EXPECT_EQ(namesOf(store), (Names{"Fire Macro1", "Fire Macro2"}));

  ASSERT_TRUE(store.save(file, error)) << error;
  EXPECT_TRUE(store.FireScriptsPresent());
  // Each script is three bytes, the gun code 0x0C followed by the two numbers given to add. The
  // scripts are packed from the start of the file and the rest is padded with zeros up to the
  // fixed size.
  Bytes expected = {0x0C, 0x01, 0x01, 0x0C, 0x08, 0x0A};
  expected.resize(kGunKeyScriptsFileSize, 0x00);
  EXPECT_EQ(fileOnDisk(), expected);

  const GunKeyScriptStore reloaded = GunKeyScriptStore::load(file, error);
  EXPECT_TRUE(reloaded.FireScriptsPresent());
  EXPECT_EQ(reloaded.scripts(), store.scripts());
}

// Two programs loaded the scripts; the one that saves second would write
// its older copy over the other's script, so it is refused until it loads.
TEST_F(GunKeyScriptFile, ASaveOverAnotherProgramsChangeIsRefused) {
  // Both stores load the file while it is still missing; first saves, so the file second loaded
  // has since changed.
  std::string error;
  GunKeyScriptStore first = GunKeyScriptStore::load(file, error);
  GunKeyScriptStore second = GunKeyScriptStore::load(file, error);
  first.add(1, 2);
  ASSERT_TRUE(first.save(file, error)) << error;
  second.add(3, 4);
  EXPECT_FALSE(second.save(file, error));
  EXPECT_NE(error.find("was changed by another program"), std::string::npos) << error;
  // The refused save leaves the file holding only first's script.
  EXPECT_EQ(GunKeyScriptStore::load(file, error).scripts(), first.scripts());

  // Once second has reloaded, its script lands after first's and the save goes through.
  second = GunKeyScriptStore::load(file, error);
  second.add(3, 4);
  ASSERT_TRUE(second.save(file, error)) << error;
  EXPECT_EQ(namesOf(GunKeyScriptStore::load(file, error)), (Names{"Fire Macro1", "Fire Macro2"}));
}

TEST_F(GunKeyScriptFile, DamagedOrShortFileOffersOnlyValidScripts) {
  // Only an entry that starts with 0x0C and has a nonzero first number is offered; the two
  // trailing bytes do not form a whole entry.
  writeFile({0x0C, 0x01, 0x02,   // script 1
             0xFF, 0xFF, 0xFF,   // not a gun code
             0x0C, 0x00, 0x05,   // no fire macro 0
             0x0C, 0x03, 0x03,   // script 4
             0x0C, 0x0B});       // cut short by the end of the file
  std::string error;
  GunKeyScriptStore store = GunKeyScriptStore::load(file, error);
  EXPECT_TRUE(store.FireScriptsPresent());
  EXPECT_EQ(store.listed(), (std::vector<ListedScript>{{1, "Fire Macro1"}, {4, "Fire Macro4"}}));
  // The rejected entries keep their positions as all-zero slots, which is why the listing keeps
  // positions 1 and 4.
  EXPECT_EQ(store.scripts()[1], (KeyCode{0, 0, 0}));

  // A new script takes the first unused position, listed between the two.
  EXPECT_EQ(store.add(5, 6), 1u);
  // The new script fills slot 1, the first zero slot, rather than going after the last script.
  EXPECT_EQ(store.scripts()[1], (KeyCode{0x0C, 0x05, 0x06}));
}

// The save fails because the folder does not exist. The scripts still count as absent even though
// one was added, since nothing reached the file.
TEST_F(GunKeyScriptFile, UnwritableFolderLeavesTheScriptsAbsent) {
  GunKeyScriptStore store;
  store.add(1, 2);
  std::string error;
  EXPECT_FALSE(store.save(dir / "missing" / kGunKeyScriptsFileName, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(store.FireScriptsPresent());
}

// Ten scripts fill positions 0 to 9, and an eleventh is refused. A first number of 0 or -1, or a
// last number of 11, is refused too, and nothing is listed.
TEST(GunKeyScripts, AtMostTenAndOnlyFireMacroNumbers) {
  GunKeyScriptStore store;
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(store.add(i, i), static_cast<std::size_t>(i - 1));
  EXPECT_FALSE(store.add(1, 1));
  EXPECT_EQ(store.listed().back().name, "Fire Macro10");

  GunKeyScriptStore other;
  for (const auto& [first, last] : {std::pair{0, 5}, std::pair{1, 11}, std::pair{-1, 1}}) {
    EXPECT_FALSE(other.add(first, last)) << first << "," << last;
  }
  EXPECT_TRUE(other.listed().empty());
}

// Each row gives how many scripts there are, which position is removed, and the expected removal
// result.
TEST(GunKeyScripts, SelectionAfterADelete) {
  struct Row {
    int scripts;
    std::size_t removed;
    ScriptRemoval result;
  };
  const Row rows[] = {
      {3, 0, {true, 0}},             // the first: the new first
      {3, 2, {true, 1}},             // the last: the one before it
      {1, 0, {true, std::nullopt}},  // the only one: nothing left
      {2, 2, {false, std::nullopt}}, // no such entry
  };
  for (const Row& row : rows) {
    GunKeyScriptStore store;
    for (int i = 1; i <= row.scripts; ++i) store.add(i, i);
    const ScriptRemoval removal = store.remove(row.removed);
    EXPECT_EQ(removal.removed, row.result.removed) << row.scripts << "/" << row.removed;
    EXPECT_EQ(removal.select, row.result.select) << row.scripts << "/" << row.removed;
    // The list shrinks by one only when a removal happened; removing position 2 of two scripts
    // changes nothing.
    EXPECT_EQ(store.listed().size(), static_cast<std::size_t>(row.scripts - (row.result.removed ? 1 : 0)));
  }
}

}  // namespace
}  // namespace orva::fire
