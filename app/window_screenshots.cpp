// SPDX-License-Identifier: MIT
// Renders the program's windows to PNG files, one per scene: window-screenshots <folder>
// [scene ...]. Run it on a real window system (Xvfb) so that fonts render as on a desktop.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "emulator/ProgrammerLineOpener.h"
#include "link/Clock.h"
#include "link/PortLocation.h"
#include "ru/RussianEdition.h"
#include "ru/RussianLocaleEdition.h"
#include "ru/RussianTranslation.h"
#include "ui/About.h"
#include "ui/Application.h"
#include "ui/ConfigWriteQuestion.h"
#include "ui/ContentHost.h"
#include "ui/Flash.h"
#include "ui/Mainform.h"
#include "ui/RecordingDialogs.h"
#include "ui/TProgressBar.h"

namespace {

using namespace quintarel;

// The screenshots show the windows without a programmer.
class NoPortOpener final : public LineOpener {
 public:
  std::unique_ptr<SerialLine> Open(const std::string&, OpenFailure& failure) override {
    failure = OpenFailure(OpenFailure::Cause::NoDevice);
    return nullptr;
  }
};

// The content window shown alone: nothing is pressed in a screenshot.
class NoMainWindow final : public ContentHost {
 public:
  void SetFileName(ContentMode, const QString&) override {}
  void ClearFileName(ContentMode) override {}
  void StartWrite(ContentMode) override {}
  void StartReadToScreen(ContentMode) override {}
};

struct Services {
  RecordingDialogs dialogs;
  NoPortOpener lineOpener;
  SteadyClock clock;
  ProgrammerLineOpener programLines{clock};  // the programs' own: QUINTAREL_PORT decides
  FormServices For(const Edition& edition) { return {dialogs, lineOpener, clock, edition}; }
  NoMainWindow contentHost;
};

// The manual choice of a device as the user makes it, without a programmer: the device's
// captions, enables and defaults, and the operations enabled.
void ShowDevice(TForm1& form, const char* name) {
  auto* manual = form.findChild<QComboBox*>(QStringLiteral("Manual"));
  const int index = manual->findText(QString::fromLatin1(name));
  manual->setCurrentIndex(index);
  emit manual->activated(index);
}

// The content window as "Read to screen" leaves it after reading the chip's flash: an ATMega8
// whose first 1.5 KB hold a program, on its Intel HEX tab; an ATMega128 (five-digit addresses)
// whose program carries a text, on its memory tab.
std::unique_ptr<QWidget> ContentWindow(Services& services, const char* chip, int tab) {
  auto window = std::make_unique<TFlashForm>(services.contentHost, services.dialogs);
  std::vector<std::uint8_t> flash(std::size_t(FindDeviceByName(chip)->flashSize), 0xFF);
  for (std::size_t i = 0; i < 1536; ++i) {
    flash[i] = std::uint8_t(i * 37 + i / 256);
  }
  constexpr std::string_view kText = "Quintarel for AVR: hello from the flash memory!";
  std::copy(kText.begin(), kText.end(), flash.begin() + 0x40);
  window->SetImage(flash.data(), std::int64_t(flash.size()));
  window->findChild<QTabWidget*>()->setCurrentIndex(tab);
  window->ShowIn(ContentMode::Flash);
  return window;
}

// The window after Autodetect on the programs' line opener, so that with
// QUINTAREL_PORT=sim:ATMega328P it shows an identified emulated chip. Messages go to stderr.
std::unique_ptr<QWidget> AutodetectedWindow(Services& services) {
  auto form = std::make_unique<TForm1>(
      FormServices{services.dialogs, services.programLines, services.clock, EnglishEdition(),
                   PortNameFromSetting(std::getenv("QUINTAREL_PORT"))});
  form->findChild<QPushButton*>(QStringLiteral("ConnectContr"))->click();
  for (const QString& message : services.dialogs.messages) {
    QTextStream(stderr) << "main-autodetect: " << message << '\n';
  }
  return form;
}

// The question before a fuse write that would disable the ATmega8's RESET pin, as the window
// asks it.
std::unique_ptr<QWidget> FuseQuestion(Services&) {
  const DeviceEntry& chip = *FindDeviceByName("ATMega8");
  const ConfigBytes before{0xE1, 0xD9, 0xFF, 0xFF};
  const ConfigBytes after{0xE4, 0x59, 0xFF, 0xFF};
  const ConfigWriteReview review = ReviewConfigWrite(chip, before, after, 250'000);
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::Question, QStringLiteral("Quintarel for AVR"),
      ConfigWriteQuestion(review, ClockOf(chip, 0xE1, 0xD9), ClockOf(chip, 0xE4, 0x59)),
      QMessageBox::Cancel);
  box->addButton(TForm1::tr("Write"), QMessageBox::AcceptRole);
  box->setDefaultButton(QMessageBox::Cancel);
  return box;
}

// The window as a flash write shows it on its way: the controls drawn disabled, as the operation's
// guard leaves them, and the bar naming the phase and the share done.
std::unique_ptr<QWidget> WritingWindow(Services& services) {
  auto form = std::make_unique<TForm1>(services.For(EnglishEdition()));
  ShowDevice(*form, "ATMega128");
  form->findChild<QWidget*>(QStringLiteral("GroupBox1"))->setEnabled(false);
  auto* bar = form->findChild<TProgressBar*>(QStringLiteral("ProgressBar1"));
  bar->StartPhase({TransferPhase::WriteFlash, 256});
  bar->setMaximum(128);
  bar->setValue(48);
  return form;
}

// The manual list as a user leaves it after typing text into it: the completer's offer open.
// The offer is a window of its own, so the picture is the main window's with the offer drawn
// where it stands on the screen.
QPixmap WithTypedSearch(QWidget& form, const QString& text) {
  auto* manual = form.findChild<QComboBox*>(QStringLiteral("Manual"));
  manual->setFocus();
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(manual, &press);
  }
  QApplication::processEvents();
  QPixmap picture = form.grab();
  QAbstractItemView* offer = manual->completer()->popup();
  if (offer->isVisible()) {
    QPainter painter(&picture);
    QWidget* frame = offer->window();
    painter.drawPixmap(frame->mapToGlobal(QPoint()) - form.mapToGlobal(QPoint()), frame->grab());
  }
  return picture;
}

