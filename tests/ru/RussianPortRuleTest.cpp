// SPDX-License-Identifier: MIT
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "hexfile/HexWriter.h"
#include "tests/ru/RussianFormFixture.h"
#include "tests/ui/WireScript.h"
#include "ui/OffWindowThread.h"

namespace quintarel {
namespace {

using Lines = Script;

// What went over the line since the last look, without the reply bytes and the pauses.
Lines TakeWire(EmulatedProgrammer& programmer) {
  return TakeWireScript(programmer, IsPause);
}

int Count(const Lines& lines, const std::string& line) {
  return int(std::count(lines.begin(), lines.end(), line));
}

bool HasFrameOf(const Lines& lines, const std::string& instruction) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.starts_with(instruction + " "); });
}

QString Ru(const char* text) {
  return QString::fromUtf8(text);
}

TEST(RussianPortRule, TheFirstChoiceOpensThePortAndSendsTheFastestSpeed) {
  RussianForm w;
  w.ChooseDevice("ATMega8");
  const Lines wire = TakeWire(w.programmer);
  EXPECT_EQ(Count(wire, "open"), 1);
  EXPECT_EQ(Count(wire, "close"), 0);
  EXPECT_EQ(Count(wire, "EE 00"), 1);
  EXPECT_FALSE(HasFrameOf(wire, "EF")) << "no voltage in this edition";
  EXPECT_EQ(w.programmer.SckValue(), 0x00);
  EXPECT_TRUE(w.programmer.LineOpen());
  EXPECT_TRUE(w.Probe().Link().port.OpenedOnDemand()) << "the port-open flag";
  EXPECT_TRUE(w.Button("ReadFlash")->isEnabled());
  EXPECT_TRUE(w.dialogs.messages.isEmpty());
}

TEST(RussianPortRule, LaterChoicesAndAutodetectUseTheOpenPort) {
  RussianForm w;
  w.ChooseDevice("ATMega8");
  TakeWire(w.programmer);

  w.ChooseDevice("ATMega16");
  Lines wire = TakeWire(w.programmer);
  EXPECT_EQ(Count(wire, "open"), 0);
  EXPECT_EQ(Count(wire, "close"), 0);
  EXPECT_EQ(Count(wire, "EE 00"), 1);
  // The chip in the socket is read after the speed, and told once where it is another.
  EXPECT_EQ(w.dialogs.messages,
            QStringList{Ru("Подключена микросхема ATMega8 (1E 93 07), а не выбранная ATMega16")});
  w.dialogs.messages.clear();

  w.Press("ConnectContr");
  wire = TakeWire(w.programmer);
  EXPECT_EQ(Count(wire, "open"), 0);
  EXPECT_EQ(Count(wire, "close"), 0);
  EXPECT_FALSE(HasFrameOf(wire, "EF"));
  EXPECT_EQ(w.Find<QGroupBox>("GroupBox1")->title(),
            Ru("Подключен контроллер ATMega8 (ATmega8/8A)"));
  EXPECT_TRUE(w.programmer.LineOpen());
  EXPECT_TRUE(w.dialogs.messages.isEmpty()) << w.dialogs.messages.join('|').toStdString();
}

// The edition starts at 1 MHz, too fast for an ATMega8 on its factory 1 MHz clock: Autodetect
// finds the rate it answers at, keeps it for the reads after it and shows it in SCK.
TEST(RussianPortRule, AutodetectAtTheFastestSpeedFindsTheRateAndReadsAtIt) {
  RussianForm w;
  w.Chip().lowFuse = 0xE1;  // the factory 1 MHz RC
  w.Chip().highFuse = 0xD1;
  w.Chip().lockByte = 0xFC;
  w.Chip().calibration = {0xA1, 0x9C, 0xB2, 0xC0};

  w.Press("ConnectContr");

  EXPECT_EQ(w.dialogs.messages,
            QStringList{Ru("Контроллер ответил на частоте 250 кГц; частота SCK установлена: "
                           "250 кГц")});
  EXPECT_EQ(w.List("SCK")->currentIndex(), 1);
  EXPECT_EQ(w.programmer.SckValue(), 0x02);
  EXPECT_EQ(w.Find<QGroupBox>("GroupBox1")->title(),
            Ru("Подключен контроллер ATMega8 (ATmega8/8A)"));
  EXPECT_EQ(w.Edit("CalCell")->text(), QStringLiteral("A1 9C B2 C0 "));
  EXPECT_EQ(w.Edit(ConfigByte::LF)->text(), QStringLiteral("E1"));
  EXPECT_EQ(w.Edit(ConfigByte::HF)->text(), QStringLiteral("D1"));
  EXPECT_EQ(w.Edit(ConfigByte::LB)->text(), QStringLiteral("FC"));
  const Lines wire = TakeWire(w.programmer);
  EXPECT_EQ(Count(wire, "EE 00"), 1) << "tried once, at the start";
  EXPECT_FALSE(HasFrameOf(wire, "EF"));
}

