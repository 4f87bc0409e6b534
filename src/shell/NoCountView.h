#pragma once
#include "core/CountView.h"

namespace fw {

// The table's count display while the program shows none: updates change nothing.
class NoCountView : public CountView {
public:
    void UpdateCurrentCount(const std::optional<std::string>&) override {}
};

}  // namespace fw