struct Scene {
  const char* name;
  std::function<std::unique_ptr<QWidget>(Services&)> build;
  bool russian = false;  // built and rendered with the Russian texts
  // The picture of the window once shown; null: the window as it is.
  std::function<QPixmap(QWidget&)> picture = nullptr;
};

const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes{
      {"main",
       [](Services& services) { return std::make_unique<TForm1>(services.For(EnglishEdition())); }},
      {"main-device",
       [](Services& services) {
         auto form = std::make_unique<TForm1>(services.For(EnglishEdition()));
         ShowDevice(*form, "ATMega128");
         return form;
       }},
      {"main-writing", WritingWindow},
      {"main-device-attiny841",
       [](Services& services) {
         auto form = std::make_unique<TForm1>(services.For(EnglishEdition()));
         ShowDevice(*form, "ATTiny841");
         return form;
       }},
      {"main-device-search",
       [](Services& services) { return std::make_unique<TForm1>(services.For(EnglishEdition())); },
       false, [](QWidget& form) { return WithTypedSearch(form, QStringLiteral("rfr2")); }},
      {"about", [](Services&) { return std::make_unique<TAboutBox>(EnglishEdition()); }},
      {"content", [](Services& services) { return ContentWindow(services, "ATMega8", 1); }},
      {"content-hex", [](Services& services) { return ContentWindow(services, "ATMega128", 0); }},
      {"main-autodetect", AutodetectedWindow},
      {"fuse-question", FuseQuestion},
      {"ru-main",
       [](Services& services) { return std::make_unique<TForm1>(services.For(RussianEdition())); },
       true},
      {"ru-main-device",
       [](Services& services) {
         auto form = std::make_unique<TForm1>(services.For(RussianEdition()));
         ShowDevice(*form, "ATMega128");
         return form;
       },
       true},
      {"ru-about", [](Services&) { return std::make_unique<TAboutBox>(RussianEdition()); }, true},
      // `programmer` under a Russian locale.
      {"main-ru-locale",
       [](Services& services) {
         auto form = std::make_unique<TForm1>(services.For(RussianLocaleEdition()));
         ShowDevice(*form, "ATMega128");
         return form;
       },
       true},
  };
  return scenes;
}

bool Render(const Scene& scene, const QDir& folder) {
  std::optional<RussianTranslation> translation;
  if (scene.russian) {
    translation.emplace();
  }
  Services services;
  std::unique_ptr<QWidget> window = scene.build(services);
  window->show();
  QApplication::processEvents();
  const QString path = folder.filePath(QString::fromLatin1(scene.name) + ".png");
  const QPixmap picture = scene.picture ? scene.picture(*window) : window->grab();
  if (!picture.save(path)) {
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
  }
  QTextStream(stdout) << path << '\n';
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  quintarel::Application application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() < 2) {
    QTextStream(stderr) << "usage: window-screenshots <folder> [scene ...]\n";
    return 2;
  }
  const QDir folder(arguments[1]);
  if (!folder.mkpath(QStringLiteral("."))) {
    QTextStream(stderr) << "cannot create " << arguments[1] << '\n';
    return 1;
  }
  const QStringList wanted = arguments.mid(2);
  bool ok = true;
  for (const Scene& scene : Scenes()) {
    if (wanted.isEmpty() || wanted.contains(QString::fromLatin1(scene.name))) {
      ok = Render(scene, folder) && ok;
    }
  }
  return ok ? 0 : 1;
}
