#pragma once
// `hibasak`: the main window of the error-wheel generator. Holds the wheel
// store that generations grow and loads seed, the settings of the next
// generation, and the buttons around it: save, distribution, load, the
// wheel catalogue, clear and end.
#include <array>
#include <cstdint>

#include "common/ui/workwindow.h"
#include "errorwheel/generator.h"

namespace suite::ui {
class Button3D;
class CheckBox3D;
class Label;
class ListBox;
class Option3D;
class ProgressBar;
class TextBox;
}  // namespace suite::ui

namespace errorwheel {

class Gyari;

class Hibasak : public suite::ui::WorkWindow {
    Q_OBJECT
public:
    explicit Hibasak(QWidget* parent = nullptr);
    ~Hibasak() override;

    // The rows the wheel store holds.
    int storedRows() const { return store_.size(); }

    void Form_Load();
    // The generation buttons.
    void Command3D4_Click() { generate(3); }
    void Command3D5_Click() { generate(4); }
    void Command3D3_Click() { generate(5); }
    void Command3D6_Click() { generate(6); }
    void Command3D7_Click() { generate(7); }
    void Command3D8_Click() { generate(8); }
    void Command3D9_Click() { generate(9); }
    void Command3D10_Click() { generate(10); }
    void Command3D1_Click() { stopWalk(); }
    void Check3D1_Click();
    void Command3D11_Click();
    void Command3D12_Click();
    void Command3D13_Click();
    void Command3D14_Click();
    void Command3D15_Click();
    void Command3D2_Click() { endProgramUnlessBusy(); }
    void List1_DblClick();
    void List2_DblClick();
    void Spin1_SpinUp();
    void Spin1_SpinDown();

    // The progress bar with the row counter beside it.
    void DrawProgress(std::int64_t counter) override;

    // The catalogue window while "Meglévő k." shows it.
    Gyari* catalogueWindow() const { return gyari_; }

private:
    class Run;
    void generate(int k);
    void spin(int step);

    WheelStore store_;
    // "Gyors mód": a generation runs without handing over to the window's
    // events, and "Állj !" is off.
    bool quick_ = false;

    suite::ui::TextBox* Text1;                      // N
    std::array<suite::ui::Option3D*, 4> Option3D1;  // allowed errors 1..4
    std::array<suite::ui::Option3D*, 3> Option3D2;  // passes 1..3
    suite::ui::Button3D* Command3D1;                // "Állj !"
    suite::ui::CheckBox3D* Check3D1;                // "Gyors mód"
    suite::ui::ListBox* List1;                      // the wheel
    suite::ui::ListBox* List2;                      // the distribution, in the same place
    suite::ui::Label* Label1;                       // rows
    suite::ui::Label* Label2;                       // elapsed time
    suite::ui::ProgressBar* Picture2;

    Gyari* gyari_ = nullptr;
};

}  // namespace errorwheel
