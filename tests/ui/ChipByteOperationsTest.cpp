// SPDX-License-Identifier: MIT
#include <QGroupBox>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/FormFixture.h"
#include "tests/ui/WireScript.h"
#include "ui/QtText.h"

namespace quintarel {
namespace {

using Lines = Script;

const Lines kEntry = {"break set", "break clear", "AC 53 00 00"};
const Lines kFuseReads = {"58 08 00 00", "50 00 00 00", "50 08 00 00"};
const Lines kFuseReadsWithoutExtended = {"58 08 00 00", "50 00 00 00"};
const Lines kLockRead = {"58 00 00 00"};
// Before every write: the chip's signature, as the chosen device's is compared with it.
const Lines kSignatureCheck = Joined(
    {{"break set", "break clear", "AC 53 00 00"}, {"30 00 00 00", "30 00 01 00", "30 00 02 00"}});
const Lines kEnd = {"break set", "close"};

// One operation of its own on the line: opened, entered, the frames, break and closed.
Lines Operation(const Lines& frames) {
  return Joined({{"open"}, kEntry, frames, kEnd});
}

// The editor as a manual choice of the device leaves it: boxes cleared, the device's profile
// applied, every byte committed. Nothing is sent.
void Choose(TForm1& form, const char* device) {
  ASSERT_NE(FindDeviceByName(device), nullptr);
  FormProbe(form).ChooseWithoutWire(device);
}

// The edit shows the byte as text, and its boxes bit by bit: checked for a 0 bit.
void ExpectShows(const TForm1& form, ConfigByte byte, std::uint8_t value) {
  EXPECT_EQ(EditOf(form, byte)->text(), HexByteQString(value));
  for (int bit = 0; bit < 8; ++bit) {
    EXPECT_EQ(BoxOf(form, {byte, bit})->isChecked(), ((value >> bit) & 1) == 0) << "bit " << bit;
  }
}

// Everything that the operations may change on the window.
struct WindowState {
  QStringList texts;
  std::vector<bool> checked;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

WindowState StateOf(const TForm1& form) {
  WindowState state{{Find<QLineEdit>(form, QStringLiteral("ID"))->text(),
                     Find<QLineEdit>(form, QStringLiteral("CalCell"))->text()},
                    {}};
  for (ConfigByte byte : kConfigBytes) {
    state.texts.append(EditOf(form, byte)->text());
    for (int bit = 0; bit < 8; ++bit) {
      state.checked.push_back(BoxOf(form, {byte, bit})->isChecked());
    }
  }
  return state;
}

class ChipByteOperationsTest : public FormFixture {
 protected:
  ChipByteOperationsTest() : ChipByteOperationsTest("ATMega8") {}
  explicit ChipByteOperationsTest(const char* device) : FormFixture(device) {
    // What a device choice does for these buttons.
    for (QPushButton* button :
         {Button("DefaultFuse"), Button("DefaultLock"), Button("ReadID"), Button("ReadCal"),
          Button("ReadFuse"), Button("ReadLock"), Button("VerifyFuse"), Button("VerifyLock"),
          Button("WriteFuse"), Button("WriteLock")}) {
      button->setEnabled(true);
    }
    Chip().lowFuse = 0xE4;
    Chip().highFuse = 0xC9;
  }

  void Choose(const char* device) { quintarel::Choose(form, device); }

  // Edit texts as left by a commit.
  void Type(ConfigByte byte, const char* text) { Commit(byte, QString::fromLatin1(text)); }

  // What went over the line, without replies and busy polls.
  Lines Script() { return ScriptOf(programmer); }
  static Lines ScriptOf(EmulatedProgrammer& programmer) {
    return WireScript(programmer, IsBusyPoll);
  }

