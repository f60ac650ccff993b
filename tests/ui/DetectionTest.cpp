// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cstdint>

#include "emulator/ProgrammerLineOpener.h"
#include "tests/link/FakePortFinder.h"
#include "tests/ui/FormFixture.h"
#include "tests/ui/WireScript.h"
#include "ui/QtText.h"

namespace quintarel {
namespace {

using Signature = std::array<std::uint8_t, 3>;

// The main window on an emulated programmer with the named chip attached (null: none); with a
// port finder, the port is left to it.
struct Window : EmulatedForm {
  using EmulatedForm::EmulatedForm;

  void ExpectButtonsEnabled(bool enabled) const {
    for (const char* name :
         {"WriteFuse", "VerifyFuse", "DefaultFuse", "WriteLock", "VerifyLock", "DefaultLock",
          "ReadFuse", "ReadLock", "WriteFlash", "ReadFlash", "ReadFlashScr", "VerifyFlash",
          "ReadEEP", "ReadEEPScr", "WriteEEP", "VerifyEEP", "Erase", "ReadID", "ReadCal"}) {
      const auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
      if (button == nullptr) {  // not in this edition
        continue;
      }
      EXPECT_EQ(button->isEnabled(), enabled) << button->objectName().toStdString();
    }
  }
  // Manual as a list to choose from, taking typed text where the edition searches it (true),
  // or showing a detected name, disabled (false).
  void ExpectManualChoosable(bool choosable) {
    EXPECT_EQ(List("Manual")->isEditable(),
              !choosable || Probe().WindowEdition().devicesSearchable);
    EXPECT_EQ(List("Manual")->isEnabled(), choosable);
  }
  QString Text(ConfigByte byte) const { return Edit(byte)->text(); }
};

// The emulated programmer's missing port is a missing device, and the box says so.
const QString kNotConnectedNoDevice =
    "Controlles is not connected\n"
    "The programmer's port does not exist: is the programmer plugged in?";

const Script kEntry{"break set", "break clear", "AC 53 00 00"};
// The chosen speed and voltage, sent before the first frame to the chip.
const Script kSettings{"EE 02", "EF 01"};
const Script kSignatureReads{"30 00 00 00", "30 00 01 00", "30 00 02 00"};

Script TenTries() {
  Script tries;
  for (int i = 0; i < 10; ++i) {
    tries = Joined({tries, kEntry});
  }
  return tries;
}

TEST(Autodetect, EndingEarlyChangesNothingOnTheWindow) {
  const struct {
    const char* name;
    const char* chip;
    void (*fault)(Window&);
    QStringList messages;
    Script script;
  } cases[] = {
      {"no programmer",
       "ATMega8",
       [](Window& w) { w.programmer.Faults().noPort = true; },
       {kNotConnectedNoDevice},
       {"open refused"}},
      // The chosen speed and the voltage first, ten tries at it, then ten at each slower.
      {"no chip",
       nullptr,
       [](Window&) {},
       {"The controller does not answer"},
       Joined({{"open"},
               kSettings,
               TenTries(),
               {"EE 0A"},
               TenTries(),
               {"EE 32"},
               TenTries(),
               {"EE FA"},
               TenTries(),
               {"EE 02", "break set", "close"}})},
      {"signature transfer fails",
       "ATMega8",
       [](Window& w) { w.programmer.Faults().shortReplyAtFrame = 4; },
       {"The controller does not answer"},
       Joined({{"open"}, kSettings, kEntry, {"30 00 00 00", "break set", "close"}})},
      {"speed not taken",
       "ATMega8",
       [](Window& w) { w.programmer.Faults().shortReplyAtFrame = 1; },
       {"Error changing SCK speed"},
       {"open", "EE 02", "EF 01", "break set", "close"}},
      {"voltage not taken",
       "ATMega8",
       [](Window& w) { w.programmer.Faults().shortReplyAtFrame = 2; },
       {"Error changing supply voltage"},
       {"open", "EE 02", "EF 01", "break set", "close"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Window w(c.chip);
    c.fault(w);

    w.Press("ConnectContr");

    EXPECT_EQ(w.dialogs.messages, c.messages);
    EXPECT_EQ(WireScript(w.programmer), c.script);
    EXPECT_EQ(w.Edit("ID")->text(), QStringLiteral("No"));
    EXPECT_EQ(w.Find<QGroupBox>("GroupBox1")->title(), QStringLiteral("No controller"));
    EXPECT_FALSE(w.Probe().ControllerRecognised());
    EXPECT_FALSE(w.Probe().ControllerIdentified());
    EXPECT_TRUE(w.Probe().DeviceName().empty());
    w.ExpectButtonsEnabled(false);
    w.ExpectManualChoosable(true);
    EXPECT_EQ(w.List("Manual")->currentIndex(), -1);
    EXPECT_FALSE(w.programmer.LineOpen());
  }
}

// As the program opens its port: "sim:none" is a programmer without a chip, a path where no
// device is no programmer at all. Each operation says which, once.
TEST(Autodetect, SaysWhyThroughTheProgramsOwnPortOpener) {
  const struct {
    const char* port;
    const char* button;
    QStringList messages;
  } cases[] = {
      {"sim:none", "ConnectContr", {"The controller does not answer"}},
      {"/nonexistent/ttyACM9", "ConnectContr", {kNotConnectedNoDevice}},
      {"/nonexistent/ttyACM9", "ReadFuse", {kNotConnectedNoDevice}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.port) + " " + c.button);
    VirtualClock clock;
    ProgrammerLineOpener opener(clock);
    RecordingDialogs dialogs;
    TForm1 form({dialogs, opener, clock, EnglishEdition(), c.port});
    FormProbe(form).ChooseWithoutWire("ATMega8");
    Press(form, c.button);
    EXPECT_EQ(dialogs.messages, c.messages);
  }
}

// What the finder found is said where it matters: that it found nothing, or which of several
// it used when that one did not open or had no chip that answered.
TEST(Autodetect, SaysWhatThePortFinderFound) {
  SerialDevice unnamed = AcmDevice(1, "B2");
  unnamed.byIdPath.clear();
  const struct {
    const char* name;
    std::vector<SerialDevice> devices;
    const char* chip;
    void (*fault)(Window&);
    QStringList messages;
  } cases[] = {
      {"none found",
       {ConverterDevice(0)},
       "ATMega8",
       [](Window& w) { w.programmer.Faults().noPort = true; },
       {"Controlles is not connected\n"
        "No USB CDC ACM serial device (/dev/ttyACM*) was found"}},
      {"one found, not there any more",
       {AcmDevice(0, "A1")},
       "ATMega8",
       [](Window& w) { w.programmer.Faults().noPort = true; },
       {kNotConnectedNoDevice}},
      {"several found, the first held",
       {AcmDevice(1, "B2"), AcmDevice(0, "A1")},
       "ATMega8",
       [](Window& w) { w.programmer.Faults().portHeld = true; },
       {"Controlles is not connected\n"
        "Several programmers found; using /dev/ttyACM0 (usb-Quintarel_ISP_A1-if00)\n"
        "The programmer's port is held by another program"}},
      {"several found, no chip answers on the first",
       {unnamed, ConverterDevice(0), AcmDevice(5, "C3")},
       nullptr,
       [](Window&) {},
       {"Several programmers found; using /dev/ttyACM1"}},
      {"several found, the first has the chip",
       {AcmDevice(1, "B2"), AcmDevice(0, "A1")},
       "ATMega8",
       [](Window&) {},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakePortFinder finder(c.devices);
    Window w(c.chip, EnglishEdition(), &finder);
    c.fault(w);

    w.Press("ConnectContr");

    EXPECT_EQ(w.dialogs.messages, c.messages);
  }
}

TEST(Autodetect, TableSignatureIdentifiesTheDeviceAndReadsItsBytes) {
  const struct {
    const char* chip;
    const char* id;
    const char* calibration;
    const char* title;  // the parts an entry stands for, where they say more than its name
  } cases[] = {
      {"ATMega8", "1E 93 07", "A1 9C B2 C0 ", "ATMega8 (ATmega8/8A) controller is connected"},
      {"ATMega328P", "1E 95 0F", "A1 ", "ATMega328P controller is connected"},
      {"ATMega328", "1E 95 14", "A1 ", "ATMega328 controller is connected"},
      {"ATMega644", "1E 96 0A", "A1 ", "ATMega644 (ATmega644P/644PA) controller is connected"},
      {"ATMega2560", "1E 98 01", "A1 ", "ATMega2560 controller is connected"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chip);
    Window w(c.chip);
    w.Chip().calibration = {0xA1, 0x9C, 0xB2, 0xC0};
    w.Chip().lowFuse = 0xE2;  // an internal RC on all three
    w.Chip().highFuse = 0xC9;
    w.Chip().lockByte = 0xFC;
    w.List("SCK")->setCurrentIndex(3);
    w.List("Voltage")->setCurrentIndex(0);

    w.Press("ConnectContr");

    const QString name = QString::fromLatin1(c.chip);
    EXPECT_TRUE(w.dialogs.messages.isEmpty()) << w.dialogs.messages.join('|').toStdString();
    EXPECT_EQ(w.Edit("ID")->text(), QString::fromLatin1(c.id));
    EXPECT_EQ(w.Probe().DeviceName(), c.chip);
    EXPECT_EQ(w.Probe().FlashSize(), FindDeviceByName(c.chip)->flashSize);
    EXPECT_EQ(w.Find<QGroupBox>("GroupBox1")->title(), QString::fromLatin1(c.title));
    EXPECT_TRUE(w.Probe().ControllerRecognised());
    EXPECT_TRUE(w.Probe().ControllerIdentified());
    w.ExpectButtonsEnabled(true);
    w.ExpectManualChoosable(false);
    EXPECT_EQ(w.List("Manual")->currentText(), name);
    EXPECT_EQ(w.programmer.SckValue(), 0x32);
    EXPECT_EQ(w.programmer.VoltageValue(), 0x00);
    EXPECT_EQ(w.Edit("CalCell")->text(), QString::fromLatin1(c.calibration));
    EXPECT_EQ(w.Text(ConfigByte::LF), HexByteQString(w.Chip().lowFuse));
    EXPECT_EQ(w.Text(ConfigByte::HF), HexByteQString(w.Chip().highFuse));
    EXPECT_EQ(w.Text(ConfigByte::EF), HexByteQString(w.Chip().extendedFuse));
    EXPECT_EQ(w.Text(ConfigByte::LB), HexByteQString(w.Chip().lockByte));
    EXPECT_FALSE(w.programmer.LineOpen());
  }
}

// A chip on its 128 kHz oscillator cannot follow 250 kHz or 50 kHz: Autodetect steps down the
// list until it answers, chooses that rate and says so; it never tries a faster one.
TEST(Autodetect, AChipOnASlowClockIsFoundAtASlowerSck) {
  Window w("ATMega88");
  w.Chip().lowFuse = 0xE3;  // the 128 kHz oscillator, CKDIV8 unprogrammed: up to 32 kHz SCK
  w.List("SCK")->setCurrentIndex(1);

  w.Press("ConnectContr");

  EXPECT_EQ(
      w.dialogs.messages,
      QStringList{QStringLiteral("The chip answered at 10 kHz; SCK frequency set to 10 kHz")});
  EXPECT_EQ(w.List("SCK")->currentText(), QStringLiteral("10 kHz"));
  EXPECT_EQ(w.Probe().DeviceName(), "ATMega88");
  EXPECT_EQ(w.programmer.SckValue(), 0x32);
  EXPECT_EQ(w.Text(ConfigByte::LF), QStringLiteral("E3")) << "the reads after it ran at 10 kHz";
  const Script wire = WireScript(w.programmer);
  EXPECT_EQ(std::count(wire.begin(), wire.end(), "EE 00"), 0) << "never faster than chosen";
}

// The speed chosen goes out before the signature is read: an ATMega8 clocked at 32 kHz by the
// board (CKSEL 0000) follows only 2 kHz, and is found at it without a rate stepped through.
TEST(Autodetect, AChipOnASlowBoardClockIsFoundAtTheChosenSck) {
  Window w("ATMega8", EnglishEdition(), nullptr, EmulatedBoard{.crystalHz = 0, .clockHz = 32'000});
  w.Chip().lowFuse = 0xE0;
  w.List("SCK")->setCurrentIndex(4);

  w.Press("ConnectContr");

  EXPECT_TRUE(w.dialogs.messages.isEmpty()) << w.dialogs.messages.join('|').toStdString();
  EXPECT_EQ(w.Probe().DeviceName(), "ATMega8");
  EXPECT_EQ(w.List("SCK")->currentText(), QStringLiteral("2 kHz"));
  EXPECT_EQ(w.programmer.SckValue(), 0xFA);
  EXPECT_EQ(w.Text(ConfigByte::LF), QStringLiteral("E0")) << "the reads after it ran at 2 kHz";
  const Script wire = WireScript(w.programmer);
  ASSERT_GE(wire.size(), 4u);
  EXPECT_EQ(Script(wire.begin(), wire.begin() + 4),
            (Script{"open", "EE FA", "EF 01", "break set"}));
  EXPECT_EQ(std::count_if(wire.begin(), wire.end(),
                          [](const std::string& line) { return line.starts_with("EE "); }),
            1);
}

// The flag is not a count: the first read uses and closes the detection's port, and every
// later step is an operation of its own; the detection's own break then meets no port. The
// speed and voltage went out ahead of the signature, so no step sends them again.
TEST(Autodetect, NestedStepsEachRunAsAnOperationOfTheirOwn) {
  Window w;
  w.Press("ConnectContr");
  EXPECT_EQ(
      WireScript(w.programmer),
      Joined({{"open"},
              kSettings,
              kEntry,
              kSignatureReads,
              kEntry,
              {"38 00 00 00", "38 00 01 00", "38 00 02 00", "38 00 03 00", "break set", "close"},
              {"open"},
              kEntry,
              {"58 08 00 00", "50 00 00 00", "break set", "close"},  // no extended fuse
              {"open"},
              kEntry,
              {"58 00 00 00", "break set", "close"}}));
}

TEST(Autodetect, MakerSignatureOutsideTheTableAsksForAManualChoice) {
  const struct {
    const char* why;
    Signature signature;
    const char* id;
  } cases[] = {
      {"family byte of no entry", {0x1E, 0x99, 0x01}, "1E 99 01"},
      {"part byte of no entry", {0x1E, 0x96, 0x01}, "1E 96 01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Window w;
    w.Chip().signature = c.signature;

    w.Press("ConnectContr");

    // The signature on a line of its own: an unknown chip is never told as another.
    EXPECT_EQ(w.dialogs.messages,
              QStringList{"Device is not recognized, select from the list please\nSignature: " +
                          QString::fromLatin1(c.id)});
    EXPECT_EQ(w.Edit("ID")->text(), QString::fromLatin1(c.id));
    EXPECT_EQ(w.Find<QGroupBox>("GroupBox1")->title(), QStringLiteral("Unknown controller"));
    EXPECT_TRUE(w.Probe().ControllerRecognised());
    EXPECT_FALSE(w.Probe().ControllerIdentified());
    EXPECT_TRUE(w.Probe().DeviceName().empty());
    EXPECT_EQ(w.Probe().FlashSize(), 0);
    w.ExpectButtonsEnabled(true);
    w.ExpectManualChoosable(true);
    EXPECT_EQ(WireScript(w.programmer),
              Joined({{"open"}, kSettings, kEntry, kSignatureReads, {"break set", "close"}}));
  }
}

TEST(Autodetect, ForeignMakerOnTheFirstAutodetectEnablesNothing) {
  Window w;
  w.Chip().signature = {0x3B, 0x93, 0x07};
  w.Press("ConnectContr");
  EXPECT_EQ(w.dialogs.messages, QStringList{"Device is not recognized"});
  EXPECT_EQ(w.Edit("ID")->text(), QStringLiteral("3B 93 07"));
  EXPECT_EQ(w.Find<QGroupBox>("GroupBox1")->title(), QStringLiteral("Unknown controller"));
  EXPECT_FALSE(w.Probe().ControllerRecognised());
  EXPECT_FALSE(w.Probe().ControllerIdentified());
  w.ExpectButtonsEnabled(false);
  w.ExpectManualChoosable(true);
}

TEST(Autodetect, UnknownSignatureAfterAnIdentificationMakesManualChoosableAgain) {
  Window w;
  w.Press("ConnectContr");
  w.Chip().signature = {0x1E, 0x99, 0x01};
  w.programmer.Log().Clear();

  w.Press("ConnectContr");

  EXPECT_EQ(w.dialogs.messages,
            QStringList{"Device is not recognized, select from the list please\n"
                        "Signature: 1E 99 01"});
  EXPECT_EQ(w.Probe().DeviceName(), "ATMega8");
  EXPECT_FALSE(w.Probe().ControllerIdentified());
  w.ExpectManualChoosable(true);
  EXPECT_EQ(WireScript(w.programmer),
            Joined({{"open"}, kSettings, kEntry, kSignatureReads, {"break set", "close"}}));
}

// The flags outlive the Autodetect that set them: one that fails early, or reads a foreign
// maker, applies the identified device again (its default texts) and reads its bytes anew,
// which without a programmer leaves the defaults.
TEST(Autodetect, LaterAutodetectEndingEarlyRereadsTheIdentifiedDevice) {
  const struct {
    const char* name;
    void (*fault)(Window&);
    QStringList messages;
    const char* lowFuseText;
  } cases[] = {
      {"foreign maker",
       [](Window& w) {
         w.Chip().signature = {0x00, 0x01, 0x02};
       },
       {"Device is not recognized"},
       "D4"},
      // Silent at the chosen rate, the chip is found at the next slower one.
      {"chip misses every sync at the chosen rate",
       [](Window& w) { w.Chip().syncMisses = 10; },
       {"The chip answered at 50 kHz; SCK frequency set to 50 kHz"},
       "D4"},
      {"chip never syncs on detection",
       [](Window& w) { w.Chip().syncMisses = 40; },
       {"The controller does not answer"},
       "D4"},
      {"no programmer",
       [](Window& w) { w.programmer.Faults().noPort = true; },
       {kNotConnectedNoDevice},
       "E1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Window w;
    w.Press("ConnectContr");
    w.Chip().lowFuse = 0xD4;
    c.fault(w);

    w.Press("ConnectContr");

    EXPECT_EQ(w.dialogs.messages, c.messages);
    EXPECT_EQ(w.Text(ConfigByte::LF), QString::fromLatin1(c.lowFuseText));
    EXPECT_TRUE(w.Probe().ControllerIdentified());
    w.ExpectManualChoosable(false);
    EXPECT_EQ(w.List("Manual")->currentText(), QStringLiteral("ATMega8"));
    EXPECT_FALSE(w.programmer.LineOpen());
  }
}

// Then the chip's signature, at that speed: another chip than the one chosen is said once.
TEST(ManualChoice, AppliesTheDeviceThenSendsSpeedAndVoltageInOpeningsOfTheirOwn) {
  Window w;
  Pick(w.List("Manual"), QStringLiteral("ATMega8"));
  w.Box({ConfigByte::LB, 0})->setChecked(true);
  w.List("SCK")->setCurrentIndex(2);
  w.programmer.Log().Clear();

  Pick(w.List("Manual"), QStringLiteral("ATTiny13"));

  EXPECT_EQ(WireScript(w.programmer),
            Joined({{"open", "EE 0A", "close", "open", "EF 01", "close", "open"},
                    kEntry,
                    kSignatureReads,
                    {"break set", "close"}}));
  EXPECT_EQ(w.dialogs.messages,
            QStringList{"The attached chip is an ATMega8 (1E 93 07), not the chosen ATTiny13"});
  EXPECT_EQ(w.Probe().DeviceName(), "ATTiny13");
  EXPECT_EQ(w.Probe().FlashSize(), FindDeviceByName("ATTiny13")->flashSize);
  EXPECT_EQ(w.Text(ConfigByte::LF), QStringLiteral("6A"));
  EXPECT_EQ(w.Text(ConfigByte::HF), QStringLiteral("FF"));
  EXPECT_EQ(w.Text(ConfigByte::EF), QStringLiteral("FF"));
  EXPECT_EQ(w.Text(ConfigByte::LB), QStringLiteral("FF"));
  EXPECT_TRUE(w.Box({ConfigByte::LF, 7})->isChecked());
  EXPECT_FALSE(w.Box({ConfigByte::LF, 7})->isEnabled());
  EXPECT_FALSE(w.Box({ConfigByte::LB, 0})->isChecked());
  w.ExpectButtonsEnabled(true);
  w.ExpectManualChoosable(true);
  EXPECT_FALSE(w.Probe().ControllerRecognised());
  EXPECT_FALSE(w.Probe().ControllerIdentified());
  EXPECT_EQ(w.Find<QGroupBox>("GroupBox1")->title(), QStringLiteral("No controller"));
  EXPECT_EQ(w.Edit("ID")->text(), QStringLiteral("No"));
  EXPECT_EQ(w.Edit("CalCell")->text(), QStringLiteral("No"));
  EXPECT_FALSE(w.programmer.LineOpen());
}

TEST(ManualChoice, FailedSpeedCommandDoesNotStopTheVoltage) {
  Window w;
  w.programmer.Faults().shortReplyAtFrame = 1;
  Pick(w.List("Manual"), QStringLiteral("ATMega8"));
  EXPECT_EQ(w.dialogs.messages, QStringList{"Error changing SCK speed"});
  EXPECT_EQ(WireScript(w.programmer),
            Joined({{"open", "EE 02", "close", "open", "EF 01", "close", "open"},
                    kEntry,
                    kSignatureReads,
                    {"break set", "close"}}));
}

// Without a programmer the device is still applied; every device then shows exactly its
// default texts, whatever the previous one left in the editor.
TEST(ManualChoice, WithoutProgrammerEveryDeviceShowsItsDefaults) {
  Window w;
  w.programmer.Faults().noPort = true;
  for (const std::string_view name : ManualDeviceNames()) {
    const DeviceEntry& device = *FindDeviceByName(name);
    SCOPED_TRACE(std::string(device.name));
    w.programmer.Log().Clear();
    Pick(w.List("Manual"), QString::fromLatin1(device.name.data(), qsizetype(device.name.size())));
    EXPECT_EQ(WireScript(w.programmer), Script{"open refused"});
    EXPECT_EQ(w.Probe().DeviceName(), device.name);
    EXPECT_EQ(w.Probe().EepromSize(), device.eepSize);
    EXPECT_EQ(w.Text(ConfigByte::LF).toStdString(), device.lfDefault);
    EXPECT_EQ(w.Text(ConfigByte::HF).toStdString(), device.hfDefault);
    EXPECT_EQ(w.Text(ConfigByte::EF).toStdString(), device.efDefault);
    EXPECT_EQ(w.Text(ConfigByte::LB), QStringLiteral("FF"));
  }
  EXPECT_TRUE(w.dialogs.messages.isEmpty());
  w.ExpectButtonsEnabled(true);
}

// The earlier edition: no voltage, no content window, a port kept open, and a device list
// without the two ATMega328 types.
const Edition& EarlierEdition() {
  static const std::vector<std::string_view> devices = [] {
    std::vector<std::string_view> names;
    for (std::string_view name : ManualDeviceNames()) {
      if (name != "ATMega328" && name != "ATMega328P") {
        names.push_back(name);
      }
    }
    return names;
  }();
  static const Edition edition = [] {
    Edition e = EnglishEdition();
    e.devices = devices;
    e.devicesSearchable = false;
    e.hasSupplyVoltage = false;
    e.hasContentWindow = false;
    e.portPolicy = PortPolicy::KeepOpen;
    return e;
  }();
  return edition;
}

TEST(EarlierEdition, AutodetectSendsNoVoltageAndKeepsThePortOpen) {
  Window w("ATMega8", EarlierEdition());
  w.Press("ConnectContr");
  w.Press("ConnectContr");

  const Script once = Joined({{"EE 02"},
                              kEntry,
                              kSignatureReads,
                              kEntry,
                              {"38 00 00 00", "38 00 01 00", "38 00 02 00", "38 00 03 00"},
                              {"break set"},
                              kEntry,
                              {"58 08 00 00", "50 00 00 00"},
                              {"break set"},
                              kEntry,
                              {"58 00 00 00", "break set", "break set"}});
  EXPECT_EQ(WireScript(w.programmer), Joined({{"open"}, once, once}));
  EXPECT_TRUE(w.programmer.LineOpen());
  EXPECT_FALSE(w.programmer.VoltageValue().has_value());
  EXPECT_EQ(w.form.findChild<QPushButton*>(QStringLiteral("ReadFlashScr")), nullptr);
  w.ExpectButtonsEnabled(true);
  w.ExpectManualChoosable(false);
}

TEST(EarlierEdition, DeviceOutsideItsListIsNotRecognised) {
  const struct {
    const char* chip;
    const char* signature;
  } cases[] = {{"ATMega328P", "1E 95 0F"}, {"ATMega328", "1E 95 14"}};
  for (const auto& [chip, signature] : cases) {
    SCOPED_TRACE(chip);
    Window w(chip, EarlierEdition());
    w.Press("ConnectContr");
    EXPECT_EQ(w.dialogs.messages,
              QStringList{"Device is not recognized, select from the list please\nSignature: " +
                          QString::fromLatin1(signature)});
    EXPECT_FALSE(w.Probe().ControllerIdentified());
    EXPECT_TRUE(w.Probe().DeviceName().empty());
  }
}

// The speed goes out whether or not a port is held, so a missing programmer is reported.
// The speed it sends finds no programmer, which is no speed refused: the choice applies the
// device without a word, as the English edition's does.
TEST(EarlierEdition, ManualChoiceWithoutProgrammerStillAppliesSilently) {
  Window w("ATMega8", EarlierEdition());
  w.programmer.Faults().noPort = true;
  Pick(w.List("Manual"), QStringLiteral("ATTiny13"));
  EXPECT_EQ(w.dialogs.messages, QStringList{});
  EXPECT_EQ(WireScript(w.programmer), Script{"open refused"});
  EXPECT_EQ(w.Text(ConfigByte::LF), QStringLiteral("6A"));
  w.ExpectButtonsEnabled(true);
}

}  // namespace
}  // namespace quintarel
