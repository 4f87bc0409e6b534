/*
 * One filter per line edit collects the habits set on it and applies them from its event filter.
 * The filter is found again by object name among the box's direct children. A key press is reduced
 * to one typed character, and the box's text and selection to code-point positions. Both are
 * handed to the name or number rules, whose decision makes the filter eat the key, pass it on or
 * insert it upper-cased. On focus-in the filter queues the select-all to run after the event.
 */
#include "widgets/TextEntryFilter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTimer>

namespace fw {

namespace {
// Qt counts positions in UTF-16 units, but the rules count characters. If the text starts with a
// letter outside the basic plane, UTF-16 position 2 is character 1.
int CharactersBefore(const QString& text, int utf16Position) {
    return static_cast<int>(QStringView(text).left(utf16Position).toUcs4().size());
}
}  // namespace

// The separator is read from the locale once, when the filter is created; SetDecimalSeparator
// replaces it later.
TextEntryFilter::TextEntryFilter(QLineEdit& box) : QObject(&box), decimalSeparator_(QLocale().decimalPoint()) {
    setObjectName("TextEntryFilter");
    box.installEventFilter(this);
}

TextEntryFilter& TextEntryFilter::For(QLineEdit& box) {
    // Reusing the existing filter means a second habit set on the box extends the first instead of
    // adding a second filter that would see every key again.
    if (auto* existing = box.findChild<TextEntryFilter*>("TextEntryFilter", Qt::FindDirectChildrenOnly))
        return *existing;
    return *new TextEntryFilter(box);
}

TextEntryFilter& TextEntryFilter::SelectAllText(QLineEdit& box) {
    TextEntryFilter& filter = For(box);
    filter.selectAll_ = true;
    return filter;
}

TextEntryFilter& TextEntryFilter::ProperCaseKey(QLineEdit& box) {
    TextEntryFilter& filter = For(box);
    filter.keys_ = Keys::ProperCase;
    return filter;
}

TextEntryFilter& TextEntryFilter::NumericKey(QLineEdit& box, bool decimalsAllowed, std::optional<int> maxDecimals) {
    TextEntryFilter& filter = For(box);
    filter.keys_ = Keys::Numeric;
    filter.decimalsAllowed_ = decimalsAllowed;
    filter.maxDecimals_ = maxDecimals;
    return filter;
}

std::optional<char32_t> TextEntryFilter::TypedKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Backspace:
            return kBackspaceKey;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return std::nullopt;
        default:
            break;
    }
    // Ctrl together with Alt is not taken as a control chord, so such keys fall through to the
    // text they type.
    const bool control = event.modifiers().testFlag(Qt::ControlModifier) && !event.modifiers().testFlag(Qt::AltModifier);
    // A letter's place in the alphabet gives its code: Ctrl+A gives 1 and Ctrl+V gives 22.
    if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return static_cast<char32_t>(event.key() - Qt::Key_A + 1);
    const QList<uint> typed = event.text().toUcs4();
    // Only the first code point counts. Other control characters and Delete type nothing for the
    // rules.
    if (typed.isEmpty() || typed.front() < 0x20 || typed.front() == 0x7F) return std::nullopt;
    return static_cast<char32_t>(typed.front());
}

TextBoxState TextEntryFilter::StateOf(const QLineEdit& box) {
    const QString text = box.text();
    TextBoxState state;
    state.text = text.toStdU32String();
    if (box.hasSelectedText()) {
        const int start = box.selectionStart();
        state.selectionStart = CharactersBefore(text, start);
        // The selection's length is measured between its two ends in characters, so a surrogate
        // pair inside it counts once.
        state.selectionLength = CharactersBefore(text, start + static_cast<int>(box.selectedText().size())) -
                                state.selectionStart;
    } else {
        // With no selection only the start is set, at the caret.
        state.selectionStart = CharactersBefore(text, box.cursorPosition());
    }
    return state;
}

bool TextEntryFilter::FilterKey(QLineEdit& box, const QKeyEvent& event) {
    const std::optional<char32_t> key = TypedKey(event);
    // Returning false hands the key to the box unchanged, which happens when no filter kind is
    // set, the key types nothing, or the box is read-only.
    if (!key || keys_ == Keys::Any || box.isReadOnly()) return false;
    const TextBoxState state = StateOf(box);
    const KeyDecision decision =
        keys_ == Keys::ProperCase
            ? fw::ProperCaseKey(state, *key)
            : fw::NumericKey(*key, state, decimalsAllowed_, maxDecimals_, decimalSeparator_.toStdU32String());
    // Returning true eats the key; returning false lets the box insert it as typed.
    if (decision == KeyDecision::Reject) return true;
    if (decision == KeyDecision::Accept) return false;
    // Any other decision means the key should be typed in upper case. The box then gets the
    // upper-cased text itself, unless that text is the same or the key is a control code, which
    // the box handles.
    const QString upper = event.text().toUpper();
    if (upper == event.text() || *key < 0x20) return false;
    box.insert(upper);
    return true;
}

bool TextEntryFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return false;
    if (event->type() == QEvent::KeyPress) return FilterKey(*box, static_cast<QKeyEvent&>(*event));
    if (event->type() == QEvent::FocusIn && selectAll_) {
        // After the event: a mouse click that brought the focus places the caret first.
        QTimer::singleShot(0, box, [guarded = QPointer<QLineEdit>(box)] {
            // The box may be destroyed before the queued call runs, and the QPointer then makes
            // the call do nothing. The focus rule is checked against the text and enabled state at
            // that moment.
            if (guarded && SelectsAllOnFocus(StateOf(*guarded), guarded->isEnabled()))
                guarded->selectAll();
        });
    }
    // Focus and all other events pass through, so the box still does its own focus and caret
    // handling.
    return false;
}

}  // namespace fw
