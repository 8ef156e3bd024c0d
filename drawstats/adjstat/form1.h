#pragma once
// `Form1` of adjstat80/45/90/35/75: the transition table of one game's
// history as a grid, with each row's most frequent follower marked red and
// its least frequent green, the list of those marks, the extremes of a
// clicked row, the row chart and (keno) the two exports.
#include <QPointer>
#include <QWidget>

#include "common/core/games.h"
#include "drawstats/adjstat/diagramm.h"
#include "drawstats/members.h"
#include "drawstats/messages.h"
#include "drawstats/transition.h"

namespace suite::ui {
class Button3D;
class Label;
class ListBox;
}  // namespace suite::ui

namespace drawstats {
class Grid;
}

namespace drawstats::adjstat {

class TransitionModel;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(suite::Game game, QWidget* parent = nullptr);
    ~Form1() override;

    void Form_Load();
    void Command3D1_Click();  // "Vizsgál"
    void Command3D3_Click();  // "Grafikon"
    void Command3D4_Click();  // "Listára"
    void Grid1_Click();
    void Grid1_KeyPress(QChar key);
    void List1_DblClick();
    void SSCommand1_Click();  // "Ment"
    void Command3D2_Click();  // "Vége"

    const TransitionGrid& grid() const { return grid_; }
    const AdjstatMember& member() const { return member_; }
    // The chart window while it is open.
    Diagramm* chart() const { return chart_; }

signals:
    void endProgram();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Writes an export whole and confirms it with `done`.
    void writeExport(std::string_view name, const std::vector<std::string>& lines, Message done);

    const AdjstatMember& member_;
    TransitionGrid grid_;
    TransitionModel* model_;
    Grid* Grid1;
    suite::ui::Button3D* Command3D1;
    suite::ui::ListBox* List1;
    suite::ui::Label* Label3;
    suite::ui::Label* Label4;
    suite::ui::Label* Label6;
    suite::ui::Label* Label7;
    suite::ui::Label* Label1;
    QPointer<Diagramm> chart_;
};

}  // namespace drawstats::adjstat
