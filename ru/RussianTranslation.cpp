// SPDX-License-Identifier: MIT
#include "ru/RussianTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace quintarel {

RussianTranslation::RussianTranslation() {
  if (own_.load(QStringLiteral(":/quintarel/i18n/programmer_ru.qm"))) {
    QCoreApplication::installTranslator(&own_);
  }
  if (qt_.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
               QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_);
  }
}

RussianTranslation::~RussianTranslation() {
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&own_);
}

}  // namespace quintarel
