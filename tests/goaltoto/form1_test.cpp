/*
 * Drives the Form1 window through its button handlers under a test fixture whose dialog stub
 * answers file and message requests from queues and records them. Each test then checks the wheel
 * in List1, the per-column statistics lists List3 to List8, the range boxes, the labels and the
 * files written. Most tests load rows through the file dialog, change ranges or selections, press
 * a check, reduction, widening or narrowing handler, and compare the result with worked
 * expectations. Long runs are watched from zero-interval timers that fire whenever the run hands
 * control back to the event loop, which is also how stop requests and clicks are injected mid-run.
 * UNDO 1 is pressed after each kind of change to pin which actions take a snapshot.
 */
#include "goaltoto/pitchcheck/form1.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>

#include "../support/window_test.h"
#include "common/ui/busy.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/widgets.h"
#include "goaltoto/pitchcheck/gyari.h"
#include "plain_check.h"

namespace goaltoto {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;
using Lines = std::vector<std::string>;

// Returns the rows in ascending text order, so {"02 …", "01 …"} comes back as {"01 …", "02 …"};
// UNDO 1 restores a snapshot sorted, so expected wheels are compared through this copy.
Lines sortedCopy(Lines l) {
    std::stable_sort(l.begin(), l.end());
    return l;
}

class Form1Test : public suite::ui::test::WindowTest<Form1> {
protected:
    // Each test starts from a fresh window with Form_Load already run, so the seven Text1 boxes
    // hold "1" and the wheel is empty.
    void SetUp() override {
        w = std::make_unique<Form1>();
        w->Form_Load();
    }
    // Indexes 0 to 5 are the six column range boxes and index 6 is the allowed error count, as
    // ranges, setRanges and setErrors use them.
    TextBox* box(int i) const { return c<TextBox>(arrayName("Text1", i)); }
    // List1 holds the wheel; other names read a statistics list or the verdict list List2.
    Lines rows(const char* name = "List1") const { return list(name)->items(); }
    std::vector<QString> ranges() const {
        std::vector<QString> out;
        for (int i = 0; i < 6; ++i)
            out.push_back(box(i)->text());
        return out;
    }
    // Fills range boxes from index 0 in order; a shorter list leaves the later boxes as they were.
    void setRanges(std::initializer_list<const char*> texts) {
        int i = 0;
        for (const char* t : texts)
            box(i++)->setText(QString::fromUtf8(t));
    }
    void setErrors(const char* t) { box(6)->setText(QString::fromUtf8(t)); }
    // Loads a file of these bytes through "Kulcs betölt".
    void load(const std::string& bytes, const QString& name = QStringLiteral("be.txt")) {
        // The queued path answers the next file dialog; with the queue empty the dialog counts as
        // cancelled, which the cancelled-load and cancelled-save tests rely on.
        dialogs.fileAnswers.push_back(writeFile(name, bytes));
        w->Command3D1_Click();
    }
    // Puts the row into Text2 and presses SSCommand3, which appends it to the wheel; Text2 keeps
    // its text afterwards.
    void type(const char* row) {
        c<TextBox>("Text2")->setText(QString::fromUtf8(row));
        w->SSCommand3_Click();
    }
    // Column k, from 1 to 6, shows its statistics in List(k+2), so select(2, 0) picks the first
    // value row of List4.
    void select(int k, int row) { list(("List" + std::to_string(k + 2)).c_str())->setCurrentIndexRow(row); }

