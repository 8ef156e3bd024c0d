#pragma once
// `Form1` of spanfreq45: how often the 6/45 numbers came out in windows of
// past draws, beside where each number stands in the current window.
#include <QWidget>

#include "common/core/games.h"
#include "drawstats/members.h"

namespace suite::ui {
class TextBox;
}

namespace drawstats {
class Grid;
}

namespace drawstats::spanfreq45 {

class SpanModel;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(suite::Game game, QWidget* parent = nullptr);
    ~Form1() override;

    // Counts the draws; false when the history is missing (the program
    // then ends before its window shows).
    bool Form_Load();
    void Command3D1_Click();  // "Kezdés"
    void Command3D2_Click();  // "Vége"

    int drawCount() const { return draws_; }
    const SpanModel& table() const { return *model_; }

signals:
    void endProgram();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    const SpanfreqMember& member_;
    int draws_ = 0;
    Grid* Grid1;
    suite::ui::TextBox* Text1;
    suite::ui::TextBox* Text2;
    suite::ui::TextBox* Text3;
    SpanModel* model_;
};

}  // namespace drawstats::spanfreq45
