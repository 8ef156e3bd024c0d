/*
 * Checks that a HintLine puts each registered control's hint into a status panel when the pointer
 * enters that control, and keeps the text while the pointer is over controls that have no hint. It
 * also checks that a move over the bare window clears the panel and fires the background-move
 * callback. The fixture builds a window with two buttons, a list, a label and a Panel3D, and
 * registers hints for the two buttons only. Enter and move events are delivered synchronously
 * through QCoreApplication::sendEvent, so the window is never shown.
 */
#include "common/ui/hintline.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>

#include "common/ui/widgets.h"

namespace suite::ui {
namespace {

class HintLineTest : public ::testing::Test {
protected:
    HintLineTest() {
        window.resize(400, 300);
        save->setGeometry(10, 10, 100, 30);
        stop->setGeometry(10, 50, 100, 30);
        wheel->setGeometry(200, 10, 150, 200);
        label->setGeometry(10, 100, 100, 20);
        panel->setGeometry(0, 270, 400, 25);
        hints.setHint(save, "A generált kulcsot menti el a nyomtatáshoz,fix,stb... !");
        hints.setHint(stop, "Túl hosszú futás leállítása !");
        // Counting background moves lets a test tell a move handled as bare background, which
        // clears the panel, from one treated as a move over a control.
        hints.onBackgroundMove([this] { ++backgroundMoves; });
    }

    void enter(QWidget* w) {
        // The local and window positions are the same point, and the global one is mapped from the
        // widget, so the pointer lies inside the target.
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(w, &e);
    }
    void move(QWidget* w, QPoint at) {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

    QWidget window;
    QPushButton* save = new QPushButton("Állományba ment", &window);
    QPushButton* stop = new QPushButton("Állj", &window);
    QListView* wheel = new QListView(&window);
    Label* label = new Label("Szám db .:", &window);
    Panel3D* panel = new Panel3D(&window);
    HintLine hints{panel, &window};
    int backgroundMoves = 0;
};

TEST_F(HintLineTest, ControlsWriteTheirHintsUnchanged) {
    enter(save);
    EXPECT_EQ(panel->text(), "A generált kulcsot menti el a nyomtatáshoz,fix,stb... !");
    enter(stop);
    EXPECT_EQ(panel->text(), "Túl hosszú futás leállítása !");
    // Qt hands a move the button does not track to the window, over the button.
    move(stop, {3, 3});
    EXPECT_EQ(panel->text(), "Túl hosszú futás leállítása !");
    EXPECT_EQ(backgroundMoves, 0);
}

TEST_F(HintLineTest, BackgroundClearsControlsWithoutHintLeaveIt) {
    enter(stop);
    enter(wheel);
    move(wheel->viewport(), {5, 5});
    enter(label);
    move(label, {5, 5});
    EXPECT_EQ(panel->text(), "Túl hosszú futás leállítása !");
    // A move the label did not take reaches the window over the label.
    move(&window, label->geometry().center());
    EXPECT_EQ(panel->text(), "Túl hosszú futás leállítása !");
    EXPECT_EQ(backgroundMoves, 0);

    // (150, 150) lies outside every child: the buttons end at x 110 and y 80, the list starts at x
    // 200, the label ends at y 120 and the panel starts at y 270. The move is therefore
    // background, and it clears the panel once.
    move(&window, {150, 150});
    EXPECT_EQ(panel->text(), "");
    EXPECT_EQ(backgroundMoves, 1);
}

// Without mouse tracking, moves with no button held would never reach the window, and the
// background could not clear the hint.
TEST_F(HintLineTest, TracksMovesOverTheBackground) { EXPECT_TRUE(window.hasMouseTracking()); }

}  // namespace
}  // namespace suite::ui
