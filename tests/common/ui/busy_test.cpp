#include "common/ui/busy.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <thread>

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

}  // namespace
}  // namespace suite::ui
