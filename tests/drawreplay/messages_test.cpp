#include "drawreplay/messages.h"

#include <gtest/gtest.h>

namespace drawreplay {
namespace {

TEST(Refusals, EachHasOneText) {
    // The table is read by position: it must reach the last message.
    ASSERT_EQ(kMessages.size(), static_cast<std::size_t>(Message::KenoRowsLeftOut) + 1);
    for (std::size_t i = 0; i < kMessages.size(); ++i) {
        const suite::MessageText& t = kMessages[static_cast<Message>(i)];
        EXPECT_FALSE(t.text.empty()) << i;
        // Shown under the title of the window that says it.
        EXPECT_TRUE(t.title.empty()) << i;
        EXPECT_EQ(t.buttons, suite::MessageButtons::Ok) << i;
        // The refusals, up to the wheel editor's, are critical and carry two
        // values at most; the notices of rows a list leaves out inform.
        if (i <= static_cast<std::size_t>(Message::WheelRowFailed)) {
            EXPECT_EQ(t.text.find("%3"), std::string_view::npos) << i;
            EXPECT_EQ(t.icon, suite::MessageIcon::Critical) << i;
        } else {
            EXPECT_EQ(t.icon, suite::MessageIcon::Information) << i;
        }
    }
}

TEST(Refusals, ValuesGoInTheirPlaces) {
    struct Case {
        Message refusal;
        std::initializer_list<std::string_view> values;
        std::string text;
    };
    const Case cases[] = {
        {Message::FromDrawMissing, {"-1", "A"}, "A -1. húzás nincs a rögzített nyerőszámok között !"},
        {Message::FromDrawMissing, {"50", "Az"}, "Az 50. húzás nincs a rögzített nyerőszámok között !"},
        {Message::TooManyDraws,
         {"9999", "10000"},
         "Legfeljebb 9999 húzás rögzíthető, a táblázatban 10000 van - sikertelen mentés !"},
        // A value is never read again for places.
        {Message::NumberAbove90, {"%1 %2"}, "90-nál nagyobb szám van a kulcsban !\r%1 %2"},
        // A place without a value stays empty.
        {Message::RowTooLong, {}, "10-nél több szám van a kulcs egy sorában, a többi nem fért el !\r"},
        {Message::BadRange, {"unused"}, "Hibás tól: - ig: megadás !"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(suite::messageText(kMessages[c.refusal], c.values), c.text);
}

TEST(Refusals, ReportedRefusalsReadLikeTheirValuesGivenInPlace) {
    struct Case {
        suite::Said<Message> refused;
        std::string text;
    };
    const Case cases[] = {
        {{Message::DrawRowFailed, {" 7"}}, "Hiba a  7 sorban !"},
        {{Message::WheelRowFailed, {"12"}}, "Hiba a 12 sorban"},
        {{Message::FromDrawMissing, {"5", "Az"}}, "Az 5. húzás nincs a rögzített nyerőszámok között !"},
        {{Message::FromDrawMissing, {"5"}}, " 5. húzás nincs a rögzített nyerőszámok között !"},
        {{Message::NumberAbove90, {std::string("01 \0 95", 7)}},
         std::string("90-nál nagyobb szám van a kulcsban !\r01 \0 95", 46)},
        {{Message::NoRowSelected, {}}, "Nincs sor kíválasztva !"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(suite::messageText(kMessages[c.refused.id], c.refused.values), c.text);
}

}  // namespace
}  // namespace drawreplay
