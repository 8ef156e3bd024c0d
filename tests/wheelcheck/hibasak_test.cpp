#include "wheelcheck/rowaudit/hibasak.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>

#include "../support/window_test.h"
#include "common/ui/busy.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/progressbar.h"
#include "common/ui/widgets.h"

namespace wheelcheck {
namespace {

using namespace suite::ui;
using suite::ui::test::writeBytes;
using Lines = std::vector<std::string>;

// The check buttons in order of k = 2..15.
const char* const kCheckButtons[] = {"Command3D18", "Command3D10", "Command3D9",  "Command3D4", "Command3D1",
                                     "Command3D5",  "Command3D6",  "Command3D7",  "Command3D8", "Command3D13",
                                     "Command3D14", "Command3D17", "Command3D16", "Command3D19"};

const char* checkButton(int k) { return kCheckButtons[k - 2]; }

// Nine disjoint rows over 1..90: at 15 hits a walk far too long to finish.
std::string endlessWheel() {
    std::string text;
    for (int r = 0; r < 9; ++r) {
        for (int j = 1; j <= 10; ++j) {
            const int v = r * 10 + j;
            text += (j > 1 ? " " : "") + std::string(v < 10 ? "0" : "") + std::to_string(v);
        }
        text += "\r\n";
    }
    return text;
}

class RowauditTest : public suite::ui::test::WindowTest<Hibasak> {
protected:
    void SetUp() override {
        make();
        QObject::connect(w.get(), &Hibasak::endProgram, [this] { ++ended; });
        List1 = list("List1");
        List2 = list("List2");
        Picture2 = c<ProgressBar>("Picture2");
        Label1 = label("Label1");
        Label2 = label("Label2");
        Label6 = label("Label6");
    }
    // Loads a wheel file of these bytes through "Betölt".
    void load(const std::string& bytes) {
        dialogs.fileAnswer = writeFile("kulcs.txt", bytes);
        button("Command3D2")->click();
    }
    void run(int k) { button(checkButton(k))->click(); }
    // Runs `action` at the window's first hand-over of events.
    static void duringRun(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

    // Hand over to the window's events at every poll, so that clicks
    // queued by a test land inside a running check.
    const suite::ui::ManualClock everyPoll{suite::ui::ManualClock::kEveryPoll};
    int ended = 0;
    ListBox* List1;
    ListBox* List2;
    ProgressBar* Picture2;
    Label* Label1;
    Label* Label2;
    Label* Label6;
};

TEST_F(RowauditTest, WindowHasItsCaptionsAndStartState) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Tételes ellenőrzés - Kenó, Lottó                 Velmoro-Soft/2010"));
    for (int k = 2; k <= 15; ++k) {
        EXPECT_EQ(button(checkButton(k))->text(), QString::number(k));
        EXPECT_EQ(button(checkButton(k))->toolTip(), QStringLiteral(" Ennyi számot találtam el "));
    }
    EXPECT_EQ(button("Command3D2")->text(), "Betölt");
    EXPECT_EQ(button("Command3D12")->text(), "Állj");
    EXPECT_EQ(button("Command3D3")->text(), "Kilépés");
    const std::pair<const char*, const char*> labels[] = {
        {"Label3", "találat   db."}, {"Label5", "tételsz.:"}, {"Label4", "szám db.:"}, {"Label7", "típus:"}};
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(control<Label>(w.get(), name)->text(), QString::fromUtf8(caption));
    for (Label* l : {Label1, Label2, Label6})
        EXPECT_TRUE(l->text().isEmpty());
    EXPECT_EQ(List1->count() + List2->count(), 0);
    EXPECT_FALSE(w->isBusy());
    EXPECT_EQ(w->wheel.numberCount, 0);
}

TEST_F(RowauditTest, LoadListsTheRowsAndShowsTheCounts) {
    load("\"01 02 03 04 05\"\r\n 03 04 05 06 07\r\n05 06 07 08 09 \r\n03 03 04 05 06 07\r\n");
    EXPECT_EQ(List1->items(), (Lines{" 01 02 03 04 05", " 03 04 05 06 07", " 05 06 07 08 09", " 03 03 04 05 06 07"}));
    EXPECT_EQ(Label1->text(), "4");
    EXPECT_EQ(Label2->text(), "9");
    EXPECT_EQ(Label6->text(), "6");
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& open = dialogs.fileRequests[0];
    EXPECT_FALSE(open.save);
    EXPECT_EQ(open.folder, programFolderText());
    EXPECT_EQ(open.filter, "Minden(*.*)|*.*");
    EXPECT_EQ(open.filterIndex, 1);
    EXPECT_TRUE(dialogs.messages.empty());

    // An empty file: an empty wheel, counted, on which no check runs.
    load("");
    EXPECT_EQ(List1->count(), 0);
    EXPECT_EQ(Label1->text(), "0");
    EXPECT_EQ(Label2->text(), "0");
    run(2);
    EXPECT_EQ(List2->count(), 0);
    EXPECT_FALSE(Picture2->drawn());
}

// Each refusal says why: a faulty line, a wheel longer than the list, a
// row longer than the table. The display is cleared either way.
TEST_F(RowauditTest, RefusedWheelSaysWhyAndTheOldWheelGoesWithIt) {
    std::string longWheel;
    for (int i = 0; i < 40500; ++i)
        longWheel += "01 02 03 04 05\r\n";
    const std::pair<std::string, const char*> cases[] = {
        {"01 02 03\r\n05\r\n", "Hibás KENO, LOTTÓ kulcsformátum !"},
        {"1 02 03\r\n", "Hibás KENO, LOTTÓ kulcsformátum !"},
        {longWheel, "Legfeljebb 32736 soros kulcs kezelhető !"},
        {"01 02 03\r\n01 02 03 04 05 06 07 08 09 10 11\r\n",
         "A kulcs 2. sorában 10-nél több szám van: legfeljebb 10 számos sor ellenőrizhető !"},
    };
    for (const auto& [bytes, text] : cases) {
        const std::string name = bytes.substr(0, 40);
        load("01 02 03\r\n04 05 06\r\n01 04 05\r\n");
        run(3);
        ASSERT_EQ(List2->count(), 3);
        dialogs.messages.clear();
        load(bytes);
        ASSERT_EQ(dialogs.messages.size(), 1u) << name;
        EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(text)) << name;
        EXPECT_EQ(dialogs.messages[0].title, "Velmoro-soft/2002");
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);
        EXPECT_EQ(List1->count() + List2->count(), 0);
        for (Label* l : {Label1, Label2, Label6})
            EXPECT_TRUE(l->text().isEmpty());
        EXPECT_FALSE(Picture2->drawn());
        // No check runs on the wheel the window no longer shows.
        run(3);
        EXPECT_EQ(List2->count(), 0);
        EXPECT_FALSE(Picture2->drawn());
    }
}

