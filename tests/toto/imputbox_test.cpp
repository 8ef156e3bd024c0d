/*
 * These tests drive the ImputBox file picker through its window: each test writes text files into
 * the fixture's folder with chosen modification times, then opens the box with rules that decide
 * which files are listed and which may be chosen. The list, the label and the buttons are reached
 * by their object names and worked with real mouse and key events. Refusals arrive in the
 * fixture's dialogs record, and accepted paths are collected from the chosen signal.
 */
#include "common/ui/imputbox.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <chrono>
#include <filesystem>

#include "../support/window_test.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"

namespace suite::ui {
namespace {

// Fourteen signs with thirteen single blanks make exactly 27 characters, so this row passes both
// rules below.
const std::string kRow = "1 x 2 1 x 2 1 x 2 1 x 2 1 x\r\n";

// Only spaces are cut from either end, so any other character, such as a line ending, still counts
// toward the length.
std::string_view trimmed(std::string_view line) {
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ')
        line.remove_suffix(1);
    return line;
}
bool trimmedLength27(std::string_view line) { return trimmed(line).size() == 27; }
// A file is listed only if its line has 27 characters after trimming and a blank as the second
// one; choosing asks only for the length. "abcdefghijklmnopqrstuvwxyz0" has 27 characters but
// fails the blank test.
bool listedRow(std::string_view line) { return trimmedLength27(line) && trimmed(line)[1] == ' '; }

class ImputBoxTest : public test::WindowTest<ImputBox> {
protected:
    // The rules must be in place before Form_Load, which fills the list, and the signal must be
    // connected before any test can choose.
    void open() {
        PickerRules rules;
        rules.listed = listedRow;
        rules.choosable = trimmedLength27;
        rules.refusal = QStringLiteral("Hibás kulcs formátum !");
        rules.title = QStringLiteral("Velmoro-Soft/2010");
        w = std::make_unique<ImputBox>(std::move(rules));
        QObject::connect(w.get(), &ImputBox::chosen, [this](const QString& p) { chosen.push_back(p); });
        w->Form_Load();
        w->show();
    }
    // Setting the write time back by whole days gives the date order a known sequence; 0 leaves
    // the file as new.
    void file(const QString& name, const std::string& bytes, int daysAgo = 0) {
        const auto now = std::filesystem::file_time_type::clock::now();
        std::filesystem::last_write_time(toPath(writeFile(name, bytes)), now - std::chrono::hours(24 * daysAgo));
    }
    ListBox* list() const { return c<ListBox>("List4"); }
    QString label() const { return c<Label>("Label8")->text(); }
    void clickRow(int row) {
        const QRect r = list()->visualRect(list()->listModel()->index(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }

    // Paths in the order the chosen signal delivered them.
    std::vector<QString> chosen;
};

TEST_F(ImputBoxTest, ListsInNameOrderFirst) {
    file(QStringLiteral("Beta.txt"), kRow, 1);
    file(QStringLiteral("alfa.txt"), kRow, 5);
    file(QStringLiteral("rossz.txt"), "abcdefghijklmnopqrstuvwxyz0\r\n");
    file(QStringLiteral("ures.txt"), "");
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Input FILE választás. "));
    EXPECT_EQ(w->objectName(), QStringLiteral("ImputBox"));
    ASSERT_EQ(list()->count(), 2);
    EXPECT_TRUE(list()->item(0).starts_with("alfa.txt   "));
    EXPECT_TRUE(list()->item(1).starts_with("beta.txt   "));
    // Names are padded, so the tab sits at index 32 whatever the name's length.
    EXPECT_EQ(list()->item(1).find('\t'), 32u);
    EXPECT_EQ(label(), QString());
    EXPECT_FALSE(button("Command3D4")->isEnabled());
    EXPECT_TRUE(button("Command3D5")->isEnabled());
    // A click shows the file with its own letter case.
    clickRow(1);
    // The list shows the name in lower case, while the label gives the path with the name's own
    // case.
    EXPECT_EQ(label(), folder.file(QStringLiteral("Beta.txt")));
    // The date order: the older file first.
    QTest::mouseClick(button("Command3D5"), Qt::LeftButton);
    // Five days old comes before one day old.
    EXPECT_EQ(w->shownNames(), (std::vector<std::string>{"alfa.txt", "Beta.txt"}));
    EXPECT_TRUE(button("Command3D4")->isEnabled());
}

TEST_F(ImputBoxTest, RemovedEntriesNeverShiftTheFileAnEntryChooses) {
    file(QStringLiteral("a.txt"), kRow, 3);
    file(QStringLiteral("b.txt"), kRow, 1);
    file(QStringLiteral("c.txt"), kRow, 2);
    open();
    clickRow(1);
    // The list reacts to the release of Delete, so only the release is sent.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(list(), &release);
    EXPECT_EQ(w->shownNames(), (std::vector<std::string>{"a.txt", "c.txt"}));
    // Removing the current entry makes the first one current again.
    EXPECT_EQ(label(), folder.file(QStringLiteral("a.txt")));  // the first entry is current again
    clickRow(1);
    EXPECT_EQ(label(), folder.file(QStringLiteral("c.txt")));
    // The date order shows every file again, and picks the right ones.
    QTest::mouseClick(button("Command3D5"), Qt::LeftButton);
    EXPECT_EQ(w->shownNames(), (std::vector<std::string>{"a.txt", "c.txt", "b.txt"}));
    clickRow(2);
    EXPECT_EQ(label(), folder.file(QStringLiteral("b.txt")));
}

TEST_F(ImputBoxTest, ChoosingTestsTheFirstLineAgain) {
    file(QStringLiteral("a.txt"), kRow);
    file(QStringLiteral("b.txt"), kRow);
    open();
    // Nothing selected: nothing happens.
    QTest::mouseClick(button("Command3D1"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(w->isVisible());
    // Changed meanwhile to 26 characters.
    file(QStringLiteral("a.txt"), "1 x 2 1 x 2 1 x 2 1 x 2 1 \r\n");
    clickRow(0);
    QTest::mouseClick(button("Command3D1"), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hibás kulcs formátum !"));
    // A refusal marks the box cancelled but keeps it open, so another file can still be chosen.
    EXPECT_TRUE(w->cancelled());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(chosen.empty());
    // Another file is handed over at once by a double-click.
    const QRect r = list()->visualRect(list()->listModel()->index(1));
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], folder.file(QStringLiteral("b.txt")));
    EXPECT_FALSE(w->cancelled());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ImputBoxTest, CancelAndAnEmptyFolder) {
    open();
    EXPECT_EQ(list()->count(), 0);
    // With no entry selected, the choose button leaves the box open.
    QTest::mouseClick(button("Command3D1"), Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(button("Command3D2"), Qt::LeftButton);
    EXPECT_TRUE(w->cancelled());
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace suite::ui