  int FramesSoFar() { return int(programmer.Log().SentFrames().size()); }
};

struct ReadCase {
  const char* device;
  std::uint8_t high, low, extended, lock;  // what the chip answers
  std::uint8_t shownHigh, shownExtended, shownLock;
  Lines fuseReads;
};

TEST_F(ChipByteOperationsTest, ReadsSetEveryBoxAndTextFromTheChip) {
  const ReadCase cases[] = {
      // No extended fuse: nothing is asked for it, and it shows as unprogrammed.
      {"ATMega8", 0xD9, 0xE4, 0x00, 0xFC, 0xD9, 0xFF, 0xFC, kFuseReadsWithoutExtended},
      {"ATMega88", 0xDF, 0x62, 0xF9, 0xFF, 0xDF, 0xF9, 0xFF, kFuseReads},
      // Bits the chip lacks read as 1 whatever comes back in them; disabled boxes that the
      // chip has follow it.
      {"ATTiny13", 0x09, 0x6A, 0x00, 0x00, 0xE9, 0xFF, 0xFC, kFuseReadsWithoutExtended},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.device);
    EmulatedForm chip(c.device);
    EmulatedProgrammer& chipProgrammer = chip.programmer;
    TForm1& window = chip.form;
    quintarel::Choose(window, c.device);
    chipProgrammer.Chip()->highFuse = c.high;
    chipProgrammer.Chip()->lowFuse = c.low;
    chipProgrammer.Chip()->extendedFuse = c.extended;
    chipProgrammer.Chip()->lockByte = c.lock;
    chipProgrammer.Log().Clear();

    quintarel::Press(window, "ReadFuse");
    quintarel::Press(window, "ReadLock");

    ExpectShows(window, ConfigByte::HF, c.shownHigh);
    ExpectShows(window, ConfigByte::LF, c.low);
    ExpectShows(window, ConfigByte::EF, c.shownExtended);
    ExpectShows(window, ConfigByte::LB, c.shownLock);
    EXPECT_TRUE(chip.dialogs.messages.isEmpty());
    EXPECT_EQ(ScriptOf(chipProgrammer), Joined({Operation(c.fuseReads), Operation(kLockRead)}));
  }
}

TEST_F(ChipByteOperationsTest, IdentityShowsTheSignatureWithoutLookingItUp) {
  Choose("ATMega8");
  const QString caption = Find<QGroupBox>("GroupBox1")->title();
  Press("ReadID");
  EXPECT_EQ(Edit("ID")->text(), QStringLiteral("1E 93 07"));

  Chip().signature = {0x1E, 0x98, 0x01};
  programmer.Log().Clear();
  Press("ReadID");

  EXPECT_EQ(Edit("ID")->text(), QStringLiteral("1E 98 01"));
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_EQ(Probe().DeviceName(), "ATMega8");
  EXPECT_FALSE(Probe().ControllerRecognised());
  EXPECT_FALSE(Probe().ControllerIdentified());
  EXPECT_EQ(Find<QGroupBox>("GroupBox1")->title(), caption);
  EXPECT_EQ(Script(), Operation({"30 00 00 00", "30 00 01 00", "30 00 02 00"}));
}

TEST_F(ChipByteOperationsTest, CalibrationShowsCalCountBytesEachFollowedByABlank) {
  const struct {
    const char* device;
    const char* shown;
    Lines frames;
  } cases[] = {
      {"ATMega88", "A1 ", {"38 00 00 00"}},
      {"ATMega8", "A1 9C B2 C0 ", {"38 00 00 00", "38 00 01 00", "38 00 02 00", "38 00 03 00"}},
  };
  Chip().calibration = {0xA1, 0x9C, 0xB2, 0xC0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    Choose(c.device);
    programmer.Log().Clear();
    Press("ReadCal");
    EXPECT_EQ(Edit("CalCell")->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(Script(), Operation(c.frames));
  }
}

struct DefaultCase {
  const char* name;
  const char* device;  // null: no device chosen yet
  const char* button;
  std::uint8_t low, high, extended, lock;
  const char* message;
};

void PrintTo(const DefaultCase& c, std::ostream* os) {
  *os << c.name;
}

class DefaultButtonTest : public ChipByteOperationsTest,
                          public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultButtonTest, FillsTheEditorWithoutTalkingToTheChip) {
  const DefaultCase& c = GetParam();
  if (c.device != nullptr) {
    Choose(c.device);
  }
  Press("ReadFuse");
  Type(ConfigByte::LB, "FC");
  programmer.Log().Clear();

  Press(c.button);

  ExpectShows(form, ConfigByte::LF, c.low);
  ExpectShows(form, ConfigByte::HF, c.high);
  ExpectShows(form, ConfigByte::EF, c.extended);
  ExpectShows(form, ConfigByte::LB, c.lock);
  EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(c.message)});
  EXPECT_TRUE(programmer.Log().Events().empty());
}

constexpr const char* kFuseDefaultMessage =
    "The Fuses are set by default. To write them to the controller, use the Write button";
constexpr const char* kLockDefaultMessage =
    "The Lock bits are set by default. To write them to the controller, use the Write button";

