#pragma once
// `kiertekel`: the main window of the grouped wheel generator.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "common/core/bestofruns.h"
#include "common/core/drawsource.h"
#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "wheelgen/generator.h"
#include "wheelgen/marking.h"

class QCheckBox;

namespace suite::ui {
class Button3D;
class CheckBox3D;
class Label;
class ListBox;
class ListHead;
class Seged;
class TextBox;
}  // namespace suite::ui

namespace wheelgen {

class Valaszt;

class Kiertekel : public QWidget, private suite::RunsHost {
    Q_OBJECT
public:
    // Title of the messages of the file handling.
    inline static const QString kFileTitle = QStringLiteral("Velmoro-Soft/99");

    // The program's window, keeping the marking state itself.
    Kiertekel();
    // A window on a state kept by the caller.
    explicit Kiertekel(GroupWheelState& state, QWidget* parent = nullptr);
    ~Kiertekel() override;

    // The events, in the order of the controls.
    void Form_Load();
    void List1_KeyPress(QChar c);
    void Command3D4_Click();
    void Command3D3_Click();
    void Check3D1_Click();
    void Command3D1_Click();
    void SSCommand1_Click();
    void Command3D5_Click();
    void Command3D7_Click();
    void Command3D2_Click();

    // Shows the list viewer (the marking form's "Segít").
    void showViewer();
    // The marking form while it is loaded.
    Valaszt* markingForm() const;

    suite::ui::BusyState busy;
    // 1: no generation run in progress, or a stop was asked for.
    std::int16_t stopFlag = 1;
    suite::DrawSource draws;

signals:
    // "Vége" or the close box: the program ends.
    void endProgram();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    class Run;
    // The runs of a "Generálás" click.
    suite::RunInput startRun() override;
    std::optional<suite::RunResult> makeRun(const suite::RunInput& input, const suite::RunCheck& check) override;
    void showRunsDone(std::int64_t done) override;
    void showList(suite::RunsList which, const std::vector<std::string>& lines) override;
    // The settings boxes and check boxes, locked while a generation runs.
    void setSettingsEnabled(bool enabled);
    // The end of a "Generálás" click.
    void finishClick(const suite::ClickEnd& end);
    // Normal pointer, boxes usable again.
    void endGeneration();
    // A refusal of the generation or the random draw test.
    void refuse(suite::GenRefused refusal);

    std::unique_ptr<GroupWheelState> ownState_;
    GroupWheelState& state_;
    // The controls the handlers use: the wheel, occurrence, best wheel and
    // random test lists; the settings boxes; the repeat and file-mode check
    // boxes; the rows, average use, shown marked count and slot labels.
    suite::ui::ListBox *List1, *List2, *List3, *List4, *List5;
    suite::ui::ListHead* Label11;  // the head of the random test lines
    suite::ui::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text7;
    QCheckBox* Check1;
    suite::ui::CheckBox3D* Check3D1;
    suite::ui::Label *Label1, *Label4, *Label6, *Label7;
    suite::ui::Button3D* SSCommand1;  // "Állj"
    suite::ui::FileDialog CMDialog1;
    // The run in progress, from the first run of a click to its end.
    std::unique_ptr<Run> run_;
    QPointer<Valaszt> valaszt_;
    std::unique_ptr<suite::ui::Seged> seged_;
};

}  // namespace wheelgen
