#pragma once
#include <cstdint>
#include <vector>

#include "core/Timers.h"

namespace fw::test {

// Timers on a clock that moves only when a test says so. Advance(ms) fires every
// enabled timer that falls due, in time order, as often as it falls due; handlers may
// enable, disable, create or destroy timers while they run.
class ManualTimers : public Timers {
public:
    ManualTimers() = default;
    ManualTimers(const ManualTimers&) = delete;
    ManualTimers& operator=(const ManualTimers&) = delete;
    ~ManualTimers() override;

    std::unique_ptr<Timer> Create(int intervalMs, std::function<void()> onTick) override;
    void Advance(std::int64_t ms);
    std::int64_t Now() const { return now_; }
    // How many timers exist and how many of them run.
    int Count() const { return static_cast<int>(timers_.size()); }
    int EnabledCount() const;

private:
    class ManualTimer;
    ManualTimer* NextDue(std::int64_t until) const;

    std::int64_t now_ = 0;
    std::vector<ManualTimer*> timers_;
};

}  // namespace fw::test
