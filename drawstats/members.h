#pragma once
// The thirteen statistics programs: what each one fixes for its game. A
// program picks its row by the game it is built for; the windows take
// everything else from here.
#include <array>
#include <string>
#include <string_view>

#include "common/core/games.h"
#include "drawstats/messages.h"

namespace drawstats {

// Window captions are literals whose runs of blanks are part of them.
inline std::string captionWithStamp(std::string_view text, int blanks, std::string_view stamp) {
    std::string out(text);
    out.append(static_cast<std::size_t>(blanks), ' ');
    out += stamp;
    return out;
}

// --- transition table and row chart ------------------------------------------

struct AdjstatMember {
    suite::Game game;
    std::string_view history;
    int pool;     // N
    int numbers;  // K; 0: per line, the Luxor count
    int kept;     // numbers of a line kept: K, or 50 for Luxor
    std::string_view captionText;
    int captionBlanks;
    std::string_view stamp;
    bool exports;     // the L key and "Ment"
    char halvingKey;  // the key that halves the chart's width
};

inline constexpr std::array<AdjstatMember, 5> kAdjstatMembers{{
    {suite::Game::Keno, "keno.txt", 80, 20, 20,
     " KENÓ eloző - következő húzás eloszlása ( piros: legtöbbször, zöld: legkevesebbszer).", 9, "Velmoro-Soft/2014",
     true, '-'},
    {suite::Game::Lotto6, "lotto6.txt", 45, 6, 6,
     "6-s LOTTÓ eloző - következő húzás eloszlása ( piros: legtöbbször, zöld legkevesebbszer).", 19,
     "Velmoro-Soft/2003", false, '-'},
    {suite::Game::Lotto5, "lotto5.txt", 90, 5, 5,
     " 5-s LOTTÓ eloző - következő húzás eloszlása ( piros: legtöbbször, zöld legkevesebbszer).", 4,
     "Velmoro-Soft/2014", false, '-'},
    {suite::Game::Lotto7, "lotto7.txt", 35, 7, 7,
     " 7-s LOTTÓ eloző - következő húzás eloszlása ( piros: legtöbbször, zöld legkevesebbszer).", 4,
     "Velmoro-Soft/2014", false, '#'},
    {suite::Game::Luxor, "luxor.txt", 75, 0, 50,
     " LUXOR eloző - következő húzás eloszlása ( piros: legtöbbször, zöld legkevesebbszer).", 9, "Velmoro-Soft/2014",
     false, '-'},
}};

// --- coverage cycles -----------------------------------------------------------

struct RerunMember {
    suite::Game game;
    std::string_view history;
    int pool;
    int numbers;  // 0: per line, the Luxor count (at most the pool)
    std::string_view captionText;
    int captionBlanks;
    std::string_view stamp;
    int singlesRange;       // longest cycle of singles with a row in the length table
    bool singlesZeroCount;  // singles rows of a zero count show "  0"
};

inline constexpr std::string_view kRerunCaption = " Szám egyesek, párok, hármasok megfordulása.";

inline constexpr std::array<RerunMember, 5> kRerunMembers{{
    {suite::Game::Keno, "keno.old", 80, 20, kRerunCaption, 4, "Velmoro-Soft/2014", 99, true},
    {suite::Game::Lotto6, "lotto6.txt", 45, 6, kRerunCaption, 4, "Velmoro-Soft/2014", 999, false},
    {suite::Game::Luxor, "luxor.txt", 75, 0, kRerunCaption, 4, "Velmoro-Soft/2014", 99, true},
    {suite::Game::Lotto7, "lotto7.txt", 35, 7, kRerunCaption, 5, "Velmoro-Soft/2014", 99, true},
    {suite::Game::Lotto5, "lotto5.txt", 90, 5, kRerunCaption.substr(1), 13, "Velmoro-Soft/2004", 999, false},
}};

// --- rolling top ten -------------------------------------------------------------

struct ToptenMember {
    suite::Game game;
    std::string_view history;
    int pool;
    int numbers;
    Message missing;  // the history is missing (at start, or gone when "Kezd" reads it)
};

inline constexpr std::array<ToptenMember, 2> kToptenMembers{{
    {suite::Game::Keno, "keno.txt", 80, 20, Message::NoKenoHistory},
    {suite::Game::Lotto7, "lotto7.txt", 35, 7, Message::NoLotto7History},
}};

// --- draw windows ------------------------------------------------------------------

struct SpanfreqMember {
    suite::Game game;
    std::string_view history;
    int pool;
    int numbers;
    Message missing;  // the history is gone when a run reads it
};

inline constexpr std::array<SpanfreqMember, 1> kSpanfreqMembers{{
    {suite::Game::Lotto6, "lotto6.txt", 45, 6, Message::NoLotto6History},
}};

// The member of a game; the first row when the table has none for it (a
// program is only ever built for a game of its table).
template <class Member, std::size_t Size>
constexpr const Member& memberFor(const std::array<Member, Size>& table, suite::Game game) {
    for (const Member& m : table)
        if (m.game == game)
            return m;
    return table[0];
}

inline const AdjstatMember& adjstatMember(suite::Game g) { return memberFor(kAdjstatMembers, g); }
inline const RerunMember& rerunMember(suite::Game g) { return memberFor(kRerunMembers, g); }
inline const ToptenMember& toptenMember(suite::Game g) { return memberFor(kToptenMembers, g); }
inline const SpanfreqMember& spanfreqMember(suite::Game g) { return memberFor(kSpanfreqMembers, g); }

}  // namespace drawstats
