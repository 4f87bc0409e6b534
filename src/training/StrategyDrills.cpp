/*
 * Runs the strategy drills over a list of drill hands built once at construction. DealFirst starts
 * the session, and each Answer checks the play through the PlayChecker. A right play deals the
 * next hand; a wrong one counts an error and keeps the hand. Deal takes the first or a random
 * hand, draws it and removes it from the list, so each situation comes up once until the list runs
 * out. The counters, the 5×5 matrix, accuracy and mistake cost change only inside DealFirst,
 * Answer and the methods they call.
 */
#include "training/StrategyDrills.h"

#include "cards/MoneyText.h"
#include "core/CardImages.h"
#include "core/Convert.h"
#include "core/Guarded.h"
#include "core/Guide.h"
#include "core/Prompts.h"
#include "core/Randomness.h"
#include "core/SoundEffect.h"
#include "settings/FileHelpers.h"
#include "settings/TableSettings.h"
#include "training/ErrorLog.h"
#include "training/TrainingCoach.h"

namespace fw {

namespace {
constexpr std::int16_t kFaceUp = 1;
}

StrategyDrills::StrategyDrills(DrillsContext& context, std::function<void()> clearFelt)
    : context_(context), clearFelt_(std::move(clearFelt)), checker_(context.strategy, context.settings) {
    Guarded("frmDrills.Form_Load", [&] {
        context_.guide.PlaceBesideTable();
        if (context_.setDrillsOpen) context_.setDrillsOpen(true);
        // If building the list fails, drills_ stays empty, so the first Deal reports Finished.
        Guarded("frmDrills.CreateTableOrdered", [&] { drills_ = DrillHand::CreateTableOrdered(context_.random); });
    });
}

StrategyDrills::~StrategyDrills() {
    // The destructor must not throw, so a failing callback is ignored rather than reported.
    IgnoringErrors([&] {
        if (context_.setDrillsOpen) context_.setDrillsOpen(false);
    });
}

std::string StrategyDrills::CurrentStrategy() const { return FileTitle(context_.settings.BasicStrategy); }

int StrategyDrills::ColumnOfAdvice(std::string_view advice) {
    // One letter is looked up in kPlayCodes directly. Two letters must be D, P or R followed by h
    // or s. For example, "Dh" gives column 2 and "S" gives 1, while "Hs" and "Dx" give -1.
    if (advice.empty() || advice.size() > 2) return -1;
    if (advice.size() == 2 && advice[1] != 'h' && advice[1] != 's') return -1;
    if (advice.size() == 2 && advice[0] != 'D' && advice[0] != 'P' && advice[0] != 'R') return -1;
    const auto column = kPlayCodes.find(advice[0]);
    return column == std::string_view::npos ? -1 : static_cast<int>(column);
}

// For example, 66.6666 rounds to 66.67 and shows as "66.67%".
std::string StrategyDrills::AccuracyText(double accuracy) { return NumberText(RoundTo(accuracy, 2)) + "%"; }

std::string StrategyDrills::AccuracyText() const { return AccuracyText(accuracy_); }

std::int32_t StrategyDrills::Cell(int playMade, int playAdvised) const {
    // at() throws std::out_of_range for any index outside 0 to 4.
    return matrix_.at(static_cast<std::size_t>(playMade)).at(static_cast<std::size_t>(playAdvised));
}

std::string StrategyDrills::CellText(int playMade, int playAdvised) const {
    return std::to_string(Cell(playMade, playAdvised));
}

StrategyDrills::Outcome StrategyDrills::Deal() {
    return Guarded("frmDrills.Deal", [&] {
        // An exhausted list is reported before the felt is cleared, so the last hand stays on
        // show.
        if (drills_.empty()) {
            context_.prompts.ShowMessage(kCongratulation, "", false);
            return Outcome::Finished;
        }
        if (clearFelt_) clearFelt_();
        std::size_t index = 0;
        if (order_ == Order::Random) {
            context_.random.Reseed();
            // Picks 1 to size and shifts to a zero-based index. In Ordered mode the index stays 0,
            // so hands come in list order.
            index = static_cast<std::size_t>(RandomBetween(context_.random, 1, static_cast<int>(drills_.size())) - 1);
        }
        // The hand is copied into current_ before it is erased, because DrawHand and later checks
        // read current_.
        current_ = drills_.at(index);
        DrawHand();
        drills_.erase(drills_.begin() + static_cast<std::ptrdiff_t>(index));
        // Counts deals, not answers: a wrong answer adds an error without a deal. So 3 deals with
        // 1 error give 100 - 1/3 × 100 = 66.67.
        ++handsPlayed_;
        return Outcome::Dealt;
    });
}

void StrategyDrills::DrawHand() const {
    for (std::size_t i = 0; i < current_.Cards.size(); ++i) {
        const cCard& card = current_.Cards[i];
        // Each card is set face up before drawing, and card i goes to kCardLeft[i].
        context_.images.SetCardStatus(card.Absolute, kFaceUp);
        context_.images.DrawCard(CardSurface::Drills, card.Absolute, kCardLeft[i], kCardTop);
    }
}

StrategyDrills::Outcome StrategyDrills::DealFirst() {
    return Guarded("frmDrills.cmdAction_Click", [&] {
        // Only the first call deals; later clicks leave the hand as it is.
        if (!waitingForFirstDeal_) return Outcome::Stays;
        const Outcome outcome = Deal();
        waitingForFirstDeal_ = false;
        // After the first deal handsPlayed_ is 1 and errors_ is 0, so accuracy shows 100.
        if (outcome != Outcome::Finished) UpdateAccuracy();
        return outcome;
    });
}

StrategyDrills::Outcome StrategyDrills::Answer(std::string_view play) {
    const auto made = kPlayCodes.find(play);
    // The size test is needed because find searches for a substring: "HS" and the empty text would
    // both be found at 0.
    if (waitingForFirstDeal_ || play.size() != 1 || made == std::string_view::npos) return Outcome::Stays;
    return Guarded("frmDrills.cmdAction_Click", [&] {
        Outcome outcome = Outcome::Stays;
        if (CheckPlay(play)) {
            outcome = Deal();
            // When the last hand is answered right, the session ends before that answer reaches
            // the matrix or the accuracy.
            if (outcome == Outcome::Finished) return outcome;
            // A right play is counted on the diagonal, row and column both the play made.
            ++matrix_[made][made];
        } else {
            ++errors_;
            const int advised = ColumnOfAdvice(advice_);
            // An error whose advice maps to no column still counts in errors_, but in no cell.
            if (advised >= 0) ++matrix_[made][static_cast<std::size_t>(advised)];
        }
        UpdateAccuracy();
        return outcome;
    });
}

void StrategyDrills::UpdateAccuracy() {
    // Skipped before any deal, which avoids dividing by zero.
    if (handsPlayed_ > 0) accuracy_ = 100.0 - static_cast<double>(errors_) / handsPlayed_ * 100.0;
}

void StrategyDrills::AddCost(const PlayMistake& mistake) {
    // Each answer is valued once, as it is given: the list of mistakes is never valued again.
    const auto cost = MistakeCost::Total(AnalysisRules::FromTableSettings(context_.settings), {mistake});
    // A mistake the analyser cannot value adds nothing, and the text stays empty unless an earlier
    // mistake was valued.
    if (!cost) return;
    mistakesCost_ += *cost;
    mistakesCosted_ = true;
}

std::string StrategyDrills::MistakesCostText() const {
    if (!mistakesCosted_) return {};
    return "Expected cost of your mistakes: " + MistakeCost::InBets(mistakesCost_);
}

PlaySituation StrategyDrills::SituationOf(const DrillHand& hand) const {
    PlaySituation situation;
    // The situation is built from the first two cards and the dealer's up card only.
    for (const cCard& card : {hand.First(), hand.Second()})
        situation.Cards.push_back(PlaySituation::CardOf(card.Name.str(), card.Value));
    situation.UpCard = PlaySituation::CardOf(hand.UpCard().Name.str(), hand.UpCard().Value);
    // A drill hand carries no bet: the money test refuses only a negative balance.
    situation.Bet = 0;
    // Without a table-state callback, the balance and hand fields keep PlaySituation's defaults.
    if (context_.tableState) {
        const DrillsTableState table = context_.tableState();
        situation.TableBalance = table.TableBalance;
        situation.NumberOfHands = table.NumberOfHands;
        situation.CurrentHand = table.CurrentHand;
    }
    return situation;
}

bool StrategyDrills::CheckPlay(std::string_view play) {
    return Guarded("frmDrills.CheckPlay", [&] {
        const PlaySituation situation = SituationOf(current_);
        const PlayVerdict verdict = checker_.CheckPlay(situation, play, CheckMode::Drills);
        // When the verdict carries neither a correct play nor advice, the previous advice_ is kept
        // for the matrix column.
        if (!verdict.CorrectPlay.empty() || !verdict.Advice.empty()) advice_ = verdict.CorrectPlay;
        const PlayMistake mistake = TrainingCoach::Mistake(situation, play);
        // The mistake goes to the error log only when the checker produced a log line.
        if (!verdict.LogLine.empty()) {
            context_.errorLog.Append(verdict.LogLine);
            context_.errorLog.Record(mistake);
        }
        // Only refused plays are valued; allowed ones cost nothing.
        if (!verdict.Allowed) AddCost(mistake);
        if (verdict.PlayErrorSound) context_.effects.Play(SoundEffect::WrongPlay);
        if (!verdict.Message.empty()) context_.prompts.ShowMessage(verdict.Message, "", true);
        // Allowed decides whether Answer deals the next hand or counts an error.
        return verdict.Allowed;
    });
}

}  // namespace fw
