#pragma once
// `Form1`: the goal-toto wheel editor's one main window. Holds the wheel
// (`List1`), the uncovered outcomes of the last check (`List2`), the value
// counts of each column (`List3`..`List8`), the undo copy and the range and
// error boxes; every action on the wheel is one of its buttons.
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "goaltoto/coverage.h"

namespace suite::ui {
class Button3D;
class CheckBox3D;
class Label;
class ListBox;
class TextBox;
}  // namespace suite::ui

namespace goaltoto {

class Gyari;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The one file dialog of every file button; the catalogue window sets
    // its proposed name.
    suite::ui::FileDialog CMDialog1;

    // Esc and "Kilép" ask a running check, reduction or import to stop.
    suite::ui::BusyState busy;
    // How long a run goes before the window says that Esc stops it; tests
    // set 0.
    int stopHintMs = 1000;

    void Form_Load();

    void Command3D1_Click();   // "Kulcs betölt": LoadWheel
    void Command3D11_Click();  // "Új kulcs ment": SaveWheel
    void Command3D15_Click();  // "Mentés": SaveUncovered
    void Command3D2_Click();   // "Ellenőrzés": CoverageCheck
    void SSCommand2_Click();   // "Ellenőrzés - opt": QuickCheck
    void SSCommand1_Click();   // "Opt.": GreedyReduce
    void SSCommand3_Click();   // "Hozzáad": AppendRow
    void Command3D12_Click();  // "UNDO 1": UndoWheel
    void Command3D13_Click();  // "Tippmix": ImportTippmix
    void Command3D14_Click();  // "T": DeleteFile
    void Command3D10_Click();  // "Meglévő kulcsok": the catalogue window
    void Command3D3_Click();   // "Kilép"
    // "Bővít 1".."Bővít 6" and "Szűkít 1".."Szűkít 6".
    void Command3D4_Click() { WidenColumn(1); }
    void Command3D5_Click() { WidenColumn(2); }
    void Command3D6_Click() { WidenColumn(3); }
    void Command3D7_Click() { WidenColumn(4); }
    void Command3D8_Click() { WidenColumn(5); }
    void Command3D9_Click() { WidenColumn(6); }
    void Command3D21_Click() { NarrowColumn(1); }
    void Command3D20_Click() { NarrowColumn(2); }
    void Command3D19_Click() { NarrowColumn(3); }
    void Command3D18_Click() { NarrowColumn(4); }
    void Command3D17_Click() { NarrowColumn(5); }
    void Command3D16_Click() { NarrowColumn(6); }

    void WidenColumn(int k);
    void NarrowColumn(int k);
    void RefreshColumnStats();

    // The catalogue window while it is open, else null.
    Gyari* catalogueWindow() const;

signals:
    void endProgram();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    class Run;

    // The wheel list during a reduction: loses the rows left out, in
    // batches, each time the window is brought up to date.
    class ShownWheel {
    public:
        ShownWheel(suite::ui::ListBox& list, std::size_t rows);
        // A trial left out the row at this position of the wheel as it
        // now stands.
        void leftOut(std::size_t position);
        // Shows the wheel as the reduction has left it (`rows`: the wheel
        // before it).
        void follow(const Reduction& reduction, const std::vector<std::string>& rows);

    private:
        suite::ui::ListBox& list_;
        std::size_t rows_;  // rows the list shows
        // Positions in the list as shown of the rows left out since.
        std::vector<std::size_t> pending_;
    };

    std::vector<std::string> wheel() const;
    void setWheel(std::vector<std::string> rows);
    // Appends rows up to the wheel's limit; false when some were left out.
    bool appendRows(std::vector<std::string> rows);
    void takeUndoSnapshot();
    std::array<std::string, kColumns> rangeTexts() const;
    CheckInput currentCheckInput() const;
    // The question before a check of a space too large to count in memory;
    // false when the user cancels.
    bool confirmLongCheck(const CheckInput& in);
    void runCoverageCheck(const CheckInput& in);
    // Holds the buttons that change the wheel or the check's lists off while
    // a check or a reduction runs, and gives them back.
    void holdOff(bool hold);
    void showExamined(std::int64_t examined);
    // The value selected in column k's value list; none when no item is.
    std::optional<int> selectedValue(int k) const;
    void LoadWheelFile(bool tippmix);
    // The rows of a Tippmix sign file; no value when it cannot be read or
    // Esc ended the import.
    std::optional<std::vector<std::string>> importTippmix(const QString& path);

    suite::ui::ListBox* List1;                                // the wheel
    suite::ui::ListBox* List2;                                // uncovered outcomes or the verdict
    std::array<suite::ui::ListBox*, kColumns> valueLists_{};  // List3..List8
    std::array<suite::ui::TextBox*, kColumns + 1> Text1{};    // ranges, then the allowed errors
    suite::ui::TextBox* Text2;
    suite::ui::Label* Label3;
    suite::ui::Label* Label4;
    suite::ui::Label* Label5;
    suite::ui::Label* Label6;
    suite::ui::Label* Label7;
    suite::ui::CheckBox3D* Check3D1;
    std::vector<suite::ui::Button3D*> heldButtons_;
    // The wheel as "UNDO 1" gives it back, sorted: taken by a load, a
    // widening and a narrowing.
    std::vector<std::string> undoRows_;

    Gyari* gyari_ = nullptr;
};

}  // namespace goaltoto
