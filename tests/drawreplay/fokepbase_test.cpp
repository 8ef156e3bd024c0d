// What the main windows of quinteval and kenoaudit share.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "common/ui/layout.h"
#include "common/ui/widgets.h"
#include "drawreplay/kenoaudit/fokep.h"
#include "drawreplay/quinteval/fokep.h"

namespace drawreplay {
namespace {

template <class Window>
class FokepBaseTest : public ::testing::Test {};

using Windows = ::testing::Types<Fokep, kenoaudit::Fokep>;
TYPED_TEST_SUITE(FokepBaseTest, Windows);

// "Vége" and closing the window end the program.
TYPED_TEST(FokepBaseTest, VegeAndClosingEndTheProgram) {
    TypeParam w;
    w.show();
    QSignalSpy ended(&w, &TypeParam::endProgram);
    suite::ui::control<suite::ui::Button3D>(&w, "Command3D2")->click();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(ended.count(), 2);
}

}  // namespace
}  // namespace drawreplay
