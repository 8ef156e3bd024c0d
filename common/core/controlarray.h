#pragma once
// Designed control arrays as rows of a window's control table: the
// elements of table rows laid out on a grid (the number buttons of a
// marking form, the boxes of its group rows), each named "Name(i)".
// `Control` is any table row with a `name` and a twips `place`.
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace suite {

template <class Control>
class ControlArray {
public:
    // Elements `first` .. `first + count - 1` of the arrays named by
    // `protos`, index by index (for each index one element of every array,
    // in the order given, so the controls are made in their designed
    // order). Element `first` stands at its proto's place, the next ones
    // `stepX` further across, and after every `perRow` elements the next row
    // starts `stepY` further down (a negative step goes left or up).
    ControlArray(std::initializer_list<Control> protos, int first, int count, int perRow, int stepX, int stepY) {
        for (int i = 0; i < count; ++i)
            for (const Control& proto : protos) {
                Control c = proto;
                c.name = names_.emplace_back(std::string(proto.name) + '(' + std::to_string(first + i) + ')').c_str();
                c.place.left += (i % perRow) * stepX;
                c.place.top += (i / perRow) * stepY;
                controls_.push_back(c);
            }
    }
    // Columns of `count` elements, `stepY` apart.
    ControlArray(std::initializer_list<Control> protos, int first, int count, int stepY)
        : ControlArray(protos, first, count, 1, 0, stepY) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const std::vector<Control>& controls() const { return controls_; }

private:
    std::deque<std::string> names_;  // stable: the controls point into it
    std::vector<Control> controls_;
};

}  // namespace suite
