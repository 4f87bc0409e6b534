/*
 * Builds the status panel once, in the constructor: a centred status line, five caption and value
 * rows made by addRow, then the deck label and the deck-status bar. Only the value labels are kept
 * as members. paintEvent draws the plate and a gold rule under the status line. Clicking the count
 * value emits currentCountClicked.
 */
#include "table/StatusPanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/DesignScale.h"

#include "table/DeckStatusBar.h"
#include "table/FeltArt.h"
#include "widgets/ShadowLabel.h"

namespace fw {

namespace {
constexpr int kCaptionLeft = 16;
constexpr int kValueLeft = 104;
constexpr int kRowHeight = 15;
// Rows start at 33 and step by 15: wins at 33, count at 48, balance at 63, training at 78 and
// player at 93.
constexpr int kFirstRow = 33;
// The felt ends 218 pixels into the panel; nothing is laid out beyond it.
constexpr int kVisibleWidth = 218;
}  // namespace

StatusPanel::StatusPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picStatus"));
    DesignScale::Place(this, QRect(419, 0, 229, 148));

    m_status = new ShadowLabel(QStringLiteral("lblCurrentStatus"), QString(), this);
    m_status->setFontPixels(16);
    m_status->setAlignment(Qt::AlignCenter);
    // 202 wide, 8 in from each side of the visible 218.
    DesignScale::Place(m_status, QRect(8, 7, kVisibleWidth - 16, 21));

    m_wins = addRow(QStringLiteral("lblWinsCaption"), QStringLiteral("Wins/Losses:"), QStringLiteral("lblWins"),
                    QStringLiteral("0"), kFirstRow);
    m_count = addRow(QStringLiteral("lblCountCaption"), QStringLiteral("Current Count:"),
                     QStringLiteral("lblCurrentCount"), QStringLiteral("0"), kFirstRow + kRowHeight);
    m_balance = addRow(QStringLiteral("lblBalanceCaption"), QStringLiteral("Balance:"),
                       QStringLiteral("lblCurrentBalance"), QStringLiteral("0"), kFirstRow + 2 * kRowHeight);
    m_training = addRow(QStringLiteral("lblTrainingCaption"), QStringLiteral("Training:"),
                        QStringLiteral("lblTrainingMode"), QStringLiteral("OFF"), kFirstRow + 3 * kRowHeight);
    m_gambler = addRow(QStringLiteral("lblPlayerCaption"), QStringLiteral("Player:"), QStringLiteral("lblGambler"),
                       QStringLiteral("None"), kFirstRow + 4 * kRowHeight);

    m_count->setToolTip(QStringLiteral("Click to Show/Hide Count"));
    m_count->setCursor(Qt::PointingHandCursor);
    // Any button emits the signal; which button was used is dropped.
    connect(m_count, &ShadowLabel::clicked, this, [this](Qt::MouseButton) { emit currentCountClicked(); });

    m_deckStatus = new DeckStatusBar(QStringLiteral("PicDeckStatus"), this);
    DesignScale::Place(m_deckStatus, QRect(79, 110, 109, 17));
    m_decks = new ShadowLabel(QStringLiteral("lblDecks"), QStringLiteral("Deck(s)"), this);
    m_decks->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DesignScale::Place(m_decks, QRect(8, 110, 66, 17));
}

ShadowLabel* StatusPanel::addRow(const QString& captionName, const QString& caption, const QString& valueName,
                                 const QString& value, int top) {
    auto* captionLabel = new ShadowLabel(captionName, caption, this);
    // Captions span 16 to 102 (86 wide) and values span 104 to 208 (104 wide), 10 short of the
    // visible edge.
    DesignScale::Place(captionLabel, QRect(kCaptionLeft, top, kValueLeft - kCaptionLeft - 2, kRowHeight));
    auto* valueLabel = new ShadowLabel(valueName, value, this);
    DesignScale::Place(valueLabel, QRect(kValueLeft, top, kVisibleWidth - kValueLeft - 10, kRowHeight));
    return valueLabel;
}

void StatusPanel::setTextColour(const QColor& colour) {
    // Only direct children that are ShadowLabels change: the status line, every caption and value,
    // and the deck label.
    for (ShadowLabel* label : findChildren<ShadowLabel*>(QString(), Qt::FindDirectChildrenOnly)) label->setColour(colour);
}

void StatusPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DesignScale::Apply(p, this);
    FeltArt::PaintPlate(p, QRectF(3.5, 2.5, kVisibleWidth - 7, 141), 9);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xD9, 0xB8, 0x5C, 110), 1));
    // The rule at 30.5 falls between the status line (7 to 28) and the first row at 33.
    p.drawLine(QPointF(18, 30.5), QPointF(kVisibleWidth - 18, 30.5));
}

}  // namespace fw

namespace fw {

// The panel takes its own clicks: the felt beneath never sees them.
void StatusPanel::mousePressEvent(QMouseEvent* event) { event->accept(); }

// Releases are accepted as well, so neither half of a click on the panel reaches the felt.
void StatusPanel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace fw
