#pragma once
#include <QWidget>
#include <filesystem>

class QKeyEvent;
class QTextBrowser;

namespace fw {

// The help window: our own help pages, browsed from their contents page.
class frmHelp : public QWidget {
    Q_OBJECT
public:
    // helpFolder holds index.html and the pages it links to.
    frmHelp(const std::filesystem::path& helpFolder, QWidget* owner);

    // Opens the contents page and brings the window forward.
    void ShowContents();

protected:
    // Esc closes the window, as it does every dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* browser_;
    std::filesystem::path helpFolder_;
};

}  // namespace fw
