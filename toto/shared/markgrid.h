#pragma once
// The toto marking grid: 13 matches by the signs "1", "x", "2" under a
// heading row and beside a column of match numbers. A click on a sign cell
// makes it the current cell and reports Click(); the window toggles the
// current cell, which then shows the mark picture of the program folder.
#include <QTableWidget>
#include <string>

#include "toto/marks.h"

namespace toto {

class MarkGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit MarkGrid(QWidget* parent = nullptr);

    // The file name of the mark picture in the program folder, looked up
    // regardless of letter case each time a cell is marked.
    void setPictureName(std::string name) { pictureName_ = std::move(name); }

    // Set-up: no marks, heading texts, widths, heights, alignment; the
    // current cell at match 1, sign "1".
    void setUp();
    // Toggles the current cell when it is a sign cell; true when it is
    // marked afterwards.
    bool toggleCurrent();
    // Removes every mark; the current cell is left at match 13, sign "2".
    void clearMarks();

    const TotoMarks& marks() const { return marks_; }
    // Whether cell (m, c) shows a picture.
    bool showsPicture(int m, int c) const;

signals:
    // A click on one of the 39 sign cells.
    void Click();

private:
    TotoMarks marks_;
    std::string pictureName_ = "xx.bmp";
};

}  // namespace toto
