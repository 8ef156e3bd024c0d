#include "window_registry.h"

namespace suite::ui::test {

std::vector<WindowEntry>& windowRegistry() {
    static std::vector<WindowEntry> entries;
    return entries;
}

}  // namespace suite::ui::test
