#pragma once
// The random draw test's lists on a wheel generator's window.
#include "common/core/randomtest.h"

namespace suite::ui {

class ListBox;
class ListHead;

// The head "hiba  0  1  2   3" over the columns of the test lines: each
// figure over the last digit of its column.
void headOverColumns(ListHead& head, const RandomTestColumns& columns);

// The test lines into `lines`, their head over them, and the four summary
// lines into `summary`. The list (with its head) is widened where a line
// would not show whole beside its scroll bar: the count of misses 3, the
// telling one, stands last.
void showRandomTest(ListBox& lines, ListHead& head, ListBox& summary, RandomTestResult result);

// Widens the list of test lines, and its head with it, so that a line of
// these columns shows whole; gives how far.
int widenForColumns(ListBox& lines, ListHead& head, const RandomTestColumns& columns);

}  // namespace suite::ui
