#pragma once
// `Form1`: the block ranking of peakpick. Scores pairs, triples and
// quadruples of number blocks, pairs of decades and pairs of last digits
// over "KENO.TXT", lists them best last, saves and reloads the list.
#include <QWidget>

#include "common/ui/dialogs.h"
#include "kenosets/blockrank.h"

namespace suite::ui {
class Label;
class ListBox;
class TextBox;
}  // namespace suite::ui

namespace kenosets {

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The program has no start-up step.
    void Form_Load() {}

    void Command3D1_Click();  // ScoreEndingPairs
    void Command3D3_Click();  // ScoreDecadePairs
    void Command3D4_Click();  // ScoreBlockPairs
    void Command1_Click();    // ScoreBlockTriples
    void Command2_Click();    // ScoreBlockQuads
    void SSCommand1_Click();  // SaveScoreList
    void SSCommand2_Click();  // ReloadScoreList
    void Command3D2_Click();  // end

    // The list's first shown row.
    int firstShownRow() const;

signals:
    void endProgram();

private:
    void score(ScoringRun run);
    void showItems(std::vector<std::string> items);
    void prepareDialog();
    void showFourteenRows();

    suite::ui::TextBox* Text1;
    suite::ui::TextBox* Text2;
    suite::ui::TextBox* Text3;
    suite::ui::TextBox* Text4;
    suite::ui::ListBox* List1;
    suite::ui::Label* Label1;
    suite::ui::FileDialog CommonDialog1;
};

}  // namespace kenosets