    // A run hands over to the window's events at every look.
    const ManualClock everyPoll{ManualClock::kEveryPoll};
};

TEST_F(Form1Test, WindowAndItsStartState) {
    EXPECT_EQ(w->windowTitle(),
              QString::fromUtf8(" Góltotókulcs ellenőrzés, generálás.") + QString(18, ' ') + "Velmoro-Soft/2010");
    const std::pair<const char*, const char*> captions[] = {
        {"Command3D1", "Kulcs betölt"}, {"Command3D2", "Ellenőrzés"},       {"SSCommand2", "Ellenőrzés - opt"},
        {"SSCommand1", "Opt."},         {"Command3D10", "Meglévő kulcsok"}, {"SSCommand3", "Hozzáad"},
        {"Command3D15", "Mentés"},      {"Command3D4", "Bővít 1"},          {"Command3D9", "Bővít 6"},
        {"Command3D16", "Szűkít 6"},    {"Command3D21", "Szűkít 1"},        {"Command3D14", "T"},
        {"Command3D12", "UNDO 1"},      {"Command3D13", "Tippmix"},         {"Command3D11", "Új kulcs ment"},
        {"Command3D3", "Kilép"}};
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(button(name)->text(), QString::fromUtf8(caption)) << name;
    EXPECT_EQ(label("Label1")->text(), " 1.          2.         3.         4.          5.         6.");
    EXPECT_EQ(label("Label2")->text(), "Hiba:");
    // Form_Load writes "1" into all seven Text1 boxes: the six ranges and the error count.
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(box(i)->text(), "1") << i;
    for (const char* l : {"Label3", "Label4", "Label5", "Label6", "Label7"})
        EXPECT_TRUE(label(l)->text().isEmpty());
    EXPECT_FALSE(c<CheckBox3D>("Check3D1")->isChecked());
    // No list box is kept out of sight to hold data.
    for (const ListBox* l : w->findChildren<ListBox*>())
        EXPECT_FALSE(l->isHidden()) << l->objectName().toStdString();
    // Each widening and narrowing button stands under its column's list.
    for (int k = 1; k <= 6; ++k) {
        // The widen button of column k is Command3D(k+3) and the narrow button Command3D(22-k):
        // column 1 pairs Command3D4 with Command3D21, column 6 pairs Command3D9 with Command3D16,
        // matching the captions above.
        const QRect l = list(("List" + std::to_string(k + 2)).c_str())->geometry();
        const QRect widen = button(("Command3D" + std::to_string(k + 3)).c_str())->geometry();
        const QRect narrow = button(("Command3D" + std::to_string(22 - k)).c_str())->geometry();
        EXPECT_EQ(widen.left(), l.left()) << k;
        EXPECT_GT(widen.top(), l.bottom()) << k;
        EXPECT_EQ(narrow.left(), l.left()) << k;
        EXPECT_GT(narrow.top(), widen.bottom()) << k;
    }
    // "Ellenőrzés - opt" lies in the lower part of the uncovered list.
    EXPECT_TRUE(list("List2")->geometry().contains(button("SSCommand2")->geometry().center()));
    w->Command3D12_Click();  // nothing to undo yet
    // UNDO 1 with no snapshot leaves the empty wheel empty rather than failing.
    EXPECT_TRUE(rows().empty());
}

TEST_F(Form1Test, LoadFillsRowsToSixColumnsAndRefreshesTheStatistics) {
    // Each loaded line is padded with "01" to six columns and the empty last line is dropped, so
    // two rows remain; each range box then holds its column's largest sign: 3 and 2 in the first
    // two, 1 elsewhere.
    load("01 02\r\n03\r\n\r\n");
    EXPECT_EQ(rows(), (Lines{"01 02 01 01 01 01", "03 01 01 01 01 01"}));
    EXPECT_EQ(ranges(), (std::vector<QString>{"3", "2", "1", "1", "1", "1"}));
    EXPECT_EQ(label("Label5")->text(), folder.file("be.txt"));
    EXPECT_EQ(label("Label7")->text(), "2");
    EXPECT_EQ(rows("List3"), (Lines{" 1 1"})) << "value 2 is missing: the list stops after 1";
    // A statistics row pairs a value with how many rows carry it in that column: column 2 has one
    // row with 1 and one with 2, while column 3 has value 1 twice, as List5 shows.
    EXPECT_EQ(rows("List4"), (Lines{" 1 1", " 2 1"}));
    EXPECT_EQ(rows("List5"), (Lines{" 1 2"}));
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& r = dialogs.fileRequests[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.filter, "Minden(*.*)|*.*|Text(*.txt)|*.txt");
    EXPECT_EQ(r.folder, folder.path());
    EXPECT_EQ(w->CMDialog1.fileName(), folder.file("be.txt")) << "the next dialog proposes the file";
    const Lines loaded = rows();
    // Typing a row takes no snapshot, so the undo below goes back to the state the load saved.
    type("07");
    w->Command3D12_Click();
    EXPECT_EQ(rows(), loaded) << "the snapshot is the loaded wheel";
}

TEST_F(Form1Test, MergeAddsTheFileAfterTheWheelAndUndoGivesTheMergedWheelSorted) {
    load("05 01\r\n02\r\n");
    label("Label3")->setText("9");
    list("List2")->addItem(std::string("x"));
    // Check3D1 turns the next load into a merge; List2 and Label3 are filled here to show that the
    // load clears them.
    c<CheckBox3D>("Check3D1")->setChecked(true);
    load("03 02\r\n01\r\n");
    const Lines merged{"05 01 01 01 01 01", "02 01 01 01 01 01", "03 02 01 01 01 01", "01 01 01 01 01 01"};
    EXPECT_EQ(rows(), merged);
    // Ranges cover the merged rows: the largest first-column sign is 05 and the largest
    // second-column sign is 02.
    EXPECT_EQ(ranges()[0], "5");
    EXPECT_EQ(ranges()[1], "2");
    EXPECT_TRUE(rows("List2").empty());
    EXPECT_TRUE(label("Label3")->text().isEmpty());
    w->Command3D12_Click();
    EXPECT_EQ(rows(), (Lines{"01 01 01 01 01 01", "02 01 01 01 01 01", "03 02 01 01 01 01", "05 01 01 01 01 01"}))
        << "the snapshot is the merged wheel, sorted";
    // Check3D1 is still on, so this load merges again: four rows plus two gives six.
    load("03 02\r\n01\r\n");
    EXPECT_EQ(rows().size(), 6u) << "merging the same file again adds its rows again";
    type("07");
    w->Command3D12_Click();
    EXPECT_EQ(rows().size(), 6u) << "UNDO 1 drops the typed row with the rest since the load";
    EXPECT_EQ(rows().front(), "01 01 01 01 01 01");
}

TEST_F(Form1Test, CancelledOrUnreadableLoadChangesNothingButThePathLabel) {
    // A typed row gives the wheel content that a cancelled or failed load must leave alone.
    type("01 01 01 01 01 01");
    w->Command3D1_Click();  // cancelled
    EXPECT_EQ(rows().size(), 1u);
    // The path names a file absent from the folder; the load fails without any message, yet Label5
    // still takes the path.
    dialogs.fileAnswers.push_back(folder.file("nincs.txt"));
    w->Command3D1_Click();
    EXPECT_EQ(label("Label5")->text(), folder.file("nincs.txt"));
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Form1Test, AppendRowTrimsAndRefreshesWithoutSnapshot) {
    w->SSCommand3_Click();  // empty Text2: nothing
    EXPECT_TRUE(rows().empty());
    // Typed rows are trimmed but not padded to six columns, and a row of spaces becomes an empty
    // row; ranges count only the signs the rows carry, so columns with no sign read 0.
    type("  01 03  ");
    type("   ");
    EXPECT_EQ(rows(), (Lines{"01 03", ""}));
    EXPECT_EQ(ranges(), (std::vector<QString>{"1", "3", "0", "0", "0", "0"}));
    EXPECT_EQ(label("Label7")->text(), "2");
    EXPECT_EQ(c<TextBox>("Text2")->text(), "   ") << "the typed row stays for the next press";
    w->Command3D12_Click();
    EXPECT_EQ(rows(), (Lines{"01 03", ""})) << "no snapshot to go back to";
}

TEST_F(Form1Test, ARangeBoxShowsTheLargestSignAsItReads) {
    // The first range box shows ".5" as it stands, while the second column's "02" shows as "2";
    // that column also holds "1.", which List4 counts as value 1.
    type(".5 02");
    type("00 1.");
    EXPECT_EQ(ranges(), (std::vector<QString>{".5", "2", "0", "0", "0", "0"}));
    EXPECT_TRUE(rows("List3").empty()) << ".5 counts as 0, never listed";
    EXPECT_EQ(rows("List4"), (Lines{" 1 1", " 2 1"}));
}

TEST_F(Form1Test, DoubleClickClearsTheBoxes) {
    // A double click empties any Text1 box, including the error count, and Text2 as well.
    QTest::mouseDClick(box(3), Qt::LeftButton);
    EXPECT_TRUE(box(3)->text().isEmpty());
    QTest::mouseDClick(box(6), Qt::LeftButton);
    EXPECT_TRUE(box(6)->text().isEmpty());
    c<TextBox>("Text2")->setText("01");
    QTest::mouseDClick(c<TextBox>("Text2"), Qt::LeftButton);
    EXPECT_TRUE(c<TextBox>("Text2")->text().isEmpty());
}

TEST_F(Form1Test, SaveWheelSortsCutsToTheUsedColumnsAndWritesInOneStep) {
    // This load gives ranges 3, 2 and then 1, so the last column above 1 is the second; the middle
    // row's seventh sign lies outside the six columns.
    load("03 02 01 01 01 01\r\n01 02 01 01 01 01 07\r\n02 01\r\n");
    const QString out = folder.file("ki.txt");
    dialogs.fileAnswers.push_back(out);
    // Saving sorts List1 itself, then writes each row cut to the used width, here two columns or
    // five characters, with CRLF after each line.
    w->Command3D11_Click();
    EXPECT_EQ(rows(), (Lines{"01 02 01 01 01 01 07", "02 01 01 01 01 01", "03 02 01 01 01 01"}));
    EXPECT_EQ(readBytes(out), "01 02\r\n02 01\r\n03 02\r\n");
    const FileRequest& r = dialogs.fileRequests.back();
    EXPECT_TRUE(r.save);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_EQ(r.fileName, "gkulcs.txt");
    EXPECT_EQ(r.filter, "Minden(*.*)|*.*");
    EXPECT_EQ(r.defaultExt, "txt");

    // A fixed column in the middle no longer costs the columns after it.
    setRanges({"3", "1", "3", "3", "3", "3"});
    dialogs.fileAnswers.push_back(out);
    w->Command3D11_Click();
    EXPECT_EQ(readBytes(out), "01 02 01 01 01 01\r\n02 01 01 01 01 01\r\n03 02 01 01 01 01\r\n");
    // Every range 1: the first column stays, never an empty line.
    setRanges({"1", "1", "1", "1", "1", "1"});
    dialogs.fileAnswers.push_back(out);
    w->Command3D11_Click();
    EXPECT_EQ(readBytes(out), "01\r\n02\r\n03\r\n");
}

TEST_F(Form1Test, SaveWheelCancelledLeavesTheWheelSortedAndAFailureIsReported) {
    load("02\r\n01\r\n");
    // Cancelling writes nothing and shows no message, but the sort of List1 stays.
    w->Command3D11_Click();  // cancelled
    EXPECT_EQ(rows(), (Lines{"01 01 01 01 01 01", "02 01 01 01 01 01"}));
    EXPECT_TRUE(dialogs.messages.empty());
    // The folder part of this path does not exist, so writing fails; one critical message naming
    // the path is expected, and no folder may be created on the way.
    const QString bad = folder.file("nincs/ki.txt");
    dialogs.fileAnswers.push_back(bad);
    w->Command3D11_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(dialogs.messages[0].text.contains(bad));
    EXPECT_FALSE(std::filesystem::exists(folder.file("nincs").toStdString()));
}

TEST_F(Form1Test, CoverageCheckListsOutcomesInWalkOrder) {
    type("09 09 09 09 09 09");
    // Ranges 2,1,1,1,1,2 give 2×1×1×1×1×2 = 4 outcomes; with zero errors allowed and the only row
    // carrying 09 everywhere, none is covered, so all four are listed with the last column
    // changing fastest.
    setRanges({"2", "1", "1", "1", "1", "2"});
    setErrors("0");
    w->Command3D2_Click();
    EXPECT_EQ(rows("List2"),
              (Lines{"01 01 01 01 01 01", "01 01 01 01 01 02", "02 01 01 01 01 01", "02 01 01 01 01 02"}));
    // Label3 and Label4 both read 4 here: the size of the space and the outcomes examined, which
    // for a finished walk is the whole space.
    EXPECT_EQ(label("Label3")->text(), "4");
    EXPECT_EQ(label("Label4")->text(), "4");
    EXPECT_EQ(label("Label6")->text(), "4");
    EXPECT_EQ(ranges()[0], "2") << "a check refreshes no statistics";

    // Save the list back as a wheel: only columns 1 to 6 that are in use.
    dialogs.fileAnswers.push_back(folder.file("h.txt"));
    // Command3D15 saves List2, with the save dialog proposing "hkulcs.txt"; the ranges use columns
    // 1 and 6, so all six columns are written.
    w->Command3D15_Click();
    EXPECT_EQ(dialogs.fileRequests.back().fileName, "hkulcs.txt");
    EXPECT_EQ(readBytes(folder.file("h.txt")),
              "01 01 01 01 01 01\r\n01 01 01 01 01 02\r\n02 01 01 01 01 01\r\n02 01 01 01 01 02\r\n");
}

TEST_F(Form1Test, CoverageCheckWithEveryOutcomeCovered) {
    type("01 01 01 01 01 01");
    // 3^6 = 729 outcomes; with 6 errors allowed, the single row covers every one of them.
    setRanges({"3", "3", "3", "3", "3", "3"});
    setErrors("6");
    w->Command3D2_Click();
    EXPECT_EQ(rows("List2"), (Lines{"Nincs hiba !"}));
    EXPECT_EQ(label("Label3")->text(), "729");
    EXPECT_EQ(label("Label4")->text(), "729");
    EXPECT_EQ(label("Label6")->text(), "1");
    // "Mentés" writes the verdict cut to the save width.
    setRanges({"3", "2", "1", "1", "1", "1"});
    dialogs.fileAnswers.push_back(folder.file("h.txt"));
    w->Command3D15_Click();
    EXPECT_EQ(readBytes(folder.file("h.txt")), "Nincs\r\n");
}

// A large wheel with one error allowed: the check walks part of the space
// and then counts the rest. The outcomes examined that the window shows on
// the way only grow, up to the whole space.
TEST_F(Form1Test, TheExaminedCountOnlyGrowsDuringACheck) {
    // A fixed seed gives the same 2000 rows on each run, with signs 1 to 8 in every column.
    std::mt19937 rng(27);
    std::string bytes;
    for (int i = 0; i < 2000; ++i) {
        for (int c = 0; c < 6; ++c)
            bytes += (c ? " 0" : "0") + std::to_string(std::uniform_int_distribution<int>(1, 8)(rng));
        bytes += "\r\n";
    }
    load(bytes);
    // 8^6 = 262144 outcomes with one error allowed; the final Label4 must equal the whole space.
    setRanges({"8", "8", "8", "8", "8", "8"});
    setErrors("1");
    label("Label4")->setText(QString());
    // The window shows the count at every poll, however fast the machine.
    const ManualClock everyPoll(ManualClock::kEveryPoll);
    std::vector<long long> shown;
    QTimer watch;
    // A zero-interval timer fires only when the run hands over to the event loop, so each firing
    // samples Label4 mid-run; a value is recorded only while busy and only when it differs from
    // the last one kept.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString text = label("Label4")->text();
        if (w->busy.isBusy() && !text.isEmpty() && (shown.empty() || shown.back() != text.toLongLong()))
            shown.push_back(text.toLongLong());
    });
    watch.start(0);
    w->Command3D2_Click();
    watch.stop();
    // Non-decreasing samples and more than five distinct values show that the count is displayed
    // as it grows, not only at the end.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GT(shown.size(), 5u);
    EXPECT_EQ(label("Label4")->text(), "262144");
}

