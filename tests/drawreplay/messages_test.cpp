#include "drawreplay/messages.h"

#include <gtest/gtest.h>

#include <set>

namespace drawreplay {
namespace {

TEST(Refusals, EachHasOneText) {
    std::set<Refusal> seen;
    for (const RefusalText& t : kRefusals) {
        EXPECT_TRUE(seen.insert(t.refusal).second) << "twice in the table: " << static_cast<int>(t.refusal);
        EXPECT_FALSE(t.text.empty());
        // A refusal from the logic carries two values at most.
        EXPECT_EQ(t.text.find("%3"), std::string_view::npos);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Refusal::WheelRowFailed) + 1);
}

TEST(Refusals, ValuesGoInTheirPlaces) {
    struct Case {
        Refusal refusal;
        std::initializer_list<std::string_view> values;
        std::string text;
    };
    const Case cases[] = {
        {Refusal::FromDrawMissing, {"-1", "A"}, "A -1. húzás nincs a rögzített nyerőszámok között !"},
        {Refusal::FromDrawMissing, {"50", "Az"}, "Az 50. húzás nincs a rögzített nyerőszámok között !"},
        {Refusal::TooManyDraws,
         {"9999", "10000"},
         "Legfeljebb 9999 húzás rögzíthető, a táblázatban 10000 van - sikertelen mentés !"},
        // A value is never read again for places.
        {Refusal::NumberAbove90, {"%1 %2"}, "90-nál nagyobb szám van a kulcsban !\r%1 %2"},
        // A place without a value stays empty.
        {Refusal::RowTooLong, {}, "10-nél több szám van a kulcs egy sorában, a többi nem fért el !\r"},
        {Refusal::BadRange, {"unused"}, "Hibás tól: - ig: megadás !"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusalText(c.refusal, c.values), c.text);
}

TEST(Refusals, ReportedRefusalsReadLikeTheirValuesGivenInPlace) {
    struct Case {
        Refused refused;
        std::string text;
    };
    const Case cases[] = {
        {{Refusal::DrawRowFailed, {" 7"}}, "Hiba a  7 sorban !"},
        {{Refusal::WheelRowFailed, {"12"}}, "Hiba a 12 sorban"},
        {{Refusal::FromDrawMissing, {"5", "Az"}}, "Az 5. húzás nincs a rögzített nyerőszámok között !"},
        {{Refusal::FromDrawMissing, {"5"}}, " 5. húzás nincs a rögzített nyerőszámok között !"},
        {{Refusal::NumberAbove90, {std::string("01 \0 95", 7)}},
         std::string("90-nál nagyobb szám van a kulcsban !\r01 \0 95", 46)},
        {{Refusal::NoRowSelected, {}}, "Nincs sor kíválasztva !"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusalText(c.refused), c.text);
}

}  // namespace
}  // namespace drawreplay
