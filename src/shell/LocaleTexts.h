#pragma once
#include <QLocale>

#include "shell/ProgramTexts.h"

namespace fw {

// The program's texts for a locale (the user's own unless told otherwise).
ProgramTexts LocaleTexts(const QLocale& locale = QLocale::system());

}  // namespace fw
