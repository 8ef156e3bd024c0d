/*
 * Tests the check that decides whether a generator run may start, and the loop that repeats runs
 * and keeps the best wheel. checkRun takes a RunInput of ticket count, row size, identity limit,
 * marked count and file mode and, under a GeneratorRules, gives a refusal, the stored row size and
 * identity limit, and a whole ticket count. BestOfRuns::click drives a RunsHost: before each run
 * the kept wheel is shown, the host reads and makes the run, the runs done are reported, and the
 * kept wheel may be shown again at the end. ScriptedHost replays fixed runs and logs each call, so
 * a case compares the whole sequence.
 */
#include "common/core/bestofruns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace suite {
namespace {

// Builds the user's message from the refusal's message id and values, so the cases can name the
// exact text shown.
std::string refusalText(const gen::Refused& r) { return messageText(gen::kMessages[r.id], r.values); }

// Group generator rules: rows up to 45 and identity up to 44; under them a ticket count of 0.4 is
// refused as no count, where kKenoRules lets it pass with no slot.
constexpr GeneratorRules kGroupRules{.maxRowSize = 45, .maxIdentity = 44, .wholeTickets = true};
// Keno rules: rows up to 10 and identity up to 9; with keptWinsTies a kept wheel equal to the last
// run is shown again at the end.
constexpr GeneratorRules kKenoRules{.maxRowSize = 10, .maxIdentity = 9, .keptWinsTies = true};

// Where several checks could fail, the table fixes which one wins: k=4 with 3 marked is a row
// mismatch, and k=10 with a=10 is refused on the identity range, not on the difference. A refusal
// before the identity check leaves no identity stored. Counts round half to even (10.5 gives 10,
// 3.5 gives 4), and file mode drops the lower identity bound and raises the row cap from 32736 to
// 2147483647.
TEST(CheckRun, RefusesInTheDesignedOrder) {
    struct Case {
        const GeneratorRules* rules;
        double tickets, rowSize, identity;
        int marked;
        bool fileMode;
        const char* refusal;   // "" when the run may start
        int storedK, storedA;  // -1: not stored
        int slotCount;         // slots the run makes, when it may start
    } cases[] = {
        {&kKenoRules, 5, 0, 1, 9, false, "A játéktipus 1-10 közötti lehet !", 0, -1, 0},
        {&kKenoRules, 5, -2, 1, 9, false, "A játéktipus 1-10 közötti lehet !", -2, -1, 0},
        {&kKenoRules, 5, 11, 1, 9, false, "A játéktipus 1-10 közötti lehet !", 11, -1, 0},
        {&kKenoRules, 5, 1e6, 1, 9, false, "A játéktipus 1-10 közötti lehet !", -1, -1, 0},
        {&kKenoRules, 5, 3, 1, 0, false, "Nincs szám kiválasztva !", 3, -1, 0},
        {&kKenoRules, 5, 4, 1, 3, false, "Játéktipus, kiválasztott számsor hiba !", 4, -1, 0},
        {&kKenoRules, 0, 3, 1, 9, false, "Nincs szelvényszám megadva !", 3, -1, 0},
        {&kKenoRules, 5, 3, 0, 9, false, "A kulcs sorai közötti maximális azonosság 1 <-> 9 !", 3, 0, 0},
        {&kKenoRules, 5, 10, 10, 20, false, "A kulcs sorai közötti maximális azonosság 1 <-> 9 !", 10, 10, 0},
        {&kKenoRules, 5, 3, 1e9, 9, false, "A kulcs sorai közötti maximális azonosság 1 <-> 9 !", 3, -1, 0},
        {&kKenoRules, 5, 1, 1, 9, false, "A játéktipus és az  azonosság különbsége minimum 1 !", 1, 1, 0},
        {&kKenoRules, 5, 3, 3, 9, false, "A játéktipus és az  azonosság különbsége minimum 1 !", 3, 3, 0},
        {&kKenoRules, 32737, 3, 2, 9, false, "Maximum 32736 sor adható meg !", 3, 2, 0},
        {&kKenoRules, 32736, 3, 2, 9, false, "", 3, 2, 32736},
        {&kKenoRules, 10.5, 2.5, 1, 9, false, "", 2, 1, 10},  // halves to even
        {&kKenoRules, 3.5, 3, 2, 9, false, "", 3, 2, 4},
        {&kKenoRules, -3, 3, 2, 9, false, "", 3, 2, 0},  // negative: no slot
        // A count below one half is no count when it is taken whole.
        {&kKenoRules, 0.4, 3, 2, 9, false, "", 3, 2, 0},
        {&kGroupRules, 0.4, 3, 2, 9, false, "Nincs szelvényszám megadva !", 3, -1, 0},
        {&kGroupRules, 5, 46, 1, 50, false, "A játéktipus 1-45 közötti lehet !", 46, -1, 0},
        {&kGroupRules, 5, 45, 44, 50, false, "", 45, 44, 5},
        {&kGroupRules, 5, 3, 45, 9, false, "A kulcs sorai közötti maximális azonosság 1 <-> 44 !", 3, 45, 0},
        // File mode: no lower identity bound, and no list to fill.
        {&kGroupRules, 5, 3, 0, 9, true, "", 3, 0, 5},
        {&kGroupRules, 5, 3, -4, 9, true, "", 3, -4, 5},
        {&kGroupRules, 5, 3, 0, 9, false, "A kulcs sorai közötti maximális azonosság 1 <-> 44 !", 3, 0, 0},
        {&kGroupRules, 32737, 3, 1, 9, false, "Maximum 32736 sor adható meg !", 3, 1, 0},
        {&kGroupRules, 32737, 3, 1, 9, true, "", 3, 1, 32737},
        {&kGroupRules, 3e9, 3, 1, 9, true, "Maximum 2147483647 sor adható meg !", 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.refusal << " T=" << c.tickets << " k=" << c.rowSize << " a=" << c.identity
                                        << (c.fileMode ? " file" : ""));
        const RunCheck r = checkRun({c.tickets, c.rowSize, c.identity, c.marked, c.fileMode}, *c.rules);
        EXPECT_EQ(r.refusal ? refusalText(*r.refusal) : "", c.refusal);
        // Presence must match: -1 in the table means no value was stored, as for a row size of 1e6
        // or an identity of 1e9.
        EXPECT_EQ(r.rowSize.has_value(), c.storedK != -1);
        if (r.rowSize && c.storedK != -1) {
            EXPECT_EQ(*r.rowSize, c.storedK);
        }
        EXPECT_EQ(r.identityLimit.has_value(), c.storedA != -1);
        if (r.identityLimit && c.storedA != -1) {
            EXPECT_EQ(*r.identityLimit, c.storedA);
        }
        if (!r.refusal) {
            // A negative count passes the check but makes no slot, so r.tickets is clamped at zero
            // before comparing: -3 is checked against 0.
            EXPECT_EQ(std::max(r.tickets, 0), c.slotCount);
        }
    }
}

// Counts beyond 32 bits saturate at the int32 limits instead of wrapping. File mode is on, and
// only the tickets field is looked at.
TEST(CheckRun, TicketCountsBeyondThirtyTwoBitsKeepTheirSign) {
    RunInput in{-1e12, 3, 1, 9, true};
    EXPECT_EQ(checkRun(in, kGroupRules).tickets, INT32_MIN);
    in.tickets = 1e12;
    EXPECT_EQ(checkRun(in, kGroupRules).tickets, INT32_MAX);
}

// One run as the host's script has it: its rows, how evenly they use the
// numbers (the evenness is uneven * uneven), and how it ended.
struct ScriptedRun {
    // Rows the run makes. When they reach the ticket count the runs end early unless repeat is
    // set: 2 rows for 2 tickets ends after one of three runs.
    int rows = 0;
    // Goes into counts[1] of a run with rows. Between runs with equal rows the lower value wins,
    // so {2,2} beats {2,3} and {2,4}.
    int uneven = 1;
    // Ends the click at once, with no done count, no restore and no runs count.
    bool stopped = false;
    // Ends the click after this run with no done count, restore or runs count, even when more runs
    // are asked.
    bool only = false;
    bool repeat = false;
};

// A window that makes the scripted runs, shows its lists and writes down
// what it is told.
class ScriptedHost final : public RunsHost {
public:
    ScriptedHost(double tickets, std::vector<ScriptedRun> runs) : tickets_(tickets), runs_(std::move(runs)) {}
    std::vector<std::string> log;
    std::vector<std::string> wheel;        // the wheel list
    std::vector<std::string> occurrences;  // the occurrence list