INSTANTIATE_TEST_SUITE_P(BothButtons, DefaultButtonTest,
                         ::testing::Values(DefaultCase{"FuseDevice", "ATMega16", "DefaultFuse",
                                                       0xE1, 0x99, 0xFF, 0xFC, kFuseDefaultMessage},
                                           DefaultCase{"FuseNoDevice", nullptr, "DefaultFuse", 0xFF,
                                                       0xFF, 0xFF, 0xFC, kFuseDefaultMessage},
                                           DefaultCase{"Lock", "ATMega16", "DefaultLock", 0xE4,
                                                       0xC9, 0xFF, 0xFF, kLockDefaultMessage}),
                         [](const ::testing::TestParamInfo<DefaultCase>& info) {
                           return info.param.name;
                         });

TEST_F(ChipByteOperationsTest, WritesSendTheEditTextsThenReadThemBack) {
  const struct {
    const char* name;
    const char *low, *high, *extended, *lock;
    const char* button;
    const char* message;
    Lines script;
    std::uint8_t chipLow, chipHigh, chipLock;
  } cases[] = {
      {"fuses low, high, extended", "E1", "D9", "FF", "FF", "WriteFuse",
       "Fuses are written successfully",
       // The chip's signature and lock byte, then what it holds, for the question a clock
       // change asks.
       Joined({{"open"},
               kSignatureCheck,
               kEntry,
               kLockRead,
               kEntry,
               kFuseReadsWithoutExtended,
               kEntry,
               {"AC A0 00 E1", "AC A8 00 D9"},
               kFuseReadsWithoutExtended,  // read back in the same session: no reset
               kEnd}),
       0xE1, 0xD9, 0xFF},
      {"lock byte", "E4", "C9", "FF", "FC", "WriteLock", "Lock bits are written successfully",
       Joined({{"open"},
               kSignatureCheck,
               kEntry,
               kLockRead,
               kEntry,
               {"AC E0 00 FC"},
               kLockRead,
               kEnd}),
       0xE1, 0xD9, 0xFC},
  };
  Choose("ATMega8");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Type(ConfigByte::LF, c.low);
    Type(ConfigByte::HF, c.high);
    Type(ConfigByte::EF, c.extended);
    Type(ConfigByte::LB, c.lock);
    const WindowState before = StateOf(form);
    dialogs.messages.clear();
    programmer.Log().Clear();
    dialogs.AnswerQuestions({true});  // both ask: the clock changes, then lock mode 3

    Press(c.button);

    EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(Script(), c.script);
    EXPECT_EQ(StateOf(form), before);
    EXPECT_EQ(Chip().lowFuse, c.chipLow);
    EXPECT_EQ(Chip().highFuse, c.chipHigh);
    EXPECT_EQ(Chip().lockByte, c.chipLock);
  }
}

// Recorded messages, each with what had gone over the line when it was shown.
class LineMarkingDialogs : public RecordingDialogs {
 public:
  explicit LineMarkingDialogs(std::function<Lines()> script) : script_(std::move(script)) {}
  void ShowMessage(const QString& text, MessageKind kind) override {
    RecordingDialogs::ShowMessage(text, kind);
    scriptAtMessage.push_back(script_());
  }
  std::vector<Lines> scriptAtMessage;

 private:
  std::function<Lines()> script_;
};

