/*
 * Draws the progress strip. DrawProgress turns a counter and the public total into a percent and a
 * caption, marks the strip drawn and repaints it at once; clear undoes all three. paintEvent first
 * draws the sunken frame, then, only while the strip is drawn, a bar barWidth() pixels wide in
 * kBar with the caption at textPosition(), both measured inside contentsRect().
 */
#include "common/ui/progressbar.h"

#include <QFontMetrics>
#include <QPainter>

#include "common/core/progress.h"
#include "common/ui/palette.h"

namespace suite::ui {

namespace {

const QColor kBar = colour::Magenta.toQColor();

// Where the caption starts: half the room left beside it, the remainder
// dropped (toward zero when the caption is wider than the strip).
int centredStart(int room) { return room / 2; }

}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour::White.toQColor());
    p.setColor(QPalette::WindowText, colour::Black.toQColor());
    setPalette(p);
    setAutoFillBackground(true);
}

bool ProgressBar::DrawProgress(std::int64_t counter) {
    // A zero total leaves no percent to work out, so the call is refused and the strip keeps
    // whatever it showed before.
    if (total == 0)
        return false;
    percent_ = progressPercent(counter, total);
    text_ = QString::fromStdString(progressText(percent_));
    drawn_ = true;
    repaint();
    return true;
}

void ProgressBar::clear() {
    drawn_ = false;
    percent_ = 0;
    text_.clear();
    repaint();
}

// Example: percent 25 on an inner width of 200 pixels gives 25 * 2.0 = 50 pixels of bar.
double ProgressBar::barWidth() const { return static_cast<double>(percent_) * (contentsRect().width() / 100.0); }

QPoint ProgressBar::textPosition() const {
    const QFontMetrics fm(font());
    const QRect inner = contentsRect();
    // Example: an inner width of 100 and a caption 31 pixels wide leave a room of 69, so the
    // caption starts at 34.
    return {centredStart(inner.width() - fm.horizontalAdvance(text_)), centredStart(inner.height() - fm.height())};
}

void ProgressBar::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (!drawn_)
        return;
    QPainter painter(this);
    const QRect inner = contentsRect();
    painter.setClipRect(inner);
    // Clipping and shifting to the inner area let the bar and caption start at 0 inside the frame
    // line.
    painter.translate(inner.topLeft());
    painter.fillRect(QRectF(0, 0, barWidth(), inner.height()), kBar);
    const QPoint at = textPosition();
    painter.setPen(palette().color(QPalette::WindowText));
    // drawText places text by its baseline, so the font's ascent is added to the caption's top.
    painter.drawText(at.x(), at.y() + QFontMetrics(font()).ascent(), text_);
}

}  // namespace suite::ui
