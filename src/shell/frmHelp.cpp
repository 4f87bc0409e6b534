/*
 * Builds a separate help window: a text browser rooted in the help folder, with Contents, Back,
 * Forward and Close buttons. Back and Forward follow the browser's history state. ShowContents
 * loads index.html, or a notice when it is missing, and brings the window forward.
 */
#include "shell/frmHelp.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace fw {

namespace {
const char* const kContentsPage = "index.html";

QPushButton* Button(const char* name, const QString& caption, QWidget* owner) {
    auto* button = new QPushButton(caption, owner);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}
}  // namespace

frmHelp::frmHelp(const std::filesystem::path& helpFolder, QWidget* owner)
    : QWidget(owner, Qt::Window), browser_(new QTextBrowser(this)), helpFolder_(helpFolder) {
    setObjectName("frmHelp");
    setWindowTitle("Feltwise Help");
    resize(620, 520);
    browser_->setObjectName("txtHelp");
    // Links are followed inside the browser, not handed to the system's browser.
    browser_->setOpenExternalLinks(false);
    // Relative links in the pages resolve against the help folder.
    browser_->setSearchPaths({QString::fromStdString(helpFolder.string())});

    auto* contents = Button("cmdContents", "&Contents", this);
    auto* back = Button("cmdBack", "&Back", this);
    auto* forward = Button("cmdForward", "&Forward", this);
    auto* close = Button("cmdClose", "C&lose", this);
    // Both start disabled because there is no history yet. The two connections below switch them
    // on as the browser's history allows.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, &frmHelp::ShowContents);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {contents, back, forward}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
}

void frmHelp::ShowContents() {
    const auto page = helpFolder_ / kContentsPage;
    std::error_code error;
    // The error_code overload means a folder that cannot be checked counts as missing and throws
    // nothing.
    if (std::filesystem::exists(page, error)) {
        browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
    } else {
        // The folder path is escaped so characters such as < in it cannot break the notice's HTML.
        browser_->setHtml("<h2>Help is not installed</h2><p>The help pages were not found in <tt>" +
                          QString::fromStdString(helpFolder_.string()).toHtmlEscaped() + "</tt>.</p>");
    }
    // The window is placed only on its first showing, 40 pixels right and down from the owner's
    // frame corner. Once open, it stays where the player moved it.
    if (!isVisible() && parentWidget() && parentWidget()->isVisible())
        move(parentWidget()->frameGeometry().topLeft() + QPoint(40, 40));
    show();
    raise();
    activateWindow();
}

void frmHelp::keyPressEvent(QKeyEvent* event) {
    // Only a plain Esc closes the window. Esc with a modifier goes on to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace fw
