/*
 * Exercises the message box and file dialog wrappers in two ways. The first goes through the hook,
 * where DialogAnswers records each request and returns queued answers. The second uses real Qt
 * widgets, answered by a zero-delay timer that fires once the modal loop runs. The hook tests
 * check what the wrappers ask for, and the real-widget tests check how those requests become
 * QMessageBox and QFileDialog settings. FileDialog keeps its folder and name between uses, so the
 * order of preset and show calls matters.
 */
#include "common/ui/dialogs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "../../support/window_support.h"

namespace suite::ui {
namespace {

TEST(MessageBox, GoesThroughTheHook) {
    test::DialogAnswers answers;
    // The hook returns this answer instead of opening a box, and messageBox must hand it back
    // unchanged.
    answers.messageAnswer = MsgResult::No;
    EXPECT_EQ(messageBox(nullptr, "Biztos ?", "Velmoro-Soft/99", MsgIcon::Question, MsgButtons::YesNo), MsgResult::No);
    ASSERT_EQ(answers.messages.size(), 1u);
    const MessageRequest& r = answers.messages[0];
    EXPECT_EQ(r.text, "Biztos ?");
    EXPECT_EQ(r.title, "Velmoro-Soft/99");
    EXPECT_EQ(r.icon, MsgIcon::Question);
    EXPECT_EQ(r.buttons, MsgButtons::YesNo);
}

TEST(MessageBox, SayShowsATableMessageWithItsValues) {
    enum class Id { Refused, Asked };
    // The table maps each id to a text and title, with an optional icon and buttons. An entry
    // giving no icon shows as critical.
    static constexpr auto kTable = suite::messageTable<Id>({
        {Id::Refused, {"Hiba a %1 megadásakor !", ""}},
        {Id::Asked, {"Biztos ?", "Velmoro-Soft/2007", MsgIcon::Question, MsgButtons::OkCancel}},
    });
    test::DialogAnswers answers;
    answers.messageAnswer = MsgResult::Cancel;
    // %1 in the text is replaced by the first value. Because this entry's title is empty, the
    // title passed here is used.
    say(nullptr, kTable[Id::Refused], {"/nincs/ott.txt"}, "Velmoro-Soft/2010");
    // This overload looks the id up in the table itself.
    EXPECT_EQ(say(nullptr, kTable, suite::Said<Id>{Id::Asked}, "nem ez"), MsgResult::Cancel);
    ASSERT_EQ(answers.messages.size(), 2u);
    EXPECT_EQ(answers.messages[0].text, "Hiba a /nincs/ott.txt megadásakor !");
    EXPECT_EQ(answers.messages[0].title, "Velmoro-Soft/2010");  // the table gives none
    EXPECT_EQ(answers.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(answers.messages[1].title, "Velmoro-Soft/2007");  // the table's own wins
    EXPECT_EQ(answers.messages[1].icon, MsgIcon::Question);
    EXPECT_EQ(answers.messages[1].buttons, MsgButtons::OkCancel);
}

TEST(MessageBox, SaveFailureNamesThePath) {
    test::DialogAnswers answers;
    showSaveFailure(nullptr, "/nincs/kulcs.txt", "Velmoro-Soft/99");
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, QStringLiteral("Hiba a /nincs/kulcs.txt mentésekor - sikertelen mentés !"));
    EXPECT_EQ(answers.messages[0].title, "Velmoro-Soft/99");
    EXPECT_EQ(answers.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(answers.messages[0].buttons, MsgButtons::Ok);
}

// The real box, answered from inside its own event loop.
TEST(MessageBox, QtBoxShowsIconButtonsAndTheProgramsTitleWhenNoneIsGiven) {
    // Filled from inside the box's loop, since messageBox blocks until the box closes. found stays
    // false if the timer meets any other modal widget.
    struct Seen {
        bool found = false;
        QMessageBox::Icon icon{};
        QMessageBox::StandardButtons buttons{};
        QString title, text;
        QStringList buttonTexts;
    } seen;
    // The zero-delay timer fires only after messageBox has entered the box's own event loop, so
    // the active modal widget is the box.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Any other modal widget is closed so the test cannot hang, and the found check then
        // fails.
        if (!box) {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
            return;
        }
        seen = {true, box->icon(), box->standardButtons(), box->windowTitle(), box->text(), {}};
        for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            seen.buttonTexts << box->button(b)->text().remove(QLatin1Char('&'));
        // Clicking No ends the box's loop, and messageBox must turn that back into MsgResult::No.
        box->button(QMessageBox::No)->click();
    });
    const MsgResult answer =
        messageBox(nullptr, "Felülírja ?", QString(), MsgIcon::Exclamation, MsgButtons::YesNoCancel);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(seen.title, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(seen.text, "Felülírja ?");
    EXPECT_EQ(seen.buttonTexts, (QStringList{"Igen", "Nem", "Mégse"}));
    EXPECT_EQ(answer, MsgResult::No);
}

// Designed filters alternate a label and its patterns, separated by '|'. Each pair becomes "label
// (patterns)", semicolons become spaces and "*.*" becomes "*". An empty string gives no filters.
TEST(NameFilters, DesignedFiltersBecomeQtFilters) {
    struct Case {
        QString designed;
        QStringList qt;
    };
    const Case cases[] = {
        {"Minden(*.*)|*.*", {"Minden(*.*) (*)"}},
        {"Minden(*.*)|*.*|Text(*.txt)|*.txt", {"Minden(*.*) (*)", "Text(*.txt) (*.txt)"}},
        {"Kulcs|*.txt;*.kul", {"Kulcs (*.txt *.kul)"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtNameFilters(c.designed), c.qt) << c.designed.toStdString();
}

// Each test gets a program folder, which the dialogs start in, and a recorder that answers in
// place of real dialogs. Real-dialog tests clear it with setFileHook({}).
class FileDialogTest : public ::testing::Test {
protected:
    test::ProgramFolderScope folder;
    test::DialogAnswers answers;
    FileDialog dialog;
};

TEST_F(FileDialogTest, SavePresetProposesTheNameAndAsksBeforeReplacing) {
    // This filter and index are overridden, because presetSave resets them to the all-files filter
    // at index 1.
    dialog.setFilter("Text|*.txt");
    dialog.setFilterIndex(2);
    dialog.presetSave("kulcs.txt");
    // Queued answer for the next request. Opens with nothing queued come back cancelled.
    answers.fileAnswers.push_back(folder.file("uj.txt"));
    EXPECT_EQ(dialog.showSave(nullptr), folder.file("uj.txt"));

    ASSERT_EQ(answers.fileRequests.size(), 1u);
    const FileRequest& r = answers.fileRequests[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.folder, folder.path());
    EXPECT_EQ(r.fileName, "kulcs.txt");
    EXPECT_EQ(r.filter, FileDialog::kAllFilter);
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_TRUE(r.overwritePrompt);
    // The chosen path is kept.
    EXPECT_EQ(dialog.fileName(), folder.file("uj.txt"));
}

TEST_F(FileDialogTest, OpenPresetKeepsTheNameOfThePreviousUse) {
    // The first open starts with an empty name. After a save, the saved full path becomes the name
    // the next open proposes, and a cancelled open keeps it.
    dialog.presetOpen();
    dialog.showOpen(nullptr);  // cancelled
    dialog.presetSave("kulcs.txt");
    answers.fileAnswers.push_back(folder.file("mentett.txt"));
    dialog.showSave(nullptr);
    dialog.presetOpen();
    dialog.showOpen(nullptr);  // cancelled again: the name stays

    ASSERT_EQ(answers.fileRequests.size(), 3u);
    EXPECT_FALSE(answers.fileRequests[0].save);
    EXPECT_EQ(answers.fileRequests[0].fileName, "");
    const FileRequest& open = answers.fileRequests[2];
    EXPECT_FALSE(open.save);
    EXPECT_FALSE(open.overwritePrompt);
    EXPECT_EQ(open.folder, folder.path());
    EXPECT_EQ(open.fileName, folder.file("mentett.txt"));
    EXPECT_EQ(open.filter, FileDialog::kAllFilter);
    EXPECT_EQ(dialog.fileName(), folder.file("mentett.txt"));
}

TEST_F(FileDialogTest, RecallLastPathPresetsFolderAndName) {
    struct Case {
        std::string line;  // of the last path file; empty: no file
        QString initDir;
        QString fileName;
    };
    const Case cases[] = {
        {"C:\\Lotto\\kulcs.txt\r\n", "C:/Lotto/", "kulcs.txt"},
        {"/home/jatekos/szuro.txt\r\n", "/home/jatekos/", "szuro.txt"},
        {"kulcs.txt\r\n", "/elozo", "kulcs.txt"},
        {"", "/elozo", "elozo.txt"},
    };
    // The last-path file is removed first so one case's line cannot leak into the next.
    // Backslashes become slashes and the folder keeps its trailing slash. A bare name leaves the
    // folder, and no file leaves both presets.
    for (const Case& c : cases) {
        QFile::remove(folder.file("filenev.txt"));
        if (!c.line.empty())
            test::writeBytes(folder.file("filenev.txt"), c.line);
        FileDialog d;
        d.setInitDir("/elozo");
        d.setFileName("elozo.txt");
        d.recallLastPath();
        EXPECT_EQ(d.initDir(), c.initDir) << c.line;
        EXPECT_EQ(d.fileName(), c.fileName) << c.line;
    }
}

// The real dialog, answered from inside its own event loop.
TEST_F(FileDialogTest, QtDialogOpensWhereTheKeptPathPointsAndMatchesNamesWithoutADot) {
    // Clearing the hook makes showOpen open a real QFileDialog.
    setFileHook({});
    QDir(folder.path()).mkdir("masik");
    const QString kept = folder.file("masik/kulcs");
    test::writeBytes(kept, "01 02\r\n");

    struct Seen {
        bool found = false;
        QFileDialog::AcceptMode mode{};
        QFileDialog::FileMode fileMode{};
        bool native = true;
        QString directory;
        QString selectedFilter;
        QString shownFilter;
        QString cancelText;
        bool matchesKulcs = false;
    } seen;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
            return;
        }
        seen.found = true;
        seen.mode = dlg->acceptMode();
        seen.fileMode = dlg->fileMode();
        seen.native = !dlg->testOption(QFileDialog::DontUseNativeDialog);
        seen.directory = dlg->directory().absolutePath();
        seen.selectedFilter = dlg->selectedNameFilter();
        // These child lookups work on Qt's non-native dialog, whose widgets can be found by type
        // and object name.
        if (auto* combo = dlg->findChild<QComboBox*>("fileTypeCombo"))
            seen.shownFilter = combo->currentText();
        if (auto* box = dlg->findChild<QDialogButtonBox*>())
            seen.cancelText = box->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
        if (auto* model = dlg->findChild<QFileSystemModel*>())
            seen.matchesKulcs = QDir::match(model->nameFilters(), "kulcs");
        // Accepting a name that is not there would open a warning box.
        if (QFileInfo::exists(dlg->selectedFiles().value(0)))
            static_cast<QDialog*>(dlg)->accept();
        else
            dlg->reject();
    });

