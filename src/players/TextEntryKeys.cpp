/*
 * Key filters for the name and number boxes: each takes the box's text and selection as they are
 * before the key is applied, and answers whether the key goes in and whether it is upper-cased.
 */
#include "players/TextEntryKeys.h"

namespace fw {

namespace {
bool WholeTextSelected(const TextBoxState& box) {
    return box.selectionStart == 0 && box.selectionLength == static_cast<int>(box.text.size());
}

bool IsDigit(char32_t key) { return key >= U'0' && key <= U'9'; }
}  // namespace

KeyDecision ProperCaseKey(const TextBoxState& box, char32_t key) {
    if (box.text.empty()) return key == U' ' ? KeyDecision::Reject : KeyDecision::AcceptUpperCase;
    // Looks at the last character of the whole text, not at the one before the caret.
    const bool afterBlank = box.text.back() == U' ';
    const bool replacingFromStart = box.selectionStart == 0 && box.selectionLength > 0;
    return afterBlank || replacingFromStart ? KeyDecision::AcceptUpperCase : KeyDecision::Accept;
}

KeyDecision NumericKey(char32_t key, const TextBoxState& box, bool decimalsAllowed,
                       std::optional<int> maxDecimals, const std::u32string& decimalSeparator) {
    const auto accepted = [](bool yes) { return yes ? KeyDecision::Accept : KeyDecision::Reject; };
    if (key == U'+' || key == U'-') return accepted(box.selectionStart == 0);

    const char32_t separator = decimalSeparator.empty() ? U'.' : decimalSeparator.front();
    const auto separatorAt = box.text.find(separator);
    if (key == separator) return accepted(decimalsAllowed && separatorAt == std::u32string::npos);

    if (IsDigit(key)) {
        if (WholeTextSelected(box) || !maxDecimals) return KeyDecision::Accept;
        if (separatorAt == std::u32string::npos) return KeyDecision::Accept;
        // Counts the characters after the separator plus the incoming digit, wherever the caret
        // is: "12.5" gives 2 and is accepted under a limit of 2, "12.55" gives 3 and is rejected.
        const int decimalsAfterKey = static_cast<int>(box.text.size() - separatorAt - 1) + 1;
        return accepted(decimalsAfterKey <= *maxDecimals);
    }
    return accepted(key == kBackspaceKey || key == kPasteKey);
}

bool SelectsAllOnFocus(const TextBoxState& box, bool enabled) { return enabled && !box.text.empty(); }

}  // namespace fw
