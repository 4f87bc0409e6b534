#pragma once
#include <QString>

class QComboBox;
class QListWidget;

namespace fw {

// Selects the first entry whose text equals the given one, case ignored; selects
// nothing when none does.
void SelectListItem(QComboBox& list, const QString& text);
void SelectListItem(QListWidget& list, const QString& text);

}  // namespace fw