// Before any operation, a speed chosen opens the kept port for a programmer that is there.
TEST(RussianPortRule, ASpeedChosenFirstReachesTheProgrammer) {
  RussianForm w;
  w.List("SCK")->setCurrentIndex(4);
  emit w.List("SCK")->activated(4);
  EXPECT_TRUE(w.dialogs.messages.isEmpty()) << w.dialogs.messages.join('|').toStdString();
  EXPECT_EQ(TakeWire(w.programmer), (Lines{"open", "EE FA"}));
  EXPECT_EQ(w.programmer.SckValue(), 0xFA);
  EXPECT_TRUE(w.programmer.LineOpen());
}

TEST(RussianPortRule, BetweenOperationsThePortStaysOpenWithTheBreakSet) {
  RussianForm w;
  w.ChooseDevice("ATMega8");
  TakeWire(w.programmer);
  for (const char* operation : {"ReadFuse", "ReadLock"}) {
    w.Press(operation);
    const Lines wire = TakeWire(w.programmer);
    EXPECT_EQ(Count(wire, "open") + Count(wire, "close"), 0);
    ASSERT_FALSE(wire.empty());
    EXPECT_EQ(wire.back(), "break set");
    EXPECT_TRUE(w.programmer.LineOpen());
  }
  EXPECT_EQ(w.Edit(ConfigByte::LF)->text(), QStringLiteral("E4"));
}

// The port kept open dies with its programmer: it is closed, and the next operation opens the
// programmer again once it is back.
TEST(RussianPortRule, AnUnpluggedProgrammerIsOpenedAgainAtTheNextOperation) {
  RussianForm w;
  w.ChooseDevice("ATMega8");
  const int framesSoFar = int(w.programmer.Log().SentFrames().size());
  w.programmer.Faults().unplugAtFrame = framesSoFar + 2;  // just after the entry

  w.Press("ReadFuse");
  EXPECT_EQ(w.dialogs.messages, QStringList{Ru("Программатор отключён")});
  EXPECT_FALSE(w.programmer.LineOpen());

  w.dialogs.messages.clear();
  w.Press("ReadFuse");
  // With the reason, as Autodetect gives it.
  EXPECT_EQ(w.dialogs.messages,
            QStringList{Ru("Контроллер не подключен\n"
                           "Порт программатора не существует: подключён ли программатор?")})
      << "still unplugged";

  w.programmer.PlugIn();
  w.dialogs.messages.clear();
  TakeWire(w.programmer);
  w.Press("ReadFuse");
  EXPECT_TRUE(w.dialogs.messages.isEmpty()) << w.dialogs.messages.join('|').toStdString();
  EXPECT_EQ(Count(TakeWire(w.programmer), "open"), 1);
  EXPECT_TRUE(w.programmer.LineOpen());
  EXPECT_EQ(w.Edit(ConfigByte::LF)->text(), QStringLiteral("E4"));
}

TEST(RussianPortRule, WithoutAProgrammerTheChoiceStillEnablesTheOperations) {
  RussianForm w;
  w.programmer.Faults().noPort = true;
  w.ChooseDevice("ATMega8");
  EXPECT_FALSE(w.Probe().Link().port.IsOpen());
  EXPECT_FALSE(w.Probe().Link().port.OpenedOnDemand());
  // The choice applies the device, as in the English edition, without a word: the speed it
  // sends finds no programmer, which is no speed refused.
  EXPECT_EQ(w.dialogs.messages, QStringList{});
  for (const QPushButton* button : {w.Button("ReadID"), w.Button("Erase"), w.Button("VerifyEEP")}) {
    EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
  }
  // The speed chosen before any operation finds no programmer: it says so, and why.
  w.dialogs.messages.clear();
  w.List("SCK")->setCurrentIndex(2);
  emit w.List("SCK")->activated(2);
  EXPECT_EQ(w.dialogs.messages,
            QStringList{Ru("Контроллер не подключен\n"
                           "Порт программатора не существует: подключён ли программатор?")});
  w.dialogs.messages.clear();
  w.Press("ConnectContr");
  // The reason follows in Russian too.
  EXPECT_EQ(w.dialogs.messages,
            QStringList{Ru("Контроллер не подключен\n"
                           "Порт программатора не существует: подключён ли программатор?")});
}

// On their factory 1 MHz clock they answer at 250 kHz, the edition's 1 MHz too fast for them.
TEST(RussianPortRule, TheATMega328SignaturesNameNoDevice) {
  const struct {
    const char* chip;
    const char* signature;
  } cases[] = {{"ATMega328P", "1E 95 0F"}, {"ATMega328", "1E 95 14"}};
  for (const auto& [chip, signature] : cases) {
    SCOPED_TRACE(chip);
    RussianForm w(chip);
    w.Press("ConnectContr");
    EXPECT_EQ(w.dialogs.messages,
              (QStringList{Ru("Контроллер ответил на частоте 250 кГц; частота SCK установлена: "
                              "250 кГц"),
                           Ru("Устройство не опознано, выберите из списка\nСигнатура: ") +
                               QString::fromLatin1(signature)}));
    EXPECT_EQ(w.Find<QGroupBox>("GroupBox1")->title(), Ru("Неизвестный контроллер"));
    EXPECT_TRUE(w.Edit("ID")->text().startsWith(QStringLiteral("1E 95 ")));
    EXPECT_TRUE(w.Probe().DeviceName().empty());
  }
}

