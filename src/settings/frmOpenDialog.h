#pragma once
#include <QDialog>
#include <filesystem>
#include <string>

#include "core/Prompts.h"
#include "settings/OpenDialogRules.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace fw {

class ShadowLabel;

// The small file dialog every editor opens, saves and deletes its files through. Set
// the properties, call exec(), then read FileName: the full path chosen, or empty when
// the player cancelled. The player stays in InitDir.
class frmOpenDialog : public QDialog {
    Q_OBJECT
public:
    frmOpenDialog(QWidget* parent, Prompts& prompts);

    int DialogMode = OpenDialogRules::kOpen;  // 1 open an existing file, 2 save
    std::filesystem::path InitDir;            // the folder shown (the data folder)
    std::string DialogTitle;                  // the caption, e.g. "Open House Rules"
    std::string FileName;                     // in: the mask; out: the path chosen or empty
    std::string Filter;                       // the list's mask, e.g. "*.HRL"

    int exec() override;

    // The usual call: a modal dialog in the given mode; the path chosen, or empty.
    static std::string Choose(QWidget* parent, Prompts& prompts, int mode, const std::filesystem::path& folder,
                              const std::string& title, const std::string& filter);

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormLoad();
    void RefreshFiles();
    void OnOK();
    void DeleteFile();
    void ShowFolder();
    void EmptyNameBox();

    Prompts& prompts_;
    QLineEdit* txtFileName_;
    QListWidget* File1_;
    QListWidget* Dir1_;
    QComboBox* Drive1_;
    ShadowLabel* lblFileTypes_;
};

}  // namespace fw
