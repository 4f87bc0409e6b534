#pragma once
#include <functional>
#include <memory>

namespace fw {

// A timer that calls its handler every interval while enabled (tmrError, tmrFlip,
// tmrMidiLoop). Destroying it stops it.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void SetInterval(int ms) = 0;
    virtual int Interval() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

// Makes timers; the handler runs on the program's one thread.
class Timers {
public:
    virtual ~Timers() = default;
    virtual std::unique_ptr<Timer> Create(int intervalMs, std::function<void()> onTick) = 0;
};

}  // namespace fw
