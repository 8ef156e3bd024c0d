#include "common/core/generatormessages.h"

#include <gtest/gtest.h>

namespace suite {
namespace {

TEST(GeneratorMessages, EveryRefusalHasItsTextWithItsNumber) {
    for (int r = 0; r <= static_cast<int>(GenRefusal::NotAMarkingFile); ++r) {
        const std::string text = refusalText({static_cast<GenRefusal>(r), 7});
        EXPECT_FALSE(text.empty()) << r;
        EXPECT_EQ(text.find("%1"), std::string::npos) << text;
    }
    EXPECT_EQ(refusalText({GenRefusal::RowSizeRange, 45}), "A játéktipus 1-45 közötti lehet !");
    EXPECT_EQ(refusalText({GenRefusal::IdentityRange, 9}), "A kulcs sorai közötti maximális azonosság 1 <-> 9 !");
    EXPECT_EQ(refusalText({GenRefusal::TooManyRows, 2147483647}), "Maximum 2147483647 sor adható meg !");
    EXPECT_EQ(refusalText({GenRefusal::GroupGap, 2}), "Csoport kijelölés kimaradás, a 2. csoportban !");
    EXPECT_EQ(refusalText({GenRefusal::GroupRelation, 30}), "Hibás adat összefüggés az 30. csoportban !");
    EXPECT_EQ(refusalText({GenRefusal::IdentityGap}), "A játéktipus és az  azonosság különbsége minimum 1 !");
}

}  // namespace
}  // namespace suite
