// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "hexfile/HexListing.h"
#include "hexfile/HexReader.h"
#include "tests/ui/FormFixture.h"
#include "ui/MemoText.h"

namespace quintarel {
namespace {

// The main window and the content window on an emulated ATTiny13: 1024 bytes of flash in
// pages of 16 words, 64 bytes of EEPROM in pages of 4 bytes.
class ContentWindowTest : public FormFixture {
 protected:
  ContentWindowTest() : FormFixture("ATTiny13") {}

  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  void ChooseDevice() { EmulatedForm::ChooseDevice("ATTiny13"); }

  // A flash whose word at each even address a holds a / 2, so every record line differs.
  void FillChipFlash() {
    std::vector<std::uint8_t>& flash = programmer.Chip()->flash;
    for (std::size_t i = 0; i < flash.size(); ++i) {
      flash[i] = std::uint8_t(i % 2 == 0 ? i / 2 : i / 512);
    }
  }

  QString Path(const QString& name) const { return dir.filePath(name); }

  QByteArray FileBytes(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QString WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return Path(name);
  }

  QPlainTextEdit* Memo() const {
    return window.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
  }
  // The content window's buttons ("Button1" ... "Button4").
  QPushButton* ContentButton(const char* name) const {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  void PressContent(const char* button) { quintarel::Press(window, button); }
  // The window in the mode that its caption names.
  void ShowInModeOf(const char* caption) {
    window.ShowIn(QString::fromLatin1(caption) == QStringLiteral("Flash content")
                      ? ContentMode::Flash
                      : ContentMode::Eeprom);
  }

  QStringList MemoLines() const { return Memo()->toPlainText().split(u'\n'); }

  QPlainTextEdit* Rows() const {
    return window.findChild<QPlainTextEdit*>(QStringLiteral("MemoryRows"));
  }
  QTabWidget* TabWidget() const { return window.findChild<QTabWidget*>(); }
  QStringList Tabs() const {
    QStringList captions;
    for (int i = 0; i < TabWidget()->count(); ++i) {
      captions << TabWidget()->tabText(i);
    }
    return captions;
  }
  // The memory view's rows; none for an empty view.
  QStringList RowLines() const {
    const QString text = Rows()->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n', Qt::SkipEmptyParts);
  }

  TFlashForm& window = FormProbe(form).ContentWindow();
  QTemporaryDir dir;
};

TEST_F(ContentWindowTest, IsAHiddenResizableWindowWithItsControlsInPlace) {
  EXPECT_TRUE(window.isHidden());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Flash content"));
  EXPECT_EQ(window.height(), 497);
  EXPECT_GT(window.maximumSize().width(), window.width());
  EXPECT_GT(window.maximumSize().height(), window.height());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window.windowModality(), Qt::NonModal);

  // A row of five-digit addresses fits beside the scroll bar without a horizontal one.
  QPlainTextEdit* rows = Rows();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  rows->setPlainText(QStringLiteral("1FFF0: ") + QString(16 * 3 + 18, u'0'));
  QApplication::processEvents();
  EXPECT_FALSE(rows->horizontalScrollBar()->isVisible());
  for (QPlainTextEdit* view : {rows, Memo()}) {
    EXPECT_TRUE(view->isReadOnly()) << view->objectName().toStdString();
    EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(view->font().fixedPitch());
  }
  EXPECT_EQ(Tabs(), (QStringList{QStringLiteral("Memory"), QStringLiteral("Intel HEX")}));
  EXPECT_TRUE(rows->isVisible());

