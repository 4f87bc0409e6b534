#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The entry a list should select for a text: the first whose text equals it, case
// ignored; -1 (nothing selected) when none does.
int SelectListItem(const std::vector<std::string>& items, std::string_view text);

}  // namespace fw
