#pragma once
// `decatop` of topten80 and topten35: the rolling top ten. For every draw
// from the start draw on, the ten numbers drawn most often so far, the
// numbers of the next draw that were among them, and how many draws hit
// how many of them.
#include <QWidget>

#include "common/core/games.h"
#include "drawstats/members.h"

namespace suite::ui {
class Button3D;
class HintLine;
class Label;
class ListBox;
class TextBox;
}  // namespace suite::ui

namespace drawstats::topten {

class Decatop : public QWidget {
    Q_OBJECT
public:
    explicit Decatop(suite::Game game, QWidget* parent = nullptr);
    ~Decatop() override;

    // Counts the draws and proposes the start; false (after its message)
    // when the history is missing.
    bool Form_Load();
    void Command3D1_Click();  // "Kezd"
    void Command3D2_Click();  // "Kilép"

    const ToptenMember& member() const { return member_; }
    int drawCount() const { return draws_; }

signals:
    void endProgram();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    const ToptenMember& member_;
    int draws_ = 0;
    suite::ui::ListBox* List2;
    suite::ui::ListBox* List3;
    suite::ui::ListBox* List4;
    suite::ui::TextBox* Text1;
    suite::ui::Label* Label1;
    suite::ui::Button3D* Command3D1;
    suite::ui::HintLine* hints_;
};

}  // namespace drawstats::topten