TEST_F(Form1Test, ChecksOfAnEmptyWheelChangeNothing) {
    // Old content in List2 and Label4 must survive both checks on an empty wheel.
    list("List2")->addItem(std::string("régi"));
    label("Label4")->setText("régi");
    w->Command3D2_Click();
    w->SSCommand2_Click();
    EXPECT_EQ(rows("List2"), (Lines{"régi"}));
    EXPECT_EQ(label("Label4")->text(), "régi");
    // With List2 not empty, saving still opens the dialog, which gets no answer and is cancelled;
    // after clearing, no dialog opens at all.
    w->Command3D15_Click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    list("List2")->clear();
    w->Command3D15_Click();
    EXPECT_EQ(dialogs.fileRequests.size(), 1u) << "an empty list shows no dialog";
}

TEST_F(Form1Test, QuickCheckLeavesOneVerdictLine) {
    type("01 01 01 01 01 01");
    setRanges({"3", "3", "3", "3", "3", "3"});
    setErrors("0");
    label("Label4")->setText("x");
    label("Label6")->setText("y");
    // With zero errors, the first outcome 01 01 01 01 01 01 matches the row and the second does
    // not, so the quick check gives "Hibás !" and leaves Label4 and Label6 untouched.
    w->SSCommand2_Click();
    EXPECT_EQ(rows("List2"), (Lines{"Hibás !"}));
    EXPECT_EQ(label("Label3")->text(), "729");
    EXPECT_EQ(label("Label4")->text(), "x") << "the first outcome is covered, the second is not: below 100";
    EXPECT_EQ(label("Label6")->text(), "y");
    setErrors("6");
    // With six errors every outcome is covered, so the quick check runs through all 729 and fills
    // Label4 and Label6 as the full check does.
    w->SSCommand2_Click();
    EXPECT_EQ(rows("List2"), (Lines{"Nincs hiba !"}));
    EXPECT_EQ(label("Label4")->text(), "729");
    EXPECT_EQ(label("Label6")->text(), "1");
}

