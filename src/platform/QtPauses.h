#pragma once

#include "core/Pauses.h"

namespace fw {

// The deal pauses: waits in a nested event loop ended by a timer, so the windows
// keep painting while the user's input is dropped.
class QtPauses : public Pauses {
public:
    void Wait(int milliseconds) override;
};

}  // namespace fw
