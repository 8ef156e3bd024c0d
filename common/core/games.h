#pragma once
// The games of the suite: pool N, numbers per draw K and draw history file.
// Programs pick their game from this table instead of writing the numbers
// out.
#include <array>
#include <string_view>

namespace suite {

enum class Game { Keno, Lotto5, Lotto6, Lotto7, Luxor };

struct GameInfo {
    Game game;
    int pool;                      // numbers run 1..pool
    int numbers;                   // numbers of one draw line; 0: per line (Luxor)
    std::string_view history;      // the history file in the program folder
    std::string_view historyCopy;  // its second file, where the game has one
};

inline constexpr std::array<GameInfo, 5> kGames{{
    {Game::Keno, 80, 20, "keno.txt", "keno.old"},
    {Game::Lotto5, 90, 5, "lotto5.txt", "lotto5.old"},
    {Game::Lotto6, 45, 6, "lotto6.txt", {}},
    {Game::Lotto7, 35, 7, "lotto7.txt", {}},
    {Game::Luxor, 75, 0, "luxor.txt", {}},
}};

constexpr const GameInfo& gameInfo(Game g) {
    for (const GameInfo& info : kGames)
        if (info.game == g)
            return info;
    return kGames[0];
}

// The largest pool of any game: number-indexed tables run 0..kMaxNumber.
inline constexpr int kMaxNumber = 90;

// A Luxor line holds (length - 4) / 3 numbers.
constexpr int luxorCount(int lineLength) { return (lineLength - 4) / 3; }

}  // namespace suite
