#include "common/ui/listhead.h"

#include <QPainter>
#include <QScrollBar>

#include "common/ui/listbox.h"

namespace suite::ui {

ListHead::ListHead(const QString& caption, QWidget* parent) : Label(caption, parent) {}

void ListHead::follow(ListBox* list) {
    list_ = list;
    connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    update();
}

void ListHead::setColumnEnds(std::vector<int> ends) {
    ends_ = std::move(ends);
    update();
}

void ListHead::paintEvent(QPaintEvent* e) {
    if (!list_)
        return Label::paintEvent(e);
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    // Where the rows' text starts, in this head's coordinates.
    const qreal left =
        list_->viewport()->mapTo(window(), QPoint(list_->textLeft(), 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    const QString caption = text();
    if (ends_.empty()) {
        p.drawText(QRectF(left, 0, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter, caption);
        return;
    }
    // The rows' characters have a fractional width: a column ends where
    // as many characters as it ends after would end.
    const QFontMetricsF rows(list_->font());
    const QFontMetricsF own(font());
    int end = -1;  // the character the word before ended on
    std::size_t word = 0;
    for (const QString& w : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int after = (word == 0 ? -1 : end + 1) + static_cast<int>(w.size());
        end = word < ends_.size() && ends_[word] >= 0 ? ends_[word] : after;
        ++word;
        const qreal right = left + rows.horizontalAdvance(QString(end + 1, QLatin1Char('0')));
        const qreal x = right - own.horizontalAdvance(w);
        p.drawText(QRectF(x, 0, right - x, height()), Qt::AlignLeft | Qt::AlignVCenter, w);
    }
}

}  // namespace suite::ui
