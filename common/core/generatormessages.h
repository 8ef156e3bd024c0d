#pragma once
// The refusals of the two group wheel generators and their marking forms,
// with the one table of their texts. Logic returns a refusal; the windows
// show its text.
#include <string>

namespace suite {

enum class GenRefusal {
    MarkFirst,     // "Generálás" before any "Kiválaszt"
    RowSizeRange,  // the number: the largest row size
    NothingMarked,
    RowSizeOverMarked,
    NoTickets,
    IdentityRange,  // the number: the largest identity limit
    IdentityGap,
    TooManyRows,  // the number: the most rows a run may ask for
    NoWheel,      // random draw test
    NoHits,
    HitsOverMarked,
    NoTests,
    GroupGap,       // marking form; the number: the group
    GroupRelation,  // marking form; the number: the group
    NotAMarkingFile,
};

// A refusal with the number its text names (zero where it names none).
struct GenRefused {
    GenRefusal what;
    int number = 0;
    bool operator==(const GenRefused&) const = default;
};

// The message text, the number written in plain digits.
std::string refusalText(GenRefused refusal);

}  // namespace suite
