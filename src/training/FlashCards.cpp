/*
 * Runs the flash-card drill. tmrFlip_ calls Flip every interval, and each flip clears the felt,
 * deals cardsPerFlip_ cards in a row and refreshes the count texts when they are shown. The pace
 * comes from a speed choice or from a count-down, which spreads the chosen seconds over one deck's
 * cards. The constructor saves the table's running count and the destructor restores it, so the
 * drill leaves the table's count as it found it. changed_ fires after each change.
 */
#include "training/FlashCards.h"

#include <array>

#include "core/Convert.h"
#include "core/Guarded.h"
#include "core/Timers.h"
#include "settings/FileHelpers.h"
#include "settings/TableSettings.h"
#include "training/CountDisplay.h"
#include "cards/CardCount.h"

namespace fw {

namespace {
constexpr std::array<int, 6> kSpeedIntervals{500, 1000, 1500, 2000, 2500, 3000};
constexpr int kSlowestCountDown = 90;
constexpr int kFastestCountDown = 10;
constexpr int kCountDownStep = 2;
constexpr double kCardsPerDeck = 52.0;

// The count-down list's item as seconds; 0 for "N/A" or an index off the list.
int CountDownSecondsOf(int index) {
    // Index 0 is "N/A"; indices 1 to 41 map to 90 down to 10 seconds in steps of 2, so index 41
    // gives 10.
    if (index < 1 || index > (kSlowestCountDown - kFastestCountDown) / kCountDownStep + 1) return 0;
    return kSlowestCountDown - (index - 1) * kCountDownStep;
}
}  // namespace

const std::vector<std::string>& FlashCards::CardsItems() {
    static const std::vector<std::string> items{"Flip 1", "Flip 2", "Flip 3", "Flip 4"};
    return items;
}

const std::vector<std::string>& FlashCards::SpeedItems() {
    static const std::vector<std::string> items{"0.5 Sec", "1.0 Sec", "1.5 Sec", "2.0 Sec", "2.5 Sec", "3.0 Sec"};
    return items;
}

const std::vector<std::string>& FlashCards::CountDownItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> list{"N/A"};
        // Item i of this list matches CountDownSecondsOf(i).
        for (int seconds = kSlowestCountDown; seconds >= kFastestCountDown; seconds -= kCountDownStep)
            list.push_back(std::to_string(seconds));
        return list;
    }();
    return items;
}

// at() throws for an index off the list; SelectSpeed checks the range first.
int FlashCards::SpeedInterval(int index) { return kSpeedIntervals.at(static_cast<std::size_t>(index)); }

int FlashCards::CountDownInterval(int seconds, int cardsPerFlip) {
    // 52 seconds with 1 card per flip gives 1000 ms; 90 seconds with 2 cards gives 180 / 52 x 1000
    // = 3461.5, which rounds to 3462.
    return static_cast<int>(RoundHalfEven(seconds * cardsPerFlip / kCardsPerDeck * 1000.0));
}

FlashCards::FlashCards(FlashCardsContext& context, std::function<void()> clearFelt, std::function<void()> changed)
    : context_(context),
      clearFelt_(std::move(clearFelt)),
      changed_(std::move(changed)),
      shoe_(context.counting, context.settings.CountingMode, context.images, context.random) {
    // Saved before Init, which resets the running count.
    savedCount_ = context_.counting.RunningCount;
    Guarded("frmFlashCards.FormLoad", [&] {
        // The timer stays off until ToggleAutoFlip starts it.
        tmrFlip_ = context_.timers.Create(interval_, [this] { Flip(); });
        tmrFlip_->SetEnabled(false);
        shoe_.Init(context_.settings.NumDecks);
    });
}

FlashCards::~FlashCards() {
    // The timer goes first, so no tick can change the count after it has been restored.
    IgnoringErrors([&] {
        tmrFlip_.reset();
        context_.counting.RunningCount = savedCount_;
        if (context_.afterClose) context_.afterClose();
    });
}

std::string FlashCards::SystemText() const { return FileTitle(context_.settings.CountingSystem); }

std::string FlashCards::DecksText() const { return std::to_string(context_.settings.NumDecks); }

bool FlashCards::AutoFlipping() const { return tmrFlip_ && tmrFlip_->Enabled(); }

void FlashCards::SetInterval(int interval) {
    interval_ = interval;
    if (tmrFlip_) tmrFlip_->SetInterval(interval_);
}

void FlashCards::SelectCards(int index) {
    if (index < 0 || index >= kMaxCardsPerFlip) return;
    cardsPerFlip_ = index + 1;
    // The count-down interval depends on cards per flip, so it is recomputed here.
    if (countDownOn_ && countDownSeconds_ > 0) SetInterval(CountDownInterval(countDownSeconds_, cardsPerFlip_));
    Changed();
}

void FlashCards::SelectSpeed(int index) {
    if (index < 0 || index >= static_cast<int>(kSpeedIntervals.size())) return;
    // A speed sets the interval directly and leaves countDownOn_ unchanged.
    SetInterval(SpeedInterval(index));
    Changed();
}

void FlashCards::SelectCountDown(int index) {
    countDownSeconds_ = CountDownSecondsOf(index);
    countDownOn_ = countDownSeconds_ > 0;
    // "N/A" leaves the last pace in force until a speed is chosen.
    if (countDownOn_) SetInterval(CountDownInterval(countDownSeconds_, cardsPerFlip_));
    Changed();
}

void FlashCards::Flip() {
    // A tick that arrives during a flip is counted and run after the current flip ends, so flips
    // never nest and no tick is dropped.
    if (flipping_) {
        ++pendingFlips_;
        return;
    }
    flipping_ = true;
    FlipOnce();
    while (pendingFlips_ > 0) {
        --pendingFlips_;
        FlipOnce();
    }
    flipping_ = false;
}

void FlashCards::FlipOnce() {
    const bool flipped = GuardedStep("frmflashcards.Flip", [&] {
        // The felt is cleared first so only this flip's cards show.
        if (clearFelt_) clearFelt_();
        // The cards are laid left to right, kCardPitch apart, on one row.
        for (int i = 0; i < cardsPerFlip_; ++i) shoe_.Deal(kFirstLeft + i * kCardPitch, kCardTop);
        if (showCount_) ShowCounts();
    });
    // One report is enough: a failing flip would fail again at every tick.
    if (!flipped && tmrFlip_) tmrFlip_->SetEnabled(false);
    Changed();
}

void FlashCards::ShowCounts() {
    const std::int32_t running = context_.counting.RunningCount;
    runningCountText_ = std::to_string(running);
    // RemainingDecks is never 0, so the true count always divides.
    trueCountText_ = std::to_string(CountDisplay::TrueCount(running, shoe_.RemainingDecks()));
}

void FlashCards::ToggleAutoFlip() {
    if (!tmrFlip_) return;
    if (tmrFlip_->Enabled()) {
        tmrFlip_->SetEnabled(false);
    } else {
        // The current interval_ is applied before starting.
        tmrFlip_->SetInterval(interval_);
        tmrFlip_->SetEnabled(true);
    }
    Changed();
}

void FlashCards::ToggleShowCount() {
    showCount_ = !showCount_;
    if (showCount_) {
        ShowCounts();
    } else {
        // Hiding clears both texts so the view shows them blank.
        runningCountText_.clear();
        trueCountText_.clear();
    }
    Changed();
}

void FlashCards::Changed() const {
    if (changed_) changed_();
}

}  // namespace fw