TEST_F(ChipByteOperationsTest, AWriteThatReadsBackOtherwiseWarnsThenReadsTwice) {
  // Fuses that the chip does not keep (the low fuse is back at E4 when it is read back), and
  // lock bits that cannot be unprogrammed but by an erase.
  const struct {
    const char* name;
    const char* button;
    Lines checked;  // what the write reads before it writes
    Lines written;
    Lines reads;
    const char* message;
    std::vector<std::pair<ConfigByte, std::uint8_t>> shown;
  } cases[] = {
      {"fuses",
       "WriteFuse",
       Joined({kSignatureCheck, kEntry, kLockRead, kEntry, kFuseReadsWithoutExtended}),
       {"AC A0 00 E1", "AC A8 00 D9"},  // the chosen device's defaults
       kFuseReadsWithoutExtended,
       // The check before it found the lock bits clear: they explain nothing.
       "Writing failed: the chip reads back other fuse bytes",
       {{ConfigByte::LF, 0xE4}, {ConfigByte::HF, 0xD9}, {ConfigByte::EF, 0xFF}}},
      {"lock byte",
       "WriteLock",
       Joined({kSignatureCheck, kEntry, kLockRead}),
       {"AC E0 00 FF"},
       kLockRead,
       "Writing failed. Lock bits may be already set",
       {{ConfigByte::LB, 0xFC}}},
  };
  LineMarkingDialogs marking([this] { return Script(); });
  TForm1 window{{marking, programmer, clock, EnglishEdition()}};
  quintarel::Choose(window, "ATMega8");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    marking.messages.clear();
    marking.scriptAtMessage.clear();
    programmer.Log().Clear();
    Chip().lowFuse = 0xE4;
    Chip().highFuse = 0xD9;
    Chip().lockByte = c.button == std::string_view("WriteLock") ? 0xFC : 0xFF;
    // The fuse write's read-back finds the low fuse as it was: the chip is changed as the
    // read-back's first read arrives, in the write's session.
    const auto frames = [](const Lines& lines) {
      return int(std::count_if(lines.begin(), lines.end(),
                               [](const std::string& line) { return !line.starts_with("break"); }));
    };
    const int readBack = programmer.FramesSeen() + frames(c.checked) + 1 + frames(c.written) + 1;
    programmer.Faults().actionAtFrame = c.button == std::string_view("WriteFuse") ? readBack : 0;
    programmer.Faults().action = [this] { Chip().lowFuse = 0xE4; };

    marking.AnswerQuestions({true});  // the clock of the fuses changes
    quintarel::Press(window, c.button);

    const Lines beforeMessage = Joined({{"open"}, c.checked, kEntry, c.written, c.reads});
    EXPECT_EQ(marking.messages, QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(marking.scriptAtMessage, std::vector<Lines>{beforeMessage});
    // The first read uses and closes the port that the write opened; the second opens anew.
    EXPECT_EQ(Script(), Joined({beforeMessage, kEntry, c.reads, kEnd, Operation(c.reads)}));
    for (const auto& [byte, value] : c.shown) {
      ExpectShows(window, byte, value);
    }
    EXPECT_FALSE(programmer.LineOpen());
  }
  programmer.Faults().actionAtFrame = 0;
}

TEST_F(ChipByteOperationsTest, ALockedChipsFusesAreNotWrittenButTheUserIsToldToEraseIt) {
  Choose("ATMega8");
  Chip().lockByte = 0xFC;
  dialogs.messages.clear();
  programmer.Log().Clear();

  Press("WriteFuse");

  EXPECT_EQ(dialogs.messages, QStringList{"The chip is locked (LB=FC): erase it first"});
  EXPECT_EQ(Script(), Joined({{"open"}, kSignatureCheck, kEntry, kLockRead, kEnd}));
  EXPECT_EQ(Chip().lowFuse, 0xE4);
}

// The edit's text as typed, refused whole before anything is sent: never cut to its first two
// characters, nor read as FF. The examples are the chosen ATMega8's defaults.
TEST_F(ChipByteOperationsTest, AWriteOrVerifyOfATextThatIsNoByteSendsNothing) {
  const struct {
    const char* name;
    ConfigByte byte;
    const char* text;
    const char* button;
    const char* message;
  } cases[] = {
      {"three digits", ConfigByte::HF, "1FF", "WriteFuse",
       "High fuse: type two hexadecimal digits, such as D9"},
      {"letters after two digits", ConfigByte::LB, "7Fabzzq", "WriteLock",
       "Lock bits: type two hexadecimal digits, such as FF"},
      {"a prefix", ConfigByte::LF, "0x", "WriteFuse",
       "Low fuse: type two hexadecimal digits, such as E1"},
      {"extended fuse, empty", ConfigByte::EF, "", "WriteFuse",
       "Extended fuse: type two hexadecimal digits, such as FF"},
      {"verify", ConfigByte::HF, "G0", "VerifyFuse",
       "High fuse: type two hexadecimal digits, such as D9"},
      {"verify lock", ConfigByte::LB, "D", "VerifyLock",
       "Lock bits: type two hexadecimal digits, such as FF"},
  };
  Choose("ATMega8");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Edit(c.byte)->clear();
    QTest::keyClicks(Edit(c.byte), QString::fromLatin1(c.text));
    dialogs.messages.clear();
    programmer.Log().Clear();

    Press(c.button);

    EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(c.message)});
    EXPECT_TRUE(programmer.Log().Events().empty());
    EXPECT_EQ(Edit(c.byte)->text(), QString::fromLatin1(c.text));
    Edit(c.byte)->setText(QStringLiteral("FF"));
  }
  EXPECT_EQ(Chip().lowFuse, 0xE4);
  EXPECT_EQ(Chip().highFuse, 0xC9);
  EXPECT_EQ(Chip().lockByte, 0xFF);
}

// One with an extended fuse to type.
class Mega88ByteOperationsTest : public ChipByteOperationsTest {
 protected:
  Mega88ByteOperationsTest() : ChipByteOperationsTest("ATMega88") {}
};

