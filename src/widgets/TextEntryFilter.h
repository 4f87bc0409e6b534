#pragma once
#include <QObject>
#include <QString>
#include <optional>

#include "players/TextEntryKeys.h"

class QKeyEvent;
class QLineEdit;

namespace fw {

// The program's text-box habits for any QLineEdit: select all of the text when the box
// gets the focus, and pass typed keys through the name or number filter. One filter per
// box; installing a second habit on the same box extends the first.
class TextEntryFilter : public QObject {
    Q_OBJECT
public:
    // Selects the whole text on focus.
    static TextEntryFilter& SelectAllText(QLineEdit& box);
    // Upper-cases the first letter of every word; refuses a leading blank.
    static TextEntryFilter& ProperCaseKey(QLineEdit& box);
    // Digits, a sign at the start, and the locale's decimal separator when allowed.
    static TextEntryFilter& NumericKey(QLineEdit& box, bool decimalsAllowed,
                                       std::optional<int> maxDecimals = std::nullopt);

    // The key code a key press types, as the filters count them (Backspace 8, Ctrl+V 22,
    // Ctrl+letter its control code); nothing for keys that type nothing (arrows, Delete)
    // and for the dialog's own keys (Enter, Esc, Tab).
    static std::optional<char32_t> TypedKey(const QKeyEvent& event);
    static TextBoxState StateOf(const QLineEdit& box);

    // The decimal separator the number filter allows; the user's locale unless set.
    void SetDecimalSeparator(const QString& separator) { decimalSeparator_ = separator; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Keys { Any, ProperCase, Numeric };
    explicit TextEntryFilter(QLineEdit& box);
    static TextEntryFilter& For(QLineEdit& box);
    bool FilterKey(QLineEdit& box, const QKeyEvent& event);

    bool selectAll_ = false;
    Keys keys_ = Keys::Any;
    bool decimalsAllowed_ = false;
    std::optional<int> maxDecimals_;
    QString decimalSeparator_;
};

}  // namespace fw
