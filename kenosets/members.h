#pragma once
// The two count-store programs, quintfinder (keno 5-sets) and hatos (keno
// 6-sets), are one code base; everything in which they differ is a field
// of their member here.
#include <string>
#include <string_view>

#include "common/core/drawline.h"
#include "kenosets/messages.h"

namespace kenosets {

enum class SetSize { Five, Six };

struct CountMember {
    int k;                              // numbers of a set
    int pool;                           // numbers 1..pool: keno's 80 (the tests use small pools)
    std::string_view store;             // the count store in the program folder
    std::string_view marker;            // the last-added marker
    std::string_view mostDrawnFile;     // the saved most-drawn list
    std::string_view distributionFile;  // the saved count distribution
    std::string_view captionText;
    int captionBlanks;      // blanks between the caption text and the stamp
    int threshold;          // the most-drawn list keeps counts of at least this
    bool scanStartsAtZero;  // Label1 reads "0" (not empty) when a scan starts
    bool drawnTimes;        // the drawn N times list and the typed life path
    std::string_view lifePathCaption;
    Message rebuildAsk;
    Message noStore;
    Message noneSelected;
    std::string_view setWord;  // names the store in its messages
};

inline constexpr std::string_view kCaptionStamp = "Velmoro-Soft/2012";

inline constexpr CountMember kQuintfinder{5,
                                          suite::kKenoPool,
                                          "keno5.tx5",
                                          "othet.txt",
                                          "legt5.txt",
                                          "legt5s.txt",
                                          " Szám 5-sök statisztikája (24 040 016).",
                                          34,
                                          10,
                                          false,
                                          true,
                                          "Életút I",
                                          Message::RebuildFivesAsk,
                                          Message::NoFiveStore,
                                          Message::NoFiveSelected,
                                          "számötös"};

inline constexpr CountMember kHatos{6,
                                    suite::kKenoPool,
                                    "keno6.tx6",
                                    "hathet.txt",
                                    "legt6.txt",
                                    "legt6s.txt",
                                    " Szám 6-sok statisztikája (300 500 200).",
                                    37,
                                    6,
                                    true,
                                    false,
                                    "Életút",
                                    Message::RebuildSixesAsk,
                                    Message::NoSixStore,
                                    Message::NoSixSelected,
                                    "számhatos"};

constexpr const CountMember& countMember(SetSize size) { return size == SetSize::Five ? kQuintfinder : kHatos; }

inline std::string windowCaption(const CountMember& m) {
    std::string out(m.captionText);
    out.append(static_cast<std::size_t>(m.captionBlanks), ' ');
    out += kCaptionStamp;
    return out;
}

}  // namespace kenosets
