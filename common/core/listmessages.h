#pragma once
// What every program says when a list cannot hold what it was given: one
// text for each case, whichever program shows it. Each window gives the
// title (and, for the refusal, the icon) its own messages carry.
#include <string_view>

#include "common/core/listorder.h"
#include "common/core/messagetable.h"

namespace suite {

// The texts write the capacity out.
static_assert(kListCapacity == 32736);

// A wheel longer than a list is refused whole.
inline constexpr std::string_view kWheelTooLongText = "Legfeljebb 32736 soros kulcs kezelhető !";

enum class ListMessage {
    RowsLeftOut,  // %1: the rows there are, %2: those the list does not show
};

// Notices: nothing was refused, the list only shows less than there is.
inline constexpr auto kListMessages = messageTable<ListMessage>({
    {ListMessage::RowsLeftOut,
     {"A listában csak az első 32736 sor fér el: összesen %1 sor van, %2 nem látható !", "", MessageIcon::Information}},
});

}  // namespace suite
