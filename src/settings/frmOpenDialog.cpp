/*
 * Builds a fixed-size file dialog with a name box and a list of the files in InitDir matching
 * Filter. Its folder list and drive box only display InitDir and stay disabled. Choose sets the
 * public fields and runs it modally; exec runs FormLoad first so the title, file-type caption and
 * lists reflect those fields. OK passes the typed name to OpenDialogRules, which picks a path for
 * opening or saving; the path goes into FileName, while cancelling clears it. Deleting a file,
 * from the context menu or with the Delete key, goes through OpenDialogRules and then reloads the
 * list.
 */
#include "settings/frmOpenDialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "core/Guarded.h"
#include "widgets/BankLook.h"
#include "widgets/DialogFrame.h"
#include "widgets/ShadowLabel.h"

namespace fw {

namespace {
constexpr int kWidth = 430;
constexpr int kHeight = 292;
}  // namespace

frmOpenDialog::frmOpenDialog(QWidget* parent, Prompts& prompts)
    : QDialog(parent, DialogFrame::Flags()),
      prompts_(prompts) {
    setObjectName("frmOpenDialog");
    setFixedSize(kWidth, kHeight);
    BankLook::PaintGreen(*this);

    BankLook::Caption(this, "lblFileName", "File Name:", {12, 10, 200, 18});
    txtFileName_ = new QLineEdit(this);
    txtFileName_->setObjectName("txtFileName");
    txtFileName_->setGeometry(12, 30, 200, 22);

    File1_ = new QListWidget(this);
    File1_->setObjectName("File1");
    File1_->setGeometry(12, 58, 200, 188);
    File1_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter catch the Delete key pressed in the file list.
    File1_->installEventFilter(this);
    connect(File1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { txtFileName_->setText(item->text()); });
    // The current item can become null when the list is cleared, hence the check.
    connect(File1_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) txtFileName_->setText(item->text());
    });
    connect(File1_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A right-click on an item makes it current first, so Delete acts on the file under the
        // pointer.
        if (QListWidgetItem* item = File1_->itemAt(at)) File1_->setCurrentItem(item);
        QMenu menu(this);
        menu.setObjectName("mnuFileList");
        connect(menu.addAction("Delete"), &QAction::triggered, this, &frmOpenDialog::DeleteFile);
        menu.exec(File1_->viewport()->mapToGlobal(at));
    });

    lblFileTypes_ = BankLook::Caption(this, "lblFileTypes", {}, {12, 254, 200, 18});

    BankLook::Caption(this, "lblFolders", "Folders:", {224, 10, 194, 18});
    Dir1_ = new QListWidget(this);
    Dir1_->setObjectName("Dir1");
    Dir1_->setGeometry(224, 30, 194, 150);
    Dir1_->setEnabled(false);
    Drive1_ = new QComboBox(this);
    Drive1_->setObjectName("Drive1");
    Drive1_->setGeometry(224, 188, 194, 24);
    Drive1_->setEnabled(false);

    auto* ok = BankLook::Button(this, "cmdOK", "&OK", {224, 250, 92, 28});
    auto* cancel = BankLook::Button(this, "cmdCancel", "&Cancel", {326, 250, 92, 28});
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmOpenDialog::OnOK);
    connect(cancel, &QPushButton::clicked, this, &frmOpenDialog::reject);
}

std::string frmOpenDialog::Choose(QWidget* parent, Prompts& prompts, int mode, const std::filesystem::path& folder,
                                  const std::string& title, const std::string& filter) {
    frmOpenDialog dialog(parent, prompts);
    dialog.DialogMode = mode;
    dialog.InitDir = folder;
    dialog.DialogTitle = title;
    // Choose returns FileName, which OK replaces with the chosen path and reject clears.
    dialog.FileName = filter;
    dialog.Filter = filter;
    dialog.exec();
    return dialog.FileName;
}

int frmOpenDialog::exec() {
    // FormLoad runs here rather than in the constructor, because the public fields are set between
    // construction and exec.
    FormLoad();
    return QDialog::exec();
}

void frmOpenDialog::FormLoad() {
    Guarded("frmOpenDialog.FormLoad", [&] {
        setWindowTitle(QString::fromStdString(DialogTitle));
        lblFileTypes_->setText(QString::fromStdString("File Types: " + Filter));
        ShowFolder();
        RefreshFiles();
        txtFileName_->clear();
        txtFileName_->setFocus();
    });
}

void frmOpenDialog::ShowFolder() {
    Dir1_->clear();
    Drive1_->clear();
    // The drive box holds only the root of InitDir.
    Drive1_->addItem(QString::fromStdString(InitDir.root_path().string()));
    int depth = 0;
    // Each path part becomes a row indented two spaces per level: "/home/x/Data" gives "/", "
    // home", "    x" and "      Data"; an empty last part from a trailing separator is skipped.
    for (const auto& part : InitDir) {
        const std::string name = part.string();
        if (name.empty()) continue;
        Dir1_->addItem(QString(depth++ * 2, ' ') + QString::fromStdString(name));
    }
    // Selects and scrolls to the deepest folder, which is InitDir itself.
    Dir1_->setCurrentRow(Dir1_->count() - 1);
    Dir1_->scrollToBottom();
}

void frmOpenDialog::RefreshFiles() {
    File1_->clear();
    for (const std::string& name : OpenDialogRules::ListFiles(InitDir, Filter))
        File1_->addItem(QString::fromStdString(name));
}

void frmOpenDialog::EmptyNameBox() {
    txtFileName_->clear();
    txtFileName_->setFocus();
}

void frmOpenDialog::OnOK() {
    const std::string typed = txtFileName_->text().toStdString();
    std::optional<std::filesystem::path> chosen;
    // Save mode validates the typed name against Filter; any other mode opens an existing file.
    if (DialogMode == OpenDialogRules::kSave)
        chosen = Guarded("frmOpenDialog.ValidateFileName",
                         [&] { return OpenDialogRules::ChooseToSave(InitDir, typed, Filter, prompts_); });
    else
        chosen = Guarded("frmOpenDialog.cmdOK_Click", [&] { return OpenDialogRules::ChooseToOpen(InitDir, typed, prompts_); });
    // When no path comes back, the name box is emptied and the dialog stays open for another try.
    if (!chosen) {
        EmptyNameBox();
        return;
    }
    FileName = chosen->string();
    accept();
}

void frmOpenDialog::reject() {
    FileName.clear();
    QDialog::reject();
}

void frmOpenDialog::DeleteFile() {
    QListWidgetItem* selected = File1_->currentItem();
    // A current item that is not selected is not deleted.
    if (!selected || !selected->isSelected()) return;
    Guarded("frmOpenDialog.DeleteFile", [&] {
        const std::string name = selected->text().toStdString();
        OpenDialogRules::DeleteFile(InitDir, name, prompts_);
    });
    EmptyNameBox();
    RefreshFiles();
}

bool frmOpenDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == File1_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteFile();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace fw
