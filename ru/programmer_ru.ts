<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>quintarel::TAboutBox</name>
    <message>
        <source>About program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>QUINTAREL programmer</source>
        <translation>Программатор QUINTAREL </translation>
    </message>
    <message>
        <source>for AVR microcontrollers</source>
        <translation>для микроконтроллеров AVR</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Версия 2.0</translation>
    </message>
    <message>
        <source>Quintarel developers</source>
        <translation>Разработчики Quintarel</translation>
    </message>
    <message>
        <source>quintarel.example.org</source>
        <translation>quintarel.example.org</translation>
    </message>
    <message>
        <source>2013</source>
        <translation>2013 г.</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Версия 1.0</translation>
    </message>
    <message>
        <source>2011</source>
        <translation>2011 г.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>quintarel::TFlashForm</name>
    <message>
        <source>The file is too large to be shown</source>
        <translation>Файл слишком велик для показа</translation>
    </message>
    <message>
        <source>Flash content</source>
        <translation>Содержимое flash-памяти</translation>
    </message>
    <message>
        <source>EEPROM content</source>
        <translation>Содержимое eeprom-памяти</translation>
    </message>
    <message>
        <source>Firmware files *.hex|*.hex</source>
        <translation>Файлы прошивки *.hex|*.hex</translation>
    </message>
    <message>
        <source>EEPROM files *.eep|*.eep</source>
        <translation>Файлы EEPROM *.eep|*.eep</translation>
    </message>
    <message>
        <source>EEPROM files*.eep|*.eep</source>
        <translation>Файлы EEPROM*.eep|*.eep</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Intel HEX</source>
        <translation>Intel HEX</translation>
    </message>
    <message>
        <source>The file holds data beyond the largest memory of any chip (%1 bytes)</source>
        <translation>В файле есть данные за пределами самой большой памяти контроллеров (%1 байт)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Write to memory</source>
        <translation>&amp;Записать в память</translation>
    </message>
    <message>
        <source>&amp;Read from memory</source>
        <translation>&amp;Прочитать из памяти</translation>
    </message>
