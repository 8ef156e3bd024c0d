/*
 * Spreads a shipped wheel's rows onto the player's marks. checkSubstitution turns the selection,
 * grid marks and plus-one text into a SubstitutionPlan with one mark code per match.
 * writeSubstitution reads the chosen shipped wheel, passes its rows through expandWheel to
 * expandRow, and streams every expanded row into an atomic file writer. expandRow reads and
 * updates the caller's Ranges, so a match's range stays from one row, and one run, to the next.
 * Mark codes go from column masks to characters in markCode and from characters to kSignTable slot
 * ranges in codeRange.
 */
#include "toto/substitution.h"

#include "common/core/encoding.h"
#include "common/core/numtext.h"
#include "common/core/samefile.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"
#include "toto/shippedwheels.h"
#include "toto/totorow.h"

namespace toto {

// Only the low three bits count. For example, mask 5 (columns 1 and 3) gives 'b', and 0 gives ' '.
char markCode(unsigned columnMask) {
    switch (columnMask & 7u) {
        case 1:
            return '1';
        case 2:
            return 'x';
        case 4:
            return '2';
        case 3:
            return 'a';
        case 5:
            return 'b';
        case 6:
            return 'c';
        case 7:
            return 'h';
        default:
            return ' ';
    }
}

// 'b' runs over slots 3 to 4, which hold "2" and then "1", so two signs that are not adjacent
// still form one range.
bool codeRange(char code, std::int16_t& from, std::int16_t& to) {
    switch (code) {
        case '1':
            from = 1;
            to = 1;
            return true;
        case 'x':
            from = 2;
            to = 2;
            return true;
        case '2':
            from = 3;
            to = 3;
            return true;
        case 'a':
            from = 1;
            to = 2;
            return true;
        case 'b':
            from = 3;
            to = 4;
            return true;
        case 'c':
            from = 2;
            to = 3;
            return true;
        case 'h':
            from = 1;
            to = 3;
            return true;
        default:
            return false;
    }
}

SubstitutionCheck checkSubstitution(int selectedWheel, const TotoMarks& marks, std::string_view plusOneText) {
    SubstitutionCheck check;
    if (selectedWheel < 0 || selectedWheel > 3) {
        check.refusal = {Message::NoWheelChosen};
        return check;
    }
    const int w = selectedWheel;
    // The 13-match wheel needs no marks. With zero marks it also passes the count check below,
    // because 0 + 3 = 3.
    if (w != 3 && marks.markedMatchCount() == 0) {
        check.refusal = {Message::NoMarks};
        return check;
    }
    // Wheel w fills 10 + w matches, so the other 3 − w must be marked. For example, w = 1 needs 2
    // marked matches, and 2 is put in the message.
    if (marks.markedMatchCount() + w != 3) {
        check.refusal = {Message::WrongMarkCount, {suite::str(3 - w)}};
        return check;
    }
    // The text is trimmed and lower-cased, so " X " is accepted as 'x'.
    const std::string p = lowerText(suite::trimBlanks(plusOneText));
    if (p != "1" && p != "2" && p != "x") {
        check.refusal = {Message::BadPlusOne};
        return check;
    }
    check.plan.wheel = w;
    check.plan.plusOne = p[0];
    // Unmarked matches get ' ', and expandRow fills them from the wheel row.
    for (int m = 1; m <= kMatches; ++m)
        check.plan.codes[static_cast<std::size_t>(m)] =
            marks.matchMarkCount(m) == 0 ? ' ' : markCode(marks.columnMask(m));
    return check;
}

std::int64_t expandRow(std::string_view wheelRow, const SubstitutionPlan& plan, Ranges& ranges,
                       const std::function<void(std::string_view)>& emit) {
    const std::string_view s = suite::trimBlanks(wheelRow);
    if (s.empty())
        return 0;
    // These rows already hold all 13 matches, so only a blank and the plus-one sign are added, and
    // the ranges are left alone.
    if (plan.wheel == 3) {
        std::string row(s);
        row += ' ';
        row += plan.plusOne;
        emit(row);
        return 1;
    }

    // The character of each match: its code when marked, otherwise the
    // next wheel sign.
    std::size_t j = 0;
    // Wheel sign j sits at position 2j of the trimmed row, since the signs are one blank apart. j
    // advances only on unmarked matches.
    for (int m = 1; m <= kMatches; ++m) {
        const auto mi = static_cast<std::size_t>(m);
        std::string_view piece;
        if (plan.codes[mi] != ' ') {
            piece = std::string_view(&plan.codes[mi], 1);
        } else {
            piece = suite::charSlice(s, 2 * j, 1);
            ++j;
        }
        // Only a one-character piece is decoded, and an unknown character leaves the match's range
        // unchanged.
        if (piece.size() == 1)
            codeRange(piece[0], ranges.from[mi], ranges.to[mi]);
    }
    for (int m = 1; m <= kMatches; ++m) {
        const auto mi = static_cast<std::size_t>(m);
        // A fresh Ranges holds 0, so a match that never received a valid sign fails here and the
        // row yields nothing.
        if (ranges.from[mi] < 1 || ranges.to[mi] > 4 || ranges.from[mi] > ranges.to[mi])
            return 0;
    }

    // Thirteen nested loops, match 1 outermost, as an odometer.
    std::string row(static_cast<std::size_t>(kRowLength), ' ');
    // Match m goes at position 2m − 2 and the plus-one sign in the last position.
    row[kRowLength - 1] = plan.plusOne;
    std::array<std::int16_t, 14> k{};
    for (int m = 1; m <= kMatches; ++m) {
        const auto mi = static_cast<std::size_t>(m);
        k[mi] = ranges.from[mi];
        row[static_cast<std::size_t>(2 * m - 2)] = kSignTable[static_cast<std::size_t>(k[mi])];
    }
    std::int64_t written = 0;
    // The last match turns fastest. For example, with match 12 'a' (1..2), match 13 'h' (1..3) and
    // the rest fixed, this gives 6 rows.
    for (;;) {
        emit(row);
        ++written;
        int m = kMatches;
        while (m >= 1) {
            const auto mi = static_cast<std::size_t>(m);
            if (k[mi] < ranges.to[mi]) {
                ++k[mi];
                row[static_cast<std::size_t>(2 * m - 2)] = kSignTable[static_cast<std::size_t>(k[mi])];
                break;
            }
            k[mi] = ranges.from[mi];
            row[static_cast<std::size_t>(2 * m - 2)] = kSignTable[static_cast<std::size_t>(k[mi])];
            --m;
        }
        // Every match has wrapped back to its start, so the row count equals the product of the
        // range widths.
        if (m < 1)
            return written;
    }
}

// n counts rows emitted across all wheel rows. The return value of expandRow is not used because
// counted already tallies each row.
std::int64_t expandWheel(const std::vector<std::string>& wheelRows, const SubstitutionPlan& plan, Ranges& ranges,
                         const std::function<void(std::string_view)>& emit, suite::WorkObserver& observer) {
    std::int64_t n = 0;
    const auto counted = [&](std::string_view row) {
        emit(row);
        observer.progress(++n);
    };
    for (const std::string& line : wheelRows) {
        expandRow(line, plan, ranges, counted);
        // A stop request is seen only between wheel rows, so a started wheel row is always
        // expanded in full.
        if (observer.stopRequested())
            break;
    }
    return n;
}

// Each shipped name is looked up in the program folder and compared as a file with the given path.
bool isShippedWheel(const std::filesystem::path& programFolder, const std::filesystem::path& file) {
    for (const ShippedWheel& w : kShippedWheels)
        if (suite::sameFile(suite::findInFolder(programFolder, w.fileName), file))
            return true;
    return false;
}

RunResult writeSubstitution(const std::filesystem::path& programFolder, const SubstitutionPlan& plan,
                            const std::filesystem::path& output, Ranges& ranges, suite::WorkObserver& observer) {
    RunResult result;
    // The check comes before the writer opens, so a shipped wheel is never touched.
    if (isShippedWheel(programFolder, output)) {
        result.outcome = RunOutcome::ShippedOutput;
        return result;
    }
    suite::AtomicFileWriter writer;
    if (!writer.open(output)) {
        result.outcome = RunOutcome::CannotWrite;
        return result;
    }
    // The plan's wheel indexes kShippedWheels. A plan from checkSubstitution holds 0..3.
    const auto name = kShippedWheels[static_cast<std::size_t>(plan.wheel)].fileName;
    const auto text = suite::readTextFile(suite::findInFolder(programFolder, name));
    if (!text) {
        // Nothing was written yet, so the pending output is dropped and the existing file stays as
        // it was.
        writer.discard();
        result.outcome = RunOutcome::WheelMissing;
        return result;
    }
    const std::vector<std::string> rows = readTotoFields(*text);
    std::string line;
    result.rows = expandWheel(
        rows, plan, ranges,
        [&](std::string_view row) {
            // Pure ASCII rows go out as they are, and any other row is converted to CP1250.
            bool ascii = true;
            for (char c : row)
                ascii = ascii && static_cast<unsigned char>(c) < 0x80;
            line = ascii ? std::string(row) : suite::toCp1250(row);
            line += "\r\n";
            writer.write(line);
        },
        observer);
    // A failed commit still leaves result.rows as the number of rows formed.
    if (!writer.commit())
        result.outcome = RunOutcome::CannotWrite;
    return result;
}

}  // namespace toto
