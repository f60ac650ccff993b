// SPDX-License-Identifier: MIT
// programmer: the English edition, in Russian under a Russian locale.
#include <QLocale>
#include <exception>
#include <optional>

#include "RunMainWindow.h"
#include "ru/LocaleLanguage.h"
#include "ru/RussianLocaleEdition.h"
#include "ru/RussianTranslation.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
  using namespace quintarel;
  Application application(argc, argv);
  try {
    std::optional<RussianTranslation> translation;
    if (PrefersRussian(QLocale::system().uiLanguages())) {
      translation.emplace();
    }
    RunMainWindow(translation ? RussianLocaleEdition() : EnglishEdition());
  } catch (...) {
    ShowException(std::current_exception());
  }
  return 0;
}