TEST_F(RowauditTest, CancelledOrUnreadableLoadChangesNothing) {
    load("01 02 03\r\n04 05 06\r\n01 04 05\r\n");
    run(3);
    dialogs.fileAnswer.reset();
    button("Command3D2")->click();
    dialogs.fileAnswer = folder.file("missing.txt");
    button("Command3D2")->click();
    EXPECT_EQ(dialogs.fileRequests.size(), 3u);
    EXPECT_EQ(List1->count(), 3);
    EXPECT_EQ(List2->count(), 3);
    EXPECT_EQ(Label1->text(), "3");
    EXPECT_EQ(Picture2->text(), "100%");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RowauditTest, ChecksListTheGuarantee) {
    struct Case {
        std::string wheel;
        int k;
        Lines lines;
    };
    const std::string four = "01 02 03\r\n04 05 06\r\n01 04 05\r\n02 03 06\r\n";
    const Case cases[] = {
        {"01 02 03\r\n04 05 06\r\n01 04 05\r\n", 3, {"  3    0", "  2    1", "  1    1"}},
        {four, 2, {"  3    0", "  2    0", "  1    4"}},
        // Exactly k numbers: the one set.
        {four, 6, {"  3    4", "  2    0", "  1    0"}},
        // Every pair of 1..7 in exactly one row.
        {"01 02 04\r\n02 03 05\r\n03 04 06\r\n04 05 07\r\n05 06 01\r\n06 07 02\r\n07 01 03\r\n",
         2,
         {"  3    0", "  2    1", "  1    4"}},
        {"01 02 04\r\n02 03 05\r\n03 04 06\r\n04 05 07\r\n05 06 01\r\n06 07 02\r\n07 01 03\r\n",
         3,
         {"  3    0", "  2    3", "  1    3"}},
        // Numbers 11..20: the sets come from 1..10 and never score.
        {"11 12 13\r\n14 15 16\r\n17 18 19\r\n20 11 12\r\n", 2, {"  3    0", "  2    0", "  1    0"}},
    };
    for (const Case& c : cases) {
        load(c.wheel);
        run(c.k);
        EXPECT_EQ(List2->items(), c.lines) << c.wheel << " k " << c.k;
        EXPECT_EQ(Picture2->text(), "100%");
        EXPECT_FALSE(w->isBusy());
    }
    // Fewer numbers than k: nothing happens, the list and the bar stay.
    run(7);
    EXPECT_EQ(List2->items(), cases[5].lines);
    EXPECT_EQ(Picture2->text(), "100%");
}

