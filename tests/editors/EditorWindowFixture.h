/*
 * A Google Test fixture that gives each test a fresh app folder, recording doubles for prompts,
 * guide, view, sounds and music, and EditorServices built over the folder's settings and files.
 * SetUp points the guide's current character at the recording character. Static helpers drive Qt
 * modal dialogs: WhenModal waits on the event loop until a modal widget is active, and
 * AnswerFileDialog uses it with Click to fill in or cancel a file dialog by the names of its child
 * widgets.
 */
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "doubles/RecordingCharacter.h"
#include "doubles/RecordingTableView.h"
#include "doubles/ScriptedGuide.h"
#include "doubles/ScriptedPrompts.h"
#include "doubles/SimpleDoubles.h"
#include "editors/EditorFolder.h"
#include "editors/RecordingMusic.h"
#include "settings/EditorServices.h"
#include "widgets/ShadowLabel.h"

namespace fw::test {

// The editors' windows over a fresh app folder, with scripted prompts and guide.
class EditorWindowFixture : public ::testing::Test {
  protected:
    EditorFolder folder;
    // Members initialise in declaration order, so this reference and services below bind to
    // folder, prompts and guide after those exist.
    TableSettings& settings = folder.settings;
    ScriptedPrompts prompts;
    RecordingCharacter character;
    ScriptedGuide guide;
    RecordingTableView view;
    RecordingSounds sounds;
    RecordingMusic music;
    EditorServices services{folder.settings, folder.files, prompts, guide};

    void SetUp() override { guide.character = &character; }

    std::string InApp(const std::string& relative) const { return folder.InApp(relative); }

    // Runs an action on the next modal dialog once it is shown.
    static void WhenModal(std::function<void(QWidget&)> action) {
        // The zero-delay timer fires only once control returns to the event loop, i.e. after the
        // code under test has opened its modal dialog; if none is active yet it schedules itself
        // again, and keeps doing so until one appears.
        QTimer::singleShot(0, [action] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                action(*modal);
                return;
            }
            WhenModal(action);
        });
    }

    static void Click(QWidget& window, const char* button) {
        auto* found = window.findChild<QWidget*>(button);
        // An ASSERT inside a void helper returns only from Click, not from the calling test.
        ASSERT_NE(found, nullptr) << button;
        // Presses 6 px in from the left edge at half the widget's height.
        QTest::mouseClick(found, Qt::LeftButton, {}, QPoint(6, found->height() / 2));
    }

    // Answers the next file dialog with a file name, or cancels it with an empty one.
    static void AnswerFileDialog(const QString& name) {
        WhenModal([name](QWidget& dialog) {
            if (name.isEmpty()) {
                Click(dialog, "cmdCancel");
                return;
            }
            // Sets the name through Qt's property system, so whichever widget type is found only
            // needs a "text" property.
            dialog.findChild<QWidget*>("txtFileName")->setProperty("text", name);
            Click(dialog, "cmdOK");
        });
    }

    static QString Caption(QWidget& window, const char* name) {
        auto* label = window.findChild<ShadowLabel*>(name);
        // Gives a visible placeholder such as "<missing lblName>" instead of failing, so a
        // comparison shows which label was absent.
        return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }

    std::vector<std::string> Informed() const {
        std::vector<std::string> out;
        // Pairs each prompt's extra field (title or animation) with its text as "extra: text";
        // notices carry no extra and give ": text".
        for (const auto& s : prompts.said) out.push_back(s.extra + ": " + s.text);
        return out;
    }

    static void SavePicture(QWidget& window, const char* name) {
        const QByteArray outFolder = qgetenv("FELTWISE_RENDER_DIR");
        // Saves a screenshot only when FELTWISE_RENDER_DIR is set; otherwise nothing happens.
        if (!outFolder.isEmpty()) window.grab().save(QString::fromLocal8Bit(outFolder) + "/" + name + ".png");
    }
};

}  // namespace fw::test
