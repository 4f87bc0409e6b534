/*
 * Builds the table's client area from child widgets laid out in design pixels and routes their
 * input to TableGestures. The felt and the chip area are canvases watched by an event filter.
 * Their presses are swallowed so the releases arrive, and releases are converted to design
 * coordinates before they reach the gestures. setActions rebuilds the gestures and hands them to
 * the panels; until then all input is ignored. On each resize the widget picks one uniform scale
 * and renders the felt picture at that size, cutting the chip area's piece from it. It also keeps
 * smoothed edge strips that paintEvent stretches over the room around the felt.
 */
#include "table/TableWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "platform/CardCanvas.h"
#include "platform/QtCardImages.h"
#include "table/ActionPanel.h"
#include "table/BetChipPile.h"
#include "table/CutCardShape.h"
#include "table/FeltArt.h"
#include "table/FeltPainter.h"
#include "table/QtChipView.h"
#include "table/QtInputCodes.h"
#include "table/QtTableView.h"
#include "widgets/ShadowLabel.h"
#include "table/SideBetPanel.h"
#include "table/StatusPanel.h"
#include "table/TableGestures.h"
#include "engine/cChip.h"
#include "widgets/DesignScale.h"

namespace fw {

namespace {
// 5 + 637 = 642 and 2 + 437 = 439, so at the design size the felt touches the right and bottom
// edges and leaves a margin only on the left and top.
const QRect kFelt(5, 2, FeltArt::kFeltWidth, FeltArt::kFeltHeight);
// The chip area reaches below the felt; only the part over the felt shows.
const QRect kChipArea(FeltPainter::kChipAreaX, FeltPainter::kChipAreaY, 277, 261);
// The insurance piles' chips, however high they are stacked, on the felt.
const QRect kInsuranceArea(240, 140, 110, 62);
// Dealt cards come from the shoe beyond the felt's top left corner.
const QPoint kShoe(-90, 20);

// Hit tests use design pixels, so the scaled widget position is mapped back before any gesture
// sees it.
QPoint PointOf(const QWidget* widget, const QMouseEvent* event) {
    return DesignScale::ToDesign(widget, event->position());
}
}  // namespace

// The order matters: the chip area and the piles are children of the felt built in buildFelt, and
// the connect below needs m_status from there. The views come last because they take the finished
// widget.
TableWidget::TableWidget(Randomness& random, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TableWidget"));
    setMinimumSize(kWidth, kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    buildFelt();
    buildChipArea();
    buildPiles();
    m_tableView = std::make_unique<QtTableView>(*this);
    m_chipView = std::make_unique<QtChipView>(*this, random);
    connect(m_status, &StatusPanel::currentCountClicked, this, &TableWidget::currentCountClicked);
}

TableWidget::~TableWidget() = default;

void TableWidget::buildFelt() {
    m_felt = new CardCanvas(this);
    m_felt->setObjectName(QStringLiteral("picFelt"));
    // The felt's picture comes with the first size the table takes (resizeEvent).
    DesignScale::Place(m_felt, kFelt);
    // Tracking delivers moves with no button held, so the cursor shape can follow the pointer.
    m_felt->setMouseTracking(true);
    m_felt->installEventFilter(this);

    // As children of the felt, these move and scale with it.
    m_cutCard = new CutCardShape(m_felt);
    m_status = new StatusPanel(m_felt);
    m_action = new ActionPanel(m_felt);
    m_sevens = new SideBetPanel(SideBetArea::SuperSevens, m_felt);
    m_overUnder = new SideBetPanel(SideBetArea::OverUnder, m_felt);
}

void TableWidget::buildChipArea() {
    m_chipArea = new CardCanvas(m_felt);
    m_chipArea->setObjectName(QStringLiteral("picChipArea"));
    DesignScale::Place(m_chipArea, kChipArea);
    m_chipArea->installEventFilter(this);

    m_currentBet = new ShadowLabel(QStringLiteral("lblCurrentBet"), QStringLiteral("Bet: $0"), m_chipArea);
    m_currentBet->setFontPixels(15, true);
    m_currentBet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DesignScale::Place(m_currentBet, QRect(100, 113, 170, 19));
    m_currentBet->setToolTip(QStringLiteral("Left / Right click stack to adjust bet (or +/- Keys)"));

    m_handTotal = new ShadowLabel(QStringLiteral("lblHandTotal"), QStringLiteral("Player: 9/19 vs Dealer: 9/19"), m_chipArea);
    m_handTotal->setFontPixels(12, true);
    m_handTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DesignScale::Place(m_handTotal, QRect(70, 134, 200, 16));
    m_handTotal->setToolTip(QStringLiteral("Left / Right click stack to adjust bet"));
    m_handTotal->hide();
}

void TableWidget::buildPiles() {
    // Each spot gets one pile per denomination. Only circle piles forward their releases.
    // m_gestures is read at click time because it may be absent or replaced.
    for (BetSpot spot : {BetSpot::Insurance, BetSpot::Circle}) {
        for (std::int16_t denomination : kChipDenominations) {
            auto* pile = new BetChipPile(spot, denomination, m_felt);
            m_piles[{spot, denomination}] = pile;
            if (spot == BetSpot::Circle) {
                connect(pile, &BetChipPile::released, this, [this](Qt::MouseButton button) {
                    if (m_gestures) m_gestures->CircleChipMouseUp(MouseButtonCode(button));
                });
            }
        }
    }
}

TableView& TableWidget::tableView() { return *m_tableView; }

ChipView& TableWidget::chipView() { return *m_chipView; }

void TableWidget::setActions(TableActions* actions) {
    // The panels are detached before the old gestures are destroyed, so none keeps a pointer to
    // them. Passing null leaves the table with no gestures, and every input handler checks for
    // that.
    m_action->setGestures(nullptr);
    m_sevens->setGestures(nullptr);
    m_overUnder->setGestures(nullptr);
    m_gestures.reset();
    if (!actions) return;
    m_gestures = std::make_unique<TableGestures>(*actions, m_stacks);
    // repaint draws at once rather than queuing, so the buttons' look is current before the action
    // that follows runs.
    m_gestures->SetButtonsChanged([this] { m_action->repaint(); });
    m_action->setGestures(m_gestures.get());
    m_sevens->setGestures(m_gestures.get());
    m_overUnder->setGestures(m_gestures.get());
}

void TableWidget::bindRepaint(CardImages& images, TableCardsContext& table, std::function<bool()> arrowShown) {
    m_tableView->bindRepaint(images, table, std::move(arrowShown));
}

void TableWidget::registerSurfaces(QtCardImages& images) {
    images.registerSurface(CardSurface::Felt, m_felt);
    images.registerSurface(CardSurface::ChipArea, m_chipArea);
    images.setDealOrigin(CardSurface::Felt, kShoe);
}

SideBetPanel* TableWidget::sideBetPanel(SideBetArea area) const {
    // Any area other than SuperSevens gives the Over/Under panel.
    return area == SideBetArea::SuperSevens ? m_sevens : m_overUnder;
}

BetChipPile* TableWidget::pile(BetSpot spot, std::int16_t denomination) const {
    const auto found = m_piles.find({spot, denomination});
    // A spot and value pair that buildPiles never made gives null.
    return found == m_piles.end() ? nullptr : found->second;
}

QColor TableWidget::statusTextColour() const { return m_status->gambler()->colour(); }

bool TableWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_felt) return feltEvent(event);
    if (watched == m_chipArea) return chipAreaEvent(event);
    return QWidget::eventFilter(watched, event);
}

