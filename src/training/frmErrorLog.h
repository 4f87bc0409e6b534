#pragma once
#include <QDialog>
#include <string>

class QPlainTextEdit;

namespace fw {

class ErrorLog;

// Shows the error log of logging mode. "&Clear Log" empties the log; edits made in the
// box are not kept. Show it modally with exec().
class frmErrorLog : public QDialog {
    Q_OBJECT
public:
    // costLine: what the logged plays cost, shown under the log (empty: nothing shown).
    frmErrorLog(QWidget* parent, ErrorLog& log, const std::string& appTitle, const std::string& costLine = {});

private:
    ErrorLog& log_;
    QPlainTextEdit* Text1_ = nullptr;
};

}  // namespace fw
