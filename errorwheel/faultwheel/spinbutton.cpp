/*
 * A spin control made of two auto-repeating arrow buttons stacked in halves, whose clicks are
 * passed on as spinUp and spinDown.
 */
#include "errorwheel/faultwheel/spinbutton.h"

#include <QToolButton>

namespace errorwheel {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // Held down, a half repeats like the designed control.
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, &SpinButton::spinUp);
    connect(down_, &QToolButton::clicked, this, &SpinButton::spinDown);
}

void SpinButton::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // With an odd height the lower button gets the extra pixel: 25 gives 12 above and 13 below.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace errorwheel
