#include "common/ui/randomtestlists.h"

#include "common/ui/listbox.h"
#include "common/ui/listhead.h"

namespace suite::ui {

void headOverColumns(ListHead& head, const RandomTestColumns& columns) {
    // "hiba" stays at the start; 0, 1, 2 and 3 name the columns.
    head.setColumnEnds({-1, columns.missEnd(0), columns.missEnd(1), columns.missEnd(2), columns.missEnd(3)});
}

void showRandomTest(ListBox& lines, ListHead& head, ListBox& summary, RandomTestResult result) {
    headOverColumns(head, result.columns);
    lines.addItems(std::move(result.lines));
    summary.clear();
    summary.addItems(randomTestSummary(result.tally));
}

}  // namespace suite::ui
