#pragma once
// `FOKEP`: the main window of kenoaudit. Replays a keno wheel over a range
// of recorded keno draws, follows single rows through the whole history
// and saves the two result lists.
#include <array>
#include <string>
#include <vector>

#include "drawreplay/kenoreplay.h"
#include "drawreplay/shared/fokep.h"
#include "drawreplay/wheelfiles.h"

namespace suite::ui {
class Button3D;
class Label;
class ListBox;
class Option3D;
class TextBox;
}  // namespace suite::ui

namespace drawreplay::kenoaudit {

class Fokep : public FokepBase {
    Q_OBJECT
public:
    inline static const QString kReplayTitle = QStringLiteral("Velmoro-Soft/2001");
    inline static const QString kLoadTitle = QStringLiteral("(Velmoro-Soft/2005");
    inline static const QString kSaveTitle = QStringLiteral("Velmoro-Soft/99");

    explicit Fokep(QWidget* parent = nullptr);
    ~Fokep() override;

    int newestDraw() const { return newest_; }
    int toDraw() const { return toDraw_; }
    // The gaps of the last ComputeFullHitGaps.
    const FullHitGap& heldGap() const { return gap_; }
    // The wheel files in the order List4 shows them.
    const std::vector<WheelFileEntry>& wheelFiles() const { return *shownFiles_; }

    void Form_Load();  // ListWheelFiles
    void Command3D4_Click();
    void Command3D5_Click();
    void List4_Click();
    void List4_DblClick();
    void Command3D1_Click();  // EvaluateRows
    void Option1_Click(int index);
    void Command3D10_Click();  // ComputeAllGaps
    void Command3D8_Click();   // ComputeFullHitGaps
    void Command3D9_Click();   // ListRowLifePath
    void Command3D3_Click();   // ChooseWheel
    void Command3D6_Click();   // SaveRowCounts of List1
    void Command3D7_Click();   // SaveRowCounts of List2

private:
    void EvaluateRows();
    void ComputeFullHitGaps();
    void SaveRowCounts(const suite::ui::ListBox* list, const QString& proposedName);
    void showByCount(bool byCount);
    void showWheelFiles(const std::vector<WheelFileEntry>& files);
    KenoDraws readDraws() const;
    void forgetRows();

    suite::ui::Button3D* Command3D4;  // "Név"
    suite::ui::Button3D* Command3D5;  // "Dátum"
    suite::ui::ListBox* List4;        // wheel files
    suite::ui::ListBox* List8;        // life path
    suite::ui::ListBox* List1;        // file-order results
    suite::ui::ListBox* List2;        // by-count results (sorted)
    suite::ui::ListBox* List9;        // hidden: the wheel rows
    suite::ui::Label* Label7;         // counter of "Teljes"
    std::array<suite::ui::Option3D*, 2> Option1;
    suite::ui::TextBox* Text3;  // allowed errors
    suite::ui::TextBox* Text4;  // from draw
    suite::ui::TextBox* Text2;  // to draw
    suite::ui::Label* Label5;   // total
    suite::ui::TextBox* Text1;  // wheel path
    suite::ui::Label* Label1;   // rows loaded through the dialog

    int newest_ = 0;
    int toDraw_ = 0;
    FullHitGap gap_;
    std::vector<WheelFileEntry> byName_;
    std::vector<WheelFileEntry> byDate_;
    const std::vector<WheelFileEntry>* shownFiles_ = &byName_;
    // The rows behind the lines of List1 and of List2, line for line, so
    // that either view finds the row of its selected line.
    std::vector<std::string> fileRows_;
    std::vector<std::string> countRows_;
};

}  // namespace drawreplay::kenoaudit