  const struct {
    QPushButton* button;
    const char* name;
    const char* caption;
    QRect place;
  } buttons[] = {
      {ContentButton("Button1"), "Button1", "&Save", {0, 472, 73, 25}},
      {ContentButton("Button2"), "Button2", "&Open", {72, 472, 73, 25}},
      {ContentButton("Button3"), "Button3", "&Write to memory", {144, 472, 113, 25}},
      {ContentButton("Button4"), "Button4", "&Read from memory", {256, 472, 121, 25}},
  };
  rows->setFocus(Qt::TabFocusReason);
  for (const auto& expected : buttons) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected.button) << expected.name;
    EXPECT_EQ(expected.button->objectName(), QString::fromLatin1(expected.name));
    EXPECT_EQ(expected.button->text(), QString::fromLatin1(expected.caption));
    EXPECT_EQ(expected.button->geometry(), expected.place) << expected.name;
    EXPECT_TRUE(expected.button->isEnabled()) << expected.name;
  }

  // The view grows with the window; the buttons stay at its bottom.
  const QSize before = rows->size();
  window.resize(window.width() + 200, 697);
  QApplication::processEvents();
  EXPECT_EQ(rows->size(), before + QSize(200, 200));
  EXPECT_EQ(ContentButton("Button4")->geometry(), QRect(256, 672, 121, 25));
}

TEST_F(ContentWindowTest, EscClosesTheWindowFromEitherTab) {
  for (int tab : {0, 1}) {
    SCOPED_TRACE(tab);
    window.ShowIn(ContentMode::Flash);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TabWidget()->setCurrentIndex(tab);
    QPlainTextEdit* view = tab == 0 ? Rows() : Memo();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(window.isHidden());
  }
}

TEST_F(ContentWindowTest, ARowShowsItsAddressHexAndAsciiWithDotsForUnprintableBytes) {
  ChooseDevice();
  const std::uint8_t first[16] = {0x0C, 0x94, 0x34, 0x00, 'H', 'i', 0x7F, ' ',
                                  '~',  0x1F, 0x80, 0xFF, 'A', 'V', 'R',  '!'};
  std::copy(std::begin(first), std::end(first), programmer.Chip()->flash.begin());
  programmer.Chip()->flash[0x3FF] = 0x00;
  std::fill(programmer.Chip()->eeprom.begin(), programmer.Chip()->eeprom.end(), 0x5A);
  const std::vector<std::uint8_t> flash = programmer.Chip()->flash;

  Press("ReadFlashScr");
  QStringList rows = RowLines();
  ASSERT_EQ(rows.size(), 64);
  EXPECT_EQ(rows[0], QStringLiteral("0000: 0C 94 34 00 48 69 7F 20 7E 1F 80 FF 41 56 52 21 "
                                    "|..4.Hi. ~...AVR!|"));
  EXPECT_EQ(rows[1], QStringLiteral("0010: FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
                                    "|................|"));
  EXPECT_EQ(rows[63], QStringLiteral("03F0: FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF 00 "
                                     "|................|"));

  // Save writes the Intel HEX listing, not the rows, byte for byte as before.
  dialogs.AnswerFileDialogs({Path("read.hex")});
  PressContent("Button1");
  QByteArray listing;
  for (const std::string& line : ListHexImage(flash.data(), std::int64_t(flash.size()))) {
    listing += QByteArray::fromStdString(line) + "\r\n";
  }
  EXPECT_EQ(FileBytes(Path("read.hex")), listing);

  Press("ReadEEPScr");
  rows = RowLines();
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[3], QStringLiteral("0030: 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A 5A "
                                    "|ZZZZZZZZZZZZZZZZ|"));
}

