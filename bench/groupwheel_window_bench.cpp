// A whole generation run of the grouped generator's main window against the
// engine alone on the same settings and the same draws: what the window
// adds (list inserts, painting, labels, event loop slices). The platform is
// the caller's (QT_QPA_PLATFORM, DISPLAY): offscreen only when there is no
// display at all.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <algorithm>
#include <string>
#include <vector>

#include "common/core/listorder.h"
#include "common/ui/dialogs.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/widgets.h"
#include "wheelgen/generator.h"
#include "wheelgen/groupwheel/kiertekel.h"

namespace {

using namespace wheelgen;

constexpr std::uint64_t kSeed = 2026;
// 25000 slots; about 4100 rows, accepted from the first slot to near the
// last, so the wheel list fills throughout the run (about 1-1.5 s).
constexpr const char* kTickets = "5000";
constexpr int kRowSize = 6;
constexpr int kIdentity = 3;

// 45 numbers in five groups of nine, no group limits.
MarkingState fiveGroups() {
    MarkingState m;
    for (int g = 1; g <= 5; ++g) {
        for (int i = 0; i < 9; ++i) {
            const int n = (g - 1) * 9 + i + 1;
            m.marked[n] = 1;
            m.member[g][n] = 1;
        }
        m.groupSize[g] = m.groupMax[g] = m.groupIdentity[g] = m.adjacency[g] = 9;
    }
    m.markedCount = 45;
    return m;
}

// 45 numbers in one group, as a player marks the form: every box of the
// group left empty, so its limits are the group's size.
MarkingState oneGroup() {
    MarkingState m;
    for (int n = 1; n <= 45; ++n) {
        m.marked[n] = 1;
        m.member[1][n] = 1;
    }
    m.groupSize[1] = m.groupMax[1] = m.groupIdentity[1] = m.adjacency[1] = 45;
    m.markedCount = 45;
    return m;
}

// The engine's rows as they come, never stopping.
class Collect final : public suite::WorkObserver {
public:
    void accepted(const std::string& row) override { rows.push_back(row); }
    std::vector<std::string> rows;
};

std::vector<std::string> engineRun(const MarkingState& m) {
    suite::ClockRandom rng(kSeed);
    Collect hooks;
    GroupRun run(m, RunSettings{std::stoi(kTickets), kRowSize, kIdentity, false}, rng);
    run.run(hooks);
    return std::move(hooks.rows);
}

// The window's wheel list after one "Generálás" click on the same draws.
std::vector<std::string> windowRun(Kiertekel& w) {
    suite::ClockRandom rng(kSeed);
    w.draws.script(&rng);
    w.Command3D3_Click();
    // The layout and paint of the filled list are part of the run's cost.
    QCoreApplication::processEvents();
    w.draws.script(nullptr);
    return suite::ui::control<suite::ui::ListBox>(&w, "List1")->items();
}

double msSince(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

void BM_WindowAgainstEngine(benchmark::State& state, MarkingState (*marking)()) {
    int messages = 0;
    suite::ui::setMessageHook([&messages](const suite::ui::MessageRequest&) {
        ++messages;
        return suite::ui::MsgResult::Ok;
    });
    GroupWheelState ws;
    ws.marking = marking();
    Kiertekel w(ws);
    w.Form_Load();
    using suite::ui::TextBox;
    suite::ui::control<TextBox>(&w, "Text1")->setText(kTickets);
    suite::ui::control<TextBox>(&w, "Text2")->setText(QString::number(kRowSize));
    suite::ui::control<TextBox>(&w, "Text7")->setText(QString::number(kIdentity));
    suite::ui::control<TextBox>(&w, "Text3")->setText(QString());  // one run
    suite::ui::control<QLabel>(&w, "Label6")->setText(QStringLiteral(" 45"));
    w.show();
    QCoreApplication::processEvents();

    // The fastest run of each side: the machine's other load only adds.
    double engineMs = 1e300;
    double windowMs = 1e300;
    std::size_t rows = 0;
    bool checked = false;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        std::vector<std::string> engine = engineRun(ws.marking);
        engineMs = std::min(engineMs, msSince(t));

        t.start();
        std::vector<std::string> shown = windowRun(w);
        windowMs = std::min(windowMs, msSince(t));

        if (!checked) {
            checked = true;
            // The wheel list keeps its rows in list order; equal rows in the
            // order they came.
            std::stable_sort(engine.begin(), engine.end(), suite::listTextLess);
            if (messages != 0 || engine.empty() || shown != engine) {
                state.SkipWithError("the window's wheel differs from the engine's");
                break;
            }
            rows = engine.size();
        }
    }
    suite::ui::setMessageHook({});
    if (rows > 0) {
        state.counters["engine_ms"] = engineMs;
        state.counters["window_ms"] = windowMs;
        state.counters["ratio"] = windowMs / engineMs;
        state.counters["rows"] = static_cast<double>(rows);
    }
}
BENCHMARK_CAPTURE(BM_WindowAgainstEngine, five_groups, fiveGroups)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_WindowAgainstEngine, one_group, oneGroup)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
