/*
 * Selects a combo-box or list-widget entry by its text. Each item's text is copied into a plain
 * list, and the string overload of SelectListItem picks the index, so both widgets follow one
 * matching rule. The index it returns is applied as is.
 */
#include "settings/QtListSelection.h"

#include <QComboBox>
#include <QListWidget>

#include "settings/ListSelection.h"

namespace fw {

namespace {
template <class List, class TextAt>
int IndexFor(const List& list, int count, const QString& text, TextAt textAt) {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) items.push_back(textAt(list, i).toStdString());
    return SelectListItem(items, text.toStdString());
}
}  // namespace

void SelectListItem(QComboBox& list, const QString& text) {
    list.setCurrentIndex(IndexFor(list, list.count(), text, [](const QComboBox& l, int i) { return l.itemText(i); }));
}

void SelectListItem(QListWidget& list, const QString& text) {
    list.setCurrentRow(IndexFor(list, list.count(), text, [](const QListWidget& l, int i) { return l.item(i)->text(); }));
}

}  // namespace fw
