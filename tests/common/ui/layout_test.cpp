#include "common/ui/layout.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <vector>

#include "common/ui/widgets.h"

namespace suite::ui {
namespace {

// A window with a plain button and a control array that starts at 1, as
// the skip boxes of the toto filters do.
class Clicks : public QWidget {
public:
    Clicks() {
        static const Control kControls[] = {
            {"Command3D1", Kind::Button3D, "Vége", {}, {0, 0, 900, 375}},
            {"Check1(1)", Kind::CheckBox3D, "", {}, {0, 400, 300, 300}},
            {"Check1(2)", Kind::CheckBox3D, "", {}, {0, 800, 300, 300}},
            {"Check1(10)", Kind::CheckBox3D, "", {}, {0, 1200, 300, 300}},
        };
        buildControls(this, kControls);
        connectClicks(this, {{"Command3D1", &Clicks::Command3D1_Click}, {"Check1", &Clicks::Check1_Click}});
    }
    void Command3D1_Click() { got.push_back(-1); }
    void Check1_Click(int index) { got.push_back(index); }
    std::vector<int> got;
};

TEST(ConnectClicks, BindsButtonsAndEveryElementOfAnArrayWithItsIndex) {
    Clicks w;
    for (const char* name : {"Check1(10)", "Command3D1", "Check1(1)", "Check1(2)"})
        control<QAbstractButton>(&w, name)->click();
    EXPECT_EQ(w.got, (std::vector<int>{10, -1, 1, 2}));
}

}  // namespace
}  // namespace suite::ui
