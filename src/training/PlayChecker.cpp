/*
 * Judges one blackjack play against the basic-strategy table and the house rules, and builds the
 * verdict the caller acts on. CheckPlay runs FindAdvice to class the hand and read the advice
 * cell, then PlayPossible to see whether the advice's first choice is allowed now, then Translate
 * to turn the cell's code into a single play letter. A matching play, or advice the checks have no
 * words for, passes untouched. Otherwise either the error-logging output or a training message is
 * built, the message by the soft, pair or hard writer. Nothing is kept between calls: the table
 * and settings are read afresh each time.
 */
#include "training/PlayChecker.h"

#include "settings/TableSettings.h"
#include "training/StrategyTable.h"

namespace fw {

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr std::int16_t kAce = 1;

// The dealer's up card as the explanations speak of it.
enum class UpCardStrength { Fair, Good, Strong };

// An Ace has value 1, so it is Strong along with 7 to 10. For example, an up card of 5 is Good and
// a 3 is Fair.
UpCardStrength StrengthOf(std::int16_t value) {
    if (value == 2 || value == 3) return UpCardStrength::Fair;
    if (value >= 4 && value <= 6) return UpCardStrength::Good;
    return UpCardStrength::Strong;
}

// These cell tests serve RowAll and PairRowAll, and they look at the raw two-letter codes as the
// table holds them, before Translate.
bool IsSplitCell(const std::string& code) { return code == "Ph" || code == "Ps"; }
bool IsDoubleCell(const std::string& code) { return code == "Dh" || code == "Ds"; }
bool IsStandCell(const std::string& code) { return code == "S"; }

// The plays each check has words for; any other advice lets the play through unexplained.
bool Explained(HandClass handClass, const std::string& play) {
    // Soft hands have no split or surrender wording and hard hands no split wording. So a "P" on a
    // hard hand, or an untranslated code such as "Rh" on a soft hand, counts as unexplained.
    switch (handClass) {
        case HandClass::Soft: return play == "S" || play == "H" || play == "D";
        case HandClass::Pair: return play == "S" || play == "H" || play == "D" || play == "P" || play == "R";
        case HandClass::Hard: return play == "S" || play == "H" || play == "D" || play == "R";
    }
    return false;
}

std::string Total(std::int16_t total) { return std::to_string(total); }

// The sentence ending shared by the instructions, e.g. " with a 10 showing."
std::string Showing(const PlaySituation& situation) { return " with a " + situation.UpCard.Name + " showing."; }

}  // namespace

// Carries one check from FindAdvice through PlayPossible and Translate to the message writers. Row
// 0 means the advice was set without reading the table.
struct PlayChecker::Judgement {
    HandClass handClass = HandClass::Hard;
    int row = 0;
    int column = 0;
    std::string advice;
    // Set only for some hard totals; HardMessage starts its explanation from it.
    std::string fixedExplanation;
    bool blocked = false;
    std::string play;  // the advice after the fallback
};

PlayChecker::PlayChecker(const StrategyTable& table, const TableSettings& settings)
    : table_(table), settings_(settings) {}

std::string PlayChecker::PlayPastTense(std::string_view code) {
    if (code == "S") return "Stood";
    if (code == "H") return "Hit";
    if (code == "D") return "Doubled";
    if (code == "P") return "Split";
    if (code == "R") return "Surrendered";
    return {};
}

// The same five codes as PlayPastTense, worded as the label's command. Any other code gives empty
// text.
std::string PlayChecker::ErrorLabelText(std::string_view code) {
    if (code == "S") return "Stand";
    if (code == "D") return "Double Down";
    if (code == "P") return "Split";
    if (code == "R") return "Surrender";
    if (code == "H") return "Hit";
    return {};
}

// A pair needs exactly two cards of equal value, and equal names too unless SplitBase is 1. Jack
// and King are both 10, but they count as a pair only under SplitBase 1. Otherwise any Ace makes
// the hand soft while the soft total stays under 22. Ace and 6 is soft 17, but Ace, 6 and 9 would
// be 26, so that hand is hard 16.
HandClass PlayChecker::Classify(const PlaySituation& situation) const {
    const auto& cards = situation.Cards;
    if (cards.size() == 2 && cards[0].Value == cards[1].Value &&
        (cards[0].Name == cards[1].Name || settings_.SplitBase == 1))
        return HandClass::Pair;
    for (const PlayCard& card : cards)
        if (card.Name == "Ace" && situation.SoftTotal() < 22) return HandClass::Soft;
    return HandClass::Hard;
}

