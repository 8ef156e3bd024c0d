/*
 * Keeps the window registry in a function-local static, built on first call, and lists the
 * "program/window" names every program's line declares.
 */
#include "window_registry.h"

#include "window_watch.h"

namespace suite::ui::test {

std::vector<WindowEntry>& windowRegistry() {
    static std::vector<WindowEntry> entries;
    return entries;
}

std::vector<std::string> declaredWindows() {
    std::vector<std::string> names;
    for (const ProgramWindows& p : suitePrograms()) {
        // No colon gives npos plus one, zero, so the whole name stays.
        names.push_back(p.program + "/" + p.mainWindow.substr(p.mainWindow.rfind(':') + 1));
        for (const std::string& w : p.windows)
            names.push_back(p.program + "/" + w);
    }
    return names;
}

}  // namespace suite::ui::test
