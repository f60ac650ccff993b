// SPDX-License-Identifier: MIT
#include "ru/LocaleLanguage.h"

#include <QLocale>

namespace quintarel {

bool PrefersRussian(const QStringList& uiLanguages) {
  for (const QString& name : uiLanguages) {
    switch (QLocale(name).language()) {
      case QLocale::Russian:
        return true;
      case QLocale::English:
        return false;
      default:
        break;
    }
  }
  return false;
}

}  // namespace quintarel