// True when every column of the given hard row passes test. Lambdas without captures convert to
// the function pointer.
bool PlayChecker::RowAll(int row, bool (*test)(const std::string&)) const {
    for (int column = 1; column <= StrategyTable::kColumns; ++column)
        if (!test(table_.At(StrategyKind::Hard, row, column))) return false;
    return true;
}

bool PlayChecker::PairRowAll(int row, bool (*test)(const std::string&)) const {
    for (int column = 1; column <= StrategyTable::kColumns; ++column)
        if (!test(table_.At(StrategyKind::Pairs, row, column))) return false;
    return true;
}

// Only soft totals of 12 up, every pair, and hard totals from 8 to 17 read a cell; every other
// hand gets fixed advice here.
void PlayChecker::FindAdvice(const PlaySituation& situation, Judgement& judgement) const {
    judgement.handClass = Classify(situation);
    judgement.column = StrategyTable::ColumnOfUpCard(situation.UpCard.Value);
    StrategyKind kind = StrategyKind::Hard;
    switch (judgement.handClass) {
        case HandClass::Soft: {
            kind = StrategyKind::Soft;
            const int total = situation.SoftTotal();
            // Soft totals below 12 have no soft row, so the answer is a hit.
            if (total >= 12) judgement.row = StrategyTable::SoftRow(total);
            else judgement.advice = "H";
            break;
        }
        case HandClass::Pair:
            kind = StrategyKind::Pairs;
            // Pairs are looked up by the first card's value; Classify made both values equal.
            judgement.row = StrategyTable::PairRow(situation.Cards[0].Value);
            break;
        case HandClass::Hard: {
            const int total = situation.HardTotal();
            if (total >= 18 && total <= 21) {
                judgement.advice = "S";
                judgement.fixedExplanation = "You should always stand on a Hard 18 to 21.";
            } else if (total == 17) {
                judgement.row = StrategyTable::HardRow(total);
                // The fixed text is given only when the whole hard 17 row says stand; a row
                // holding any other code gets none.
                if (RowAll(judgement.row, IsStandCell)) judgement.fixedExplanation = "Always Stand on a Hard 17 to 21.";
            } else if (total >= 8 && total <= 16) {
                judgement.row = StrategyTable::HardRow(total);
            } else if (total < 8) {
                judgement.advice = "H";
                bool anyStand = false;
                // Visits the hard rows for 11 and 8 and those between; the loop runs only if
                // HardRow(11) is not above HardRow(8). The inner test passes a row with no "S", so
                // anyStand turns true once any of these rows holds a stand.
                for (int row = StrategyTable::HardRow(11); row <= StrategyTable::HardRow(8); ++row)
                    anyStand = anyStand || !RowAll(row, [](const std::string& code) { return code != "S"; });
                if (!anyStand) judgement.fixedExplanation = "You should never stand on a Hard 11 or Less.";
            } else {
                // Above 21 the hand is bust, and stand is the fixed answer.
                judgement.advice = "S";
            }
            break;
        }
    }
    // A looked-up row replaces the advice with the table's raw code, e.g. "Dh", which Translate
    // reduces later.
    if (judgement.row != 0) judgement.advice = table_.At(kind, judgement.row, judgement.column);
}

// Two-letter codes name a first choice and a fallback: "Dh" means double, or hit when doubling is
// blocked. Split codes are translated only for pairs and surrender codes only for non-soft hands.
// Any other code comes back unchanged, so "Rh" on a soft hand stays "Rh" and Explained then lets
// the play through.
std::string PlayChecker::Translate(const std::string& advice, HandClass handClass, bool blocked) const {
    if (advice == "Dh") return blocked ? "H" : "D";
    if (advice == "Ds") return blocked ? "S" : "D";
    if (handClass == HandClass::Pair) {
        if (advice == "Ph") return blocked ? "H" : "P";
        if (advice == "Ps") return blocked ? "S" : "P";
    }
    if (handClass != HandClass::Soft) {
        if (advice == "Rh") return blocked ? "H" : "R";
        if (advice == "Rs") return blocked ? "S" : "R";
    }
    return advice;
}

