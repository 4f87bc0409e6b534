#pragma once
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "EditorFixture.h"
#include "doubles/RecordingCharacter.h"

namespace fw::test {

// The editors' fixture for their windows: clicks, modal dialogs and the character.
class TrainingWindowFixture : public EditorFixture {
protected:
    RecordingCharacter character;
    bool& busy = guide.busy;
    int& waits = guide.waits;

    void SetUp() override {
        EditorFixture::SetUp();
        guide.character = &character;
    }

    // Runs an action on the next modal dialog once it is shown.
    static void WhenModal(std::function<void(QWidget&)> action) {
        QTimer::singleShot(0, [action] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                action(*modal);
                return;
            }
            WhenModal(action);
        });
    }

    static void Click(QWidget& window, const char* button) {
        auto* found = window.findChild<QPushButton*>(button);
        ASSERT_NE(found, nullptr) << button;
        QTest::mouseClick(found, Qt::LeftButton);
    }

    // Answers the next file dialog with a file name, or cancels it with an empty one.
    static void AnswerFileDialog(const QString& name) {
        WhenModal([name](QWidget& dialog) {
            if (name.isEmpty()) {
                Click(dialog, "cmdCancel");
                return;
            }
            dialog.findChild<QWidget*>("txtFileName")->setProperty("text", name);
            Click(dialog, "cmdOK");
        });
    }

    template <class Label = QLabel>
    static QString TextOf(QWidget& window, const QString& name) {
        auto* label = window.findChild<Label*>(name);
        return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }

    static void SavePicture(QWidget& window, const char* name) {
        const QByteArray folder = qgetenv("FELTWISE_RENDER_DIR");
        if (!folder.isEmpty()) window.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }
};

}  // namespace fw::test