TEST_F(ContentWindowTest, AFileShowsTheRowsOfTheImageItGivesOrWhyItGivesNone) {
  const struct {
    const char* file;
    QByteArray content;
    QStringList rows;
  } cases[] = {
      {"short.hex",
       ":0400000001020304F2\r\n:00000001FF\r\n",
       {QStringLiteral("0000: 01 02 03 04") + QString(12 * 3 + 1, u' ') +
        QStringLiteral("|....|")}},
      {"raw.bin",
       "AB\x01",
       {QStringLiteral("0000: 41 42 01") + QString(13 * 3 + 1, u' ') + QStringLiteral("|AB.|")}},
      {"bad.hex",
       ":0400000001020304F2\r\n:04001000zz020304F2\r\n:00000001FF\r\n",
       {QStringLiteral("Line 2 of the file is not a valid Intel HEX record")}},
      {"end.hex", ":00000001FF\n", {}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.file);
    TypeFileName("FlashFile", WriteFile(QString::fromLatin1(expected.file), expected.content));
    Press("ShowFlash");
    EXPECT_EQ(RowLines(), expected.rows);
    EXPECT_EQ(Memo()->toPlainText(), MemoTextOfFile(expected.content));
  }
}

TEST_F(ContentWindowTest, AddressesTakeTheDigitsTheMemorysLastAddressNeeds) {
  const struct {
    std::int64_t size;
    const char* lastRow;
  } cases[] = {
      {0x40, "0030:"},
      {0x10000, "FFF0:"},
      {0x10010, "10000:"},
      {0x40000, "3FFF0:"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.size);
    const std::vector<std::uint8_t> image(std::size_t(expected.size), 0xFF);
    window.SetImage(image.data(), expected.size);
    const QStringList rows = RowLines();
    ASSERT_EQ(rows.size(), expected.size / 16);
    EXPECT_TRUE(rows.last().startsWith(QString::fromLatin1(expected.lastRow) + u' '))
        << rows.last().toStdString();
    EXPECT_EQ(rows.first().indexOf(u':'), int(std::strlen(expected.lastRow)) - 1);
  }
}

TEST_F(ContentWindowTest, ReadToScreenListsTheWholeMemoryUnderTheCaptionOfItsMode) {
  ChooseDevice();
  FillChipFlash();
  std::fill(programmer.Chip()->eeprom.begin(), programmer.Chip()->eeprom.end(), 0x5A);
  TypeFileName("FlashFile", QStringLiteral("kept.hex"));
  TypeFileName("EEPFile", QStringLiteral("kept.eep"));

  const struct {
    QPushButton* button;
    const char* caption;
    int records;
    int progressMax;
    const char* lastRecord;
  } cases[] = {
      {Button("ReadFlashScr"), "Flash content", 64, 32,
       ":1003F000F801F901FA01FB01FC01FD01FE01FF0119"},
      {Button("ReadEEPScr"), "EEPROM content", 4, 16,
       ":100030005A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A20"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.caption);
    window.hide();
    QTest::mouseClick(expected.button, Qt::LeftButton);
    const QStringList lines = MemoLines();
    // Every line, the end record included, ends in a line break.
    ASSERT_EQ(lines.size(), expected.records + 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(":10000000")));
    EXPECT_EQ(lines[expected.records - 1], QString::fromLatin1(expected.lastRecord));
    EXPECT_EQ(lines[expected.records], QStringLiteral(":00000001FF"));
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(window.windowTitle(), QString::fromLatin1(expected.caption));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Find<QProgressBar>("ProgressBar1")->maximum(), expected.progressMax);
    EXPECT_EQ(Find<QProgressBar>("ProgressBar1")->value(), 0);
    EXPECT_FALSE(programmer.LineOpen());
  }
  EXPECT_EQ(Edit("FlashFile")->text(), QStringLiteral("kept.hex"));
  EXPECT_EQ(Edit("EEPFile")->text(), QStringLiteral("kept.eep"));
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ContentWindowTest, AFailedReadTellsSoAndLeavesTheWindowAsItWas) {
  ChooseDevice();
  Press("ReadEEPScr");
  const QString listing = Memo()->toPlainText();
  window.hide();
  TypeFileName("EEPFile", QStringLiteral("a.eep"));

  programmer.Faults().noReplyAtFrame = int(programmer.Log().SentFrames().size()) + 20;
  PressContent("Button4");
  programmer.Faults().noReplyAtFrame = int(programmer.Log().SentFrames().size()) + 20;
  Press("ReadFlashScr");
  EXPECT_EQ(dialogs.messages,
            QStringList(2, QStringLiteral("Reading failed. Lock bits may be set")));
  EXPECT_EQ(Memo()->toPlainText(), listing);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("EEPROM content"));
  EXPECT_TRUE(window.isHidden());
  EXPECT_EQ(Find<QProgressBar>("ProgressBar1")->value(), 0);
  // "Read from memory" empties the edit whatever the read gave.
  EXPECT_EQ(Edit("EEPFile")->text(), QString());
}

