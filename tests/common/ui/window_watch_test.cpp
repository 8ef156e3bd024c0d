// The watch over the windows the tests show: a window that no program's
// line in CMake names fails the test that shows it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "../../support/window_watch.h"
#include "common/ui/listbox.h"
#include "common/ui/seged.h"

namespace suite::ui {
namespace {

// A window of the suite shown under a designed name.
void showWindowNamed(const char* name) {
    Seged window;
    window.setObjectName(QString::fromUtf8(name));
    window.show();
}

void showControlOnItsOwn() {
    ListBox list;
    list.show();
}

TEST(WindowWatch, AWindowNoProgramNamesFailsTheTestThatShowsIt) {
    EXPECT_NONFATAL_FAILURE(showWindowNamed("segedlista"),
                            "\"segedlista\" (suite::ui::Seged) is shown, but no program");
    EXPECT_NONFATAL_FAILURE(showWindowNamed(""), "\"\" (suite::ui::Seged) is shown, but no program");
}

TEST(WindowWatch, NamedWindowsAndControlsOnTheirOwnPass) {
    showWindowNamed("seged");
    showControlOnItsOwn();
}

TEST(WindowWatch, TheTableHoldsEveryProgramWithItsMainWindowClass) {
    ASSERT_EQ(test::suitePrograms().size(), 28u);
    for (const test::ProgramWindows& p : test::suitePrograms())
        EXPECT_NE(p.mainWindow.find("::"), std::string::npos) << p.program;
}

}  // namespace
}  // namespace suite::ui
