#pragma once
// `nyeroszam`: the draw list, above every other window.
#include <QWidget>
#include <string>
#include <vector>

namespace suite::ui {
class ListBox;
}  // namespace suite::ui

namespace drawreplay {

class Nyeroszam : public QWidget {
    Q_OBJECT
public:
    explicit Nyeroszam(QWidget* parent = nullptr);

    // Fills the list and shows its last five lines.
    void setDraws(std::vector<std::string> lines);
    void List5_DblClick() { hide(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    suite::ui::ListBox* List5;  // the lines of the history
};

}  // namespace drawreplay
