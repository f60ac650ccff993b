// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <vector>

#include "ru/LocaleLanguage.h"
#include "ru/RussianLocaleEdition.h"
#include "tests/ui/FormFixture.h"
#include "tests/ui/ShownText.h"

namespace quintarel {
namespace {

TEST(LocaleLanguage, TheFirstEnglishOrRussianLanguageDecides) {
  const struct {
    QStringList languages;
    bool russian;
  } cases[] = {
      {{QStringLiteral("ru-RU")}, true},
      {{QStringLiteral("ru")}, true},
      {{QStringLiteral("de-DE"), QStringLiteral("ru-RU"), QStringLiteral("en-US")}, true},
      {{QStringLiteral("en-US"), QStringLiteral("ru-RU")}, false},
      {{QStringLiteral("uk-UA")}, false},
      {{QStringLiteral("C")}, false},
      {{}, false},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.languages.join(u',').toStdString());
    EXPECT_EQ(PrefersRussian(expected.languages), expected.russian);
  }
}

// Every translation that the Russian translation's .ts holds.
QSet<QString> ReadTranslations() {
  QSet<QString> translations;
  QFile file(QStringLiteral(QUINTAREL_RU_TS));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    if (xml.name() == QStringLiteral("translation")) {
      translations.insert(xml.readElementText());
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return translations;
}

// Every caption of a button, label, group or tab of the window, with the control it is on.
std::vector<std::pair<QString, QString>> Captions(const QWidget& window) {
  std::vector<std::pair<QString, QString>> captions;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLabel*>(control) ||
        qobject_cast<const QGroupBox*>(control)) {
      captions.emplace_back(control->objectName(), ShownText(control));
    }
  }
  for (const QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    for (int i = 0; i < tabs->count(); ++i) {
      captions.emplace_back(tabs->objectName(), tabs->tabText(i));
    }
  }
  captions.emplace_back(window.objectName(), window.windowTitle());
  return captions;
}

// The English edition under the Russian translation, as `programmer` runs under a Russian
// locale: each caption is a translation, none an English source left as it was.
TEST(EnglishEditionInRussian, EveryCaptionOfBothWindowsIsTranslated) {
  const QSet<QString> translations = ReadTranslations();
  ASSERT_FALSE(translations.isEmpty());
  // Symbols that are no words of either language, shown as they are by both editions.
  const QSet<QString> symbols{QStringLiteral("HEX"), QStringLiteral("?")};
  EmulatedForm w("ATMega8", RussianLocaleEdition());
  TFlashForm& content = FormProbe(w.form).ContentWindow();
  for (const QWidget* window :
       {static_cast<const QWidget*>(&w.form), static_cast<const QWidget*>(&content)}) {
    SCOPED_TRACE(window->objectName().toStdString());
    for (const auto& [control, caption] : Captions(*window)) {
      SCOPED_TRACE(control.toStdString());
      if (caption.isEmpty() || symbols.contains(caption)) {
        continue;
      }
      EXPECT_TRUE(translations.contains(caption)) << caption.toStdString();
    }
  }
}

// The captions that both editions show, and the content window's, in the English edition.
TEST(EnglishEditionInRussian, SharedAndContentCaptionsAreRussian) {
  EmulatedForm w("ATMega8", RussianLocaleEdition());
  const struct {
    const QWidget* window;
    const char* control;
    const char* russian;
  } rows[] = {
      {&w.form, "ConnectContr", "Автоопределение"},
      {&w.form, "Erase", "Стирание кристалла"},
      {&w.form, "GroupBox4", "Программирование FLASH"},
      {&w.form, "ReadFlashScr", "Чтение на экран"},
      {&w.form, "ShowFlash", "Показать содержимое"},
      {&w.form, "Label14", "Питание"},
      {&FormProbe(w.form).ContentWindow(), "Button1", "Сохранить"},
      {&FormProbe(w.form).ContentWindow(), "Button4", "Прочитать из памяти"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.control);
    const auto* control = row.window->findChild<QWidget*>(QString::fromLatin1(row.control));
    ASSERT_NE(control, nullptr);
    // The mnemonics are pinned by the Russian edition's caption tests.
    EXPECT_EQ(ShownText(control).remove(u'&'), QString::fromUtf8(row.russian));
  }
  TFlashForm& content = FormProbe(w.form).ContentWindow();
  content.ShowIn(ContentMode::Eeprom);
  EXPECT_EQ(content.windowTitle(), QStringLiteral("Содержимое eeprom-памяти"));
  const auto* tabs = content.findChild<QTabWidget*>();
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("Память"));
}

// No Russian caption is cut short or covered by the control beside it.
TEST(EnglishEditionInRussian, EveryCaptionFitsItsPlace) {
  EmulatedForm w("ATMega128", RussianLocaleEdition());
  w.ChooseDevice("ATMega128");
  w.form.show();
  for (const QWidget* control : w.form.findChildren<QWidget*>()) {
    const auto* label = qobject_cast<const QLabel*>(control);
    const auto* box = qobject_cast<const QCheckBox*>(control);
    if ((label == nullptr && box == nullptr) || !control->isVisible()) {
      continue;
    }
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_LE(control->sizeHint().width(), control->width()) << ShownText(control).toStdString();
    // The fuse bits' boxes overlap by design; a label must not.
    if (label == nullptr) {
      continue;
    }
    for (const QObject* other : control->parentWidget()->children()) {
      const auto* sibling = qobject_cast<const QWidget*>(other);
      if (sibling != nullptr && sibling != control && sibling->isVisible()) {
        EXPECT_FALSE(sibling->geometry().intersects(control->geometry()))
            << sibling->objectName().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace quintarel