TEST_F(Form1Test, GreedyReduceKeepsLaterDuplicatesAndRunsTheClosingCheck) {
    // This load gives first-column range 3 and 1 elsewhere, so three outcomes. Each row is tried
    // in order and left out when the rest still cover everything: the first 01 goes because the
    // later 01 covers it, leaving 02, 01, 03.
    load("01\r\n02\r\n01\r\n03\r\n");
    setErrors("0");
    w->SSCommand1_Click();
    EXPECT_EQ(rows(), (Lines{"02 01 01 01 01 01", "01 01 01 01 01 01", "03 01 01 01 01 01"}));
    EXPECT_EQ(label("Label7")->text(), "3");
    EXPECT_EQ(rows("List2"), (Lines{"Nincs hiba !"}));
    EXPECT_EQ(label("Label6")->text(), "1");
    // The statistics describe the wheel as it was before.
    EXPECT_EQ(rows("List3"), (Lines{" 1 2", " 2 1", " 3 1"}));
    // After the run, the buttons held off during it are enabled again.
    for (const char* b : {"Command3D1", "SSCommand1", "Command3D12"})
        EXPECT_TRUE(button(b)->isEnabled()) << b;
}

TEST_F(Form1Test, GreedyReduceNeverRemovesTheLastRowAndKeepsAWheelWithAGap) {
    load("01\r\n02\r\n03\r\n");
    // Six errors let any single row cover the whole space, so 01 and then 02 leave; 03 stays
    // because the reduction never removes the last row.
    setErrors("6");
    w->SSCommand1_Click();
    EXPECT_EQ(rows(), (Lines{"03 01 01 01 01 01"}));
    EXPECT_EQ(label("Label7")->text(), "1");

    load("01\r\n02\r\n");
    // First-column range 3 with rows 01 and 02 leaves outcome 03 uncovered, so no row can leave
    // and the closing check lists 03 in List2.
    setRanges({"3", "1", "1", "1", "1", "1"});
    setErrors("0");
    w->SSCommand1_Click();
    EXPECT_EQ(rows(), (Lines{"01 01 01 01 01 01", "02 01 01 01 01 01"}));
    EXPECT_EQ(rows("List2"), (Lines{"03 01 01 01 01 01"}));

    // After Form_Load again, the reduction shows a row count of 0.
    w->Form_Load();
    w->SSCommand1_Click();
    EXPECT_EQ(label("Label7")->text(), "0");
}

