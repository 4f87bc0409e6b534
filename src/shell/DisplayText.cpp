/*
 * Converts core strings to QString for display, normalising line ends and, for labels, doubled
 * ampersands.
 */
#include "shell/DisplayText.h"

namespace fw {

QString DisplayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

QString LabelDisplayText(const std::string& text) {
    QString shown = DisplayText(text);
    // Each non-overlapping pair collapses, so "&&&" becomes "&&".
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return shown;
}

}  // namespace fw
