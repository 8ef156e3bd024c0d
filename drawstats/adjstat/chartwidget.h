#pragma once
// `Graph1`: the chart of one transition-table row, painted by us. It holds
// N + 1 points, point p standing for number p - 1 (point 1 carries no
// value), in one of three kinds: 3 bars, 4 bars with depth, 6 a line. It
// may be wider than its window; the window shifts it left to pan.
#include <QWidget>
#include <vector>

namespace drawstats::adjstat {

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);

    // Number of points (dispatch 30); values start at 0.
    void setPointCount(int points);
    int pointCount() const { return static_cast<int>(values_.size()); }
    // Value of point p, 1-based (dispatches 42 and 16).
    void setPointValue(int point, int value);
    int pointValue(int point) const;
    void setKind(int kind);  // dispatch 19
    int kind() const { return kind_; }
    // The drawing request (dispatch 7 = 2).
    void redraw() { update(); }

signals:
    void keyPressed(QChar c);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    std::vector<int> values_;
    int kind_ = 6;
};

}  // namespace drawstats::adjstat
