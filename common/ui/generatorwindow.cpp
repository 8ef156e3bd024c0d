#include "common/ui/generatorwindow.h"

#include <QCloseEvent>

#include "common/core/lastpath.h"
#include "common/core/numtext.h"
#include "common/core/randomtest.h"
#include "common/core/textfile.h"
#include "common/core/wheelbuild.h"
#include "common/ui/hintline.h"
#include "common/ui/listbox.h"
#include "common/ui/listhead.h"
#include "common/ui/markingform.h"
#include "common/ui/picture.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/randomtestlists.h"
#include "common/ui/spreadsheet.h"
#include "common/ui/wheellist.h"
#include "common/ui/widgets.h"

namespace suite::ui {

namespace {

double valueOf(const QString& text) { return suite::val(text.toStdString()); }

}  // namespace

GeneratorWindow::GeneratorWindow(const GeneratorDesign& design, suite::MarkedNumbers& marks,
                                 suite::RecordedSettings settings, QWidget* parent)
    : QWidget(parent), busy(this), design_(design), marks_(marks), settings_(settings) {
    setupWindow(this, design.window);
    buildControls(this, design.controls);
    control<Picture>(this, "Picture1")->showCube(4);
    List1 = control<ListBox>(this, "List1");
    List2 = control<ListBox>(this, "List2");
    List3 = control<ListBox>(this, "List3");
    List4 = control<ListBox>(this, "List4");
    List5 = control<ListBox>(this, "List5");
    Label11 = control<ListHead>(this, "Label11");
    Label11->follow(List4);
    headOverColumns(*Label11, {});
    Text1 = control<TextBox>(this, "Text1");
    Text2 = control<TextBox>(this, "Text2");
    Text3 = control<TextBox>(this, "Text3");
    Text4 = control<TextBox>(this, "Text4");
    Text5 = control<TextBox>(this, "Text5");
    Text7 = control<TextBox>(this, "Text7");
    Label1 = control<Label>(this, "Label1");
    Label4 = control<Label>(this, "Label4");
    Label6 = control<Label>(this, "Label6");
    Label7 = control<Label>(this, "Label7");
    SSCommand1 = control<Button3D>(this, "SSCommand1");
    busy = BusyState(this, SSCommand1);

    connectClicks(this, {{"Command3D4", &GeneratorWindow::Command3D4_Click},
                         {"Command3D3", &GeneratorWindow::Command3D3_Click},
                         {"Command3D2", &GeneratorWindow::Command3D2_Click},
                         {"Command3D5", &GeneratorWindow::Command3D5_Click},
                         {"Command3D7", &GeneratorWindow::Command3D7_Click},
                         {"Command3D1", &GeneratorWindow::Command3D1_Click},
                         {"SSCommand1", &GeneratorWindow::SSCommand1_Click}});
    connect(List1, &ListBox::keyPressed, this, &GeneratorWindow::List1_KeyPress);
    // The six settings boxes: emptied by a double-click unless busy.
    for (TextBox* box : {Text1, Text2, Text3, Text4, Text5, Text7})
        box->clearOnDoubleClick([this] { return busy.isBusy(); });

    applyHints(this, design.controls, *new HintLine(control<Panel3D>(this, "Panel3D1"), this));
    designed_ = Placement(this);
}

// A loaded form goes with the window; its deletion reads nothing of the
// marks, which a program's window may already have let go.
GeneratorWindow::~GeneratorWindow() { delete markingForm_.data(); }

void GeneratorWindow::Form_Load() { Label1->setText({}); }

MarkingForm* GeneratorWindow::markingForm() const { return markingForm_.data(); }

void GeneratorWindow::Command3D4_Click() {
    if (busy.isBusy())
        return;
    if (!markingForm_) {
        markingForm_ = loadMarkingForm();
        connect(markingForm_, &MarkingForm::chosen, Label6, &QLabel::setText);
        markingForm_->Form_Load();
    }
    showMarkingForm(*markingForm_);
}

// A run seen from the window: each accepted row goes into the wheel list
// (or the output file) at once; where the run stands shows once a time
// slice, not at every draw.
class GeneratorWindow::Run final : public SlicedRun {
public:
    explicit Run(GeneratorWindow& w) : SlicedRun(w.busy), w_(w) {}

