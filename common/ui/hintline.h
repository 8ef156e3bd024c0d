#pragma once
// The hint line: moving the mouse over a control writes its hint into the
// panel at the bottom; moving over the window's own background clears it;
// controls without a hint leave the panel as it is.
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace suite::ui {

class HintLine : public QObject {
    Q_OBJECT
public:
    // `background` is the window area whose own mouse moves clear the panel.
    HintLine(QLabel* panel, QWidget* background);
    void setHint(QWidget* control, const QString& hint);
    // Extra action on a move over the background (e.g. the hourglass again).
    void onBackgroundMove(std::function<void()> f) { bgMove_ = std::move(f); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* panel_;
    QWidget* background_;
    QHash<QObject*, QString> hints_;
    std::function<void()> bgMove_;
};

}  // namespace suite::ui
