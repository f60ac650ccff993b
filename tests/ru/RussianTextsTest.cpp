// SPDX-License-Identifier: MIT
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "operations/LinkFailureText.h"
#include "tests/ru/RussianFormFixture.h"
#include "tests/ui/ShownText.h"
#include "ui/About.h"
#include "ui/PortFailureText.h"

namespace quintarel {
namespace {

enum class Shown { Caption, Hint };

struct TextRow {
  const char* control;
  Shown shown;
  const char* russian;
};

constexpr const char* kIdHint = "Идентификатор, уникальный для каждого типа контроллера";
constexpr const char* kCalHint =
    "Калибровочные ячейки для подстройки частоты встроенного RC-генератора";
constexpr const char* kManualHint =
    "Выбор типа подключенного контроллера вручную. При этом значения конфигурационных ячеек и "
    "битов защиты устанавливаются по умолчанию";

TEST(RussianTexts, EveryControlShowsItsRussianCaptionAndHint) {
  using enum Shown;
  const TextRow rows[] = {
      {"Label6", Caption, "Процесс выполнения"},
      {"GroupBox1", Caption, "Контроллер отсутствует"},
      {"Label1", Caption, "Идентификатор"},
      {"Label1", Hint, kIdHint},
      {"Label5", Caption, "Калибровочные ячейки"},
      {"Label5", Hint, kCalHint},
      {"Label12", Caption, "Ручной выбор контроллера"},
      {"Label12", Hint, kManualHint},
      {"Label13", Caption, "Частота тактового сигнала"},
      {"Label13", Hint, "Частота сигнала SCK"},
      {"ID", Hint, kIdHint},
      {"ID", Caption, "Отстутствует"},
      {"GroupBox2", Caption, "&Конфигурационные ячейки"},
      {"GroupBox2", Hint,
       "Значения конфигурационных ячеек, представленные в виде отдельных битов и целого байта"},
      {"Label2", Caption, "Старший конфигурационный байт"},
      {"Label3", Caption, "Младший конфигурационный байт"},
      {"Label4", Caption, "Дополнительный конфигурационный байт"},
      {"HF", Hint, "Значение старшего конфигурационного байта в виде шестнадцатиричного числа"},
      {"LF", Hint, "Значение младшего конфигурационного байта в виде шестнадцатиричного числа"},
      {"EF", Hint,
       "Значение дополнительного конфигурационного байта в виде шестнадцатиричного числа"},
      {"ReadFuse", Caption, "&Чтение"},
      {"ReadFuse", Hint, "Чтение конфигурационных ячеек из контроллера"},
      {"WriteFuse", Caption, "&Запись"},
      {"WriteFuse", Hint, "Запись конфигурационных ячеек в контроллер"},
      {"VerifyFuse", Caption, "&Верификация"},
      {"VerifyFuse", Hint, "Верификация конфигурационных ячеек"},
      {"DefaultFuse", Caption, "По &умолчанию"},
      {"DefaultFuse", Hint,
       "Установка конфигурационных ячеек по умолчанию для данного типа контроллера"},
      {"CalCell", Hint, kCalHint},
      {"CalCell", Caption, "Отстутствует"},
      {"GroupBox3", Caption, "&Программирование"},
      {"Erase", Caption, "&Стирание кристалла"},
      {"Erase", Hint,
       "Полное стирание кристалла включая flash-память, eeprom-память и биты защиты"},
      {"GroupBox4", Caption, "Програ&ммирование FLASH"},
      {"OpenHEX", Caption, "&Файл HEX"},
      {"OpenHEX", Hint,
       "Выбор файла для программирования flash-памяти контроллера либо для чтения из "
       "flash-памяти контроллера"},
      {"FlashFile", Hint,
       "Имя файла для программирования flash-памяти контроллера либо для чтения из flash-памяти "
       "контроллера"},
      {"WriteFlash", Caption, "Зап&ись"},
      {"WriteFlash", Hint, "Запись выбранного файла в flash-память контроллера"},
      {"ReadFlash", Caption, "Ч&тение"},
      {"ReadFlash", Hint, "Чтение flash-памяти контроллера в выбранный файл"},
      {"VerifyFlash", Caption, "Верифика&ция"},
      {"VerifyFlash", Hint, "Верификация flash-памяти контроллера с выбранным файлом"},
      {"GroupBox5", Caption, "Про&граммирование EEPROM"},
      {"OpenEEP", Caption, "Фа&йл EEP"},
      {"OpenEEP", Hint,
       "Выбор файла для программирования eeprom-памяти контроллера либо для чтения из "
       "eeprom-памяти контроллера"},
      {"EEPFile", Hint,
       "Имя файла для программирования eeprom-памяти контроллера либо для чтения из "
       "eeprom-памяти контроллера"},
      {"WriteEEP", Caption, "Зап&ись"},
      {"WriteEEP", Hint, "Запись выбранного файла в eeprom-память контроллера"},
      {"ReadEEP", Caption, "Ч&тение"},
      {"ReadEEP", Hint, "Чтение eeprom-памяти контроллера в выбранный файл"},
      {"VerifyEEP", Caption, "Верифика&ция"},
      {"VerifyEEP", Hint, "Верификация eeprom-памяти контроллера с выбранным файлом"},
      {"Manual", Hint, kManualHint},
      {"ConnectContr", Caption, "&Автоопределение"},
      {"ConnectContr", Hint,
       "Автоопределение типа контроллера, автоматическое считывание идентификатора, "
       "калибровочных и конфигурационных ячеек и битов защиты"},
      {"GroupBox6", Caption, "&Ячейка защиты"},
      {"GroupBox6", Hint,
       "Значение ячейки защиты, представленное в виде отдельных битов и целого байта"},
      {"Label10", Caption, "Биты защиты"},
      {"LB", Hint, "Значение байта защиты в виде шестнадцатиричного числа"},
      {"ReadLock", Caption, "Чте&ние"},
      {"ReadLock", Hint, "Чтение битов защиты из контроллера"},
      {"WriteLock", Caption, "Запис&ь"},
      {"WriteLock", Hint, "Запись битов защиты в контроллер"},
      {"VerifyLock", Caption, "Ве&рификация"},
      {"VerifyLock", Hint, "Верификация битов защиты"},
      {"DefaultLock", Caption, "По умо&лчанию"},
      {"DefaultLock", Hint, "Установка битов защиты по умолчанию (нет защиты)"},
      {"ReadID", Caption, "&Чтение"},
      {"ReadID", Hint, "Чтение идентификатора из контроллера"},
      {"ReadCal", Caption, "&Чтение"},
      {"ReadCal", Hint, "Чтение калибровочных ячеек из контроллера"},
      {"SCK", Hint, "Частота сигнала SCK"},
      // The same in both editions.
      {"Label7", Caption, "HEX"},
      {"Button1", Caption, "?"},
      {"HF", Caption, "FF"},
      {"LB", Caption, "FF"},
  };
  RussianForm w;
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.control);
    const auto* control = w.form.findChild<QWidget*>(QString::fromLatin1(row.control));
    ASSERT_NE(control, nullptr);
    const QString shown = row.shown == Caption ? ShownText(control) : control->toolTip();
    EXPECT_EQ(shown, QString::fromUtf8(row.russian));
  }
  EXPECT_EQ(w.form.windowTitle(), QStringLiteral("Quintarel for AVR"));
}