TEST_F(ContentWindowTest, WithoutAProgrammerTheReadsSaySoAndReadFromMemoryStillEmptiesTheEdit) {
  ChooseDevice();
  programmer.Faults().noPort = true;
  TypeFileName("EEPFile", QStringLiteral("a.eep"));
  Press("ReadFlashScr");
  Press("ReadEEPScr");
  EXPECT_TRUE(window.isHidden());
  window.ShowIn(ContentMode::Eeprom);
  window.close();
  PressContent("Button4");
  EXPECT_TRUE(window.isHidden());
  EXPECT_EQ(Edit("EEPFile")->text(), QString());
  EXPECT_EQ(dialogs.messages, QStringList(3, kNoProgrammerMessage));
}

TEST_F(ContentWindowTest, BeforeAnyDeviceReadFromMemoryListsOnlyTheEndRecord) {
  TypeFileName("FlashFile", QStringLiteral("a.hex"));
  PressContent("Button4");
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral(":00000001FF\n"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Edit("FlashFile")->text(), QString());
  PressContent("Button3");
  EXPECT_EQ(dialogs.messages,
            QStringList{QStringLiteral("No file is chosen: choose one or type its name first")});
}

TEST_F(ContentWindowTest, ShowContentShowsAFilesTextWithAnyLineEndsAndNeedsNoDevice) {
  const QString flashFile = WriteFile("f.hex", "first\r\nsecond\nthird\rfourth");
  const QString eepFile = WriteFile("e.eep", ":00000001FF\r\n");
  TypeFileName("FlashFile", flashFile);
  TypeFileName("EEPFile", eepFile);

  Press("ShowFlash");
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("first\nsecond\nthird\nfourth"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Flash content"));
  EXPECT_TRUE(window.isVisible());

  Press("ShowEEP");
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral(":00000001FF\n"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("EEPROM content"));
  EXPECT_TRUE(programmer.Log().Events().empty());
}

TEST_F(ContentWindowTest, ShowContentOfAFileThatCannotBeReadDoesNothing) {
  TypeFileName("EEPFile", WriteFile("e.eep", "shown"));
  Press("ShowEEP");
  window.hide();
  for (const QString& name : {QString(), Path("missing.hex"), dir.path()}) {
    TypeFileName("FlashFile", name);
    Press("ShowFlash");
    EXPECT_TRUE(window.isHidden()) << name.toStdString();
    EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("shown"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("EEPROM content"));
  }
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ContentWindowTest, SaveWritesTheTextWithCrLfAndAddsTheExtensionOnlyWhenMissing) {
  ChooseDevice();
  const struct {
    const char* caption;
    const char* chosen;
    const char* saved;
    const char* filter;
  } cases[] = {
      {"Flash content", "a", "a.hex", "Firmware files *.hex|*.hex"},
      {"Flash content", "b.hex", "b.hex", "Firmware files *.hex|*.hex"},
      {"Flash content", "c.HeX", "c.HeX", "Firmware files *.hex|*.hex"},
      {"Flash content", "d.eep", "d.eep.hex", "Firmware files *.hex|*.hex"},
      {"EEPROM content", "e", "e.eep", "EEPROM files *.eep|*.eep"},
      {"EEPROM content", "f.EEP", "f.EEP", "EEPROM files *.eep|*.eep"},
      {"EEPROM content", "g.hex", "g.hex.eep", "EEPROM files *.eep|*.eep"},
  };
  Press("ReadEEPScr");
  QByteArray listing = Memo()->toPlainText().toLatin1();
  listing.replace("\n", "\r\n");
  ASSERT_TRUE(listing.endsWith(":00000001FF\r\n"));
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.chosen);
    ShowInModeOf(expected.caption);
    const bool flash = window.windowTitle() == QStringLiteral("Flash content");
    QLineEdit* edit = flash ? Edit("FlashFile") : Edit("EEPFile");
    QLineEdit* other = flash ? Edit("EEPFile") : Edit("FlashFile");
    other->setText(QStringLiteral("other"));
    dialogs.fileRequests.clear();
    dialogs.AnswerFileDialogs({Path(QString::fromLatin1(expected.chosen))});

    PressContent("Button1");
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_TRUE(dialogs.fileRequests[0].save);
    EXPECT_EQ(dialogs.fileRequests[0].options.filter, QString::fromLatin1(expected.filter));
    EXPECT_EQ(dialogs.fileRequests[0].options.defaultSuffix, QString());
    const QString saved = Path(QString::fromLatin1(expected.saved));
    EXPECT_EQ(FileBytes(saved), listing);
    EXPECT_EQ(edit->text(), saved);
    EXPECT_EQ(other->text(), QStringLiteral("other"));
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), qsizetype(std::size(cases)));
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ContentWindowTest, SaveReplacesAnExistingFileAndKeepsTheLineEndsOfAnOpenedText) {
  const QString target = WriteFile("t.hex", "old content that is longer than the new one");
  TypeFileName("FlashFile", WriteFile("s.hex", "one\ntwo"));
  Press("ShowFlash");
  dialogs.AnswerFileDialogs({target});
  dialogs.AnswerQuestions({true});
  PressContent("Button1");
  EXPECT_EQ(dialogs.questions,
            QStringList{QStringLiteral("File %1 exists. Replace it?").arg(target)});
  EXPECT_EQ(FileBytes(target), QByteArray("one\r\ntwo"));
  EXPECT_EQ(Edit("FlashFile")->text(), target);
}

