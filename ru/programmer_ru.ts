<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>quintarel::TAboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Версия 1.0</translation>
    </message>
    <message>
        <source>2011</source>
        <translation>2011 г.</translation>
    </message>
</context>
<context>
    <name>quintarel::TFlashForm</name>
    <message>
        <source>The file is too large to be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware files *.hex|*.hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM files *.eep|*.eep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM files*.eep|*.eep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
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
        <source>The file could not be written</source>
        <translation>Не удалось записать файл</translation>
    </message>
    <message>
        <source>Illegal number format</source>
        <translation>Неверный формат числа</translation>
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
        <source>Autodetect</source>
        <translation>Автоопределение</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.3 V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 V</source>
        <translation type="unfinished"></translation>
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
        <source>Read</source>
        <translation>Чтение</translation>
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
        <source>Fuses</source>
        <translation>Конфигурационные ячейки</translation>
    </message>
    <message>
        <source>Values of the fuses in form of separate bits and bytes in whole</source>
        <translation>Значения конфигурационных ячеек, представленные в виде отдельных битов и целого байта</translation>
    </message>
    <message>
        <source>Lock Byte</source>
        <translation>Ячейка защиты</translation>
    </message>
    <message>
        <source>Value of the lock cell in form of separate bits and byte in whole</source>
        <translation>Значение ячейки защиты, представленное в виде отдельных битов и целого байта</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Программирование</translation>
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
        <source>Verify</source>
        <translation>Верификация</translation>
    </message>
    <message>
        <source>Verification the fuses</source>
        <translation>Верификация конфигурационных ячеек</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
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
        <source>Chip Erase</source>
        <translation>Стирание кристалла</translation>
    </message>
    <message>
        <source>Full erase of the chip including flash-memory, EEPROM-memory and lock bits</source>
        <translation>Полное стирание кристалла включая flash-память, eeprom-память и биты защиты</translation>
    </message>
    <message>
        <source>Automatically erase the chip before programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLASH Programming</source>
        <translation>Программирование FLASH</translation>
    </message>
    <message>
        <source>EEPROM Programming</source>
        <translation>Программирование EEPROM</translation>
    </message>
    <message>
        <source>HEX File</source>
        <translation>Файл HEX</translation>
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
        <source>Read to file</source>
        <translation>Чтение</translation>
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
        <source>EEP File</source>
        <translation>Файл EEP</translation>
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
        <source>Read to screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading flash-memory of the controller and display its contents on the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the contents of the selected HEX file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading EEPROM-memory of the controller and display its contents on the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the contents of the selected EEP file</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
</context>
</TS>
