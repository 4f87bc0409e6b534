/*
 * Turns the table's stored rule fields, which are small integer codes, into AnalysisRules. It also
 * answers two questions the analyser asks during play: whether the dealer peeks under a given up
 * card, and whether a given hand may be doubled. FromTableSettings maps each code through the
 * constants below. Any code not listed falls to a fixed default: double on any total, never peek,
 * no late surrender.
 */
#include "analysis/AnalysisRules.h"

#include <algorithm>

#include "settings/TableSettings.h"

namespace fw {

namespace {
constexpr std::int16_t kDoubleOn9To11 = 2;
constexpr std::int16_t kDoubleOn10Or11 = 3;
constexpr std::int16_t kPeekUnderAce = 1;
constexpr std::int16_t kPeekUnderAceAndTen = 2;
constexpr std::int16_t kSplitByName = 2;
constexpr std::int16_t kLateSurrender = 2;

// Only 1 counts as on; 0 and every other value count as off.
bool Checked(std::int16_t field) { return field == 1; }

AnalysisRules::DoubleOn DoubleTotalsFrom(std::int16_t doubleDown) {
    if (doubleDown == kDoubleOn9To11) return AnalysisRules::DoubleOn::NineToEleven;
    if (doubleDown == kDoubleOn10Or11) return AnalysisRules::DoubleOn::TenOrEleven;
    return AnalysisRules::DoubleOn::AnyTotal;
}

AnalysisRules::Peek PeekFrom(std::int16_t dealerPeeks) {
    if (dealerPeeks == kPeekUnderAce) return AnalysisRules::Peek::UnderAce;
    if (dealerPeeks == kPeekUnderAceAndTen) return AnalysisRules::Peek::UnderAceAndTen;
    return AnalysisRules::Peek::Never;
}
}  // namespace

bool AnalysisRules::PeeksUnder(int upValue) const {
    if (DealerPeeks == Peek::UnderAce) return upValue == 1;
    if (DealerPeeks == Peek::UnderAceAndTen) return upValue == 1 || upValue == 10;
    return false;
}

// Each gate can refuse before the totals are looked at. Aces count as one here. For example, ace
// plus nine is hard 10 with an ace, so under TenOrEleven with DoubleSoft set it may be doubled.
bool AnalysisRules::MayDouble(int hardTotal, bool hasAce, int cards, bool splitHand, bool splitAce) const {
    if (cards > 2 && !DoubleAnyNumberOfCards) return false;
    if (splitHand && !DoubleAfterSplit) return false;
    if (splitAce && !DrawToSplitAces) return false;
    if (hasAce && !DoubleSoft) return false;
    switch (DoubleTotals) {
        case DoubleOn::NineToEleven: return hardTotal >= 9 && hardTotal <= 11;
        case DoubleOn::TenOrEleven: return hardTotal == 10 || hardTotal == 11;
        case DoubleOn::AnyTotal: return true;
    }
    // Reached only if DoubleTotals holds a value outside its enumerators.
    return true;
}

AnalysisRules AnalysisRules::FromTableSettings(const TableSettings& settings) {
    AnalysisRules rules;
    // Out-of-range deck counts are pulled into the analyser's range, so 0 becomes 1 and 12 becomes
    // 8.
    rules.Decks = std::clamp<int>(settings.NumDecks, 1, 8);
    rules.DealerHitsSoft17 = Checked(settings.HitSoft17);
    rules.DealerPeeks = PeekFrom(settings.DealerPeeks);
    rules.DoubleTotals = DoubleTotalsFrom(settings.DoubleDown);
    rules.DoubleSoft = Checked(settings.DoubleDownSoft);
    rules.DoubleAnyNumberOfCards = Checked(settings.DoubleDownAnyNumber);
    rules.DoubleAfterSplit = Checked(settings.DoubleDownAfterSplit);
    // NumSplits counts splits, and each split adds one hand. So 1 to 4 splits give 2 to 5 hands;
    // for example, 3 splits give MaxHands 4.
    rules.MaxHands = std::clamp<int>(settings.NumSplits, 1, 4) + 1;
    rules.SplitByIndex = settings.SplitBase == kSplitByName;
    rules.DrawToSplitAces = Checked(settings.DrawToSplitAce);
    // Resplitting aces stays off unless split aces may draw, matching how the table plays split
    // aces.
    rules.ResplitAces = Checked(settings.ResplitAces) && rules.DrawToSplitAces;
    rules.LateSurrender = settings.Surrender == kLateSurrender;
    rules.PlayerLosesTies = Checked(settings.PlayerLosesTie);
    rules.SixCardWin = Checked(settings.SixCardPlayerWin);
    rules.BlackjackAutoWin = Checked(settings.PlayerBlackJackAutoWin);
    return rules;
}

}  // namespace fw
