/*
 * Builds the event view of the catalogue: each description is split into its head and its event
 * text, and the lines are sorted by event, then by head.
 */
#include "goaltoto/catalogue.h"

#include <algorithm>

#include "common/core/listorder.h"
#include "common/core/textcols.h"

namespace goaltoto {

std::vector<std::string> eventView(const std::vector<std::string>& descriptions) {
    struct Entry {
        std::string key;   // event padded to 22 characters, then the head
        std::string line;  // head, then the event without trailing blanks
    };
    std::vector<Entry> entries;
    entries.reserve(descriptions.size());
    for (const std::string& d : descriptions) {
        const std::string head(suite::leftChars(d, kEventHeadLength));
        std::string event(suite::charSlice(d, kEventHeadLength, kEventLength));
        // Pads by characters rather than bytes, so a description that ends early still sorts as if
        // its event were blank-filled to 22 characters.
        event.append(kEventLength - suite::charCount(event), ' ');
        std::string shown = event;
        // An all-blank event leaves find_last_not_of at npos, and npos + 1 wraps to 0, so shown
        // becomes empty.
        shown.erase(shown.find_last_not_of(' ') + 1);
        entries.push_back({event + head, head + shown});
    }
    // The stable sort keeps descriptions with equal keys in their input order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return suite::listTextLess(a.key, b.key); });
    std::vector<std::string> view;
    view.reserve(entries.size());
    for (Entry& e : entries)
        view.push_back(std::move(e.line));
    return view;
}

}  // namespace goaltoto
