#pragma once
// A spin button: two arrow halves, one above the other, that report a
// press of the upper (up) or the lower (down) half.
#include <QWidget>

class QToolButton;

namespace errorwheel {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void spinUp();
    void spinDown();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace errorwheel