TEST_F(Form1Test, AnEmptiedRangeBoxDoesNotLetTheReductionStripTheWheel) {
    load("01\r\n02\r\n03\r\n");
    // The emptied third box makes the space empty; the reduction refuses with a critical message
    // and keeps all three rows.
    QTest::mouseDClick(box(2), Qt::LeftButton);
    w->SSCommand1_Click();
    EXPECT_EQ(rows().size(), 3u);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("Hibás tartomány megadás - nincs ellenőrizhető eset !"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    // The check itself still reads such a box as an empty space.
    w->Command3D2_Click();
    // Read as 0, the emptied box makes the product of the ranges 0: no outcome, no error, and both
    // counts 0.
    EXPECT_EQ(rows("List2"), (Lines{"Nincs hiba !"}));
    EXPECT_EQ(label("Label3")->text(), "0");
    EXPECT_EQ(label("Label4")->text(), "0");
}

TEST_F(Form1Test, TheReductionHoldsTheWheelButtonsOffAndCanBeStopped) {
    load("01\r\n02\r\n03\r\n01\r\n02\r\n03\r\n");
    setErrors("0");
    bool heldOff = false;
    bool catalogueFree = false;
    // The single shot runs at the reduction's first hand-over to the event loop, so it sees the
    // window mid-run; it records which buttons are held, tries a held button, then asks the run to
    // stop.
    QTimer::singleShot(0, w.get(), [&] {
        heldOff = !button("Command3D1")->isEnabled() && !button("SSCommand3")->isEnabled() &&
                  !button("Command3D12")->isEnabled() && !button("Command3D4")->isEnabled() && box(0)->isReadOnly();
        catalogueFree = button("Command3D10")->isEnabled() && button("Command3D3")->isEnabled();
        // A click on a held button does nothing.
        c<TextBox>("Text2")->setText("09");
        button("SSCommand3")->click();
        w->busy.requestStop();
    });
    w->SSCommand1_Click();
    EXPECT_TRUE(heldOff);
    EXPECT_TRUE(catalogueFree);
    // The held click added nothing, so at most the six loaded rows remain. At least three stay,
    // because with zero errors each of the values 01 to 03 must keep a row.
    EXPECT_LT(rows().size(), 7u) << "no row was typed in between";
    EXPECT_GE(rows().size(), 3u);
    EXPECT_TRUE(button("Command3D1")->isEnabled());
    EXPECT_FALSE(box(0)->isReadOnly());
}

// What the window shows each time the reduction hands over: Label7 the
// position of the row on trial plus one, List1 the wheel without the rows
// left out so far, List2 the last trial's verdict. Every state seen is one
// of the states between two trials, in order, and the trials show one by
// one.
TEST_F(Form1Test, TheReductionShowsEachTrialAsItEnds) {
    // Forty random rows of three signs from a fixed seed; the load pads the other three columns
    // with 01.
    std::mt19937 rng(25);
    std::string bytes;
    for (int i = 0; i < 40; ++i)
        bytes += "0" + std::to_string(std::uniform_int_distribution<int>(1, 3)(rng)) + " 0" +
                 std::to_string(std::uniform_int_distribution<int>(1, 3)(rng)) + " 0" +
                 std::to_string(std::uniform_int_distribution<int>(1, 2)(rng)) + "\r\n";
    load(bytes);
    setErrors("1");
    const Lines before = rows();
    std::vector<RowSigns> signs;
    for (const std::string& row : before)
        signs.push_back(rowSigns(row));
    std::vector<test::PlainTrial> trials;
    // The reference reduction runs over the same signs with ranges 3,3,2,1,1,1 and one error,
    // recording each trial's row, position, whether it was left out and whether it ran a check.
    test::plainReduce(signs, {3, 3, 2, 1, 1, 1}, 1, &trials);
    struct State {
        QString label7;
        Lines wheel;
        Lines verdict;
    };
    std::vector<State> expected;
    std::vector<bool> gone(before.size(), false);
    Lines verdict;
    // For each trial, the expected on-screen state is the one before it ends: Label7 as a space
    // then position+1, the rows not yet left out, and the verdict of the last trial that ran a
    // check. A left-out row gives "Nincs hiba !" and a kept, checked row gives "Hibás !".
    for (const test::PlainTrial& t : trials) {
        Lines wheel;
        for (std::size_t i = 0; i < before.size(); ++i)
            if (!gone[i])
                wheel.push_back(before[i]);
        expected.push_back({" " + QString::number(t.position + 1), wheel, verdict});
        if (t.leftOut)
            gone[t.row] = true;
        if (t.checked)
            verdict = {t.leftOut ? "Nincs hiba !" : "Hibás !"};
    }
    // More than five removals make the run long enough to be sampled several times.
    ASSERT_GT(std::count(gone.begin(), gone.end(), true), 5);

    std::vector<std::size_t> seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The trials, not the closing check.
        if (!w->busy.isBusy() || !label("Label7")->text().startsWith(' '))
            return;
        const State now{label("Label7")->text(), rows(), rows("List2")};
        // Each sample must match one expected state exactly, and its index is recorded.
        const auto at = std::find_if(expected.begin(), expected.end(), [&](const State& e) {
            return e.label7 == now.label7 && e.wheel == now.wheel && e.verdict == now.verdict;
        });
        ASSERT_NE(at, expected.end()) << now.label7.toStdString() << " with " << now.wheel.size() << " rows";
        seen.push_back(static_cast<std::size_t>(at - expected.begin()));
    });
    watch.start(0);
    w->SSCommand1_Click();
    watch.stop();
    // Sorted indices mean the states appear in trial order; more than half the trials being seen
    // means the window updates per trial.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(std::set<std::size_t>(seen.begin(), seen.end()).size(), trials.size() / 2);
    // The end: the reduced wheel, its row count, the closing check.
    Lines kept;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!gone[i])
            kept.push_back(before[i]);
    EXPECT_EQ(rows(), kept);
    // After the run, Label7 carries the plain row count, without the leading space used during
    // trials.
    EXPECT_EQ(label("Label7")->text(), QString::number(rows().size()));
    EXPECT_EQ(rows("List2"), (Lines{"Nincs hiba !"}));
}

