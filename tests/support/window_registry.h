#pragma once
// The windows of every program, for the one test that looks at them all.
// Each subsystem's tests register theirs in a file named with
// suite_window_list().
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace suite::ui::test {

struct WindowEntry {
    const char* name;  // "groupwheel/kiertekel"
    std::function<std::unique_ptr<QWidget>()> make;
};

std::vector<WindowEntry>& windowRegistry();

struct RegisterWindow {
    RegisterWindow(const char* name, std::function<std::unique_ptr<QWidget>()> make) {
        windowRegistry().push_back({name, std::move(make)});
    }
};

}  // namespace suite::ui::test