    // The next run of the click, writing its rows to `file` when given.
    void start(suite::AtomicFileWriter* file) {
        file_ = file;
        slot_ = rows_ = 0;
    }
    void accepted(const std::string& row) override {
        ++rows_;
        if (!file_) {
            w_.List1->addItem(row);
            return;
        }
        file_->write(row);
        file_->write("\r\n");
    }
    void progress(std::int64_t slot) override { slot_ = slot; }
    void refresh() override { w_.showProgress(slot_, rows_); }

private:
    GeneratorWindow& w_;
    suite::AtomicFileWriter* file_ = nullptr;
    std::int64_t slot_ = 0;
    std::int64_t rows_ = 0;
};

void GeneratorWindow::Command3D3_Click() {
    if (busy.isBusy())
        return;
    suite::BestOfRuns runs(design_.rules, settings_);
    finishClick(runs.click(*this, valueOf(Label6->text()), valueOf(Text3->text())));
}

suite::RunInput GeneratorWindow::startRun() {
    List1->clear();
    return {valueOf(Text1->text()), valueOf(Text2->text()), valueOf(Text7->text()), marks_.markedCount, fileMode()};
}

bool GeneratorWindow::generate(const std::function<bool(suite::WorkObserver&)>& engine, suite::AtomicFileWriter* file) {
    if (!run_)
        run_ = std::make_unique<Run>(*this);
    lockSettings(true);
    SSCommand1->setFocus();
    run_->start(file);
    const bool stopped = engine(*run_);
    run_->refresh();
    return stopped;
}

void GeneratorWindow::showRunsDone(std::int64_t done) { Text3->setText(q(suite::plain(done))); }

void GeneratorWindow::showList(suite::RunsList which, const std::vector<std::string>& lines) {
    ListBox* list = which == suite::RunsList::Wheel ? List1 : which == suite::RunsList::Kept ? List3 : List2;
    list->clear();
    list->addItems(lines);
}

void GeneratorWindow::finishClick(const suite::ClickEnd& end) {
    if (end.refusal)
        return refuse(*end.refusal);
    if (end.runs) {
        Text3->setText(q(design_.runsText(*end.runs)));
        Label7->setText(q(suite::str(List1->count())));
    }
    endGeneration();
}

void GeneratorWindow::endGeneration() {
    if (!run_)
        return;
    lockSettings(false);
    run_.reset();
}

void GeneratorWindow::refuse(const suite::gen::Refused& refused) {
    // The checks pass again at every later run of a click (nothing can
    // change the settings then), but a refusal must never leave the window
    // busy.
    endGeneration();
    say(this, suite::gen::kMessages, refused, q(design_.messageTitle));
}

void GeneratorWindow::Command3D2_Click() {
    if (busy.isBusy())
        return;
    const suite::RandomTestStart test =
        suite::startRandomTest({List1->count() == 0, valueOf(Text4->text()), valueOf(Text5->text()), marks_.markedCount,
                                marks_.markedSet(), *settings_.rowSize, design_.sixteenBitTestCounter});
    if (test.refusal)
        return refuse({*test.refusal});

    List4->clear();
    BusyScope scope(busy);
    std::function<void()> beforeTest;
    // A reseed mixes the clock into the state, so tests within one second
    // still draw differently.
    if (design_.reseedEachTest)
        beforeTest = [this] { draws.reseed(); };
    else
        draws.reseed();
    suite::RandomTestResult result = suite::runRandomTest(List1->items(), test.setup, draws.draws(), beforeTest);
    // The window as designed, widened only as far as these lines need.
    designed_.restore();
    showRandomTest(*List4, *Label11, *List5, std::move(result));
}

void GeneratorWindow::Command3D5_Click() {
    if (busy.isBusy())
        return;
    const std::optional<QString> path = saveWheelList(this, CMDialog1, *List1, q(design_.fileTitle));
    if (path && design_.remembersLastPath)
        suite::rememberLastPath(programFolder(), path->toStdString());
}

void GeneratorWindow::Command3D7_Click() {
    if (busy.isBusy() || !loadWheelList(this, CMDialog1, *List1, q(design_.fileTitle)))
        return;
    const suite::LoadShown shown = suite::markFromWheel(marks_, *settings_.rowSize, List1->items());
    if (shown.rowSize)
        Text2->setText(q(*shown.rowSize));
    Label6->setText(q(shown.marked));
    Label7->setText(q(shown.rows));
    Text1->setText(q(shown.rows));
}

void GeneratorWindow::Command3D1_Click() {
    if (busy.isBusy())
        return;
    emit endProgram();
}

void GeneratorWindow::SSCommand1_Click() { busy.requestStop(); }

void GeneratorWindow::List1_KeyPress(QChar c) {
    if (c != QLatin1Char('l') && c != QLatin1Char('L'))
        return;
    exportToSpreadsheet(this, List1->items(), q(design_.fileTitle));
}

void GeneratorWindow::closeEvent(QCloseEvent* e) {
    // Closing ends the program, also with hidden secondary windows loaded;
    // a running generation stops at its next poll and the click returns
    // before the window goes.
    busy.requestStop();
    e->accept();
    emit endProgram();
}

}  // namespace suite::ui
