/*
 * Paints the transition-row chart itself. It keeps the point values 1-based, rounds the value axis
 * up to a 1-2-5 step, and draws points 2 onward as a line, flat bars or bars with depth. Point 1
 * keeps its slot but is never drawn. Keys that type one character and double clicks leave the
 * widget as signals.
 */
#include "drawstats/adjstat/chartwidget.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "common/ui/palette.h"
#include "drawstats/chart.h"

namespace drawstats::adjstat {

using namespace suite::ui;

// StrongFocus lets the widget receive the key presses that keyPressed passes on.
ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void ChartWidget::setPointCount(int points) {
    // A negative count gives no points, and every value starts at 0.
    values_.assign(static_cast<std::size_t>(std::max(points, 0)), 0);
    update();
}

void ChartWidget::setPointValue(int point, int value) {
    // Points outside 1..pointCount are ignored here and read as 0 below.
    if (point < 1 || point > pointCount())
        return;
    values_[static_cast<std::size_t>(point - 1)] = value;
    update();
}

int ChartWidget::pointValue(int point) const {
    if (point < 1 || point > pointCount())
        return 0;
    return values_[static_cast<std::size_t>(point - 1)];
}

void ChartWidget::setKind(int kind) { kind_ = kind; }

namespace {

// A round step for the value axis: 1, 2 or 5 times a power of ten.
int axisStep(int top) {
    // Finds the smallest step that leaves at most 8 intervals. For 37: 1 and 2 leave too many,
    // 37/5 = 7, so 5. For 170: 20 gives 8, so 20.
    int step = 1;
    while (top / step > 8) {
        if (top / (step * 2) <= 8)
            return step * 2;
        if (top / (step * 5) <= 8)
            return step * 5;
        step *= 10;
    }
    return step;
}

}  // namespace

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind_ == chart::Line);
    const QFontMetrics fm(font());
    const int points = pointCount();
    if (points == 0)
        return;
    // Values of at least 1 keep the divisor in yOf above zero; 37 with step 5 rounds top up to 40.
    const int maxValue = std::max(1, *std::max_element(values_.begin(), values_.end()));
    const int step = axisStep(maxValue);
    const int top = (maxValue + step - 1) / step * step;

    const int left = fm.horizontalAdvance(QString::number(top)) + 8;
    const QRect plot(left, fm.height() / 2 + 4, width() - left - 8, height() - fm.height() * 2 - 8);
    // A window too small for a plot shows only the background.
    if (plot.width() < 10 || plot.height() < 10)
        return;
    // Each point gets an equal slot, and xOf places it at the slot's centre.
    const double slot = static_cast<double>(plot.width()) / points;
    const auto yOf = [&](int v) { return plot.bottom() - static_cast<double>(v) * plot.height() / top; };
    const auto xOf = [&](int point) { return plot.left() + slot * (point - 0.5); };

    // Value axis with its grid lines.
    p.setPen(colour::Grey.toQColor());
    // The pen switches to black for each label and back to grey for the next grid line.
    for (int v = 0; v <= top; v += step) {
        const int y = static_cast<int>(yOf(v));
        p.drawLine(plot.left(), y, plot.right(), y);
        p.setPen(Qt::black);
        const QString t = QString::number(v);
        p.drawText(QRect(0, y - fm.height() / 2, left - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter, t);
        p.setPen(colour::Grey.toQColor());
    }
    p.setPen(Qt::black);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());

    // Point labels: the number each point stands for, as many as fit.
    const int labelWidth = fm.horizontalAdvance(QStringLiteral("00")) + 4;
    // Only numbers divisible by every are labelled, so labels do not overlap. A label 20 wide in
    // slots of 6 gives ceil(3.33) = 4, labelling 4, 8, 12 and so on.
    const int every = std::max(1, static_cast<int>(std::ceil(labelWidth / std::max(slot, 1.0))));
    for (int pt = 2; pt <= points; ++pt) {
        const int number = pt - 1;
        if (number % every != 0)
            continue;
        const int x = static_cast<int>(xOf(pt));
        p.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
        p.drawText(QRect(x - labelWidth, plot.bottom() + 4, 2 * labelWidth, fm.height()), Qt::AlignHCenter,
                   QString::number(number));
    }

    const QColor face = colour::Blue.toQColor();
    if (kind_ == chart::Line) {
        QPainterPath path;
        for (int pt = 2; pt <= points; ++pt) {
            const QPointF at(xOf(pt), yOf(values_[static_cast<std::size_t>(pt - 1)]));
            if (pt == 2)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        p.setPen(QPen(face, 1.5));
        p.drawPath(path);
        p.setBrush(colour::Red.toQColor());
        p.setPen(Qt::NoPen);
        for (int pt = 2; pt <= points; ++pt)
            p.drawEllipse(QPointF(xOf(pt), yOf(values_[static_cast<std::size_t>(pt - 1)])), 2.5, 2.5);
        return;
    }
    // Bars take 60% of the slot, at least one pixel; depth is half the bar width, at most 8.
    const double barWidth = std::max(1.0, slot * 0.6);
    const double depth = kind_ == chart::DeepBars ? std::min(barWidth * 0.5, 8.0) : 0.0;
    for (int pt = 2; pt <= points; ++pt) {
        const int v = values_[static_cast<std::size_t>(pt - 1)];
        const double x = xOf(pt) - barWidth / 2;
        const double y = yOf(v);
        const QRectF bar(x, y, barWidth, plot.bottom() - y);
        // A zero bar gets no top or side faces.
        if (depth > 0 && v > 0) {
            // The top and the side of the bar, lit from the left.
            QPolygonF topFace({bar.topLeft(), bar.topLeft() + QPointF(depth, -depth),
                               bar.topRight() + QPointF(depth, -depth), bar.topRight()});
            QPolygonF side({bar.topRight(), bar.topRight() + QPointF(depth, -depth),
                            bar.bottomRight() + QPointF(depth, -depth), bar.bottomRight()});
            p.setPen(Qt::black);
            p.setBrush(face.lighter(150));
            p.drawPolygon(topFace);
            p.setBrush(face.darker(150));
            p.drawPolygon(side);
        }
        p.setPen(Qt::black);
        p.setBrush(face);
        p.drawRect(bar);
    }
}

void ChartWidget::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    // Keys without a single character of text, such as arrows, go to the default handling.
    if (text.size() == 1) {
        emit keyPressed(text.front());
        return;
    }
    QWidget::keyPressEvent(e);
}

void ChartWidget::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

}  // namespace drawstats::adjstat
