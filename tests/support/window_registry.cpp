#include "window_registry.h"

namespace suite::ui::test {

std::vector<WindowEntry>& windowRegistry() {
    static std::vector<WindowEntry> entries;
    return entries;
}

std::vector<std::string>& declaredWindows() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace suite::ui::test