TEST_F(ContentWindowTest, SaveCancelledOrRefusedChangesNothing) {
  TypeFileName("FlashFile", QStringLiteral("before.hex"));
  PressContent("Button1");  // no answer: cancelled
  EXPECT_EQ(Edit("FlashFile")->text(), QStringLiteral("before.hex"));
  EXPECT_TRUE(dialogs.messages.isEmpty());

  const QString unreachable = Path(QStringLiteral("no-such-folder/x.hex"));
  dialogs.AnswerFileDialogs({unreachable});
  PressContent("Button1");
  EXPECT_EQ(
      dialogs.messages,
      QStringList{
          QStringLiteral("Cannot write file %1: its folder does not exist").arg(unreachable)});
  EXPECT_EQ(Edit("FlashFile")->text(), QStringLiteral("before.hex"));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ContentWindowTest, OpenShowsTheChosenFileAndNamesItInTheEditOfTheMode) {
  const struct {
    const char* caption;
    const char* filter;
    QLineEdit* edit;
  } cases[] = {
      {"Flash content", "Firmware files *.hex|*.hex", Edit("FlashFile")},
      {"EEPROM content", "EEPROM files*.eep|*.eep", Edit("EEPFile")},
  };
  const QString file = WriteFile("any.txt", "not a record\r\n:00000001FF\n");
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.caption);
    ShowInModeOf(expected.caption);
    dialogs.fileRequests.clear();
    dialogs.AnswerFileDialogs({file});
    PressContent("Button2");
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_FALSE(dialogs.fileRequests[0].save);
    EXPECT_EQ(dialogs.fileRequests[0].options.filter, QString::fromLatin1(expected.filter));
    EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("not a record\n:00000001FF\n"));
    EXPECT_EQ(window.windowTitle(), QString::fromLatin1(expected.caption));
    EXPECT_EQ(expected.edit->text(), file);
  }
}

