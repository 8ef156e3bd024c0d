/*
 * Reads toto row files and runs the result filters over them: a length check of the input, loading
 * of a result file, the filter that copies the rows whose hit count is not skipped, and the hit
 * check that lists high-scoring rows and tallies a distribution. Each path first reads the whole
 * file through readTotoFile, so an unreadable file is reported before any other work. The filter
 * and the hit check call the counter's prepare with the row count before the first hits call. They
 * then report each row to the observer and stop at its request after finishing the current row.
 */
#include "toto/filterrun.h"

#include "common/core/encoding.h"
#include "common/core/listorder.h"
#include "common/core/numtext.h"
#include "common/core/samefile.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"
#include "toto/substitution.h"
#include "toto/totorow.h"

namespace toto {

namespace {

// True when no byte has the high bit set; such a row is written exactly as read, and any other row
// goes through the CP1250 conversion.
bool isAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> readTotoFile(const std::filesystem::path& file) {
    const auto text = suite::readTextFile(file);
    if (!text)
        return std::nullopt;
    return readTotoFields(*text);
}

InputCheck checkInputFile(const std::filesystem::path& file) {
    InputCheck check;
    const auto rows = readTotoFile(file);
    if (!rows)
        return check;
    check.readable = true;
    // The first row that fails the length test ends the check with rows left empty while readable
    // stays true; an empty file gives rows 0.
    for (const std::string& row : *rows)
        if (!passesLengthTest(row))
            return check;
    check.rows = static_cast<std::int64_t>(rows->size());
    return check;
}

ResultLoad loadResultFile(const std::filesystem::path& file) {
    ResultLoad load;
    const auto rows = readTotoFile(file);
    if (!rows)
        return load;
    load.status = ResultLoad::Status::Loaded;
    for (const std::string& row : *rows) {
        if (!passesLengthTest(row)) {
            load.status = ResultLoad::Status::BadLine;
            load.lines = {};
            return load;
        }
        // A row past the cap is still length-tested first, so a bad row there gives BadLine; rows
        // after it are never looked at, and TooLong keeps exactly kMaxResultLines lines.
        if (load.lines.shown.size() == kMaxResultLines) {
            load.status = ResultLoad::Status::TooLong;
            return load;
        }
        load.lines.signs.push_back(readRowSigns(row).first);
        // Shown form: one blank, then the row with its blanks trimmed, the same lead blank
        // hitEntry gives its entries.
        std::string shown = " ";
        shown += suite::trimBlanks(row);
        load.lines.shown.push_back(std::move(shown));
    }
    return load;
}

FilterOutcome runFilter(const std::filesystem::path& programFolder, const std::filesystem::path& input,
                        const std::filesystem::path& output, HitCounter& counter, const SkipSet& skip,
                        suite::WorkObserver& observer) {
    FilterOutcome outcome;
    // Refused before the input is read, so a rejected output is never opened.
    if (suite::sameFile(input, output) || isShippedWheel(programFolder, output)) {
        outcome.status = FilterOutcome::Status::BadOutput;
        return outcome;
    }
    const auto rows = readTotoFile(input);
    if (!rows) {
        outcome.status = FilterOutcome::Status::InputUnreadable;
        return outcome;
    }
    suite::AtomicFileWriter writer;
    if (!writer.open(output)) {
        outcome.status = FilterOutcome::Status::CannotWrite;
        return outcome;
    }
    // Lets a FileCounter decide from rows × lines whether to build its distance table before the
    // first row is scored.
    counter.prepare(rows->size());
    for (const std::string& row : *rows) {
        ++outcome.read;
        observer.progress(outcome.read);
        const int h = counter.hits(readRowSigns(row));
        // h is 0..13, so it indexes the 14 flags directly; flag 0 is never set, so rows with no
        // hits are always kept.
        if (!skip[static_cast<std::size_t>(h)]) {
            writer.write(isAscii(row) ? row : suite::toCp1250(row));
            writer.write("\r\n");
            ++outcome.written;
        }
        // Left uncommitted, the writer leaves the output as it was.
        if (observer.stopRequested()) {
            // The stop is checked after the row is handled; written drops to 0 because the
            // uncommitted output keeps none of the rows, while read keeps the rows seen.
            outcome.status = FilterOutcome::Status::Stopped;
            outcome.written = 0;
            return outcome;
        }
    }
    // A failed commit also counts as nothing written, though read and the rows' progress stay
    // reported.
    if (!writer.commit()) {
        outcome.status = FilterOutcome::Status::CannotWrite;
        outcome.written = 0;
    }
    return outcome;
}

// For 12 hits the star column holds "*" (12 > 11); for 11 or fewer a blank takes its place, so the
// row number stays in the same column.
std::string hitEntry(std::string_view row, int hits, std::int64_t rowNumber) {
    std::string_view bare = row;
    while (!bare.empty() && bare.front() == ' ')
        bare.remove_prefix(1);
    std::string entry = " ";
    entry += bare;
    entry += "  ";
    entry += suite::str(hits);
    entry += ' ';
    entry += hits > 11 ? '*' : ' ';
    entry += "  ";
    entry += suite::format(static_cast<double>(rowNumber), "@@@@@");
    return entry;
}

std::vector<std::string> distributionLines(const std::array<std::int64_t, 14>& distribution) {
    std::vector<std::string> lines;
    // All 14 counts are listed, zero counts included, in hit order 0..13.
    for (int h = 0; h <= 13; ++h)
        lines.push_back(suite::str(h) + "  " +
                        suite::str(static_cast<long long>(distribution[static_cast<std::size_t>(h)])));
    return lines;
}

HitCheck runHitCheck(const std::filesystem::path& input, HitCounter& counter, suite::WorkObserver& observer) {
    HitCheck check;
    const auto rows = readTotoFile(input);
    if (!rows)
        return check;
    check.readable = true;
    counter.prepare(rows->size());
    for (const std::string& row : *rows) {
        ++check.read;
        observer.progress(check.read);
        const int h = counter.hits(readRowSigns(row));
        // Every row is counted in the distribution, even after the list is full.
        ++check.distribution[static_cast<std::size_t>(h)];
        if (h > 9) {
            if (check.entries.size() < static_cast<std::size_t>(suite::kListCapacity)) {
                if (h > 11)
                    check.starred.push_back(static_cast<int>(check.entries.size()));
                check.entries.push_back(hitEntry(row, h, check.read));
            } else {
                // Rows with more than 9 hits beyond kListCapacity are dropped from the list only;
                // the flag lets the caller warn.
                check.listFull = true;
            }
        }
        if (observer.stopRequested()) {
            // The distribution and list stop at this row; read tells how far the check got.
            check.stopped = true;
            return check;
        }
    }
    return check;
}

}  // namespace toto
