// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "hexfile/HexReader.h"
#include "tests/cli/CliProcess.h"
#include "tests/hexfile/ReferenceTool.h"
#include "tests/link/StandInProgrammer.h"

namespace quintarel {
namespace {

const std::string kFixtures = QUINTAREL_HEX_FIXTURES;
const std::string kBlinkHex = kFixtures + "/blink.hex";  // built for an ATMega8
const std::string kBlinkEep = kFixtures + "/blink.eep";

std::string Content(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> FlashImage(const std::string& file) {
  std::vector<std::uint8_t> image(8192);
  EXPECT_EQ(LoadHexImage(file, image.data(), std::int64_t(image.size())).invalidLine, 0) << file;
  return image;
}

// Each test gets a folder of its own for the emulated chip's state file and its HEX files.
class ProgrammerCliRun : public ::testing::Test {
 protected:
  ProgrammerCliRun() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quintarel-cli-XXXXXX");
    if (mkdtemp(pattern.data()) != nullptr) {
      folder_ = pattern;
    }
  }
  ~ProgrammerCliRun() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string In(const std::string& name) const { return (folder_ / name).string(); }
  std::string StateFile() const { return In("chip.state"); }
  // An ATMega8 that lives from run to run in the state file.
  std::string ChipPort() const { return "--port=sim:ATMega8:" + StateFile(); }

  CliRun Run(std::vector<std::string> args) const {
    args.insert(args.begin(), ChipPort());
    return RunProgrammerCli(args);
  }

  std::filesystem::path folder_;
};

void ExpectRun(const CliRun& run, int status, const std::string& out, const std::string& err) {
  EXPECT_EQ(run.status, status);
  EXPECT_EQ(run.out, out);
  EXPECT_EQ(run.err, err);
}

TEST_F(ProgrammerCliRun, FlashWrittenInOneRunIsVerifiedAndReadBackInLaterRuns) {
  ExpectRun(Run({"write-flash", kBlinkHex}), 0,
            "Flash-memory is written successfully\nVerification successful\n", "");
  ExpectRun(Run({"verify-flash", kBlinkHex}), 0, "Verification successful\n", "");
  ExpectRun(Run({"read-flash", In("back.hex")}), 0, "FLASH-memory is read successfully\n", "");
  EXPECT_EQ(FlashImage(In("back.hex")), FlashImage(kBlinkHex));
  ExpectRun(Run({"--quiet", "verify-flash", In("back.hex")}), 0, "", "");
}

// An ATmega2560 holds 256 KB from run to run: avr-objcopy's HEX file of a binary is written
// and verified across the 128 KB boundary, and what is read back in the next run is, as
// avr-objcopy reads it, that binary.
TEST_F(ProgrammerCliRun, TheATmega2560TakesAndGivesBackAWhole256KilobyteImage) {
  std::vector<std::uint8_t> image(262144);
  for (std::size_t i = 0; i < image.size(); ++i) {
    image[i] = std::uint8_t((i * 7 + (i >> 16) * 59 + (i >> 9)) % 256);
  }
  {
    std::ofstream out(In("big.bin"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
  }
  ASSERT_EQ(
      RunReferenceTool({"avr-objcopy", "-I", "binary", "-O", "ihex", In("big.bin"), In("big.hex")}),
      0)
      << "avr-objcopy, of binutils-avr";
  const std::string port = "--port=sim:ATMega2560:" + StateFile();

  ExpectRun(RunProgrammerCli({port, "write-flash", In("big.hex")}), 0,
            "Flash-memory is written successfully\nVerification successful\n", "");
  ExpectRun(RunProgrammerCli({port, "read-flash", In("back.hex")}), 0,
            "FLASH-memory is read successfully\n", "");
  ASSERT_EQ(RunReferenceTool(
                {"avr-objcopy", "-I", "ihex", "-O", "binary", In("back.hex"), In("back.bin")}),
            0)
      << "avr-objcopy, of binutils-avr";
  const std::string back = Content(In("back.bin"));
  EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.end()), image);
}

// The toolchain's other files program the same memories: the ELF file's flash and EEPROM
// verify against avr-objcopy's binary and S-record files of them.
TEST_F(ProgrammerCliRun, EveryImageFormatIsWrittenAndVerified) {
  const std::string elf = kFixtures + "/formats.elf";
  ExpectRun(Run({"write-flash", elf}), 0,
            "Flash-memory is written successfully\nVerification successful\n", "");
  for (const char* same : {"formats.elf", "formats.hex", "formats.bin", "formats.srec"}) {
    ExpectRun(Run({"verify-flash", kFixtures + "/" + same}), 0, "Verification successful\n", "");
  }
  ExpectRun(Run({"write-eeprom", elf}), 0,
            "EEPROM-memory is written successfully\nVerification successful\n", "");
  for (const char* same : {"formats.elf", "formats.eep", "formats.eep.bin", "formats.eep.srec"}) {
    ExpectRun(Run({"verify-eeprom", kFixtures + "/" + same}), 0, "Verification successful\n", "");
  }
}

// A whole avr-gcc program from its ELF file on an ATMega328P: flash and EEPROM written, read
// back in the formats their extensions name (checked with srec_cat and against avr-objcopy's
// binary), and the .fuse and .lock bytes written only when a command asks for them.
TEST_F(ProgrammerCliRun, AnElfFileProgramsTheChipAndItsFusesOnlyWhenAsked) {
  const std::string elf = kFixtures + "/formats.elf";
  const auto run = [this](std::vector<std::string> args) {
    args.insert(args.begin(), "--port=sim:ATMega328P:" + StateFile());
    return RunProgrammerCli(args);
  };
  ExpectRun(run({"--quiet", "write-flash", elf, "write-eeprom", elf}), 0, "", "");
  // A flash write leaves the fuses and lock bits alone.
  ExpectRun(run({"read-fuses", "read-lock"}), 0, "LF=62 HF=D9 EF=FF\nLB=FF\n", "");

  ExpectRun(run({"--quiet", "read-flash", In("back.bin"), "read-flash", In("back.srec"),
                 "read-eeprom", In("back.eep.bin")}),
            0, "", "");
  // --format holds for the whole command line.
  ExpectRun(run({"--quiet", "--format=srec", "read-flash", In("forced.hex")}), 0, "", "");
  std::string image = Content(kFixtures + "/formats.bin");
  image.resize(32768, '\xFF');
  // Compared whole, not printed: a difference would fill the screen.
  EXPECT_TRUE(Content(In("back.bin")) == image) << "the whole flash, as avr-objcopy's binary";
  std::string eeprom = Content(kFixtures + "/formats.eep.bin");
  eeprom.resize(1024, '\xFF');
  EXPECT_TRUE(Content(In("back.eep.bin")) == eeprom);
  for (const char* srec : {"back.srec", "forced.hex"}) {
    ASSERT_EQ(
        RunReferenceTool({"srec_cat", In(srec), "-motorola", "-o", In("srec.bin"), "-binary"}), 0)
        << srec << ": srec_cat, of srecord, reads it";
    EXPECT_TRUE(Content(In("srec.bin")) == image) << srec;
  }

  ExpectRun(run({"--force", "write-fuses", elf, "write-lock", elf}), 0,
            "Fuses are written successfully\nLock bits are written successfully\n", "");
  ExpectRun(run({"read-fuses", "read-lock", "verify-fuses", elf, "verify-lock", elf}), 0,
            "LF=E2 HF=D9 EF=FD\nLB=FC\nVerification successful\nVerification successful\n", "");

  const CliRun noFuses = run({"write-fuses", kFixtures + "/far.elf"});
  EXPECT_EQ(noFuses.status, 1);
  EXPECT_EQ(noFuses.err, "programmer-cli: write-fuses " + kFixtures + "/far.elf: File " +
                             kFixtures + "/far.elf holds no fuse bytes (no .fuse section)\n");
}

TEST_F(ProgrammerCliRun, FusesAndLockWrittenInOneRunAreReadInTheNext) {
  ExpectRun(Run({"--force", "write-fuses", "e4", "D9", "write-lock", "Fc"}), 0,
            "Fuses are written successfully\nLock bits are written successfully\n", "");
  ExpectRun(Run({"read-fuses", "read-lock", "verify-fuses", "E4", "D9"}), 0,
            "LF=E4 HF=D9\nLB=FC\nVerification successful\n", "");
}

// Lock mode 2 or 3: the chip ignores memory and fuse writes, so they are refused before they
// start, whether or not a verify would follow; a write that erases first clears the lock.
TEST_F(ProgrammerCliRun, ALockedChipIsWrittenOnlyAfterAnErase) {
  ASSERT_EQ(Run({"--force", "write-lock", "FC"}).status, 0);
  const std::string locked = "The chip is locked (LB=FC): erase it first\n";
  ExpectRun(Run({"--no-verify", "write-eeprom", kBlinkEep}), 1, "",
            "programmer-cli: write-eeprom " + kBlinkEep + ": " + locked);
  ExpectRun(Run({"--no-erase", "write-flash", kBlinkHex}), 1, "",
            "programmer-cli: write-flash " + kBlinkHex + ": " + locked);
  ExpectRun(Run({"--force", "write-fuses", "E4", "D9"}), 1, "",
            "programmer-cli: write-fuses: " + locked);
  ExpectRun(Run({"write-flash", kBlinkHex, "read-lock"}), 0,
            "Flash-memory is written successfully\nVerification successful\nLB=FF\n", "");
}

// An EEPROM file of 5 bytes changes those 5: the chip's bytes after them are not the file's.
TEST_F(ProgrammerCliRun, AShortEepromFileLeavesTheChipsOtherBytesAsTheyWere) {
  std::ofstream(In("eight.eep")) << ":08000000112233445566778894\n:00000001FF\n";
  std::ofstream(In("five.eep")) << ":050000000102030405EC\n:00000001FF\n";
  ASSERT_EQ(Run({"write-eeprom", In("eight.eep")}).status, 0);
  ExpectRun(Run({"write-eeprom", In("five.eep")}), 0,
            "EEPROM-memory is written successfully\nVerification successful\n", "");
  ASSERT_EQ(Run({"read-eeprom", In("back.bin")}).status, 0);
  EXPECT_EQ(Content(In("back.bin")).substr(0, 9),
            std::string("\x01\x02\x03\x04\x05\x66\x77\x88\xFF"));
}

// Nor are the chip's bytes between two records of a file: the file holds none there. Its verify
// compares what the file holds.
TEST_F(ProgrammerCliRun, AnEepromFileWithAGapLeavesTheChipsBytesInTheGap) {
  std::ofstream(In("sixteen.eep")) << ":1000000055555555555555555555555555555555A0\n"
                                      ":00000001FF\n";
  std::ofstream(In("gap.eep")) << ":0400000001020304F2\n:04000800090A0B0CCA\n:00000001FF\n";
  ASSERT_EQ(Run({"write-eeprom", In("sixteen.eep")}).status, 0);
  ExpectRun(Run({"write-eeprom", In("gap.eep")}), 0,
            "EEPROM-memory is written successfully\nVerification successful\n", "");
  ExpectRun(Run({"verify-eeprom", In("gap.eep")}), 0, "Verification successful\n", "");
  ASSERT_EQ(Run({"read-eeprom", In("back.bin")}).status, 0);
  EXPECT_EQ(Content(In("back.bin")).substr(0, 13),
            std::string("\x01\x02\x03\x04\x55\x55\x55\x55\x09\x0A\x0B\x0C\x55"));
}

TEST_F(ProgrammerCliRun, FlashWriteErasesTheChipFirstUnlessTold) {
  struct Case {
    std::vector<std::string> write;
    int eepromVerifyStatus;
  };
  const Case cases[] = {
      {{"write-flash", kBlinkHex}, 5},
      {{"--no-erase", "write-flash", kBlinkHex}, 0},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(StateFile());
    ASSERT_EQ(Run({"write-eeprom", kBlinkEep}).status, 0);
    ASSERT_EQ(Run(c.write).status, 0);
    EXPECT_EQ(Run({"verify-eeprom", kBlinkEep}).status, c.eepromVerifyStatus) << c.write[0];
    EXPECT_EQ(Run({"verify-flash", kBlinkHex}).status, 0);
  }
}

TEST_F(ProgrammerCliRun, FailuresTellTheWindowsTextsNamingTheCommandAndFile) {
  std::ofstream(In("broken.hex")) << ":0400000001020304F2\n:04000400GG060708D6\n:00000001FF\n";
  std::ofstream(In("remark.hex")) << ":0400000001020304F2\n; boot\n:00000001FF\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const std::string verifyFlash = "programmer-cli: verify-flash " + kBlinkHex + ": ";
  const std::string verifyLock = "programmer-cli: verify-lock: ";
  const Case cases[] = {
      // The first differences follow the message: where, what the file holds, what the chip.
      {{"verify-flash", kBlinkHex},
       5,
       verifyFlash + "Verification failed\n" + verifyFlash +
           "First difference at 0x0000: file 16, chip FF; 125 bytes differ\n" + verifyFlash +
           "0x0000: file 16, chip FF\n" + verifyFlash + "0x0001: file C0, chip FF\n" + verifyFlash +
           "0x0002: file 1D, chip FF\n" + verifyFlash + "0x0003: file C0, chip FF\n" + verifyFlash +
           "0x0004: file 1C, chip FF\n" + verifyFlash + "0x0005: file C0, chip FF\n" + verifyFlash +
           "0x0006: file 1B, chip FF\n" + verifyFlash + "0x0007: file C0, chip FF\n" + verifyFlash +
           "0x0008: file 1A, chip FF\n" + verifyFlash + "0x0009: file C0, chip FF\n"},
      {{"verify-fuses", "E1", "D8"},
       5,
       "programmer-cli: verify-fuses: Verification failed\n"
       "programmer-cli: verify-fuses: Read: LF=E1 HF=D9\n"},
      {{"verify-lock", "3E"},
       5,
       verifyLock + "Verification failed\n" + verifyLock + "Read: LB=FF\n"},
      {{"write-flash", In("broken.hex")},
       1,
       "programmer-cli: write-flash " + In("broken.hex") +
           ": Line 2 of the file is not a valid Intel HEX record\n"},
      {{"verify-eeprom", In("broken.hex")},
       1,
       "programmer-cli: verify-eeprom " + In("broken.hex") +
           ": Line 2 of the file is not a valid Intel HEX record\n"},
      {{"write-flash", In("remark.hex")},
       1,
       "programmer-cli: write-flash " + In("remark.hex") +
           ": Line 2 of the file is not an Intel HEX record\n"},
      {{"write-flash", In("missing.hex")},
       1,
       "programmer-cli: write-flash " + In("missing.hex") + ": Cannot open file " +
           In("missing.hex") + ": no such file\n"},
      {{"write-flash", kFixtures + "/far.hex"},
       1,
       "programmer-cli: write-flash " + kFixtures +
           "/far.hex: The file size exceeds the volume of Flash-memory of the controller\n"},
      {{"read-eeprom", In("no-folder/out.eep")},
       1,
       "programmer-cli: read-eeprom " + In("no-folder/out.eep") + ": Cannot write file " +
           In("no-folder/out.eep") + ": its folder does not exist\n"},
      // The first failure ends the run: the read after it never happens.
      {{"verify-lock", "00", "read-id"},
       5,
       verifyLock + "Verification failed\n" + verifyLock + "Read: LB=FF\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    ExpectRun(Run(c.args), c.status, "", c.err);
    // Nothing was written to the chip.
    EXPECT_EQ(Content(StateFile()).find("flash"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(In("no-folder")));
}

// With or without a named device: a chip that does not answer reads as all 0xFF bytes, which
// must not pass for a blank chip.
TEST_F(ProgrammerCliRun, WithoutAProgrammerOrAChipEveryCommandFails) {
  struct Case {
    std::string port;
    int status;
    std::string err;  // after the command's name
  };
  const Case cases[] = {
      {In("no-such-tty"), 3,
       "Controlles is not connected\nprogrammer port " + In("no-such-tty") + ": no such device\n"},
      {"/dev/null", 3,
       "Controlles is not connected\nprogrammer port /dev/null: not a serial line\n"},
      {"sim:none", 4, "The controller does not answer\n"},
  };
  for (const Case& c : cases) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"read-id"},
          {"--device", "ATMega8", "read-fuses"},
          {"--device", "ATMega8", "read-flash", In("blank.hex")}}) {
      std::vector<std::string> line{"--port", c.port};
      line.insert(line.end(), args.begin(), args.end());
      SCOPED_TRACE(c.port + " " + args.back());
      const std::string command =
          args.back() == In("blank.hex") ? "read-flash " + In("blank.hex") : args.back();
      std::string err;
      std::istringstream lines(c.err);
      for (std::string line; std::getline(lines, line);) {
        err += "programmer-cli: " + command + ": " + line + "\n";
      }
      ExpectRun(RunProgrammerCli(line), c.status, "", err);
    }
    EXPECT_FALSE(std::filesystem::exists(In("blank.hex")));
  }
}

TEST_F(ProgrammerCliRun, StateFilesThatCannotServeFailTheRunAndAreKept) {
  struct Case {
    std::string state;  // the file's content before the run; none for a missing folder
    int status;
    std::string out;
    std::string errEnd;
  };
  const Case cases[] = {
      {"device ATMega8\nfuses E1 D9\n", 3, "", "line 2: not a line of a chip state\n"},
      {"device ATMega16\n", 3, "", "line 1: the state belongs to ATMega16, not to ATMega8\n"},
      {"", 1, "1E 93 07\n", "programmer-cli: the emulated chip could not be saved: "},
  };
  for (const Case& c : cases) {
    const std::string state = c.state.empty() ? In("no-folder/chip.state") : StateFile();
    if (!c.state.empty()) {
      std::ofstream(state) << c.state;
    }
    const CliRun run = RunProgrammerCli({"--port", "sim:ATMega8:" + state, "read-id"});
    EXPECT_EQ(run.status, c.status) << c.errEnd;
    EXPECT_EQ(run.out, c.out);
    EXPECT_NE(run.err.rfind(c.errEnd), std::string::npos) << run.err;
    EXPECT_EQ(Content(state), c.state);
  }
}

TEST(ProgrammerCliPort, UnknownChipsAreRefusedUnlessTheDeviceIsNamed) {
  struct Case {
    std::array<std::uint8_t, 3> signature;
    std::vector<std::string> args;
    CliRun expected;
  };
  const Case cases[] = {
      {{0x1E, 0x98, 0x7E},
       {"read-id"},
       {1, "",
        "programmer-cli: read-id: Device is not recognized, select from the list please\n"
        "programmer-cli: read-id: Signature: 1E 98 7E\n"}},
      {{0x1E, 0x94, 0x7F},
       {"detect"},
       {1, "",
        "programmer-cli: detect: Device is not recognized, select from the list please\n"
        "programmer-cli: detect: Signature: 1E 94 7F\n"}},
      {{0x12, 0x34, 0x56},
       {"read-id"},
       {1, "",
        "programmer-cli: read-id: Device is not recognized\n"
        "programmer-cli: read-id: Signature: 12 34 56\n"}},
      // A named device is checked against the signature; --force takes the chip for it.
      {{0x1E, 0x98, 0x7E},
       {"--device", "atmega8", "read-id"},
       {1, "",
        "programmer-cli: read-id: the chip's signature 1E 98 7E is no device of the table, not "
        "ATMega8; give --force to program it as ATMega8 all the same\n"}},
      {{0x1E, 0x93, 0x0A},
       {"--device", "ATMega8", "read-id"},
       {1, "",
        "programmer-cli: read-id: the chip's signature 1E 93 0A is ATMega88, not ATMega8; give "
        "--force to program it as ATMega8 all the same\n"}},
      // Under --force the other chip is noted once, however many commands follow.
      {{0x1E, 0x98, 0x7E},
       {"--device", "atmega8", "--force", "read-id"},
       {0, "1E 98 7E\n",
        "programmer-cli: read-id: The attached chip is an unknown chip, signature 1E 98 7E, not "
        "the chosen ATMega8\n"}},
      {{0x1E, 0x95, 0x0F},
       {"--device", "ATMega8515", "--force", "read-id", "read-id"},
       {0, "1E 95 0F\n1E 95 0F\n",
        "programmer-cli: read-id: The attached chip is an ATMega328P (1E 95 0F), not the chosen "
        "ATMega8515\n"}},
      {{0x1E, 0x93, 0x0A}, {"--device", "ATMega88", "read-id"}, {0, "1E 93 0A\n", ""}},
      {{0x1E, 0x93, 0x07}, {"read-id"}, {0, "1E 93 07\n", ""}},
  };
  for (const Case& c : cases) {
    StandInProgrammer port(StandInFault::None, 0, c.signature);
    ASSERT_FALSE(port.Path().empty());
    std::vector<std::string> line{"--port", port.Path()};
    line.insert(line.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(line.back());
    ExpectRun(RunProgrammerCli(line), c.expected.status, c.expected.out, c.expected.err);
  }
}

// On the real line, against a chip written from the data sheet rather than the emulator: lock
// bits in mode 3 refuse an EEPROM write before it starts, with or without its verify.
TEST(ProgrammerCliPort, ALockedChipsEepromIsNotWrittenAndTheRefusalSaysWhy) {
  StandInProgrammer port(StandInFault::None, 0);
  ASSERT_FALSE(port.Path().empty());
  const auto run = [&port](std::vector<std::string> args) {
    args.insert(args.begin(), {"--port", port.Path()});
    return RunProgrammerCli(args);
  };
  ExpectRun(run({"--force", "write-lock", "FC"}), 0, "Lock bits are written successfully\n", "");
  const auto before = port.Held().eeprom;
  for (const char* verify : {"--no-verify", "-v"}) {
    SCOPED_TRACE(verify);
    const CliRun refused = run({verify, "write-eeprom", kBlinkEep});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(refused.err.starts_with("programmer-cli: write-eeprom " + kBlinkEep +
                                        ": The chip is locked (LB=FC): erase it first\n"))
        << refused.err;
  }
  EXPECT_EQ(port.Held().eeprom, before);
}

// On the real line: a chip that never answers, and a programmer unplugged in the middle of a
// read, each fail with their own cause, never with the bytes a silent line would give.
TEST(ProgrammerCliPort, ASilentChipAndAVanishedProgrammerSayWhatHappened) {
  const struct {
    StandInFault fault;
    int atFrame;
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {StandInFault::NeverSync,
       1,
       {"verify-fuses", "62", "DF", "F9"},
       4,
       "programmer-cli: verify-fuses: The controller does not answer\n"},
      {StandInFault::NeverSync,
       1,
       {"--device", "ATMega88", "read-lock"},
       4,
       "programmer-cli: read-lock: The controller does not answer\n"},
      {StandInFault::Unplug,
       8,
       {"--device", "ATMega88", "read-fuses"},
       3,
       "programmer-cli: read-fuses: The programmer was disconnected\n"},
  };
  for (const auto& c : cases) {
    StandInProgrammer port(c.fault, c.atFrame);
    ASSERT_FALSE(port.Path().empty());
    std::vector<std::string> line{"--port", port.Path()};
    line.insert(line.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(line.back());
    ExpectRun(RunProgrammerCli(line), c.status, "", c.err);
  }
}

// A write that can lock the chip out or changes its clock is refused without --force, with
// each bit and its danger; harmless bits, or the same value again, are written at once.
TEST_F(ProgrammerCliRun, LockOutWritesNeedForce) {
  const std::string writeFuses = "programmer-cli: write-fuses: ";
  ExpectRun(Run({"write-fuses", "E1", "59"}), 1, "",
            writeFuses + "The write is refused. It changes:\n" + writeFuses +
                "  RSTDISBL (high fuse, bit 7): programmed\n" + writeFuses + "Dangerous:\n" +
                writeFuses +
                "  RSTDISBL programmed: the RESET pin becomes an I/O pin, and serial programming "
                "is no longer possible (only high-voltage programming recovers the chip)\n" +
                writeFuses + "Give --force to write it anyway.\n");
  ExpectRun(Run({"read-fuses"}), 0, "LF=E1 HF=D9\n", "");  // nothing was written
  ExpectRun(Run({"write-fuses", "E1", "D1", "write-fuses", "hf=D1"}), 0,
            "Fuses are written successfully\nFuses are written successfully\n", "");
  const CliRun locked = Run({"write-lock", "FC"});
  EXPECT_EQ(locked.status, 1);
  EXPECT_NE(locked.err.find("Lock mode 3"), std::string::npos) << locked.err;
  ExpectRun(Run({"--force", "write-lock", "FC", "read-lock"}), 0,
            "Lock bits are written successfully\nLB=FC\n", "");
}

// A locked chip refuses a fuse write before anything is sent, and lock bits come back to 1 only
// by an erase: the windows' words for both, as their message boxes show them.
TEST_F(ProgrammerCliRun, ALockedChipRefusesFusesAndKeepsItsLockBits) {
  ExpectRun(Run({"--force", "write-lock", "FC"}), 0, "Lock bits are written successfully\n", "");
  ExpectRun(Run({"write-fuses", "E1", "D1"}), 1, "",
            "programmer-cli: write-fuses: The chip is locked (LB=FC): erase it first\n");
  const std::string writeLock = "programmer-cli: write-lock: ";
  ExpectRun(Run({"write-lock", "FF"}), 5, "",
            writeLock + "Writing failed. Lock bits may be already set\n" + writeLock +
                "Read back: LB=FC\n");
  ExpectRun(Run({"read-fuses"}), 0, "LF=E1 HF=D9\n", "");
}

// The ATtiny12's fuse write changes SPIEN too: unprogramming it ends serial programming from the
// next reset, so it is refused without --force like RSTDISBL.
TEST_F(ProgrammerCliRun, UnprogrammingSpienOfTheATtiny12NeedsForceAndLocksItOut) {
  const auto run = [this](std::vector<std::string> args) {
    args.insert(args.begin(), "--port=sim:ATTiny12:" + StateFile());
    return RunProgrammerCli(args);
  };
  const std::string writeFuses = "programmer-cli: write-fuses: ";
  ExpectRun(run({"write-fuses", "72"}), 1, "",
            writeFuses + "The write is refused. It changes:\n" + writeFuses +
                "  SPIEN (low fuse, bit 5): unprogrammed\n" + writeFuses + "Dangerous:\n" +
                writeFuses +
                "  SPIEN unprogrammed: the chip switches serial programming off, and it is no "
                "longer possible (only high-voltage programming recovers the chip)\n" +
                writeFuses + "Give --force to write it anyway.\n");
  ExpectRun(run({"read-fuses"}), 0, "LF=52\n", "");  // nothing was written
  // Read back before the next reset, the write is told as made; from that reset on the chip
  // no longer answers.
  ExpectRun(run({"--force", "write-fuses", "72"}), 0,
            "Fuses are written. SPIEN is unprogrammed: the chip no longer answers serial "
            "programming\n",
            "");
  ExpectRun(run({"read-fuses"}), 4, "",
            "programmer-cli: read-fuses: The controller does not answer\n");
}

// A forced write that locks the chip out is written, read back in its own programming session,
// and told as a success that says why the chip will not answer again: the windows' words.
TEST_F(ProgrammerCliRun, AForcedLockOutWriteSucceedsAndSaysWhyTheChipFallsSilent) {
  const struct {
    const char* device;
    std::vector<std::string> fuses;
    const char* said;
  } cases[] = {
      {"ATMega8",
       {"E1", "59"},
       "Fuses are written. RSTDISBL is programmed: the chip no longer answers serial "
       "programming"},
      {"ATMega88",
       {"hf=9F"},
       "Fuses are written. debugWIRE is enabled: the chip no longer answers serial programming"},
      {"ATMega8",
       {"lf=FF"},
       "Fuses are written. The chip now runs on a clock from the board (External crystal or "
       "resonator): it answers only with that clock present"},
      // The 128 kHz oscillator divided by 8: 16 kHz, a quarter of which 2 kHz stays below.
      {"ATMega88",
       {"lf=63"},
       "Fuses are written. The chip's new clock needs an SCK frequency of 2 kHz or slower"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    const std::string port = "--port=sim:" + std::string(c.device) + ":" + StateFile();
    std::filesystem::remove(StateFile());
    std::vector<std::string> write{port, "--force", "write-fuses"};
    write.insert(write.end(), c.fuses.begin(), c.fuses.end());
    ExpectRun(RunProgrammerCli(write), 0, std::string(c.said) + "\n", "");
    ExpectRun(RunProgrammerCli({port, "read-fuses"}), 4, "",
              "programmer-cli: read-fuses: The controller does not answer\n");
  }
}

// The ATMega8 on its factory 1 MHz RC cannot follow an SCK of 1 MHz: --sck auto tries the
// fastest first and keeps the first rate the chip answers at.
TEST_F(ProgrammerCliRun, SckAutoFindsTheRateTheChipAnswersAtAndExplainSaysTheClock) {
  EXPECT_EQ(Run({"--sck", "1MHz", "read-id"}).status, 4);
  ExpectRun(Run({"--sck", "auto", "--explain", "read-fuses"}), 0,
            "The chip answered at 250 kHz; SCK frequency set to 250 kHz\n"
            "LF=E1 HF=D9\nClock: Internal RC oscillator 1 MHz\n",
            "");
}

// An ATMega8 clocked at 32 kHz by the board (CKSEL 0000) follows only the 2 kHz rate: a rate
// given is sent before the chip is identified, and --sck auto keeps the rate it finds for
// every command after it.
TEST_F(ProgrammerCliRun, AChipOnASlowBoardClockAnswersAtTheRateGivenOrFound) {
  const auto run = [this](std::vector<std::string> args) {
    args.insert(args.begin(), "--port=sim:ATMega8,clock=32kHz:" + StateFile());
    return RunProgrammerCli(args);
  };
  // The program cannot see the board's clock: the write says what the chip needs from now on.
  ExpectRun(run({"--sck", "2kHz", "--force", "write-fuses", "E0", "D9"}), 0,
            "Fuses are written. The chip now runs on a clock from the board (External clock): it "
            "answers only with that clock present\n",
            "");
  ExpectRun(run({"--sck", "2kHz", "read-id", "read-fuses"}), 0, "1E 93 07\nLF=E0 HF=D9\n", "");
  EXPECT_EQ(run({"--sck", "10kHz", "read-id"}).status, 4);
  ExpectRun(run({"--sck", "auto", "read-fuses", "read-lock"}), 0,
            "The chip answered at 2 kHz; SCK frequency set to 2 kHz\nLF=E0 HF=D9\nLB=FF\n", "");
}

// With --json a failed verify lists every difference, up to a thousand, for a script to read.
TEST_F(ProgrammerCliRun, AFailedVerifyAsJsonListsEveryDifference) {
  std::ofstream(In("four.hex")) << ":0400000001020304F2\n:00000001FF\n";
  ExpectRun(Run({"write-flash", In("four.hex")}), 0,
            "Flash-memory is written successfully\nVerification successful\n", "");
  std::ofstream(In("other.hex")) << ":0400000001FF03FFFA\n:00000001FF\n";
  const std::string verify = "programmer-cli: verify-flash " + In("other.hex") + ": ";
  ExpectRun(Run({"--json", "verify-flash", In("other.hex")}), 5,
            R"({"format":1,"commands":[{"command":"verify-flash","file":")" + In("other.hex") +
                R"(","count":2,"differences":[{"address":1,"file":255,"chip":2},)"
                R"({"address":3,"file":255,"chip":4}],"ok":false,)"
                R"("error":{"message":"Verification failed","status":5,)"
                R"("details":["First difference at 0x0001: file FF, chip 02; 2 bytes differ"]}}],)"
                R"("ok":false,"error":{"message":"Verification failed",)"
                R"("status":5,"details":["First difference at 0x0001: file FF, chip 02; 2 bytes )"
                R"(differ"]}})"
                "\n",
            verify + "Verification failed\n" + verify +
                "First difference at 0x0001: file FF, chip 02; 2 bytes differ\n");
}

