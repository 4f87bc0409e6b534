/*
 * Values blackjack hands exactly against one dealer up card, dealt from the shoe less that card.
 * Hands are card multisets packed into 64-bit keys. Play values come from recursion through
 * HitValue, DoubleValue, AfterCard and Decide, with dealer finals memoised by the cards taken out
 * and decisions memoised per hand and split card. Busts and six-card wins count only deals with no
 * dealer blackjack; that loss is charged once per starting hand, by BlackjackShare or by AnyHand.
 * UseTable switches between best play and play by a table, and must come before the RoundValue it
 * should govern.
 */
#include "analysis/UpCardAnalysis.h"

#include <algorithm>

#include "analysis/CardMultiset.h"
#include "analysis/StrategyAdvice.h"

namespace fw {

namespace {
constexpr int kAce = 0;
constexpr int kTen = 9;
constexpr int kValues = CardMultiset::kValues;
constexpr int kCardsPerValuePerDeck = 4;
constexpr int kRanksOfTen = 4;
constexpr unsigned kCancelCheckEvery = 128;

// Ten-valued cards come in four ranks, so six decks hold 96 tens and 24 of each other value.
int ShoeCount(int index, int decks) { return (index == kTen ? kRanksOfTen : 1) * kCardsPerValuePerDeck * decks; }
}  // namespace

UpCardAnalysis::Hand UpCardAnalysis::Hand::With(int index) const {
    // A card's value is its index plus one, so an ace adds 1 to the hard total and the ace flag
    // carries the soft count.
    return {cards + CardMultiset::One(index), count + 1, hard + index + 1, ace || index == kAce};
}

bool UpCardAnalysis::Hand::IsPair() const {
    if (count != 2) return false;
    for (int i = 0; i < kValues; ++i)
        if (CardMultiset::Count(cards, i) == 2) return true;
    return false;
}

UpCardAnalysis::UpCardAnalysis(const AnalysisRules& rules, int upValue, CancelCheck cancelled)
    : rules_(rules),
      up_(upValue),
      peeks_(rules.PeeksUnder(upValue)),
      dealer_(upValue, rules.DealerHitsSoft17),
      cancelled_(std::move(cancelled)) {
    for (int i = 0; i < kValues; ++i) shoe_[i] = ShoeCount(i, rules.Decks);
    --shoe_[upValue - 1];
    for (int count : shoe_) shoeCards_ += count;
}

void UpCardAnalysis::UseTable(const StrategyCells* table) {
    table_ = table;
    // Decision values depend on the table, so the play memo is dropped; dealer finals depend only
    // on the cards taken out and are kept.
    playMemo_.clear();
}

// ---- Cards and the dealer ----

std::uint64_t UpCardAnalysis::Removed(const Hand& hand, int split) const {
    // A split hand is played knowing only its own cards and the pair card it was split
    // from; cards drawn to the other split hands are not taken out of its shoe.
    return split == kNoSplit ? hand.cards : hand.cards + CardMultiset::One(split);
}

double UpCardAnalysis::BlackjackChance(std::uint64_t removed) const {
    // Only an ace or a ten up card can hide a blackjack. The chance is the complementary hole
    // value left over the cards left: one deck, ace up, player holding 10 and 6 gives 15 tens over
    // 49 cards.
    if (up_ != 1 && up_ != 10) return 0.0;
    const int hole = up_ == 1 ? kTen : kAce;
    const int left = shoe_[hole] - CardMultiset::Count(removed, hole);
    return static_cast<double>(left) / (shoeCards_ - CardMultiset::Size(removed));
}

const DealerOutcomes::Finals& UpCardAnalysis::DealerFinals(std::uint64_t removed) {
    auto found = dealerMemo_.find(removed);
    if (found != dealerMemo_.end()) return found->second;
    // Cancellation is checked on every 128th dealer computation that misses the memo, and is
    // thrown to the caller as an exception.
    if (++queries_ % kCancelCheckEvery == 0 && cancelled_ && cancelled_()) throw AnalysisCancelled{};
    const auto shoe = CardMultiset::Without(shoe_, removed);
    const int cards = shoeCards_ - CardMultiset::Size(removed);
    return dealerMemo_.emplace(removed, dealer_.Without21InTwo(shoe, cards)).first->second;
}

std::array<double, 10> UpCardAnalysis::DrawChances(std::uint64_t removed) const {
    std::array<double, 10> chances{};
    const double cards = shoeCards_ - CardMultiset::Size(removed);
    for (int i = 0; i < kValues; ++i)
        chances[i] = std::max(0, shoe_[i] - CardMultiset::Count(removed, i)) / cards;
    return chances;
}

// ---- Values of one hand, per deal ----

double UpCardAnalysis::StandValue(const Hand& hand, int split) {
    const DealerOutcomes::Finals& finals = DealerFinals(Removed(hand, split));
    const int total = hand.Total();
    // A dealer bust wins one bet. Each dealer total from 17 to 21 wins, loses or pushes against
    // the hand's total, and under PlayerLosesTies a tie loses unless the hand has 21.
    double value = finals[DealerOutcomes::kBust];
    for (int dealer = 17; dealer <= 21; ++dealer) {
        const double chance = finals[dealer - 17];
        if (total > dealer)
            value += chance;
        else if (total < dealer || (total != 21 && rules_.PlayerLosesTies))
            value -= chance;
    }
    return value;
}

double UpCardAnalysis::BustValue(const Hand& hand, int split, double stake) const {
    // The loss counts only where the dealer has no blackjack, because that loss is charged once
    // for the starting hand; a doubled bust passes a stake of 2.
    return -stake * (1.0 - BlackjackChance(Removed(hand, split)));
}

double UpCardAnalysis::SixCardValue(const Hand& hand, int split) const {
    const double blackjack = BlackjackChance(Removed(hand, split));
    double value = 1.0 - blackjack;
    // Unpeeked, the six-card hand is paid before the dealer's blackjack shows; the round's
    // loss of one bet to that blackjack is counted for every starting hand, so give it back.
    if (!peeks_ && split == kNoSplit) value += 2.0 * blackjack;
    // Traced with BlackjackShare's charge of minus bj, an unpeeked unsplit hand nets 1 - bj + 2bj
    // - bj = 1 bet.
    return value;
}

double UpCardAnalysis::AfterCard(const Hand& hand, int split) {
    if (hand.hard > 21) return BustValue(hand, split, 1.0);
    if (rules_.SixCardWin && hand.count == 6) return SixCardValue(hand, split);
    if (hand.Total() == 21) return StandValue(hand, split);
    return Decide(hand, split);
}

double UpCardAnalysis::AfterDoubleCard(const Hand& hand, int split) {
    // The table pays a six-card hand at once only when the sixth card was a hit: a doubled
    // hand of six cards meets the dealer like any other.
    if (hand.hard > 21) return BustValue(hand, split, 2.0);
    return 2.0 * StandValue(hand, split);
}

double UpCardAnalysis::HitValue(const Hand& hand, int split) {
    const auto chances = DrawChances(Removed(hand, split));
    double value = 0.0;
    for (int i = 0; i < kValues; ++i)
        if (chances[i] > 0.0) value += chances[i] * AfterCard(hand.With(i), split);
    return value;
}

double UpCardAnalysis::DoubleValue(const Hand& hand, int split) {
    const auto chances = DrawChances(Removed(hand, split));
    double value = 0.0;
    for (int i = 0; i < kValues; ++i)
        if (chances[i] > 0.0) value += chances[i] * AfterDoubleCard(hand.With(i), split);
    return value;
}

bool UpCardAnalysis::DoubleAllowed(const Hand& hand, int split) const {
    return rules_.MayDouble(hand.hard, hand.ace, hand.count, split != kNoSplit, split == kAce);
}

double UpCardAnalysis::ValueOf(Play play, const Hand& hand, int split) {
    if (play == Play::Hit) return HitValue(hand, split);
    if (play == Play::Double) return DoubleValue(hand, split);
    return StandValue(hand, split);
}

double UpCardAnalysis::Decide(const Hand& hand, int split) {
    // The split card index is shifted up to bit 56, so the same cards under different split cards
    // are memoised apart.
    const std::uint64_t key = hand.cards | (static_cast<std::uint64_t>(split + 1) << 56);
    auto found = playMemo_.find(key);
    if (found != playMemo_.end()) return found->second;
    double value;
    if (table_) {
        // Playing by the table, a later decision may only stand, hit or double: split and
        // surrender are passed as not allowed, and a double the rules refuse falls back to the
        // code's second letter.
        value = ValueOf(TablePlay(hand, split, false, false, true), hand, split);
    } else {
        value = std::max(StandValue(hand, split), HitValue(hand, split));
        if (DoubleAllowed(hand, split)) value = std::max(value, DoubleValue(hand, split));
    }
    playMemo_.emplace(key, value);
    return value;
}

// ---- Splits ----

double UpCardAnalysis::MatchingCards(int pairIndex, int removed) const {
    if (pairIndex == kTen && rules_.SplitByIndex) {
        // Only tens of the pair's own rank split again; the up card is of that rank one time in four.
        const double upOfRank = up_ == 10 ? 1.0 / kRanksOfTen : 0.0;
        // Under SplitByIndex only tens of the pair's rank match: six decks, a ten up and two out
        // gives 24 - 2 - 0.25 = 21.75.
        return kCardsPerValuePerDeck * rules_.Decks - removed - upOfRank;
    }
    return shoe_[pairIndex] - removed;
}

double UpCardAnalysis::SplitStartValue(const Hand& hand, int pairIndex) {
    // Split aces without drawing take one card each and stand; otherwise a 21 stands through
    // AfterCard and counts as 21, not as a natural.
    if (pairIndex == kAce && !rules_.DrawToSplitAces) return StandValue(hand, pairIndex);
    return AfterCard(hand, pairIndex);
}

// The split hands are valued one at a time, each from the shoe less the up card and the
// two pair cards (the usual approximation: a hand ignores the cards drawn to the other
// hands). Resplits follow the chance of drawing another pair card as pair cards leave
// the shoe; a hand's value given that it drew no pair card is taken as that of the first.
double UpCardAnalysis::SplitValue(int pairIndex) {
    const int maxHands = pairIndex == kAce && !rules_.ResplitAces ? 2 : rules_.MaxHands;
    const double cards = shoeCards_;
    auto pairChance = [&](int removed) { return std::max(0.0, MatchingCards(pairIndex, removed)) / (cards - removed); };

    Hand first;
    first = first.With(pairIndex);
    const std::uint64_t removed = Removed(first, pairIndex);
    const auto chances = DrawChances(removed);
    double noPairValue = 0.0;
    for (int i = 0; i < kValues; ++i) {
        double chance = chances[i];
        // The pair card is taken out of these draws because drawing one leads to a resplit or a
        // stuck pair; what is left for tens of another rank still counts as no pair.
        if (i == pairIndex) chance -= pairChance(2);
        if (chance > 1e-15) noPairValue += chance * SplitStartValue(first.With(i), pairIndex);
    }
    // This is the value of a hand that draws a pair card when no further split is allowed, so it
    // plays on as two of the pair.
    const double stuckPairValue = SplitStartValue(first.With(pairIndex), pairIndex);
    const double noPairAtTwo = 1.0 - pairChance(2);

    // Hands waiting for their second card, hands on the table, pair cards out of the shoe.
    std::function<double(int, int, int)> remaining = [&](int waiting, int hands, int out) -> double {
        if (waiting == 0) return 0.0;
        const double pair = pairChance(out);
        const double noPair = 1.0 - pair;
        // noPairValue holds the chance of no pair at two out times the value; dividing by
        // noPairAtTwo gives the value given no pair, which is then scaled to this draw's chance.
        double value = noPairAtTwo > 0.0 ? noPairValue * noPair / noPairAtTwo : 0.0;
        value += noPair * remaining(waiting - 1, hands, out);
        if (pair > 0.0) {
            if (hands < maxHands)
                value += pair * remaining(waiting + 1, hands + 1, out + 1);
            else
                value += pair * (stuckPairValue + remaining(waiting - 1, hands, out + 1));
        }
        return value;
    };
    // Starts with two hands waiting and both pair cards out of the shoe; the result is the
    // expected value of all the split hands together.
    return remaining(2, 2, 2);
}

// ---- Starting hands ----

double UpCardAnalysis::NaturalValue(const Hand& start) const {
    const double blackjack = BlackjackChance(start.cards);
    // A natural pays BlackjackPays unless the dealer also has blackjack, where it pushes, or is
    // paid anyway under BlackjackAutoWin. At 1.5 with a blackjack chance of 0.3, it is worth 1.05.
    return (1.0 - blackjack) * rules_.BlackjackPays + (rules_.BlackjackAutoWin ? blackjack * rules_.BlackjackPays : 0.0);
}

double UpCardAnalysis::BlackjackShare(const Hand& start, Play play) const {
    // A dealer blackjack costs the opening bet whatever was played (doubled and split
    // stakes are returned when it was not peeked at); a surrender keeps half.
    const double blackjack = BlackjackChance(start.cards);
    return -blackjack * (play == Play::Surrender && !peeks_ ? 0.5 : 1.0);
}

std::array<bool, kPlayCount> UpCardAnalysis::AllowedAtStart(const Hand& hand, bool splittable) const {
    std::array<bool, kPlayCount> allowed{};
    allowed[static_cast<int>(Play::Stand)] = true;
    allowed[static_cast<int>(Play::Hit)] = true;
    allowed[static_cast<int>(Play::Double)] = DoubleAllowed(hand, kNoSplit);
    // splittable is false for two tens of different ranks under SplitByIndex, because RoundValue
    // weighs those apart.
    allowed[static_cast<int>(Play::Split)] = splittable && hand.IsPair() && rules_.MaxHands >= 2;
    allowed[static_cast<int>(Play::Surrender)] = rules_.LateSurrender;
    return allowed;
}

double UpCardAnalysis::StartValue(Play play, const Hand& hand) {
    double value = 0.0;
    switch (play) {
        case Play::Stand: value = StandValue(hand, kNoSplit); break;
        case Play::Hit: value = HitValue(hand, kNoSplit); break;
        case Play::Double: value = DoubleValue(hand, kNoSplit); break;
        case Play::Split: {
            int pairIndex = 0;
            while (CardMultiset::Count(hand.cards, pairIndex) != 2) ++pairIndex;
            value = SplitValue(pairIndex);
            break;
        }
        // Surrender gives up half a bet where the dealer lacks blackjack. With BlackjackShare the
        // total is -0.5 unpeeked and -0.5 - 0.5 bj peeked.
        case Play::Surrender: value = -0.5 * (1.0 - BlackjackChance(hand.cards)); break;
    }
    return value + BlackjackShare(hand, play);
}

PlayValues UpCardAnalysis::StartingHand(int firstValue, int secondValue) {
    Hand hand;
    hand = hand.With(firstValue - 1).With(secondValue - 1);
    PlayValues result;
    const double blackjack = BlackjackChance(hand.cards);
    if (hand.Total() == 21) {
        result.Ev[static_cast<int>(Play::Stand)] = NaturalValue(hand);
        result.Allowed[static_cast<int>(Play::Stand)] = true;
    } else {
        result.Allowed = AllowedAtStart(hand, true);
        for (int p = 0; p < kPlayCount; ++p)
            if (result.Allowed[p]) result.Ev[p] = StartValue(static_cast<Play>(p), hand);
    }
    // Peeked: the value of a hand that goes on, that is, given no dealer blackjack.
    if (peeks_)
        for (int p = 0; p < kPlayCount; ++p)
            if (result.Allowed[p]) result.Ev[p] = (result.Ev[p] + blackjack) / (1.0 - blackjack);
    return result;
}

PlayValues UpCardAnalysis::AnyHand(const std::vector<int>& values, bool splitHand) {
    if (!splitHand && values.size() == 2) return StartingHand(values[0], values[1]);
    Hand hand;
    for (int value : values) hand = hand.With(value - 1);
    const int split = splitHand && !values.empty() ? values[0] - 1 : kNoSplit;
    PlayValues result;
    if (hand.hard > 21 || values.empty()) return result;
    auto set = [&](Play play, double value) {
        result.Ev[static_cast<int>(play)] = value;
        result.Allowed[static_cast<int>(play)] = true;
    };
    set(Play::Stand, StandValue(hand, split));
    // Hit and double are open below 21, except for split aces past their first two cards when
    // drawing to split aces is not allowed.
    const bool playsOn = hand.Total() < 21 && !(split == kAce && !rules_.DrawToSplitAces && hand.count >= 2);
    if (playsOn) {
        set(Play::Hit, HitValue(hand, split));
        if (DoubleAllowed(hand, split)) set(Play::Double, DoubleValue(hand, split));
    }
    const double blackjack = BlackjackChance(Removed(hand, split));
    for (int p = 0; p < kPlayCount; ++p) {
        if (!result.Allowed[p]) continue;
        // Peeked, the values are scaled to deals with no dealer blackjack. Unpeeked, an unsplit
        // hand bears the blackjack loss here, while split hands leave it out.
        if (peeks_)
            result.Ev[p] /= 1.0 - blackjack;
        else if (split == kNoSplit)
            result.Ev[p] -= blackjack;
    }
    return result;
}

double UpCardAnalysis::StartChance(int firstValue, int secondValue) const {
    const int a = firstValue - 1, b = secondValue - 1;
    const double pairs = static_cast<double>(shoeCards_) * (shoeCards_ - 1);
    // The chance of the unordered start is taken from the shoe less the up card: one deck with a 5
    // up gives two tens 16 × 15 / (51 × 50), about 0.094.
    if (a == b) return shoe_[a] * (shoe_[a] - 1.0) / pairs;
    return 2.0 * shoe_[a] * shoe_[b] / pairs;
}

double UpCardAnalysis::GoesOnChance(int firstValue, int secondValue) const {
    if (!peeks_) return 1.0;
    return 1.0 - BlackjackChance(CardMultiset::One(firstValue - 1) + CardMultiset::One(secondValue - 1));
}

double UpCardAnalysis::BestOrTableValue(const Hand& start, bool splittable) {
    const auto allowed = AllowedAtStart(start, splittable);
    if (table_) {
        const Play play = TablePlay(start, kNoSplit, allowed[static_cast<int>(Play::Split)],
                                    allowed[static_cast<int>(Play::Surrender)], splittable);
        return StartValue(play, start);
    }
    double best = StartValue(Play::Stand, start);
    for (int p = 1; p < kPlayCount; ++p)
        if (allowed[p]) best = std::max(best, StartValue(static_cast<Play>(p), start));
    return best;
}

double UpCardAnalysis::RoundValue() {
    double total = 0.0;
    for (int a = 1; a <= 10; ++a) {
        for (int b = a; b <= 10; ++b) {
            if (cancelled_ && cancelled_()) throw AnalysisCancelled{};
            Hand hand;
            hand = hand.With(a - 1).With(b - 1);
            const double chance = StartChance(a, b);
            if (hand.Total() == 21) {
                total += chance * NaturalValue(hand);
                continue;
            }
            if (a == 10 && b == 10 && rules_.SplitByIndex) {
                // Two tens are a pair only when they are of one rank.
                const double upOfRank = up_ == 10 ? 1.0 / kRanksOfTen : 0.0;
                // This is the chance that the second ten shares the first ten's rank: one deck
                // with a 5 up gives 3 / 15 = 0.2, and a ten up card removes a quarter of a card
                // from the rank.
                const double sameRank = (kCardsPerValuePerDeck * rules_.Decks - 1 - upOfRank) / (shoe_[kTen] - 1);
                total += chance * (sameRank * BestOrTableValue(hand, true) +
                                   (1.0 - sameRank) * BestOrTableValue(hand, false));
                continue;
            }
            total += chance * BestOrTableValue(hand, true);
        }
    }
    return total;
}

// ---- Playing by a table ----

Play UpCardAnalysis::TablePlay(const Hand& hand, int split, bool canSplit, bool canSurrender,
                                bool pairByRank) const {
    StrategyAdvice::Hand facts{hand.hard, hand.ace, 0};
    // A pairByRank of false keeps an unsplittable ten-ten out of the pairs grid, so it is read as
    // hard 20.
    if (hand.IsPair() && pairByRank) {
        int pairIndex = 0;
        while (CardMultiset::Count(hand.cards, pairIndex) != 2) ++pairIndex;
        facts.pairValue = pairIndex + 1;
    }
    return StrategyAdvice::For(*table_, facts, up_, {DoubleAllowed(hand, split), canSplit, canSurrender});
}

}  // namespace fw
