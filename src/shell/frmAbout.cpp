/*
 * Builds the fixed-size About box with a painted picture, the title, the version, a description,
 * OK and a system-information button. The labels sit at fixed pixel positions inside the fixed
 * size. The system-information text comes from a callback given at construction and is shown
 * through the message boxes.
 */
#include "shell/frmAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "shell/MessageBoxes.h"
#include "shell/ProductInfo.h"
#include "widgets/DialogFrame.h"

namespace fw {

namespace {
constexpr int kWidth = 399;  // 5985 x 3765 twips
constexpr int kHeight = 251;

// Paints a 64-pixel picture: a green rounded square with two overlapping cards. The front card is
// lettered in red. The transparent fill keeps the corners outside the rounded square clear.
QPixmap AboutPicture() {
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 90, 0), 2));
    p.setBrush(QColor(0, 128, 0));
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 8, 8);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(252, 252, 246));
    p.drawRoundedRect(QRectF(12.5, 10.5, 30, 42), 3, 3);
    p.drawRoundedRect(QRectF(22.5, 14.5, 30, 42), 3, 3);
    QFont font("Liberation Sans");
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(200, 24, 24));
    p.drawText(QRectF(22.5, 14.5, 30, 42), Qt::AlignCenter, QString::fromUtf8("A\u2665"));
    return picture;
}

// The label is parented to owner, so Qt deletes it with the dialog. The geometry is absolute
// because the box has no layout.
QLabel* PlacedLabel(QWidget* owner, const char* name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, owner);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}
}  // namespace

frmAbout::frmAbout(const std::string& appTitle, MessageBoxes& boxes,
                   std::function<std::optional<std::string>()> systemInformation, QWidget* owner)
    : QDialog(owner, DialogFrame::Flags()),
      boxes_(boxes),
      systemInformation_(std::move(systemInformation)) {
    setObjectName("frmAbout");
    setWindowTitle(QString::fromStdString("About " + appTitle));
    // A fixed size keeps every hand-placed child inside the box.
    setFixedSize(kWidth, kHeight);

    auto* image = PlacedLabel(this, "Image1", {}, {16, 16, 64, 64});
    image->setPixmap(AboutPicture());

    auto* title = PlacedLabel(this, "lblTitle", QString::fromStdString(appTitle), {100, 18, 280, 34});
    QFont titleFont("Liberation Sans");
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);

    PlacedLabel(this, "lblVersion", QString::fromStdString("Version " + ProductVersion()), {100, 56, 280, 20});
    PlacedLabel(this, "lblDescription", "A blackjack trainer: play, learn basic strategy and count cards.",
                {100, 82, 280, 40})
        ->setWordWrap(true);

    auto* line = new QFrame(this);
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(8, 160, kWidth - 16, 2);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setGeometry(kWidth - 112, 180, 96, 26);
    // As the default button, OK takes Enter and accepts the box.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* sysInfo = new QPushButton("&System Info...", this);
    sysInfo->setObjectName("cmdSysInfo");
    sysInfo->setGeometry(kWidth - 112, 212, 96, 26);
    // Without auto-default, Enter never opens the system information while this button has focus.
    sysInfo->setAutoDefault(false);
    connect(sysInfo, &QPushButton::clicked, this, &frmAbout::ShowSystemInformation);
}

// Asks the callback for the text each time the button is clicked. A thrown exception, no value or
// an empty string all give the same "unavailable" notice instead of an empty box.
void frmAbout::ShowSystemInformation() {
    std::optional<std::string> text;
    try {
        text = systemInformation_();
    } catch (...) {
        text.reset();
    }
    if (text && !text->empty())
        boxes_.Inform(*text, "System Information", PromptIcon::Information);
    else
        boxes_.Inform("System Information Is Unavailable At This Time", "Attention", PromptIcon::None);
}

}  // namespace fw
