/*
 * Checks a grouped filter's settings, turns the shared group marking into one group bitmask per
 * number, and filters a wheel file row by row through one of two tests. GroupCountTest counts the
 * distinct groups a row touches; PerGroupTest counts a row's numbers in each group against that
 * group's minimum and maximum. runFilter reads the whole input, cuts each row to the loaded row
 * size, asks the test and writes the kept rows through an atomic writer that replaces the output
 * only on commit. runFilter checks only the files, none of the settings.
 */
#include "wheelfilter/bandfilter.h"

#include <algorithm>
#include <bit>

#include "common/core/encoding.h"
#include "common/core/fieldreader.h"
#include "common/core/numtext.h"
#include "common/core/samefile.h"
#include "common/core/textfile.h"
#include "common/core/wheelfile.h"

namespace wheelfilter {

namespace {

// The wheel, the output name and the groups are checked in this order, and only the first failure
// is reported.
std::optional<Message> commonChecks(const FilterSettings& s, const BandMarking& m) {
    if (!s.wheelLoaded)
        return Message::NoInputWheel;
    if (!s.outputChosen)
        return Message::NoOutputName;
    if (m.groupsMarked == 0)
        return Message::NoGroups;
    return std::nullopt;
}

}  // namespace

std::optional<Message> checkGroupCount(const FilterSettings& s, const BandMarking& m, std::string_view minText,
                                       std::string_view maxText) {
    if (auto failed = commonChecks(s, m))
        return failed;
    const double least = suite::val(minText);
    const double most = suite::val(maxText);
    // A zero maximum is refused, as is a minimum above the maximum; equal limits such as 2 and 2
    // pass.
    if (most == 0 || least > most)
        return Message::BadMinMax;
    return std::nullopt;
}

std::optional<Message> checkPerGroup(const FilterSettings& s, const BandMarking& m, std::string_view rowSizeCaption) {
    if (auto failed = commonChecks(s, m))
        return failed;
    const double rowSize = suite::val(rowSizeCaption);
    // The limits of groups 1..10 are summed and compared with the row size caption: with a row
    // size of 5, minimums of 3 and 3 give MinimumsOverRowSize.
    long long minSum = 0;
    long long maxSum = 0;
    for (int g = 1; g <= kGroups; ++g) {
        minSum += m.groupMin[g];
        maxSum += m.groupMax[g];
    }
    if (static_cast<double>(minSum) > rowSize)
        return Message::MinimumsOverRowSize;
    if (static_cast<double>(maxSum) < rowSize)
        return Message::MaximumsUnderRowSize;
    return std::nullopt;
}

GroupMasks groupMasks(const BandMarking& m) {
    // Number 0 stands for a missing number: the forms never put it in a
    // group, so rows may leave their missing numbers out.
    GroupMasks masks{};
    // Only a groupSet value of exactly 1 counts: a number in groups 1 and 3 gets the mask 0b101 =
    // 5.
    for (int n = 1; n <= kMaxNumber; ++n)
        for (int g = 1; g <= kGroups; ++g)
            if (m.groupSet[g][n] == 1)
                masks[n] |= static_cast<std::uint16_t>(1u << (g - 1));
    return masks;
}

namespace {

std::uint16_t maskOf(const GroupMasks& masks, int n) {
    // Numbers below 0 or above kMaxNumber count as being in no group instead of indexing past the
    // array.
    return n >= 0 && n <= kMaxNumber ? masks[static_cast<std::size_t>(n)] : 0;
}

}  // namespace

GroupCountTest::GroupCountTest(const BandMarking& m, double least, double most)
    : masks_(groupMasks(m)), least_(least), most_(most) {}

bool GroupCountTest::keep(std::span<const int> numbers) const {
    std::uint16_t touched = 0;
    for (int n : numbers)
        touched |= maskOf(masks_, n);
    // A repeated number sets the same bits again, so it adds no group: with limits 2..3, a row
    // touching groups 1 and 4 is kept, and one touching groups 1, 2, 5 and 7 is removed.
    const int count = std::popcount(touched);
    return !(count < least_ || count > most_);
}

PerGroupTest::PerGroupTest(const BandMarking& m, int loadedRowSize)
    : masks_(groupMasks(m)), anyNumberExamined_(loadedRowSize >= 1) {
    for (int g = 1; g <= kGroups; ++g) {
        min_[g - 1] = m.groupMin[g];
        max_[g - 1] = m.groupMax[g];
        negativeMax_ = negativeMax_ || max_[g - 1] < 0;
    }
}

bool PerGroupTest::keep(std::span<const int> numbers) const {
    // Counts only grow, so a group passes its maximum at some number exactly
    // when its final count does; the loop stops at the first one.
    if (anyNumberExamined_ && negativeMax_)
        return false;
    std::array<int, kGroups> count{};
    for (int n : numbers) {
        // Visits the set bits lowest first, because `bits & (bits - 1)` clears the lowest one:
        // mask 0b1010 visits groups 2 and 4. Here a repeated number counts twice.
        for (std::uint16_t bits = maskOf(masks_, n); bits != 0; bits &= static_cast<std::uint16_t>(bits - 1)) {
            const int k = std::countr_zero(bits);
            if (++count[k] > max_[k])
                return false;
        }
    }
    // Minimums are checked only after the last number, since a count can still grow until then.
    for (int k = 0; k < kGroups; ++k)
        if (count[k] < min_[k])
            return false;
    return true;
}

FilterResult runFilter(const std::filesystem::path& input, const std::filesystem::path& output, int loadedRowSize,
                       const RowTest& test, std::size_t listCap) {
    FilterResult result;
    // Checked before anything is opened: the filtered wheel replacing the
    // wheel being read would lose the user's wheel.
    if (suite::sameFile(input, output)) {
        result.status = RunStatus::SameFile;
        return result;
    }
    const std::optional<std::string> text = suite::readTextFile(input);
    if (!text) {
        result.status = RunStatus::InputUnreadable;
        return result;
    }
    // Opened only after the input was read, so an unreadable input leaves any existing output file
    // untouched.
    suite::AtomicFileWriter file;
    if (!file.open(output)) {
        result.status = RunStatus::OutputUnwritable;
        return result;
    }

    // A negative row size becomes 0, so every row is tested empty; a row of 7 numbers under a
    // loaded size of 5 is tested on its first 5.
    const std::size_t limit = static_cast<std::size_t>(std::max(loadedRowSize, 0));
    suite::FieldReader reader(*text);
    while (!reader.atEnd()) {
        std::string row = reader.next();
        std::vector<int> numbers = suite::rowNumbers(row);
        if (numbers.size() > limit)
            numbers.resize(limit);
        if (test.keep(numbers)) {
            ++result.keptCount;
            // The row is written as read, converted to CP1250 and ended with CR LF, whatever
            // ending the input line had.
            file.write(suite::toCp1250(row));
            file.write("\r\n");
            // The counts cover every row; only the lists stop at listCap.
            if (result.kept.size() < listCap)
                result.kept.push_back(std::move(row));
        } else {
            ++result.removedCount;
            if (result.removed.size() < listCap)
                result.removed.push_back(std::move(row));
        }
    }
    // A failed commit only changes the status: the counts and lists stay filled.
    if (!file.commit())
        result.status = RunStatus::WriteFailed;
    return result;
}

}  // namespace wheelfilter
