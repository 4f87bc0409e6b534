#pragma once
#include <cstdint>
#include <vector>

#include "players/StatsRecorder.h"

namespace fw::test {

// Keeps every statistics event with the side-bet amount that was set for it, and
// passes both on to the real recorder when one is given.
class RecordingStats : public StatsRecorder {
public:
    StatsRecorder* next = nullptr;
    struct Event {
        std::int16_t event;
        bool handAdded;
        std::int32_t amount;
    };
    std::vector<Event> events;

    void UpdatePlayerStats(std::int16_t event, bool handAdded) override {
        events.push_back({event, handAdded, amount_});
        amount_ = 0;
        if (next) next->UpdatePlayerStats(event, handAdded);
    }
    void SetSideBetStatAmount(std::int32_t amount) override {
        amount_ = amount;
        if (next) next->SetSideBetStatAmount(amount);
    }

    int Count(std::int16_t event) const {
        int n = 0;
        for (const Event& e : events) n += e.event == event;
        return n;
    }
    int HandsAdded() const {
        int n = 0;
        for (const Event& e : events) n += e.handAdded;
        return n;
    }
    // The amounts reported with that event, in order.
    std::vector<std::int32_t> Amounts(std::int16_t event) const {
        std::vector<std::int32_t> out;
        for (const Event& e : events)
            if (e.event == event) out.push_back(e.amount);
        return out;
    }

private:
    std::int32_t amount_ = 0;
};

}  // namespace fw::test
