#pragma once
// `diagramm`: the row chart window, without border or title. It charts the
// counts of one transition-table row; Space switches the chart kind, plus
// and the member's halving key stretch and shrink it, the scroll bar pans
// a chart wider than the window, a double-click closes it.
#include <QWidget>
#include <functional>
#include <vector>

class QScrollBar;

namespace drawstats::adjstat {

class ChartWidget;

class Diagramm : public QWidget {
    Q_OBJECT
public:
    // `values` holds the row's counts of the numbers 1..N; `closed` runs on
    // the double-click before the window goes.
    Diagramm(std::vector<int> values, char halvingKey, std::function<void()> closed, QWidget* parent = nullptr);

    void Form_Load();
    void form_resize();
    void Graph1_KeyPress(QChar key);
    void HScroll1_Change(int value);
    void Graph1_DblClick();

    // The chart's and the window's widths in twips.
    int chartWidth() const { return chartWidth_; }
    int windowWidth() const { return windowWidth_; }
    int chartLeft() const { return chartLeft_; }

private:
    void placeChart();

    ChartWidget* Graph1;
    QScrollBar* HScroll1;
    std::vector<int> values_;
    char halvingKey_;
    std::function<void()> closed_;
    int windowWidth_;
    int chartWidth_;
    int chartLeft_ = 0;
};

}  // namespace drawstats::adjstat
