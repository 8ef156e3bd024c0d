#pragma once
// The error-wheel window's work on whole wheels: loading a number wheel file
// into the wheel store, the number distribution and the saved lines.
#include <optional>
#include <string>
#include <vector>

#include "errorwheel/generator.h"
#include "errorwheel/messages.h"

namespace errorwheel {

struct LoadResult {
    // No value: the whole file was read. BadWheelFormat: a line whose third
    // character is not a blank; the rows before it stay. StoreFull: more
    // rows, or more numbers in a row, than the store holds; nothing stays.
    std::optional<Message> refusal;
    // The rows as read, for the wheel list.
    std::vector<std::string> lines;
    // How many different numbers 1..kMaxNumber the rows use.
    int numberCount = 0;
};

// Reads the fields of a wheel file (one per line, as the field reading
// gives them) into an empty store: positions 1..(length + 1) / 3 of each
// row, numbers by the number rule.
LoadResult loadWheel(const std::vector<std::string>& fields, WheelStore& store);

// The distribution list: a header, an empty line, then "   NNN   CC" for
// every number 1..kMaxNumber that occurs (numbers outside 0..kMaxNumber
// are skipped).
std::vector<std::string> distributionLines(const std::vector<std::string>& rows);

// The saved form of the wheel list: every row enclosed in double quotes.
std::vector<std::string> savedLines(const std::vector<std::string>& rows);

}  // namespace errorwheel