TEST(RussianTexts, SpeedsAndFileFiltersAreRussian) {
  RussianForm w;
  QStringList speeds;
  for (int i = 0; i < w.List("SCK")->count(); ++i) {
    speeds.append(w.List("SCK")->itemText(i));
  }
  EXPECT_EQ(speeds, QStringList({"1 МГц", "250 кГц", "50 кГц", "10 кГц", "2 кГц"}));
  w.Press("OpenHEX");
  w.Press("OpenEEP");
  ASSERT_EQ(w.dialogs.fileRequests.size(), 2u);
  const FileDialogOptions& flashDialog = w.dialogs.fileRequests[0].options;
  const FileDialogOptions& eepromDialog = w.dialogs.fileRequests[1].options;
  EXPECT_EQ(flashDialog.filter, QStringLiteral("Файлы прошивки *.hex|*.hex"));
  EXPECT_EQ(flashDialog.defaultSuffix, QStringLiteral("hex"));
  EXPECT_EQ(eepromDialog.filter, QStringLiteral("Файлы EEPROM *.eep|*.eep"));
  EXPECT_EQ(eepromDialog.defaultSuffix, QStringLiteral("eep"));
}

TEST(RussianTexts, TheAboutBoxGivesTheEarlierVersionAndYear) {
  const TAboutBox about(RussianEdition());
  EXPECT_EQ(about.windowTitle(), QStringLiteral("О программе"));
  struct Row {
    const QLabel* label;
    const char* text;
  };
  const Row rows[] = {
      {about.findChild<QLabel*>(QStringLiteral("ProductName")), "Программатор QUINTAREL "},
      {about.findChild<QLabel*>(QStringLiteral("Label1")), "для микроконтроллеров AVR"},
      {about.findChild<QLabel*>(QStringLiteral("Version")), "Версия 1.0"},
      {about.findChild<QLabel*>(QStringLiteral("Label2")), "2011 г."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(row.label->text(), QString::fromUtf8(row.text));
    EXPECT_EQ(row.label->size(), row.label->sizeHint()) << "sized to its text";
  }
  EXPECT_FALSE(about.findChild<QLabel*>(QStringLiteral("MakerLine"))->text().isEmpty());
  EXPECT_EQ(about.findChild<QPushButton*>(QStringLiteral("OKButton"))->text(),
            QStringLiteral("&OK"));
}

// Each message of the operations, by the English text that its handler shows.
TEST(RussianTexts, EveryMessageOfTheOperationsHasItsRussianText) {
  struct Message {
    const char* english;
    const char* russian;
  };
  const Message messages[] = {
      {"%1: type two hexadecimal digits, such as %2",
       "%1: введите две шестнадцатеричные цифры, например %2"},
      {"Low fuse", "Младший конфигурационный байт"},
      {"High fuse", "Старший конфигурационный байт"},
      {"Extended fuse", "Дополнительный конфигурационный байт"},
      {"Lock bits", "Биты защиты"},
      {"Device is not recognized", "Устройство не опознано"},
      {"Device is not recognized, select from the list please",
       "Устройство не опознано, выберите из списка"},
      {"Controlles is not connected", "Контроллер не подключен"},
      {"The Fuses are set by default. To write them to the controller, use the Write button",
       "Конфигурационные ячейки установлены по умолчанию. Для записи в контроллер используйте "
       "кнопку Запись"},
      {"The Lock bits are set by default. To write them to the controller, use the Write button",
       "Биты защиты установлены по умолчанию. Для записи в контроллер используйте кнопку Запись"},
      {"Verification successful", "Верификация успешна"},
      {"Verification failed. Lock bits may be set",
       "Верификация не удалась. Возможно, установлены биты защиты"},
      {"Verification failed", "Верификация не удалась"},
      {"Fuses are written successfully", "Конфигурационные ячейки успешно записаны"},
      {"Writing failed. Lock bits may be set", "Ошибка записи. Возможно, установлены биты защиты"},
      {"Fuses are written. RSTDISBL is programmed: the chip no longer answers serial programming",
       "Конфигурационные ячейки записаны. RSTDISBL запрограммирован: контроллер больше не "
       "отвечает при последовательном программировании"},
      {"Fuses are written. debugWIRE is enabled: the chip no longer answers serial programming",
       "Конфигурационные ячейки записаны. Включён debugWIRE: контроллер больше не отвечает при "
       "последовательном программировании"},
      {"Fuses are written. SPIEN is unprogrammed: the chip no longer answers serial programming",
       "Конфигурационные ячейки записаны. SPIEN не запрограммирован: контроллер больше не "
       "отвечает при последовательном программировании"},
      {"Fuses are written. The chip now runs on a clock from the board (%1): it answers only "
       "with that clock present",
       "Конфигурационные ячейки записаны. Теперь контроллер тактируется от источника на плате "
       "(%1): он отвечает, только когда этот источник есть"},
      {"Lock bits are written successfully", "Биты защиты успешно записаны"},
      {"Writing failed. Lock bits may be already set",
       "Ошибка записи. Возможно, биты защиты уже установлены"},
      {"Chip erased successfully", "Стирание кристалла прошло успешно"},
      {"Chip erasing failed", "Ошибка стирания кристалла"},
      {"Reading failed. Lock bits may be set",
       "Чтение не удалось. Возможно, установлены биты защиты"},
      {"FLASH-memory is read successfully", "FLASH-память успешно считана"},
      {"EEPROM-memory is read successfully", "EEPROM-память успешно считана"},
      {"The file size exceeds the volume of Flash-memory of the controller",
       "Объем файла превышает объем Flash-памяти контроллера"},
      {"File is empty", "Файл пуст"},
      {"Flash-memory writting failed", "Ошибка записи Flash-памяти"},
      {"Flash-memory is written successfully", "Flash-память успешно записана"},
      {"The file size exceeds the volume of EEPROM-memory of the controller",
       "Объем файла превышает объем EEPROM-памяти контроллера"},
      {"EEPROM-memory writting failed", "Ошибка записи EEPROM-памяти"},
      {"EEPROM-memory is written successfully", "EEPROM-память успешно записана"},
      {"Error changing SCK speed", "Ошибка изменения скорости программирования"},
      {"Unknown controller", "Неизвестный контроллер"},
      {"The file could not be written", "Не удалось записать файл"},
      {"Line %1 of the file is not a valid Intel HEX record",
       "Строка %1 файла не является записью Intel HEX"},
      {"Line %1 of the file is not an Intel HEX record",
       "Строка %1 файла не содержит записи Intel HEX"},
      {"Line %1 of the file has a wrong checksum",
       "Строка %1 файла имеет неверную контрольную сумму"},
      {"The file has no end record and may be incomplete",
       "Файл не содержит записи конца и может быть неполным"},
      {"Cannot open file %1: no such file", "Не удаётся открыть файл %1: нет такого файла"},
      {"Cannot open file %1: permission denied", "Не удаётся открыть файл %1: доступ запрещён"},
      {"Cannot open file %1: not a regular file",
       "Не удаётся открыть файл %1: это не обычный файл"},
      {"Cannot open file %1: too large", "Не удаётся открыть файл %1: файл слишком большой"},
      {"Cannot read file %1", "Не удаётся прочитать файл %1"},
      {"Cannot write file %1: not a regular file",
       "Не удаётся записать файл %1: это не обычный файл"},
      {"Cannot tell the format of file %1: use .hex, .bin, .srec or .elf",
       "Не удаётся определить формат файла %1: используйте .hex, .bin, .srec или .elf"},
      {"File %1: S-record line %2 is not valid", "Файл %1: строка %2 не является записью S-record"},
      {"File %1: S-record line %2 has a wrong checksum",
       "Файл %1: строка %2 записи S-record имеет неверную контрольную сумму"},
      {"File %1: the count on S-record line %2 differs from the records before it",
       "Файл %1: счётчик в строке %2 записи S-record не совпадает с числом записей перед ней"},
      {"File %1 is not an AVR ELF file", "Файл %1 не является файлом ELF для AVR"},
      {"File %1 is a damaged or truncated ELF file",
       "Файл %1 — повреждённый или неполный файл ELF"},
      {"ELF files cannot be read by this build", "Эта сборка программы не читает файлы ELF"},
      {"The controller does not answer", "Контроллер не отвечает"},
      {"The programmer sent bytes that no frame asked for; nothing was taken from them",
       "Программатор прислал байты, которых не запрашивал ни один кадр; ничего из них не взято"},
      {"The programmer did not take the SCK and voltage settings again after it was plugged in",
       "Программатор после повторного подключения не принял заново настройки SCK и напряжения"},
      {"The programmer was disconnected", "Программатор отключён"},
      {"The chip answered at %1; SCK frequency set to %1",
       "Контроллер ответил на частоте %1; частота SCK установлена: %1"},
      {"Write anyway?", "Всё равно записать?"},
      {"EESAVE: keep EEPROM through a chip erase",
       "EESAVE: сохранять EEPROM при стирании кристалла"},
      {"it is a folder", "это папка"},
      {"No USB CDC ACM serial device (/dev/ttyACM*) was found",
       "Не найдено ни одного последовательного устройства USB CDC ACM (/dev/ttyACM*)"},
      {"Several programmers found; using %1", "Найдено несколько программаторов; используется %1"},
      {"Several programmers found; using %1 (%2)",
       "Найдено несколько программаторов; используется %1 (%2)"},
  };
  for (const Message& message : messages) {
    SCOPED_TRACE(message.english);
    EXPECT_EQ(QCoreApplication::translate("quintarel::TForm1", message.english),
              QString::fromUtf8(message.russian));
  }
}

// Every cause of a port that did not open: the command line's English words and the window's
// Russian ones, the port's own advice, the system's errors in our words, a state file's name and
// line kept as they are.
TEST(RussianTexts, EveryCauseOfAPortThatDidNotOpenIsSaidInBothLanguages) {
  using Cause = OpenFailure::Cause;
  const auto atLine = [](Cause cause, std::size_t line, std::string detail = {},
                         std::string detail2 = {}) {
    OpenFailure failure = OpenFailure::OfFile("/tmp/a.state", cause);
    failure.detail = std::move(detail);
    failure.detail2 = std::move(detail2);
    failure.line = line;
    return failure;
  };
  const struct {
    OpenFailure failure;
    std::string english;
    std::string russian;
  } cases[] = {
      {OpenFailure(), "cannot be opened", "не удаётся открыть"},
      {OpenFailure(Cause::NoDevice), "no such device",
       "Порт программатора не существует: подключён ли программатор?"},
      {OpenFailure(Cause::PermissionRefused), "permission refused",
       "Доступ к порту программатора запрещён"},
      {OpenFailure(Cause::PermissionRefused, "dialout"),
       "permission refused (the device belongs to group dialout; join that group and log in "
       "again)",
       "Доступ к порту программатора запрещён: вступите в группу dialout и войдите в систему "
       "заново"},
      {OpenFailure(Cause::Held), "held by another program",
       "Порт программатора занят другой программой"},
      {OpenFailure(Cause::Held, "minicom", "4242"),
       "held by another program (minicom, process 4242)",
       "Порт программатора занят другой программой: minicom (процесс 4242)"},
      {OpenFailure(Cause::NotSerialLine), "not a serial line", "это не последовательный порт"},
      {OpenFailure(Cause::ControllingTerminal),
       "the terminal this program runs in, not a programmer",
       "это терминал, в котором работает программа, а не программатор"},
      {OpenFailure(Cause::PseudoTerminalMaster),
       "the master side of a pseudo-terminal, not a serial line",
       "это ведущая сторона псевдотерминала, а не последовательный порт"},
      {OpenFailure::SystemError(EISDIR), std::strerror(EISDIR), "это папка"},
      {OpenFailure::SystemError(EIO), std::strerror(EIO), "устройство не отвечает"},
      {OpenFailure::SystemError(E2BIG), std::strerror(E2BIG), std::strerror(E2BIG)},
      {OpenFailure(Cause::SystemWords, "The semaphore timeout period has expired."),
       "The semaphore timeout period has expired.", "The semaphore timeout period has expired."},
      {OpenFailure(Cause::NoEmulatedDevice, "atmega8"), "no emulated device named \"atmega8\"",
       "нет эмулируемого устройства с именем «atmega8»"},
      {OpenFailure(Cause::BoardOptionsWithoutChip),
       "a programmer without a chip has no board options",
       "у программатора без кристалла нет параметров платы"},
      {OpenFailure(Cause::StateFileWithoutChip), "a programmer without a chip has no state file",
       "у программатора без кристалла нет файла состояния"},
      {OpenFailure(Cause::OtherEmulatorName, "sim:ATMega8"),
       "the emulated programmer of this run is sim:ATMega8",
       "эмулятор программатора в этом запуске — sim:ATMega8"},
      {OpenFailure(Cause::BoardOptionMissing), "a board option is missing after the last comma",
       "после последней запятой нет параметра платы"},
      {OpenFailure(Cause::UnknownBoardOption, "q"),
       "unknown board option \"q\" (the options are crystal=FREQUENCY and clock=FREQUENCY)",
       "неизвестный параметр платы «q» (параметры: crystal=ЧАСТОТА и clock=ЧАСТОТА)"},
      {OpenFailure(Cause::BoardOptionTwice, "crystal"), "the board option crystal is given twice",
       "параметр платы crystal указан дважды"},
      {OpenFailure(Cause::NotAFrequency, "16"),
       "\"16\" is not a frequency from 1Hz to 100MHz such as 16MHz or 32.768kHz",
       "«16» — не частота от 1Hz до 100MHz, например 16MHz или 32.768kHz"},
      {OpenFailure(Cause::CrystalAndClock),
       "a board drives XTAL1 from a crystal or from a clock, not from both",
       "плата подаёт на XTAL1 либо кварц, либо тактовый сигнал, но не оба сразу"},
      {atLine(Cause::NotRegularFile, 0), "/tmp/a.state: not a regular file",
       "/tmp/a.state: это не обычный файл"},
      {atLine(Cause::StateTooLarge, 0), "/tmp/a.state: too large for a chip state",
       "/tmp/a.state: слишком велик для состояния кристалла"},
      {atLine(Cause::StateUnreadable, 0), "/tmp/a.state: cannot be read",
       "/tmp/a.state: не удаётся прочитать"},
      {atLine(Cause::StateNotLockable, 0), "/tmp/a.state: cannot be locked",
       "/tmp/a.state: не удаётся заблокировать"},
      {atLine(Cause::StateInUse, 0),
       "/tmp/a.state: in use by another run of the emulated programmer",
       "/tmp/a.state: используется другим запуском эмулятора программатора"},
      {OpenFailure::OfFile("/tmp/a.state.lock", Cause::System, EISDIR),
       "/tmp/a.state.lock: " + std::string(std::strerror(EISDIR)), "/tmp/a.state.lock: это папка"},
      {atLine(Cause::NoDeviceLine, 0), "/tmp/a.state: no device line",
       "/tmp/a.state: нет строки устройства"},
      {atLine(Cause::DeviceLineNotOneName, 1),
       "/tmp/a.state: line 1: the device line needs exactly one name",
       "/tmp/a.state: строка 1: в строке устройства должно быть ровно одно имя"},
      {atLine(Cause::StateOfOtherDevice, 1, "ATTiny13", "ATMega8"),
       "/tmp/a.state: line 1: the state belongs to ATTiny13, not to ATMega8",
       "/tmp/a.state: строка 1: состояние принадлежит ATTiny13, а не ATMega8"},
      {atLine(Cause::ByteNotHex, 3), "/tmp/a.state: line 3: a byte is not two hexadecimal digits",
       "/tmp/a.state: строка 3: байт — не две шестнадцатеричные цифры"},
      {atLine(Cause::AddressOutsideFlash, 4),
       "/tmp/a.state: line 4: the address is outside the flash",
       "/tmp/a.state: строка 4: адрес вне flash-памяти"},
      {atLine(Cause::AddressOutsideEeprom, 5),
       "/tmp/a.state: line 5: the address is outside the eeprom",
       "/tmp/a.state: строка 5: адрес вне EEPROM-памяти"},
      {atLine(Cause::NotStateLine, 2), "/tmp/a.state: line 2: not a line of a chip state",
       "/tmp/a.state: строка 2: это не строка состояния кристалла"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(OpenFailureText(c.failure, OpenFailureWording::Reason), c.english);
    EXPECT_EQ(PortFailureText(c.failure), QString::fromUtf8(c.russian.c_str()));
  }
}

// At the edition's 1 MHz SCK, a write of the factory 1 MHz clock over the 8 MHz one is told in
// Russian once made, naming the fastest rate that still reaches the chip.
TEST(RussianTexts, AWriteThatNeedsASlowerSckSaysSoInRussian) {
  RussianForm w;
  w.ChooseDevice("ATMega8");  // the edition opens its port here and keeps it open
  w.Commit(ConfigByte::LF, QStringLiteral("E1"));
  w.dialogs.messages.clear();
  w.dialogs.AnswerQuestions({true});
  w.Press("WriteFuse");
  EXPECT_EQ(w.dialogs.messages,
            QStringList{QStringLiteral("Конфигурационные ячейки записаны. С новой тактовой "
                                       "частотой контроллеру нужна частота SCK не выше 250 кГц")});
  EXPECT_EQ(w.Chip().lowFuse, 0xE1);
}

TEST(RussianTexts, QtsOwnDialogTextsAreRussianWhereQtShipsThem) {
  const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(qtTranslations + QStringLiteral("/qtbase_ru.qm"))) {
    GTEST_SKIP() << "Qt's Russian translation is not installed";
  }
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"),
            QStringLiteral("&Имя файла:"));
}

}  // namespace
}  // namespace quintarel
