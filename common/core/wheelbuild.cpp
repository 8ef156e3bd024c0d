/*
 * Builds the pieces both wheel generators share: the text of a candidate row, the occurrence
 * measures of a wheel, the best-wheel rule, the marks of a loaded wheel, and the refusal check and
 * setup of the random draw test. Each function stands alone and keeps no state, so callers may use
 * them in any order.
 */
#include "common/core/wheelbuild.h"

#include <climits>

#include "common/core/listorder.h"
#include "common/core/numtext.h"
#include "common/core/wheelfile.h"

namespace suite {

std::string candidateRowText(NumberSet row) {
    std::string text = " ";
    for (int n = 1; n <= kMaxNumber; ++n) {
        if (!row.test(n))
            continue;
        // Two digits from n / 10 and n % 10: the set {3, 17} gives " 03 17 ".
        text += static_cast<char>('0' + n / 10);
        text += static_cast<char>('0' + n % 10);
        text += ' ';
    }
    return text;
}

double evenness(const OccurrenceCounts& counts) {
    double sum = 0;
    // Element 0 is never read, so it adds nothing to the sum.
    for (int n = 1; n <= kMaxNumber; ++n)
        sum += static_cast<double>(counts[n]) * static_cast<double>(counts[n]);
    return sum;
}

std::vector<std::string> occurrenceLines(const OccurrenceCounts& counts) {
    std::vector<std::string> lines;
    for (int n = 1; n <= kMaxNumber; ++n)
        if (counts[n] != 0)
            lines.push_back(format(n, "00") + "  " + str(static_cast<long long>(counts[n])));
    return lines;
}

bool becomesBest(std::int64_t runRows, std::int64_t bestRows, double runEvenness, double bestEvenness) {
    // Any one condition is enough; a best evenness of 0 stands for nothing kept yet.
    return runRows > bestRows || bestEvenness == 0 || runEvenness < bestEvenness;
}

WheelMarks marksOfWheel(const std::vector<std::string>& rows) {
    WheelMarks marks;
    for (const std::string& row : rows) {
        const std::vector<int> numbers = rowNumbers(row);
        // Overwritten for each row, so the last row's size is what remains; with no rows the loop
        // never runs and the size stays empty.
        marks.rowSize = static_cast<std::int32_t>(numbers.size());
        for (const int n : numbers)
            if (n >= 1 && n <= kMaxNumber)
                marks.marked.set(n);
    }
    // Counted from the set, so a number held by several rows counts once.
    marks.count = marks.marked.count();
    return marks;
}

std::optional<gen::Message> randomTestRefusal(bool wheelEmpty, double hits, int markedCount, double tests) {
    if (wheelEmpty)
        return gen::Message::NoWheel;
    if (hits == 0)
        return gen::Message::NoHits;
    if (hits > markedCount)
        return gen::Message::HitsOverMarked;
    if (tests == 0)
        return gen::Message::NoTests;
    return std::nullopt;
}

RandomTestStart startRandomTest(const RandomTestAsk& ask) {
    RandomTestStart start;
    // The setup below is filled whether or not there is a refusal.
    start.refusal = randomTestRefusal(ask.wheelEmpty, ask.hits, ask.markedCount, ask.tests);
    RandomTestSetup& s = start.setup;
    s.rowSize = ask.rowSize;
    s.marked = ask.marked;
    s.hits = ask.hits;
    const double t = ask.tests;
    // A count the counter cannot hold saturates: 40000 on a 16-bit counter runs 32767 tests, and a
    // negative count that does not convert runs 0.
    s.tests = ask.sixteenBitCounter ? std::int64_t{toInt16(t).value_or(t > 0 ? INT16_MAX : 0)}
                                    : std::int64_t{toInt32(t).value_or(t > 0 ? INT32_MAX : 0)};
    s.maxLines = kListCapacity;
    return start;
}

}  // namespace suite
