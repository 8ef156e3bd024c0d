#pragma once
// `hibasak`: the main window of the error-wheel generator. Holds the wheel
// store that generations grow and loads seed, the settings of the next
// generation, and the buttons around it: save, distribution, load, the
// wheel catalogue, clear and end.
#include <QWidget>
#include <array>
#include <cstdint>

#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "errorwheel/generator.h"

class QFrame;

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
class SpinButton;

class Hibasak : public QWidget {
    Q_OBJECT
public:
    // Titles of the generator's messages and of the file handling.
    inline static const QString kGenerationTitle = QStringLiteral("Velmoro-Soft/2000");
    inline static const QString kFileTitle = QStringLiteral("Velmoro-Soft/2004");

    explicit Hibasak(QWidget* parent = nullptr);
    ~Hibasak() override;

    suite::ui::Label* Label3;  // "Ennyi számra generál :"
    suite::ui::TextBox* Text1;  // N
    SpinButton* Spin1;
    QFrame* Frame3D1;
    std::array<suite::ui::Option3D*, 4> Option3D1;  // allowed errors 1..4
    suite::ui::Label* Label5;                       // "Ennyi menetben generál :"
    QFrame* Frame3D2;
    std::array<suite::ui::Option3D*, 3> Option3D2;  // passes 1..3

    // Generation buttons, rows of 3 to 10 numbers.
    suite::ui::Button3D* Command3D4;
    suite::ui::Button3D* Command3D5;
    suite::ui::Button3D* Command3D3;
    suite::ui::Button3D* Command3D6;
    suite::ui::Button3D* Command3D7;
    suite::ui::Button3D* Command3D8;
    suite::ui::Button3D* Command3D9;
    suite::ui::Button3D* Command3D10;

    suite::ui::Button3D* Command3D1;  // "Állj !"
    suite::ui::CheckBox3D* Check3D1;  // "Gyors mód"
    suite::ui::Button3D* Command3D11;  // "Állományba ment"
    suite::ui::Button3D* Command3D12;  // "Eloszlás"
    suite::ui::Button3D* Command3D13;  // "Meglévő k."
    suite::ui::Button3D* Command3D14;  // "Kulcs betölt"
    suite::ui::Button3D* Command3D15;  // "Töröl"
    suite::ui::Button3D* Command3D2;   // "Vége"

    suite::ui::ListBox* List1;  // the wheel
    suite::ui::ListBox* List2;  // the distribution, same place, hidden at start
    suite::ui::Label* Label1;   // rows
    suite::ui::Label* Label2;   // elapsed time
    suite::ui::ProgressBar* Picture2;
    suite::ui::FileDialog CMDialog1;

    suite::ui::BusyState busy;
    WheelStore store;
    // 0 while a generation runs, 1 otherwise or once a stop was asked for.
    std::int16_t stopFlag = 1;
    std::int16_t quickMode = 0;
    // How often a running generation updates the bar and lets the window's
    // events run; tests set 0 to hand over at every step.
    int timeSliceMs = 30;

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
    void Command3D1_Click();
    void Check3D1_Click();
    void Command3D11_Click();
    void Command3D12_Click();
    void Command3D13_Click();
    void Command3D14_Click();
    void Command3D15_Click();
    void Command3D2_Click();
    void List1_DblClick();
    void List2_DblClick();
    void Spin1_SpinUp();
    void Spin1_SpinDown();

    // The progress bar with the row counter beside it.
    void DrawProgress(std::int64_t counter);

    // The catalogue window while "Meglévő k." shows it.
    Gyari* catalogueWindow() const { return gyari_; }

signals:
    // "Vége" or the close box: the program ends.
    void endProgram();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    class Run;
    void generate(int k);
    void spin(int step);

    Gyari* gyari_ = nullptr;
};

}  // namespace errorwheel
