#pragma once

#include "core/Timers.h"

namespace fw {

// Timers on the program's event loop (QTimer): a handler runs on the one thread, and a
// disabled timer costs nothing.
class QtTimers : public Timers {
public:
    std::unique_ptr<Timer> Create(int intervalMs, std::function<void()> onTick) override;
};

}  // namespace fw
