#include "common/ui/randomtestlists.h"

#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/listhead.h"

namespace suite::ui {

void headOverColumns(ListHead& head, const RandomTestColumns& columns) {
    // "hiba" stays at the start; 0, 1, 2 and 3 name the columns.
    head.setColumnEnds({-1, columns.missEnd(0), columns.missEnd(1), columns.missEnd(2), columns.missEnd(3)});
}

int widenForColumns(ListBox& lines, ListHead& head, const RandomTestColumns& columns) {
    // Digits are the widest characters of a line. Its trailing blanks need
    // not show; but a list that must widen anyway takes them in too, so
    // that no sideways scroll bar is left over for them.
    const bool bar = lines.overruns(lines.count());
    const int figures = columns.missEnd(3) + 1;
    if (lines.widthToShow(QString(figures, QLatin1Char('0')), bar) <= lines.width())
        return 0;
    const QString whole(columns.lineLength(), QLatin1Char('0'));
    const int grow = widenMovingRight(&lines, lines.widthToShow(whole, bar));
    head.resize(head.width() + grow, head.height());
    return grow;
}

void showRandomTest(ListBox& lines, ListHead& head, ListBox& summary, RandomTestResult result) {
    headOverColumns(head, result.columns);
    lines.addItems(std::move(result.lines));
    widenForColumns(lines, head, result.columns);
    summary.clear();
    summary.addItems(randomTestSummary(result.tally));
}

}  // namespace suite::ui
