#pragma once
// The runs of one "Generálás" click of a group wheel generator: the checks
// of the settings before every run, and the wheel kept between the runs
// (the best-wheel rule), restored at the end of the click. The window makes
// each run and shows what happens; the decisions are made here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/generatormessages.h"
#include "common/core/wheelbuild.h"

namespace suite {

// Where the two generators differ.
struct GeneratorRules {
    int maxRowSize = 0;   // k runs 1..maxRowSize
    int maxIdentity = 0;  // a runs 1..maxIdentity (from below unbounded in file mode)
    // The ticket count refused as zero and compared with the rows as its
    // whole number; otherwise as the box's value itself.
    bool wholeTickets = false;
    // The kept wheel comes back also when it has as many rows as the last
    // run's.
    bool keptWinsTies = false;
};

// The settings of a run as the boxes give them (numeric values).
struct RunInput {
    double tickets = 0;        // T, "Szelv. sz."
    double rowSize = 0;        // k, "Játéktipus"
    double identityLimit = 0;  // a, "Azonosság"
    int markedCount = 0;
    bool fileMode = false;  // rows go to a file: no list cap, no lower identity bound
};

struct RunCheck {
    // k and a as the run stores them: each once read and when it fits
    // 16 bits (a is read only after the checks before it have passed).
    std::optional<std::int16_t> rowSize;
    std::optional<std::int16_t> identityLimit;
    // The first check that fails; none when the run may start.
    std::optional<gen::Refused> refusal;
    // T to the nearest whole number, halves to even; beyond 32 bits the
    // nearer end. A negative count makes no slot.
    std::int32_t tickets = 0;
};

// The checks of every run, in their order.
RunCheck checkRun(const RunInput& input, const GeneratorRules& rules);

// What a run leaves for the decisions after it.
struct RunResult {
    std::vector<std::string> wheel;  // the run's rows as the wheel list holds them
    OccurrenceCounts counts{};
    bool stopped = false;  // "Állj": the click ends after this run
    bool only = false;     // the click's one run (file mode)
    bool repeat = false;   // more runs also after a full wheel
};

// The lists a click fills: the wheel list, the occurrence list and the
// hidden list of the kept wheel.
enum class RunsList { Wheel, Occurrences, Kept };

// The window's side of a click.
class RunsHost {
public:
    virtual ~RunsHost() = default;
    // A run starts: the wheel list is emptied and the settings are read.
    virtual RunInput startRun() = 0;
    // Makes one run on checked settings, its rows shown as they come; none
    // when the click ends without it (a cancelled dialog). The occurrence
    // list is filled after it.
    virtual std::optional<RunResult> makeRun(const RunInput& input, const RunCheck& check) = 0;
    // A list's lines from now on: the occurrences after every run, the kept
    // wheel whenever it changes (emptied at the click's start), and at the
    // end the kept wheel and its occurrences where it replaces the last
    // run's.
    virtual void showList(RunsList list, const std::vector<std::string>& lines) = 0;
    // A run counted: `done` runs so far.
    virtual void showRunsDone(std::int64_t done) = 0;
};

// Where a click records the row size and identity limit it reads, whether
// or not a check refuses: the random draw test works with the row size of
// the last click.
struct RecordedSettings {
    std::int32_t* rowSize = nullptr;
    std::int16_t* identityLimit = nullptr;
};

// How a click ended.
struct ClickEnd {
    std::optional<gen::Refused> refusal;  // a check refused (before or between runs)
    // The runs asked for (R), where the click went through them; none after
    // a stop, the only run, when no runs were asked for or no run was made.
    std::optional<double> runs;
};

class BestOfRuns {
public:
    BestOfRuns(const GeneratorRules& rules, RecordedSettings recorded) : rules_(rules), recorded_(recorded) {}

    // One click: `shownMarked` is the marked count the main window shows,
    // `runs` the runs asked for (R, never made whole).
    ClickEnd click(RunsHost& host, double shownMarked, double runs);

private:
    GeneratorRules rules_;
    RecordedSettings recorded_;
    // The kept wheel, as the wheel list held it, and its occurrence counts.
    std::vector<std::string> kept_;
    OccurrenceCounts keptCounts_{};
};

}  // namespace suite
