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
// lines into `summary`.
void showRandomTest(ListBox& lines, ListHead& head, ListBox& summary, RandomTestResult result);

}  // namespace suite::ui
