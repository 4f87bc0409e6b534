/*
 * Builds a fixed-size modal message box: a painted picture on the left, a framed message on the
 * right, a "Don't Show" check box and OK. The caller sets the text, whether the check box can be
 * used, and an ID. After the box ends, the caller reads DontShowChecked. SetMessage shrinks the
 * font in steps until the text fits the frame.
 */
#include "shell/frmMessage.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "shell/ProductInfo.h"
#include "widgets/DialogFrame.h"

namespace fw {

namespace {

// Geometry in pixels (one pixel is 15 twips): the box is 4845 x 3045 twips.
constexpr QSize kBoxSize(323, 203);
// All rectangles are placed inside the 323 by 203 box, and the picture and message share the same
// top and height.
constexpr QRect kPictureRect(4, 4, 86, 164);
constexpr QRect kMessageRect(96, 4, 221, 164);
constexpr QRect kDontShowRect(4, 175, 226, 21);
constexpr QRect kOkRect(237, 173, 80, 25);
const QColor kMessageTextColour(0, 64, 0);
// The message starts at this point size and never goes below the smallest size during fitting.
constexpr double kMessagePoints = 11.25;
constexpr double kSmallestMessagePoints = 8.25;

// Traces a spade within box using fractions of its width and height, so it scales with whatever
// rectangle is given. Two lobes meet at the top point, and a stem runs from 0.7 of the height down
// to the bottom edge.
QPainterPath SpadePath(const QRectF& box) {
    const double w = box.width(), h = box.height();
    const double x = box.left(), y = box.top();
    QPainterPath leaf;
    leaf.moveTo(x + w / 2, y);
    leaf.cubicTo(x + w * 0.62, y + h * 0.22, x + w, y + h * 0.38, x + w, y + h * 0.58);
    leaf.cubicTo(x + w, y + h * 0.78, x + w * 0.7, y + h * 0.86, x + w * 0.54, y + h * 0.7);
    leaf.lineTo(x + w * 0.66, y + h);
    leaf.lineTo(x + w * 0.34, y + h);
    leaf.lineTo(x + w * 0.46, y + h * 0.7);
    leaf.cubicTo(x + w * 0.3, y + h * 0.86, x, y + h * 0.78, x, y + h * 0.58);
    leaf.cubicTo(x, y + h * 0.38, x + w * 0.38, y + h * 0.22, x + w / 2, y);
    return leaf;
}

void DrawCard(QPainter& p, const QRectF& card) {
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The spade is 28 by 30 pixels, centred on the card.
    p.drawPath(SpadePath(QRectF(card.center().x() - 14, card.center().y() - 16, 28, 30)));
    QFont corner(QStringLiteral("Liberation Sans"));
    corner.setPixelSize(13);
    corner.setBold(true);
    p.setFont(corner);
    p.setPen(Qt::black);
    p.drawText(card.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("A"));
}

void DrawChip(QPainter& p, const QPointF& centre, double radius) {
    p.setPen(QPen(QColor(90, 0, 0), 1));
    p.setBrush(QColor(190, 20, 30));
    p.drawEllipse(centre, radius, radius);
    // The edge spots of a casino chip.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Eight spots, one every 45 degrees. Each is drawn at the top of the chip and rotated about
    // its centre, which save and restore undo for the next spot.
    for (int spot = 0; spot < 8; ++spot) {
        p.save();
        p.translate(centre);
        p.rotate(spot * 45.0);
        p.drawRect(QRectF(-2.5, -radius + 1, 5, 6));
        p.restore();
    }
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.62, radius * 0.62);
}

// A card over a patch of felt with a chip below: the box's own picture.
QPixmap MessagePicture(const QSize& size) {
    QPixmap picture(size);
    picture.fill(QColor(0, 100, 40));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    // The card is drawn about a point 62 pixels down the centre line and tilted 8 degrees. The
    // chip sits 32 pixels above the bottom.
    p.translate(size.width() / 2.0, 62);
    p.rotate(-8);
    DrawCard(p, QRectF(-29, -40, 58, 80));
    p.restore();
    DrawChip(p, QPointF(size.width() / 2.0, size.height() - 32), 22);
    return picture;
}

}  // namespace

frmMessage::frmMessage(QWidget* owner)
    : QDialog(owner, DialogFrame::Flags()) {
    setWindowTitle(QString::fromStdString(ProductName()));
    setFixedSize(kBoxSize);
    setModal(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture2"));
    picture->setGeometry(kPictureRect);
    picture->setPixmap(MessagePicture(kPictureRect.size()));

    lblMessage_ = new QLabel(this);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setGeometry(kMessageRect);
    lblMessage_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblMessage_->setLineWidth(1);
    lblMessage_->setAlignment(Qt::AlignCenter);
    lblMessage_->setWordWrap(true);
    // The margin is read back by SetMessage, which takes it off the contents rectangle to find the
    // room for the text.
    lblMessage_->setMargin(3);
    // Room between the words and the frame, so no line runs into it.
    lblMessage_->setContentsMargins(6, 4, 6, 4);
    // Plain text means a message containing markup characters is shown as written.
    lblMessage_->setTextFormat(Qt::PlainText);
    lblMessage_->setAutoFillBackground(true);
    QPalette palette = lblMessage_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, kMessageTextColour);
    lblMessage_->setPalette(palette);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(kMessagePoints);
    lblMessage_->setFont(font);

    chkDontShow_ = new QCheckBox(QStringLiteral("&Don't Show This Message Again."), this);
    chkDontShow_->setObjectName(QStringLiteral("chkDontShow"));
    chkDontShow_->setGeometry(kDontShowRect);
    chkDontShow_->setChecked(false);

    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(kOkRect);
    // As the default button, OK takes Enter and accepts.
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
}

// The text takes the box's font, made smaller when that is what it needs to fit
// inside the frame with room to spare.
void frmMessage::SetMessage(const QString& text) {
    QFont font = lblMessage_->font();
    const int margin = lblMessage_->margin();
    const QRect room = lblMessage_->contentsRect().adjusted(margin, margin, -margin, -margin);
    // Tries 11.25, 10.5, 9.75, 9.0 and then 8.25 points, stopping at the first size whose wrapped
    // height fits. If none fits, the loop ends with 8.25 set, and the text is shown at that size.
    for (double points = kMessagePoints; points >= kSmallestMessagePoints; points -= 0.75) {
        font.setPointSizeF(points);
        // The 10000-pixel height lets the wrapped text take all the lines it needs, so only its
        // width is bounded.
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 10000),
                                                             Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.height() <= room.height()) break;
    }
    lblMessage_->setFont(font);
    lblMessage_->setText(text);
}

void frmMessage::SetDontShowEnabled(bool enabled) { chkDontShow_->setEnabled(enabled); }

// A disabled check box never counts as checked, even if it was ticked before being disabled.
bool frmMessage::DontShowChecked() const { return chkDontShow_->isEnabled() && chkDontShow_->isChecked(); }

// The box has no Cancel button: Esc does nothing, only OK or the close box end it.
void frmMessage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Accepting the event stops QDialog's Esc handling, which would otherwise reject the box.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace fw
