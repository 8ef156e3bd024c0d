#pragma once
// `kiertekel`: the main window of the keno group wheel generator.
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "common/core/random.h"
#include "common/core/wheelbuild.h"
#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "kenowheelgen/generator.h"
#include "kenowheelgen/marking.h"

class QLabel;

namespace suite::ui {
class Button3D;
class HintLine;
class Label;
class ListBox;
class Panel3D;
class TextBox;
}  // namespace suite::ui

namespace kenowheelgen {

class Valaszt;

class Kiertekel : public QWidget {
    Q_OBJECT
public:
    // Title of every message of the window.
    inline static const QString kTitle = QStringLiteral("Velmoro-Soft/2000");

    explicit Kiertekel(SpreadWheelState& state, QWidget* parent = nullptr);
    ~Kiertekel() override;

    // Draws come from the clock-seeded generator unless a test scripts them.
    void setRandomSource(suite::UniformSource* source) { random_ = source ? source : &clock_; }
    // The marking form while it is loaded.
    Valaszt* markingForm() const;

    // Settings boxes.
    suite::ui::TextBox* Text1;  // ticket count
    suite::ui::TextBox* Text2;  // row size
    suite::ui::TextBox* Text3;  // generation runs
    suite::ui::TextBox* Text4;  // hits of the random test
    suite::ui::TextBox* Text5;  // count of random tests
    suite::ui::TextBox* Text7;  // identity limit

    suite::ui::ListBox* List1;  // the wheel, sorted
    suite::ui::ListBox* List2;  // occurrences
    suite::ui::ListBox* List3;  // best wheel, hidden
    suite::ui::ListBox* List4;  // random test lines
    suite::ui::ListBox* List5;  // random test summary

    suite::ui::Label* Label1;   // ticket slot being built
    suite::ui::Label* Label2;   // "Játéktipus :"
    suite::ui::Label* Label3;   // "Szelv. sz.  :"
    suite::ui::Label* Label4;   // occurrence cap
    suite::ui::Label* Label5;   // "Szám db.   :"
    suite::ui::Label* Label6;   // shown marked count
    suite::ui::Label* Label7;   // rows of the wheel
    suite::ui::Label* Label8;   // "Max szor"
    suite::ui::Label* Label9;   // "Találat :"
    suite::ui::Label* Label10;  // "Teszt :"
    suite::ui::Label* Label11;  // "hiba  0  1  2   3"
    suite::ui::Label* Label12;  // "Azonosság :"
    QLabel* Picture1;           // decoration

    suite::ui::Button3D* Command3D4;  // "Kijelöl"
    suite::ui::Button3D* Command3D3;  // "Generálás"
    suite::ui::Button3D* Command3D1;  // "Vége"
    suite::ui::Button3D* SSCommand1;  // "Állj"
    suite::ui::Button3D* Command3D5;  // "Állományba ment"
    suite::ui::Button3D* Command3D7;  // "Betölt"
    suite::ui::Button3D* Command3D2;  // "Random teszt indul"
    suite::ui::Panel3D* Panel3D1;     // hint line
    suite::ui::FileDialog CMDialog1;

    suite::ui::BusyState busy;
    // 1: no generation run in progress, or a stop was asked for.
    std::int16_t stopFlag = 1;

    void Form_Load();
    void Command3D4_Click();
    void Command3D3_Click();
    void Command3D2_Click();
    void Command3D5_Click();
    void Command3D7_Click();
    void Command3D1_Click();
    void SSCommand1_Click();
    void List1_KeyPress(QChar c);

signals:
    // "Vége" or the close box: the program ends.
    void endProgram();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    class Run;
    void fail(const QString& text);
    void reseed();

    SpreadWheelState& state_;
    suite::ui::HintLine* hints_;
    suite::ClockRandom clock_;
    suite::UniformSource* random_ = &clock_;
    // Occurrence counts of the kept best wheel.
    suite::OccurrenceCounts bestCounts_{};
    QPointer<Valaszt> valaszt_;
};

}  // namespace kenowheelgen
