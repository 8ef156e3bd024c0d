#pragma once
// `kiertekel`: the main window of the grouped wheel generator.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "common/core/random.h"
#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "wheelgen/generator.h"
#include "wheelgen/marking.h"

class QCheckBox;

namespace suite::ui {
class Button3D;
class CheckBox3D;
class HintLine;
class Label;
class ListBox;
class Panel3D;
class Seged;
class TextBox;
}  // namespace suite::ui

namespace wheelgen {

class Valaszt;

class Kiertekel : public QWidget {
    Q_OBJECT
public:
    // Title of the messages of the file handling.
    inline static const QString kFileTitle = QStringLiteral("Velmoro-Soft/99");

    explicit Kiertekel(GroupWheelState& state, QWidget* parent = nullptr);
    ~Kiertekel() override;

    // Draws come from the clock-seeded generator unless a test scripts them.
    void setRandomSource(suite::UniformSource* source) { random_ = source ? source : &clock_; }
    // The marking form while it is loaded.
    Valaszt* markingForm() const;
    // Shows the list viewer (the marking form's "Segít").
    void showViewer();

    // Settings boxes.
    suite::ui::TextBox* Text1;  // ticket count
    suite::ui::TextBox* Text2;  // row size
    suite::ui::TextBox* Text3;  // generation runs
    suite::ui::TextBox* Text4;  // hits of the random test
    suite::ui::TextBox* Text5;  // count of random tests
    suite::ui::TextBox* Text7;  // identity limit
    QCheckBox* Check1;              // repeat runs
    suite::ui::CheckBox3D* Check3D1;  // file mode

    suite::ui::ListBox* List1;  // the wheel, sorted
    suite::ui::ListBox* List2;  // occurrences
    suite::ui::ListBox* List3;  // best wheel, hidden
    suite::ui::ListBox* List8;  // sort list of the adjacency test, hidden
    suite::ui::ListBox* List4;  // random test lines
    suite::ui::ListBox* List5;  // random test summary

    suite::ui::Label* Label1;
    suite::ui::Label* Label2;
    suite::ui::Label* Label3;
    suite::ui::Label* Label4;
    suite::ui::Label* Label5;
    suite::ui::Label* Label6;
    suite::ui::Label* Label7;
    suite::ui::Label* Label8;
    suite::ui::Label* Label9;
    suite::ui::Label* Label10;
    suite::ui::Label* Label11;
    suite::ui::Label* Label12;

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
    void Check3D1_Click();
    void List1_KeyPress(QChar c);

signals:
    // "Vége" or the close box: the program ends.
    void endProgram();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    class Run;
    // The settings boxes and check boxes, locked while a generation runs.
    void setSettingsEnabled(bool enabled);
    // End of a click of "Generálás": normal pointer, boxes usable again.
    void endGeneration();
    void fail(const QString& text);
    void reseed();

    GroupWheelState& state_;
    suite::ui::HintLine* hints_;
    suite::ClockRandom clock_;
    suite::UniformSource* random_ = &clock_;
    // Occurrence counts of the kept best wheel.
    Counts bestCounts_{};
    QPointer<Valaszt> valaszt_;
    std::unique_ptr<suite::ui::Seged> seged_;
};

}  // namespace wheelgen
