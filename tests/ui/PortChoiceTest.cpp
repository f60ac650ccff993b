// SPDX-License-Identifier: MIT
// The port choice: the devices listed as the list opens, a chosen one opened by the next
// operation, and "Automatic" giving the port back to the finder.
#include <QComboBox>
#include <string>
#include <vector>

#include "tests/link/FakePortFinder.h"
#include "tests/ui/FormFixture.h"

namespace quintarel {
namespace {

// The emulated programmer behind every name, which records the names it is opened by.
class NamingOpener final : public LineOpener {
 public:
  explicit NamingOpener(LineOpener& programmer) : programmer_(programmer) {}
  std::unique_ptr<SerialLine> Open(const std::string& name, OpenFailure& failure) override {
    names.push_back(name);
    return programmer_.Open(name, failure);
  }
  std::vector<std::string> names;

 private:
  LineOpener& programmer_;
};

struct PortChoiceWindow {
  VirtualClock clock;
  EmulatedProgrammer programmer{clock, FindDeviceByName("ATMega8")};
  NamingOpener opener{programmer};
  FakePortFinder finder{{AcmDevice(0, "A1"), ConverterDevice(0), AcmDevice(1, "B2")}};
  RecordingDialogs dialogs;
  TForm1 form{{dialogs, opener, clock, EnglishEdition(), std::string(kDefaultPortName), &finder,
               &finder, "sim:ATMega8"}};

  QComboBox* Port() const { return Find<QComboBox>(form, QStringLiteral("Port")); }
  QStringList Items() const {
    QStringList items;
    for (int i = 0; i < Port()->count(); ++i) {
      items.append(Port()->itemText(i));
    }
    return items;
  }
  void ReadId() {
    opener.names.clear();
    Press(form, "ReadID");
  }
};

TEST(PortChoice, ListsTheCandidatesByIdAndTheChosenOneIsOpenedUntilAutomaticAgain) {
  PortChoiceWindow w;
  FormProbe(w.form).ChooseWithoutWire("ATMega8");
  const QStringList listed{"Automatic", "sim:ATMega8", "/dev/ttyACM0 (usb-Quintarel_ISP_A1-if00)",
                           "/dev/ttyACM1 (usb-Quintarel_ISP_B2-if00)"};
  EXPECT_EQ(w.Items(), listed) << "no USB-serial converter";
  EXPECT_EQ(w.Port()->currentText(), QStringLiteral("Automatic"));

  w.ReadId();
  EXPECT_EQ(w.opener.names, std::vector<std::string>{"/dev/ttyACM0"}) << "the finder's first";

  Pick(w.Port(), listed[3]);
  w.ReadId();
  EXPECT_EQ(w.opener.names,
            std::vector<std::string>{"/dev/serial/by-id/usb-Quintarel_ISP_B2-if00"});
  EXPECT_EQ(w.form.findChild<QLineEdit*>(QStringLiteral("ID"))->text(), QStringLiteral("1E 93 07"));

  // Opened again, the list shows what is plugged in now, the choice kept.
  w.finder.devices.erase(w.finder.devices.begin());
  w.Port()->showPopup();
  w.Port()->hidePopup();
  EXPECT_EQ(w.Items(),
            (QStringList{"Automatic", "sim:ATMega8", "/dev/ttyACM1 (usb-Quintarel_ISP_B2-if00)"}));
  EXPECT_EQ(w.Port()->currentText(), listed[3]);

  Pick(w.Port(), QStringLiteral("Automatic"));
  w.ReadId();
  EXPECT_EQ(w.opener.names, std::vector<std::string>{"/dev/ttyACM1"}) << "the finder's again";
}

}  // namespace
}  // namespace quintarel
