// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "hexfile/HexReader.h"
#include "tests/hexfile/ReferenceTool.h"
#include "tests/ui/FormFixture.h"
#include "ui/ImageFile.h"

namespace quintarel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Handler = const char*;  // the object name of an operation's button

Bytes Fixture(const char* name) {
  std::ifstream in(std::string(QUINTAREL_HEX_FIXTURES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.is_open()) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QString FixturePath(const char* name) {
  return QString::fromUtf8(QUINTAREL_HEX_FIXTURES) + "/" + QString::fromUtf8(name);
}

// A memory of `size` bytes holding `raw` from address 0 and 0xFF after it.
Bytes Padded(const Bytes& raw, std::size_t size) {
  Bytes image(size, 0xFF);
  std::copy(raw.begin(), raw.end(), image.begin());
  return image;
}

// The messages with the file's name for each %1.
QStringList Named(QStringList messages, const QString& file) {
  for (QString& message : messages) {
    message.replace(QStringLiteral("%1"), file);
  }
  return messages;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// The main window on the emulated programmer with the named chip attached and chosen.
class Bench : public EmulatedForm {
 public:
  explicit Bench(const char* device, const Edition& edition = EnglishEdition())
      : EmulatedForm(device, edition) {
    ChooseWithoutWire(device);
    QObject::connect(Find<QProgressBar>("ProgressBar1"), &QProgressBar::valueChanged,
                     [this](int value) { highestProgress = std::max(highestProgress, value); });
  }

  QString File(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
  QString WriteFile(const char* name, const QByteArray& content) const {
    QFile file(File(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
  }

  // Runs one operation with a fresh wire log and message list.
  void Run(Handler handler) {
    programmer.Log().Clear();
    dialogs.messages.clear();
    highestProgress = 0;
    Press(handler);
  }

  std::vector<Bytes> Frames() { return programmer.Log().SentFrames(); }
  std::vector<Bytes> FramesOf(std::uint8_t instruction) {
    std::vector<Bytes> frames;
    for (const Bytes& frame : Frames()) {
      if (frame.size() == 4 && frame[0] == instruction) {
        frames.push_back(frame);
      }
    }
    return frames;
  }
  // Frames other than those of entering programming mode.
  std::size_t WorkFrames() { return Frames().size() - FramesOf(0xAC).size(); }
  int Count(WireEvent::Kind kind) {
    const auto& events = programmer.Log().Events();
    return int(std::count_if(events.begin(), events.end(),
                             [kind](const WireEvent& event) { return event.kind == kind; }));
  }

  QTemporaryDir folder;
  int highestProgress = 0;
};

const QString kVerified = QStringLiteral("Verification successful");
// A write verifies what it wrote, as the check box beside the erase one starts.
const QString kWritten = QStringLiteral("Flash-memory is written successfully\n") + kVerified;
const QString kEepromWritten =
    QStringLiteral("EEPROM-memory is written successfully\n") + kVerified;
const QString kVerifyFailed = QStringLiteral("Verification failed");
const QString kFlashRead = QStringLiteral("FLASH-memory is read successfully");
const QString kReadFailed = QStringLiteral("Reading failed. Lock bits may be set");
const QString kFlashTooLarge =
    QStringLiteral("The file size exceeds the volume of Flash-memory of the controller");
const QString kEepromTooLarge =
    QStringLiteral("The file size exceeds the volume of EEPROM-memory of the controller");
const QString kEmpty = QStringLiteral("File is empty");
const QString kNoSuchFile = QStringLiteral("Cannot open file %1: no such file");
const QString kNoEndRecord = QStringLiteral("The file has no end record and may be incomplete");

TEST(MemoryOperations, ButtonsRunTheirHandlers) {
  Bench bench("ATMega8");
  bench.TypeFileName("FlashFile", bench.File("absent.hex"));
  bench.TypeFileName("EEPFile", bench.File("absent.eep"));
  struct Case {
    QPushButton* button;
    QString message;
  };
  const QString noFlashFile = kNoSuchFile.arg(bench.File("absent.hex"));
  const QString noEepromFile = kNoSuchFile.arg(bench.File("absent.eep"));
  const Case cases[] = {
      {bench.Button("Erase"), QStringLiteral("Chip erased successfully")},
      {bench.Button("WriteFlash"), noFlashFile},
      {bench.Button("VerifyFlash"), noFlashFile},
      {bench.Button("WriteEEP"), noEepromFile},
      {bench.Button("VerifyEEP"), noEepromFile},
      {bench.Button("ReadFlash"), kFlashRead},
      {bench.Button("ReadEEP"), QStringLiteral("EEPROM-memory is read successfully")},
  };
  for (const Case& c : cases) {
    bench.dialogs.messages.clear();
    QTest::mouseClick(c.button, Qt::LeftButton);
    ASSERT_FALSE(bench.dialogs.messages.isEmpty()) << c.button->objectName().toStdString();
    EXPECT_EQ(bench.dialogs.messages.first(), c.message) << c.button->objectName().toStdString();
  }

  bench.dialogs.AnswerFileDialogs({"/x/a.hex", "/x/b.eep", "", ""});
  for (int i = 0; i < 2; ++i) {
    bench.Press("OpenHEX");
    bench.Press("OpenEEP");
  }
  // A cancelled dialog leaves the name as it was.
  EXPECT_EQ(bench.Edit("FlashFile")->text(), QStringLiteral("/x/a.hex"));
  EXPECT_EQ(bench.Edit("EEPFile")->text(), QStringLiteral("/x/b.eep"));
  ASSERT_EQ(bench.dialogs.fileRequests.size(), 4u);
  EXPECT_FALSE(bench.dialogs.fileRequests[0].save);
  EXPECT_EQ(bench.dialogs.fileRequests[0].options.defaultSuffix, QStringLiteral("hex"));
  EXPECT_EQ(bench.dialogs.fileRequests[1].options.defaultSuffix, QStringLiteral("eep"));
}

// A toolchain-built file goes to the chip, compares equal, and comes back to a file that
// loads to exactly the image that was written.
TEST(MemoryOperations, ToolchainFilesWriteVerifyAndReadBack) {
  struct Case {
    const char* device;
    const char* hexFile;
    const char* rawFile;
    bool flash;
  };
  const Case cases[] = {
      {"ATMega8", "blink.hex", "blink.bin", true},
      {"ATMega8", "blink.eep", "blink.eep.bin", false},
      {"ATMega128", "far.hex", "far.bin", true},
      // The other formats, and the ELF file's flash and EEPROM.
      {"ATMega328P", "formats.elf", "formats.bin", true},
      {"ATMega328P", "formats.srec", "formats.bin", true},
      {"ATMega328P", "formats.bin", "formats.bin", true},
      {"ATMega328P", "formats.elf", "formats.eep.bin", false},
      {"ATMega128", "far.elf", "far.bin", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hexFile);
    Bench bench(c.device);
    QLineEdit* name = c.flash ? bench.Edit("FlashFile") : bench.Edit("EEPFile");
    const Bytes image = Padded(Fixture(c.rawFile),
                               c.flash ? bench.Chip().flash.size() : bench.Chip().eeprom.size());
    name->setText(FixturePath(c.hexFile));
    bench.Run(c.flash ? "WriteFlash" : "WriteEEP");
    EXPECT_EQ(bench.dialogs.messages, QStringList({c.flash ? kWritten : kEepromWritten}));
    EXPECT_EQ(c.flash ? bench.Chip().flash : bench.Chip().eeprom, image);

    bench.Run(c.flash ? "VerifyFlash" : "VerifyEEP");
    EXPECT_EQ(bench.dialogs.messages, QStringList({kVerified}));

    name->setText(bench.File("back.hex"));
    bench.Run(c.flash ? "ReadFlash" : "ReadEEP");
    EXPECT_EQ(
        bench.dialogs.messages,
        QStringList({c.flash ? kFlashRead : QStringLiteral("EEPROM-memory is read successfully")}));
    Bytes loaded(image.size());
    const HexLoadResult result = LoadHexImage(bench.File("back.hex").toStdString(), loaded.data(),
                                              std::int64_t(loaded.size()));
    EXPECT_EQ(result, (HexLoadResult{std::int64_t(image.size()), 0}));
    EXPECT_EQ(loaded, image);
    EXPECT_EQ(QDir(bench.folder.path()).entryList(QDir::Files), QStringList({"back.hex"}));
  }
}

// An avr-gcc ELF file programs the flash; its fuses and lock bits only when the user says so,
// each written as the Write buttons write them (with their own questions). What is read back
// goes to the format the file's extension names: avr-objcopy's binary, srec_cat's S-record.
TEST(MemoryOperations, AnElfFilesFusesAreWrittenOnlyWhenTheUserSaysSo) {
  Bench bench("ATMega328P");
  const Bytes image = Padded(Fixture("formats.bin"), bench.Chip().flash.size());
  bench.Edit("FlashFile")->setText(FixturePath("formats.elf"));
  bench.dialogs.AnswerQuestions({false, false});
  bench.Run("WriteFlash");
  EXPECT_EQ(bench.dialogs.messages, QStringList({kWritten}));
  EXPECT_EQ(bench.dialogs.questions,
            QStringList({"The file also holds fuse bytes: LF=E2 HF=D9 EF=FD. Write them too?",
                         "The file also holds lock bits: LB=FC. Write them too?"}));
  EXPECT_EQ(bench.Chip().flash, image);
  EXPECT_EQ(bench.Chip().lowFuse, 0x62) << "nothing written that was not asked for";
  EXPECT_EQ(bench.Chip().lockByte, 0xFF);

  for (const char* name : {"back.bin", "back.srec"}) {
    bench.Edit("FlashFile")->setText(bench.File(name));
    bench.Run("ReadFlash");
    EXPECT_EQ(bench.dialogs.messages, QStringList({kFlashRead}));
  }
  EXPECT_TRUE(ReadAll(bench.File("back.bin")) ==
              QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size())));
  ASSERT_EQ(RunReferenceTool({"srec_cat", bench.File("back.srec").toStdString(), "-motorola", "-o",
                              bench.File("srec.bin").toStdString(), "-binary"}),
            0)
      << "srec_cat, of srecord, reads the S-record file";
  EXPECT_TRUE(ReadAll(bench.File("srec.bin")) == ReadAll(bench.File("back.bin")));

  // Yes to the fuses and to their clock's change, yes to the lock bits and to what they lock.
  bench.Edit("FlashFile")->setText(FixturePath("formats.elf"));
  bench.dialogs.questions.clear();
  bench.dialogs.AnswerQuestions({true, true, true, true});
  bench.Run("WriteFlash");
  EXPECT_EQ(bench.dialogs.messages, QStringList({kWritten, "Fuses are written successfully",
                                                 "Lock bits are written successfully"}));
  EXPECT_EQ(bench.dialogs.questions.size(), 4);
  EXPECT_EQ(std::vector<std::uint8_t>({bench.Chip().lowFuse, bench.Chip().highFuse,
                                       bench.Chip().extendedFuse, bench.Chip().lockByte}),
            std::vector<std::uint8_t>({0xE2, 0xD9, 0xFD, 0xFC}));
  EXPECT_EQ(bench.Edit(ConfigByte::LF)->text(), QStringLiteral("E2"));

  // A chip without an extended fuse is offered only the bytes it has.
  Bench mega8("ATMega8");
  mega8.Edit("FlashFile")->setText(FixturePath("formats.elf"));
  mega8.Run("WriteFlash");
  EXPECT_EQ(mega8.dialogs.questions,
            QStringList({"The file also holds fuse bytes: LF=E2 HF=D9. Write them too?",
                         "The file also holds lock bits: LB=FC. Write them too?"}));
}

// Pages that are 0xFF throughout are skipped: no frame at all is sent for them.
TEST(MemoryOperations, FlashWriteSendsNothingForBlankPages) {
  Bench bench("ATMega128");
  bench.Find<QCheckBox>("VerifyAfterWriteCheck")->setChecked(false);  // its reads step the bar
  const Bytes raw = Fixture("far.bin");
  const Bytes image = Padded(raw, bench.Chip().flash.size());
  bench.TypeFileName("FlashFile", FixturePath("far.hex"));
  bench.Run("WriteFlash");

  const std::size_t pageBytes = 256;
  std::vector<Bytes> commits;
  std::size_t loads = 0;
  for (std::size_t page = 0; page * pageBytes < raw.size(); ++page) {
    const auto first = image.begin() + std::ptrdiff_t(page * pageBytes);
    if (std::all_of(first, first + std::ptrdiff_t(pageBytes),
                    [](std::uint8_t b) { return b == 0xFF; })) {
      continue;
    }
    const std::size_t lastWord = page * 128 + 127;
    commits.push_back({0x4C, std::uint8_t(lastWord >> 8), std::uint8_t(lastWord), 0x00});
    loads += 256;
  }
  ASSERT_LT(commits.size(), 257u) << "the fixture has blank pages between its parts";
  EXPECT_EQ(bench.FramesOf(0x4C), commits);
  EXPECT_EQ(bench.FramesOf(0x40).size() + bench.FramesOf(0x48).size(), loads);
  EXPECT_EQ(bench.highestProgress, int(commits.size()));
}

TEST(MemoryOperations, LockedChipFailsVerification) {
  Bench bench("ATMega8");
  bench.TypeFileName("FlashFile", FixturePath("blink.hex"));
  bench.TypeFileName("EEPFile", FixturePath("blink.eep"));
  bench.Run("WriteFlash");
  bench.Run("WriteEEP");
  bench.Chip().lockByte = 0xFC;
  for (Handler verify : {"VerifyFlash", "VerifyEEP"}) {
    bench.Run(verify);
    ASSERT_EQ(bench.dialogs.messages.size(), 1);
    // The message stays the first line; the second says where the chip first differs.
    const QStringList lines = bench.dialogs.messages[0].split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Verification failed. Lock bits may be set"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("First difference at 0x0000: file ")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral(", chip FF; "))) << lines[1].toStdString();
  }
}

// A verify that finds differences says where the first is and how many there are, after the
// message; one that finds none says only the message.
TEST(MemoryOperations, AFailedVerifySaysWhereAndHowMuch) {
  Bench bench("ATMega8");
  const QString path = bench.WriteFile("four.hex", ":0400000001020304F2\n:00000001FF\n");
  bench.TypeFileName("FlashFile", path);
  bench.Run("WriteFlash");
  bench.Chip().flash[2] = 0x00;  // 03 reads as 00 now
  bench.Run("VerifyFlash");
  EXPECT_EQ(bench.dialogs.messages,
            QStringList{
                kVerifyFailed +
                QStringLiteral("\nFirst difference at 0x0002: file 03, chip 00; 1 byte differs")});
  bench.Chip().flash[3] = 0x00;
  bench.Run("VerifyFlash");
  EXPECT_TRUE(bench.dialogs.messages[0].endsWith(QStringLiteral("; 2 bytes differ")));
}

// Whatever goes wrong, the file named for the read keeps its content, a new name leaves no
// file behind, and no temporary file stays in the folder.
TEST(MemoryOperations, ReadToFileNeverDamagesTheTarget) {
  struct Case {
    const char* what;
    bool existing;
    bool targetIsFolder;
    int noReplyAtFrame;
    QStringList messages;
  };
  const Case cases[] = {
      {"failed read, existing file", true, false, 20, {kReadFailed}},
      {"failed read, new name", false, false, 20, {kReadFailed}},
      {"target is a folder",
       false,
       true,
       0,
       {QStringLiteral("Cannot write file %1: not a regular file")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bench bench("ATMega8");
    const QString target = bench.File("target.hex");
    if (c.existing) {
      bench.WriteFile("target.hex", ":00000001FF\n");
    }
    if (c.targetIsFolder) {
      ASSERT_TRUE(QDir(bench.folder.path()).mkdir("target.hex"));
    }
    bench.programmer.Faults().noReplyAtFrame = c.noReplyAtFrame;
    bench.TypeFileName("FlashFile", target);
    bench.dialogs.AnswerQuestions({c.existing});
    bench.Run("ReadFlash");
    EXPECT_EQ(bench.dialogs.messages, Named(c.messages, target));
    EXPECT_EQ(QDir(bench.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              c.existing || c.targetIsFolder ? QStringList({"target.hex"}) : QStringList());
    if (c.existing) {
      EXPECT_EQ(ReadAll(target), QByteArray(":00000001FF\n"));
    }
    EXPECT_EQ(bench.Find<QProgressBar>("ProgressBar1")->value(), 0);
  }
}

// No name is nothing to read into; a name in a missing folder says so.
TEST(MemoryOperations, ReadToAFileThatCannotBeCreatedReadsNothing) {
  Bench bench("ATMega8");
  const QString missing = bench.File("missing/target.hex");
  const struct {
    QString name;
    QStringList messages;
  } cases[] = {
      {QString(), {}},
      {missing, {QStringLiteral("Cannot write file %1: its folder does not exist").arg(missing)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    bench.TypeFileName("FlashFile", c.name);
    bench.Run("ReadFlash");
    EXPECT_EQ(bench.dialogs.messages, c.messages);
    EXPECT_EQ(bench.WorkFrames(), 0u);
    EXPECT_FALSE(bench.programmer.LineOpen());
  }
}

// The bar's maximum as each operation sets it, the steps it takes, and its return to 0.
TEST(MemoryOperations, ProgressRunsToTheOperationsMaximumAndBackToZero) {
  struct Case {
    const char* what;
    QByteArray file;  // empty: the blink fixture; for a read, the file is a new one
    bool flash;
    Handler before;  // run first, or null
    Handler handler;
    int maximum;
    int steps;
  };
  const QByteArray sixteenBytes = ":10000000000102030405060708090A0B0C0D0E0F78\n:00000001FF\n";
  const QByteArray tenBytes = ":0A00000000010203040506070809C9\n:00000001FF\n";
  const Case cases[] = {
      {"read flash", {}, true, nullptr, "ReadFlash", 128, 128},
      {"read EEPROM", {}, false, nullptr, "ReadEEP", 128, 128},
      {"write flash", {}, true, nullptr, "WriteFlash", 2, 2},
      {"verify flash", {}, true, "WriteFlash", "VerifyFlash", 2, 2},
      {"write one record", sixteenBytes, true, nullptr, "WriteFlash", 0, 1},
      {"write EEPROM of 10 bytes", tenBytes, false, nullptr, "WriteEEP", 2, 3},
      {"verify EEPROM of 10 bytes", tenBytes, false, "WriteEEP", "VerifyEEP", 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bench bench("ATMega8");
    const std::string_view handler = c.handler;
    const bool read = handler == "ReadFlash" || handler == "ReadEEP";
    const QString file = read               ? bench.File("read")
                         : c.file.isEmpty() ? FixturePath("blink.hex")
                                            : bench.WriteFile("f", c.file);
    bench.TypeFileName(c.flash ? "FlashFile" : "EEPFile", file);
    // A write's own verify would step the bar again; Verify is a case of its own.
    bench.Find<QCheckBox>("VerifyAfterWriteCheck")->setChecked(false);
    if (c.before != nullptr) {
      bench.Run(c.before);
    }
    bench.Run(c.handler);
    ASSERT_EQ(bench.dialogs.messages.size(), 1);
    EXPECT_EQ(bench.Find<QProgressBar>("ProgressBar1")->maximum(), c.maximum);
    // The bar holds a position past its maximum at the maximum; a maximum of 0 holds any.
    EXPECT_EQ(bench.highestProgress, c.maximum == 0 ? c.steps : std::min(c.steps, c.maximum));
    EXPECT_EQ(bench.Find<QProgressBar>("ProgressBar1")->value(), 0);
  }
}

// Flash write lengths are whole pages, programmed from the image's 0xFF fill past the file's
// end, which leaves the chip's bits as they are; EEPROM bytes past the file's end are the
// chip's, and stay so.
TEST(MemoryOperations, FlashWritesWholePagesAndEepromOnlyTheFilesBytes) {
  Bench bench("ATMega8");
  bench.TypeFileName(
      "FlashFile",
      bench.WriteFile("one.hex", ":10000000000102030405060708090A0B0C0D0E0F78\n:00000001FF\n"));
  bench.Run("WriteFlash");
  EXPECT_EQ(bench.FramesOf(0x40).size(), 32u);
  EXPECT_EQ(bench.FramesOf(0x4C), std::vector<Bytes>({{0x4C, 0x00, 0x1F, 0x00}}));

  bench.TypeFileName("EEPFile",
                     bench.WriteFile("ten.eep", ":0A00000000010203040506070809C9\n:00000001FF\n"));
  // Bytes that already hold their value are only read; none of these does.
  std::fill(bench.Chip().eeprom.begin(), bench.Chip().eeprom.end(), 0xA5);
  bench.Run("WriteEEP");
  EXPECT_EQ(bench.dialogs.messages.back(), kEepromWritten);
  std::vector<Bytes> expected;
  for (std::uint8_t address = 0; address < 10; ++address) {
    expected.push_back({0xC0, 0x00, address, address});
  }
  EXPECT_EQ(bench.FramesOf(0xC0), expected);
  EXPECT_EQ(Bytes(bench.Chip().eeprom.begin(), bench.Chip().eeprom.begin() + 16),
            Bytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5}));

  // Between two records the file holds nothing: the chip's bytes there stay, and the verify
  // after the write passes.
  bench.TypeFileName("EEPFile", bench.WriteFile("gap.eep",
                                                ":0400000001020304F2\n"
                                                ":04000800090A0B0CCA\n:00000001FF\n"));
  std::fill(bench.Chip().eeprom.begin(), bench.Chip().eeprom.end(), 0xA5);
  bench.Run("WriteEEP");
  EXPECT_EQ(bench.dialogs.messages.back(), kEepromWritten);
  EXPECT_EQ(Bytes(bench.Chip().eeprom.begin(), bench.Chip().eeprom.begin() + 13),
            Bytes({1, 2, 3, 4, 0xA5, 0xA5, 0xA5, 0xA5, 9, 10, 11, 12, 0xA5}));
}

// Files that are refused are refused before anything is sent, the erase included.
TEST(MemoryOperations, RefusedFilesSendNothing) {
  struct Case {
    const char* what;
    QByteArray content;  // empty: no such file
    QString flashAnswer;
    QString eepromAnswer;
    const char* name = "f";
  };
  const QByteArray elf = ReadAll(FixturePath("formats.elf"));
  const QString badChecksum = QStringLiteral("File %1: S-record line 2 has a wrong checksum");
  const QString badLine = QStringLiteral("File %1: S-record line 2 is not valid");
  const QString badCount =
      QStringLiteral("File %1: the count on S-record line 2 differs from the records before it");
  const QString unknown =
      QStringLiteral("Cannot tell the format of file %1: use .hex, .bin, .srec or .elf");
  const QString damaged = QStringLiteral("File %1 is a damaged or truncated ELF file");
  const QString notAvr = QStringLiteral("File %1 is not an AVR ELF file");
  const Case cases[] = {
      {"no such file", {}, kNoSuchFile, kNoSuchFile},
      {"S-record with a wrong checksum", "S0030000FC\nS1050000010200\nS9030000FC\n", badChecksum,
       badChecksum},
      {"S-record with a line that is no record", "S10500000102F7\nhello\n", badLine, badLine},
      {"S-record whose count misses a record", "S10500000102F7\nS5030002FA\n", badCount, badCount},
      {"S-record without an end or a count", "S10500000102F7\n", kNoEndRecord, kNoEndRecord},
      {"content that says no format, and no name that does", "\x0C\x94\x34", unknown, unknown},
      {"ELF file cut short", elf.left(elf.size() / 2), damaged, damaged},
      {"the build machine's object file", ReadAll(FixturePath("host.o")), notAvr, notAvr},
      {"binary file larger than the memory", QByteArray(9000, '\x01'), kFlashTooLarge,
       kEepromTooLarge, "f.bin"},
      {"end record first", ":00000001FF\n:10000000000102030405060708090A0B0C0D0E0F78\n", kEmpty,
       kEmpty},
      {"no end record", ":10000000000102030405060708090A0B0C0D0E0F78\n", kNoEndRecord,
       kNoEndRecord},
      {"last record beyond the memory",
       ":10201000000102030405060708090A0B0C0D0E0F48\n:00000001FF\n", kFlashTooLarge,
       kEepromTooLarge},
      {"data at 2 GB and beyond",
       ":0200000480007A\n:10000000000102030405060708090A0B0C0D0E0F78\n:00000001FF\n",
       kFlashTooLarge, kEepromTooLarge},
      {"malformed second line",
       ":10000000000102030405060708090A0B0C0D0E0F78\n:10001000zz0102030405060708090A0B0C0D0E0F68\n"
       ":00000001FF\n",
       QStringLiteral("Line 2 of the file is not a valid Intel HEX record"),
       QStringLiteral("Line 2 of the file is not a valid Intel HEX record")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bench bench("ATMega8");
    const QString file =
        c.content.isEmpty() ? bench.File("absent") : bench.WriteFile(c.name, c.content);
    bench.TypeFileName("FlashFile", file);
    bench.TypeFileName("EEPFile", file);
    const std::pair<Handler, QString> runs[] = {{"WriteFlash", c.flashAnswer},
                                                {"VerifyFlash", c.flashAnswer},
                                                {"WriteEEP", c.eepromAnswer},
                                                {"VerifyEEP", c.eepromAnswer}};
    for (const auto& [handler, answer] : runs) {
      bench.Run(handler);
      EXPECT_EQ(bench.dialogs.messages, Named({answer}, file));
      EXPECT_TRUE(bench.Frames().empty());
      EXPECT_EQ(bench.Find<QProgressBar>("ProgressBar1")->value(), 0);
    }
  }
}

// Every refusal of the formats besides Intel HEX names the file, and the line where there is one.
TEST(MemoryOperations, EveryFormatRefusalHasItsMessage) {
  const QString file = QStringLiteral("/tmp/image");
  const std::pair<HexRefusal, QString> refusals[] = {
      {HexRefusal::UnknownFormat,
       QStringLiteral("Cannot tell the format of file /tmp/image: use .hex, .bin, .srec or .elf")},
      {HexRefusal::SRecordInvalidLine,
       QStringLiteral("File /tmp/image: S-record line 7 is not valid")},
      {HexRefusal::SRecordWrongChecksum,
       QStringLiteral("File /tmp/image: S-record line 7 has a wrong checksum")},
      {HexRefusal::SRecordWrongCount,
       QStringLiteral(
           "File /tmp/image: the count on S-record line 7 differs from the records before it")},
      {HexRefusal::NotAvrElf, QStringLiteral("File /tmp/image is not an AVR ELF file")},
      {HexRefusal::DamagedElf,
       QStringLiteral("File /tmp/image is a damaged or truncated ELF file")},
      {HexRefusal::ElfUnavailable, QStringLiteral("ELF files cannot be read by this build")},
  };
  for (const auto& [refusal, message] : refusals) {
    HexLoadResult loaded;
    loaded.refusal = refusal;
    loaded.invalidLine = 7;
    EXPECT_EQ(RefusalMessage(loaded, file), message);
  }
}

TEST(MemoryOperations, FileEndingAtTheEndOfTheMemoryIsWritten) {
  Bench bench("ATMega8");
  bench.TypeFileName(
      "FlashFile",
      bench.WriteFile("end.hex", ":101FF000000102030405060708090A0B0C0D0E0F69\n:00000001FF\n"));
  bench.Run("WriteFlash");
  EXPECT_EQ(bench.dialogs.messages, QStringList({kWritten}));
  EXPECT_EQ(bench.FramesOf(0x4C), std::vector<Bytes>({{0x4C, 0x0F, 0xFF, 0x00}}));
  EXPECT_EQ(bench.Chip().flash[0x1FFF], 0x0F);
}

// The automatic erase: on, the chip is erased first; off, the file's pages are programmed over
// what the chip held; a failed erase programs nothing.
TEST(MemoryOperations, FlashWriteErasesFirstOnlyWhenAsked) {
  struct Case {
    const char* what;
    bool hasCheckBox;
    bool autoErase;
    bool eraseFails;
    QString message;
    std::size_t eraseFrames;
    bool programmed;
  };
  const Case cases[] = {
      {"erase first", true, true, false, kWritten, 1, true},
      {"no erase", true, false, false, kWritten, 0, true},
      {"erase fails", true, true, true, QStringLiteral("Chip erasing failed"), 1, false},
      {"always erase without the check box", false, true, false, kWritten, 1, true},
      {"erase fails without the check box", false, true, true,
       QStringLiteral("Chip erasing failed"), 1, false},
  };
  Edition withoutCheckBox = EnglishEdition();
  withoutCheckBox.hasAutoEraseCheck = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bench bench("ATMega8", c.hasCheckBox ? EnglishEdition() : withoutCheckBox);
    const Bytes blink = Fixture("blink.bin");
    bench.Chip().flash[0x1000] = 0x12;
    // Frame 6 is the erase: after the signature's check (Programming Enable and three reads)
    // and the erase's own Programming Enable.
    bench.programmer.Faults().noReplyAtFrame = c.eraseFails ? 6 : 0;
    if (c.hasCheckBox) {
      bench.Find<QCheckBox>("AutoEraseCheck")->setChecked(c.autoErase);
    }
    bench.TypeFileName("FlashFile", FixturePath("blink.hex"));
    bench.Run("WriteFlash");
    EXPECT_EQ(bench.dialogs.messages, QStringList({c.message}));
    const std::vector<Bytes> erases = [&] {
      std::vector<Bytes> found;
      for (const Bytes& frame : bench.FramesOf(0xAC)) {
        if (frame[1] == 0x80) {
          found.push_back(frame);
        }
      }
      return found;
    }();
    EXPECT_EQ(erases.size(), c.eraseFrames);
    EXPECT_EQ(bench.FramesOf(0x40).empty(), !c.programmed);
    EXPECT_EQ(std::equal(blink.begin(), blink.end(), bench.Chip().flash.begin()), c.programmed);
    // A lost reply says nothing of whether the chip erased, so only a sent erase is asked.
    if (!c.eraseFails) {
      EXPECT_EQ(bench.Chip().flash[0x1000] == 0x12, !c.autoErase);
    }
  }
}

// After a successful erase the calibration, fuses and lock byte are read twice, each read an
// operation of its own; a failed erase reads nothing.
TEST(MemoryOperations, EraseReadsTheChipsBytesTwiceAfterSuccess) {
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "erase fails" : "erase succeeds");
    Bench bench("ATMega8");
    bench.programmer.Faults().noReplyAtFrame = fails ? 2 : 0;
    bench.Chip().lockByte = 0xFC;
    bench.Edit(ConfigByte::LB)->setText("00");
    bench.Run("Erase");
    ASSERT_FALSE(bench.dialogs.messages.isEmpty());
    EXPECT_EQ(bench.dialogs.messages.first(), fails ? QStringLiteral("Chip erasing failed")
                                                    : QStringLiteral("Chip erased successfully"));
    const std::size_t reads = fails ? 0 : 2;
    EXPECT_EQ(bench.FramesOf(0x38).size(), reads * 4);  // ATMega8: four calibration bytes
    EXPECT_EQ(bench.FramesOf(0x58).size(), reads * 2);  // high fuse and lock byte
    EXPECT_EQ(bench.FramesOf(0x50).size(), reads);      // low fuse: the ATMega8 has no extended one
    EXPECT_EQ(bench.Count(WireEvent::Kind::Open), fails ? 1 : 6);
    EXPECT_EQ(bench.Count(WireEvent::Kind::Close), fails ? 1 : 6);
    EXPECT_FALSE(bench.programmer.LineOpen());
    EXPECT_EQ(bench.Edit(ConfigByte::LB)->text(),
              fails ? QStringLiteral("00") : QStringLiteral("FF"));
  }
}

// Each says so once, also an erase, whose reads after it would each find none.
TEST(MemoryOperations, WithoutAProgrammerEachOperationSaysSoOnce) {
  Bench bench("ATMega8");
  bench.programmer.Faults().noPort = true;
  bench.TypeFileName("FlashFile", FixturePath("blink.hex"));
  bench.TypeFileName("EEPFile", bench.File("new.eep"));
  for (Handler handler :
       {"Erase", "ReadFlash", "ReadEEP", "WriteFlash", "WriteEEP", "VerifyFlash", "VerifyEEP"}) {
    bench.Run(handler);
    EXPECT_EQ(bench.dialogs.messages, QStringList{kNoProgrammerMessage}) << handler;
    EXPECT_TRUE(bench.Frames().empty());
  }
  EXPECT_FALSE(QFile::exists(bench.File("new.eep")));
}

}  // namespace
}  // namespace quintarel
