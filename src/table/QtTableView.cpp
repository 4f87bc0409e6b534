/*
 * Carries the TableView calls of the round onto the table widget. Each text call converts its
 * string and sets it on the matching label, either on the status panel or on the felt. Colour
 * numbers become QColor through ColourOf, and the shoe and side-bet calls go to the deck-status
 * bar and the side-bet panels. The felt is painted by a FeltPainter that exists only after
 * bindRepaint; until then Repaint just clears the felt.
 */
#include "table/QtTableView.h"

#include <QPainter>

#include "platform/CardCanvas.h"
#include "table/CutCardShape.h"
#include "table/DeckStatusBar.h"
#include "table/FeltArt.h"
#include "table/FeltPainter.h"
#include "widgets/ShadowLabel.h"
#include "table/SideBetPanel.h"
#include "table/StatusPanel.h"
#include "table/TableWidget.h"

namespace fw {

namespace {
// QString::fromStdString reads the bytes as UTF-8; every text the round sends passes through here.
QString Text(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

QtTableView::QtTableView(TableWidget& table) : table_(table) {}

// Defaulted here rather than in the header because destroying the unique_ptr member needs
// FeltPainter to be a complete type, and the header only declares it.
QtTableView::~QtTableView() = default;

QColor QtTableView::ColourOf(std::uint32_t colour) {
    // The low byte is red, the next green and the third blue; the top byte is ignored. For example
    // 65535 (0x00FFFF) gives red 255, green 255 and blue 0, which is yellow.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

void QtTableView::bindRepaint(CardImages& images, TableCardsContext& table, std::function<bool()> arrowShown) {
    // The painter gets this object as its drawing surface, so what it draws comes back through the
    // FeltSurface methods. The card context is kept only as a pointer, so the caller must keep it
    // alive for as long as Repaint can run.
    painter_ = std::make_unique<FeltPainter>(images, *this);
    cards_ = &table;
    arrowShown_ = std::move(arrowShown);
}

void QtTableView::ShowStatus(const std::string& text) { table_.statusPanel()->status()->setText(Text(text)); }
void QtTableView::ShowWins(const std::string& text) { table_.statusPanel()->wins()->setText(Text(text)); }
void QtTableView::ShowCurrentBalance(const std::string& text) { table_.statusPanel()->balance()->setText(Text(text)); }
void QtTableView::ShowBet(const std::string& text) { table_.currentBet()->setText(Text(text)); }
void QtTableView::ShowGambler(const std::string& text) { table_.statusPanel()->gambler()->setText(Text(text)); }
void QtTableView::ShowDecks(const std::string& text) { table_.statusPanel()->decks()->setText(Text(text)); }
void QtTableView::ShowTrainingMode(const std::string& text) { table_.statusPanel()->trainingMode()->setText(Text(text)); }
void QtTableView::ShowCurrentCount(const std::string& text) { table_.statusPanel()->currentCount()->setText(Text(text)); }
void QtTableView::ShowHandTotal(const std::string& text) { table_.handTotal()->setText(Text(text)); }
void QtTableView::SetHandTotalVisible(bool visible) { table_.handTotal()->setVisible(visible); }

// While alerted the label is bold and red. Otherwise it takes the current-count label's colour,
// which brings it back to whatever SetTextColor last gave the status panel.
void QtTableView::SetTrainingModeAlert(bool alert) {
    ShadowLabel* label = table_.statusPanel()->trainingMode();
    QFont font = label->font();
    font.setBold(alert);
    label->setFont(font);
    // Back to the colour the status texts have (the others of the panel keep it).
    label->setColour(alert ? QColor(Qt::red) : table_.statusPanel()->currentCount()->colour());
}

void QtTableView::SetTextColor(DisplayArea area, std::uint32_t colour) {
    const QColor c = ColourOf(colour);
    // Each of the three areas takes the colour at once; nothing is saved here.
    switch (area) {
        case DisplayArea::Status: table_.statusPanel()->setTextColour(c); break;
        case DisplayArea::Bet: table_.currentBet()->setColour(c); break;
        case DisplayArea::HandTotal: table_.handTotal()->setColour(c); break;
    }
}

void QtTableView::SetCutCardVisible(bool visible) { table_.cutCard()->setVisible(visible); }

void QtTableView::ShowDeckStatus(int percentLeft, const std::string& caption) {
    table_.statusPanel()->deckStatus()->drawStatus(percentLeft, Text(caption));
}

int QtTableView::DeckStatusBarWidth() const { return table_.statusPanel()->deckStatus()->innerWidth(); }

void QtTableView::SetShufflePointMarker(int x) { table_.statusPanel()->deckStatus()->setMarkerX(x); }

void QtTableView::SetShufflePointMarkerVisible(bool visible) {
    table_.statusPanel()->deckStatus()->setMarkerVisible(visible);
}

void QtTableView::SetSideBetAreaVisible(SideBetArea area, bool visible) { table_.sideBetPanel(area)->setVisible(visible); }

void QtTableView::BringSideBetAreaToFront(SideBetArea area) { table_.sideBetPanel(area)->raise(); }

void QtTableView::ClearFelt() { table_.felt()->clear(); }

void QtTableView::ClearChipArea() { table_.chipArea()->clear(); }

// The felt keeps its drawing, so covering and uncovering needs no repaint; this
// redraws it from the cards on the table when the round asks.
void QtTableView::Repaint() {
    // Both the painter and the card context must be bound. An empty arrow predicate counts as no
    // arrow.
    if (painter_ && cards_) painter_->Repaint(*cards_, arrowShown_ && arrowShown_());
    else ClearFelt();
}

void QtTableView::DrawArrow(int x, int y) {
    table_.felt()->draw([at = QPointF(x, y)](QPainter& painter) { FeltArt::PaintArrow(painter, at); });
}

void QtTableView::DrawHandArrow(int cardX, int cardY) { DrawArrow(FeltPainter::ArrowX(cardX), FeltPainter::ArrowY(cardY)); }

}  // namespace fw