// A check, a reduction and an import that run for a while say in the top
// line that Esc stops them, and give the line its path back at the end.
TEST_F(Form1Test, ALongRunSaysThatEscStopsIt) {
    // A zero delay makes the hint show at the first hand-over instead of after a pause.
    w->stopHintMs = 0;
    load("01\r\n02\r\n03\r\n");
    const QString path = label("Label5")->text();
    setErrors("0");
    const QString hint = QString::fromUtf8("Fut - az Esc billentyű megállítja.");
    // The full check, the quick check and the reduction must each show the hint mid-run and
    // restore Label5 to the loaded path afterwards.
    for (void (Form1::*run)() : {&Form1::Command3D2_Click, &Form1::SSCommand2_Click, &Form1::SSCommand1_Click}) {
        QString during;
        QTimer::singleShot(0, w.get(), [&] { during = label("Label5")->text(); });
        (w.get()->*run)();
        EXPECT_EQ(during, hint);
        EXPECT_EQ(label("Label5")->text(), path);
    }
    std::string line;
    // One line of 200000 "1234D " tokens becomes one row of 200000 "02" signs, long enough for the
    // import to hand over while running; the second line becomes 03, padded to six columns.
    for (int i = 0; i < 200000; ++i)
        line += "1234D ";
    writeBytes(folder.file("nagy.txt"), line + "\r\n1234V\r\n");
    dialogs.fileAnswers.push_back(folder.file("nagy.txt"));
    QString during;
    QTimer::singleShot(0, w.get(), [&] { during = label("Label5")->text(); });
    w->Command3D13_Click();
    EXPECT_EQ(during, hint);
    EXPECT_EQ(label("Label5")->text(), folder.file("nagy.txt"));
    ASSERT_EQ(rows().size(), 2u);
    std::string longRow = "02";
    for (int i = 1; i < 200000; ++i)
        longRow += " 02";
    EXPECT_EQ(rows()[0], longRow);
    EXPECT_EQ(rows()[1], "03 01 01 01 01 01");
}

TEST_F(Form1Test, EscEndsAnImportWithTheWheelAsItWas) {
    load("05\r\n");
    const Lines before = rows();
    writeBytes(folder.file("tipp.txt"), "1234H\r\n1234D\r\n1234V\r\n");
    dialogs.fileAnswers.push_back(folder.file("tipp.txt"));
    // The window must be shown and active so that the Esc key event reaches it during the import.
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTimer::singleShot(0, w.get(), [&] { QTest::keyClick(w.get(), Qt::Key_Escape); });
    w->Command3D13_Click();
    // Esc leaves the wheel, ranges and snapshot as they were before the import, and the import
    // button is enabled again.
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(ranges()[0], "5");
    EXPECT_TRUE(button("Command3D13")->isEnabled());
    type("07");
    w->Command3D12_Click();
    EXPECT_EQ(rows(), before) << "the snapshot is still the loaded wheel";
}

TEST_F(Form1Test, AHugeCheckAsksFirstAndCanBeStopped) {
    type("01 01 01 01 01 01");
    // 99^6 = 941480149401 outcomes trigger an OK/Cancel question stating the count before any walk
    // starts.
    setRanges({"99", "99", "99", "99", "99", "99"});
    list("List2")->addItem(std::string("régi"));
    dialogs.messageAnswer = MsgResult::Cancel;
    w->Command3D2_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("941480149401 eset"));
    EXPECT_EQ(rows("List2"), (Lines{"régi"})) << "cancelled: nothing changes";

    dialogs.messageAnswer = MsgResult::Ok;
    // With OK the walk starts and the stop comes at its first hand-over; Label3 still shows the
    // size, but Label6 stays empty and no clean verdict appears.
    QTimer::singleShot(0, w.get(), [&] { w->busy.requestStop(); });
    w->Command3D2_Click();
    EXPECT_EQ(label("Label3")->text(), "941480149401");
    EXPECT_TRUE(label("Label6")->text().isEmpty()) << "a stopped walk gives no verdict";
    EXPECT_NE(rows("List2"), (Lines{"Nincs hiba !"}));
}

TEST_F(Form1Test, KilepEndsTheProgramAndStopsARun) {
    // The spy counts endProgram emissions, one per press of Command3D3.
    QSignalSpy spy(w.get(), &Form1::endProgram);
    w->Command3D3_Click();
    EXPECT_EQ(spy.count(), 1);

    // During a check too long to finish: the walk stops, with no verdict.
    type("01 01 01 01 01 01");
    setRanges({"99", "99", "99", "99", "99", "99"});
    // Pressed mid-walk, the button emits again and the walk stops, leaving the window not busy.
    QTimer::singleShot(0, w.get(), [&] { button("Command3D3")->click(); });
    w->Command3D2_Click();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_FALSE(w->busy.isBusy());
    EXPECT_EQ(label("Label3")->text(), "941480149401");
    EXPECT_TRUE(label("Label6")->text().isEmpty()) << "a stopped walk gives no verdict";
}

