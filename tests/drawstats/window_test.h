#pragma once
// The set-up of the statistics windows' tests: answered dialogs, a program
// folder of the test's own, the window under test and its controls.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "../support/window_support.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"
#include "fixtures.h"

namespace drawstats::test {

template <class Window>
class WindowTest : public ::testing::Test {
protected:
    template <class T>
    T* c(const char* name) const {
        return suite::ui::control<T>(w.get(), name);
    }
    suite::ui::TextBox* box(const char* name) const { return c<suite::ui::TextBox>(name); }
    suite::ui::ListBox* list(const char* name) const { return c<suite::ui::ListBox>(name); }
    suite::ui::Label* label(const char* name) const { return c<suite::ui::Label>(name); }
    suite::ui::Button3D* button(const char* name) const { return c<suite::ui::Button3D>(name); }

    // A history file of the lines, CR LF ended.
    void writeHistory(const QString& name, const std::vector<std::string>& lines) {
        std::string bytes;
        for (const auto& l : lines)
            bytes += l + "\r\n";
        suite::ui::test::writeBytes(folder.file(name), bytes);
    }

    suite::ui::test::DialogAnswers dialogs;
    suite::ui::test::ProgramFolderScope folder;
    std::unique_ptr<Window> w;
};

}  // namespace drawstats::test
