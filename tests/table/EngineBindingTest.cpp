/*
 * Tests the table widget wired to a real round engine, with mouse clicks and key presses driving
 * whole rounds. The fixture owns every double and settings object, builds the engine and the table
 * actions in SetUp, and hands the actions to the table. It also binds repainting to the engine's
 * arrow state. Tests stack known cards on top of the shoe before each deal or draw, then check the
 * labels, chip piles, engine state and recorded drawings.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "cards/TableCardsContext.h"
#include "cards/cDeck.h"
#include "core/Locale.h"
#include "doubles/ErrorRecorder.h"
#include "doubles/RecordingCardImages.h"
#include "doubles/RecordingAccount.h"
#include "doubles/RoundDoubles.h"
#include "doubles/ScriptedGuide.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/SimpleDoubles.h"
#include "engine/RoundEngine.h"
#include "engine/SettingsShoeOptions.h"
#include "platform/CardCanvas.h"
#include "core/PlayerMoney.h"
#include "table/BetChipPile.h"
#include "table/EngineTableActions.h"
#include "widgets/ShadowLabel.h"
#include "table/TableWidget.h"

using namespace fw;

namespace {

// The table widget wired to a real round engine, as the shell wires them, with
// recorded card drawings, scripted answers and no pauses.
class TableWithEngine : public ::testing::Test {
protected:
    // Members are built in the order they are declared. options refers to settings, and cards
    // needs table.tableView(), so table must come before cards.
    TableSettings settings;
    SettingsShoeOptions options{settings};
    CardCount counting;
    test::RecordingCardImages images;
    test::RecordingSounds sounds;
    test::RecordingEffects effects;
    test::ScriptedGuide guide;
    test::ScriptedPlayCheck checker;
    test::RecordingMusic music;
    test::RecordingCountView countDisplay;
    test::ScriptedRandomness random;
    test::ScriptedPrompts prompts;
    test::NoPauses pauses;
    test::RecordingAccount stats;
    test::ErrorRecorder errors;
    Locale locale;
    PlayerMoney money;
    TableWidget table{random};
    TableCardsContext cards{options, counting, images, effects, table.tableView(), random};
    // The engine is created in SetUp. Because actions is declared after engine, it is destroyed
    // first, while the engine it refers to still exists.
    std::unique_ptr<RoundEngine> engine;
    std::unique_ptr<EngineTableActions> actions;

    // The settings are set before the engine is built from them.
    void SetUp() override {
        settings.NumDecks = 1;
        settings.ShufflePointText = "1/4 Cards Remaining";
        settings.TableMin = 5;
        settings.TableMax = 500;
        settings.BetIncrement = 5;
        settings.DealerPeeks = 2;
        settings.Sidebet = 1;
        settings.ShowHandTotals = 1;
        RoundContext context(settings, cards, money, stats, prompts, pauses, table.chipView(), guide, checker, music,
                             countDisplay, locale);
        engine = std::make_unique<RoundEngine>(context);
        actions = std::make_unique<EngineTableActions>(*engine, guide);
        // The table gets a plain pointer, and the fixture keeps ownership of the actions.
        table.setActions(actions.get());
        // The lambda asks the engine for ArrowShown each time the table repaints.
        table.bindRepaint(images, cards, [this] { return engine->State().ArrowShown; });
        table.show();
        QApplication::processEvents();
    }

    QString Text(const char* label) { return table.findChild<ShadowLabel*>(QString::fromLatin1(label))->text(); }
    bool Shows(const char* pile) { return table.findChild<BetChipPile*>(QString::fromLatin1(pile))->isVisible(); }
};

TEST_F(TableWithEngine, ARoundPlayedWithTheMouse) {
    engine->NewGame();
    // After NewGame the balance shows 100 and the bet shows the minimum of $5.
    EXPECT_EQ(Text("lblCurrentBalance"), "100");
    EXPECT_EQ(Text("lblCurrentBet"), "Bet: $5");

    // Left click on the 25 stack, then the circle: the bet goes down.
    QTest::mouseClick(table.chipArea(), Qt::LeftButton, {}, QPoint(130, 100));
    EXPECT_EQ(Text("lblCurrentBet"), "Bet: $30");
    QTest::mouseClick(table.felt(), Qt::LeftButton, {}, QPoint(232, 230));
    EXPECT_TRUE(engine->State().BetCommitted);
    EXPECT_TRUE(Shows("imgChipS25"));
    EXPECT_TRUE(Shows("imgChipS5"));
    // Committing the bet of 30 takes it from 100, leaving 70.
    EXPECT_EQ(Text("lblCurrentBalance"), "70");

    // A click anywhere on the felt deals: player 10, 9 against the dealer's 7 and 8.
    engine->TableShoe()->StackOnTop({"10", "7", "9", "8"});
    QTest::mouseClick(table.felt(), Qt::LeftButton, {}, QPoint(500, 250));
    EXPECT_TRUE(engine->State().HandInPlay);
    EXPECT_EQ(images.draws.size(), 4u);
    EXPECT_TRUE(table.handTotal()->isVisible());

    // A right click on the current card stands; the dealer draws from the 15.
    engine->TableShoe()->StackOnTop({"2"});
    QTest::mouseClick(table.felt(), Qt::RightButton, {}, QPoint(40, 200));
    EXPECT_FALSE(engine->State().HandInPlay);
    EXPECT_EQ(engine->State().WinsCount, 1);
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(TableWithEngine, KeysBetAndPlay) {
    engine->NewGame();
    // Keypad plus raises the bet by the increment of 5, making $10, and B commits it.
    QTest::keyClick(&table, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(Text("lblCurrentBet"), "Bet: $10");
    QTest::keyClick(&table, Qt::Key_B);
    EXPECT_EQ(Text("lblCurrentBalance"), "90");

    // The player gets 10 and 6 (16), and the dealer gets 7 and 10.
    engine->TableShoe()->StackOnTop({"10", "7", "6", "10"});
    QTest::keyClick(&table, Qt::Key_H);  // deals the round
    ASSERT_TRUE(engine->State().HandInPlay);
    engine->TableShoe()->StackOnTop({"3"});
    QTest::keyClick(&table, Qt::Key_H);  // hits: 19
    // Item uses 1-based indexing. The first hand now holds three cards.
    EXPECT_EQ(engine->PlayerHands().Item(1)->Count(), 3);
    QTest::keyClick(&table, Qt::Key_S);
    EXPECT_FALSE(engine->State().HandInPlay);
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(TableWithEngine, ASplitMarksTheHandInPlayWithTheArrow) {
    // This is set before NewGame so that the round allows splits.
    settings.NumSplits = 3;
    engine->NewGame();
    QTest::keyClick(&table, Qt::Key_B);
    // Player 8, 8 against the dealer's 7 and 10; after the split the first hand gets a 3.
    engine->TableShoe()->StackOnTop({"8", "7", "8", "10", "3"});
    QTest::keyClick(&table, Qt::Key_H);
    QTest::keyClick(&table, Qt::Key_P);
    ASSERT_EQ(engine->PlayerHands().Count(), 2);
    ASSERT_EQ(engine->CurrentHand(), 1);
    // The first hand lies at (20, 170): the arrow's gold middle is at (40 + 16, 138 + 25).
    const QColor middle = table.felt()->snapshot().pixelColor(56, 163);
    EXPECT_GT(middle.red(), 200);
    EXPECT_GT(middle.green(), 150);
    EXPECT_TRUE(errors.reports.empty());
}

}  // namespace
