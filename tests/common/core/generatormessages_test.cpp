/*
 * Tests the generator's refusal message table. Every Message up to WheelListFull must have text
 * whose %1 place is filled by the number passed to refusedAt. Only one entry carries a title, and
 * only one uses a different icon. textOf joins a Refused value with its table entry.
 */
#include "common/core/generatormessages.h"

#include <gtest/gtest.h>

namespace suite::gen {
namespace {

std::string textOf(const Refused& r) { return messageText(kMessages[r.id], r.values); }

TEST(GeneratorMessages, EveryRefusalHasItsTextWithItsNumber) {
    // Walks the enum by integer value, covering every value from 0 to WheelListFull.
    for (int r = 0; r <= static_cast<int>(Message::WheelListFull); ++r) {
        const std::string text = textOf(refusedAt(static_cast<Message>(r), 7));
        EXPECT_FALSE(text.empty()) << r;
        EXPECT_EQ(text.find("%1"), std::string::npos) << text;
    }
    EXPECT_EQ(textOf(refusedAt(Message::RowSizeRange, 45)), "A játéktipus 1-45 közötti lehet !");
    EXPECT_EQ(textOf(refusedAt(Message::IdentityRange, 9)), "A kulcs sorai közötti maximális azonosság 1 <-> 9 !");
    EXPECT_EQ(textOf(refusedAt(Message::TooManyRows, 2147483647)), "Maximum 2147483647 sor adható meg !");
    EXPECT_EQ(textOf(refusedAt(Message::GroupGap, 2)), "Csoport kijelölés kimaradás, a 2. csoportban !");
    EXPECT_EQ(textOf(refusedAt(Message::GroupRelation, 30)), "Hibás adat összefüggés az 30. csoportban !");
    EXPECT_EQ(textOf(refusedAt(Message::WheelListFull, 32736)), "Lista betelt, maximum 32736 sor tölthető be !");
    // A Refused with no values leaves the place empty, hence the double blank in the expected
    // text.
    EXPECT_EQ(textOf({Message::IdentityGap}), "A játéktipus és az  azonosság különbsége minimum 1 !");
}

TEST(GeneratorMessages, OnlyTheMarkingFileRefusalCarriesItsOwnTitle) {
    for (int r = 0; r <= static_cast<int>(Message::WheelListFull); ++r) {
        const MessageText& m = kMessages[static_cast<Message>(r)];
        // NotAMarkingFile alone has a title and WheelListFull alone an exclamation icon, and every
        // entry uses the Ok button.
        EXPECT_EQ(m.title, static_cast<Message>(r) == Message::NotAMarkingFile ? "Velmoro-Soft/2005" : "") << r;
        EXPECT_EQ(m.icon,
                  static_cast<Message>(r) == Message::WheelListFull ? MessageIcon::Exclamation : MessageIcon::Critical)
            << r;
        EXPECT_EQ(m.buttons, MessageButtons::Ok) << r;
    }
}

}  // namespace
}  // namespace suite::gen
