#pragma once
#include "core/PlayCheck.h"

namespace fw {

// The play checker while the program has none: every play passes.
class NoPlayCheck : public PlayCheck {
public:
    bool CheckPlay(const std::string&) override { return true; }
};

}  // namespace fw