TEST_F(Form1Test, TheCatalogueOpensOnceBesideTheWindow) {
    // No catalogue window exists until Command3D10 is first pressed.
    EXPECT_EQ(w->catalogueWindow(), nullptr);
    w->Command3D10_Click();
    Gyari* g = w->catalogueWindow();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isModal());
    w->Command3D10_Click();
    EXPECT_EQ(w->catalogueWindow(), g) << "never a second one";
    // Closing the catalogue clears the pointer the window returns.
    g->close();
    EXPECT_EQ(w->catalogueWindow(), nullptr);
}

TEST_F(Form1Test, TheCataloguesChoiceIsTheNextLoadsProposedName) {
    // The catalogue reads gtippek.inf from the test folder; choosing its first line makes the
    // first field, gk13.txt, the name the next file dialog proposes.
    writeBytes(folder.file("gtippek.inf"), "gk13.txt    13 meccs\r\n");
    w->Command3D10_Click();
    Gyari* g = w->catalogueWindow();
    ASSERT_NE(g, nullptr);
    auto* catalogue = control<ListBox>(g, "List1");
    catalogue->setCurrentIndexRow(0);
    g->List1_Click();
    w->Command3D1_Click();  // cancelled, but the dialog proposed the name
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].fileName, "gk13.txt");
}

TEST_F(Form1Test, TheWheelTakesAtMostTheRowsItsListShows) {
    std::string bytes;
    // 32737 lines, one above the list's cap: the load keeps 32736 rows and reports this once;
    // typing another row is refused with a second message.
    for (int i = 0; i < 32737; ++i)
        bytes += "01\r\n";
    load(bytes);
    EXPECT_EQ(list("List1")->count(), 32736);
    EXPECT_EQ(label("Label7")->text(), "32736");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("Legfeljebb 32736 soros kulcs kezelhető !"));
    type("02");
    EXPECT_EQ(list("List1")->count(), 32736);
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

// ---- Widening and narrowing

TEST_F(Form1Test, WideningCopiesTheSelectedSignsRowsWithTheNextSign) {
    // Column 2 has values 1 and 2, so its range is 2. Selecting value 1 copies each row with 1 in
    // column 2, with that sign set to range+1 = 03, appends the copies after the wheel and raises
    // the range to 3.
    load("01 01 01 01 01 01\r\n01 02 01 01 01 01\r\n02 01 01 01 01 01\r\n");
    const Lines before = rows();
    ASSERT_EQ(ranges()[1], "2");
    select(2, 0);  // value 1 in List4
    w->Command3D5_Click();
    EXPECT_EQ(rows(), (Lines{"01 01 01 01 01 01", "01 02 01 01 01 01", "02 01 01 01 01 01", "01 03 01 01 01 01",
                             "02 03 01 01 01 01"}));
    EXPECT_EQ(ranges()[1], "3");
    EXPECT_EQ(rows("List4"), (Lines{" 1 2", " 2 1", " 3 2"}));
    // The refresh clears the selection, so a second press does nothing.
    w->Command3D5_Click();
    EXPECT_EQ(rows().size(), 5u) << "no item is selected after the refresh";
    w->Command3D12_Click();
    EXPECT_EQ(rows(), before) << "the snapshot is the wheel before the widening";
    select(2, 0);
    w->Command3D5_Click();
    ASSERT_EQ(rows().size(), 5u);

    // A second widening with a new selection, then UNDO 1: the wheel after
    // the first one, sorted.
    const Lines afterFirst = rows();
    // Value 3 is the third List4 row; its two rows are copied with 04, giving seven rows and range
    // 4. UNDO 1 then returns the five-row wheel from after the first widening, sorted.
    select(2, 2);  // value 3
    w->Command3D5_Click();
    EXPECT_EQ(rows().size(), 7u);
    EXPECT_EQ(ranges()[1], "4");
    w->Command3D12_Click();
    EXPECT_EQ(rows(), (Lines{"01 01 01 01 01 01", "01 02 01 01 01 01", "01 03 01 01 01 01", "02 01 01 01 01 01",
                             "02 03 01 01 01 01"}));
    // A second UNDO 1 restores the same snapshot again, not an older one.
    w->Command3D12_Click();
    EXPECT_EQ(rows().size(), 5u) << "the same wheel again";
}

TEST_F(Form1Test, WideningWithoutSelectionOrPastSign99ChangesNothing) {
    load("01 01\r\n");
    type("02");  // a row the load's snapshot does not hold
    w->Command3D4_Click();
    EXPECT_EQ(rows().size(), 2u);
    select(1, 0);
    // With range 99 the next sign would be 100, so the widening is refused with a message.
    box(0)->setText("99");
    w->Command3D4_Click();
    EXPECT_EQ(rows().size(), 2u);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("Hibás bővítés: a jel csak 01 és 99 között lehet !"));
    w->Command3D12_Click();
    EXPECT_EQ(rows(), (Lines{"01 01 01 01 01 01"})) << "neither took a snapshot";
    select(1, 0);
    box(0)->setText("");
    w->Command3D4_Click();
    EXPECT_EQ(rows(), (Lines{"01 01 01 01 01 01", "01 01 01 01 01 01"})) << "an empty box counts 0: new sign 01";
}

TEST_F(Form1Test, NarrowingWorkedExample) {
    // Narrowing value 2 in column 2 removes the row 02 02 and moves every larger value in that
    // column down by one, 03→02 and 04→03, leaving three rows and ranges 2,3,2,1,1,1.
    load("01 01 01 01 01 01\r\n02 02 01 01 01 01\r\n01 03 02 01 01 01\r\n02 04 01 01 01 01\r\n");
    const Lines before = rows();
    w->Command3D20_Click();
    EXPECT_EQ(rows(), before) << "nothing selected";
    select(2, 1);  // value 2 in List4
    w->Command3D20_Click();
    const Lines after{"01 01 01 01 01 01", "01 02 02 01 01 01", "02 03 01 01 01 01"};
    EXPECT_EQ(rows(), after);
    EXPECT_EQ(ranges(), (std::vector<QString>{"2", "3", "2", "1", "1", "1"}));
    EXPECT_EQ(label("Label7")->text(), "3");
    w->Command3D12_Click();
    EXPECT_EQ(rows(), sortedCopy(before));
}

