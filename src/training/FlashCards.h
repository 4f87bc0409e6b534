#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "training/FlashCardShoe.h"
#include "training/FlashCardsContext.h"

namespace fw {

class Timer;

// Flash cards: one to four cards turned up at a time from a shoe of their own, by hand
// or on a timer at a chosen pace, with the running and true count shown on request.
// The table's running count is borrowed while this lives and put back when it closes.
class FlashCards {
public:
    static constexpr int kFirstLeft = 15;
    static constexpr int kCardPitch = 79;
    static constexpr int kCardTop = 22;
    static constexpr int kMaxCardsPerFlip = 4;
    static constexpr const char* kNoCountText = ".";

    // The three lists' items: "Flip 1" ...; "0.5 Sec" ...; "N/A", "90", "88" ... "10".
    static const std::vector<std::string>& CardsItems();
    static const std::vector<std::string>& SpeedItems();
    static const std::vector<std::string>& CountDownItems();

    // Milliseconds between flips for speed item 0 to 5 (500 to 3000).
    static int SpeedInterval(int index);
    // The pace that turns up one deck (52 cards) in `seconds`: seconds x cards per flip
    // / 52 x 1000, halves to even.
    static int CountDownInterval(int seconds, int cardsPerFlip);

    // The window's load: saves the table's count and builds the shoe. changed runs after
    // every flip and change of state the window shows; clearFelt empties the felt.
    FlashCards(FlashCardsContext& context, std::function<void()> clearFelt, std::function<void()> changed);
    // Closing: the timer stops and the table's count is put back.
    ~FlashCards();
    FlashCards(const FlashCards&) = delete;
    FlashCards& operator=(const FlashCards&) = delete;

    // The lists' selections (item indexes as in the lists above).
    void SelectCards(int index);
    void SelectSpeed(int index);
    void SelectCountDown(int index);

    // "&Flip" and every timer tick. A flip asked for while one is being turned up
    // follows it.
    void Flip();
    // "&Auto Flip" / "&Pause".
    void ToggleAutoFlip();
    // "&Show Count" / "&Hide Count".
    void ToggleShowCount();

    int CardsPerFlip() const { return cardsPerFlip_; }
    int Interval() const { return interval_; }
    bool CountDownOn() const { return countDownOn_; }
    bool AutoFlipping() const;
    bool ShowingCount() const { return showCount_; }
    std::string AutoFlipCaption() const { return AutoFlipping() ? "&Pause" : "&Auto Flip"; }
    std::string ShowCountCaption() const { return showCount_ ? "&Hide Count" : "&Show Count"; }
    const std::string& RunningCountText() const { return runningCountText_; }
    const std::string& TrueCountText() const { return trueCountText_; }
    std::string SystemText() const;
    std::string DecksText() const;
    std::int16_t PercentLeft() const { return shoe_.PercentDelt(); }
    std::int32_t SavedCount() const { return savedCount_; }
    const FlashCardShoe& Shoe() const { return shoe_; }

private:
    void FlipOnce();
    void ShowCounts();
    void SetInterval(int interval);
    void Changed() const;

    FlashCardsContext& context_;
    std::function<void()> clearFelt_;
    std::function<void()> changed_;
    FlashCardShoe shoe_;
    std::unique_ptr<Timer> tmrFlip_;
    std::int32_t savedCount_ = 0;
    int cardsPerFlip_ = 1;
    int interval_ = 1000;
    bool countDownOn_ = false;
    int countDownSeconds_ = 0;
    bool showCount_ = false;
    bool flipping_ = false;
    int pendingFlips_ = 0;
    std::string runningCountText_ = kNoCountText;
    std::string trueCountText_ = kNoCountText;
};

}  // namespace fw
