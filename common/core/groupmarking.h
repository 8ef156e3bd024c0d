#pragma once
// Numbers marked into groups, as the marking forms of both group
// generators keep them: the marks that outlive a form, and the model a form
// shows (each number's look, each group's size label, the count label).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/core/games.h"
#include "common/core/numberset.h"
#include "common/core/numtext.h"
#include "common/core/wheelbuild.h"

namespace suite {

// The marked numbers 1..90 (element 0 unused), kept in the designed 16-bit
// flags: number n is marked while marked[n] is exactly 1.
struct MarkedNumbers {
    std::array<std::int16_t, kMaxNumber + 1> marked{};
    std::int16_t markedCount = 0;

    // A loaded wheel's numbers become the marked ones.
    void setMarked(NumberSet numbers);
    // The numbers whose marked flag is exactly 1.
    NumberSet markedSet() const;
};

// The marks of `Groups` groups over the marked numbers. Number n belongs to
// group g while member[g][n] is exactly 1.
template <int Groups>
struct GroupMarks : MarkedNumbers {
    static constexpr int kGroups = Groups;
    std::array<std::array<std::int16_t, kMaxNumber + 1>, Groups + 1> member{};
};

// What the main window shows after a wheel load.
struct LoadShown {
    std::optional<std::string> rowSize;  // "Játéktipus", when the wheel has rows
    std::string marked;                  // the shown marked count
    std::string rows;                    // the rows, below the wheel and in "Szelv. sz."
};

// A wheel loaded into the wheel list: its numbers 1..90 become the marked
// ones (groups and limits stay), the size of its last row the row size
// (kept when it has no rows).
LoadShown markFromWheel(MarkedNumbers& marks, std::int32_t& rowSize, const std::vector<std::string>& rows);

// What a number button shows: the marked style, and the group whose colour
// its caption takes (0: black).
struct NumberLook {
    bool marked = false;
    int group = 0;
    bool operator==(const NumberLook&) const = default;
};

// A marking form's model over the marks it works on. The flags are the
// program's; the looks and labels live as long as the form.
class GroupMarking {
public:
    template <int Groups>
    explicit GroupMarking(GroupMarks<Groups>& marks)
        : marked_(marks.marked), count_(marks.markedCount), member_(marks.member), sizes_(Groups) {}

    int groups() const { return static_cast<int>(member_.size()) - 1; }

    // The load step and "Töröl": no number marked or in a group, every
    // number plain, the size labels and the count label empty.
    void clear();
    // A click on number n (1..90) while group `active` is chosen (0: none).
    // A marked number is unmarked and leaves the first group that holds it;
    // any other is marked and joins the active group. Returns the group
    // whose size label changed, 0 when none did.
    int click(int n, int active);

    const NumberLook& look(int n) const { return looks_[n]; }
    // The text of group g's size label (g from 1): the only place a group's
    // size lives, so a restore may set it to what the file says.
    const std::string& sizeText(int g) const { return sizes_[g - 1]; }
    void setSizeText(int g, std::string text) { sizes_[g - 1] = std::move(text); }
    // The count label: empty after clear(), the marked count after a click.
    const std::string& countText() const { return countText_; }

private:
    void addToSize(int g, int delta);

    std::span<std::int16_t, kMaxNumber + 1> marked_;
    std::int16_t& count_;
    std::span<std::array<std::int16_t, kMaxNumber + 1>> member_;
    std::vector<std::string> sizes_;
    std::array<NumberLook, kMaxNumber + 1> looks_{};
    std::string countText_;
};

}  // namespace suite
