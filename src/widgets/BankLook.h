#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>


class QLabel;
class QPushButton;
class QWidget;

namespace fw {

class ShadowLabel;

// The look the bank and the player dialog share: the green of the felt, engraved
// captions, and their buttons.
class BankLook {
public:
    static QColor Green() { return QColor(0x00, 0x80, 0x00); }
    static QFont PanelFont(bool bold = true);

    // Gives a widget the green background.
    static void PaintGreen(QWidget& widget);
    // A white engraved caption placed on an owner.
    static ShadowLabel* Caption(QWidget* owner, const char* name, const QString& text, QRect geometry,
                                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // A white note that wraps onto as many lines as its box holds.
    static QLabel* Note(QWidget* owner, const char* name, const QString& text, QRect geometry);
    static QPushButton* Button(QWidget* owner, const char* name, const QString& text, QRect geometry,
                               const QString& toolTip = {});
};

}  // namespace fw