bool TableWidget::feltEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: return true;  // so that the release comes here
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = PointOf(m_felt, mouse);
            if (m_gestures) m_gestures->FeltMouseUp(at.x(), at.y(), MouseButtonCode(mouse->button()));
            return true;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Without gestures the move passes on and the cursor stays as it is. Returning false
            // also lets the canvas see the move.
            if (!m_gestures) return false;
            m_gestures->FeltPointerMoved();
            const QPoint at = PointOf(m_felt, mouse);
            const bool hand = m_gestures->FeltPointerIsHand(at.x(), at.y());
            m_felt->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
            return false;
        }
        default: return false;
    }
}

bool TableWidget::chipAreaEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: return true;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = PointOf(m_chipArea, mouse);
            if (m_gestures) m_gestures->ChipAreaMouseUp(at.x(), at.y(), MouseButtonCode(mouse->button()));
            return true;
        }
        default: return false;
    }
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
    // Without gestures the key goes to QWidget's default handling.
    if (!m_gestures) return QWidget::keyPressEvent(event);
    m_gestures->KeyDown(VirtualKeyCode(*event), ShiftStateCode(event->modifiers()));
}

void TableWidget::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeated releases are skipped, so a held key acts on its real release. Auto-repeated
    // presses still reach KeyDown each time.
    if (!m_gestures || event->isAutoRepeat()) return QWidget::keyReleaseEvent(event);
    m_gestures->KeyUp(VirtualKeyCode(*event), ShiftStateCode(event->modifiers()));
}

// Around the felt (the design's thin margin and any spare room of the window) the
// cloth's outermost rows and columns continue to the edges, so the felt has no seam.
void TableWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintClothBeyondTheFelt(p);
}

