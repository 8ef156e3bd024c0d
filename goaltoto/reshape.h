#pragma once
// Widening and narrowing one column of a goal-toto wheel.
#include <string>
#include <vector>

namespace goaltoto {

struct Widening {
    // The copies to add at the end of the wheel, in the order of their
    // source rows.
    std::vector<std::string> copies;
    // False when the new sign would not be a two-digit sign 01..99: the
    // copies would break the column positions, so nothing is added.
    bool signFits = true;
};

// Column k (1..6) gains an outcome: every row whose column-k sign is
// exactly `selectedValue` in "00" format is copied with the new sign, the
// column's range (the box's text read as a number) plus one. Rows too short
// to hold the column are never copied.
Widening widenColumn(const std::vector<std::string>& rows, int k, int selectedValue, const std::string& rangeText);

// Column k loses the outcome `selectedValue`: the rows whose column-k sign
// is exactly that value in "00" format leave, and in the rows that stay a
// sign above it moves down by one. Signs below it, signs that are no
// number and rows too short for the column stay as they are. The rows that
// stay keep their order.
std::vector<std::string> narrowColumn(const std::vector<std::string>& rows, int k, int selectedValue);

}  // namespace goaltoto
