// Every fault of the virtual mouse against every device command of orvactl:
// the exit status, the message, what the mouse then holds and what became of
// the output file. None of them may report what did not happen.
#include <algorithm>
#include <map>

#include "integration/cli/cli_fixture.h"

namespace orva::test {
namespace {

// What the mouse holds after the command.
enum class Memory {
  Unchanged,  // as before
  Done,       // as after the command on a mouse without faults
  Partly,     // neither: a write that broke off
  DoneButStuck,  // as Done except the byte that ignores writes (stuck=ADDR)
};
// What became of OUT (it held three bytes before).
enum class Output { Kept, Params, Full };

struct Cell {
  const char* fault;
  const char* op;
  int exit;
  const char* message;  // found in stdout or stderr
  Memory memory;
  Output output = Output::Kept;
  int backups = 0;
};

void PrintTo(const Cell& c, std::ostream* os) { *os << c.op << " with " << (*c.fault ? c.fault : "no fault"); }

// The memory the mouse starts with: the factory image, its macro area filled.
Image startMemory() {
  Image m = *builtInDefaultImage(1);
  for (int a = 256; a < 1280; ++a) m[a] = static_cast<std::uint8_t>(a * 7);
  return m;
}

// The image apply and write take: factory image 3, a byte late in the
// parameter write, a byte of the macro area and the byte at 1500 changed.
Image newImage() {
  Image image = *builtInDefaultImage(3);
  image[200] = static_cast<std::uint8_t>(startMemory()[200] ^ 0xFF);
  image[1000] = 0x5C;
  image[1500] = static_cast<std::uint8_t>(startMemory()[1500] ^ 0xFF);
  return image;
}

std::vector<std::string> argsOf(const std::string& op, const std::string& out, const std::string& image) {
  if (op == "info") return {"info"};
  if (op == "read") return {"read", out};
  if (op == "read --full") return {"read", "--full", out};
  if (op == "set") return {"set", "dpi.level3=8000", "fire.shots=continuous"};  // bytes 8 and 242
  if (op == "set macro") return {"set", "p1.button4=mac2"};  // a library macro into a slot
  if (op == "set fire") return {"set", "fire.macro1.shots=5"};  // the fire-macro directory
  return {op, image};
}

// unplug-after=20 breaks every transfer early; unplug-after=500 only the
// whole-image write, in the middle of writing; unplug-after=370 set's apply
// after its full read.
const Cell kCells[] = {
    {"", "info", 0, "accepted:   yes", Memory::Unchanged},
    {"noack", "info", 1, "the mouse did not answer", Memory::Unchanged},
    {"status=85", "info", 1, "the mouse is not ready", Memory::Unchanged},
    {"noaccess", "info", 1, "no access to its parameters", Memory::Unchanged},
    {"chip=9", "info", 1, "unknown chip", Memory::Unchanged},
    {"stuck=1500", "info", 0, "accepted:   yes", Memory::Unchanged},
    {"unplug-after=20", "info", 0, "accepted:   yes", Memory::Unchanged},
    {"unplug-after=500", "info", 0, "accepted:   yes", Memory::Unchanged},
    {"nack-every=3", "info", 0, "accepted:   yes", Memory::Unchanged},

    {"", "read", 0, "read 255 bytes", Memory::Unchanged, Output::Params},
    {"noack", "read", 1, "the mouse did not answer", Memory::Unchanged},
    {"status=85", "read", 1, "the mouse is not ready", Memory::Unchanged},
    {"noaccess", "read", 1, "no access to its parameters", Memory::Unchanged},
    {"chip=9", "read", 1, "unknown chip", Memory::Unchanged},
    {"stuck=1500", "read", 0, "read 255 bytes", Memory::Unchanged, Output::Params},
    {"unplug-after=20", "read", 1, "the mouse stopped answering after chunk 15 of 43; nothing was read",
     Memory::Unchanged},
    {"unplug-after=500", "read", 0, "read 255 bytes", Memory::Unchanged, Output::Params},
    {"nack-every=3", "read", 0, "read 255 bytes", Memory::Unchanged, Output::Params},

    {"", "read --full", 0, "read 2048 bytes", Memory::Unchanged, Output::Full},
    {"noack", "read --full", 1, "the mouse did not answer", Memory::Unchanged},
    {"status=85", "read --full", 1, "the mouse is not ready", Memory::Unchanged},
    {"noaccess", "read --full", 1, "no access to its parameters", Memory::Unchanged},
    {"chip=9", "read --full", 1, "unknown chip", Memory::Unchanged},
    {"stuck=1500", "read --full", 0, "read 2048 bytes", Memory::Unchanged, Output::Full},
    {"unplug-after=20", "read --full", 1, "the mouse stopped answering after chunk 15 of 342; nothing was read",
     Memory::Unchanged},
    {"unplug-after=500", "read --full", 0, "read 2048 bytes", Memory::Unchanged, Output::Full},
    {"nack-every=3", "read --full", 0, "read 2048 bytes", Memory::Unchanged, Output::Full},

    {"", "apply", 0, "applied bytes 0..254", Memory::Done},
    {"noack", "apply", 1, "the mouse did not answer; the settings were not applied", Memory::Unchanged},
    {"status=85", "apply", 1, "the mouse is not ready; nothing was written", Memory::Unchanged},
    {"noaccess", "apply", 1, "no access to its parameters; nothing was written", Memory::Unchanged},
    {"chip=9", "apply", 0, "applied bytes 0..254", Memory::Done},  // the apply does not look at the chip
    {"stuck=1500", "apply", 0, "applied bytes 0..254, read back equal", Memory::Done},
    {"stuck=200", "apply", 1,
     "the mouse did not take what was applied: 1 byte(s) still differ after 3 repair passes, the first at address "
     "200; the settings are not all applied",
     Memory::DoneButStuck},
    {"unplug-after=20", "apply", 1,
     "the mouse stopped answering after chunk 17 of 43 while the settings were written; they are only partly applied",
     Memory::Partly},
    {"unplug-after=500", "apply", 0, "applied bytes 0..254", Memory::Done},
    {"nack-every=3", "apply", 0, "applied bytes 0..254", Memory::Done},

    // A full read, then the apply.
    {"", "set", 0, "applied bytes 0..254", Memory::Done},
    {"noack", "set", 1, "the mouse did not answer", Memory::Unchanged},
    {"status=85", "set", 1, "the mouse is not ready", Memory::Unchanged},
    {"noaccess", "set", 1, "no access to its parameters", Memory::Unchanged},
    {"chip=9", "set", 1, "unknown chip", Memory::Unchanged},
    {"stuck=1500", "set", 0, "applied bytes 0..254", Memory::Done},
    {"stuck=8", "set", 1, "1 byte(s) still differ after 3 repair passes, the first at address 8", Memory::DoneButStuck},
    {"unplug-after=20", "set", 1, "the mouse stopped answering after chunk 15 of 342; nothing was read",
     Memory::Unchanged},
    {"unplug-after=370", "set", 1,
     "the mouse stopped answering after chunk 18 of 43 while the settings were written; they are only partly applied",
     Memory::Partly},
    {"unplug-after=420", "set", 1,
     "after chunk 24 of 43 while the settings were read back; they were written but not verified", Memory::Done},
    {"unplug-after=500", "set", 0, "applied bytes 0..254", Memory::Done},
    {"nack-every=3", "set", 0, "applied bytes 0..254", Memory::Done},
    // Gone while the macro slot is written: the parameters landed, the slot not.
    {"", "set macro", 0, "applied bytes 0..254", Memory::Done},
    {"unplug-after=445", "set macro", 1,
     "while the macro slots were written; bytes 0..254 were applied, the macros the buttons name were not",
     Memory::Partly},
    // A byte of the slot's name that ignores writes: read back, rewritten, named.
    {"stuck=257", "set macro", 1,
     "the mouse did not take the macro slots: 1 byte(s) still differ after 3 repair passes, the first at address "
     "257; bytes 0..254 were applied, the macros the buttons name were not",
     Memory::DoneButStuck},
    // Fire macro 1's shot count, then its block's checksum byte.
    {"", "set fire", 0, "applied bytes 0..254, read back equal", Memory::Done},
    {"stuck=1283", "set fire", 1,
     "the mouse did not take the fire macros: 1 byte(s) still differ after 3 repair passes, the first at address "
     "1283; bytes 0..254 were applied, the fire macros were not",
     Memory::DoneButStuck},
    {"stuck=1293", "set fire", 1,
     "the mouse did not take the fire macros: 1 byte(s) still differ after 3 repair passes, the first at address "
     "1293",
     Memory::DoneButStuck},

    {"", "write", 0, "wrote and verified 2048 bytes", Memory::Done, Output::Kept, 1},
    {"noack", "write", 1, "the mouse did not answer; nothing was written", Memory::Unchanged},
    {"status=85", "write", 1, "the mouse is not ready; nothing was written", Memory::Unchanged},
    {"noaccess", "write", 1, "unknown chip; nothing was written", Memory::Unchanged},
    {"chip=9", "write", 1, "unknown chip; nothing was written", Memory::Unchanged},
    {"stuck=1500", "write", 1, "Fail: 1 byte(s) still differ after 3 repair passes, the first at address 1500",
     Memory::DoneButStuck, Output::Kept, 1},
    {"unplug-after=20", "write", 1,
     "the mouse stopped answering after chunk 17 of 342 while its settings were being kept; nothing was written",
     Memory::Unchanged},
    {"unplug-after=346", "write", 1,
     "the mouse stopped answering after chunk 0 of 342; nothing was written, the mouse holds what it held",
     Memory::Unchanged, Output::Kept, 1},
    {"unplug-after=500", "write", 1,
     "the mouse stopped answering after chunk 154 of 342 while the image was written; the mouse holds a partly",
     Memory::Partly, Output::Kept, 1},
    {"unplug-after=700", "write", 1,
     "after chunk 11 of 342 while the image was read back; the whole image was written but not verified",
     Memory::Done, Output::Kept, 1},
    {"nack-every=3", "write", 0, "wrote and verified 2048 bytes", Memory::Done, Output::Kept, 1},
    // Gone after the read-back, before the closing reload and end.
    {"unplug-after=1031", "write", 1, "written and verified, but the mouse refused the closing reload and end",
     Memory::Done, Output::Kept, 1},
};

class FaultMatrix : public CliFixture, public ::testing::WithParamInterface<Cell> {
 protected:
  // `op` on a mouse holding startMemory(), with `fault`, traced; OUT holds
  // three bytes before and the backups folder is empty.
  CliRun runOp(const std::string& op, const std::string& fault) {
    put(memory(), startMemory());
    put(dir / "image.bin", newImage());
    dir.write("out.bin", {1, 2, 3});
    std::filesystem::remove_all(backups());
    if (op == "set macro") orvactl({"macros", "new", "mac2"});  // in the data folder's library, once
    std::vector<std::string> args{"--virtual", memory().string(), "--trace"};
    if (!fault.empty()) args.insert(args.end(), {"--virtual-faults", fault});
    for (const auto& a : argsOf(op, (dir / "out.bin").string(), (dir / "image.bin").string())) args.push_back(a);
    return orvactl(args);
  }
};

TEST_P(FaultMatrix, TheOutcomeIsWhatHappened) {
  const Cell& cell = GetParam();
  // What the mouse holds after the command without a fault.
  const CliRun reference = runOp(cell.op, "");
  ASSERT_EQ(reference.exit, 0) << reference.err;
  const Bytes done = bytesOf(memory());

  const Image start = startMemory();
  const CliRun run = runOp(cell.op, cell.fault);

  EXPECT_EQ(run.exit, cell.exit) << run.err;
  EXPECT_NE((run.out + run.err).find(cell.message), std::string::npos) << run.out << run.err.substr(run.err.rfind("\n", run.err.size() - 2));

  const Bytes mem = bytesOf(memory());
  const Bytes before(start.begin(), start.end());
  switch (cell.memory) {
    case Memory::Unchanged: EXPECT_EQ(mem, before); break;
    case Memory::Done: EXPECT_EQ(mem, done); break;
    case Memory::Partly:
      EXPECT_NE(mem, before);
      EXPECT_NE(mem, done);
      break;
    case Memory::DoneButStuck: {
      const int stuck = std::stoi(std::string(cell.fault).substr(std::string("stuck=").size()));
      Bytes expected = done;
      expected[stuck] = start[stuck];
      EXPECT_EQ(mem, expected);
      break;
    }
  }

  const Bytes out = bytesOf(dir / "out.bin");
  switch (cell.output) {
    case Output::Kept: EXPECT_EQ(out, (Bytes{1, 2, 3})); break;
    case Output::Full: EXPECT_EQ(out, before); break;
    case Output::Params: {
      Bytes expected(kImageSize, 0xFF);
      std::copy_n(start.begin(), 255, expected.begin());
      EXPECT_EQ(out, expected);
      break;
    }
  }
  EXPECT_EQ(backupCount(), cell.backups);
  if (cell.backups) {
    std::string error;
    EXPECT_EQ(readFileOfSize(backups() / std::filesystem::directory_iterator(backups())->path().filename(), kImageSize,
                             error),
              before)
        << "the backup holds what the mouse held before";
  }

  // Once the system says the mouse is gone a command stops talking to it:
  // the one refused send, no retry, no closing command, never the rest of
  // a transfer.
  std::size_t refused = 0;
  for (std::size_t at = run.err.find("!> "); at != std::string::npos; at = run.err.find("!> ", at + 1)) ++refused;
  EXPECT_LE(refused, 1u);
  if (std::string(cell.fault).starts_with("unplug") && cell.exit != 0) {
    EXPECT_NE(run.err.find("(refused: not sent)"), std::string::npos) << "the trace marks what did not go out";
  }
}

INSTANTIATE_TEST_SUITE_P(Orvactl, FaultMatrix, ::testing::ValuesIn(kCells), [](const auto& info) {
  std::string name = std::string(info.param.op) + "_" + (*info.param.fault ? info.param.fault : "none");
  std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

}  // namespace
}  // namespace orva::test
