#pragma once
// `kiertekel`: the main window of the keno group wheel generator.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "common/core/bestofruns.h"
#include "common/core/drawsource.h"
#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "kenowheelgen/generator.h"
#include "kenowheelgen/marking.h"

namespace suite::ui {
class Button3D;
class Label;
class ListBox;
class ListHead;
class TextBox;
}  // namespace suite::ui

namespace kenowheelgen {

class Valaszt;

class Kiertekel : public QWidget, private suite::RunsHost {
    Q_OBJECT
public:
    // Title of every message of the window.
    inline static const QString kTitle = QStringLiteral("Velmoro-Soft/2000");

    // The program's window, keeping the marking state itself.
    Kiertekel();
    // A window on a state kept by the caller.
    explicit Kiertekel(SpreadWheelState& state, QWidget* parent = nullptr);
    ~Kiertekel() override;

    // The marking form while it is loaded.
    Valaszt* markingForm() const;

    suite::ui::BusyState busy;
    // 1: no generation run in progress, or a stop was asked for.
    std::int16_t stopFlag = 1;
    suite::DrawSource draws;

    // The events, in the order of the controls.
    void Form_Load();
    void Command3D4_Click();
    void Command3D3_Click();
    void List1_KeyPress(QChar c);
    void Command3D1_Click();
    void SSCommand1_Click();
    void Command3D5_Click();
    void Command3D7_Click();
    void Command3D2_Click();

signals:
    // "Vége" or the close box: the program ends.
    void endProgram();

protected:
    // The key guard of the settings boxes.
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    class Run;
    // A refusal of the generation or the random draw test.
    void refuse(suite::GenRefused refusal);
    // The runs of a "Generálás" click.
    suite::RunInput startRun() override;
    std::optional<suite::RunResult> makeRun(const suite::RunInput& input, const suite::RunCheck& check) override;
    void showList(suite::RunsList which, const std::vector<std::string>& lines) override;
    void showRunsDone(std::int64_t done) override;

    std::unique_ptr<SpreadWheelState> ownState_;
    SpreadWheelState& state_;
    // The controls the handlers use: the wheel, use count, best wheel and
    // random test lists; the settings boxes; the slot, cap, shown marked
    // count and rows labels.
    suite::ui::ListBox *List1, *List2, *List3, *List4, *List5;
    suite::ui::ListHead* Label11;  // the head of the random test lines
    suite::ui::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text7;
    suite::ui::Label *Label1, *Label4, *Label6, *Label7;
    suite::ui::Button3D* SSCommand1;  // "Állj"
    suite::ui::FileDialog CMDialog1;
    // The run in progress: the window is busy from the first run of a click
    // to its end.
    std::unique_ptr<Run> run_;
    QPointer<Valaszt> valaszt_;
};

}  // namespace kenowheelgen
