/*
 * Tests how ControlArray copies template controls into numbered elements and lays them out on a
 * grid.
 */
#include "common/core/controlarray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace suite {
namespace {

struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};
struct Row {
    const char* name;
    Place place;
};

std::vector<std::string> namesAndPlaces(const std::vector<Row>& rows) {
    std::vector<std::string> out;
    for (const Row& r : rows)
        out.push_back(std::string(r.name) + "@" + std::to_string(r.place.left) + "," + std::to_string(r.place.top));
    return out;
}

// Five elements from index 1, in two columns, stepping 40 across and 25 down. Element 4 falls in
// the second column of the second row, at 140,75, and every element keeps the template's size.
TEST(ControlArray, LaysElementsOutRowByRow) {
    const ControlArray<Row> grid({{"B", {100, 50, 30, 20}}}, 1, 5, 2, 40, 25);
    EXPECT_EQ(namesAndPlaces(grid.controls()),
              (std::vector<std::string>{"B(1)@100,50", "B(2)@140,50", "B(3)@100,75", "B(4)@140,75", "B(5)@100,100"}));
    EXPECT_EQ(grid.controls()[4].place.width, 30);
}

// Without a column count, each index is one row holding every template at its own left; a step of
// -100 moves each next row up.
TEST(ControlArray, ColumnsGoIndexByIndexAndMayRunUp) {
    const ControlArray<Row> rows({{"T", {10, 300}}, {"U", {60, 300}}}, 7, 3, -100);
    EXPECT_EQ(namesAndPlaces(rows.controls()), (std::vector<std::string>{"T(7)@10,300", "U(7)@60,300", "T(8)@10,200",
                                                                         "U(8)@60,200", "T(9)@10,100", "U(9)@60,100"}));
}

}  // namespace
}  // namespace suite