// Only double, split and surrender codes have rule checks; at the table every other code passes.
// For example, with DoubleDown 2 a hard 12 cannot double, and with DoubleDown 3 only hard 10 and
// 11 can.
bool PlayChecker::PlayPossible(const PlaySituation& situation, std::string_view code, CheckMode mode) const {
    const TableSettings& rules = settings_;
    const bool shortOfMoney = situation.TableBalance < situation.Bet;
    const auto& cards = situation.Cards;
    if (code == "Dh" || code == "Ds") {
        const int hard = situation.HardTotal();
        if (rules.DoubleDown == 2 && (hard < 9 || hard > 11)) return false;
        if (rules.DoubleDown == 3 && hard != 10 && hard != 11) return false;
        if (rules.DoubleDownAnyNumber == 0 && cards.size() > 2) return false;
        if (rules.DoubleDownAfterSplit == 0 && situation.NumberOfHands > 1) return false;
        // SoftTotal is nonzero exactly when the hand holds an Ace, so this bars doubling any hand
        // with an Ace in it.
        if (rules.DoubleDownSoft == 0 && situation.SoftTotal() != 0) return false;
    } else if (code == "Ph" || code == "Ps") {
        if (cards.size() < 2 || cards[0].Value != cards[1].Value) return false;
        // For example, NumSplits 3 allows a split while there are 3 hands, but not once there are
        // 4.
        if (rules.NumSplits < situation.NumberOfHands) return false;
        // Aces in any hand after the first cannot be split again unless ResplitAces is set.
        if (rules.ResplitAces == 0 && situation.CurrentHand >= 2 && cards[0].Value == kAce) return false;
        if (shortOfMoney) return false;
    } else if (code == "Rh" || code == "Rs") {
        // Surrender is possible only on the first two cards of an unsplit hand, and never when the
        // Surrender setting is 1.
        if (rules.Surrender == 1 || situation.NumberOfHands > 1 || cards.size() > 2) return false;
        if (shortOfMoney) return false;
    }
    // The drills test the money for every advice, doubles included.
    return mode == CheckMode::Table || !shortOfMoney;
}

// Builds, for example, "Player Ace 7  vs Dealer's 10     You Hit when you should have Stood."
// followed by a CRLF. Each card name gets a trailing space, which leaves two spaces before "vs".
// advice is the translated play, so PlayPastTense can name it.
std::string PlayChecker::LogLine(const PlaySituation& situation, std::string_view play,
                                 const std::string& advice) const {
    std::string line = "Player ";
    for (const PlayCard& card : situation.Cards) line += card.Name + " ";
    line += " vs Dealer's " + situation.UpCard.Name + "     You " + PlayPastTense(play) + " when you should have " +
            PlayPastTense(advice) + "." + kLineBreak;
    return line;
}

// The verdict starts out allowed, so every early return lets the play go ahead. Advice and
// CorrectPlay stay empty when no strategy is loaded.
PlayVerdict PlayChecker::CheckPlay(const PlaySituation& situation, std::string_view play, CheckMode mode) const {
    PlayVerdict verdict;
    if (settings_.BasicStrategy.empty()) return verdict;

    Judgement judgement;
    FindAdvice(situation, judgement);
    // Blocked is judged on the raw code, because Translate needs it to pick the first choice or
    // the fallback.
    judgement.blocked = !PlayPossible(situation, judgement.advice, mode);
    judgement.play = Translate(judgement.advice, judgement.handClass, judgement.blocked);

    verdict.Class = judgement.handClass;
    verdict.Row = judgement.row;
    verdict.Column = judgement.column;
    verdict.Advice = judgement.advice;
    verdict.CorrectPlay = judgement.play;
    verdict.FirstChoiceBlocked = judgement.blocked;

    // The comparison is with the translated play: if the advice is "Dh" but doubling is barred, a
    // hit matches.
    if (play == judgement.play) return verdict;
    // A cell the check has no words for (empty, or a code this kind of hand cannot
    // take): there is no right play to name, so the player's stands.
    if (!Explained(judgement.handClass, judgement.play)) return verdict;

    // Logging mode builds no message. At the table the wrong play still goes ahead unless the
    // advice's first choice was blocked. In the drills it is always refused, and only the table
    // fills the training label.
    if (settings_.LoggingMode) {
        verdict.Allowed = mode == CheckMode::Table && !judgement.blocked;
        verdict.LogLine = LogLine(situation, play, judgement.play);
        if (mode == CheckMode::Table) verdict.ErrorLabel = ErrorLabelText(judgement.play);
        verdict.PlayErrorSound = true;
        return verdict;
    }

    switch (judgement.handClass) {
        case HandClass::Soft: verdict.Message = SoftMessage(situation, play, judgement); break;
        case HandClass::Pair: verdict.Message = PairMessage(situation, play, judgement, mode); break;
        case HandClass::Hard:
            // Doubling is only advised on two cards: with more, any play stands.
            if (judgement.play == "D" && situation.Cards.size() != 2) return verdict;
            verdict.Message = HardMessage(situation, play, judgement);
            break;
    }
    // Reached only once a message has been built; the wrong play is refused.
    verdict.Allowed = false;
    return verdict;
}

