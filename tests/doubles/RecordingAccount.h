#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayerAccount.h"

namespace fw::test {

// A player held in memory (none unless hasPlayer), keeping every statistics event with
// the side-bet amount that was set for it. When a real account is given as next, the
// player is that account's and every event is passed on to it as well.
class RecordingAccount : public PlayerAccount {
public:
    PlayerAccount* next = nullptr;
    bool hasPlayer = false;
    std::string name = "None";
    std::int32_t stake = 0;
    std::int32_t balance = 0;
    bool fileDamaged = false;
    std::string fileProblem;  // what is wrong with a damaged file: told once, then forgotten

    struct Event {
        std::int16_t event;
        bool handAdded;
        std::int32_t amount;
    };
    std::vector<Event> events;

    bool HasPlayer() const override { return next ? next->HasPlayer() : hasPlayer; }
    bool PlayerFileDamaged() const override { return next ? next->PlayerFileDamaged() : fileDamaged; }
    std::string UntoldPlayerFileProblem() override {
        if (next) return next->UntoldPlayerFileProblem();
        return std::exchange(fileProblem, std::string());
    }
    std::string PlayerName(const std::string& fallback) const override {
        if (next) return next->PlayerName(fallback);
        return hasPlayer ? name : fallback;
    }
    std::int32_t SavedStake(std::int32_t fallback) const override {
        if (next) return next->SavedStake(fallback);
        return hasPlayer ? stake : fallback;
    }
    std::int32_t SavedBalance(std::int32_t fallback) const override {
        if (next) return next->SavedBalance(fallback);
        return hasPlayer ? balance : fallback;
    }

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
