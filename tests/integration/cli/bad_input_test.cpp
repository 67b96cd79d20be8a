// orvactl given what it must not take: files that are no image, library or
// macro, inputs that would block, outputs that are no regular file or are
// the mouse's own memory, images of another model, bad names and numbers.
// Each is refused with exit 2 and a message that says what is wrong, and
// nothing changes: not the mouse, not the files.
#include <sys/stat.h>

#include <functional>
#include <map>
#include <random>

#include "core/macros/MacroName.h"
#include "integration/cli/cli_fixture.h"

namespace orva::test {
namespace {

namespace fs = std::filesystem;

class BadInput : public CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    // The virtual mouse's memory starts as model 1's built-in image, while good.bin holds model
    // 3's. Most rows' `virtualMouse` calls point at this memory file, and the snapshot proves it
    // is left untouched.
    put(memory(), *builtInDefaultImage(1));
    put(dir / "good.bin", *builtInDefaultImage(3));
    // foreign.bin is model 3's image with bytes 54 and 55 set to 1 and 2. The rows expect orvactl
    // to read these as "identity 1 2" and refuse the image as another model's unless --force is
    // given.
    Image foreign = *builtInDefaultImage(3);
    foreign[54] = 1;
    foreign[55] = 2;
    put(dir / "foreign.bin", foreign);
    // Sizes 0 and 1, plus one byte under and one byte over the exact 2048, so each side of the
    // length check is hit.
    for (std::size_t size : {0u, 1u, 2047u, 2049u}) dir.write("size" + std::to_string(size) + ".bin", Bytes(size, 0));
    dir.write("size100M.bin", {});
    // 100u << 20 is 104857600 bytes, the number the row expects in its message. The snapshot
    // records a file this large by its size instead of reading it.
    fs::resize_file(dir / "size100M.bin", 100u << 20);  // sparse
    // A FIFO has no writer here, so any command that opened it for reading would block. The rows
    // check that orvactl refuses it first.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "fifo", dir / "to-fifo");
    // A fixed seed gives the same noise bytes on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    Bytes noise(25600);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    dir.write("noise25600.bin", noise);
    // noise256.bin is the first 256 bytes of the same noise. 25600 is the length the import-all
    // rows name for a whole library, and 256 is the length of one exported record here.
    dir.write("noise256.bin", Bytes(noise.begin(), noise.begin() + 256));
    // Creates macro 1, named "One", in lib(). The later export of record 1 needs it, and so does
    // the row that expects "This macro already exists".
    ASSERT_EQ(orvactl({"macros", "--library", lib(), "new", "One"}).exit, 0);
    // Records whose names are no text: a control character, 0xFF bytes.
    ASSERT_EQ(orvactl({"macros", "--library", lib(), "export", "1", at("one.bin")}).exit, 0);
    // The first two bytes of the exported record are replaced, so its name is no longer text. The
    // rows expect the import to be refused as "not a macro export".
    Bytes escaped = bytesOf(dir / "one.bin");
    escaped[0] = 0x00;
    escaped[1] = 0x1B;  // ESC
    dir.write("escape256.bin", escaped);
    Bytes stop77 = bytesOf(dir / "one.bin");
    // The byte right after the name field gets a value the format has no stop mode for.
    stop77[kMacroNameSize] = 0x77;  // a stop mode the format does not have
    dir.write("stop77.bin", stop77);
    dir.write("ff256.bin", Bytes(256, 0xFF));
    dir.write("ff25600.bin", Bytes(25600, 0xFF));
    // The program's own library, and loops of links.
    ASSERT_EQ(orvactl({"macros", "new", "Own"}).exit, 0);
    // The rows about "the program's own backups folder" point into this folder, so it must exist
    // before they run.
    fs::create_directory(dir / "data" / "backups");
    // x.bin and y.bin point at each other, and self.bin points at itself. Resolving any of them
    // fails with the "Too many levels of symbolic links" error the rows expect.
    fs::create_symlink(dir / "y.bin", dir / "x.bin");
    fs::create_symlink(dir / "x.bin", dir / "y.bin");
    fs::create_symlink(dir / "self.bin", dir / "self.bin");
    // to-memory reaches the memory file through a link, so the memory-file check has to resolve
    // the link first.
    fs::create_symlink(memory(), dir / "to-memory");
    fs::create_symlink("/dev/null", dir / "to-null");
  }
  std::string data(const char* name) const { return (dir / "data" / name).string(); }
  std::string at(const char* name) const { return (dir / name).string(); }
  std::string lib() const { return (dir / "Macro.bin").string(); }
  // Puts `--virtual <memory>` in front of the given arguments, so the command talks to the
  // fixture's virtual mouse.
  std::vector<std::string> virtualMouse(std::vector<std::string> args) const {
    args.insert(args.begin(), {"--virtual", memory().string()});
    return args;
  }