// Refused where it is committed and again at the Write, which sends nothing.
TEST(RussianPortRule, ABadByteTextIsReportedInRussian) {
  RussianForm w;
  w.ChooseWithoutWire("ATMega8");
  const QString refused =
      Ru("Старший конфигурационный байт: введите две шестнадцатеричные цифры, например D9");
  w.Commit(ConfigByte::HF, QStringLiteral("1FF"));
  EXPECT_EQ(w.dialogs.messages, QStringList{refused});
  EXPECT_EQ(w.Edit(ConfigByte::HF)->text(), QStringLiteral("1FF"));

  w.dialogs.messages.clear();
  w.Press("WriteFuse");
  EXPECT_EQ(w.dialogs.messages, QStringList{refused});
  EXPECT_TRUE(w.programmer.Log().Events().empty());
}

struct FlashWriteCase {
  const char* name;
  bool eraseFails;
  const char* message;
  bool written;
};

TEST(RussianPortRule, AFlashWriteAlwaysErasesFirstAndStopsWhenTheEraseFails) {
  const FlashWriteCase cases[] = {
      // The edition has no check box: a write always reads back what it wrote.
      {"erase succeeds", false, "Flash-память успешно записана\nВерификация успешна", true},
      {"erase fails", true, "Ошибка стирания кристалла", false},
  };
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("four.hex"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(":0400000001020304F2\n:00000001FF\n");
  file.close();
  for (const FlashWriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    RussianForm w("ATMega88");
    w.ChooseDevice("ATMega88");
    w.programmer.Chip()->flash[0x100] = 0x55;
    w.programmer.Chip()->staysBusy = c.eraseFails;
    w.TypeFileName("FlashFile", path);
    w.dialogs.messages.clear();
    TakeWire(w.programmer);
    w.Press("WriteFlash");
    const Lines wire = TakeWire(w.programmer);
    const auto erase = std::find(wire.begin(), wire.end(), "AC 80 00 00");
    ASSERT_NE(erase, wire.end());
    EXPECT_EQ(std::find_if(wire.begin(), erase,
                           [](const std::string& line) { return line.starts_with("40 "); }),
              erase)
        << "nothing is loaded before the erase";
    EXPECT_EQ(HasFrameOf(wire, "40"), c.written);
    EXPECT_EQ(w.dialogs.messages, QStringList{Ru(c.message)});
    EXPECT_EQ(wire.back(), "break set");
    EXPECT_EQ(w.programmer.Chip()->flash[0] == 0x01, c.written);
    EXPECT_EQ(w.Find<QProgressBar>("ProgressBar1")->value(), 0);
  }
}

// A cancel lets the kept port go too, with the chip running, and says in Russian what it
// leaves; the next operation opens the port again.
TEST(RussianPortRule, ACancelledWriteClosesTheKeptPortAndSaysWhatIsLeft) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("image.hex"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const std::vector<std::uint8_t> image(1024, 0x11);
  std::ostringstream text;
  ASSERT_TRUE(WriteHexImage(text, image.data(), std::int64_t(image.size())));
  file.write(text.str().c_str());
  file.close();
  RussianForm w("ATMega88");
  w.ChooseDevice("ATMega88");
  w.TypeFileName("FlashFile", path);
  w.dialogs.messages.clear();
  TakeWire(w.programmer);
  w.programmer.Faults().actionAtFrame = w.programmer.FramesSeen() + 30;
  w.programmer.Faults().action = [&] {
    OnWindowThread(&w.form, [&] { QTest::keyClick(&w.form, Qt::Key_Escape); });
  };
  w.Press("WriteFlash");
  w.programmer.Faults().actionAtFrame = 0;

  const Lines wire = TakeWire(w.programmer);
  ASSERT_GE(wire.size(), 2u);
  EXPECT_EQ(Lines(wire.end() - 2, wire.end()), (Lines{"break set", "close"}));
  EXPECT_FALSE(w.programmer.LineOpen());
  EXPECT_EQ(w.dialogs.messages,
            QStringList{Ru("Операция отменена: флеш-память записана лишь частично")});

  w.dialogs.messages.clear();
  w.Press("ReadFuse");
  EXPECT_TRUE(w.dialogs.messages.isEmpty()) << w.dialogs.messages.join('|').toStdString();
  EXPECT_EQ(Count(TakeWire(w.programmer), "open"), 1);
  EXPECT_TRUE(w.programmer.LineOpen()) << "kept open again from here on";
}

}  // namespace
}  // namespace quintarel
