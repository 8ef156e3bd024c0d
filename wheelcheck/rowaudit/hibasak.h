#pragma once
// `hibasak`: the window of the itemized wheel check. "Betölt" loads a
// number wheel; each of the fourteen buttons "2" to "15" walks every set of
// that many numbers and lists the worst spread of hits over the rows, the
// wheel's guarantee; "Állj" stops a running check.
#include <QWidget>
#include <cstdint>
#include <vector>

#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "wheelcheck/checkwheel.h"
#include "wheelcheck/guarantee.h"

namespace suite::ui {
class Button3D;
class Label;
class ListBox;
class ProgressBar;
}  // namespace suite::ui

namespace wheelcheck {

class Hibasak : public QWidget {
    Q_OBJECT
public:
    explicit Hibasak(QWidget* parent = nullptr);
    ~Hibasak() override;

    suite::ui::FileDialog CMDialog1;
    suite::ui::BusyState busy;
    // The wheel of the last successful load.
    CheckWheel wheel;
    // 0 while a check runs, 1 otherwise or once a stop was asked for.
    std::int16_t stopFlag = 1;
    // The sets of the running (or last) check: the bar's 100 %.
    std::int64_t progressTotal = 0;
    // How often a running check lets the window's events run and redraws
    // the bar; tests set 0 to hand over at every turn.
    int timeSliceMs = 30;
    CheckOptions checkOptions;

    void Form_Load();
    void Command3D2_Click() { LoadCheckWheel(); }
    void Command3D12_Click();
    void Command3D3_Click();
    // The check buttons, k = 2..15.
    void Command3D18_Click() { RunGuaranteeCheck(2); }
    void Command3D10_Click() { RunGuaranteeCheck(3); }
    void Command3D9_Click() { RunGuaranteeCheck(4); }
    void Command3D4_Click() { RunGuaranteeCheck(5); }
    void Command3D1_Click() { RunGuaranteeCheck(6); }
    void Command3D5_Click() { RunGuaranteeCheck(7); }
    void Command3D6_Click() { RunGuaranteeCheck(8); }
    void Command3D7_Click() { RunGuaranteeCheck(9); }
    void Command3D8_Click() { RunGuaranteeCheck(10); }
    void Command3D13_Click() { RunGuaranteeCheck(11); }
    void Command3D14_Click() { RunGuaranteeCheck(12); }
    void Command3D17_Click() { RunGuaranteeCheck(13); }
    void Command3D16_Click() { RunGuaranteeCheck(14); }
    void Command3D19_Click() { RunGuaranteeCheck(15); }

    void LoadCheckWheel();
    void RunGuaranteeCheck(int k);

    // Sets the bar's total; the bar keeps a 32-bit total, so a larger one
    // is scaled down, and every counter with it.
    void setProgressTotal(std::int64_t total);
    void DrawProgress(std::int64_t counter);

signals:
    // "Kilépés" or the close box: the program ends.
    void endProgram();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    class Run;

    suite::ui::ListBox* List1;  // the wheel, one line per row
    suite::ui::ListBox* List2;  // the result
    suite::ui::ProgressBar* Picture2;
    suite::ui::Label* Label1;          // row count
    suite::ui::Label* Label2;          // number count
    suite::ui::Label* Label6;          // row size
    suite::ui::Button3D* Command3D12;  // "Állj"
    std::int64_t progressScale_ = 1;
};

}  // namespace wheelcheck