    dialog.presetOpen();
    dialog.setFileName(kept);
    const auto chosen = dialog.showOpen(nullptr);

    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(seen.fileMode, QFileDialog::ExistingFile);
    EXPECT_FALSE(seen.native);
    // The dialog opens in the folder of the kept file, not the program folder.
    EXPECT_EQ(seen.directory, folder.file("masik"));
    EXPECT_EQ(seen.selectedFilter, "Minden(*.*)");
    EXPECT_EQ(seen.shownFilter, "Minden(*.*)");
    EXPECT_EQ(seen.cancelText, "Mégse");
    EXPECT_TRUE(seen.matchesKulcs);
    EXPECT_EQ(chosen, kept);
}

TEST_F(FileDialogTest, QtSaveDialogAsksBeforeReplacingOnlyWithThePrompt) {
    setFileHook({});
    for (const bool prompt : {true, false}) {
        // Starts at the wrong value, so the check fails if the timer never finds a file dialog.
        bool confirms = !prompt;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dlg)
                confirms = !dlg->testOption(QFileDialog::DontConfirmOverwrite);
            // Closing rejects the dialog, so showSave returns no path.
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        dialog.presetSave("kulcs.txt");
        if (!prompt)
            dialog.presetOpen();  // leaves the name, turns the prompt off
        EXPECT_EQ(dialog.showSave(nullptr), std::nullopt);
        EXPECT_EQ(confirms, prompt);
    }
}

}  // namespace
}  // namespace suite::ui
