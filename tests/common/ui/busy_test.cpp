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
    const ManualClock everyPoll(ManualClock::kEveryPoll);
    {
        SlicedRun run(busy);
        EXPECT_FALSE(run.stopRequested());
        // The stop button is clicked while the event loop runs in a slice.
        QObject::connect(stop, &QPushButton::clicked, [this] { busy.requestStop(); });
        QTimer::singleShot(0, stop, &QPushButton::click);
        EXPECT_TRUE(run.stopRequested());
    }
    EXPECT_FALSE(busy.isBusy());
    SlicedRun next(busy);
    EXPECT_FALSE(next.stopRequested()) << "a stop asked before is not carried over";
}

using std::chrono::milliseconds;

TEST(TimeSlice, LetsTheEventLoopRunOnlyOnceTheSliceHasPassed) {
    ManualClock clock;
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    TimeSlice slice(30);
    for (int step = 0; step < 100000; ++step)
        ASSERT_FALSE(slice.poll());
    clock.advance(milliseconds(29));
    EXPECT_FALSE(slice.poll());
    EXPECT_FALSE(delivered);
    clock.advance(milliseconds(1));
    EXPECT_TRUE(slice.poll());
    EXPECT_TRUE(delivered);

    // The next slice counts from the hand-over.
    clock.advance(milliseconds(29));
    EXPECT_FALSE(slice.poll());
    clock.advance(milliseconds(1));
    EXPECT_TRUE(slice.poll());

    // Handing over at once starts a new slice too.
    clock.advance(milliseconds(20));
    delivered = false;
    QTimer::singleShot(0, [&] { delivered = true; });
    slice.yieldNow();
    EXPECT_TRUE(delivered);
    clock.advance(milliseconds(20));
    EXPECT_FALSE(slice.poll());
}

// Many quick steps, then slow ones (counting, then writing a file block by
// block): the slice passes at the slow step that ends it, not thousands of
// them later.
TEST(TimeSlice, FiresOnSlowStepsAfterManyQuickOnes) {
    ManualClock clock(std::chrono::microseconds(1));
    TimeSlice slice(30);
    int slices = 0;
    for (int step = 0; step < 2'000'000; ++step)
        slices += slice.poll();
    EXPECT_EQ(slices, 2'000'000 / 30'000);
    clock.setEachPoll(milliseconds(4));
    int slowSteps = 1;
    while (!slice.poll() && slowSteps < 1000)
        ++slowSteps;
    // 20 ms of this slice had passed: the third slow step ends it.
    EXPECT_EQ(slowSteps, 3);
}

// A slice of no length passes at every poll; a test's clock rules the
// slices made while it lives, and the clock before it those made after.
TEST(TimeSlice, ASliceOfNoLengthPassesAtEveryPollAndATestClockEndsWithItsScope) {
    ManualClock still;
    TimeSlice none(0);
    for (int step = 0; step < 3; ++step)
        EXPECT_TRUE(none.due());
    {
        const ManualClock everyPoll(ManualClock::kEveryPoll);
        TimeSlice slice(30);
        EXPECT_TRUE(slice.due());
        EXPECT_TRUE(slice.due());
    }
    TimeSlice slice(30);
    EXPECT_FALSE(slice.due()) << "the still clock again";
    {
        const ManualClock everyPoll(ManualClock::kEveryPoll);
        EXPECT_FALSE(slice.due()) << "made before the clock";
    }
}

// What a window shows of how long a run took follows the test's clock.
TEST(Stopwatch, CountsOnTheTestsClockWhileOneLives) {
    ManualClock clock;
    Stopwatch watch;
    clock.advance(std::chrono::seconds(3723));
    EXPECT_EQ(watch.elapsedMs(), 3'723'000);
    watch.restart();
    clock.advance(milliseconds(5));
    EXPECT_EQ(watch.elapsedMs(), 5);
}

// The wall clock's ticking thread: a slice passes while the loop spins.
TEST(TimeSlice, OnTheWallClockASlicePasses) {
    TimeSlice slice(1);
    int naps = 0;  // a bound, far beyond what a slice of 1 ms takes anywhere
    while (!slice.poll() && naps < 100'000) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        ++naps;
    }
    EXPECT_LT(naps, 100'000);
}

// --- a sliced run ------------------------------------------------------------

class SlicedRunTest : public BusyStateTest {
protected:
    // Passes the slice of every run here.
    void passSlice() { clock.advance(milliseconds(TimeSlice::kDefaultMs)); }

    ManualClock clock;
    std::vector<std::int64_t> shown;
    SlicedRun::Show show = [this](std::int64_t done) { shown.push_back(done); };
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
    SlicedRun run(busy, show);
    for (int step = 1; step <= 100000; ++step) {
        run.progress(step);
        ASSERT_FALSE(run.stopRequested());
    }
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(run.done(), 100000) << "the last progress is kept";
    passSlice();
    run.progress(100001);
    EXPECT_FALSE(run.stopRequested());
    for (int step = 0; step < 1000; ++step)
        run.stopRequested();
    EXPECT_EQ(shown, std::vector<std::int64_t>{100001});
    run.yieldNow();
    EXPECT_EQ(shown, (std::vector<std::int64_t>{100001, 100001}));
}

// A slice lets posted events through; quick mode brings the window up to
// date without running the event loop.
TEST_F(SlicedRunTest, RunsTheEventLoopInASliceUnlessQuick) {
    for (const bool quick : {false, true}) {
        shown.clear();
        bool delivered = false;
        QTimer::singleShot(0, [&] { delivered = true; });
        SlicedRun run(busy, show);
        run.setYield(!quick);
        run.progress(7);
        passSlice();
        run.stopRequested();
        EXPECT_EQ(shown, std::vector<std::int64_t>{7}) << quick;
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
        SlicedRun run(busy, showCountIn(label));
        run.setYield(false);
        run.progress(12345);
        passSlice();
        run.stopRequested();
        EXPECT_EQ(label->text(), QStringLiteral("12345"));
        EXPECT_EQ(test::textLines(test::shownOnScreen(label)), 1);
    }
}

}  // namespace
}  // namespace suite::ui
