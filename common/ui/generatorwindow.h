#pragma once
// The main window of a group wheel generator, as both generators show it:
// the wheel list and its occurrences, the runs of "Generálás" with the
// best-wheel rule, the random draw test, save, load and the spreadsheet
// export. Each program gives its own controls table, limits and titles,
// makes the runs of its own engine and opens its own marking form.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/bestofruns.h"
#include "common/core/drawsource.h"
#include "common/core/generatormessages.h"
#include "common/core/groupmarking.h"
#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "common/ui/layout.h"

namespace suite {
class AtomicFileWriter;
}

namespace suite::ui {

class Button3D;
class Label;
class ListBox;
class ListHead;
class MarkingForm;
class TextBox;

// Where the generators' main windows differ.
struct GeneratorDesign {
    WindowDesign window;
    std::span<const Control> controls;
    suite::GeneratorRules rules;
    std::string_view messageTitle;  // of the refusals
    std::string_view fileTitle;     // of the messages of save, load and export
    // A saved wheel's path goes to the last path file.
    bool remembersLastPath = false;
    // The random test counter is 16 bits wide; otherwise 32.
    bool sixteenBitTestCounter = false;
    // Every random test starts from a fresh clock seed; otherwise the draws
    // are reseeded once, before the first test.
    bool reseedEachTest = false;
    // "Max szor" after a click that went through its runs.
    std::string (*runsText)(double runs) = nullptr;
};

class GeneratorWindow : public QWidget, private suite::RunsHost {
    Q_OBJECT
public:
    // Works on the program's marks and settings, which outlive the window.
    GeneratorWindow(const GeneratorDesign& design, suite::MarkedNumbers& marks, suite::RecordedSettings settings,
                    QWidget* parent = nullptr);
    ~GeneratorWindow() override;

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

    // The marking form while it is loaded.
    MarkingForm* markingForm() const;

    suite::ui::BusyState busy;
    suite::DrawSource draws;

signals:
    // "Vége" or the close box: the program ends.
    void endProgram();

protected:
    void closeEvent(QCloseEvent* e) override;

    // "Kijelöl" loads the program's marking form (the first time, and after
    // its close box unloaded it) and shows it.
    virtual MarkingForm* loadMarkingForm() = 0;
    virtual void showMarkingForm(MarkingForm& form) = 0;

    // One generation run of the program's engine: `engine` runs on the
    // window's observer, which puts each accepted row into the wheel list
    // (or into `file`) and shows where the run stands once a time slice.
    // True when "Állj" (or closing the window) stopped it. The window is
    // busy from the first run of a click to its end.
    bool generate(const std::function<bool(suite::WorkObserver&)>& engine, suite::AtomicFileWriter* file = nullptr);
    // Where a run stands, once a time slice and at its end: the slot in
    // progress (0 before the first) and the rows accepted so far.
    virtual void showProgress(std::int64_t slot, std::int64_t rows) = 0;
    // The settings of a run come in file mode (no list, one run).
    virtual bool fileMode() const { return false; }
    // Locks the settings while a click runs, unlocks them at its end.
    virtual void lockSettings(bool locked) { (void)locked; }

    // The controls the handlers use: the wheel, occurrence, kept wheel and
    // random test lists; the settings boxes; the labels of where a run
    // stands (Label1, Label7), the average use or cap (Label4) and the
    // shown marked count (Label6).
    suite::ui::ListBox *List1, *List2, *List3, *List4, *List5;
    suite::ui::ListHead* Label11;  // the head of the random test lines
    suite::ui::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text7;
    suite::ui::Label *Label1, *Label4, *Label6, *Label7;
    suite::ui::Button3D* SSCommand1;  // "Állj"
    suite::ui::FileDialog CMDialog1;

private:
    class Run;
    // The runs of a "Generálás" click.
    suite::RunInput startRun() override;
    void showRunsDone(std::int64_t done) override;
    void showList(suite::RunsList which, const std::vector<std::string>& lines) override;
    // The end of a "Generálás" click.
    void finishClick(const suite::ClickEnd& end);
    // Normal pointer, settings usable again.
    void endGeneration();
    // A refusal of the generation or the random draw test.
    void refuse(const suite::gen::Refused& refused);

    const GeneratorDesign& design_;
    suite::MarkedNumbers& marks_;
    suite::RecordedSettings settings_;
    // The run in progress, from the first run of a click to its end.
    std::unique_ptr<Run> run_;
    QPointer<MarkingForm> markingForm_;
    // The controls' places as designed: the random test widens its list.
    Placement designed_;
};

}  // namespace suite::ui
