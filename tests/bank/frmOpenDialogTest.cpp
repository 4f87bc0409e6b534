/*
 * Drives frmOpenDialog, a file picker limited to one folder. It lists the files matching a mask,
 * checks a typed name against the mode, and returns the full path, or an empty string when nothing
 * is chosen. Tests either set the public fields and call exec, or use the static Choose. WhenModal
 * acts on the dialog while it runs, and Del on the list asks through prompts before removing a
 * file.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "BankWindowFixture.h"
#include "settings/frmOpenDialog.h"
#include "widgets/ShadowLabel.h"

using namespace fw;
namespace fs = std::filesystem;

namespace {
class frmOpenDialogTest : public test::BankWindowFixture {
protected:
    fs::path data;

    // Two .HRL files and one .OPT file, so the *.HRL mask has to filter something out.
    void SetUp() override {
        BankWindowFixture::SetUp();
        for (const char* name : {"Vegas.HRL", "Atlantic City.HRL", "Fast.OPT"}) app.Write(std::string("Data/") + name, "x");
        data = app.Path() / "Data";
    }

    static QLineEdit& NameBox(QWidget& dialog) { return *dialog.findChild<QLineEdit*>("txtFileName"); }
    static QListWidget& Files(QWidget& dialog) { return *dialog.findChild<QListWidget*>("File1"); }
    static void Click(QWidget& dialog, const char* button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    // Types a name and presses OK once the dialog is up; closes it if it is still up.
    static void TypeThenOK(const char* typed, std::function<void(QWidget&)> afterOK = {}) {
        // afterOK runs while the dialog may still be open. The final Cancel makes sure the modal
        // loop ends if OK did not close it.
        WhenModal([typed, afterOK](QWidget& dialog) {
            NameBox(dialog).setText(typed);
            Click(dialog, "cmdOK");
            if (afterOK) afterOK(dialog);
            if (dialog.isVisible()) Click(dialog, "cmdCancel");
        });
    }
};
}  // namespace

// Only matching files are listed, sorted by name, and the folder and drive pickers are disabled.
// Picking a row copies its name into the box, and FileName comes back as the full path in the
// folder.
TEST_F(frmOpenDialogTest, ShowsTheFolderFilesOfTheFilterOnly) {
    frmOpenDialog dialog(nullptr, prompts);
    dialog.DialogMode = OpenDialogRules::kOpen;
    dialog.InitDir = data;
    dialog.DialogTitle = "Open House Rules";
    dialog.Filter = "*.HRL";
    WhenModal([](QWidget& shown) {
        EXPECT_EQ(shown.windowTitle(), "Open House Rules");
        QStringList names;
        for (int i = 0; i < Files(shown).count(); ++i) names << Files(shown).item(i)->text();
        EXPECT_EQ(names, (QStringList{"Atlantic City.HRL", "Vegas.HRL"}));
        EXPECT_EQ(shown.findChild<ShadowLabel*>("lblFileTypes")->text(), "File Types: *.HRL");
        EXPECT_FALSE(shown.findChild<QWidget*>("Dir1")->isEnabled());
        EXPECT_FALSE(shown.findChild<QWidget*>("Drive1")->isEnabled());
        EXPECT_EQ(NameBox(shown).text(), "");
        Files(shown).setCurrentRow(1);
        EXPECT_EQ(NameBox(shown).text(), "Vegas.HRL");
        SavePicture(shown, "frmOpenDialog");
        Click(shown, "cmdOK");
    });
    dialog.exec();
    EXPECT_EQ(fs::path(dialog.FileName), data / "Vegas.HRL");
}

// In both modes, Cancel and the close box make Choose return an empty string.
TEST_F(frmOpenDialogTest, CancelAndTheCloseBoxReturnNothingWhateverTheMask) {
    WhenModal([](QWidget& shown) { Click(shown, "cmdCancel"); });
    EXPECT_EQ(frmOpenDialog::Choose(nullptr, prompts, OpenDialogRules::kOpen, data, "Open", "*.HRL"), "");
    WhenModal([](QWidget& shown) { shown.close(); });
    EXPECT_EQ(frmOpenDialog::Choose(nullptr, prompts, OpenDialogRules::kSave, data, "Save", "*.HRL"), "");
}

// In open mode a name that is not in the folder is refused: the box is emptied, one message names
// the file and the dialog stays open.
TEST_F(frmOpenDialogTest, OpeningAMissingFileKeepsTheDialogOpen) {
    bool stayedOpen = false;
    TypeThenOK("Reno.HRL", [&](QWidget& shown) {
        stayedOpen = shown.isVisible();
        EXPECT_EQ(NameBox(shown).text(), "");
    });
    EXPECT_EQ(frmOpenDialog::Choose(nullptr, prompts, OpenDialogRules::kOpen, data, "Open", "*.HRL"), "");
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(prompts.said.size(), 1u);
    EXPECT_EQ(prompts.said[0].text, "The file 'Reno.HRL' does not exist.\r\nPlease select a file from the list.");
}

// In save mode the extension comes from the mask, so "Reno" becomes Reno.HRL in the folder. A name
// with a slash is refused and Choose returns an empty string.
TEST_F(frmOpenDialogTest, SavingCompletesTheName) {
    TypeThenOK("Reno");
    EXPECT_EQ(fs::path(frmOpenDialog::Choose(nullptr, prompts, OpenDialogRules::kSave, data, "Save", "*.HRL")),
              data / "Reno.HRL");
    TypeThenOK("a/b");
    EXPECT_EQ(frmOpenDialog::Choose(nullptr, prompts, OpenDialogRules::kSave, data, "Save", "*.HRL"), "");
    EXPECT_EQ(prompts.said.back().text,
              "A Filename cannot contain any of the following characters:\r\n\\ / : * ? \" < > | ");
}

// The answers are given in order: the first Del is declined and the second confirmed. The name box
// is emptied either way, and the file leaves the list and the disk only after a yes.
TEST_F(frmOpenDialogTest, DelAsksBeforeDeletingAndEmptiesTheNameBoxEitherWay) {
    prompts.answers = {false, true};
    WhenModal([](QWidget& shown) {
        Files(shown).setCurrentRow(1);  // Vegas.HRL
        QTest::keyClick(&Files(shown), Qt::Key_Delete);
        EXPECT_EQ(NameBox(shown).text(), "");
        EXPECT_EQ(Files(shown).count(), 2);
        Files(shown).setCurrentRow(1);
        QTest::keyClick(&Files(shown), Qt::Key_Delete);
        EXPECT_EQ(Files(shown).count(), 1);
        Click(shown, "cmdCancel");
    });
    frmOpenDialog::Choose(nullptr, prompts, OpenDialogRules::kOpen, data, "Open", "*.HRL");
    EXPECT_EQ(prompts.said.size(), 2u);
    EXPECT_EQ(prompts.said[0].text, "Are you sure you want to delete Vegas.HRL?");
    // Only the confirmed file is gone; the other .HRL file is still on disk.
    EXPECT_FALSE(fs::exists(data / "Vegas.HRL"));
    EXPECT_TRUE(fs::exists(data / "Atlantic City.HRL"));
}
