/*
 * Builds the trip stake dialog: five numeric boxes whose texts StakeCalculator checks and turns
 * into a required stake and a chance of ruin. AddBox stores each box in boxes_ at its
 * StakeCalculator::Box index, and Inputs and BoxOf read the boxes back by that same index. On
 * Calculate, Validate runs first; a refusal names the box to focus and whether to clear it. Only
 * accepted input reaches Calculate, whose two texts replace the result labels. Buttons, help and
 * keys do nothing while the guide's character is busy, except Escape, which hides it.
 */
#include "training/frmStakeCalculator.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/Character.h"
#include "core/Guarded.h"
#include "core/Guide.h"
#include "core/Prompts.h"
#include "core/CharacterHelp.h"
#include "widgets/BankLook.h"
#include "widgets/DialogFrame.h"
#include "widgets/HelpImage.h"
#include "widgets/ShadowLabel.h"
#include "widgets/TextEntryFilter.h"

namespace fw {

namespace {

// 5205 x 4590 twips.
constexpr int kWidth = 347;
constexpr int kHeight = 306;
// Boxes start at y 58 and step 28 apart, so the fifth box sits at 170.
constexpr int kFirstBox = 58;
constexpr int kBoxPitch = 28;
constexpr int kBoxLeft = 200;
// Boxes that take decimals accept at most two digits after the separator.
constexpr int kMaxDecimals = 2;
// Compared with the guide's AgentCharacter in OnHelp to choose the opening animation.
constexpr int kProcessCharacter = 2;

// Spoken in order after the animation step that OnHelp puts in front of them.
constexpr const char* kHelpLines[] = {
    "Want to know how much money to take on that weekend trip to Vegas?  ",
    "The Trip Stake Calculator can tell you.  ",
    "For a detailed description see 'Stake Calculator' in Help. ",
};

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmStakeCalculator::frmStakeCalculator(QWidget* parent, Prompts& prompts, Guide& guide, const Locale& locale)
    : QDialog(parent, DialogFrame::Flags()),
      prompts_(prompts),
      guide_(guide),
      locale_(locale) {
    using Box = StakeCalculator::Box;
    setObjectName("frmStakeCalculator");
    setWindowTitle("Trip Stake Calculator");
    setFixedSize(kWidth, kHeight);
    BankLook::PaintGreen(*this);

    BankLook::Note(this, "lblHeading",
                   "Calculate your Trip Stake.  For a detailed explanation see \"Trip Stake Calculator\" in Help.",
                   {10, 6, kWidth - 56, 40});
    imgHelp_ = new HelpImage(this);
    imgHelp_->move(kWidth - 10 - imgHelp_->width(), 6);
    imgHelp_->setToolTip("Help");
    connect(imgHelp_, &HelpImage::clicked, this, &frmStakeCalculator::OnHelp);

    // Maximum lengths are 2 characters for hours, 3 for days and 5 for the rest; only the
    // percentage and expectation boxes take decimals.
    AddBox(Box::Hours, "txtHours", "Hours Per Day of Play:", 2, "Enter how many hours per day you will play.", false,
           kFirstBox);
    AddBox(Box::Days, "txtDays", "Number of Days:", 3, "Enter the number of days in your trip.", false,
           kFirstBox + kBoxPitch);
    AddBox(Box::MaxBet, "txtMaxBet", "Maximum Bet:", 5,
           "If you plan on betting between $5 and $25 per hand, enter $25 here.", false, kFirstBox + 2 * kBoxPitch);
    AddBox(Box::MaxBetPercentage, "txtMaxBetPercentage", "Max Bet Percentage:", 5,
           "Enter the percentage as a whole number.  e.g. 40%", true, kFirstBox + 3 * kBoxPitch);
    AddBox(Box::Expectation, "txtExpectation", "Expectation:", 5, "Enter Players Expectation here. eg 1.67%", true,
           kFirstBox + 4 * kBoxPitch);

    // With five boxes this is 58 + 140 + 6 = 204; the stake row sits 24 pixels lower, at 228.
    const int resultsTop = kFirstBox + 5 * kBoxPitch + 6;
    BankLook::Caption(this, "lblRuinCaption", "Your Chance of Ruin is:", {10, resultsTop, 180, 20});
    lblRuin_ = BankLook::Caption(this, "lblRuin(0)", "0%", {kBoxLeft, resultsTop, 137, 20});
    BankLook::Caption(this, "lblStakeCaption", "Playing Stake Required:", {10, resultsTop + 24, 180, 20});
    lblStake_ = BankLook::Caption(this, "lblStake(0)", "$0", {kBoxLeft, resultsTop + 24, 137, 20});

    // As the default button, Calculate is triggered by Enter from any box through QDialog's
    // default-button handling.
    auto* cmdCalculate = BankLook::Button(this, "cmdCalculate", "C&alculate", {10, kHeight - 40, 100, 30});
    cmdCalculate->setDefault(true);
    cmdCalculate->setAutoDefault(true);
    auto* cmdCancel = BankLook::Button(this, "cmdCancel", "&Close", {kWidth - 110, kHeight - 40, 100, 30});
    connect(cmdCalculate, &QPushButton::clicked, this, [this] {
        if (!CharacterBusy()) OnCalculate();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (!CharacterBusy()) accept();
    });
}

// Each box selects all of its text and accepts only numeric keys. The decimal separator comes from
// the same locale_ that Validate and Calculate receive. boxes_.at throws std::out_of_range for a
// Box index of 5 or more.
QLineEdit* frmStakeCalculator::AddBox(StakeCalculator::Box box, const char* name, const char* caption, int maxLength,
                                      const char* toolTip, bool decimals, int top) {
    BankLook::Caption(this, (std::string(name) + "Caption").c_str(), caption, {10, top, 180, 22});
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(kBoxLeft, top, 80, 22);
    edit->setMaxLength(maxLength);
    edit->setToolTip(toolTip);
    TextEntryFilter::SelectAllText(*edit);
    TextEntryFilter::NumericKey(*edit, decimals, decimals ? std::optional<int>(kMaxDecimals) : std::nullopt)
        .SetDecimalSeparator(Text(locale_.DecimalSeparator));
    boxes_.at(static_cast<std::size_t>(box)) = edit;
    return edit;
}

// Returns the raw box texts in the fixed order Hours, Days, MaxBet, MaxBetPercentage, Expectation,
// without parsing them; Validate and Calculate do the parsing.
StakeCalculator::Inputs frmStakeCalculator::Inputs() const {
    using Box = StakeCalculator::Box;
    auto text = [this](Box box) { return BoxOf(box)->text().toStdString(); };
    return {text(Box::Hours), text(Box::Days), text(Box::MaxBet), text(Box::MaxBetPercentage), text(Box::Expectation)};
}

bool frmStakeCalculator::CharacterBusy() const { return guide_.CharacterBusy(); }

void frmStakeCalculator::OnCalculate() {
    // The whole check-and-calculate step runs inside Guarded under this label.
    Guarded("frmStakeCalculator.Calculate", [&] {
        const StakeCalculator::Inputs inputs = Inputs();
        if (const auto refusal = StakeCalculator::Validate(inputs, locale_)) {
            prompts_.Inform(refusal->Message, StakeCalculator::kTitle, PromptIcon::Information);
            QLineEdit* box = BoxOf(refusal->Focus);
            // Clears the box only when the refusal asks for it; focus moves to the named box
            // either way.
            if (refusal->EmptyBox) box->clear();
            box->setFocus();
            return;
        }
        const StakeCalculator::Result result = StakeCalculator::Calculate(inputs, locale_);
        lblStake_->setText(Text(result.StakeText));
        lblRuin_->setText(Text(result.RuinText));
    });
}

void frmStakeCalculator::OnHelp() {
    if (CharacterBusy()) return;
    // Plays "Process" when the agent character equals kProcessCharacter, and "Read" otherwise.
    const char* animation = guide_.AgentCharacter() == kProcessCharacter ? "Process" : "Read";
    const HelpStep script[] = {HelpStep::Animate(animation), HelpStep::Say(kHelpLines[0]),
                               HelpStep::Say(kHelpLines[1]), HelpStep::Say(kHelpLines[2])};
    const QRect frame = frameGeometry();
    CharacterHelp::Explain(guide_, "frmStakeCalculator.WizardHelp",
                           {frame.left(), frame.top(), frame.width(), frame.height()},
                           CharacterHelp::Placement::Centred, script);
}

// While the character is busy, every key is swallowed and Escape also hides the character.
// Otherwise QDialog handles the key, so Escape closes the dialog and Enter runs Calculate.
void frmStakeCalculator::keyPressEvent(QKeyEvent* event) {
    if (CharacterBusy()) {
        if (event->key() == Qt::Key_Escape) {
            if (Character* character = guide_.CurrentCharacter()) character->Hide();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace fw