TEST_F(ContentWindowTest, OpenCancelledUnreadableOrTooLargeKeepsTheTextAndTheEdit) {
  TypeFileName("FlashFile", WriteFile("shown.hex", "shown"));
  Press("ShowFlash");
  const QString missing = Path("missing.hex");
  QFile large(Path("large.hex"));
  ASSERT_TRUE(large.open(QIODevice::WriteOnly));
  ASSERT_TRUE(large.resize(64 * 1024 * 1024));
  large.close();

  const struct {
    QString answer;
    QStringList messages;
  } cases[] = {
      {QString(), {}},
      {missing, {QStringLiteral("Cannot open file \"%1\"").arg(missing)}},
      {large.fileName(), {QStringLiteral("The file is too large to be shown")}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.answer.toStdString());
    dialogs.messages.clear();
    dialogs.AnswerFileDialogs({expected.answer});
    PressContent("Button2");
    EXPECT_EQ(dialogs.messages, expected.messages);
    EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("shown"));
    EXPECT_EQ(Edit("FlashFile")->text(), Path("shown.hex"));
  }
}

TEST_F(ContentWindowTest, ASavedListingWrittenToMemoryProgramsExactlyTheBytesRead) {
  ChooseDevice();
  FillChipFlash();
  for (std::size_t i = 0; i < programmer.Chip()->eeprom.size(); ++i) {
    programmer.Chip()->eeprom[i] = std::uint8_t(0xA0 + i);
  }
  const std::vector<std::uint8_t> flash = programmer.Chip()->flash;
  const std::vector<std::uint8_t> eeprom = programmer.Chip()->eeprom;

  const struct {
    QPushButton* read;
    const char* file;
    const std::vector<std::uint8_t>* expected;
    std::vector<std::uint8_t>* memory;
    const char* message;
  } cases[] = {
      {Button("ReadFlashScr"), "flash.hex", &flash, &programmer.Chip()->flash,
       "Flash-memory is written successfully\nVerification successful"},
      {Button("ReadEEPScr"), "eeprom.eep", &eeprom, &programmer.Chip()->eeprom,
       "EEPROM-memory is written successfully\nVerification successful"},
  };
  for (const auto& memory : cases) {
    SCOPED_TRACE(memory.file);
    QTest::mouseClick(memory.read, Qt::LeftButton);
    dialogs.AnswerFileDialogs({Path(QString::fromLatin1(memory.file))});
    PressContent("Button1");
    std::vector<std::uint8_t> image(memory.expected->size());
    const HexLoadResult loaded = LoadHexImage(Path(QString::fromLatin1(memory.file)).toStdString(),
                                              image.data(), std::int64_t(image.size()));
    EXPECT_EQ(loaded, (HexLoadResult{std::int64_t(image.size()), 0}));
    EXPECT_EQ(image, *memory.expected);
  }
  // Both files are saved before either is written: the flash write's erase empties the EEPROM.
  for (const auto& memory : cases) {
    SCOPED_TRACE(memory.file);
    window.ShowIn(memory.memory == &programmer.Chip()->flash ? ContentMode::Flash
                                                             : ContentMode::Eeprom);
    std::fill(memory.memory->begin(), memory.memory->end(), 0xFF);
    dialogs.messages.clear();
    PressContent("Button3");
    EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(memory.message)});
    EXPECT_EQ(*memory.memory, *memory.expected);
  }
}

