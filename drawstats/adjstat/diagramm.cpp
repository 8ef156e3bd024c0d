/*
 * Builds the frameless, application-modal chart window for one row's counts and keeps the chart
 * widget and its horizontal scroll bar in step. The constructor lays out both controls and wires
 * the chart's key and double-click signals and the bar's value signal. Form_Load must then run
 * once to size the window by the screen and load the chart's points. Width keys change chartWidth_
 * and call form_resize, which places the chart again and rebuilds the bar. The bar pans the chart
 * by setting chartLeft_ to minus its value, and the window deletes itself when closed.
 */
#include "drawstats/adjstat/diagramm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include "common/ui/layout.h"
#include "common/ui/platform.h"
#include "drawstats/adjstat/chartwidget.h"
#include "drawstats/chart.h"

namespace drawstats::adjstat {

using namespace suite::ui;

namespace {

constexpr int kInnerWidth = 11850;
constexpr int kInnerHeight = 2355;
constexpr int kChartTop = 60;
constexpr int kChartHeight = 1995;
constexpr int kBarHeight = 255;

QWidget* createScroll(QWidget* parent) { return new QScrollBar(Qt::Horizontal, parent); }

constexpr WindowDesign kWindow{"diagramm", "", kInnerWidth, kInnerHeight, colour::White};

// clang-format off
const Control kControls[] = {
    {"Graph1", Kind::Custom, "", {}, {0, kChartTop, 11805, kChartHeight}, nullptr, 0, {}, nullptr, makeControl<ChartWidget>},
    {"HScroll1", Kind::Custom, "", {}, {0, kInnerHeight - kBarHeight, kInnerWidth, kBarHeight}, nullptr, flag::Hidden, {}, nullptr, createScroll},
};
// clang-format on

int screenWidthTwips(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the width of a wide screen is assumed.
    if (!screen)
        return chart::kWideScreen;
    // Pixels times 1440, divided by the pixel count of 1440 twips (one inch), gives twips; for
    // example, 1920 px at 96 px an inch gives 28800. The product is taken in long long so that it
    // cannot overflow int.
    return static_cast<int>(static_cast<long long>(screen->geometry().width()) * 1440 / twipsToPixels(1440));
}

}  // namespace

Diagramm::Diagramm(std::vector<int> values, char halvingKey, std::function<void()> closed, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      values_(std::move(values)),
      halvingKey_(halvingKey),
      closed_(std::move(closed)),
      windowWidth_(kInnerWidth),
      chartWidth_(11805) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);
    Graph1 = control<ChartWidget>(this, "Graph1");
    HScroll1 = control<QScrollBar>(this, "HScroll1");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    connect(Graph1, &ChartWidget::keyPressed, this, &Diagramm::Graph1_KeyPress);
    connect(Graph1, &ChartWidget::doubleClicked, this, &Diagramm::Graph1_DblClick);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Diagramm::HScroll1_Change);
}

void Diagramm::Form_Load() {
    centreOnScreen(this);
    Graph1->setVisible(true);
    // kWideWindow on a screen of at least kWideScreen twips, otherwise kNarrowWindow. The chart
    // starts exactly as wide as the window, so the bar starts hidden.
    windowWidth_ = chart::windowWidth(screenWidthTwips(this));
    setClientSizeTwips(this, windowWidth_, kInnerHeight);
    chartWidth_ = windowWidth_;
    const int n = static_cast<int>(values_.size());
    // The count of number i goes to point i+1, so three values fill points 2 to 4; this loop never
    // sets point 1.
    Graph1->setPointCount(n + 1);
    Graph1->setKind(chart::kStartKind);
    for (int i = 1; i <= n; ++i)
        Graph1->setPointValue(i + 1, values_[static_cast<std::size_t>(i - 1)]);
    form_resize();
    Graph1->setFocus();
}

void Diagramm::placeChart() { placeTwips(Graph1, chartLeft_, kChartTop, chartWidth_, kChartHeight); }

void Diagramm::form_resize() {
    placeChart();
    const chart::ScrollBar bar = chart::scrollBar(chartWidth_, windowWidth_, kInnerHeight, kBarHeight);
    // Out of sight below the window when the chart fits.
    placeTwips(HScroll1, bar.left, bar.top, bar.width, kBarHeight);
    HScroll1->setVisible(bar.visible);
    // Changing the range can clamp the bar's value. Blocked here, that change does not reach
    // HScroll1_Change halfway through the setup; the check below handles it instead.
    const QSignalBlocker quiet(HScroll1);
    HScroll1->setRange(0, std::max(bar.maximum, 0));
    HScroll1->setSingleStep(bar.smallStep);
    HScroll1->setPageStep(bar.largeStep);
    HScroll1->raise();
    // After narrowing, the old offset can lie past the new maximum. The chart then takes its left
    // edge from the value the bar was clamped to. For example, a chart 23900 wide scrolled to
    // -11950, narrowed to 11950, gets maximum 0 and goes back to left 0.
    if (-chartLeft_ > HScroll1->maximum()) {
        chartLeft_ = -HScroll1->value();
        placeChart();
    }
}

void Diagramm::Graph1_KeyPress(QChar key) {
    if (key == QLatin1Char(' ')) {
        Graph1->setKind(chart::nextKind(Graph1->kind()));
        Graph1->redraw();
    } else if (key == QLatin1Char('+')) {
        chartWidth_ = chart::widened(chartWidth_);
        form_resize();
    } else if (key == QLatin1Char(halvingKey_)) {
        chartWidth_ = chart::narrowed(chartWidth_, windowWidth_);
        form_resize();
    }
}

void Diagramm::HScroll1_Change(int value) {
    // The offset is negative, so moving the bar right shifts the chart left.
    chartLeft_ = -value;
    placeChart();
    Graph1->setFocus();
}

void Diagramm::Graph1_DblClick() {
    // The callback runs before close(), which deletes the window because of WA_DeleteOnClose.
    if (closed_)
        closed_();
    close();
}

}  // namespace drawstats::adjstat
