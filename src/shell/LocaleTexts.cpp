/*
 * Passes a Qt locale's decimal point and currency symbol, as std::string, to
 * ProgramTexts::FromLocale.
 */
#include "shell/LocaleTexts.h"

namespace fw {

ProgramTexts LocaleTexts(const QLocale& locale) {
    return ProgramTexts::FromLocale(locale.decimalPoint().toStdString(), locale.currencySymbol().toStdString());
}

}  // namespace fw
