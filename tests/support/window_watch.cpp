#include "window_watch.h"

#include <cxxabi.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>
#include <utility>

namespace suite::ui::test {

std::string classNameOf(const QObject& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

namespace {

// The suite's own classes: those of its namespaces. Qt's windows (tool
// tips, the dialogs' own) and the tests' stand-ins are not the programs'.
bool suiteClass(const std::string& name) {
    if (name.find("::test::") != std::string::npos)
        return false;
    const std::string top = name.substr(0, name.find("::"));
    if (top == name)
        return false;
    if (top == "suite")
        return true;
    return std::any_of(suitePrograms().begin(), suitePrograms().end(),
                       [&](const ProgramWindows& p) { return p.mainWindow.substr(0, p.mainWindow.find("::")) == top; });
}

bool names(const ProgramWindows& p, const std::string& window) {
    return std::find(p.windows.begin(), p.windows.end(), window) != p.windows.end();
}

class Watch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            check(*static_cast<QWidget*>(o));
        return false;
    }

private:
    void check(const QWidget& window) {
        const std::string type = classNameOf(window);
        if (!suiteClass(type))
            return;
        const auto& programs = suitePrograms();
        if (std::any_of(programs.begin(), programs.end(),
                        [&](const ProgramWindows& p) { return p.mainWindow == type; }))
            return;
        // A control tested on its own shows as a window too; a window has a
        // caption or a designed name.
        if (window.windowTitle().isEmpty() && window.objectName().isEmpty())
            return;
        const std::string name = window.objectName().toStdString();
        // The programs whose main windows are up: the window is theirs.
        std::vector<const ProgramWindows*> owners;
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            if (top == &window)
                continue;
            const std::string topType = classNameOf(*top);
            for (const ProgramWindows& p : programs)
                if (p.mainWindow == topType && std::find(owners.begin(), owners.end(), &p) == owners.end())
                    owners.push_back(&p);
        }
        if (owners.empty()) {
            if (std::none_of(programs.begin(), programs.end(), [&](const ProgramWindows& p) { return names(p, name); }))
                report("", name, type);
            return;
        }
        for (const ProgramWindows* p : owners)
            if (!names(*p, name))
                report(p->program, name, type);
    }

    // Once per program and window in a test process: the first test that
    // shows it fails.
    void report(const std::string& program, const std::string& name, const std::string& type) {
        if (!reported_.insert({program, name}).second)
            return;
        if (program.empty())
            ADD_FAILURE() << "The window \"" << name << "\" (" << type
                          << ") is shown, but no program's line in CMake names it among its WINDOWS.";
        else
            ADD_FAILURE() << program << " opens the window \"" << name << "\" (" << type
                          << "), but its line in CMake does not name it among its WINDOWS.";
    }

    std::set<std::pair<std::string, std::string>> reported_;
};

}  // namespace

void watchOpenedWindows(QApplication& app) { app.installEventFilter(new Watch(&app)); }

}  // namespace suite::ui::test
