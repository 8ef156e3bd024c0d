#pragma once
// `Form1` of rerun80/45/75/35/90: the coverage cycles of single numbers,
// pairs and triples over one game's history, with the length table and
// what the open cycle still misses.
#include <QWidget>

#include "common/core/games.h"
#include "drawstats/members.h"

class QListView;

namespace suite::ui {
class Label;
class ListBox;
}  // namespace suite::ui

namespace drawstats::rerun {

class UndrawnModel;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(suite::Game game, QWidget* parent = nullptr);
    ~Form1() override;

    // Nothing to load: the window opens with its lists empty.
    void Form_Load() {}
    void Command3D1_Click() { run(1); }  // "Egyes"
    void Command3D2_Click() { run(2); }  // "Pár"
    void Command3D3_Click() { run(3); }  // "Hármas"
    void Command3D4_Click();             // "Vége"

    const RerunMember& member() const { return member_; }
    const UndrawnModel& undrawn() const { return *model_; }

signals:
    void endProgram();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void run(int k);

    const RerunMember& member_;
    suite::ui::ListBox* List1;
    QListView* List2;
    suite::ui::Label* Label1;
    UndrawnModel* model_;
};

}  // namespace drawstats::rerun
