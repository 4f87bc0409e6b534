/*
 * Plays thousands of seeded rounds with random house rules, bets, side bets and button presses,
 * and checks after every round that the money, statistics and card positions agree with the
 * engine's round record. RandomPlay owns the table and the generator: the constructor picks rules,
 * feeds shuffle values and starts a game; PlayRounds plays round after round, starting a new game
 * with fresh rules every 40th round. Each round snapshots wealth, statistics events and prompts
 * before the deal, presses random buttons until the hand ends, then CheckRound compares the
 * changes with the record. MemoryTempDir points TMPDIR at a memory folder for the player-file run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "cards/cDeck.h"
#include "core/Convert.h"
#include "engine/EngineTable.h"

namespace fw::test {
namespace {

// A bank that never runs dry in these games and stays far enough below the money limit
// that every payout is paid in full.
constexpr int kRichBank = 500000;

// Thousands of rounds of random legal play under random house rules, against the real
// player file. After every round the money must add up to exactly what the round
// settled, every hand must be settled once and by the right amount, and no card may
// ever lie in two places.
class RandomPlay {
public:
    // Rules and shuffle values must be in place before Start builds the engine; the baselines are
    // taken after it, from the money the new game leaves.
    RandomPlay(unsigned seed, bool playerFile) : rng_(seed), playerFile_(playerFile) {
        if (playerFile) table_.UsePlayerFile("Rita", kRichBank, 500);
        RandomRules();
        FeedShuffles();
        table_.Start();
        ResetBaseline();
        CountsFromHere();
    }

    // Stops at the first failed expectation, so one fault does not cascade through later rounds.
    // Rounds 39, 79 and so on first start a new game with new rules.
    void PlayRounds(int rounds) {
        for (int round = 0; round < rounds && !::testing::Test::HasFailure(); ++round) {
            if (round % 40 == 39) NewGame();
            PlayOneRound();
        }
    }

    int roundsSettled = 0;
    int handsSettled = 0;

private:
    // Both ends are inclusive: Pick(1, 2) returns 1 or 2.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    // Every house option is drawn from its own range, but the limits are fixed at 5 to 300 in
    // steps of 5, so any multiple of 5 chosen later is a legal bet.
    void RandomRules() {
        TableSettings& s = table_.settings;
        const int decks[] = {1, 2, 4, 6, 8};
        s.NumDecks = static_cast<std::int16_t>(decks[Pick(0, 4)]);
        const char* points[] = {"After Every Round", "1/2 Cards Remaining", "1/3 Cards Remaining",
                                "1/4 Cards Remaining", "1/6 Cards Remaining", "1/8 Cards Remaining",
                                "0 Cards Remaining"};
        s.ShufflePointText = points[Pick(0, 6)];
        s.DealerPeeks = static_cast<std::int16_t>(Pick(0, 2));
        s.HitSoft17 = static_cast<std::int16_t>(Pick(0, 1));
        s.DoubleDown = static_cast<std::int16_t>(Pick(1, 3));
        s.DoubleDownAfterSplit = static_cast<std::int16_t>(Pick(0, 1));
        s.DoubleDownSoft = static_cast<std::int16_t>(Pick(0, 1));
        s.DoubleDownAnyNumber = static_cast<std::int16_t>(Pick(0, 1));
        s.NumSplits = static_cast<std::int16_t>(Pick(1, 4));
        s.SplitBase = static_cast<std::int16_t>(Pick(1, 2));
        s.ResplitAces = static_cast<std::int16_t>(Pick(0, 1));
        s.DrawToSplitAce = static_cast<std::int16_t>(Pick(0, 1));
        s.Surrender = static_cast<std::int16_t>(Pick(1, 2));
        s.SixCardPlayerWin = static_cast<std::int16_t>(Pick(0, 1));
        s.PlayerLosesTie = static_cast<std::int16_t>(Pick(0, 1));
        s.PlayerBlackJackAutoWin = static_cast<std::int16_t>(Pick(0, 1));
        s.Insurance = static_cast<std::int16_t>(Pick(0, 1));
        s.Sidebet = static_cast<std::int16_t>(Pick(1, 3));
        s.LetItRide = static_cast<std::int16_t>(Pick(0, 1));
        s.ToughHands = static_cast<std::int16_t>(Chance(0.2));
        s.CountingMode = Chance(0.5);
        s.BetIncrement = 5;
        s.TableMin = 5;
        s.TableMax = 300;
    }

    // Keeps the scripted randomness filled to 4000 values from the seeded generator, so every
    // shuffle depends only on the seed.
    void FeedShuffles() {
        while (table_.random.script.size() < 4000)
            table_.random.script.push_back(std::uniform_real_distribution<float>(0.0f, 0.999f)(rng_));
    }

    // A bank under 1000 is refilled before the new game. Baselines and counts restart because the
    // new game restarts the table's win, loss and push labels.
    void NewGame() {
        RandomRules();
        if (table_.money.CurrentBalance < 1000) table_.money.CurrentBalance = kRichBank;
        table_.stats.UpdatePlayerStats(kStatsBalances, false);  // saves the refilled bank
        table_.engine->NewGame();
        ASSERT_TRUE(table_.state().GameStarted);
        ResetBaseline();
        CountsFromHere();
    }

    // The game's wins, losses and pushes start again at a new game.
    void CountsFromHere() {
        winsBefore_ = table_.stats.Count(kStatsWin);
        lossesBefore_ = table_.stats.Count(kStatsLoss);
        pushesBefore_ = table_.stats.Count(kStatsPush);
    }

    // Placing a bet lowers CurrentBalance, as the money-limit test shows, so chips on the circle
    // are added back here to follow the player's whole wealth.
    std::int64_t Wealth() const {
        const RoundState& s = table_.state();
        return static_cast<std::int64_t>(table_.money.CurrentBalance) + (s.ChipsOnCircle ? table_.OnCircle() : 0);
    }

    // The part of the bank that is not on the table; it changes only when the player takes a
    // top-up from the bank.
    void ResetBaseline() { bankOffTable_ = table_.money.CurrentBalance - table_.money.TableBalance; }

    // A riding bet can grow past the limit, for example 300 won doubles to 600, so it is taken
    // back first. The new bet is a multiple of 5 up to the smaller of the limit and the table
    // money: at 37 that is Pick(1, 7), so 5 to 35.
    void PrepareBets() {
        RoundEngine& engine = *table_.engine;
        if (table_.state().ChipsOnCircle && table_.OnCircle() > table_.settings.TableMax) engine.RemoveBetPlayed();
        if (table_.settings.Sidebet == 3 && Chance(0.5)) engine.SideBets().ChooseOverUnder(Pick(1, 2));
        for (int n = Pick(0, 2); n > 0; --n) engine.SideBets().RaiseSideBet();
        if (Chance(0.1)) engine.SideBets().LowerSideBet();
        if (!engine.Bet().CanPlaceBet()) return;
        const int most = std::min(table_.settings.TableMax, table_.TableBalance());
        if (most < table_.settings.TableMin) return;
        table_.Bet(5 * Pick(1, most / 5));
    }

    // A game with too little on the table and nothing riding cannot bet, so a new game replaces
    // this round. Eight yes or no answers are queued for any questions the deal asks.
    void PlayOneRound() {
        FeedShuffles();
        if (table_.TableBalance() < table_.settings.TableMin && !table_.state().ChipsOnCircle) return NewGame();
        PrepareBets();
        const std::int32_t sideStake = table_.state().SideBetAmount;
        const std::int64_t wealthBefore = Wealth();
        const std::size_t eventsBefore = table_.stats.events.size();
        const std::size_t saidBefore = table_.prompts.said.size();
        for (int i = 0; i < 8; ++i) table_.prompts.answers.push_back(Chance(0.5));

        table_.engine->NewHand();
        // The deal was refused only if no hand is in play and no hand was added. A round that ends
        // during the deal itself, such as on a blackjack, has added hands and is still checked.
        if (!table_.state().HandInPlay && table_.stats.HandsAdded() == handsAddedSoFar_) {
            // Refused (a side bet above the bet, no money): take everything back and go on.
            table_.engine->RemoveBetPlayed();
            table_.engine->SideBets().ReturnSideBet();
            table_.prompts.answers.clear();
            return;
        }
        CheckCards();
        // At most 60 presses: about 35% hit, 35% stand, 10% double, 12% split and 8% surrender. A
        // play the hand does not allow is simply refused.
        for (int plays = 0; table_.state().HandInPlay && plays < 60; ++plays) {
            for (int i = 0; i < 4; ++i) table_.prompts.answers.push_back(Chance(0.5));
            const int roll = Pick(1, 100);
            const std::int16_t button = roll <= 35 ? 1 : roll <= 70 ? 2 : roll <= 80 ? 3 : roll <= 92 ? 4 : 5;
            table_.engine->ActionButtonUp(button, 0);
            CheckCards();
        }
        ASSERT_FALSE(table_.state().HandInPlay) << "the round never ended";
        table_.prompts.answers.clear();
        CheckRound(wealthBefore, sideStake, eventsBefore, saidBefore);
        ++roundsSettled;
    }

    // Each card is known by its AbsoluteIndex and may lie in only one of the player hands, the
    // dealer's hand or the shoe, and the total may not exceed the shoe's full size.
    void CheckCards() {
        const RoundEngine& engine = *table_.engine;
        std::set<std::string> seen;
        std::size_t cards = 0;
        auto add = [&](const cCard& card) {
            ++cards;
            EXPECT_TRUE(seen.insert(std::string(card.AbsoluteIndex.view())).second)
                << "card " << card.AbsoluteIndex.view() << " lies in two places";
        };
        for (const cHand& hand : engine.PlayerHands())
            for (const cCard& card : hand) add(card);
        for (const cCard& card : engine.DealerHand()) add(card);
        for (const cCard& card : *engine.TableShoe()) add(card);
        EXPECT_LE(cards, static_cast<std::size_t>(engine.TableShoe()->TotalCards()));
    }

    // Half rounded to even: 15 gives 7.5, which becomes 8, and 25 gives 12.5, which becomes 12.
    static std::int32_t HalfToEven(std::int32_t amount) { return ToInt32(RoundHalfEven(amount / 2.0)); }

    // What a settlement must leave on the circle for a hand with that stake.
    void CheckReturn(const HandResult& r, bool dealerBlackjack) {
        const std::int32_t s = r.Staked;
        switch (r.Outcome) {
            case HandOutcome::Won:
            case HandOutcome::SixCardWin: EXPECT_EQ(r.Returned, 2 * s); break;
            case HandOutcome::WonBlackjack:
                EXPECT_EQ(r.Returned, (5 * s + 1) / 2) << "3 to 2, halves up";
                EXPECT_EQ(r.Total, 21);
                EXPECT_EQ(r.Cards, 2);
                break;
            case HandOutcome::Pushed: EXPECT_EQ(r.Returned, s); break;
            case HandOutcome::Lost: EXPECT_EQ(r.Returned, 0); break;
            case HandOutcome::Surrendered: EXPECT_EQ(r.Returned, HalfToEven(s)); break;
            case HandOutcome::Busted:
                EXPECT_GT(r.Total, 21);
                if (!dealerBlackjack) {
                    EXPECT_EQ(r.Returned, 0);
                }
                [[fallthrough]];
            case HandOutcome::LostToDealerBlackjack:
                if (dealerBlackjack || r.Outcome == HandOutcome::LostToDealerBlackjack) {
                    const bool refund = r.Index > 1;
                    EXPECT_TRUE(r.Returned == 0 || r.Returned == HalfToEven(s) || (refund && r.Returned == s))
                        << "index " << r.Index << " staked " << s << " returned " << r.Returned;
                    if (refund) {
                        EXPECT_EQ(r.Returned, s) << "a later hand's stake comes back";
                    }
                }
                break;
        }
        if (r.Outcome == HandOutcome::SixCardWin) {
            EXPECT_EQ(r.Cards, 6);
            EXPECT_LE(r.Total, 21);
        }
    }

    // Hands are matched against the statistics events added since the round began. Each added hand
    // must be one settled result and exactly one win, loss or push, and no hand number may appear
    // twice.
    void CheckRound(std::int64_t wealthBefore, std::int32_t sideStake, std::size_t eventsBefore,
                    std::size_t saidBefore) {
        const RoundRecord& record = table_.engine->LastRound();
        // Every hand once.
        int handsAdded = 0, settlements = 0;
        for (std::size_t i = eventsBefore; i < table_.stats.events.size(); ++i) {
            const auto& e = table_.stats.events[i];
            handsAdded += e.handAdded;
            settlements += e.event == kStatsWin || e.event == kStatsLoss || e.event == kStatsPush;
        }
        ASSERT_EQ(static_cast<int>(record.Hands.size()), handsAdded) << "every hand is settled";
        EXPECT_EQ(settlements, handsAdded) << "each settlement is one win, loss or push";
        std::set<int> indices;
        std::int64_t net = 0;
        for (const HandResult& r : record.Hands) {
            EXPECT_TRUE(indices.insert(r.Index).second) << "hand " << r.Index << " settled twice";
            CheckReturn(r, record.DealerBlackjack || table_.state().DealerBlackjack);
            net += r.Returned - r.Staked;
        }
        handsSettled += handsAdded;
        handsAddedSoFar_ = table_.stats.HandsAdded();
        // Money: the bank plus the circle moves by exactly what was settled.
        net += record.InsurancePaid - record.InsuranceBet + record.SideBetPaid;
        EXPECT_EQ(Wealth(), wealthBefore + net) << "round " << roundsSettled;
        (void)sideStake;
        // The bank beside the table is untouched unless the player topped up.
        bool toppedUp = false;
        // A top-up shows up only as a prompt offering money from the bank, so the prompts shown
        // this round are searched for that text.
        for (std::size_t i = saidBefore; i < table_.prompts.said.size(); ++i)
            toppedUp |= table_.prompts.said[i].text.find("from your Bank Account?") != std::string::npos;
        if (!toppedUp) {
            EXPECT_EQ(table_.money.CurrentBalance - table_.money.TableBalance, bankOffTable_);
        }
        ResetBaseline();
        // The table's wins and losses count what the player's statistics count.
        const RoundState& state = table_.state();
        EXPECT_EQ(state.WinsCount, table_.stats.Count(kStatsWin) - winsBefore_);
        EXPECT_EQ(state.LossesCount, table_.stats.Count(kStatsLoss) - lossesBefore_);
        EXPECT_EQ(state.PushesCount, table_.stats.Count(kStatsPush) - pushesBefore_);
        EXPECT_EQ(table_.view.wins, TableLabels::WinsText(state.WinsCount, state.LossesCount, state.PushesCount));
        // The message is built only when the expectation fails, so front() is read only when there
        // are reports.
        EXPECT_TRUE(table_.errors.reports.empty()) << table_.errors.reports.front().label;
        if (!playerFile_) return;
        // The player file agrees.
        EXPECT_EQ(ToInt32(table_.PlayerKey("Hands")),
                  ToInt32(table_.PlayerKey("Wins")) + ToInt32(table_.PlayerKey("Losses")) +
                      ToInt32(table_.PlayerKey("Pushes")));
        EXPECT_EQ(ToInt32(table_.PlayerKey("Hands")), handsSettledInFile_ += handsAdded);
        EXPECT_EQ(ToInt32(table_.PlayerKey("CurrentBalance")), table_.money.CurrentBalance);
    }

    std::mt19937 rng_;
    bool playerFile_;
    EngineTable table_;
    // The bank-off-table figure from the last baseline, checked after every round without a
    // top-up.
    std::int32_t bankOffTable_ = 0;
    int handsSettledInFile_ = 0;
    // Hands added up to the last settled round, which is how PlayOneRound spots a refused deal.
    int handsAddedSoFar_ = 0;
    int winsBefore_ = 0, lossesBefore_ = 0, pushesBefore_ = 0;
};

// The player file is written through to the disk at every event; the test keeps its
// temporary app folder in memory when the system offers one, so thousands of rounds
// take seconds, not minutes.
class MemoryTempDir {
public:
    // Saves TMPDIR so the destructor can restore it, or unset it if it was never set; /dev/shm is
    // used only if it is writable.
    MemoryTempDir() {
        const char* old = std::getenv("TMPDIR");
        if (old) saved_ = old;
        hadOld_ = old != nullptr;
        if (::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 1);
    }
    ~MemoryTempDir() {
        if (hadOld_)
            ::setenv("TMPDIR", saved_.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

private:
    std::string saved_;
    bool hadOld_ = false;
};

// Fixed seed, so a failure replays the same way. Some rounds are refused or replaced by a new
// game, so only more than 3000 of 4000 must settle; splits make the hand count exceed the round
// count.
TEST(RandomPlayTest, MoneyCardsAndSettlementsAddUpOverThousandsOfRounds) {
    RandomPlay play(20261213, false);
    play.PlayRounds(4000);
    EXPECT_GT(play.roundsSettled, 3000);
    EXPECT_GT(play.handsSettled, play.roundsSettled);
}

// Same checks against the real player file, which is written on every event, so fewer rounds are
// played.
TEST(RandomPlayTest, ThePlayerFileKeepsUpWithEveryRound) {
    MemoryTempDir memory;
    RandomPlay play(777, true);
    play.PlayRounds(300);
    EXPECT_GT(play.roundsSettled, 200);
}

}  // namespace
}  // namespace fw::test
