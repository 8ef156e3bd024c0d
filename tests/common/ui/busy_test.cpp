#include "common/ui/busy.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <thread>
#include <vector>

#include "../../support/window_support.h"

namespace suite::ui {
namespace {

class BusyStateTest : public ::testing::Test {
protected:
    QWidget window;
    QPushButton* stop = new QPushButton("Állj", &window);
    QPushButton* other = new QPushButton("Generálás", &window);
    BusyState busy{&window, stop};
};

TEST_F(BusyStateTest, HourglassOverTheWindowNormalPointerOverTheStopButton) {
    EXPECT_FALSE(busy.isBusy());
    busy.begin();
    EXPECT_TRUE(busy.isBusy());
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(other->cursor().shape(), Qt::WaitCursor);  // the controls show it too
    EXPECT_EQ(stop->cursor().shape(), Qt::ArrowCursor);
    // No override cursor: it would cover the stop button as well.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    busy.end();
    EXPECT_FALSE(busy.isBusy());
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(other->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BusyStateTest, ScopeEndsTheBusyStateWhenLeft) {
    {
        BusyScope scope(busy);
        EXPECT_TRUE(busy.isBusy());
        EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    }
    EXPECT_FALSE(busy.isBusy());
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BusyStateTest, AStopAskedEndsTheRunningActionAndNotTheNextOne) {
    {
        SlicedRun run(busy, 1);
        EXPECT_FALSE(run.stopRequested());
        // The stop button is clicked while the event loop runs in a slice.
        QObject::connect(stop, &QPushButton::clicked, [this] { busy.requestStop(); });
        QTimer::singleShot(0, stop, &QPushButton::click);
        while (!run.stopRequested())
            ;
    }
    EXPECT_FALSE(busy.isBusy());
    SlicedRun next(busy, 1);
    EXPECT_FALSE(next.stopRequested()) << "a stop asked before is not carried over";
}

TEST(TimeSlice, LetsTheEventLoopRunOnlyOnceTheSliceHasPassed) {
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    TimeSlice longSlice(60 * 60 * 1000);
    for (int step = 0; step < 100000; ++step)
        ASSERT_FALSE(longSlice.poll());
    EXPECT_FALSE(delivered);
    longSlice.yieldNow();
    EXPECT_TRUE(delivered);

    delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    TimeSlice shortSlice(1);
    while (!shortSlice.poll())
        ASSERT_FALSE(delivered);
    EXPECT_TRUE(delivered);
}

// Many quick steps, then slow ones (counting, then writing a file block by
// block): the slice still passes at a slow step, not thousands of them
// later.
TEST(TimeSlice, FiresOnSlowStepsAfterManyQuickOnes) {
    TimeSlice slice(5);
    for (int step = 0; step < 2'000'000; ++step)
        slice.poll();
    int slowSteps = 0;
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ++slowSteps;
    } while (!slice.poll() && slowSteps < 100);
    EXPECT_LT(slowSteps, 100);
}

// --- a sliced run ------------------------------------------------------------

class SlicedRunTest : public BusyStateTest {
protected:
    std::vector<std::int64_t> shown;
    SlicedRun::Show show = [this](std::int64_t done) { shown.push_back(done); };

    // Polls until the run's first slice has passed; gives the polls made.
    static int pollUntilSlice(SlicedRun& run, const std::vector<std::int64_t>& seen) {
        const std::size_t before = seen.size();
        int polls = 0;
        while (seen.size() == before) {
            run.stopRequested();
            ++polls;
        }
        return polls;
    }
};

TEST_F(SlicedRunTest, BusyWithTheHourglassForItsLifeOnly) {
    {
        SlicedRun run(busy);
        EXPECT_TRUE(busy.isBusy());
        EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(stop->cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_FALSE(busy.isBusy());
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SlicedRunTest, ShowsTheProgressOnceASliceNotAtEveryPoll) {
    SlicedRun longRun(busy, 60 * 60 * 1000, show);
    for (int step = 1; step <= 100000; ++step) {
        longRun.progress(step);
        ASSERT_FALSE(longRun.stopRequested());
    }
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(longRun.done(), 100000) << "the last progress is kept";
    longRun.yieldNow();
    EXPECT_EQ(shown, std::vector<std::int64_t>{100000});
}

// A slice lets posted events through; quick mode brings the window up to
// date without running the event loop.
TEST_F(SlicedRunTest, RunsTheEventLoopInASliceUnlessQuick) {
    for (const bool quick : {false, true}) {
        shown.clear();
        bool delivered = false;
        QTimer::singleShot(0, [&] { delivered = true; });
        SlicedRun run(busy, 1, show);
        run.setYield(!quick);
        run.progress(7);
        pollUntilSlice(run, shown);
        EXPECT_EQ(shown.back(), 7) << quick;
        EXPECT_EQ(delivered, !quick) << quick;
        QCoreApplication::processEvents();  // a quick run leaves it waiting
    }
}

TEST_F(SlicedRunTest, ShowCountInPaintsTheCountAtOnce) {
    QLabel* label = new QLabel(&window);
    label->setGeometry(0, 60, 120, 24);  // clear of the fixture's buttons
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(test::textLines(test::shownOnScreen(label)), 0);
    {
        // No event loop runs, so only an immediate repaint puts it on screen.
        SlicedRun run(busy, 1, showCountIn(label));
        run.setYield(false);
        run.progress(12345);
        while (label->text().isEmpty())
            run.stopRequested();
        EXPECT_EQ(label->text(), QStringLiteral("12345"));
        EXPECT_EQ(test::textLines(test::shownOnScreen(label)), 1);
    }
}

}  // namespace
}  // namespace suite::ui