    // The occurrence lines of the wheel on show.
    std::vector<std::string> occurrencesOfWheel() const {
        if (wheel.empty())
            return {};
        // Wheel lines start with "run N", so the digits after the first four characters pick the
        // made run on show; its counts give the expected occurrence lines.
        return occurrenceLines(made_.at(std::stoul(wheel.front().substr(4)) - 1).counts);
    }

    RunInput startRun() override {
        wheel.clear();
        // Row size 3, identity 1 and 9 marked pass checkRun under both rule sets, so only the
        // ticket count can refuse.
        return {tickets_, 3, 1, 9};
    }
    std::optional<RunResult> makeRun(const RunInput&, const RunCheck&) override {
        // When the script is used up, the run is cancelled; returning nullopt ends the click with
        // a plain "end".
        if (made_.size() == runs_.size()) {
            log.push_back("cancelled");
            return std::nullopt;
        }
        const ScriptedRun& s = runs_[made_.size()];
        RunResult& r = made_.emplace_back();
        for (int i = 0; i < s.rows; ++i)
            r.wheel.push_back("run " + std::to_string(made_.size()) + " row " + std::to_string(i));
        r.counts[1] = s.rows ? s.uneven : 0;
        r.stopped = s.stopped;
        r.only = s.only;
        r.repeat = s.repeat;
        wheel = r.wheel;
        return r;
    }
    void showList(RunsList list, const std::vector<std::string>& lines) override {
        // Five characters ("run N" for the runs scripted here) name the run but not its row; an
        // empty list logs "none".
        const std::string first = lines.empty() ? "none" : lines.front().substr(0, 5);
        switch (list) {
            case RunsList::Kept:
                log.push_back("kept " + first);
                break;
            case RunsList::Wheel:
                log.push_back("restored " + first);
                wheel = lines;
                break;
            case RunsList::Occurrences:
                occurrences = lines;
                break;
        }
    }
    void showRunsDone(std::int64_t done) override { log.push_back("done " + std::to_string(done)); }
    // How the click ended: the refusal, or "end" with the runs asked for.
    void ended(const ClickEnd& end) {
        std::ostringstream s;
        if (end.refusal)
            s << refusalText(*end.refusal);
        else
            s << "end";
        // The runs asked for are streamed as a double, so 1.5 prints as 1.5 and 3 as 3.
        if (end.runs)
            s << ' ' << *end.runs;
        log.push_back(s.str());
    }

private:
    double tickets_;
    std::vector<ScriptedRun> runs_;
    // One result per made run; its size is the next script index and the N in "run N".
    std::vector<RunResult> made_;
};

// Before each run the log has "kept" with the best wheel so far, and after it "done N". The kept
// wheel comes back as "restored" only when it beats the last run: more rows first, then lower
// unevenness, then the rules' tie choice. Runs of 3, 2 and 1 rows restore run 1; runs of 1 then 2
// rows end on run 2.
TEST(BestOfRuns, KeepsTheBestWheelBetweenRunsAndRestoresIt) {
    using Log = std::vector<std::string>;
    struct Case {
        const char* name;
        const GeneratorRules* rules;
        double shownMarked, runs, tickets;
        std::vector<ScriptedRun> script;
        Log log;
    } cases[] = {
        {"nothing chosen", &kGroupRules, 0, 3, 5, {{2}}, {"Először a *kijelöl* gombot válassza !"}},
        {"no runs asked: one run", &kGroupRules, 5, 0, 5, {{2}}, {"kept none", "end"}},
        {"a full wheel ends the runs", &kGroupRules, 5, 3, 2, {{2}}, {"kept none", "done 1", "end 3"}},
        {"unless repeat is ticked",
         &kGroupRules,
         5,
         2,
         2,
         {{2, 1, false, false, true}, {1, 1, false, false, true}},
         {"kept none", "done 1", "kept run 1", "done 2", "restored run 1", "end 2"}},
        {"the fuller kept wheel comes back",
         &kGroupRules,
         5,
         2,
         3,
         {{2}, {1}},
         {"kept none", "done 1", "kept run 1", "done 2", "restored run 1", "end 2"}},
        {"a fuller last run stays",
         &kGroupRules,
         5,
         2,
         3,
         {{1}, {2}},
         {"kept none", "done 1", "kept run 1", "done 2", "end 2"}},
        {"a tie keeps the last run",
         &kGroupRules,
         5,
         2,
         3,
         {{2}, {2}},
         {"kept none", "done 1", "kept run 1", "done 2", "end 2"}},
        {"or the kept one where it wins ties",
         &kKenoRules,
         5,
         2,
         3,
         {{2}, {2}},
         {"kept none", "done 1", "kept run 1", "done 2", "restored run 1", "end 2"}},
        {"fewer rows are never kept",
         &kGroupRules,
         5,
         3,
         5,
         {{3}, {2}, {1}},
         {"kept none", "done 1", "kept run 1", "done 2", "done 3", "restored run 1", "end 3"}},
        {"as many rows: the more even",
         &kGroupRules,
         5,
         4,
         5,
         {{2, 3}, {2, 4}, {2, 2}, {1}},
         {"kept none", "done 1", "kept run 1", "done 2", "done 3", "kept run 3", "done 4", "restored run 3", "end 4"}},
        {"an empty kept wheel is replaced by anything",
         &kKenoRules,
         5,
         3,
         5,
         {{0}, {0}, {0}},
         {"kept none", "done 1", "kept none", "done 2", "kept none", "done 3", "restored none", "end 3"}},
        {"a stop ends the click at once",
         &kGroupRules,
         5,
         5,
         9,
         {{2}, {3}, {1, 1, true}},
         {"kept none", "done 1", "kept run 1", "done 2", "kept run 2", "end"}},
        {"the only run", &kGroupRules, 5, 7, 9, {{2, 1, false, true}}, {"kept none", "end"}},
        {"a cancelled run ends the click",
         &kGroupRules,
         5,
         3,
         9,
         {{2}},
         {"kept none", "done 1", "kept run 1", "cancelled", "end"}},
        {"fractional runs",
         &kGroupRules,
         5,
         1.5,
         9,
         {{1}, {2}},
         {"kept none", "done 1", "kept run 1", "done 2", "end 1.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHost host(c.tickets, c.script);
        // A shownMarked of 0 refuses before any run; runs 0 still makes one run, and 1.5 makes
        // two. The record pointers are empty, so nothing is recorded.
        host.ended(BestOfRuns(*c.rules, {}).click(host, c.shownMarked, c.runs));
        EXPECT_EQ(host.log, c.log);
        // After its runs the occurrence list describes the wheel on show (a
        // cancelled run leaves the last one's).
        if (std::ranges::count(host.log, "cancelled") == 0) {
            EXPECT_EQ(host.occurrences, host.occurrencesOfWheel());
        }
    }
}

TEST(BestOfRuns, RecordsWhatItReadAndARefusalAtALaterRunEndsTheClick) {
    // The host reads a ticket count of 0 at the second run.
    class ChangingHost final : public RunsHost {
    public:
        int runs = 0;
        // A braced list evaluates left to right, so runs++ happens before runs == 1 is read. Run
        // one gets 5 tickets and identity 1; run two gets 0 tickets and identity 2.
        RunInput startRun() override { return {runs++ == 0 ? 5.0 : 0.0, 4, runs == 1 ? 1 : 2.0, 9}; }
        std::optional<RunResult> makeRun(const RunInput&, const RunCheck&) override { return RunResult{{"a"}}; }
        void showList(RunsList list, const std::vector<std::string>&) override { EXPECT_NE(list, RunsList::Wheel); }
        void showRunsDone(std::int64_t) override {}
    } host;
    std::int32_t rowSize = 0;
    std::int16_t identity = 0;
    const ClickEnd end = BestOfRuns(kKenoRules, {&rowSize, &identity}).click(host, 5, 3);
    EXPECT_EQ(host.runs, 2);
    ASSERT_TRUE(end.refusal);
    EXPECT_EQ(refusalText(*end.refusal), "Nincs szelvényszám megadva !");
    EXPECT_FALSE(end.runs);
    EXPECT_EQ(rowSize, 4);
    EXPECT_EQ(identity, 1);  // not read at the refused run: the check stops before it

    // The row size is recorded also when its own check refuses.
    class OneRun final : public RunsHost {
    public:
        RunInput startRun() override { return {5, 46, 1, 9}; }
        std::optional<RunResult> makeRun(const RunInput&, const RunCheck&) override { return std::nullopt; }
        void showList(RunsList, const std::vector<std::string>&) override {}
        void showRunsDone(std::int64_t) override {}
    } refused;
    // The identity pointer is null, so only the row size is recorded. The refusal carries 45, the
    // rules' upper bound.
    EXPECT_EQ(BestOfRuns(kGroupRules, {&rowSize, nullptr}).click(refused, 5, 3).refusal,
              gen::refusedAt(gen::Message::RowSizeRange, 45));
    EXPECT_EQ(rowSize, 46);
}

}  // namespace
}  // namespace suite
