#pragma once
#include <optional>
#include <string>

namespace fw {

// What a text box holds when a key arrives: its text (one element per character),
// where the selection starts (the caret when nothing is selected) and how long it is.
struct TextBoxState {
    std::u32string text;
    int selectionStart = 0;
    int selectionLength = 0;
};

// The fate of a typed key: swallowed, let through as typed, or let through upper-cased.
enum class KeyDecision { Reject, Accept, AcceptUpperCase };

// Key codes the filters know by number.
inline constexpr char32_t kBackspaceKey = 8;
inline constexpr char32_t kPasteKey = 22;  // Ctrl+V

// Name boxes: the first letter of every word comes out upper case, and a name cannot
// start with a blank.
KeyDecision ProperCaseKey(const TextBoxState& box, char32_t key);

// Number boxes: digits, Backspace and Ctrl+V; a sign only at the start; the first
// character of the decimal separator once, and only where decimals are allowed; no
// more than maxDecimals digits after it unless the whole text is being replaced.
KeyDecision NumericKey(char32_t key, const TextBoxState& box, bool decimalsAllowed,
                       std::optional<int> maxDecimals, const std::u32string& decimalSeparator);

// Whether a box that receives the focus selects all of its text: only an enabled box
// that holds some.
bool SelectsAllOnFocus(const TextBoxState& box, bool enabled);

}  // namespace fw