TEST_F(RowauditTest, CountsPast9999AreListedWhole) {
    std::string bytes;
    for (int i = 0; i < 10000; ++i)
        bytes += "01 02\r\n";
    for (int i = 0; i < 9999; ++i)
        bytes += "01 03\r\n";
    for (int i = 0; i < 10001; ++i)
        bytes += "02 03\r\n";
    load(bytes);
    EXPECT_EQ(Label1->text(), "30000");
    run(2);
    EXPECT_EQ(List2->items(), (Lines{"  2    9999", "  1    20001"}));
}

// A total past 32 bits, C(60, 8): the bar still shows the true share.
TEST_F(RowauditTest, ProgressBarShowsATrueShareOfA64BitTotal) {
    const std::int64_t total = subsetCount(60, 8);
    w->setProgressTotal(total);
    EXPECT_EQ(w->progressTotal, total);
    w->DrawProgress(total / 4);
    EXPECT_EQ(Picture2->text(), "25%");
    w->DrawProgress(total);
    EXPECT_EQ(Picture2->text(), "100%");
    w->setProgressTotal(20);
    w->DrawProgress(5);
    EXPECT_EQ(Picture2->text(), "25%");
}

TEST_F(RowauditTest, StopEndsTheCheckWithNothingListed) {
    load(endlessWheel());
    EXPECT_EQ(Label2->text(), "90");
    for (const unsigned threads : {1u, 0u}) {
        w->checkOptions.threads = threads;
        int handovers = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (++handovers == 3)
                button("Command3D12")->click();
        });
        poll.start(0);
        run(15);
        poll.stop();
        EXPECT_GE(handovers, 3);
        EXPECT_EQ(List2->count(), 0);
        EXPECT_FALSE(w->isBusy());
        EXPECT_TRUE(Picture2->drawn());
        EXPECT_EQ(w->progressTotal, subsetCount(90, 15));
    }
    // The next check starts afresh.
    load("01 02 03\r\n04 05 06\r\n01 04 05\r\n");
    run(3);
    EXPECT_EQ(List2->items(), (Lines{"  3    0", "  2    1", "  1    1"}));
}

TEST_F(RowauditTest, DuringACheckOnlyTheStopActs) {
    load(endlessWheel());
    dialogs.fileAnswer = folder.file("kulcs.txt");
    bool checked = false;
    duringRun([&] {
        EXPECT_TRUE(w->isBusy());
        // The hourglass over the window, the normal pointer over "Állj".
        EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(button("Command3D12")->cursor().shape(), Qt::ArrowCursor);
        button("Command3D2")->click();  // load
        button("Command3D3")->click();  // end
        run(2);                         // another check
        // From the keyboard, too.
        QTest::keyClick(button("Command3D19"), Qt::Key_Space);
        QTest::keyClick(button("Command3D3"), Qt::Key_Space);
        EXPECT_EQ(dialogs.fileRequests.size(), 1u);
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(List2->count(), 0);
        EXPECT_EQ(List1->count(), 9);
        checked = true;
        button("Command3D12")->click();
    });
    run(15);
    EXPECT_TRUE(checked);
    EXPECT_EQ(List2->count(), 0);
    EXPECT_FALSE(w->isBusy());
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    // Idle again: "Kilépés" ends the program.
    button("Command3D3")->click();
    EXPECT_EQ(ended, 1);
}

TEST_F(RowauditTest, CloseEndsTheProgram) {
    w->close();
    EXPECT_EQ(ended, 1);
}

// Closing during a check stops it: the click returns with nothing listed
// and the program ends once.
TEST_F(RowauditTest, CloseDuringACheckStopsItAndEndsTheProgram) {
    load(endlessWheel());
    duringRun([&] { w->close(); });
    run(15);
    EXPECT_EQ(List2->count(), 0);
    EXPECT_FALSE(w->isBusy());
    EXPECT_EQ(ended, 1);
}

// The pointer over the window turns into the hourglass again as it moves
// while a check runs, whatever set it back; once idle it does not.
TEST_F(RowauditTest, MovingThePointerDuringACheckShowsTheHourglass) {
    const auto move = [&] {
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &e);
    };
    load(endlessWheel());
    bool checked = false;
    duringRun([&] {
        w->unsetCursor();
        move();
        EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor);
        checked = true;
        button("Command3D12")->click();
    });
    run(15);
    EXPECT_TRUE(checked);
    move();
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace wheelcheck