// Explained limits soft advice to S, H and D, so an instruction is always set. An explanation is
// added in two cases: a stand when the player doubled against a 2 to 6, or a hit or double against
// a 2 to 6. Against 7 to Ace the explanation is empty.
std::string PlayChecker::SoftMessage(const PlaySituation& situation, std::string_view play,
                                     const Judgement& judgement) const {
    const std::string total = Total(situation.SoftTotal());
    const std::string& advice = judgement.play;
    std::string instruction;
    if (advice == "S") instruction = "You must Stand on a Soft " + total + Showing(situation);
    else if (advice == "H") instruction = "You must Hit on a Soft " + total + Showing(situation);
    else if (advice == "D") instruction = "You must Double Down on a Soft " + total + Showing(situation);

    std::string explanation;
    const UpCardStrength strength = StrengthOf(situation.UpCard.Value);
    if (advice == "S" && strength != UpCardStrength::Strong && play == "D") {
        explanation = "Even though the dealer has a Bust card, you have a good hand and taking another card could "
                      "mess it up.";
    } else if (advice == "H" || advice == "D") {
        if (strength == UpCardStrength::Fair)
            explanation = "The Dealer has a fair chance of busting and your hand can't be hurt by taking another card.";
        else if (strength == UpCardStrength::Good)
            explanation = "The Dealer has a good chance of busting and your hand can't be hurt by taking another card.";
    }
    // A line break always joins the two parts, even when the explanation is empty.
    return instruction + kLineBreak + explanation;
}

// The names differ only when Classify accepted equal values under SplitBase 1. With the card names
// PlayCard lists, that means two ten-valued cards, hence the wording for a hard 20.
std::string PlayChecker::PairMessage(const PlaySituation& situation, std::string_view play,
                                     const Judgement& judgement, CheckMode mode) const {
    const std::string& name = situation.Cards[0].Name;
    const bool valuePair = situation.Cards[0].Name != situation.Cards[1].Name;
    const std::string& advice = judgement.play;
    std::string instruction;
    std::string explanation;
    if (advice == "S") {
        instruction = valuePair ? "You must Stand on a hard 20" + Showing(situation)
                                : "You must Stand on a Pair of " + name + "'s" + Showing(situation);
    } else if (advice == "H") {
        instruction = "You must Hit a Pair of " + name + "'s" + Showing(situation);
    } else if (advice == "D") {
        instruction = "You must Double Down on a Pair of " + name + "'s" + Showing(situation);
    } else if (advice == "P") {
        instruction = "You must Split a Pair of " + name + "'s" + Showing(situation);
    } else if (advice == "R") {
        // Surrender is worded as a hard total. Its explanation is passed in as the starting text
        // of PairExplanation, which may keep, extend or replace it.
        instruction = "You must Surrender on a Hard " + Total(situation.HardTotal()) + Showing(situation);
        explanation = "You have little chance of winning the hand so you might as well take advantage of this House "
                      "Rule.";
    }
    return instruction + kLineBreak + PairExplanation(situation, play, judgement, mode, explanation);
}

