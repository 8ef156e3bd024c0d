#pragma once
// The goal-toto wheel catalogue "gtippek.inf": the suite's wheel catalogue
// file (common/core/catalogue.h) with its own name and an event view.
// Characters 1-12 of a description name the wheel file, 1-39 are its head
// and 40-61 its event text.
#include <string>
#include <string_view>
#include <vector>

namespace goaltoto {

inline constexpr std::string_view kCatalogueName = "gtippek.inf";

inline constexpr std::size_t kEventHeadLength = 39;
inline constexpr std::size_t kEventLength = 22;

// The event view of the descriptions: each line is its head followed by its
// event text without trailing blanks, the lines in list order of the event
// text padded to 22 characters, equal events in list order of their heads.
std::vector<std::string> eventView(const std::vector<std::string>& descriptions);

}  // namespace goaltoto
