#include "common/ui/listbox.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/core/listorder.h"

namespace suite::ui {

namespace {

bool itemLess(const std::string& a, const std::string& b) { return suite::listTextLess(a, b); }

// With uniform item sizes the view takes every row's size from the first
// row. This delegate widens that size to the widest row, so a long row
// further down is neither cut short nor out of reach of the horizontal
// scroll bar. Added rows are measured as they come; after a reset or a
// removal all rows are measured again at the next layout.
class WidestRowDelegate : public QStyledItemDelegate {
public:
    WidestRowDelegate(ListModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {
        connect(model, &QAbstractItemModel::modelReset, this, [this] { widest_ = -1; });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { widest_ = -1; });
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
            if (widest_ < 0 || !metrics_)
                return;
            for (int row = first; row <= last; ++row)
                widest_ = std::max(widest_, textWidth(row));
        });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!metrics_ || font_ != option.font)
            widest_ = -1;
        if (widest_ < 0) {
            font_ = option.font;
            metrics_.emplace(font_);
            fixedPitch_ = QFontInfo(font_).fixedPitch();
            charWidth_ = QFontMetricsF(font_).horizontalAdvance(QLatin1Char('0'));
            widthOfLength_.clear();
            widest_ = 0;
            for (int row = 0; row < model_->rowCount(); ++row)
                widest_ = std::max(widest_, textWidth(row));
        }
        // The style's margins around the text stay as it measured them (on
        // the text it was given, which for a far too long row is its part
        // in view).
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const bool whole = static_cast<std::size_t>(opt.text.size()) == model_->items()[index.row()].size();
        const int margins = size.width() - (whole ? textWidth(index.row()) : metrics_->horizontalAdvance(opt.text));
        size.setWidth(std::max(size.width(), widest_ + margins));
        return size;
    }

protected:
    // A row far wider than any view (an imported record of thousands of
    // columns) would be laid out whole at every measure and paint; in a
    // fixed-pitch face only its characters in view are given to the style,
    // placed where they stand in the whole row.
    void initStyleOption(QStyleOptionViewItem* opt, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(opt, index);
        if (opt->text.size() <= kLongRow || !metrics_ || font_ != opt->font || !longFixedRow(index.row()))
            return;
        const auto* view = qobject_cast<const QAbstractItemView*>(opt->widget);
        const int inView = view ? view->viewport()->width() : opt->rect.width();
        const auto hidden = static_cast<qsizetype>(std::max(0, -opt->rect.left()) / charWidth_);
        const qsizetype first = std::max<qsizetype>(0, hidden - 2);
        const auto count = static_cast<qsizetype>(inView / charWidth_) + 4;
        opt->text = opt->text.mid(first, count);
        opt->rect.setLeft(opt->rect.left() + static_cast<int>(std::lround(static_cast<double>(first) * charWidth_)));
    }

private:
    static constexpr qsizetype kLongRow = 1024;

    // In a fixed-pitch face every printable ASCII character is as wide as
    // the next.
    bool longFixedRow(int row) const {
        const std::string& text = model_->items()[row];
        return fixedPitch_ && std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
    }

    int textWidth(int row) const {
        if (row < 0 || row >= model_->rowCount())
            return 0;
        const std::string& text = model_->items()[row];
        // A row's width follows from its length: measured once a length, not
        // once a row (tens of thousands of rows), and a far too long row by
        // its characters' width, not by laying it out.
        if (longFixedRow(row)) {
            if (static_cast<qsizetype>(text.size()) > kLongRow)
                return static_cast<int>(std::ceil(static_cast<double>(text.size()) * charWidth_));
            if (widthOfLength_.size() <= text.size())
                widthOfLength_.resize(text.size() + 1, -1);
            int& width = widthOfLength_[text.size()];
            if (width < 0)
                width = metrics_->horizontalAdvance(QString(static_cast<qsizetype>(text.size()), QLatin1Char('0')));
            return width;
        }
        return metrics_->horizontalAdvance(QString::fromStdString(text));
    }

    ListModel* model_;
    mutable QFont font_;
    mutable std::optional<QFontMetrics> metrics_;
    mutable bool fixedPitch_ = false;
    mutable qreal charWidth_ = 1;
    mutable std::vector<int> widthOfLength_;  // by length, -1 unmeasured
    mutable int widest_ = -1;
};

}  // namespace

ListModel::ListModel(bool sorted, QObject* parent) : QAbstractListModel(parent), sorted_(sorted) {}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return QString::fromStdString(items_[index.row()]);
}

bool ListModel::add(std::string item) {
    if (items_.size() >= static_cast<std::size_t>(kListCapacity))
        return false;
    // After its equals: equal items keep the order they came in.
    const auto at = sorted_ ? std::upper_bound(items_.begin(), items_.end(), item, itemLess) : items_.end();
    const int row = static_cast<int>(at - items_.begin());
    beginInsertRows({}, row, row);
    items_.insert(at, std::move(item));
    endInsertRows();
    return true;
}

