/*
 * Each ManualTimer registers a raw pointer with its owner and erases it when destroyed, and the
 * owner clears those back-pointers if it dies first. Advance repeatedly takes the earliest enabled
 * timer due by the target time, moves the clock to it, reschedules it, then runs a copy of its
 * handler. Because of this order, a handler may disable, destroy or add timers.
 */
#include "doubles/ManualTimers.h"

#include <algorithm>

namespace fw::test {

// owner_ becomes null once its ManualTimers is destroyed; the destructor then skips the erase.
// Calls that read owner_ are not guarded.
class ManualTimers::ManualTimer : public Timer {
public:
    ManualTimer(ManualTimers& owner, int intervalMs, std::function<void()> onTick)
        : owner_(&owner), interval_(intervalMs), onTick_(std::move(onTick)) {}
    ~ManualTimer() override {
        if (owner_) std::erase(owner_->timers_, this);
    }
    void SetInterval(int ms) override {
        interval_ = ms;
        if (enabled_) due_ = owner_->now_ + interval_;  // like a running QTimer: restarts
    }
    int Interval() const override { return interval_; }
    void SetEnabled(bool enabled) override {
        // Only a change from disabled to enabled sets a new due time. Enabling a running timer
        // again keeps its schedule.
        if (enabled && !enabled_) due_ = owner_->now_ + interval_;
        enabled_ = enabled;
    }
    bool Enabled() const override { return enabled_; }

    ManualTimers* owner_;
    int interval_;
    std::function<void()> onTick_;
    bool enabled_ = false;
    std::int64_t due_ = 0;
};

// Timers may outlive their owner, so their back-pointers are cleared here.
ManualTimers::~ManualTimers() {
    for (auto* timer : timers_) timer->owner_ = nullptr;
}

std::unique_ptr<Timer> ManualTimers::Create(int intervalMs, std::function<void()> onTick) {
    auto timer = std::make_unique<ManualTimer>(*this, intervalMs, std::move(onTick));
    timers_.push_back(timer.get());
    return timer;
}

int ManualTimers::EnabledCount() const {
    return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [](auto* t) { return t->enabled_; }));
}

// On equal due times the earlier-registered timer wins, because only a strictly smaller due_
// replaces next.
ManualTimers::ManualTimer* ManualTimers::NextDue(std::int64_t until) const {
    ManualTimer* next = nullptr;
    for (auto* timer : timers_) {
        if (!timer->enabled_ || timer->due_ > until) continue;
        if (!next || timer->due_ < next->due_) next = timer;
    }
    return next;
}

// The timer is rescheduled before its handler runs, so a handler that disables or destroys it
// simply drops it from the next NextDue scan. After the loop the clock moves to the full target
// even if nothing fired.
void ManualTimers::Advance(std::int64_t ms) {
    const std::int64_t until = now_ + ms;
    while (ManualTimer* timer = NextDue(until)) {
        now_ = timer->due_;
        // A zero interval would fall due forever at the same instant.
        timer->due_ = now_ + std::max(timer->interval_, 1);
        auto handler = timer->onTick_;  // the handler may destroy its own timer
        handler();
    }
    now_ = until;
}

}  // namespace fw::test
