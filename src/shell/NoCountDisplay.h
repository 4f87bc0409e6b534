#pragma once
#include "core/CountDisplay.h"

namespace fw {

// The table's count display while the program shows none: updates change nothing.
class NoCountDisplay : public CountDisplay {
public:
    void UpdateCurrentCount(const std::optional<std::string>&) override {}
};

}  // namespace fw
