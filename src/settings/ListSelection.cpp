/*
 * Scans items in order and answers the index of the first case-insensitive match, or -1.
 */
#include "settings/ListSelection.h"

#include "core/Convert.h"

namespace fw {

int SelectListItem(const std::vector<std::string>& items, std::string_view text) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (EqualsIgnoreCase(items[i], text)) return static_cast<int>(i);
    return -1;
}

}  // namespace fw
