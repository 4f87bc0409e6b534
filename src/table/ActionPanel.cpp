/*
 * Draws the action buttons' box and passes its mouse events on to the gestures. ButtonsPicture
 * paints the plate and every button's face and caption into one image, in either the normal or the
 * lit look. paintEvent keeps both images for the current pixel ratio through ensurePictures and
 * draws the normal one whole. For each button that the gestures' ButtonGraphics shows lit or
 * pressed, it then copies that button's region from the lit image and adds a raised or sunken
 * edge. Mouse positions are turned into design pixels before they reach the gestures, so they
 * match ButtonGraphics' rectangles. While no gestures are set, only the normal picture shows and
 * clicks are swallowed.
 */
#include "table/ActionPanel.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/DesignScale.h"

#include "table/ButtonGraphics.h"
#include "table/FeltArt.h"
#include "table/QtInputCodes.h"
#include "table/TableGestures.h"

namespace fw {

namespace {

struct ButtonText {
    const char* caption;
    int hotLetter;  // position of the hot key's letter, underlined
};

// Indexed by button number, so entry 0 is an empty filler. hotLetter is a character index into the
// caption: Split's 1 underlines the p, and Surrender's 2 underlines the first r.
constexpr ButtonText kTexts[ButtonGraphics::kButtonCount + 1] = {
    {"", -1}, {"Hit", 0}, {"Stand", 0}, {"Double Down", 0}, {"Split", 1}, {"Surrender", 2},
};

// PixelRect keeps its right and bottom edges outside, while QRect is built from width and height
// here. Hit's {17, 14, 120, 41} becomes QRect(17, 14, 103, 27), whose right() is 119.
QRect RectOf(int button) {
    const PixelRect r = ButtonGraphics::ButtonRect(button);
    return {r.left, r.top, r.Width(), r.Height()};
}

QFont CaptionFont() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    return f;
}

void PaintFace(QPainter& p, const QRect& area, bool lit) {
    // The half-pixel inset puts the one-pixel antialiased outline on pixel centres, so it stays
    // sharp.
    const QRectF r = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    if (lit) {
        face.setColorAt(0, QColor(0xD8, 0x3A, 0x2E));
        face.setColorAt(0.5, QColor(0xB3, 0x1B, 0x1B));
        face.setColorAt(1, QColor(0x7E, 0x0C, 0x0C));
    } else {
        face.setColorAt(0, QColor(0x86, 0x1D, 0x1D));
        face.setColorAt(0.5, QColor(0x66, 0x12, 0x12));
        face.setColorAt(1, QColor(0x45, 0x09, 0x09));
    }
    p.setBrush(face);
    p.setPen(QPen(lit ? QColor(0xF5, 0xD7, 0x7A) : QColor(0xB8, 0x95, 0x45), 1));
    p.drawRoundedRect(r, 4, 4);
    // A soft highlight along the top half.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, lit ? 40 : 22));
    // The highlight is inset 2 pixels at each side and covers roughly the upper half of the face.
    p.drawRoundedRect(QRectF(r.left() + 2, r.top() + 1.5, r.width() - 4, r.height() / 2 - 2), 3, 3);
}

void PaintCaption(QPainter& p, const QRect& area, int button, bool lit) {
    const ButtonText& text = kTexts[button];
    const QString caption = QString::fromLatin1(text.caption);
    const QFont font = CaptionFont();
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(caption);
    // The caption is centred by its advance width. The baseline puts the middle of the glyphs'
    // ascent and descent at the middle of the area.
    const int left = area.left() + (area.width() - width) / 2;
    const int baseline = area.top() + (area.height() + metrics.ascent() - metrics.descent()) / 2;
    p.setFont(font);
    // A translucent copy drawn one pixel down and right acts as a drop shadow under the real
    // caption.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(left + 1, baseline + 1, caption);
    const QColor ink = lit ? QColor(0xFF, 0xF6, 0xD8) : QColor(0xF0, 0xDC, 0xA0);
    p.setPen(ink);
    p.drawText(left, baseline, caption);
    if (text.hotLetter >= 0) {
        // The underline starts after the advance of the letters before the hot letter and is as
        // wide as that letter. It is one pixel high, two pixels below the baseline.
        const int x0 = left + metrics.horizontalAdvance(caption.left(text.hotLetter));
        const int x1 = x0 + metrics.horizontalAdvance(caption.at(text.hotLetter));
        p.fillRect(QRect(x0, baseline + 2, x1 - x0, 1), ink);
    }
}

// DrawEdge's one-pixel outer edge: raised is light at the top left and dark at the
// bottom right, sunken the other way round.
void PaintEdge(QPainter& p, const QRect& area, bool raised) {
    const QColor light(0xFF, 0xF0, 0xC0), dark(0x1A, 0x05, 0x05);
    const QColor topLeft = raised ? light : dark, bottomRight = raised ? dark : light;
    // Antialiasing is switched off so each one-pixel edge fills exactly one row or column. QRect's
    // bottom() and right() are the last pixels inside the area, so the dark lines fall inside it.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(area.left(), area.top(), area.width(), 1), topLeft);
    p.fillRect(QRect(area.left(), area.top(), 1, area.height()), topLeft);
    p.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), bottomRight);
    p.fillRect(QRect(area.right(), area.top(), 1, area.height()), bottomRight);
}

}  // namespace

