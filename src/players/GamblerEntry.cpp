/*
 * Checks the player dialog's OK in a fixed order and turns the typed boxes into a GamblerOutcome:
 * the name rules first, then blank boxes, a duplicate name for a new player, and last the numbers
 * and the money limits. Each refusal informs the user through Prompts and returns at once with
 * accepted still false, keeping the values taken so far.
 */
#include "players/GamblerEntry.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "core/Convert.h"
#include "core/MoneyLimit.h"
#include "settings/PlayerNameRules.h"

namespace fw {

namespace {
constexpr const char* kTitle = "Attention";
constexpr const char* kCrLf = "\r\n";

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Keeps the longest leading run of the trimmed text shaped as an optional sign, digits, and an
// optional point with more digits; "12.5kg" gives "12.5" and "-.5" gives "-.5", while "+" or "-."
// hold no digit and give an empty string.
std::string LeadingNumberText(const std::string& text) {
    const std::string trimmed = Trim(text);
    size_t end = 0;
    if (end < trimmed.size() && (trimmed[end] == '+' || trimmed[end] == '-')) ++end;
    const size_t digitsStart = end;
    while (end < trimmed.size() && IsDigit(trimmed[end])) ++end;
    if (end < trimmed.size() && trimmed[end] == '.') {
        ++end;
        while (end < trimmed.size() && IsDigit(trimmed[end])) ++end;
    }
    const bool hasDigit = end > digitsStart && trimmed.find_first_of("0123456789", digitsStart) < end;
    return hasDigit ? trimmed.substr(0, end) : std::string();
}

// A PlayerListCharacter fault lists one set of characters; every other fault that reaches here
// lists the other set.
std::string NameRefusal(TypedNameFault fault) {
    const std::string head = std::string("A User name can not contain any of the following characters:") + kCrLf;
    if (fault == TypedNameFault::PlayerListCharacter) return head + "= [ ] ;";
    return head + "\\ / : * ? " + "\"" + " < > | .";
}
}  // namespace

std::int32_t GamblerEntry::BoxNumber(const std::string& text) {
    const std::string number = LeadingNumberText(text);
    // Text with no leading number, such as "abc", counts as 0, which the later checks refuse as
    // not above 0.
    if (number.empty()) return 0;
    // A number past the 32-bit range is as far beyond every limit as the range's end.
    using Limits = std::numeric_limits<std::int32_t>;
    return ToInt32(std::clamp(ToDouble(number), double(Limits::min()), double(Limits::max())));
}

GamblerOutcome GamblerEntry::CheckOK(GamblerMode mode, const GamblerBoxes& boxes, const PlayerExists& playerExists,
                                     Prompts& prompts) {
    GamblerOutcome out;
    // Sets the box to empty and focus and returns a copy of the outcome as it stands, so a refusal
    // after the name check still carries the proper-cased name.
    const auto refuse = [&](const std::string& text, GamblerBox box = GamblerBox::None) {
        prompts.Inform(text, kTitle, PromptIcon::Information);
        out.clearAndFocus = box;
        return out;
    };

    const std::string name = Trim(boxes.name);
    const TypedNameFault fault = CheckTypedPlayerName(name);
    if (fault == TypedNameFault::Blank) return refuse("You must enter a Name.");
    if (fault == TypedNameFault::MeansNobody)
        return refuse("\"None\" stands for no player, so a player cannot have that name.  Please choose another name.",
                      GamblerBox::Name);
    if (fault != TypedNameFault::None) {
        prompts.Inform(NameRefusal(fault), kTitle, PromptIcon::Warning);
        out.clearAndFocus = GamblerBox::Name;
        return out;
    }
    out.name = ProperCase(name);

    if (Trim(boxes.balance).empty()) return refuse("You must enter a Starting Account Balance.");
    if (Trim(boxes.stake).empty()) return refuse("You must enter a Stake Amount.");
    if (mode == GamblerMode::NewPlayer && playerExists(out.name))
        return refuse("A Player with this name already exists.  Please choose another name.");

    out.balance = BoxNumber(boxes.balance);
    out.stake = BoxNumber(boxes.stake);
    // Balance and stake are compared before either is checked for being positive, so balance "-5"
    // with stake "-10" passes here and is refused for the stake instead.
    if (out.balance < out.stake) return refuse("Your stake can't be greater than your Balance.");
    if (out.stake <= 0) return refuse("Your stake has to be greater than 0.", GamblerBox::Stake);
    if (out.balance <= 0) return refuse("Your Balance has to be greater than 0.", GamblerBox::Balance);

    // A balance over the limit is lowered with a notice and new box text, and the checks go on, so
    // the outcome can still be accepted.
    if (out.balance > kMaxBalance) {
        const std::string which = mode == GamblerMode::NewPlayer ? "Starting Balance" : "Balance";
        prompts.Inform("Your " + which + " can't be greater than " + MaxBalanceText() + "." + kCrLf +
                           "It was changed to " + MaxBalanceText(),
                       kTitle, PromptIcon::Information);
        out.balance = kMaxBalance;
        out.balanceBox = std::to_string(kMaxBalance);
    }
    // A stake over kMaxStake is lowered and its box text replaced, but the outcome returns without
    // accepted, so the dialog stays open showing the changed stake.
    if (out.stake > kMaxStake) {
        prompts.Inform(std::string("Your stake can't be greater than $10,000.") + kCrLf + "It was changed to $10,000",
                       kTitle, PromptIcon::Information);
        out.stake = kMaxStake;
        out.stakeBox = std::to_string(kMaxStake);
        return out;
    }
    out.accepted = true;
    return out;
}

}  // namespace fw
