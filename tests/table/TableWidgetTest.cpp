/*
 * Tests the unscaled TableWidget through its named children, the TableView and ChipView it
 * exposes, and real Qt mouse and keyboard events. The fixture builds a widget on scripted
 * randomness and FakeTableActions. Each test drives the view or sends events to a child, then
 * reads label texts, colours, geometries, or the string of calls the fake recorded. Clicks are
 * given in the receiving child's own pixels, and the call strings show which child keeps a click
 * and which lets it through to the felt gestures. Repaint tests bind recording card images and a
 * card context and inspect felt pixels for cards and the hand arrow.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "FakeTableActions.h"
#include "cards/TableCardsContext.h"
#include "cards/cHands.h"
#include "doubles/RecordingCardImages.h"
#include "doubles/SimpleDoubles.h"
#include "platform/CardCanvas.h"
#include "table/ActionPanel.h"
#include "table/BetChipPile.h"
#include "core/ChipView.h"
#include "table/CutCardShape.h"
#include "table/DeckStatusBar.h"
#include "table/FeltArt.h"
#include "table/QtTableView.h"
#include "table/ResultLamp.h"
#include "widgets/ShadowLabel.h"
#include "table/SideBetPanel.h"
#include "table/StatusPanel.h"
#include "table/TableGestures.h"
#include "table/TableWidget.h"
#include "engine/cChips.h"
#include "doubles/RoundDoubles.h"
#include "engine/SettingsShoeOptions.h"

using namespace fw;

namespace {

class TableWidgetTest : public ::testing::Test {
protected:
    test::ScriptedRandomness random;
    test::FakeTableActions round;
    // Declared after random and round so both exist before the widget that uses them.
    TableWidget table{random};

    void SetUp() override {
        table.setActions(&round);
        table.show();
        QApplication::processEvents();
    }

    template <class T = QWidget>
    T* Child(const char* name) {
        // The typed findChild also checks the class, so a child with the right name but the wrong
        // type reports the name as missing.
        T* child = table.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    ShadowLabel* Label(const char* name) { return Child<ShadowLabel>(name); }
};

TEST_F(TableWidgetTest, EveryControlCarriesItsName) {
    // Lookups in these tests go by object name, so each of these names must be carried by some
    // child.
    for (const char* name :
         {"picFelt", "picStatus", "PicDeckStatus", "SplitLine", "picChipArea", "picAction", "PicOU", "picS7",
          "shpCutCard", "lblCurrentStatus", "lblWinsCaption", "lblWins", "lblCountCaption", "lblCurrentCount",
          "lblBalanceCaption", "lblCurrentBalance", "lblTrainingCaption", "lblTrainingMode", "lblPlayerCaption",
          "lblGambler", "lblDecks", "lblCurrentBet", "lblHandTotal", "lblBetAmount_S7", "lblBetAmount_OU", "lblOU_X",
          "lblWinner_S7", "lblLost_S7", "lblWinner_OU", "lblLost_OU", "imgChipS1", "imgChipS1000",
          "imgInsuranceChipS5", "imgInsuranceChipS100"}) {
        EXPECT_NE(table.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    // At scale 1, these rectangles are the design coordinates the scale tests double.
    EXPECT_EQ(table.felt()->geometry(), QRect(5, 2, 637, 437));
    EXPECT_EQ(table.chipArea()->geometry(), QRect(356, 279, 277, 261));
    EXPECT_EQ(table.statusPanel()->geometry(), QRect(419, 0, 229, 148));
    EXPECT_EQ(table.actionPanel()->geometry(), QRect(0, 324, 190, 123));
    EXPECT_EQ(table.cutCard()->geometry(), QRect(15, 35, 71, 96));
    // The cut card and the hand total start hidden; the labels start at "OFF" and "Bet: $0" before
    // any view call.
    EXPECT_FALSE(table.cutCard()->isVisible());
    EXPECT_FALSE(table.handTotal()->isVisible());
    EXPECT_EQ(Label("lblTrainingMode")->text(), "OFF");
    EXPECT_EQ(Label("lblCurrentBet")->text(), "Bet: $0");
}

TEST(ShadowLabel, PaintsTheTextAndItsGreyCopyOnePixelOff) {
    ShadowLabel label("lblWins", "WWW", nullptr);
    label.setFontPixels(16, true);
    label.setColour(QColor(255, 255, 0));
    label.resize(60, 24);
    const QImage image = label.grab().toImage();
    int yellow = 0, grey = 0, greyRightOfYellow = 0;
    // Both loops stop one short of the right and bottom edges, so that the diagonal neighbour (x +
    // 1, y + 1) read below stays inside the image.
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == QColor(255, 255, 0)) {
                ++yellow;
                // A grey pixel down and to the right of a yellow one is the shadow drawn one pixel
                // off.
                if (image.pixelColor(x + 1, y + 1) == ShadowLabel::kShadowColour) ++greyRightOfYellow;
            }
            if (c == ShadowLabel::kShadowColour) ++grey;
        }
    }
    // The thresholds only require some text and some offset shadow, not an exact glyph count, so
    // font differences don't break the test.
    EXPECT_GT(yellow, 20);
    EXPECT_GT(grey, 5);
    EXPECT_GT(greyRightOfYellow, 5);
}

TEST_F(TableWidgetTest, TableViewSetsTheLabelsAndTheirColours) {
    TableView& view = table.tableView();
    view.ShowStatus("Bets Please...");
    view.ShowWins("1 - 2 - 3");
    view.ShowCurrentBalance("975");
    view.ShowBet("Bet: $25");
    view.ShowGambler("Ann");
    view.ShowDecks("6 Decks");
    view.ShowTrainingMode("Basic");
    view.ShowCurrentCount("Hidden");
    // The C++ literal holds a single backslash, which the label must keep unchanged.
    view.ShowHandTotal("Player: 7\\17 vs Dealer: 10");
    view.SetHandTotalVisible(true);
    EXPECT_EQ(Label("lblCurrentStatus")->text(), "Bets Please...");
    EXPECT_EQ(Label("lblWins")->text(), "1 - 2 - 3");
    EXPECT_EQ(Label("lblCurrentBalance")->text(), "975");
    EXPECT_EQ(Label("lblCurrentBet")->text(), "Bet: $25");
    EXPECT_EQ(Label("lblGambler")->text(), "Ann");
    EXPECT_EQ(Label("lblDecks")->text(), "6 Decks");
    EXPECT_EQ(Label("lblTrainingMode")->text(), "Basic");
    EXPECT_EQ(Label("lblCurrentCount")->text(), "Hidden");
    EXPECT_EQ(Label("lblHandTotal")->text(), "Player: 7\\17 vs Dealer: 10");
    EXPECT_TRUE(table.handTotal()->isVisible());

    view.SetTextColor(DisplayArea::Status, 0x0000FF);  // &HBBGGRR: red
    view.SetTextColor(DisplayArea::Bet, 0xC00000);     // blue
    view.SetTextColor(DisplayArea::HandTotal, 0x00FF00);
    // The Status colour reaches every status label, captions included, while Bet and HandTotal
    // each colour only their own label.
    for (const char* name : {"lblCurrentStatus", "lblWinsCaption", "lblWins", "lblCountCaption", "lblCurrentCount",
                             "lblBalanceCaption", "lblCurrentBalance", "lblTrainingCaption", "lblTrainingMode",
                             "lblPlayerCaption", "lblGambler", "lblDecks"}) {
        EXPECT_EQ(Label(name)->colour(), QColor(255, 0, 0)) << name;
    }
    EXPECT_EQ(Label("lblCurrentBet")->colour(), QColor(0, 0, 0xC0));
    EXPECT_EQ(Label("lblHandTotal")->colour(), QColor(0, 255, 0));
    EXPECT_EQ(table.statusTextColour(), QColor(255, 0, 0));
}

TEST_F(TableWidgetTest, DeckStatusBarFillsByPercentAndPlacesTheMarker) {
    TableView& view = table.tableView();
    auto* bar = Child<DeckStatusBar>("PicDeckStatus");
    // The usable bar width is 107 pixels.
    EXPECT_EQ(view.DeckStatusBarWidth(), 107);
    // 150 percent is clamped to the full 107.
    view.ShowDeckStatus(150, "");
    EXPECT_EQ(bar->filledWidth(), 107);
    view.ShowDeckStatus(50, "");
    // 50 percent of 107 is 53.5, which shows as 54.
    EXPECT_EQ(bar->filledWidth(), 54);
    view.SetShufflePointMarker(36);
    view.SetShufflePointMarkerVisible(true);
    EXPECT_TRUE(bar->marker()->isVisible());
    // The marker's x is 1 plus the value given, so 36 puts it at 37.
    EXPECT_EQ(bar->marker()->x(), 1 + 36);
    view.SetShufflePointMarkerVisible(false);
    EXPECT_FALSE(bar->marker()->isVisible());
}

TEST_F(TableWidgetTest, CircleChipsStackThreePixelsPerChipCentredOnTheirDesignPlaces) {
    cChips bet;
    // 1234 greedily is 1000, 100 x 2, 25, 5 and 1 x 4, matching the counts in the table below.
    bet.AddGreedy(1234);
    table.chipView().DrawBettedChips(bet);
    const struct { const char* name; int x, y, count; } piles[] = {
        {"imgChipS1000", 219, 217, 1}, {"imgChipS100", 213, 223, 2}, {"imgChipS25", 234, 219, 1},
        {"imgChipS5", 235, 230, 1}, {"imgChipS1", 218, 232, 4}};
    for (const auto& p : piles) {
        auto* pile = Child<BetChipPile>(p.name);
        EXPECT_TRUE(pile->isVisible()) << p.name;
        EXPECT_EQ(pile->count(), p.count) << p.name;
        // A 28 x 19 chip centred on the design's 17 x 12 place.
        const int rise = 3 * (p.count - 1);
        EXPECT_EQ(pile->geometry(), QRect(p.x - 5, p.y - 3 - rise, 28, 19 + rise)) << p.name;
    }
    // A bet in the circle leaves the insurance piles hidden.
    EXPECT_FALSE(Child("imgInsuranceChipS1000")->isVisible());

    // Drawing an empty cChips hides every circle pile.
    table.chipView().DrawBettedChips(cChips());
    for (const auto& p : piles) EXPECT_FALSE(Child(p.name)->isVisible()) << p.name;
}

TEST_F(TableWidgetTest, SideBetLabelsAndTheOverUnderMark) {
    ChipView& chips = table.chipView();
    chips.ShowSideBetAmount(SideBetArea::SuperSevens, "$1");
    chips.ShowSideBetAmount(SideBetArea::OverUnder, "$10");
    EXPECT_EQ(Label("lblBetAmount_S7")->text(), "$1");
    EXPECT_EQ(Label("lblBetAmount_OU")->text(), "$10");

    table.tableView().SetSideBetAreaVisible(SideBetArea::OverUnder, true);
    auto* mark = Label("lblOU_X");
    EXPECT_FALSE(mark->isVisible());
    // While hidden, the mark's Tag is "2"; ShowOverUnderMark rewrites it with the choice it shows.
    EXPECT_EQ(mark->property("Tag").toString(), "2");
    chips.ShowOverUnderMark(1, true);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->pos(), QPoint(82, 8));
    EXPECT_EQ(mark->property("Tag").toString(), "1");
    // Choice 2 moves the mark down to y 35; x stays 82.
    chips.ShowOverUnderMark(2, true);
    EXPECT_EQ(mark->pos(), QPoint(82, 35));

    chips.ShowSideBetOutcome(SideBetArea::OverUnder, SideBetOutcome::Won);
    EXPECT_TRUE(Child<ResultLamp>("lblWinner_OU")->isLit());
    EXPECT_FALSE(Child<ResultLamp>("lblLost_OU")->isLit());
    // Open turns the winner lamp off again.
    chips.ShowSideBetOutcome(SideBetArea::OverUnder, SideBetOutcome::Open);
    EXPECT_FALSE(Child<ResultLamp>("lblWinner_OU")->isLit());
}

// ---- the mouse, through real events ----

QPoint InFelt(int x, int y) { return {x, y}; }

TEST_F(TableWidgetTest, FeltClicksReachTheGesturesInFeltPixels) {
    // Left on the circle places a bet and right takes it back, both in felt pixels as given.
    QTest::mouseClick(table.felt(), Qt::LeftButton, {}, InFelt(230, 230));
    QTest::mouseClick(table.felt(), Qt::RightButton, {}, InFelt(230, 230));
    EXPECT_EQ(round.Calls(), "PlaceBet RemoveBetPlayed");
}

TEST_F(TableWidgetTest, PanelsOnTheFeltKeepTheirClicksFromIt) {
    table.tableView().SetSideBetAreaVisible(SideBetArea::SuperSevens, true);
    QTest::mouseClick(table.statusPanel(), Qt::LeftButton, {}, QPoint(100, 60));
    QTest::mouseClick(table.sideBetPanel(SideBetArea::SuperSevens), Qt::LeftButton, {}, QPoint(20, 60));
    QTest::mouseClick(table.actionPanel(), Qt::LeftButton, {}, QPoint(180, 110));
    // None of the three panel clicks reached the felt gestures.
    EXPECT_EQ(round.Calls(), "");
    table.tableView().SetCutCardVisible(true);  // the cut card lets clicks through
    QTest::mouseClick(table.cutCard(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(round.Calls(), "NewHand");
}

TEST_F(TableWidgetTest, StackClicksUseChipAreaPixelsAndLabelsKeepTheirClicks) {
    cChips player;
    // 60 greedily is 25, 25, 5, 5, so the chip area holds one 25 stack and one 5 stack.
    player.AddGreedy(60);  // 25, 25, 5, 5
    table.chipView().DrawPlayersChips(player);
    // A left click on the 25 stack raises the bet by 25 and a right click on the 5 stack lowers it
    // by 5. Each first calls EnsureBetChips.
    QTest::mouseClick(table.chipArea(), Qt::LeftButton, {}, QPoint(130, 100));
    QTest::mouseClick(table.chipArea(), Qt::RightButton, {}, QPoint(95, 100));
    // A marker pushed into the fake's log, so the empty tail after it proves the bet label click
    // produced no call.
    round.calls.push_back("|");
    QTest::mouseClick(table.currentBet(), Qt::LeftButton, {}, QPoint(150, 8));
    EXPECT_EQ(round.Calls(), "EnsureBetChips AdjustPlayersBet(1,25) EnsureBetChips AdjustPlayersBet(2,5) |");
}

TEST_F(TableWidgetTest, RightClickOnACircleChipTakesTheBetBackAndALeftClickDoesNothing) {
    cChips bet;
    bet.AddGreedy(5);
    table.chipView().DrawBettedChips(bet);
    auto* pile = Child<BetChipPile>("imgChipS5");
    // The left click produces nothing; only the right click calls RemoveBetPlayed.
    QTest::mouseClick(pile, Qt::LeftButton, {}, QPoint(8, 6));
    QTest::mouseClick(pile, Qt::RightButton, {}, QPoint(8, 6));
    EXPECT_EQ(round.Calls(), "RemoveBetPlayed");
}

TEST_F(TableWidgetTest, SideBetAreaClicksAndTheirLabels) {
    round.sideBetRule = 3;
    table.tableView().SetSideBetAreaVisible(SideBetArea::OverUnder, true);
    auto* area = table.sideBetPanel(SideBetArea::OverUnder);
    // Panel (90, 20) selects over-under choice 1 and raises the side bet in the same click.
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(90, 20));
    // The amount label hands its right click on as LowerSideBet instead of keeping it.
    QTest::mouseClick(Label("lblBetAmount_OU"), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(round.Calls(), "ChooseOverUnder(1) RaiseSideBet LowerSideBet");
}

TEST_F(TableWidgetTest, PressingHitAndReleasingOverStandCarriesOutStand) {
    QWidget* box = table.actionPanel();
    // Pressing over Hit and releasing over Stand gives only Stand, so the button under the release
    // decides.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseMove(box, QPoint(140, 20));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(140, 20));
    EXPECT_EQ(round.Calls(), "ActionButtonUp(2,0)");
}

// ---- the keyboard ----

struct QtKeyRow {
    // Used as the test-name suffix by the name generator below.
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* expected;
};

class TableKeys : public TableWidgetTest, public ::testing::WithParamInterface<QtKeyRow> {};

TEST_P(TableKeys, ReachTheGesturesAsVirtualKeys) {
    const QtKeyRow& row = GetParam();
    // The bet step is set to 5 so the plus and minus rows expect AdjustPlayersBet(..., 5).
    round.betIncrement = 5;
    round.sideBetRule = 3;
    // Keys go to the table widget itself, not to a focused child.
    QTest::keyClick(&table, row.key, row.modifiers);
    EXPECT_EQ(round.Calls(), row.expected);
}

// Plus, keypad plus and equals raise the bet; minus and underscore lower it. Left or comma raises
// the side bet, right or period lowers it. A digit does nothing. The second number in
// ActionButtonUp follows the modifier: none 0, Shift 1, Control 2.
INSTANTIATE_TEST_SUITE_P(Keys, TableKeys,
    ::testing::Values(
        QtKeyRow{"H", Qt::Key_H, Qt::NoModifier, "ActionButtonUp(1,0)"},
        QtKeyRow{"ShiftS", Qt::Key_S, Qt::ShiftModifier, "ActionButtonUp(2,1)"},
        QtKeyRow{"CtrlD", Qt::Key_D, Qt::ControlModifier, "ActionButtonUp(3,2)"},
        QtKeyRow{"P", Qt::Key_P, Qt::NoModifier, "ActionButtonUp(4,0)"},
        QtKeyRow{"R", Qt::Key_R, Qt::NoModifier, "ActionButtonUp(5,0)"},
        QtKeyRow{"B", Qt::Key_B, Qt::NoModifier, "PlaceBet"},
        QtKeyRow{"KeypadPlus", Qt::Key_Plus, Qt::KeypadModifier, "EnsureBetChips AdjustPlayersBet(1,5)"},
        QtKeyRow{"Equals", Qt::Key_Equal, Qt::NoModifier, "EnsureBetChips AdjustPlayersBet(1,5)"},
        QtKeyRow{"Minus", Qt::Key_Minus, Qt::NoModifier, "EnsureBetChips AdjustPlayersBet(2,5)"},
        QtKeyRow{"Underscore", Qt::Key_Underscore, Qt::ShiftModifier, "EnsureBetChips AdjustPlayersBet(2,5)"},
        QtKeyRow{"Left", Qt::Key_Left, Qt::NoModifier, "RaiseSideBet"},
        QtKeyRow{"Comma", Qt::Key_Comma, Qt::NoModifier, "RaiseSideBet"},
        QtKeyRow{"Right", Qt::Key_Right, Qt::NoModifier, "LowerSideBet"},
        QtKeyRow{"Period", Qt::Key_Period, Qt::NoModifier, "LowerSideBet"},
        QtKeyRow{"O", Qt::Key_O, Qt::NoModifier, "ChooseOverUnder(1)"},
        QtKeyRow{"U", Qt::Key_U, Qt::NoModifier, "ChooseOverUnder(2)"},
        QtKeyRow{"Digit", Qt::Key_7, Qt::NoModifier, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableWidgetTest, AHeldKeyShowsItsButtonPressedUntilReleased) {
    // S is tied to button 2, which shows pressed while the key is held and goes back to normal on
    // release.
    QTest::keyPress(&table, Qt::Key_S);
    EXPECT_EQ(table.gestures()->Buttons().ShownLook(2), kButtonPressed);
    QTest::keyRelease(&table, Qt::Key_S);
    EXPECT_EQ(table.gestures()->Buttons().ShownLook(2), kButtonNormal);
}

// ---- repainting ----

TEST_F(TableWidgetTest, RepaintDrawsTheCardsAndTheArrowOntoTheFelt) {
    TableSettings settings;
    SettingsShoeOptions options(settings);
    CardCount counting;
    test::RecordingCardImages images;
    test::RecordingSounds sounds;
    test::RecordingEffects effects;
    // The context wires a single player hand, holding one face-up card at (20, 170), to the
    // recording images and this table's view.
    TableCardsContext cards(options, counting, images, effects, table.tableView(), random);
    cHands hands;
    cHand dealer;
    cards.PlayerHands = &hands;
    cards.DealerHand = &dealer;
    cards.CurrentHand = 1;
    cCard card = cCard::Make(9, 1, 1);
    card.CurX = 20;
    card.CurY = 170;
    card.FACEUP = -1;
    hands.Add()->Add(card);
    bool arrow = true;
    // The lambda reads arrow by reference, so changing the variable before the second Repaint
    // turns the arrow off without binding again.
    table.bindRepaint(images, cards, [&] { return arrow; });

    table.tableView().Repaint();
    // The one card is drawn once.
    ASSERT_EQ(images.draws.size(), 1u);
    const QImage withArrow = table.felt()->snapshot();
    // The arrow's box lies at (20 + 19.5 rounded to even, 170 - 32) = (40, 138); the
    // arrow fills its lower part, gold in the middle.
    const QColor middle = withArrow.pixelColor(40 + 16, 138 + 25);
    EXPECT_GT(middle.red(), 200);
    EXPECT_GT(middle.green(), 150);

    arrow = false;
    table.tableView().Repaint();
    // Pixel (56, 163) is the arrow's middle from above; with the arrow off, it shows the plain
    // felt art again.
    EXPECT_EQ(table.felt()->snapshot().pixelColor(56, 163), FeltArt::Felt().pixelColor(56, 163));
}

// A split hand lies at y 170, its arrow's box from 138: the dealer's cards (y 60, 96
// high, so down to 155) must stay clear of the arrow.
TEST_F(TableWidgetTest, TheArrowLeavesTheDealersCardsClear) {
    CardCanvas& felt = *table.felt();
    felt.clear();
    table.tableView().DrawHandArrow(100, 170);  // the box at (100 + 19.5 rounded to even, 170 - 32)
    // Checks every pixel of the band from y 138 to 155, which the dealer's cards cover, across the
    // arrow box's 32-pixel width.
    for (int y = 138; y <= 155; ++y)
        for (int x = 120; x < 120 + 32; ++x)
            ASSERT_EQ(felt.snapshot().pixelColor(x, y), FeltArt::Felt().pixelColor(x, y)) << x << "," << y;
    // (136, 163) is the box corner plus (16, 25), the arrow's gold middle, so the arrow was drawn
    // below the band.
    EXPECT_NE(felt.snapshot().pixelColor(136, 163), FeltArt::Felt().pixelColor(136, 163));
}

}  // namespace