QString ActionPanel::Caption(int button) {
    // Numbers outside 1 to 5 give an empty string.
    return button >= 1 && button <= ButtonGraphics::kButtonCount ? QString::fromLatin1(kTexts[button].caption) : QString();
}

QImage ActionPanel::ButtonsPicture(bool lit, qreal pixelRatio) {
    // Pixel size is the design size times the ratio, rounded; at 1.5 that is 285 by 185. The
    // device pixel ratio then lets the painter work in design pixels.
    QImage picture((QSizeF(kDesignSize) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The plate goes first so the buttons are painted over it.
    FeltArt::PaintPlate(p, QRectF(7.5, 5.5, 174, 104), 9);
    for (int button = 1; button <= ButtonGraphics::kButtonCount; ++button) {
        PaintFace(p, RectOf(button), lit);
        PaintCaption(p, RectOf(button), button, lit);
    }
    return picture;
}

ActionPanel::ActionPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picAction"));
    DesignScale::Place(this, QRect(QPoint(0, 324), kDesignSize));
    // Mouse tracking sends move events with no button held, which the highlighting and the cursor
    // change need.
    setMouseTracking(true);
}

// Both looks are drawn once for each size the box shows at, so they stay crisp.
void ActionPanel::ensurePictures(qreal pixelRatio) {
    // Both images are rebuilt only when the ratio differs from the one they were made at, for
    // example after a move to another screen or a change of scale.
    if (!m_normal.isNull() && m_normal.devicePixelRatio() == pixelRatio) return;
    m_normal = ButtonsPicture(false, pixelRatio);
    m_lit = ButtonsPicture(true, pixelRatio);  // PicActionBuffer
}

void ActionPanel::paintEvent(QPaintEvent*) {
    // The ratio combines the screen's ratio with the design scale, so a factor of 1.5 on a ratio-2
    // screen gives images at 3.
    ensurePictures(devicePixelRatioF() * DesignScale::Factor(this));
    QPainter p(this);
    DesignScale::Apply(p, this);
    p.drawImage(QPointF(0, 0), m_normal);
    if (!m_gestures) return;
    const qreal ratio = m_lit.devicePixelRatio();
    // drawImage takes its source rectangle in image pixels, so design coordinates are multiplied
    // by the ratio. At 2, Hit's (17, 14, 103, 27) becomes (34, 28, 206, 54).
    const auto sourceOf = [ratio](const QRect& area) {
        return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
    };
    const ButtonGraphics& buttons = m_gestures->Buttons();
    for (int button = 1; button <= ButtonGraphics::kButtonCount; ++button) {
        const QRect area = RectOf(button);
        switch (buttons.ShownLook(button)) {
            case kButtonLit:
                p.drawImage(QRectF(area), m_lit, sourceOf(area));
                PaintEdge(p, area, true);
                break;
            case kButtonPressed:
                // Taking the source one pixel up and left draws the lit face one pixel down and
                // right, so the button looks pushed in.
                p.drawImage(QRectF(area), m_lit, sourceOf(area.translated(-1, -1)));
                PaintEdge(p, area, false);
                break;
            // A normal button is already shown by the base picture.
            default: break;
        }
    }
}

void ActionPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = DesignScale::ToDesign(this, event->position());
    // The pointing cursor follows the button regions even when no gestures are set.
    setCursor(ButtonGraphics::ButtonAt(at.x(), at.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (m_gestures) m_gestures->ActionPointerMoved(at.x(), at.y());
}

void ActionPanel::mousePressEvent(QMouseEvent* event) {
    // The click is accepted before the gestures check, so it never passes to the parent widget.
    event->accept();
    if (!m_gestures) return;
    const QPoint at = DesignScale::ToDesign(this, event->position());
    m_gestures->ActionMouseDown(at.x(), at.y(), MouseButtonCode(event->button()));
}

void ActionPanel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!m_gestures) return;
    const QPoint at = DesignScale::ToDesign(this, event->position());
    m_gestures->ActionMouseUp(at.x(), at.y(), ShiftStateCode(event->modifiers()));
}

}  // namespace fw
