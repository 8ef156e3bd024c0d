/*
 * Builds a 14-by-4 table: row 0 and column 0 hold grey fixed headings and match numbers, and the
 * other 13 by 3 cells are the signs. A click on a sign cell makes it current and emits Click;
 * heading clicks are ignored. toggleCurrent flips the current cell in marks_ and shows or removes
 * the picture as the cell's decoration. clearMarks and setUp keep marks_ and the decorations in
 * step.
 */
#include "toto/shared/markgrid.h"

#include <QHeaderView>
#include <QPixmap>

#include "common/core/textfile.h"
#include "common/ui/palette.h"
#include "common/ui/platform.h"
#include "common/ui/qtpath.h"

namespace toto {

namespace {

// Sizes are in twips and are converted to pixels when the grid is set up.
constexpr int kSignColumnWidth = 900;  // twips
constexpr int kMatchRowHeight = 320;
constexpr int kNumberColumnWidth = 555;
constexpr int kHeadingRowHeight = 285;

// Entry 0 is not used by the heading loop; setUp writes "Ssz." separately with right alignment.
const char* const kHeadings[] = {"Ssz.", "hazai", "döntetlen", "vendég"};

QTableWidgetItem* fixedItem(const QString& text, Qt::Alignment align) {
    auto* item = new QTableWidgetItem(text);
    // Headings take no current cell and no mark.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(align);
    item->setBackground(suite::ui::colour::Grey.toQColor());
    return item;
}

}  // namespace

MarkGrid::MarkGrid(QWidget* parent) : QTableWidget(14, 4, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    // Mark pictures are shown at 225 twips square.
    setIconSize(QSize(suite::ui::twipsToPixels(225), suite::ui::twipsToPixels(225)));
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // Row 0 and column 0 are headings: no current cell change and no Click.
        if (row < 1 || column < 1)
            return;
        setCurrentCell(row, column);
        emit Click();
    });
    setUp();
}

void MarkGrid::setUp() {
    // setItem replaces every item below, so old pictures go with the old items as the marks are
    // cleared.
    marks_.clear();
    setItem(0, 0, fixedItem(QStringLiteral("Ssz."), Qt::AlignRight | Qt::AlignVCenter));
    setRowHeight(0, suite::ui::twipsToPixels(kHeadingRowHeight));
    setColumnWidth(0, suite::ui::twipsToPixels(kNumberColumnWidth));
    for (int c = 1; c <= 3; ++c) {
        setColumnWidth(c, suite::ui::twipsToPixels(kSignColumnWidth));
        setItem(0, c, fixedItem(QString::fromUtf8(kHeadings[c]), Qt::AlignCenter));
    }
    for (int m = 1; m <= 13; ++m) {
        setRowHeight(m, suite::ui::twipsToPixels(kMatchRowHeight));
        setItem(m, 0, fixedItem(QString::number(m), Qt::AlignRight | Qt::AlignVCenter));
        for (int c = 1; c <= 3; ++c) {
            // The sign text for columns 1 to 3 comes from kColumnSign.
            auto* cell = new QTableWidgetItem(QString(QLatin1Char(kColumnSign[static_cast<std::size_t>(c)])));
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            cell->setTextAlignment(Qt::AlignCenter);
            setItem(m, c, cell);
        }
    }
    setCurrentCell(1, 1);
}

bool MarkGrid::toggleCurrent() {
    const int m = currentRow();
    const int c = currentColumn();
    if (m < 1 || m > 13 || c < 1 || c > 3)
        return false;
    // toggle gives the new state of the cell.
    const bool marked = marks_.toggle(m, c);
    QTableWidgetItem* cell = item(m, c);
    if (!marked) {
        cell->setData(Qt::DecorationRole, QVariant());
        return false;
    }
    // Read at every mark: a picture put beside the program meanwhile shows.
    // A missing or unreadable picture leaves the cell marked all the same.
    const QPixmap picture(suite::ui::fromPath(suite::findInFolder(suite::ui::programFolder(), pictureName_)));
    cell->setData(Qt::DecorationRole, picture.isNull() ? QVariant() : QVariant(picture));
    return true;
}

void MarkGrid::clearMarks() {
    for (int m = 1; m <= 13; ++m)
        for (int c = 1; c <= 3; ++c)
            item(m, c)->setData(Qt::DecorationRole, QVariant());
    marks_.clear();
    // Matches the header's promise: the current cell ends at match 13, sign "2".
    setCurrentCell(13, 3);
}

bool MarkGrid::showsPicture(int m, int c) const {
    const QTableWidgetItem* cell = item(m, c);
    // Cells outside the table give no item and count as showing no picture.
    return cell && cell->data(Qt::DecorationRole).isValid();
}

}  // namespace toto
