// The toto result filters at their largest: the 98415 rows of the 10-match
// wheel spread onto three three-way marks, against 32736 result lines.
//
// TableEngine / PlainWalk: the best hits of every row over the result
// lines, the table engine (one table of the least difference for all 3^13
// sign words, then one look-up a row) against the plain walk over every
// line, on the same rows and lines. The plain walk is measured on the first
// rows only and counted per row: over all rows it takes hours.
//
// HitCheckWindow: the whole hit check through the real window on the
// caller's platform, offscreen without a display (rows counted, list filled
// and its starred entries selected, the window painted) against the filter
// run of the same window on the same data, and against today's reference,
// which selected the starred entries one at a time. `resultsievefile` with
// the result file; `resultsieve` with all three signs marked on matches 1 to
// 12, so that every listed entry is starred. The window must list and
// select what the reference does, and say what it says: nothing after the
// filter, and after the check the note on the high rows the list cannot
// hold, with their number, exactly when there are more than it holds.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <algorithm>
#include <deque>
#include <fstream>
#include <random>
#include <utility>

#include "common/core/messagetext.h"
#include "common/core/numtext.h"
#include "common/ui/dialogs.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtpath.h"
#include "toto/filterrun.h"
#include "toto/hits.h"
#include "toto/messages.h"
#include "toto/shared/form1.h"
#include "toto/shared/markgrid.h"
#include "toto/shippedwheels.h"
#include "toto/substitution.h"

