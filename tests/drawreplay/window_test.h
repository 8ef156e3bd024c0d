#pragma once
// The set-up of the draw windows' tests: answered dialogs, a program folder
// of the test's own, the window under test and its controls by name.
#include <gtest/gtest.h>

#include <memory>

#include "../support/window_support.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/widgets.h"

namespace drawreplay::test {

template <class Window>
class WindowTest : public ::testing::Test {
protected:
    template <class T>
    T* c(const QString& name) const {
        return suite::ui::control<T>(w.get(), name);
    }
    suite::ui::TextBox* box(const char* name) const { return c<suite::ui::TextBox>(name); }
    suite::ui::ListBox* list(const char* name) const { return c<suite::ui::ListBox>(name); }
    suite::ui::Label* label(const char* name) const { return c<suite::ui::Label>(name); }
    suite::ui::Button3D* button(const char* name) const { return c<suite::ui::Button3D>(name); }

    suite::ui::test::DialogAnswers dialogs;
    suite::ui::test::ProgramFolderScope folder;
    std::unique_ptr<Window> w;
};

}  // namespace drawreplay::test
