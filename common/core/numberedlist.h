#pragma once
// The numbered list file: the quick export of whatever a list shows, into
// "lista" + a running number of at least three digits + ".txt" in the
// program folder. The number counts the exports of one run from 1.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/messagetable.h"

namespace suite {

// "lista001.txt" ... "lista999.txt", "lista1000.txt": never capped.
std::string numberedListName(long long number);

// The title of the export's messages.
inline constexpr std::string_view kNumberedListStamp = "Velmoro-soft/2001";

namespace numberedlist {

enum class Message {
    Written,  // %1: the path of the file written
};

inline constexpr auto kMessages = messageTable<Message>({
    {Message::Written, {"A mentés az %1 file-ba történt !", kNumberedListStamp, MessageIcon::Information}},
});

}  // namespace numberedlist

struct NumberedListResult {
    std::filesystem::path file;  // the file written, or tried
    bool written = false;        // written whole and put in place
};

// The export counter of a run and the export itself.
class NumberedLists {
public:
    // Raises the counter, then writes the lines, as they stand, to the
    // next numbered file in the folder. An existing file of that name
    // (letter case aside) is replaced; a failed write leaves it as it was.
    NumberedListResult exportLines(const std::filesystem::path& folder, const std::vector<std::string>& lines);
    long long counter() const { return counter_; }

private:
    long long counter_ = 0;
};

}  // namespace suite
