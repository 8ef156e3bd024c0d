#include "common/core/wheelbuild.h"

#include "common/core/numtext.h"
#include "common/core/wheelfile.h"

namespace suite {

std::string candidateRowText(NumberSet row) {
    std::string text = " ";
    for (int n = 1; n <= kWheelMaxNumber; ++n) {
        if (!row.test(n)) continue;
        text += static_cast<char>('0' + n / 10);
        text += static_cast<char>('0' + n % 10);
        text += ' ';
    }
    return text;
}

double evenness(const OccurrenceCounts& counts) {
    double sum = 0;
    for (int n = 1; n <= kWheelMaxNumber; ++n)
        sum += static_cast<double>(counts[n]) * static_cast<double>(counts[n]);
    return sum;
}

std::vector<std::string> occurrenceLines(const OccurrenceCounts& counts) {
    std::vector<std::string> lines;
    for (int n = 1; n <= kWheelMaxNumber; ++n)
        if (counts[n] != 0) lines.push_back(format(n, "00") + "  " + str(static_cast<long long>(counts[n])));
    return lines;
}

bool becomesBest(std::int64_t runRows, std::int64_t bestRows, double runEvenness, double bestEvenness) {
    return runRows > bestRows || bestEvenness == 0 || runEvenness < bestEvenness;
}

WheelMarks marksOfWheel(const std::vector<std::string>& rows) {
    WheelMarks marks;
    for (const std::string& row : rows) {
        const std::vector<int> numbers = rowNumbers(row);
        marks.rowSize = static_cast<std::int32_t>(numbers.size());
        for (const int n : numbers)
            if (n >= 1 && n <= kWheelMaxNumber) marks.marked.set(n);
    }
    marks.count = marks.marked.count();
    return marks;
}

std::optional<std::string> randomTestRefusal(bool wheelEmpty, double hits, int markedCount, double tests) {
    if (wheelEmpty) return "Nincs kombináció generálva !";
    if (hits == 0) return "Nincs megadva, hogy hány számot találtam el !";
    if (hits > markedCount) return "A találat nem lehet nagyobb a kiválasztott számok számától !";
    if (tests == 0) return "Nincs megadva, hogy hányszor teszteljem !";
    return std::nullopt;
}

}  // namespace suite
