/*
 * Shows the error log's text in a scrolling box titled after the app, with the logged plays' cost
 * below it. Clear Log empties the log, the box and the cost line and leaves the dialog open; OK
 * only closes it.
 */
#include "training/frmErrorLog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "widgets/BankLook.h"
#include "training/ErrorLog.h"
#include "widgets/DialogFrame.h"

namespace fw {

namespace {
// 9015 x 4605 twips.
constexpr int kWidth = 601;
// At 15 twips a pixel: 9015 / 15 = 601 by 4605 / 15 = 307.
constexpr int kHeight = 307;
}  // namespace

frmErrorLog::frmErrorLog(QWidget* parent, ErrorLog& log, const std::string& appTitle, const std::string& costLine)
    : QDialog(parent, DialogFrame::Flags()),
      log_(log) {
    setObjectName("frmErrorLog");
    setWindowTitle(QString::fromStdString(appTitle + " Error Log"));
    setFixedSize(kWidth, kHeight);

    Text1_ = new QPlainTextEdit(this);
    Text1_->setObjectName("Text1");
    // The box ends 54 pixels above the bottom, leaving room for the button row at kHeight - 44 =
    // 263.
    Text1_->setGeometry(10, 10, kWidth - 20, kHeight - 64);
    Text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With no wrapping, each log line stays one line and long ones scroll sideways.
    Text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font("Liberation Sans");
    font.setPixelSize(15);
    Text1_->setFont(font);
    QPalette colours = Text1_->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, QColor(0, 64, 0));
    Text1_->setPalette(colours);
    // The log's lines end in CR LF; the box shows each as one line.
    Text1_->setPlainText(QString::fromStdString(log_.ErrorLogText()).replace("\r\n", "\n"));

    auto* cmdClear = BankLook::Button(this, "cmdClear", "&Clear Log", {10, kHeight - 44, 100, 30});
    auto* Command1 = BankLook::Button(this, "Command1", "&OK", {kWidth - 110, kHeight - 44, 100, 30});
    Command1->setDefault(true);
    auto* lblCost = new QLabel(QString::fromStdString(costLine), this);
    lblCost->setObjectName("lblCost");
    // The cost line fills the gap between the two 100-wide buttons, from 120 to 481.
    lblCost->setGeometry(120, kHeight - 44, kWidth - 240, 30);
    lblCost->setAlignment(Qt::AlignCenter);
    connect(cmdClear, &QPushButton::clicked, this, [this, lblCost] {
        log_.Clear();
        Text1_->clear();
        lblCost->clear();
    });
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace fw
