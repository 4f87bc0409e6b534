/*
 * Drives three practice windows through their widgets as a user would: the strategy drills, the
 * flash cards and the stake calculator. Each fixture builds its window on state it owns (context,
 * settings, prompts, guide, timers), and each test checks results by reading widgets found by
 * object name. Renaming a widget therefore breaks these tests. LabelText tries a ShadowLabel
 * before a plain QLabel. When neither exists it returns a marker text instead of null, so a
 * missing label fails the comparison with its own name in the message.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "PracticeFixtures.h"
#include "doubles/RecordingCharacter.h"
#include "training/frmDrills.h"
#include "training/frmFlashCards.h"
#include "training/frmStakeCalculator.h"
#include "widgets/HelpImage.h"
#include "widgets/ShadowLabel.h"

using namespace fw;

namespace {

QString LabelText(QWidget& window, const char* name) {
    if (auto* shadow = window.findChild<ShadowLabel*>(name)) return shadow->text();
    if (auto* label = window.findChild<QLabel*>(name)) return label->text();
    return QStringLiteral("<missing %1>").arg(name);
}

// ASSERT inside a void helper returns only from the helper. The calling test carries on after a
// missing button, but the failure is still recorded with the button's name.
void Click(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

class frmDrillsTest : public test::DrillsFixture {
protected:
    std::unique_ptr<frmDrills> window;
    // Construction is kept out of SetUp so a test can change settings, such as LoggingMode, before
    // the window reads them.
    void Open() {
        window = std::make_unique<frmDrills>(nullptr, context, "Feltwise");
        window->show();
    }

    // The right play for the situation on the felt.
    std::string RightPlay() {
        // Asks PlayChecker, in drill mode, whether each answer would be accepted for the hand now
        // dealt. It returns the first allowed letter, or "?" when none is allowed.
        PlayChecker checker(strategy, settings);
        const DrillHand& hand = window->Drills().CurrentHand();
        PlaySituation situation;
        situation.Cards = {{hand.First().Name.str(), hand.First().Value}, {hand.Second().Name.str(), hand.Second().Value}};
        situation.UpCard = {hand.UpCard().Name.str(), hand.UpCard().Value};
        situation.TableBalance = table.TableBalance;
        // Order matters: where more than one play is allowed, the earlier letter in H, S, D, P, R
        // is the one returned.
        for (const char* play : {"H", "S", "D", "P", "R"})
            if (checker.CheckPlay(situation, play, CheckMode::Drills).Allowed) return play;
        return "?";
    }
};

}  // namespace

TEST_F(frmDrillsTest, OpensWithTheStrategyNamedAndTheMatrixAtZero) {
    Open();
    EXPECT_EQ(window->windowTitle(), "Strategy Drills");
    EXPECT_EQ(LabelText(*window, "lblCurStrategy(0)"), "Single Deck");
    EXPECT_EQ(LabelText(*window, "lblHandsPlayed(0)"), "0");
    EXPECT_EQ(LabelText(*window, "lblAccuracy(0)"), "0%");
    for (const char* cell : {"lblHH", "lblHS", "lblSD", "lblPR", "lblRR"}) EXPECT_EQ(LabelText(*window, cell), "0");
    EXPECT_TRUE(window->findChild<QRadioButton*>("optStyle(1)")->isChecked());
    EXPECT_FALSE(window->findChild<QPushButton*>("cmdLog")->isVisible());
    EXPECT_EQ(window->findChild<QPushButton*>("cmdAction(5)")->text(), "Su&rrender");
    // drillsOpen records each opened or closed flag in order. It holds one true after opening, and
    // destroying the window through reset must append false.
    EXPECT_EQ(drillsOpen, std::vector<bool>{true});
    window.reset();
    EXPECT_EQ(drillsOpen, (std::vector<bool>{true, false}));
}

TEST_F(frmDrillsTest, TheLogButtonShowsInLoggingMode) {
    settings.LoggingMode = true;
    Open();
    EXPECT_TRUE(window->findChild<QPushButton*>("cmdLog")->isVisible());
}

// A key pressed before the first deal is ignored. cmdAction(0) deals, is disabled afterwards, and
// the counters then read one hand at 100%. In each matrix cell name, the first letter is the
// answer given and the second is the right play. Standing where hitting was right counts in lblSH,
// and pressing R where splitting was right counts in lblRP. The two prompt messages match the two
// wrong answers in this sequence.
TEST_F(frmDrillsTest, ButtonsAndKeysAnswerAndTheMatrixFollows) {
    Open();
    QTest::keyClick(window.get(), Qt::Key_H);
    EXPECT_EQ(LabelText(*window, "lblHandsPlayed(0)"), "0") << "no play before the first deal";
    Click(*window, "cmdAction(0)");
    EXPECT_FALSE(window->findChild<QPushButton*>("cmdAction(0)")->isEnabled());
    EXPECT_EQ(LabelText(*window, "lblHandsPlayed(0)"), "1");
    EXPECT_EQ(LabelText(*window, "lblAccuracy(0)"), "100%");
    Click(*window, "cmdAction(2)");  // stand on 2,2 against an Ace: hit is right
    EXPECT_EQ(LabelText(*window, "lblSH"), "1");
    EXPECT_EQ(LabelText(*window, "lblAccuracy(0)"), "0%");
    QTest::keyClick(window.get(), Qt::Key_H);
    EXPECT_EQ(LabelText(*window, "lblHH"), "1");
    EXPECT_EQ(LabelText(*window, "lblHandsPlayed(0)"), "2");
    EXPECT_EQ(LabelText(*window, "lblAccuracy(0)"), "50%");
    // R is the surrender key, as cmdAction(5) shows with its "Su&rrender" accelerator.
    QTest::keyClick(window.get(), Qt::Key_R);  // 2,2 against 2: split
    EXPECT_EQ(LabelText(*window, "lblRP"), "1");
    QTest::keyClick(window.get(), Qt::Key_P);
    EXPECT_EQ(LabelText(*window, "lblPP"), "1");
    EXPECT_EQ(LabelText(*window, "lblAccuracy(0)"), "33.33%");
    EXPECT_EQ(prompts.Messages().size(), 2u);
}

TEST_F(frmDrillsTest, TheCostOfTheMistakesShowsFromTheFirstMistake) {
    Open();
    Click(*window, "cmdAction(0)");
    // The cost label stays empty while no mistake has been made.
    EXPECT_EQ(LabelText(*window, "lblMistakeCost"), "");
    Click(*window, "cmdAction(2)");  // stand on 2,2 against an Ace: hit is right
    const QString shown = LabelText(*window, "lblMistakeCost");
    // Once shown, the label carries exactly the drills' own cost text.
    EXPECT_EQ(shown.toStdString(), window->Drills().MistakesCostText());
    EXPECT_TRUE(shown.startsWith("Expected cost of your mistakes: ")) << shown.toStdString();
    EXPECT_EQ(LabelText(*window, "lblAccuracy(0)"), "0%") << "the drills' own texts stay as they are";
}

// While guide.busy is set, both the button and the key are ignored, so no hand is dealt or
// counted.
TEST_F(frmDrillsTest, ButtonsWaitWhileTheCharacterSpeaks) {
    Open();
    guide.busy = true;
    Click(*window, "cmdAction(0)");
    QTest::keyClick(window.get(), Qt::Key_H);
    EXPECT_EQ(LabelText(*window, "lblHandsPlayed(0)"), "0");
}

TEST_F(frmDrillsTest, TheLastRightAnswerCongratulatesAndCloses) {
    Open();
    Click(*window, "cmdAction(0)");
    // 540 bounds the loop so a window that never closes cannot spin forever. The loop stops as
    // soon as the window hides.
    for (int hand = 0; hand < 540 && window->isVisible(); ++hand) {
        const std::string play = RightPlay();
        // The answer letter is lower-cased, so 'H' becomes 'h' before it is sent as a key click.
        QTest::keyClick(window.get(), static_cast<char>(play[0] - 'A' + 'a'));
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(prompts.Messages().back(),
              "Congratulations...You have made it through all 540 possible hand combinations!");
}

TEST_F(frmDrillsTest, HelpReadsThenIsPleased) {
    test::RecordingCharacter character;
    guide.character = &character;
    Open();
    auto* help = window->findChild<HelpImage*>();
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);
    std::vector<std::string> steps;
    // Keeps only Play and Speak calls and cuts each at its '(' so that only the call names are
    // compared.
    for (const std::string& call : character.calls)
        if (call.rfind("Play", 0) == 0 || call.rfind("Speak", 0) == 0) steps.push_back(call.substr(0, call.find('(')));
    // Help plays an animation, speaks four lines, plays again (Pleased, per the next check) and
    // speaks once more. It waits on the guide exactly once.
    EXPECT_EQ(steps, (std::vector<std::string>{"Play", "Speak", "Speak", "Speak", "Speak", "Play", "Speak"}));
    EXPECT_NE(std::find(character.calls.begin(), character.calls.end(), "Play(Pleased)"), character.calls.end());
    EXPECT_EQ(guide.waits, 1);
}

namespace {

class frmFlashCardsTest : public test::FlashCardsFixture {
protected:
    std::unique_ptr<frmFlashCards> window;
    void Open() {
        window = std::make_unique<frmFlashCards>(nullptr, context);
        window->show();
    }
    QComboBox* List(const char* name) { return window->findChild<QComboBox*>(name); }
};

}  // namespace

TEST_F(frmFlashCardsTest, OpensWithThePresetsAndTheSystem) {
    // The preset running count is there to show that opening and closing the window leaves the
    // shared count untouched.
    counting.RunningCount = 6;
    Open();
    EXPECT_EQ(window->windowTitle(), "Flash Cards");
    EXPECT_EQ(List("cboCards")->currentText(), "Flip 1");
    EXPECT_EQ(List("cboSpeed")->currentText(), "1.0 Sec");
    EXPECT_EQ(List("cboCountDown")->currentText(), "N/A");
    // The countdown list holds "N/A" and 41 other entries.
    EXPECT_EQ(List("cboCountDown")->count(), 42);
    // Both count labels start as "." rather than a number.
    EXPECT_EQ(LabelText(*window, "lblRunningCount(0)"), ".");
    EXPECT_EQ(LabelText(*window, "lblTrueCount(0)"), ".");
    EXPECT_EQ(LabelText(*window, "lblStrategy(0)"), "Hi-Lo");
    EXPECT_EQ(LabelText(*window, "lblNumDecks(0)"), "1");
    // The default speed of "1.0 Sec" gives a 1000 ms timer interval.
    EXPECT_EQ(window->Cards().Interval(), 1000);
    window.reset();
    // After closing, the count is still 6, and the afterClose hook has run once.
    EXPECT_EQ(counting.RunningCount, 6);
    EXPECT_EQ(afterClose, 1);
}

TEST_F(frmFlashCardsTest, CountDownPaceAndAutoFlipRunOnTheTimer) {
    // Counting every card as +1 makes the running count equal the number of cards flipped.
    CountEveryCardAs(1);
    Open();
    List("cboCards")->setCurrentIndex(3);
    // Index 0 is "N/A". The expression assumes entries step by 2 from 30 at index 1, so it lands
    // on 90.
    List("cboCountDown")->setCurrentIndex(1 + (90 - 30) / 2);
    // A countdown sets the pace itself, which is why the speed list is disabled while one is
    // chosen.
    EXPECT_EQ(window->Cards().Interval(), 2308);
    EXPECT_FALSE(List("cboSpeed")->isEnabled());
    Click(*window, "cmdShowCount");
    EXPECT_EQ(window->findChild<QPushButton*>("cmdShowCount")->text(), "&Hide Count");
    Click(*window, "cmdPause");
    EXPECT_EQ(window->findChild<QPushButton*>("cmdPause")->text(), "&Pause");
    // Three timer ticks bring the running count to 12, so each tick flips four cards with the
    // cboCards choice at index 3.
    timers.Advance(2308 * 3);
    EXPECT_EQ(LabelText(*window, "lblRunningCount(0)"), "12");
    EXPECT_EQ(LabelText(*window, "lblTrueCount(0)"), "16");  // 40 cards left: three quarters of a deck
    // Returning the countdown to "N/A" re-enables the speed list but keeps the countdown's 2308 ms
    // interval.
    List("cboCountDown")->setCurrentIndex(0);
    EXPECT_TRUE(List("cboSpeed")->isEnabled());
    EXPECT_EQ(window->Cards().Interval(), 2308);
    // P toggles the pause button's text back to "&Auto Flip".
    QTest::keyClick(window.get(), Qt::Key_P);
    EXPECT_EQ(window->findChild<QPushButton*>("cmdPause")->text(), "&Auto Flip");
    // F flips once by hand, adding four more cards: 12 becomes 16.
    QTest::keyClick(window.get(), Qt::Key_F);
    EXPECT_EQ(LabelText(*window, "lblRunningCount(0)"), "16");
    // S leaves the running count label empty.
    QTest::keyClick(window.get(), Qt::Key_S);
    EXPECT_EQ(LabelText(*window, "lblRunningCount(0)"), "");
}

namespace {

class frmStakeCalculatorTest : public ::testing::Test {
protected:
    test::ScriptedPrompts prompts;
    test::ScriptedGuide guide;
    test::ErrorRecorder errors;
    Locale dollars;
    // window is declared after prompts, guide and dollars and takes them at construction. Those
    // members must stay declared above it so they exist first.
    frmStakeCalculator window{nullptr, prompts, guide, dollars};

    void SetUp() override { window.show(); }
    QLineEdit* Box(const char* name) { return window.findChild<QLineEdit*>(name); }
    // Typing clears the box and then sends real key presses, so the box's key filter sees each
    // character, which setText would bypass.
    void Type(const char* name, const char* text) {
        Box(name)->clear();
        QTest::keyClicks(Box(name), text);
    }
};

}  // namespace

TEST_F(frmStakeCalculatorTest, CalculatesTheWorkedExample) {
    EXPECT_EQ(LabelText(window, "lblRuin(0)"), "0%");
    EXPECT_EQ(LabelText(window, "lblStake(0)"), "$0");
    Type("txtHours", "4");
    Type("txtDays", "3");
    Type("txtMaxBet", "25");
    Type("txtMaxBetPercentage", "40");
    Type("txtExpectation", "1");
    Click(window, "cmdCalculate");
    // Hours 4, days 3, maximum bet 25, maximum bet percentage 40 and expectation 1 give this stake
    // and ruin, formatted in dollars.
    EXPECT_EQ(LabelText(window, "lblStake(0)"), "$1,085.00");
    EXPECT_EQ(LabelText(window, "lblRuin(0)"), "0.0358313%");
    EXPECT_TRUE(prompts.said.empty());

    // 25 hours fails the 24-hour limit checked on Calculate.
    Type("txtHours", "25");
    Click(window, "cmdCalculate");
    ASSERT_EQ(prompts.said.size(), 1u);
    EXPECT_EQ(prompts.said[0].kind, "inform");
    EXPECT_EQ(prompts.said[0].text, "You can't play more than 24 Hours Per Day.");
    EXPECT_EQ(prompts.said[0].extra, "Attention");
    EXPECT_EQ(prompts.said[0].icon, PromptIcon::Information);
    // The rejected value is cleared from its box.
    EXPECT_EQ(Box("txtHours")->text(), "");
    EXPECT_EQ(LabelText(window, "lblStake(0)"), "$1,085.00") << "a refused click keeps the results";
    // A refused entry is reported through the prompt only, never as an error report.
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(frmStakeCalculatorTest, TheBoxesTakeOnlyNumbersWithinTheirLength) {
    // Letters are dropped, leaving only the digits.
    Type("txtHours", "1a2b3");
    EXPECT_EQ(Box("txtHours")->text(), "12");
    // The days box takes no decimals, so the point is dropped and 3.5 reads as 35.
    Type("txtDays", "3.5");
    EXPECT_EQ(Box("txtDays")->text(), "35");
    // The expectation box keeps two decimals, so the third digit of 1.675 is refused.
    Type("txtExpectation", "1.675");
    EXPECT_EQ(Box("txtExpectation")->text(), "1.67");
    // The maximum bet box stops at five characters.
    Type("txtMaxBet", "123456");
    EXPECT_EQ(Box("txtMaxBet")->text(), "12345");
}

// With only the maximum bet left empty, Calculate asks for it and clears no other box.
TEST_F(frmStakeCalculatorTest, AnEmptyMaximumBetIsAskedForAndTheOtherBoxesStay) {
    Type("txtHours", "4");
    Type("txtDays", "3");
    Type("txtMaxBetPercentage", "40");
    Type("txtExpectation", "1");
    Click(window, "cmdCalculate");
    ASSERT_EQ(prompts.said.size(), 1u);
    EXPECT_EQ(prompts.said[0].text, "You must enter a Maximum Bet.");
    EXPECT_EQ(Box("txtHours")->text(), "4");
    EXPECT_EQ(Box("txtExpectation")->text(), "1");
}