// Picks the extra text by the pair's value. Aces and 8's, 5's, and 10's each have their own
// checks; other pairs are explained only when the answer is to split.
std::string PlayChecker::PairExplanation(const PlaySituation& situation, std::string_view play,
                                         const Judgement& judgement, CheckMode mode, std::string explanation) const {
    const int value = situation.Cards[0].Value;
    const bool didSplit = play == "P";
    // At the table, a player who did split gets no always-split text; the drills give it
    // regardless.
    const bool explainAlwaysSplit = !didSplit || mode == CheckMode::Drills;
    if (value == kAce || value == 8) {
        // Used only when every column of the pair row holds a split code. The wording softens when
        // splitting is barred right now.
        if (explainAlwaysSplit && PairRowAll(StrategyTable::PairRow(value), IsSplitCell)) {
            const std::string pair = value == kAce ? "Aces" : "8's";
            explanation = judgement.blocked
                              ? "You'd normally split this pair of " + pair + " regardless of what the dealer is showing."
                              : "You should Always split a pair of " + pair + " regardless of what the dealer is showing.";
        }
    } else if (value == 5) {
        const int row = StrategyTable::PairRow(5);
        if (didSplit && PairRowAll(row, [](const std::string& code) { return !IsSplitCell(code); }))
            explanation = std::string("You should never split a pair of 5's because a Hard Total of 10 is a better bet.") +
                          kLineBreak;
        if (play == "D") {
            bool doublesTwoToEight = true;
            // Columns 1 to 7 must all double, and columns 9 and 10 must not; column 8 is not
            // looked at.
            for (int column = 1; column <= 7; ++column)
                doublesTwoToEight = doublesTwoToEight && IsDoubleCell(table_.At(StrategyKind::Pairs, row, column));
            if (doublesTwoToEight && !IsDoubleCell(table_.At(StrategyKind::Pairs, row, 9)) &&
                !IsDoubleCell(table_.At(StrategyKind::Pairs, row, 10)))
                explanation += "You should Double Down a pair of fives on everything but a 10 or Ace.";
        }
    } else if (value == 10) {
        // Only a row with no split code anywhere backs the never-split wording.
        if (didSplit && PairRowAll(StrategyTable::PairRow(10), [](const std::string& code) { return !IsSplitCell(code); }))
            explanation = "You should never split a pair of 10's or Face Cards because a Hard Total of 20 is better.";
    } else if (judgement.play == "P") {
        switch (StrengthOf(situation.UpCard.Value)) {
            case UpCardStrength::Strong:
                explanation += "The Dealer has a Strong Card so Splitting this pair could help minimize your losses.  "
                               "This is known as Defensive Splitting.";
                break;
            case UpCardStrength::Fair:
                explanation += "The Dealer has a fair chance of busting so splitting this pair could double your "
                               "winnings. This is known as Offensive Splitting.";
                break;
            case UpCardStrength::Good:
                explanation += "The Dealer has a good chance of busting so splitting this pair could double your "
                               "winnings. This is known as Offensive Splitting.";
                break;
        }
    }
    return explanation;
}

// Starts from the fixed text FindAdvice may have set. A stand only appends to it, while hit,
// double and surrender texts replace it. The parts are joined by a space, not a line break.
std::string PlayChecker::HardMessage(const PlaySituation& situation, std::string_view play,
                                     const Judgement& judgement) const {
    const int hard = situation.HardTotal();
    const std::string total = Total(static_cast<std::int16_t>(hard));
    const UpCardStrength strength = StrengthOf(situation.UpCard.Value);
    const std::string& advice = judgement.play;
    std::string instruction;
    std::string explanation = judgement.fixedExplanation;
    if (advice == "S") {
        instruction = "You must stand on a Hard " + total + Showing(situation);
        if (strength == UpCardStrength::Fair)
            explanation += " The Dealer has a fair chance of busting and you might bust if you take another card.";
        else if (strength == UpCardStrength::Good)
            explanation += " The Dealer has a good chance of busting and you might bust if you take another card.";
    } else if (advice == "H") {
        instruction = "You must hit on a Hard " + total + Showing(situation);
        // If the player did not double, a Strong up card replaces the fixed text with the hit
        // text; otherwise the fixed text stays. If the player doubled, only hard 11 and 10 get a
        // note.
        if (play != "D") {
            if (strength == UpCardStrength::Strong)
                explanation = "The Dealer has a Strong card so hitting will increase your chance of winning the hand.";
        } else if (hard == 11) {
            explanation = "You usually Double Down on a Hard 11 unless the Dealer is showing an Ace.";
        } else if (hard == 10) {
            explanation = "You usually Double Down on a Hard 10 unless the Dealer is showing a 10 or Ace.";
        }
    } else if (advice == "D") {
        instruction = "You must Double Down on a Hard " + total + Showing(situation);
        if (strength == UpCardStrength::Fair)
            explanation = "The Dealer has a fair chance of busting and you could double your winnings by Doubling Down.";
        else if (strength == UpCardStrength::Good)
            explanation = "The Dealer has a good chance of busting and you could double your winnings by Doubling Down.";
        // For example, doubling is the advice for a hard 11 against a 5: the good-chance text
        // comes first, then the hard 11 note.
        if (hard == 11) explanation += " You usually Double Down on a Hard 11 unless the Dealer is showing an Ace.";
        if (hard == 10) explanation += " You usually Double Down on a Hard 10 unless the Dealer is showing a 10 or Ace.";
    } else if (advice == "R") {
        instruction = "You must Surrender on a Hard " + total + Showing(situation);
        explanation = "You have little chance of winning the hand so you might as well take advantage of this House Rule.";
    }
    return instruction + " " + explanation;
}

}  // namespace fw
