#pragma once
// A label over a list that names the list's columns.
#include <QPointer>
#include <vector>

#include "common/ui/widgets.h"

namespace suite::ui {

class ListBox;

// The head follows its list: it starts where the rows' text starts and
// moves with the list when the list scrolls sideways. Given the columns,
// each blank-separated word of the caption ends on the character of the
// rows where its column ends, so a figure of the head stands over the last
// digit of its right-aligned column. The list and the head share a fixed
// face.
class ListHead : public Label {
    Q_OBJECT
public:
    explicit ListHead(const QString& caption = {}, QWidget* parent = nullptr);
    void follow(ListBox* list);
    // The character (from 0) of the rows on which each word of the caption
    // ends. A word without an end (past the list, or below 0) follows the
    // word before it after one blank, the first word at the start. Empty:
    // the caption as it reads.
    void setColumnEnds(std::vector<int> ends);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPointer<ListBox> list_;
    std::vector<int> ends_;
};

}  // namespace suite::ui
