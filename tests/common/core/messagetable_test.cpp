/*
 * Tests messageTable, which builds a compile-time table of message entries indexed by an enum, and
 * messageText, which fills an entry's numbered places. An entry that leaves out icon and buttons
 * gets a critical icon and an Ok button.
 */
#include "common/core/messagetable.h"

#include <gtest/gtest.h>

namespace suite {
namespace {

enum class Sample { Plain, WithValues, Question };

constexpr auto kSample = messageTable<Sample>({
    {Sample::Plain, {"Nincs sor kíválasztva !", "Velmoro-Soft/2003"}},
    {Sample::WithValues, {"%2 %1. húzás nincs meg !", ""}},
    {Sample::Question, {"Biztos ?", "Velmoro-Soft/2010", MessageIcon::Question, MessageButtons::OkCancel}},
});

TEST(MessageTable, LooksUpEachMessageByItsId) {
    // The table is constexpr, so its size can be checked at compile time.
    static_assert(kSample.size() == 3);
    EXPECT_EQ(kSample[Sample::Plain].title, "Velmoro-Soft/2003");
    EXPECT_EQ(kSample[Sample::Plain].icon, MessageIcon::Critical);  // what most of them show
    EXPECT_EQ(kSample[Sample::Plain].buttons, MessageButtons::Ok);
    EXPECT_EQ(kSample[Sample::Question].icon, MessageIcon::Question);
    EXPECT_EQ(kSample[Sample::Question].buttons, MessageButtons::OkCancel);
}

TEST(MessageTable, TextTakesTheValuesOfItsPlaces) {
    EXPECT_EQ(messageText(kSample[Sample::Plain]), "Nincs sor kíválasztva !");
    // Values fill %1 and %2 in list order, not in the order the places appear in the text.
    EXPECT_EQ(messageText(kSample[Sample::WithValues], {"12", "A"}), "A 12. húzás nincs meg !");
    const Said<Sample> said{Sample::WithValues, {"5", "Az"}};
    EXPECT_EQ(messageText(kSample[said.id], said.values), "Az 5. húzás nincs meg !");
    EXPECT_EQ(said, (Said<Sample>{Sample::WithValues, {"5", "Az"}}));
}

}  // namespace
}  // namespace suite
