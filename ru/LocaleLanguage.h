// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace quintarel {

// Whether windows that speak English or Russian are to speak Russian for a user whose languages,
// most preferred first, are `uiLanguages` (QLocale::system().uiLanguages(): LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG): the first of them that is English or Russian decides; neither is English.
bool PrefersRussian(const QStringList& uiLanguages);

}  // namespace quintarel