int ListModel::addMany(std::vector<std::string> items) {
    const std::size_t room = static_cast<std::size_t>(kListCapacity) - items_.size();
    if (items.size() > room)
        items.resize(room);
    if (items.empty())
        return 0;
    const int count = static_cast<int>(items.size());
    if (!sorted_) {
        const int first = rowCount();
        beginInsertRows({}, first, first + count - 1);
        items_.insert(items_.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        endInsertRows();
        return count;
    }
    // One insert a row, never a reset: the view keeps what it measured and
    // shows the new rows at once, in the same order as adding them one by one.
    for (std::string& item : items)
        add(std::move(item));
    return count;
}

void ListModel::insert(int index, std::string item) {
    if (items_.size() >= static_cast<std::size_t>(kListCapacity))
        return;
    index = std::clamp(index, 0, rowCount());
    beginInsertRows({}, index, index);
    items_.insert(items_.begin() + index, std::move(item));
    endInsertRows();
}

void ListModel::remove(int index) {
    if (index < 0 || index >= rowCount())
        return;
    beginRemoveRows({}, index, index);
    items_.erase(items_.begin() + index);
    endRemoveRows();
}

void ListModel::clear() {
    beginResetModel();
    items_.clear();
    endResetModel();
}

ListBox::ListBox(bool sorted, QWidget* parent) : QListView(parent), model_(new ListModel(sorted, this)) {
    setModel(model_);
    setItemDelegate(new WidestRowDelegate(model_, this));
    // One row height for all rows: laying out tens of thousands of rows stays fast.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // One column of rows; rows wider than the list scroll sideways.
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A row is shown as it is held, never shortened with "...".
    setTextElideMode(Qt::ElideNone);
}

int ListBox::currentIndexRow() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

int ListBox::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::setCurrentIndexRow(int row) {
    if (row < 0 || row >= count()) {
        setCurrentIndex({});
        clearSelection();
        return;
    }
    const QModelIndex index = model_->index(row);
    setCurrentIndex(index);
    scrollTo(index);
}

void ListBox::selectRows(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    QItemSelection selection;
    for (std::size_t i = 0; i < rows.size();) {
        const int first = rows[i];
        int last = first;
        while (++i < rows.size() && rows[i] <= last + 1)
            last = rows[i];
        const int from = std::max(first, 0);
        const int to = std::min(last, count() - 1);
        if (from <= to)
            selection.select(model_->index(from), model_->index(to));
    }
    if (!selection.isEmpty())
        selectionModel()->select(selection, QItemSelectionModel::Select);
}

int ListBox::textLeft() const {
    // The margin the style's item view keeps on each side of a row's text.
    return style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1 - horizontalOffset();
}

int ListBox::widthToShow(const QString& line, bool withScrollBar) const {
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int text = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(line)));
    const int bar = withScrollBar ? verticalScrollBar()->sizeHint().width() : 0;
    return 2 * frameWidth() + 2 * margin + text + bar;
}

bool ListBox::overruns(int rows) const {
    if (rows <= 0)
        return false;
    // Every row is as high as the first; a row past the list's height, or
    // a part of one, needs the scroll bar.
    const int row = count() > 0 ? sizeHintForRow(0) : QFontMetrics(font()).height();
    const int view = height() - 2 * frameWidth() - horizontalScrollBar()->sizeHint().height();
    return static_cast<long long>(rows) * row > view;
}

void ListBox::keyPressEvent(QKeyEvent* e) {
    if (!e->text().isEmpty())
        emit keyPressed(e->text().at(0));
    // Arrows, Home, End and the page keys move the selected line: each move
    // is a Click, as a mouse click on a line is.
    const int before = currentIndexRow();
    QListView::keyPressEvent(e);
    const int after = currentIndexRow();
    if (after >= 0 && after != before)
        emit Click();
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    afterDouble_ = false;
    pressRow_ = currentIndexRow();
    QListView::mousePressEvent(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
    QListView::mouseReleaseEvent(e);
    if (std::exchange(afterDouble_, false)) {
        pressRow_ = -1;
        return;  // the release that ends a double-click is no second Click
    }
    // A click on a line, the selected one included.
    if (e->button() == Qt::LeftButton && indexAt(e->pos()).isValid())
        emit Click();
    else if (currentIndexRow() >= 0 && currentIndexRow() != pressRow_)
        emit Click();
    pressRow_ = -1;
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QListView::mouseDoubleClickEvent(e);
    // Anywhere in the list, also below the last line or on an empty list.
    afterDouble_ = true;
    if (e->button() == Qt::LeftButton)
        emit DblClick();
}

// The view drops its item layout on every insert and lays the rows out
// again on a timer, which the event loop runs only after it has painted: a
// list filled between the slices of a long run would show white. A posted
// call runs before the paint of the same slice, so the rows are laid out
// when it comes; once per slice, however many rows came.
void ListBox::rowsInserted(const QModelIndex& parent, int first, int last) {
    QListView::rowsInserted(parent, first, last);
    if (layoutPosted_ || !isVisible())
        return;
    layoutPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            layoutPosted_ = false;
            executeDelayedItemsLayout();
        },
        Qt::QueuedConnection);
    viewport()->update();
}

// A paint that comes before the posted layout (an expose, a repaint) lays
// the rows out first rather than showing none.
void ListBox::paintEvent(QPaintEvent* e) {
    executeDelayedItemsLayout();
    QListView::paintEvent(e);
}

}  // namespace suite::ui