TEST(ProgrammerCliPort, DefaultsToTheWindowsSetting) {
  const CliRun run = RunProgrammerCli({"read-id"}, {"QUINTAREL_PORT=sim:ATMega16"});
  ExpectRun(run, 0, "1E 94 03\n", "");
}

TEST(ProgrammerCliUsage, UsageErrorsExitWithTwoAndPointToTheHelp) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{}, "no command given"},
      {{"flash-it"}, "unknown command flash-it"},
      {{"write-fuses", "E1", "hf=D9"},
       "write-fuses: give the fuse bytes in order or by name, not both"},
      {{"--voltage", "12", "read-id"}, "--voltage takes 3.3 or 5, not 12"},
      // Refused whole, as the windows refuse it, not written as 1F.
      {{"--port", "sim:ATMega8", "write-fuses", "hf=1FF"},
       "write-fuses: high fuse byte HF: 1FF has more than two digits; give two hexadecimal "
       "digits, as D9"},
  };
  for (const Case& c : cases) {
    ExpectRun(
        RunProgrammerCli(c.args), 2, "",
        "programmer-cli: " + c.error + "\nTry 'programmer-cli --help' for more information.\n");
  }
  const CliRun help = RunProgrammerCli({"read-id", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: programmer-cli")) << help.out;
  EXPECT_EQ(help.err, "");
}

TEST(ProgrammerCliOutput, ResultsThatCannotBeWrittenAreNoSuccess) {
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  const CliRun run = RunProgrammerCli({"devices"}, {}, {.out = full});
  close(full);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "programmer-cli: standard output could not be written\n");
}

// What the program wrote to a terminal as its standard error.
std::string TerminalText(const std::vector<std::string>& args) {
  int master = -1;
  int slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
    return "no terminal";
  }
  const CliRun run = RunProgrammerCli(args, {}, {.err = slave});
  EXPECT_EQ(run.status, 0);
  close(slave);
  std::string text;
  char buffer[4096];
  ssize_t count = 0;
  while ((count = read(master, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
    text.append(buffer, std::size_t(std::max<ssize_t>(count, 0)));
  }
  close(master);
  return text;
}

TEST_F(ProgrammerCliRun, ProgressBarOnlyOnATerminalAndNotWhenQuiet) {
  const std::string bar = TerminalText({ChipPort(), "read-flash", In("a.hex")});
  EXPECT_NE(bar.find("] 50%"), std::string::npos) << bar;
  EXPECT_NE(bar.find("[########################################] 100%"), std::string::npos);
  EXPECT_EQ(TerminalText({ChipPort(), "--quiet", "read-flash", In("a.hex")}), "");
  // Not a terminal: the runs above compare standard error whole, so a bar would show there.
}

}  // namespace
}  // namespace quintarel