TEST_F(ContentWindowTest, WriteToMemoryProgramsTheNamedFileNotTheTextShown) {
  ChooseDevice();
  const QString file = WriteFile("one.hex", ":0400000001020304F2\n:00000001FF\n");
  TypeFileName("FlashFile", file);
  Press("ReadFlashScr");  // the blank chip's listing is shown; the edit still names the file
  PressContent("Button3");
  EXPECT_EQ(
      dialogs.messages,
      QStringList{QStringLiteral("Flash-memory is written successfully\nVerification successful")});
  EXPECT_EQ(std::vector<std::uint8_t>(programmer.Chip()->flash.begin(),
                                      programmer.Chip()->flash.begin() + 5),
            (std::vector<std::uint8_t>{1, 2, 3, 4, 0xFF}));

  // "Read from memory" replaces the text with the chip's and empties the edit.
  PressContent("Button4");
  EXPECT_TRUE(MemoLines()[0].startsWith(QStringLiteral(":1000000001020304FF")));
  EXPECT_EQ(Edit("FlashFile")->text(), QString());
  dialogs.messages.clear();
  PressContent("Button3");
  EXPECT_EQ(dialogs.messages,
            QStringList{QStringLiteral("No file is chosen: choose one or type its name first")});
}

TEST_F(ContentWindowTest, WriteToMemoryRefusesAMalformedFileBeforeSendingAnything) {
  ChooseDevice();
  const QString file =
      WriteFile("bad.hex", ":0400000001020304F2\r\n:04001000zz020304F2\r\n:00000001FF\r\n");
  for (const char* caption : {"Flash content", "EEPROM content"}) {
    SCOPED_TRACE(caption);
    ShowInModeOf(caption);
    dialogs.messages.clear();
    dialogs.AnswerFileDialogs({file});
    PressContent("Button2");
    programmer.Log().Clear();
    PressContent("Button3");
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Line 2 of the file is not a valid Intel HEX record")});
    EXPECT_TRUE(programmer.Log().SentFrames().empty());
  }
}

TEST_F(ContentWindowTest, TheWindowIsModelessAndClosingOnlyHidesIt) {
  form.show();
  TypeFileName("FlashFile", WriteFile("a.hex", "kept"));
  Press("ShowFlash");
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // The main window takes input while the content window is open.
  TypeFileName("EEPFile", WriteFile("b.eep", "other"));
  Press("ShowEEP");
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("other"));

  window.close();
  EXPECT_TRUE(window.isHidden());
  EXPECT_EQ(Memo()->toPlainText(), QStringLiteral("other"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("EEPROM content"));
  Press("ShowFlash");
  EXPECT_TRUE(window.isVisible());
}

TEST(ContentWindowLargeMemoryTest, AListingAbove64KbCarriesTheBlockAddressRecord) {
  EmulatedForm w("ATMega128");
  EmulatedProgrammer& programmer = w.programmer;
  TForm1& form = w.form;
  programmer.SetLogging(false);
  w.ChooseDevice("ATMega128");
  programmer.Chip()->flash[0x10000] = 0x12;

  w.Press("ReadFlashScr");
  const QStringList lines = FormProbe(form)
                                .ContentWindow()
                                .findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
                                ->toPlainText()
                                .split(u'\n');
  ASSERT_EQ(lines.size(), 8192 + 3);
  EXPECT_EQ(lines[4095].left(9), QStringLiteral(":10FFF000"));
  EXPECT_EQ(lines[4096], QStringLiteral(":020000021000EC"));
  EXPECT_EQ(lines[4097].left(11), QStringLiteral(":1000000012"));
  EXPECT_EQ(lines[8193], QStringLiteral(":00000001FF"));
  const QStringList rows = FormProbe(form)
                               .ContentWindow()
                               .findChild<QPlainTextEdit*>(QStringLiteral("MemoryRows"))
                               ->toPlainText()
                               .split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 8192);
  EXPECT_TRUE(rows[0].startsWith(QStringLiteral("00000: FF FF")));
  EXPECT_TRUE(rows[0x1000].startsWith(QStringLiteral("10000: 12 FF")));
}

}  // namespace
}  // namespace quintarel
