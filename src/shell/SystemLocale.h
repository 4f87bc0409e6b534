#pragma once
#include <QLocale>

#include "core/Locale.h"

namespace fw {

// The money and number marks of a locale: the user's own unless told otherwise.
Locale SystemLocale(const QLocale& locale = QLocale::system());

}  // namespace fw
