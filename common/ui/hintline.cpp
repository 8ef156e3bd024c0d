#include "common/ui/hintline.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace suite::ui {

HintLine::HintLine(QLabel* panel, QWidget* background) : QObject(background), panel_(panel), background_(background) {
    // Moves over the bare background arrive without a pressed button only
    // with tracking on.
    background_->setMouseTracking(true);
    background_->installEventFilter(this);
}

void HintLine::setHint(QWidget* control, const QString& hint) {
    if (!hints_.contains(control)) {
        control->installEventFilter(this);
        connect(control, &QObject::destroyed, this, [this](QObject* gone) { hints_.remove(gone); });
    }
    hints_.insert(control, hint);
}

bool HintLine::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::MouseMove)
        return false;
    if (const auto hint = hints_.constFind(watched); hint != hints_.constEnd()) {
        panel_->setText(*hint);
        return false;
    }
    if (watched == background_ && type == QEvent::MouseMove) {
        // A control that does not take the move passes it on to the
        // background; only the background's own area clears the line.
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (!background_->childAt(pos)) {
            panel_->setText(QString());
            if (bgMove_)
                bgMove_();
        }
    }
    return false;
}

}  // namespace suite::ui