</context>
<context>
    <name>quintarel::TForm1</name>
    <message>
        <source>The Fuses are set by default. To write them to the controller, use the Write button</source>
        <translation>Конфигурационные ячейки установлены по умолчанию. Для записи в контроллер используйте кнопку Запись</translation>
    </message>
    <message>
        <source>The Lock bits are set by default. To write them to the controller, use the Write button</source>
        <translation>Биты защиты установлены по умолчанию. Для записи в контроллер используйте кнопку Запись</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Верификация успешна</translation>
    </message>
    <message>
        <source>Verification failed. Lock bits may be set</source>
        <translation>Верификация не удалась. Возможно, установлены биты защиты</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Верификация не удалась</translation>
    </message>
    <message>
        <source>Fuses are written successfully</source>
        <translation>Конфигурационные ячейки успешно записаны</translation>
    </message>
    <message>
        <source>Fuses are written. RSTDISBL is programmed: the chip no longer answers serial programming</source>
        <translation>Конфигурационные ячейки записаны. RSTDISBL запрограммирован: контроллер больше не отвечает при последовательном программировании</translation>
    </message>
    <message>
        <source>Fuses are written. debugWIRE is enabled: the chip no longer answers serial programming</source>
        <translation>Конфигурационные ячейки записаны. Включён debugWIRE: контроллер больше не отвечает при последовательном программировании</translation>
    </message>
    <message>
        <source>Fuses are written. SPIEN is unprogrammed: the chip no longer answers serial programming</source>
        <translation>Конфигурационные ячейки записаны. SPIEN не запрограммирован: контроллер больше не отвечает при последовательном программировании</translation>
    </message>
    <message>
        <source>Fuses are written. The chip now runs on a clock from the board (%1): it answers only with that clock present</source>
        <translation>Конфигурационные ячейки записаны. Теперь контроллер тактируется от источника на плате (%1): он отвечает, только когда этот источник есть</translation>
    </message>
    <message>
        <source>Fuses are written. The chip&apos;s new clock needs an SCK frequency of %1 or slower</source>
        <translation>Конфигурационные ячейки записаны. С новой тактовой частотой контроллеру нужна частота SCK не выше %1</translation>
    </message>
    <message>
        <source>Writing failed. Lock bits may be set</source>
        <translation>Ошибка записи. Возможно, установлены биты защиты</translation>
    </message>
    <message>
        <source>Lock bits are written successfully</source>
        <translation>Биты защиты успешно записаны</translation>
    </message>
    <message>
        <source>Writing failed. Lock bits may be already set</source>
        <translation>Ошибка записи. Возможно, биты защиты уже установлены</translation>
    </message>
    <message>
        <source>The programmer was disconnected</source>
        <translation>Программатор отключён</translation>
    </message>
    <message>
        <source>The controller does not answer</source>
        <translation>Контроллер не отвечает</translation>
    </message>
    <message>
        <source>Reading failed. Lock bits may be set</source>
        <translation>Чтение не удалось. Возможно, установлены биты защиты</translation>
    </message>
    <message>
        <source>Controlles is not connected</source>
        <translation>Контроллер не подключен</translation>
    </message>
    <message>
        <source>Device is not recognized</source>
        <translation>Устройство не опознано</translation>
    </message>
    <message>
        <source>Unknown controller</source>
        <translation>Неизвестный контроллер</translation>
    </message>
    <message>
        <source>Device is not recognized, select from the list please</source>
        <translation>Устройство не опознано, выберите из списка</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Сигнатура: %1</translation>
    </message>
    <message>
        <source>%1 controller is connected</source>
        <translation>Подключен контроллер %1</translation>
    </message>
    <message>
        <source>Quintarel for AVR</source>
        <translation>Quintarel for AVR</translation>
    </message>
    <message>
        <source>Line %1 of the file is not a valid Intel HEX record</source>
        <translation>Строка %1 файла не является записью Intel HEX</translation>
    </message>
    <message>
        <source>Line %1 of the file is not an Intel HEX record</source>
        <translation>Строка %1 файла не содержит записи Intel HEX</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Не удалось записать файл</translation>
    </message>
    <message>
        <source>No controller</source>
        <translation>Контроллер отсутствует</translation>
    </message>
    <message>
        <source>Process of executing</source>
        <translation>Процесс выполнения</translation>
    </message>
    <message>
        <source>Firmware files *.hex|*.hex</source>
        <translation>Файлы прошивки *.hex|*.hex</translation>
    </message>
    <message>
        <source>EEPROM files *.eep|*.eep</source>
        <translation>Файлы EEPROM *.eep|*.eep</translation>
    </message>
    <message>
        <source>Manual select of the connected controller’s type. The values of the fuses and lock bits are set by default</source>
        <translation>Выбор типа подключенного контроллера вручную. При этом значения конфигурационных ячеек и битов защиты устанавливаются по умолчанию</translation>
    </message>
    <message>
        <source>Autodetect of controller’s type; automatic reading of identifier, calibration cells, fuses and lock bits</source>
        <translation>Автоопределение типа контроллера, автоматическое считывание идентификатора, калибровочных и конфигурационных ячеек и битов защиты</translation>
    </message>
    <message>
        <source>Manual controller selection</source>
        <translation>Ручной выбор контроллера</translation>
    </message>
    <message>
        <source>SCK frequency</source>
        <translation>Частота тактового сигнала</translation>
    </message>
    <message>
        <source>SCK signal frequency</source>
        <translation>Частота сигнала SCK</translation>
    </message>
    <message>
        <source>1 MHz</source>
        <translation>1 МГц</translation>
    </message>
    <message>
        <source>250 kHz</source>
        <translation>250 кГц</translation>
    </message>
    <message>
        <source>50 kHz</source>
        <translation>50 кГц</translation>
    </message>
    <message>
        <source>10 kHz</source>
        <translation>10 кГц</translation>
    </message>
    <message>
        <source>2 kHz</source>
        <translation>2 кГц</translation>
    </message>
    <message>
        <source>Supply voltage</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>3.3 V</source>
        <translation>3,3 В</translation>
    </message>
    <message>
        <source>5 V</source>
        <translation>5 В</translation>
    </message>
    <message>
        <source>Identifier that is unique for each type of controller</source>
        <translation>Идентификатор, уникальный для каждого типа контроллера</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Отстутствует</translation>
    </message>
    <message>
        <source>Read identifier from the controller</source>
        <translation>Чтение идентификатора из контроллера</translation>
    </message>
    <message>
        <source>Calibration cells for adjusting frequency of the integrated RC-oscillator</source>
        <translation>Калибровочные ячейки для подстройки частоты встроенного RC-генератора</translation>
    </message>
    <message>
        <source>Calibration cells</source>
        <translation>Калибровочные ячейки</translation>
    </message>
    <message>
        <source>Read calibration cells from the controller</source>
        <translation>Чтение калибровочных ячеек из контроллера</translation>
    </message>
    <message>
        <source>Values of the fuses in form of separate bits and bytes in whole</source>
        <translation>Значения конфигурационных ячеек, представленные в виде отдельных битов и целого байта</translation>
    </message>
    <message>
        <source>Value of the lock cell in form of separate bits and byte in whole</source>
        <translation>Значение ячейки защиты, представленное в виде отдельных битов и целого байта</translation>
    </message>
    <message>
        <source>Fuse High Byte</source>
        <translation>Старший конфигурационный байт</translation>
    </message>
    <message>
        <source>Fuse Low Byte</source>
        <translation>Младший конфигурационный байт</translation>
    </message>
    <message>
        <source>Fuse Extended Byte</source>
        <translation>Дополнительный конфигурационный байт</translation>
    </message>
    <message>
        <source>High fuse value as a hexadecimal number</source>
        <translation>Значение старшего конфигурационного байта в виде шестнадцатиричного числа</translation>
    </message>
    <message>
        <source>Low fuse value as a hexadecimal number</source>
        <translation>Значение младшего конфигурационного байта в виде шестнадцатиричного числа</translation>
    </message>
    <message>
        <source>Extended fuse value as a hexadecimal number</source>
        <translation>Значение дополнительного конфигурационного байта в виде шестнадцатиричного числа</translation>
    </message>
    <message>
        <source>Read fuses from the controller</source>
        <translation>Чтение конфигурационных ячеек из контроллера</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Write fuses to the controller</source>
        <translation>Запись конфигурационных ячеек в контроллер</translation>
    </message>
    <message>
        <source>Verification the fuses</source>
        <translation>Верификация конфигурационных ячеек</translation>
    </message>
    <message>
        <source>Setting the default values of fuses for this type of controller</source>
        <translation>Установка конфигурационных ячеек по умолчанию для данного типа контроллера</translation>
    </message>
    <message>
        <source>Lock bits</source>
        <translation>Биты защиты</translation>
    </message>
    <message>
        <source>Lock byte value as a hexadecimal number</source>
        <translation>Значение байта защиты в виде шестнадцатиричного числа</translation>
    </message>
    <message>
        <source>Read lock bits from the controller</source>
        <translation>Чтение битов защиты из контроллера</translation>
    </message>
    <message>
        <source>Write lock bits to the controller</source>
        <translation>Запись битов защиты в контроллер</translation>
    </message>
    <message>
        <source>Verification the lock bits</source>
        <translation>Верификация битов защиты</translation>
    </message>
    <message>
        <source>Setting the default values of lock bits (no lock)</source>
        <translation>Установка битов защиты по умолчанию (нет защиты)</translation>
    </message>
    <message>
        <source>Full erase of the chip including flash-memory, EEPROM-memory and lock bits</source>
        <translation>Полное стирание кристалла включая flash-память, eeprom-память и биты защиты</translation>
    </message>
    <message>
        <source>Selecting a file for programming flash-memory of the controller, or to read from flash-memory of the controller</source>
        <translation>Выбор файла для программирования flash-памяти контроллера либо для чтения из flash-памяти контроллера</translation>
    </message>
    <message>
        <source>The file name for programming flash-memory of the controller, or to read from flash-memory of the controller</source>
        <translation>Имя файла для программирования flash-памяти контроллера либо для чтения из flash-памяти контроллера</translation>
    </message>
    <message>
        <source>Reading flash-memory of the controller to the selected file</source>
        <translation>Чтение flash-памяти контроллера в выбранный файл</translation>
    </message>
    <message>
        <source>Write the selected file to flash-memory of the controller</source>
        <translation>Запись выбранного файла в flash-память контроллера</translation>
    </message>
    <message>
        <source>Verification of flash-memory of the controller with the selected file</source>
        <translation>Верификация flash-памяти контроллера с выбранным файлом</translation>
    </message>
    <message>
        <source>Selecting a file for programming EEPROM-memory of the controller, or to read from EEPROM-memory of the controller</source>
        <translation>Выбор файла для программирования eeprom-памяти контроллера либо для чтения из eeprom-памяти контроллера</translation>
    </message>
    <message>
        <source>The file name for programming EEPROM-memory of the controller, or to read from EEPROM-memory of the controller</source>
        <translation>Имя файла для программирования eeprom-памяти контроллера либо для чтения из eeprom-памяти контроллера</translation>
    </message>
    <message>
        <source>Reading EEPROM-memory controller to the selected file</source>
        <translation>Чтение eeprom-памяти контроллера в выбранный файл</translation>
    </message>
    <message>
        <source>Write the selected file to EEPROM-memory of the controller</source>
        <translation>Запись выбранного файла в eeprom-память контроллера</translation>
    </message>
    <message>
        <source>Verification of EEPROM-memory of the controller with the selected file</source>
        <translation>Верификация eeprom-памяти контроллера с выбранным файлом</translation>
    </message>
    <message>
        <source>Reading flash-memory of the controller and display its contents on the screen</source>
        <translation>Чтение flash-памяти контроллера и вывод её содержимого на экран</translation>
    </message>
    <message>
        <source>Show the contents of the selected HEX file</source>
        <translation>Показать содержимое выбранного файла HEX</translation>
    </message>
    <message>
        <source>Reading EEPROM-memory of the controller and display its contents on the screen</source>
        <translation>Чтение eeprom-памяти контроллера и вывод её содержимого на экран</translation>
    </message>
    <message>
        <source>Show the contents of the selected EEP file</source>
        <translation>Показать содержимое выбранного файла EEP</translation>
    </message>
    <message>
        <source>The file size exceeds the volume of Flash-memory of the controller</source>
        <translation>Объем файла превышает объем Flash-памяти контроллера</translation>
    </message>
    <message>
        <source>Flash-memory writting failed</source>
        <translation>Ошибка записи Flash-памяти</translation>
    </message>
    <message>
        <source>Flash-memory is written successfully</source>
        <translation>Flash-память успешно записана</translation>
    </message>
    <message>
        <source>FLASH-memory is read successfully</source>
        <translation>FLASH-память успешно считана</translation>
    </message>
    <message>
        <source>The file size exceeds the volume of EEPROM-memory of the controller</source>
        <translation>Объем файла превышает объем EEPROM-памяти контроллера</translation>
    </message>
    <message>
        <source>EEPROM-memory writting failed</source>
        <translation>Ошибка записи EEPROM-памяти</translation>
    </message>
    <message>
        <source>EEPROM-memory is written successfully</source>
        <translation>EEPROM-память успешно записана</translation>
    </message>
    <message>
        <source>EEPROM-memory is read successfully</source>
        <translation>EEPROM-память успешно считана</translation>
    </message>
    <message>
        <source>File is empty</source>
        <translation>Файл пуст</translation>
    </message>
    <message>
        <source>Chip erasing failed</source>
        <translation>Ошибка стирания кристалла</translation>
    </message>
    <message>
        <source>Chip erased successfully</source>
        <translation>Стирание кристалла прошло успешно</translation>
    </message>
    <message>
        <source>Error changing SCK speed</source>
        <translation>Ошибка изменения скорости программирования</translation>
    </message>
    <message>
        <source>Error changing supply voltage</source>
        <translation>Ошибка изменения напряжения питания</translation>
    </message>
    <message>
        <source>The programmer&apos;s port does not exist: is the programmer plugged in?</source>
        <translation>Порт программатора не существует: подключён ли программатор?</translation>
    </message>
    <message>
        <source>Access to the programmer&apos;s port is refused</source>
        <translation>Доступ к порту программатора запрещён</translation>
    </message>
    <message>
        <source>Access to the programmer&apos;s port is refused: join the group %1 and log in again</source>
        <translation>Доступ к порту программатора запрещён: вступите в группу %1 и войдите в систему заново</translation>
    </message>
    <message>
        <source>The programmer&apos;s port is held by another program</source>
        <translation>Порт программатора занят другой программой</translation>
    </message>
    <message>
        <source>The programmer&apos;s port is held by another program: %1 (process %2)</source>
        <translation>Порт программатора занят другой программой: %1 (процесс %2)</translation>
    </message>
    <message>
        <source> — emulated programmer</source>
        <translation> — эмулятор программатора</translation>
    </message>
    <message>
        <source>Cannot open file %1: no such file</source>
        <translation>Не удаётся открыть файл %1: нет такого файла</translation>
    </message>
    <message>
        <source>Cannot open file %1: permission denied</source>
        <translation>Не удаётся открыть файл %1: доступ запрещён</translation>
    </message>
    <message>
        <source>Cannot open file %1: not a regular file</source>
        <translation>Не удаётся открыть файл %1: это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot open file %1: too large</source>
        <translation>Не удаётся открыть файл %1: файл слишком большой</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Не удаётся прочитать файл %1</translation>
    </message>
    <message>
        <source>Line %1 of the file has a wrong checksum</source>
        <translation>Строка %1 файла имеет неверную контрольную сумму</translation>
    </message>
    <message>
        <source>The file has no end record and may be incomplete</source>
        <translation>Файл не содержит записи конца и может быть неполным</translation>
    </message>
    <message>
        <source>Cannot write file %1: not a regular file</source>
        <translation>Не удаётся записать файл %1: это не обычный файл</translation>
    </message>
    <message>
        <source>CKSEL%1: clock source select, bit %1</source>
        <translation>CKSEL%1: выбор источника тактового сигнала, бит %1</translation>
    </message>
    <message>
        <source>SUT%1: start-up time select, bit %1</source>
        <translation>SUT%1: выбор времени запуска, бит %1</translation>
    </message>
    <message>
        <source>BODLEVEL%1: brown-out detection level, bit %1</source>
        <translation>BODLEVEL%1: порог детектора пониженного питания, бит %1</translation>
    </message>
    <message>
        <source>ULPOSCSEL%1: frequency of the ultra-low-power oscillator, bit %1</source>
        <translation>ULPOSCSEL%1: частота сверхмаломощного генератора, бит %1</translation>
    </message>
    <message>
        <source>BODPD%1: brown-out detection in sleep modes, bit %1</source>
        <translation>BODPD%1: контроль питания в режимах сна, бит %1</translation>
    </message>
    <message>
        <source>BODACT%1: brown-out detection while active, bit %1</source>
        <translation>BODACT%1: контроль питания в активном режиме, бит %1</translation>
    </message>
    <message>
        <source>SUT: start-up time select</source>
        <translation>SUT: выбор времени запуска</translation>
    </message>
    <message>
        <source>CFD: clock failure detection</source>
        <translation>CFD: обнаружение отказа тактового генератора</translation>
    </message>
    <message>
        <source>HWBE: the HWB pin starts the boot loader after reset</source>
        <translation>HWBE: вывод HWB запускает загрузчик после сброса</translation>
    </message>
    <message>
        <source>%1: the level of the PSC outputs while reset holds</source>
        <translation>%1: уровень выходов PSC во время сброса</translation>
    </message>
    <message>
        <source>%1: the PSC outputs stay inactive through a reset</source>
        <translation>%1: выходы PSC остаются неактивными при сбросе</translation>
    </message>
    <message>
        <source>BOOTSZ%1: boot section size, bit %1</source>
        <translation>BOOTSZ%1: размер загрузочной области, бит %1</translation>
    </message>
    <message>
        <source>LOCKBIT1: programmed, flash and EEPROM can no longer be programmed (lock mode 2)</source>
        <translation>LOCKBIT1: запрограммирован — flash и EEPROM больше нельзя программировать (режим защиты 2)</translation>
    </message>
    <message>
        <source>LOCKBIT2: programmed with LOCKBIT1, flash and EEPROM can no longer be read or verified either (lock mode 3)</source>
        <translation>LOCKBIT2: запрограммирован вместе с LOCKBIT1 — flash и EEPROM больше нельзя и читать или верифицировать (режим защиты 3)</translation>
    </message>
    <message>
        <source>%1: what SPM and LPM may do in the application section</source>
        <translation>%1: что разрешено командам SPM и LPM в области приложения</translation>
    </message>
    <message>
        <source>%1: what SPM and LPM may do in the boot loader section</source>
        <translation>%1: что разрешено командам SPM и LPM в области загрузчика</translation>
    </message>
    <message>
        <source>CKDIV8: divide the clock by 8</source>
        <translation>CKDIV8: делить тактовую частоту на 8</translation>
    </message>
    <message>
        <source>CKOUT: put the system clock out on the CLKO pin</source>
        <translation>CKOUT: выводить системную частоту на вывод CLKO</translation>
    </message>
    <message>
        <source>CKOPT: full rail-to-rail swing of the crystal oscillator</source>
        <translation>CKOPT: полный размах колебаний кварцевого генератора</translation>
    </message>
    <message>
        <source>PLLCK: the PLL as the system clock</source>
        <translation>PLLCK: системная частота от ФАПЧ</translation>
    </message>
    <message>
        <source>BODEN: enable brown-out detection</source>
        <translation>BODEN: включить детектор пониженного питания</translation>
    </message>
    <message>
        <source>BODLEVEL: brown-out detection level</source>
        <translation>BODLEVEL: порог детектора пониженного питания</translation>
    </message>
    <message>
        <source>SPIEN: serial programming enabled; it cannot be changed over this link</source>
        <translation>SPIEN: последовательное программирование разрешено; через этот программатор не изменяется</translation>
    </message>
    <message>
        <source>SPIEN: serial programming enabled; unprogrammed, it ends serial programming</source>
        <translation>SPIEN: последовательное программирование разрешено; незапрограммированный SPIEN прекращает последовательное программирование</translation>
    </message>
    <message>
        <source>RSTDISBL: the RESET pin becomes an I/O pin, which ends serial programming</source>
        <translation>RSTDISBL: вывод RESET становится линией ввода-вывода, что прекращает последовательное программирование</translation>
    </message>
    <message>
        <source>DWEN: debugWIRE on the RESET pin, which ends serial programming</source>
        <translation>DWEN: debugWIRE на выводе RESET, что прекращает последовательное программирование</translation>
    </message>
    <message>
        <source>EESAVE: keep EEPROM through a chip erase</source>
        <translation>EESAVE: сохранять EEPROM при стирании кристалла</translation>
    </message>
    <message>
        <source>WDTON: the watchdog timer always on</source>
        <translation>WDTON: сторожевой таймер всегда включён</translation>
    </message>
    <message>
        <source>SELFPRGEN: let the program write the flash (SPM)</source>
        <translation>SELFPRGEN: разрешить программе запись flash (SPM)</translation>
    </message>
    <message>
        <source>BOOTRST: start at the boot loader after reset, not at address 0</source>
        <translation>BOOTRST: после сброса начинать с загрузчика, а не с адреса 0</translation>
    </message>
    <message>
        <source>JTAGEN: enable the JTAG interface</source>
        <translation>JTAGEN: включить интерфейс JTAG</translation>
    </message>
    <message>
        <source>%1: on-chip debugging over JTAG</source>
        <translation>%1: внутрисхемная отладка через JTAG</translation>
    </message>
    <message>
        <source>M103C: ATmega103 compatibility mode</source>
        <translation>M103C: режим совместимости с ATmega103</translation>
    </message>
    <message>
        <source>M161C: ATmega161 compatibility mode</source>
        <translation>M161C: режим совместимости с ATmega161</translation>
    </message>
    <message>
        <source>S8515C: AT90S8515 compatibility mode</source>
        <translation>S8515C: режим совместимости с AT90S8515</translation>
    </message>
    <message>
        <source>S8535C: AT90S8535 compatibility mode</source>
        <translation>S8535C: режим совместимости с AT90S8535</translation>
    </message>
    <message>
        <source>RESERVED: leave it unprogrammed</source>
        <translation>RESERVED: оставить незапрограммированным</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 кГц</translation>
    </message>
    <message>
        <source>RSTDISBL programmed: the RESET pin becomes an I/O pin, and serial programming is no longer possible (only high-voltage programming recovers the chip)</source>
        <translation>RSTDISBL запрограммирован: вывод RESET становится линией ввода-вывода, и последовательное программирование больше невозможно (восстановить кристалл можно только высоковольтным программированием)</translation>
    </message>
    <message>
        <source>DWEN programmed: debugWIRE takes the RESET pin over, and serial programming is no longer possible (only high-voltage programming recovers the chip)</source>
        <translation>DWEN запрограммирован: debugWIRE занимает вывод RESET, и последовательное программирование больше невозможно (восстановить кристалл можно только высоковольтным программированием)</translation>
    </message>
    <message>
        <source>SPIEN unprogrammed: the chip switches serial programming off, and it is no longer possible (only high-voltage programming recovers the chip)</source>
        <translation>SPIEN не запрограммирован: кристалл отключает последовательное программирование, и оно больше невозможно (восстановить кристалл можно только высоковольтным программированием)</translation>
    </message>
    <message>
        <source>The new clock source is an external crystal or clock: the chip answers only with it present</source>
        <translation>Новый источник тактового сигнала — внешний кварц или генератор: кристалл отвечает только при его наличии</translation>
    </message>
    <message>
        <source>The new clock is too slow for the SCK frequency chosen now: the chip answers only at a quarter of its clock or slower</source>
        <translation>Новая тактовая частота слишком мала для выбранной частоты SCK: кристалл отвечает только при четверти своей частоты или медленнее</translation>
    </message>
    <message>
        <source>Lock mode 2: flash and EEPROM can no longer be programmed, until a chip erase</source>
        <translation>Режим защиты 2: flash и EEPROM больше нельзя программировать до стирания кристалла</translation>
    </message>
    <message>
        <source>Lock mode 3: flash and EEPROM can no longer be programmed or verified, until a chip erase</source>
        <translation>Режим защиты 3: flash и EEPROM больше нельзя программировать и верифицировать до стирания кристалла</translation>
    </message>
    <message>
        <source>low fuse</source>
        <translation>младший конфигурационный байт</translation>
    </message>
    <message>
        <source>high fuse</source>
        <translation>старший конфигурационный байт</translation>
    </message>
    <message>
        <source>extended fuse</source>
        <translation>дополнительный конфигурационный байт</translation>
    </message>
    <message>
        <source>lock byte</source>
        <translation>байт защиты</translation>
    </message>
    <message>
        <source>Internal RC oscillator %1</source>
        <translation>Встроенный RC-генератор %1</translation>
    </message>
    <message>
        <source>Internal 128 kHz oscillator</source>
        <translation>Встроенный генератор 128 кГц</translation>
    </message>
    <message>
        <source>Internal 32 kHz ultra-low-power oscillator</source>
        <translation>Встроенный сверхмаломощный генератор 32 кГц</translation>
    </message>
    <message>
        <source>PLL %1</source>
        <translation>ФАПЧ %1</translation>
    </message>
    <message>
        <source>External clock</source>
        <translation>Внешний тактовый сигнал</translation>
    </message>
    <message>
        <source>External crystal or resonator</source>
        <translation>Внешний кварц или резонатор</translation>
    </message>
    <message>
        <source>External low-frequency crystal</source>
        <translation>Внешний низкочастотный кварц</translation>
    </message>
    <message>
        <source>External RC oscillator</source>
        <translation>Внешний RC-генератор</translation>
    </message>
    <message>
        <source>A reserved clock setting</source>
        <translation>Зарезервированная настройка тактирования</translation>
    </message>
    <message>
        <source>%1, divided by %2</source>
        <translation>%1, делённая на %2</translation>
    </message>
    <message>
        <source>%1, divided by %2: %3</source>
        <translation>%1, делённая на %2: %3</translation>
    </message>
    <message>
        <source>This write changes:</source>
        <translation>Эта запись изменит:</translation>
    </message>
    <message>
        <source>bit %1</source>
        <translation>бит %1</translation>
    </message>
    <message>
        <source>  %1 (%2, bit %3): %4</source>
        <translation>  %1 (%2, бит %3): %4</translation>
    </message>
    <message>
        <source>programmed</source>
        <translation>запрограммирован</translation>
    </message>
    <message>
        <source>unprogrammed</source>
        <translation>не запрограммирован</translation>
    </message>
    <message>
        <source>The clock: %1, instead of %2</source>
        <translation>Тактирование: %1 вместо %2</translation>
    </message>
    <message>
        <source>Dangerous:</source>
        <translation>Опасно:</translation>
    </message>
    <message>
        <source>Write anyway?</source>
        <translation>Всё равно записать?</translation>
    </message>
    <message>
        <source>The chip answered at %1; SCK frequency set to %1</source>
        <translation>Контроллер ответил на частоте %1; частота SCK установлена: %1</translation>
    </message>
    <message>
        <source>%1, bit %2</source>
        <translation>%1, бит %2</translation>
    </message>
    <message>
        <source>%1, %2, bit %3</source>
        <translation>%1, %2, бит %3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>часть его пути — не папка</translation>
    </message>
    <message>
        <source>it is not a serial line</source>
        <translation>это не последовательный порт</translation>
    </message>
    <message>
        <source>the device does not answer</source>
        <translation>устройство не отвечает</translation>
    </message>
    <message>
        <source>its links run in a circle</source>
        <translation>его ссылки замкнуты в круг</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>его имя слишком длинное</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>он на файловой системе только для чтения</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>открыто слишком много файлов</translation>
    </message>
    <message>
        <source>it cannot be used as a serial line</source>
        <translation>его нельзя использовать как последовательный порт</translation>
    </message>
    <message>
        <source>not a serial line</source>
        <translation>это не последовательный порт</translation>
    </message>
    <message>
        <source>the terminal this program runs in, not a programmer</source>
        <translation>это терминал, в котором работает программа, а не программатор</translation>
    </message>
    <message>
        <source>the master side of a pseudo-terminal, not a serial line</source>
        <translation>это ведущая сторона псевдотерминала, а не последовательный порт</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>не удаётся открыть</translation>
    </message>
    <message>
        <source>no emulated device named &quot;%1&quot;</source>
        <translation>нет эмулируемого устройства с именем «%1»</translation>
    </message>
    <message>
        <source>a programmer without a chip has no board options</source>
        <translation>у программатора без кристалла нет параметров платы</translation>
    </message>
    <message>
        <source>a programmer without a chip has no state file</source>
        <translation>у программатора без кристалла нет файла состояния</translation>
    </message>
    <message>
        <source>the emulated programmer of this run is %1</source>
        <translation>эмулятор программатора в этом запуске — %1</translation>
    </message>
    <message>
        <source>a board option is missing after the last comma</source>
        <translation>после последней запятой нет параметра платы</translation>
    </message>
    <message>
        <source>unknown board option &quot;%1&quot; (the options are crystal=FREQUENCY and clock=FREQUENCY)</source>
        <translation>неизвестный параметр платы «%1» (параметры: crystal=ЧАСТОТА и clock=ЧАСТОТА)</translation>
    </message>
    <message>
        <source>the board option %1 is given twice</source>
        <translation>параметр платы %1 указан дважды</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency from 1Hz to 100MHz such as 16MHz or 32.768kHz</source>
        <translation>«%1» — не частота от 1Hz до 100MHz, например 16MHz или 32.768kHz</translation>
    </message>
    <message>
        <source>a board drives XTAL1 from a crystal or from a clock, not from both</source>
        <translation>плата подаёт на XTAL1 либо кварц, либо тактовый сигнал, но не оба сразу</translation>
    </message>
    <message>
        <source>no device line</source>
        <translation>нет строки устройства</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>cannot be locked</source>
        <translation>не удаётся заблокировать</translation>
    </message>
    <message>
        <source>in use by another run of the emulated programmer</source>
        <translation>используется другим запуском эмулятора программатора</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>too large for a chip state</source>
        <translation>слишком велик для состояния кристалла</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не удаётся прочитать</translation>
    </message>
    <message>
        <source>the device line needs exactly one name</source>
        <translation>в строке устройства должно быть ровно одно имя</translation>
    </message>
    <message>
        <source>the state belongs to %1, not to %2</source>
        <translation>состояние принадлежит %1, а не %2</translation>
    </message>
    <message>
        <source>a byte is not two hexadecimal digits</source>
        <translation>байт — не две шестнадцатеричные цифры</translation>
    </message>
    <message>
        <source>the address is outside the flash</source>
        <translation>адрес вне flash-памяти</translation>
    </message>
    <message>
        <source>the address is outside the eeprom</source>
        <translation>адрес вне EEPROM-памяти</translation>
    </message>
    <message>
        <source>not a line of a chip state</source>
        <translation>это не строка состояния кристалла</translation>
    </message>
    <message>
        <source>no %1 line</source>
        <translation>нет строки %1</translation>
    </message>
    <message>
        <source>the file ends before its end line: it was cut short</source>
        <translation>файл обрывается до завершающей строки: он обрезан</translation>
    </message>
    <message>
        <source>the file does not match its end line: it was cut or changed</source>
        <translation>файл не сходится со своей завершающей строкой: он обрезан или изменён</translation>
    </message>
    <message>
        <source>The programmer sent bytes that no frame asked for; nothing was taken from them</source>
        <translation>Программатор прислал байты, которых не запрашивал ни один кадр; ничего из них не взято</translation>
    </message>
    <message>
        <source>The programmer did not take the SCK and voltage settings again after it was plugged in</source>
        <translation>Программатор после повторного подключения не принял заново настройки SCK и напряжения</translation>
    </message>
    <message>
        <source>First difference at 0x%1: file %2, chip %3</source>
        <translation>Первое расхождение по адресу 0x%1: в файле %2, в кристалле %3</translation>
    </message>
    <message>
        <source>; 1 byte differs</source>
        <translation>; различается 1 байт</translation>
    </message>
    <message>
        <source>; %1 bytes differ</source>
        <translation>; различающихся байтов: %1</translation>
    </message>
    <message>
        <source>Operation cancelled: the flash memory is only partly written</source>
        <translation>Операция отменена: флеш-память записана лишь частично</translation>
    </message>
    <message>
        <source>Operation cancelled: the EEPROM memory is only partly written</source>
        <translation>Операция отменена: EEPROM-память записана лишь частично</translation>
    </message>
    <message>
        <source>Operation cancelled: the fuses may be only partly written</source>
        <translation>Операция отменена: фьюзы могли быть записаны лишь частично</translation>
    </message>
    <message>
        <source>Operation cancelled: the lock bits may be written</source>
        <translation>Операция отменена: биты защиты могли быть записаны</translation>
    </message>
    <message>
        <source>Operation cancelled: the chip may be only partly erased</source>
        <translation>Операция отменена: микросхема могла быть стёрта лишь частично</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cannot tell the format of file %1: use .hex, .bin, .srec or .elf</source>
        <translation>Не удаётся определить формат файла %1: используйте .hex, .bin, .srec или .elf</translation>
    </message>
    <message>
        <source>File %1: S-record line %2 is not valid</source>
        <translation>Файл %1: строка %2 не является записью S-record</translation>
    </message>
    <message>
        <source>File %1: S-record line %2 has a wrong checksum</source>
        <translation>Файл %1: строка %2 записи S-record имеет неверную контрольную сумму</translation>
    </message>
    <message>
        <source>File %1: the count on S-record line %2 differs from the records before it</source>
        <translation>Файл %1: счётчик в строке %2 записи S-record не совпадает с числом записей перед ней</translation>
    </message>
    <message>
        <source>File %1 is not an AVR ELF file</source>
        <translation>Файл %1 не является файлом ELF для AVR</translation>
    </message>
    <message>
        <source>File %1 is a damaged or truncated ELF file</source>
        <translation>Файл %1 — повреждённый или неполный файл ELF</translation>
    </message>
    <message>
        <source>ELF files cannot be read by this build</source>
        <translation>Эта сборка программы не читает файлы ELF</translation>
    </message>
    <message>
        <source>No USB CDC ACM serial device (/dev/ttyACM*) was found</source>
        <translation>Не найдено ни одного последовательного устройства USB CDC ACM (/dev/ttyACM*)</translation>
    </message>
    <message>
        <source>Several programmers found; using %1</source>
        <translation>Найдено несколько программаторов; используется %1</translation>
    </message>
    <message>
        <source>Several programmers found; using %1 (%2)</source>
        <translation>Найдено несколько программаторов; используется %1 (%2)</translation>
    </message>
    <message>
        <source>The file also holds fuse bytes: %1. Write them too?</source>
        <translation>Файл содержит также фьюзы: %1. Записать и их?</translation>
    </message>
    <message>
        <source>The file also holds lock bits: LB=%1. Write them too?</source>
        <translation>Файл содержит также биты защиты: LB=%1. Записать и их?</translation>
    </message>
    <message>
        <source>All image files (Intel HEX, binary, S-record, ELF)|*.hex *.eep *.ihx *.bin *.srec *.s19 *.s28 *.s37 *.elf</source>
        <translation>Все файлы образов (Intel HEX, двоичные, S-record, ELF)|*.hex *.eep *.ihx *.bin *.srec *.s19 *.s28 *.s37 *.elf</translation>
    </message>
    <message>
        <source>All files|*</source>
        <translation>Все файлы|*</translation>
    </message>
    <message>
        <source>The attached chip is an %1 (%2), not the chosen %3</source>
        <translation>Подключена микросхема %1 (%2), а не выбранная %3</translation>
    </message>
    <message>
        <source>The attached chip is an %1 (%2), not the chosen %3. Write anyway?</source>
        <translation>Подключена микросхема %1 (%2), а не выбранная %3. Всё равно записать?</translation>
    </message>
    <message>
        <source>The attached chip is an unknown chip, signature %1, not the chosen %2</source>
        <translation>Подключена неизвестная микросхема с сигнатурой %1, а не выбранная %2</translation>
    </message>
    <message>
        <source>The attached chip is an unknown chip, signature %1, not the chosen %2. Write anyway?</source>
        <translation>Подключена неизвестная микросхема с сигнатурой %1, а не выбранная %2. Всё равно записать?</translation>
    </message>
    <message>
        <source>The chip is locked (LB=%1): erase it first</source>
        <translation>Микросхема защищена (LB=%1): сначала сотрите её</translation>
    </message>
    <message>
        <source>%1: type two hexadecimal digits, such as %2</source>
        <translation>%1: введите две шестнадцатеричные цифры, например %2</translation>
    </message>
    <message>
        <source>Low fuse</source>
        <translation>Младший конфигурационный байт</translation>
    </message>
    <message>
        <source>High fuse</source>
        <translation>Старший конфигурационный байт</translation>
    </message>
    <message>
        <source>Extended fuse</source>
        <translation>Дополнительный конфигурационный байт</translation>
    </message>
    <message>
        <source>Cannot use file %1: it holds this run&apos;s emulated chip state</source>
        <translation>Нельзя использовать файл %1: в нём состояние эмулируемого кристалла этого запуска</translation>
    </message>
    <message>
        <source>Cannot use file %1: it is the lock file of this run&apos;s emulated chip state</source>
        <translation>Нельзя использовать файл %1: это файл блокировки состояния эмулируемого кристалла этого запуска</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Не удаётся записать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Не удаётся записать файл %1</translation>
    </message>
    <message>
        <source>File %1 exists. Replace it?</source>
        <translation>Файл %1 существует. Заменить его?</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>его папка не существует</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the operation is not permitted</source>
        <translation>операция не разрешена</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>файл был бы больше, чем допускает система</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>диск сообщил об ошибке ввода-вывода</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>он занят</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>No file is chosen: choose one or type its name first</source>
        <translation>Файл не выбран: выберите его или введите его имя</translation>
    </message>
    <message>
        <source>Writing failed: the chip reads back other fuse bytes</source>
        <translation>Ошибка записи: микросхема возвращает другие значения фьюзов</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Стирание</translation>
    </message>
    <message>
        <source>Writing flash</source>
        <translation>Запись flash</translation>
    </message>
    <message>
        <source>Writing EEPROM</source>
        <translation>Запись EEPROM</translation>
    </message>
    <message>
        <source>Verifying flash</source>
        <translation>Верификация flash</translation>
    </message>
    <message>
        <source>Verifying EEPROM</source>
        <translation>Верификация EEPROM</translation>
    </message>
    <message>
        <source>Reading flash</source>
        <translation>Чтение flash</translation>
    </message>
    <message>
        <source>Reading EEPROM</source>
        <translation>Чтение EEPROM</translation>
    </message>
    <message>
        <source>%1: %2 of %3 bytes</source>
        <translation>%1: %2 из %3 байт</translation>
    </message>
    <message>
        <source>%1: %2 of %3 KB</source>
        <translation>%1: %2 из %3 КБ</translation>
    </message>
    <message>
        <source>&amp;Autodetect</source>
        <translation>&amp;Автоопределение</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <comment>identifier</comment>
        <translation>&amp;Чтение</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <comment>calibration cells</comment>
        <translation>&amp;Чтение</translation>
    </message>
    <message>
        <source>&amp;Fuses</source>
        <translation>&amp;Конфигурационные ячейки</translation>
    </message>
    <message>
        <source>Loc&amp;k Byte</source>
        <translation>&amp;Ячейка защиты</translation>
    </message>
    <message>
        <source>&amp;Programming</source>
        <translation>&amp;Программирование</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <comment>fuses</comment>
        <translation>&amp;Чтение</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <comment>fuses</comment>
        <translation>&amp;Запись</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <comment>fuses</comment>
        <translation>&amp;Верификация</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <comment>fuses</comment>
        <translation>По &amp;умолчанию</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <comment>lock bits</comment>
        <translation>Чте&amp;ние</translation>
    </message>
    <message>
        <source>Wr&amp;ite</source>
        <comment>lock bits</comment>
        <translation>Запис&amp;ь</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <comment>lock bits</comment>
        <translation>Ве&amp;рификация</translation>
    </message>
    <message>
        <source>Defa&amp;ult</source>
        <comment>lock bits</comment>
        <translation>По умо&amp;лчанию</translation>
    </message>
    <message>
        <source>&amp;Chip Erase</source>
        <translation>&amp;Стирание кристалла</translation>
    </message>
    <message>
        <source>Automatically erase the chip &amp;before programming</source>
        <translation>Стирать кристалл &amp;перед записью</translation>
    </message>
    <message>
        <source>Verify after progra&amp;mming</source>
        <translation>Пров&amp;ерить после записи</translation>
    </message>
    <message>
        <source>FLASH Pro&amp;gramming</source>
        <translation>Програ&amp;ммирование FLASH</translation>
    </message>
    <message>
        <source>&amp;EEPROM Programming</source>
        <translation>Про&amp;граммирование EEPROM</translation>
    </message>
    <message>
        <source>&amp;HEX File</source>
        <translation>&amp;Файл HEX</translation>
    </message>
    <message>
        <source>Read to fi&amp;le</source>
        <translation>Ч&amp;тение</translation>
    </message>
    <message>
        <source>Wri&amp;te</source>
        <translation>Зап&amp;ись</translation>
    </message>
    <message>
        <source>Verif&amp;y</source>
        <translation>Верифика&amp;ция</translation>
    </message>
    <message>
        <source>&amp;EEP File</source>
        <translation>Фа&amp;йл EEP</translation>
    </message>
    <message>
        <source>Read to scree&amp;n</source>
        <translation>Чтение на &amp;экран</translation>
    </message>
    <message>
        <source>&amp;Show content</source>
        <translation>Показать &amp;содержимое</translation>
    </message>
    <message>
        <source>The programmer&apos;s port: Automatic takes the first USB CDC ACM device, or the port the program was started on</source>
        <translation>Порт программатора: «Автоматически» берёт первое устройство USB CDC ACM или порт, с которым программа запущена</translation>
    </message>
    <message>
        <source>P&amp;ort</source>
        <translation>П&amp;орт</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
</context>
</TS>
