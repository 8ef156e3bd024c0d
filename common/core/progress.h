#pragma once
// How far a walk over a known number of steps has got, as the progress bar
// shows it.
#include <cstdint>
#include <string>

namespace suite {

// counter / total x 100 in double precision, kept in single precision and
// capped at 100. total must not be 0 (the bar then draws nothing).
float progressPercent(std::int64_t counter, std::int32_t total);

// The bar's caption: the nearest whole percent (halves to even) and "%".
std::string progressText(float percent);

}  // namespace suite