// The cloth's edges, smoothed: their shading without the grain, which stretched
// across spare room would show as streaks.
void TableWidget::makeClothEdges(const QImage& picture) {
    // Each strip is four pixels deep and is squeezed to 16 steps. For example, the left 4 x h
    // strip becomes a 1 x 16 column that keeps the shading along the height and averages away the
    // grain. The order is left, right, top, bottom, the same as the bands in
    // paintClothBeyondTheFelt.
    constexpr int kDepth = 4, kSteps = 16;
    const auto smoothed = [](const QImage& strip, const QSize& size) {
        return strip.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const int w = picture.width(), h = picture.height();
    m_clothEdges = {smoothed(picture.copy(0, 0, kDepth, h), QSize(1, kSteps)),
                    smoothed(picture.copy(w - kDepth, 0, kDepth, h), QSize(1, kSteps)),
                    smoothed(picture.copy(0, 0, w, kDepth), QSize(kSteps, 1)),
                    smoothed(picture.copy(0, h - kDepth, w, kDepth), QSize(kSteps, 1))};
}

void TableWidget::paintClothBeyondTheFelt(QPainter& p) {
    // Nothing is drawn until the first resize has built the edges.
    if (m_clothEdges[0].isNull()) return;
    const QRect felt = m_felt->geometry();
    // The corners take the colour of the cloth's left edge.
    p.fillRect(rect(), m_clothEdges[0].pixelColor(0, 0));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // At the design size with no offset, the left band is 5 wide and the top band 2 high. The
    // right band is 642 - 641 - 1 = 0 wide and the bottom band is empty too, so isEmpty skips
    // both.
    const QRect bands[] = {
        QRect(0, felt.top(), felt.left(), felt.height()),
        QRect(felt.right() + 1, felt.top(), width() - felt.right() - 1, felt.height()),
        QRect(felt.left(), 0, felt.width(), felt.top()),
        QRect(felt.left(), felt.bottom() + 1, felt.width(), height() - felt.bottom() - 1),
    };
    for (int side = 0; side < 4; ++side)
        if (!bands[side].isEmpty()) p.drawImage(bands[side], m_clothEdges[side]);
}

double TableWidget::scale() const { return DesignScale::Factor(this); }

// kInsuranceArea is in felt coordinates, so after scaling it is moved by the felt's position.
QRect TableWidget::insuranceArea() const { return DesignScale::Scaled(kInsuranceArea, scale()).translated(m_felt->pos()); }

QSize TableWidget::SizeAt(double scale) {
    // For example, 1.5 gives 963 x 659, because 658.5 rounds away from zero.
    return QSize(static_cast<int>(std::lround(kWidth * scale)), static_cast<int>(std::lround(kHeight * scale)));
}

// The table keeps its proportions: the largest scale at which it fits, centred.
void TableWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The factor is never below 1. For a 1000 x 600 widget: 1000/642 is about 1.558 and 600/439
    // about 1.367, so the factor is 1.367. The table shows at 877 x 600, offset (61, 0).
    const double factor = std::max(1.0, std::min(double(width()) / kWidth, double(height()) / kHeight));
    const QSize shown = SizeAt(factor);
    const QPoint offset(std::max(0, (width() - shown.width()) / 2), std::max(0, (height() - shown.height()) / 2));
    // m_laidOut makes the first resize always build the pictures, even when the factor and offset
    // already match.
    if (factor == DesignScale::Factor(this) && offset == m_offset && m_laidOut) return;
    m_laidOut = true;
    m_offset = offset;
    setFeltPictures(factor);
    DesignScale::SetRoot(this, factor, offset);
    update();
}

// The felt and the chip area's piece of it, drawn for the size they now show at.
void TableWidget::setFeltPictures(double factor) {
    // The picture is rendered in device pixels so it stays sharp at high pixel ratios. The chip
    // area's piece is cut from the same picture at its scaled place in the felt, so the two line
    // up.
    const qreal ratio = devicePixelRatioF();
    const QRect felt = DesignScale::Scaled(kFelt, factor);
    const QRect chipArea = DesignScale::Scaled(kChipArea, factor);
    const QImage picture = FeltArt::FeltPicture((QSizeF(felt.size()) * ratio).toSize());
    const QRectF piece(QPointF(chipArea.topLeft()) * ratio, QSizeF(chipArea.size()) * ratio);
    makeClothEdges(picture);
    m_felt->redrawOn(QBrush(picture));
    m_chipArea->redrawOn(QBrush(picture.copy(piece.toRect())));
}

void TableWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // With StrongFocus this lets key presses reach keyPressEvent without a click first.
    setFocus();
}

}  // namespace fw
