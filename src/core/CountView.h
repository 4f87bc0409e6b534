#pragma once
#include <optional>
#include <string>

namespace fw {

// The table's count display (UpdateCurrentCount): refreshed after every counted card;
// with a text, that text is shown instead of the count.
class CountView {
public:
    virtual ~CountView() = default;
    virtual void UpdateCurrentCount(const std::optional<std::string>& text) = 0;
};

}  // namespace fw
