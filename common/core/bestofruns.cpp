/*
 * Checks the numbers of one generator run against the rules and repeats runs, keeping the best
 * wheel seen so far. click asks the host for each run's input and passes it through checkRun. If
 * the run is not refused, the host makes it. A wheel that is short or repeats is weighed against
 * the kept wheel, first by rows and then by evenness. kept_ and keptCounts_ are cleared at the
 * start of each click and carry over between its runs.
 */
#include "common/core/bestofruns.h"

#include <climits>
#include <utility>

#include "common/core/listorder.h"
#include "common/core/numtext.h"

namespace suite {

RunCheck checkRun(const RunInput& in, const GeneratorRules& rules) {
    RunCheck c;
    // The refusal is returned with the fields filled so far, so click still reads the row size and
    // limit of a refused run.
    const auto refuse = [&c](gen::Refused refused) {
        c.refusal = std::move(refused);
        return c;
    };
    // A count outside 32 bits is clamped by its sign. For example, 5e9 becomes INT32_MAX, so the
    // whole-ticket zero check below does not see a zero.
    c.tickets = toInt32(in.tickets).value_or(in.tickets < 0 ? INT32_MIN : INT32_MAX);
    c.rowSize = toInt16(in.rowSize);
    if (!c.rowSize || *c.rowSize < 1 || *c.rowSize > rules.maxRowSize)
        return refuse(gen::refusedAt(gen::Message::RowSizeRange, rules.maxRowSize));
    const int k = *c.rowSize;
    if (in.markedCount == 0)
        return refuse({gen::Message::NothingMarked});
    if (k > in.markedCount)
        return refuse({gen::Message::RowSizeOverMarked});
    // Only zero: a negative count passes.
    if ((rules.wholeTickets ? c.tickets : in.tickets) == 0)
        return refuse({gen::Message::NoTickets});
    c.identityLimit = toInt16(in.identityLimit);
    const std::optional<std::int16_t> a = c.identityLimit;
    if (!a || *a > rules.maxIdentity || (!in.fileMode && *a < 1))
        return refuse(gen::refusedAt(gen::Message::IdentityRange, rules.maxIdentity));
    // The limit must stay below the row size: with k=6 a limit of 6 is refused and 5 passes.
    if (k <= *a)
        return refuse({gen::Message::IdentityGap});
    if (in.fileMode) {
        // A count of slots beyond 32 bits could not be kept.
        if (!toInt32(in.tickets))
            return refuse(gen::refusedAt(gen::Message::TooManyRows, INT32_MAX));
    } else if (in.tickets > kListCapacity) {
        // The wheel list holds no more rows.
        return refuse(gen::refusedAt(gen::Message::TooManyRows, kListCapacity));
    }
    return c;
}

ClickEnd BestOfRuns::click(RunsHost& host, double shownMarked, double runs) {
    if (shownMarked == 0)
        return {gen::Refused{gen::Message::MarkFirst}};
    std::int64_t done = 0;
    kept_.clear();
    keptCounts_ = {};
    host.showList(RunsList::Kept, kept_);
    for (;;) {
        const RunInput input = host.startRun();
        const RunCheck check = checkRun(input, rules_);
        // These copies come before the refusal test, so a refused run still updates the recorded
        // values, but only where a value was already recorded.
        if (check.rowSize && recorded_.rowSize)
            *recorded_.rowSize = *check.rowSize;
        if (check.identityLimit && recorded_.identityLimit)
            *recorded_.identityLimit = *check.identityLimit;
        if (check.refusal)
            return {check.refusal};
        std::optional<RunResult> run = host.makeRun(input, check);
        if (!run)
            return {};
        host.showList(RunsList::Occurrences, occurrenceLines(run->counts));
        // A stopped or single run ends the click here, without being counted or weighed against
        // the kept wheel.
        if (run->stopped || run->only)
            runs = 0;
        if (runs == 0)
            return {};

        host.showRunsDone(++done);
        const auto rows = static_cast<std::int64_t>(run->wheel.size());
        const auto keptRows = static_cast<std::int64_t>(kept_.size());
        const double wanted = rules_.wholeTickets ? check.tickets : input.tickets;
        // With runs=3 and 100 tickets wanted, a 90-row wheel leads to another run until done
        // reaches 3.
        if (done < runs && (rows < wanted || run->repeat)) {
            if (rows >= keptRows && becomesBest(rows, keptRows, evenness(run->counts), evenness(keptCounts_))) {
                kept_ = std::move(run->wheel);
                keptCounts_ = run->counts;
                host.showList(RunsList::Kept, kept_);
            }
            continue;
        }
        // The last run itself is never measured by evenness.
        if (rules_.keptWinsTies ? keptRows >= rows : keptRows > rows) {
            // The kept wheel replaces the shown last run only when it has more rows, or as many
            // when keptWinsTies is set.
            host.showList(RunsList::Wheel, kept_);
            host.showList(RunsList::Occurrences, occurrenceLines(keptCounts_));
        }
        return {std::nullopt, runs};
    }
}

}  // namespace suite
