#pragma once
// `hibasak`: the window of the itemized wheel check. "Betölt" loads a
// number wheel; each of the fourteen buttons "2" to "15" walks every set of
// that many numbers and lists the worst spread of hits over the rows, the
// wheel's guarantee; "Állj" stops a running check.
#include <cstdint>

#include "common/ui/workwindow.h"
#include "wheelcheck/checkwheel.h"
#include "wheelcheck/guarantee.h"

namespace suite::ui {
class Button3D;
class Label;
class ListBox;
class ProgressBar;
}  // namespace suite::ui

namespace wheelcheck {

class Hibasak : public suite::ui::WorkWindow {
    Q_OBJECT
public:
    explicit Hibasak(QWidget* parent = nullptr);
    ~Hibasak() override;

    // The wheel of the last successful load.
    CheckWheel wheel;
    // The sets of the running (or last) check: the bar's 100 %.
    std::int64_t progressTotal = 0;
    CheckOptions checkOptions;

    // A new window starts with no check running: nothing to set.
    void Form_Load() {}
    void Command3D2_Click() { LoadCheckWheel(); }
    void Command3D12_Click() { stopWalk(); }
    void Command3D3_Click() { endProgramUnlessBusy(); }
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
    void DrawProgress(std::int64_t counter) override;

private:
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
