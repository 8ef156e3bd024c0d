#include "common/core/progress.h"

#include "common/core/numtext.h"

namespace suite {

float progressPercent(std::int64_t counter, std::int32_t total) {
    const float p = static_cast<float>(static_cast<double>(counter) / total * 100.0);
    return p > 100.0f ? 100.0f : p;
}

std::string progressText(float percent) {
    // A negative counter is no progress at all; it still gets a caption.
    return plain(toInt32(percent).value_or(0)) + "%";
}

}  // namespace suite
