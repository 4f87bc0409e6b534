/*
 * Reads the decimal point, currency symbol and group separator of a Qt locale into the program's
 * marks.
 */
#include "shell/SystemLocale.h"

#include "shell/LocaleMarks.h"

namespace fw {

Locale SystemLocale(const QLocale& locale) {
    return LocaleMarks(locale.decimalPoint().toStdString(), locale.currencySymbol().toStdString(),
                       locale.groupSeparator().toStdString());
}

}  // namespace fw
