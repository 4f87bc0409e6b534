/*
 * Builds the widgets of the shared green panels. Each factory creates its widget as a child of the
 * given owner, names it for lookup and sets its fixed geometry. Captions and notes take their size
 * from PanelFont, so changing that one font changes both.
 */
#include "widgets/BankLook.h"

#include <QLabel>
#include <QPushButton>

#include "widgets/ShadowLabel.h"

namespace fw {

QFont BankLook::PanelFont(bool bold) {
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

// Setting the palette alone does nothing visible: without autoFillBackground the widget never
// paints its Window colour and its parent shows through.
void BankLook::PaintGreen(QWidget& widget) {
    QPalette colors = widget.palette();
    colors.setColor(QPalette::Window, Green());
    widget.setPalette(colors);
    widget.setAutoFillBackground(true);
}

ShadowLabel* BankLook::Caption(QWidget* owner, const char* name, const QString& text, QRect geometry,
                               Qt::Alignment alignment) {
    auto* label = new ShadowLabel(name, text, owner);
    label->setColour(Qt::white);
    // Only the pixel size comes from PanelFont, because ShadowLabel builds its own font; captions
    // are always bold.
    label->setFontPixels(PanelFont().pixelSize(), true);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

QLabel* BankLook::Note(QWidget* owner, const char* name, const QString& text, QRect geometry) {
    auto* note = new QLabel(text, owner);
    note->setObjectName(name);
    note->setGeometry(geometry);
    note->setWordWrap(true);
    note->setFont(PanelFont());
    QPalette colours = note->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    note->setPalette(colours);
    return note;
}

QPushButton* BankLook::Button(QWidget* owner, const char* name, const QString& text, QRect geometry,
                              const QString& toolTip) {
    auto* button = new QPushButton(text, owner);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setToolTip(toolTip);
    // Not auto-default, so a focused panel button does not become the dialog's default and is not
    // pressed by Enter.
    button->setAutoDefault(false);
    return button;
}

}  // namespace fw