  // Every file of the folder with its bytes (FIFOs and folders by kind).
  std::map<std::string, std::string> snapshot() {
    std::map<std::string, std::string> all;
    // Walks the folder recursively. Names are stored relative to the folder, so two snapshots of
    // the same folder compare equal.
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
      const std::string name = e.path().lexically_relative(dir.path()).string();
      // Lock files are skipped, so a lock file that appears or disappears during a run does not
      // count as a change.
      if (isLockFile(e.path())) continue;
      // symlink_status describes the link itself and never follows it. Following x.bin or self.bin
      // would fail on the loop.
      const fs::file_type kind = e.symlink_status().type();  // a loop of links has no other
      if (kind == fs::file_type::symlink) {
        all[name] = "link to " + fs::read_symlink(e.path()).string();
      } else if (kind == fs::file_type::fifo) {
        all[name] = "fifo";
      } else if (kind == fs::file_type::directory) {
        all[name] = "folder";
      } else if (e.file_size() < 1'000'000) {
        const Bytes b = bytesOf(e.path());
        all[name] = std::string(b.begin(), b.end());
      } else {
        all[name] = std::to_string(e.file_size());
      }
    }
    return all;
  }
};

// Every row must exit with 2, print nothing on stdout, put its message somewhere in stderr, and
// leave the whole folder as it was. All rows run one after another against the same fixture.
TEST_F(BadInput, IsRefusedWithExitTwoAndChangesNothing) {
  struct Row {
    std::vector<std::string> args;
    std::string message;  // on stderr
  };
  const std::string m = memory().string();
  const Row rows[] = {
      // Images are regular files of exactly 2048 bytes.
      {{"show", at("size0.bin")}, "size0.bin is 0 bytes long, not 2048"},
      {{"show", at("size1.bin")}, "is 1 bytes long, not 2048"},
      {virtualMouse({"apply", at("size2047.bin")}), "is 2047 bytes long, not 2048"},
      {virtualMouse({"write", at("size2049.bin")}), "is 2049 bytes long, not 2048"},
      {virtualMouse({"write", at("size100M.bin")}), "is 104857600 bytes long, not 2048"},
      {virtualMouse({"apply", at("folder")}), "is a folder, not a file"},
      {{"show", "/dev/null"}, "/dev/null is not a regular file"},
      {{"show", at("fifo")}, "fifo is not a regular file"},  // would wait for a writer forever
      {{"show", at("missing.bin")}, "missing.bin does not exist"},
      // An image for another model would lock the program out of the mouse.
      {virtualMouse({"apply", at("foreign.bin")}), "this image is for another mouse model (identity 1 2); --force"},
      {virtualMouse({"write", at("foreign.bin")}), "this image is for another mouse model"},
      // The virtual mouse's memory: a regular file that can be kept.
      {{"--virtual", at("fifo"), "info"}, "fifo is not a regular file"},
      {{"--virtual", at("nodir/m.bin"), "apply", at("good.bin")}, "the folder " + at("nodir") + " does not exist"},
      // Outputs: never a device node, FIFO or folder, never the memory file.
      {virtualMouse({"read", at("fifo")}), "fifo is not a regular file: it is left alone"},
      {virtualMouse({"read", at("to-fifo")}), "is not a regular file: it is left alone"},
      {virtualMouse({"read", "--full", at("folder")}), "is a folder, not a file: it is left alone"},
      {virtualMouse({"read", m}), "is the virtual mouse's memory file"},
      {virtualMouse({"read", data("Macro.bin")}), "is the program's own file"},
      {virtualMouse({"read", "--full", data("Macro.bin")}), "is the program's own file"},
      {virtualMouse({"read", data("ORVA310B Fire Macro.bin")}), "is the program's own file"},
      {virtualMouse({"read", data("backups")}), "is the program's own backups folder"},
      {virtualMouse({"read", data("backups/new.bin")}), "is the program's own backups folder"},
      {virtualMouse({"read", at("x.bin")}), "x.bin: Too many levels of symbolic links: it is left alone"},
      {virtualMouse({"read", "--full", at("self.bin")}), "Too many levels of symbolic links"},
      {virtualMouse({"set", "--image", at("x.bin"), "fire.shots=2"}), "Too many levels of symbolic links"},
      {virtualMouse({"macros", "--library", lib(), "export", "1", m}), "is the virtual mouse's memory file"},
      {virtualMouse({"macros", "--library", lib(), "export-all", at("to-memory")}), "is the virtual mouse's memory file"},
      {{"macros", "--library", lib(), "export", "1", lib()}, "is the library itself"},
      {{"macros", "export", "1", data("Macro.bin")}, "is the library itself"},
      {{"macros", "--library", lib(), "export", "1", data("Macro.bin")}, "is the program's own file"},
      {{"macros", "--library", lib(), "export", "1", at("y.bin")}, "Too many levels of symbolic links"},
      {{"macros", "--library", lib(), "export-all", at("self.bin")}, "Too many levels of symbolic links"},
      {{"macros", "--library", lib(), "export", "1", "/dev/null"}, "/dev/null is not a regular file"},
      {{"macros", "--library", lib(), "export", "1", at("to-null")}, "is not a regular file"},
      {{"macros", "--library", lib(), "export", "1", at("folder")}, "is a folder, not a file"},
      {{"macros", "--library", lib(), "export-all", at("fifo")}, "fifo is not a regular file"},
      // An empty path names no file: bad usage before anything runs.
      {{"show", ""}, "show: an empty path names no file"},
      {{"--virtual", "", "info"}, "--virtual needs a FILE"},
      {virtualMouse({"read", ""}), "read: an empty path names no file"},
      {virtualMouse({"set", "--image", "", "fire.shots=2"}), "set: an empty path names no file"},
      {{"macros", "--library", lib(), "export", "1", ""}, "macros: an empty path names no file"},
      {{"macros", "--library", lib(), "import-all", ""}, "macros: an empty path names no file"},
      // The key test's presses: a virtual mouse's, each a status word and a time.
      {{"--virtual-buttons", "0x0001@1", "keytest"}, "--virtual-buttons needs --virtual FILE"},
      {virtualMouse({"--virtual-buttons", "0x10000@1", "keytest"}), "expected a status word 0..0xFFFF"},
      {virtualMouse({"--virtual-buttons", "0x0001@2,0x0002@1", "keytest"}), "earlier than the press before it"},
      {virtualMouse({"--virtual-buttons", "0x0001@soon", "keytest"}), "expected the seconds after BeginCmd"},
      {virtualMouse({"--virtual-buttons", "1@0.0004,2@0.0001", "keytest"}), "earlier than the press before it"},
      {virtualMouse({"keytest", "now"}), "keytest takes no arguments"},
      // Backups are numbered from 1, as `backups` lists them.
      {virtualMouse({"restore", "0"}), "restore needs the number N of a backup"},
      {virtualMouse({"restore", "3"}), "there is no backup 3"},
      // The macro library and its files.
      {{"macros", "--library", at("fifo"), "list"}, "not a macro library"},
      {{"macros", "--library", at("noise25600.bin"), "list"}, "has a damaged name, stop mode, length or checksum"},
      {{"macros", "--library", lib(), "import", at("noise256.bin")}, "not a macro export"},
      {{"macros", "--library", lib(), "import", at("escape256.bin")}, "not a macro export"},
      {{"macros", "--library", lib(), "import", at("ff256.bin")}, "not a macro export"},
      {{"macros", "--library", lib(), "import-all", at("ff25600.bin")}, "has a damaged name, stop mode, length or checksum"},
      {{"macros", "--library", at("ff25600.bin"), "list"}, "has a damaged name, stop mode, length or checksum"},
      {{"macros", "--library", lib(), "import", at("stop77.bin")}, "has a damaged name, stop mode, length or checksum"},
      {{"macros", "--library", at("x.bin"), "list"}, "x.bin: Too many levels of symbolic links"},
      {{"macros", "--library", at("self.bin"), "new", "Two"}, "Too many levels of symbolic links"},
      {{"macros", "--library", at("x.bin"), "export-all", at("all.bin")}, "Too many levels of symbolic links"},
      {{"macros", "--library", lib(), "import", at("y.bin")}, "Too many levels of symbolic links"},
      {{"macros", "--library", lib(), "import-all", at("self.bin")}, "Too many levels of symbolic links"},
      {{"macros", "--library", lib(), "import-all", at("size0.bin")}, "is 0 bytes long, not 25600"},
      {{"macros", "--library", lib(), "import-all", at("good.bin")}, "is 2048 bytes long, not 25600"},
      {{"macros", "--library", lib(), "import", at("folder")}, "is a folder"},
      {{"macros", "--library", lib(), "new", ""}, "a name is 1 to 16 characters"},
      {{"macros", "--library", lib(), "new", "seventeen letters"}, "a name is 1 to 16 characters"},
      {{"macros", "--library", lib(), "new", "two\nlines"}, "without control characters"},
      {{"macros", "--library", lib(), "new", "\xff"}, "a name is 1 to 16 characters"},
      {{"macros", "--library", lib(), "new", "One"}, "This macro already exists"},
      {{"macros", "--library", lib(), "rename", "0", "x"}, "0 is not a macro number"},
      {{"macros", "--library", lib(), "delete", "abc"}, "abc is not a macro number"},
      {{"macros", "--library", lib(), "frob"}, "unknown subcommand 'frob'"},
  };
  for (const Row& row : rows) {
    std::string shown;
    // The joined arguments become the trace text, so a failure names the row it came from.
    for (const auto& a : row.args) shown += a + " ";
    SCOPED_TRACE(shown);
    // The snapshot is taken again before each row instead of once for the whole test, so each
    // comparison covers only that one run.
    const auto before = snapshot();
    const CliRun run = orvactl(row.args);
    EXPECT_EQ(run.exit, 2) << run.err;
    // Only a substring is checked. For example, "is 1 bytes long, not 2048" matches whatever path
    // orvactl puts in front of it.
    EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(BadInput, AnImageForAnotherModelIsWrittenWhenForced) {
  // With --force, the model check from the foreign.bin rows no longer stops the write. Exit 0 and
  // identical bytes show the whole image reached the memory.
  const CliRun run = orvactl(virtualMouse({"write", "--force", at("foreign.bin")}));
  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(bytesOf(memory()), bytesOf(dir / "foreign.bin"));
}

// A read into a link writes the target file: the link remains a link, and kept.bin ends up holding
// the mouse's full memory.
TEST_F(BadInput, AnOutputLinkIsFollowedAndTheFileKeepsItsMode) {
  dir.write("kept.bin", {1});
  ::chmod((dir / "kept.bin").c_str(), 0600);
  fs::create_symlink(dir / "kept.bin", dir / "link.bin");
  ASSERT_EQ(orvactl(virtualMouse({"read", "--full", at("link.bin")})).exit, 0);
  EXPECT_TRUE(fs::is_symlink(dir / "link.bin"));
  EXPECT_EQ(bytesOf(dir / "kept.bin"), bytesOf(memory()));
  // 0600 is owner read and write only. The check shows the written file keeps its mode and does
  // not take a new file's default mode.
  EXPECT_EQ(fs::status(dir / "kept.bin").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// What the mouse held before a whole-image write comes back with restore,
// which keeps what it replaces in turn.
TEST_F(BadInput, BackupsListAndRestore) {
  // The memory as the fixture left it, which is what the first backup should hold.
  const Bytes factory = bytesOf(memory());
  ASSERT_EQ(orvactl(virtualMouse({"write", at("good.bin")})).exit, 0);
  CliRun list = orvactl({"backups"});
  EXPECT_EQ(list.exit, 0);
  // A whole-image write keeps what it replaced as backup 1. The listing shows that number and a
  // path under backups() after a UTC time.
  EXPECT_NE(list.out.find("1  "), std::string::npos);
  EXPECT_NE(list.out.find(" UTC  " + backups().string() + "/backup-"), std::string::npos) << list.out;

  // Restoring backup 1 brings back the factory bytes. It also keeps the good.bin image it
  // replaces, so the listing then has a backup 2.
  const CliRun restore = orvactl(virtualMouse({"restore", "1"}));
  EXPECT_EQ(restore.exit, 0) << restore.err;
  EXPECT_EQ(bytesOf(memory()), factory);
  list = orvactl({"backups"});
  EXPECT_NE(list.out.find("\n2  "), std::string::npos) << list.out;
  // Restoring "1" again gives good.bin's bytes, not the factory's. So after the restore, number 1
  // is the newest backup and the older one has moved to 2.
  EXPECT_EQ(orvactl(virtualMouse({"restore", "1"})).exit, 0);
  EXPECT_EQ(bytesOf(memory()), bytesOf(dir / "good.bin"));
}

}  // namespace
}  // namespace orva::test
