#pragma once
// The marks of the toto marking grid: 13 matches by the three signs "1",
// "x", "2". A click toggles one cell; two counters follow every change.
#include <array>
#include <cstdint>
#include <string>

namespace toto {

// The sign of each grid column 1..3.
inline constexpr std::array<char, 4> kColumnSign{'\0', '1', 'x', '2'};

class TotoMarks {
public:
    // Cell k (1..39) of match m (1..13) and sign column c (1..3).
    static constexpr int cell(int m, int c) { return (m - 1) * 3 + c; }

    // Toggles cell (m, c); true when the cell is marked afterwards.
    // Cells outside the 13 x 3 signs are left alone (false).
    bool toggle(int m, int c);
    void clear();

    bool cellMarked(int m, int c) const {
        return inside(m, c) && cellMarked_[static_cast<std::size_t>(cell(m, c))] != 0;
    }
    // CellMarked(k), k = 1..39.
    bool cellMarked(int k) const { return k >= 1 && k <= 39 && cellMarked_[static_cast<std::size_t>(k)] != 0; }
    int matchMarkCount(int m) const { return m >= 1 && m <= 13 ? matchMarkCount_[static_cast<std::size_t>(m)] : 0; }
    int markedCellCount() const { return markedCellCount_; }
    int markedMatchCount() const { return markedMatchCount_; }
    // The marked signs of match m in column order ("1", "x", "2"): "1x".
    std::string markedSigns(int m) const;
    // Bit c - 1 set for each marked column c of match m.
    unsigned columnMask(int m) const;

private:
    static bool inside(int m, int c) { return m >= 1 && m <= 13 && c >= 1 && c <= 3; }
    std::array<std::int16_t, 40> cellMarked_{};
    std::array<std::int16_t, 14> matchMarkCount_{};
    int markedCellCount_ = 0;
    int markedMatchCount_ = 0;
};

// A counter as the count labels show it: one leading blank, then the
// digits (" 0").
std::string countLabelText(int count);

}  // namespace toto
