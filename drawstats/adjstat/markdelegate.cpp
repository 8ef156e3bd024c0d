#include "drawstats/adjstat/markdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "drawstats/adjstat/transitionmodel.h"

namespace drawstats::adjstat {

namespace {

// A picture squeezed below this many pixels a side no longer reads as one.
constexpr int kSmallestPicture = 6;

}  // namespace

void MarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    const QPixmap picture = qvariant_cast<QPixmap>(index.data(Qt::DecorationRole));
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();

    // Background (the mark's fill from the model), selection and focus.
    opt.text.clear();
    opt.icon = QIcon();
    opt.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const bool selected = (opt.state & QStyle::State_Selected) != 0;
    const Mark mark = TransitionModel::markOf(index);
    painter->save();
    if (mark != Mark::None && selected) {
        // The highlight hides the fill: the mark's colour frames the cell.
        QPen pen(TransitionModel::markColour(mark), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(opt.rect).adjusted(1, 1, -1, -1));
    }

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = opt.rect.adjusted(margin, 0, -margin, 0);
    if (!picture.isNull()) {
        const QSize natural = picture.deviceIndependentSize().toSize();
        // Measured as that many zeros too, so that counts of one length get
        // pictures of one size.
        const int textWidth = std::max(opt.fontMetrics.horizontalAdvance(text),
                                       opt.fontMetrics.horizontalAdvance(QString(text.size(), QLatin1Char('0'))));
        const int room = area.width() - textWidth - margin;
        const int side = std::min({natural.width(), natural.height(), room, area.height()});
        if (side >= kSmallestPicture) {
            const QSize size = natural.scaled(side, side, Qt::KeepAspectRatio);
            const QRect target(QPoint(area.left(), area.top() + (area.height() - size.height()) / 2), size);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawPixmap(target, picture);
        }
    }

    const QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}

}  // namespace drawstats::adjstat