namespace {

using namespace toto;
using suite::ui::control;
using suite::ui::ListBox;

// The 98415 rows as the substitution writes them.
const std::vector<std::string>& wheelRows() {
    static const std::vector<std::string> out = [] {
        const auto words = codeWords(shippedCode(0));
        std::vector<std::string> wheel;
        const std::string text = wheelFileText(words, 10);
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            wheel.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        TotoMarks marks;
        for (int m : {2, 6, 11})
            for (int c = 1; c <= 3; ++c)
                marks.toggle(m, c);
        const SubstitutionCheck check = checkSubstitution(0, marks, "1");
        Ranges ranges;
        suite::QuietObserver quiet;
        std::vector<std::string> rows;
        expandWheel(
            wheel, check.plan, ranges, [&](std::string_view row) { rows.emplace_back(row); }, quiet);
        return rows;
    }();
    return out;
}

const std::vector<RowSigns>& rows() {
    static const std::vector<RowSigns> out = [] {
        std::vector<RowSigns> signs;
        for (const std::string& row : wheelRows())
            signs.push_back(readRowSigns(row));
        return signs;
    }();
    return out;
}

// 32736 random result lines, each with its plus-one sign.
const std::vector<std::string>& resultRows() {
    static const std::vector<std::string> out = [] {
        std::mt19937 rng(13);
        std::vector<std::string> lines(32736);
        for (auto& line : lines)
            for (int m = 0; m < 14; ++m) {
                if (m > 0)
                    line += ' ';
                line += "1x2"[rng() % 3];
            }
        return lines;
    }();
    return out;
}

const std::vector<LineSigns>& lines() {
    static const std::vector<LineSigns> out = [] {
        std::vector<LineSigns> l;
        for (const std::string& line : resultRows())
            l.push_back(readRowSigns(line).first);
        return l;
    }();
    return out;
}

void TableEngine(benchmark::State& state) {
    const auto& r = rows();
    for (auto _ : state) {
        BestHits best(lines());
        best.useTable(true);
        long long sum = 0;
        for (const RowSigns& row : r)
            sum += best.best(row);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = static_cast<double>(r.size());
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(r.size()));
}
BENCHMARK(TableEngine)->Unit(benchmark::kMillisecond);

void PlainWalk(benchmark::State& state) {
    const auto& r = rows();
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    BestHits best(lines());
    for (auto _ : state) {
        long long sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += best.bestPlain(r[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = static_cast<double>(n);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(n));
}
BENCHMARK(PlainWalk)->Arg(200)->Unit(benchmark::kMillisecond);

void writeRows(const QString& file, const std::vector<std::string>& rows) {
    std::ofstream out(suite::ui::toPath(file), std::ios::binary);
    for (const std::string& row : rows)
        out << row << "\r\n";
}

double msSince(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// A result filter window in a program folder of its own, with the wheel
// chosen as input, an output chosen, box 13 ticked and the result given.
class Window {
public:
    explicit Window(Sieve sieve) : w(sieve) {
        suite::ui::setProgramFolder(suite::ui::toPath(dir.path()));
        suite::ui::setMessageHook([this](const suite::ui::MessageRequest& m) {
            said.push_back(m.text.toStdString());
            return suite::ui::MsgResult::Ok;
        });
        suite::ui::setFileHook([this](const suite::ui::FileRequest&) -> std::optional<QString> {
            if (answers.empty())
                return std::nullopt;
            QString next = answers.front();
            answers.pop_front();
            return next;
        });
        const QString wheel = dir.filePath(QStringLiteral("kulcs.txt"));
        writeRows(wheel, wheelRows());
        w.Form_Load();
        w.show();
        answers.push_back(wheel);
        w.Command3D6_Click();
        answers.push_back(dir.filePath(QStringLiteral("otkulcs.txt")));
        w.Command3D4_Click();
        control<QCheckBox>(&w, "Check1(13)")->setChecked(true);
        if (sieve == Sieve::File) {
            const QString result = dir.filePath(QStringLiteral("eredm.txt"));
            writeRows(result, resultRows());
            answers.push_back(result);
            w.Command3D5_Click();
        } else {
            auto* grid = control<MarkGrid>(&w, "Grid1");
            for (int m = 1; m <= 13; ++m)
                for (int c = 1; c <= (m < 13 ? 3 : 1); ++c) {
                    grid->setCurrentCell(m, c);
                    w.Grid1_Click();
                }
        }
        QCoreApplication::processEvents();
    }
    ~Window() {
        suite::ui::setMessageHook({});
        suite::ui::setFileHook({});
        suite::ui::setProgramFolder({});
    }

    ListBox* list(const char* name) { return control<ListBox>(&w, name); }

    std::vector<int> selectedRows() {
        std::vector<int> out;
        for (const QModelIndex& i : list("List1")->selectionModel()->selectedIndexes())
            out.push_back(i.row());
        std::sort(out.begin(), out.end());
        return out;
    }

    // Today's reference: the same check with the starred entries selected
    // one at a time. Gives what the window says after it.
    std::vector<std::string> todaysHitCheck() {
        std::unique_ptr<HitCounter> counter;
        if (w.sieve() == Sieve::File)
            counter = std::make_unique<FileCounter>(w.resultLines().signs);
        else
            counter =
                std::make_unique<MarkedCounter>(*MarkedResult::fromMarks(control<MarkGrid>(&w, "Grid1")->marks()));
        suite::QuietObserver quiet;
        HitCheck check = runHitCheck(suite::ui::toPath(w.inputPath()), *counter, quiet);
        ListBox* List1 = list("List1");
        ListBox* List3 = list("List3");
        List1->clear();
        List3->clear();
        List1->addItems(check.entries);
        List3->addItems(distributionLines(check.distribution));
        QItemSelectionModel* selection = List1->selectionModel();
        for (int row : check.starred)
            selection->select(List1->listModel()->index(row), QItemSelectionModel::Select);
        if (!check.listFull)
            return {};
        const auto high =
            check.distribution[10] + check.distribution[11] + check.distribution[12] + check.distribution[13];
        return {suite::fillPlaces(kMessages[Message::HitListFull].text, {suite::plain(high)})};
    }

    QTemporaryDir dir;
    Form1 w;
    std::deque<QString> answers;
    std::vector<std::string> said;  // the messages shown, in order
};

void HitCheckWindow(benchmark::State& state, Sieve sieve) {
    Window win(sieve);
    // The fastest run of each side: the machine's other load only adds.
    double filterMs = 1e300;
    double checkMs = 1e300;
    bool filterSaidNothing = win.said.empty();
    std::vector<std::string> checkSaid;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        win.w.Command3D1_Click();
        QCoreApplication::processEvents();
        filterMs = std::min(filterMs, msSince(t));
        filterSaidNothing = filterSaidNothing && win.said.empty();

        t.start();
        win.w.Command3D3_Click();
        QCoreApplication::processEvents();
        checkMs = std::min(checkMs, msSince(t));
        checkSaid = std::exchange(win.said, {});
    }
    const std::vector<std::string> entries = win.list("List1")->items();
    const std::vector<int> selected = win.selectedRows();

    QElapsedTimer t;
    t.start();
    const std::vector<std::string> todaySays = win.todaysHitCheck();
    QCoreApplication::processEvents();
    const double todayMs = msSince(t);

    if (!filterSaidNothing) {
        state.SkipWithError("the filter run said something");
        return;
    }
    if (checkSaid != todaySays) {
        state.SkipWithError("the window's hit check says other than today's");
        return;
    }
    if (entries.empty() || win.list("List1")->items() != entries || win.selectedRows() != selected) {
        state.SkipWithError("the window's hit check differs from today's");
        return;
    }
    state.counters["filter_ms"] = filterMs;
    state.counters["check_ms"] = checkMs;
    state.counters["check_per_filter"] = checkMs / filterMs;
    state.counters["today_ms"] = todayMs;
    state.counters["today_per_filter"] = todayMs / filterMs;
    state.counters["entries"] = static_cast<double>(entries.size());
    state.counters["starred"] = static_cast<double>(selected.size());
    state.counters["notes"] = static_cast<double>(checkSaid.size());
}
BENCHMARK_CAPTURE(HitCheckWindow, resultsievefile, Sieve::File)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(HitCheckWindow, resultsieve, Sieve::Marked)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