TEST_F(Form1Test, NarrowingAfterAReductionGoesByValue) {
    load("01 01\r\n02 01\r\n03 01\r\n04 01\r\n03 01\r\n");
    setRanges({"4", "1", "1", "1", "1", "1"});
    setErrors("0");
    w->SSCommand1_Click();  // drops the first 03
    ASSERT_EQ(rows().size(), 4u);
    // The lists still show the wheel before the reduction; narrow value 3.
    ASSERT_EQ(rows("List3"), (Lines{" 1 1", " 2 1", " 3 2", " 4 1"}));
    // Value 3 is the third List3 row; the narrowing removes the remaining 03 row and turns 04 into
    // 03, so the range becomes 3.
    select(1, 2);
    w->Command3D21_Click();
    EXPECT_EQ(rows(), (Lines{"01 01 01 01 01 01", "02 01 01 01 01 01", "03 01 01 01 01 01"}));
    EXPECT_EQ(ranges()[0], "3");

    // A value no row carries any more: nothing leaves, the values above it
    // still move down.
    load("01\r\n02\r\n03\r\n");
    select(1, 1);
    list("List1")->removeItem(1);  // as a reduction would have
    w->Command3D21_Click();
    EXPECT_EQ(rows(), (Lines{"01 01 01 01 01 01", "02 01 01 01 01 01"}));
}

// ---- Tippmix import and file deletion

TEST_F(Form1Test, TippmixImportReplacesTheWheel) {
    load("05 05\r\n");
    c<CheckBox3D>("Check3D1")->setChecked(true);
    // A check before the import fills Label4, which the import must leave as it was.
    w->Command3D2_Click();
    const QString checkedLabel = label("Label4")->text();
    // The first line maps H, D and V to 01, 02 and 03 in order; the asserted rows show what the
    // other lines become, the comma line yielding two rows.
    writeBytes(folder.file("tipp.txt"), "1234H 5678D 9012V\r\n1234h 5678d\r\n1234V,1234D\r\n");
    dialogs.fileAnswers.push_back(folder.file("tipp.txt"));
    // Even with Check3D1 on, the import replaces the wheel, and it clears List2.
    w->Command3D13_Click();
    EXPECT_EQ(rows(), (Lines{"01 02 03 01 01 01", "01 01 01 01 01 01", "03 01 01 01 01 01", "02 01 01 01 01 01"}));
    EXPECT_EQ(ranges(), (std::vector<QString>{"3", "2", "3", "1", "1", "1"}));
    EXPECT_EQ(rows("List3"), (Lines{" 1 2", " 2 1", " 3 1"}));
    EXPECT_EQ(rows("List4"), (Lines{" 1 3", " 2 1"}));
    EXPECT_EQ(label("Label5")->text(), folder.file("tipp.txt"));
    EXPECT_EQ(label("Label7")->text(), "4");
    EXPECT_TRUE(rows("List2").empty());
    EXPECT_EQ(label("Label4")->text(), checkedLabel) << "the check's labels keep what they showed";
    // UNDO 1 shows that the import took a snapshot: the imported wheel, sorted.
    w->Command3D12_Click();
    EXPECT_EQ(rows(), (Lines{"01 01 01 01 01 01", "01 02 03 01 01 01", "02 01 01 01 01 01", "03 01 01 01 01 01"}));

    // An empty file imports as an empty wheel with every range 0.
    writeBytes(folder.file("ures.txt"), "");
    dialogs.fileAnswers.push_back(folder.file("ures.txt"));
    w->Command3D13_Click();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(ranges(), (std::vector<QString>{"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(label("Label7")->text(), "0");
}

TEST_F(Form1Test, DeleteFileAsksAndReportsAFailure) {
    writeBytes(folder.file("torol.txt"), "x");
    dialogs.fileAnswers.push_back(folder.file("torol.txt"));
    // Cancel on the confirmation keeps the file; the question names the path.
    dialogs.messageAnswer = MsgResult::Cancel;
    w->Command3D14_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("Biztos, hogy törölni akarja a ") + folder.file("torol.txt"));
    EXPECT_EQ(dialogs.messages[0].title, "Velmoro-Soft/2010");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(readBytes(folder.file("torol.txt")), "x");
    EXPECT_EQ(w->CMDialog1.fileName(), folder.file("torol.txt")) << "the next dialog proposes the same name";

    dialogs.messageAnswer = MsgResult::Ok;
    dialogs.fileAnswers.push_back(folder.file("torol.txt"));
    // OK deletes the file and clears the proposed name; the only message added is the question.
    w->Command3D14_Click();
    EXPECT_FALSE(QFile::exists(folder.file("torol.txt")));
    EXPECT_TRUE(w->CMDialog1.fileName().isEmpty());
    EXPECT_EQ(dialogs.messages.size(), 2u);

    dialogs.fileAnswers.push_back(folder.file("torol.txt"));  // gone by now
    // Deleting a file that is already gone asks first, then reports the failure with the path as
    // its title.
    w->Command3D14_Click();
    ASSERT_EQ(dialogs.messages.size(), 4u);
    EXPECT_EQ(dialogs.messages[3].text, QString::fromUtf8("Sikertelen törlés"));
    EXPECT_EQ(dialogs.messages[3].title, folder.file("torol.txt"));
    EXPECT_EQ(dialogs.messages[3].icon, MsgIcon::Critical);
    EXPECT_TRUE(w->CMDialog1.fileName().isEmpty());

    // A folder is never removed.
    QDir(folder.path()).mkdir("mappa");
    dialogs.fileAnswers.push_back(folder.file("mappa"));
    w->Command3D14_Click();
    EXPECT_TRUE(QDir(folder.file("mappa")).exists());
    EXPECT_EQ(dialogs.messages.back().text, QString::fromUtf8("Sikertelen törlés"));
}

}  // namespace
}  // namespace goaltoto