TEST_F(Mega88ByteOperationsTest, VerifyComparesTheEditTextsWithTheChip) {
  const struct {
    const char* name;
    ConfigByte byte;
    const char* text;
    const char* button;
    const char* message;
    Lines reads;
  } cases[] = {
      {"fuses equal", ConfigByte::LF, "E2", "VerifyFuse", "Verification successful", kFuseReads},
      // A difference is followed by the lock byte, which is clear: it explains nothing.
      {"extended fuse differs", ConfigByte::EF, "FE", "VerifyFuse", "Verification failed",
       Joined({kFuseReads, kEntry, kLockRead})},
      {"low fuse differs", ConfigByte::LF, "E1", "VerifyFuse", "Verification failed",
       Joined({kFuseReads, kEntry, kLockRead})},
      {"lock equal", ConfigByte::LB, "FF", "VerifyLock", "Verification successful", kLockRead},
      {"lock differs", ConfigByte::LB, "FC", "VerifyLock", "Verification failed", kLockRead},
  };
  Choose("ATMega88");
  Chip().lowFuse = 0xE2;  // its 8 MHz RC: E4 would ask for a crystal the board lacks
  Chip().extendedFuse = 0xFF;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Type(ConfigByte::LF, "E2");
    Type(ConfigByte::HF, "C9");
    Type(ConfigByte::EF, "FF");
    Type(ConfigByte::LB, "FF");
    Type(c.byte, c.text);
    const WindowState before = StateOf(form);
    dialogs.messages.clear();
    programmer.Log().Clear();

    Press(c.button);

    EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(StateOf(form), before);
    EXPECT_EQ(Script(), Operation(c.reads));
  }
}

// One message for a Write, naming the first edit that is no byte; the example is the chosen
// device's default.
TEST_F(Mega88ByteOperationsTest, AWriteWithTwoBadTextsNamesTheFirstOnce) {
  Choose("ATMega88");
  Edit(ConfigByte::LF)->setText(QStringLiteral("1FF"));
  Edit(ConfigByte::HF)->setText(QStringLiteral("zz"));
  dialogs.messages.clear();
  programmer.Log().Clear();

  Press("WriteFuse");

  EXPECT_EQ(dialogs.messages,
            QStringList{QStringLiteral("Low fuse: type two hexadecimal digits, such as 62")});
  EXPECT_TRUE(programmer.Log().Events().empty());
}

TEST_F(ChipByteOperationsTest, AFailedTransferChangesNothingAndShowsNothing) {
  // failingFrame counts the operation's frames from 1; the first is Programming Enable.
  const struct {
    const char* button;
    int failingFrame;
    bool shortReply;
  } cases[] = {
      {"ReadID", 3, false},    {"ReadCal", 2, true},    {"ReadFuse", 3, false},
      {"ReadLock", 2, true},   {"VerifyFuse", 2, true}, {"VerifyLock", 2, false},
      {"WriteFuse", 2, false}, {"WriteLock", 2, true},
  };
  Choose("ATMega8");
  Chip().lockByte = 0xFC;
  Chip().calibration = {0xA1, 0x9C, 0xB2, 0xC0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    const WindowState before = StateOf(form);
    const int frame = FramesSoFar() + c.failingFrame;
    (c.shortReply ? programmer.Faults().shortReplyAtFrame : programmer.Faults().noReplyAtFrame) =
        frame;

    Press(c.button);

    EXPECT_EQ(StateOf(form), before);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(programmer.LineOpen());
    const Lines script = Script();
    EXPECT_EQ(Lines(script.end() - 2, script.end()), kEnd);
    EXPECT_EQ(FramesSoFar(), frame);
  }
}

TEST_F(ChipByteOperationsTest, WithoutAProgrammerNoButtonSendsAnythingAndEachSaysWhy) {
  Choose("ATMega8");
  programmer.Faults().noPort = true;
  const WindowState before = StateOf(form);
  const char* const buttons[] = {"ReadID",     "ReadCal",    "ReadFuse",  "ReadLock",
                                 "VerifyFuse", "VerifyLock", "WriteFuse", "WriteLock"};
  for (const char* button : buttons) {
    Press(button);
  }
  EXPECT_EQ(StateOf(form), before);
  EXPECT_EQ(dialogs.messages, QStringList(std::size(buttons), kNoProgrammerMessage));
  EXPECT_EQ(Script(), Lines(8, "open refused"));
}

}  // namespace
}  // namespace quintarel
