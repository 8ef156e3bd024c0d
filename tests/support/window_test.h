#pragma once
// The set-up of a window's tests: answered dialogs, a program folder of the
// test's own, the window under test and its controls by designed name.
#include <gtest/gtest.h>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/program.h"
#include "common/ui/widgets.h"
#include "window_support.h"

namespace suite::ui::test {

// `Holder` owns the window (std::unique_ptr), or watches a window that
// deletes itself when closed (QPointer). Either way the window goes at the
// end of a test before anything the fixture gave it.
template <class W, class Holder = std::unique_ptr<W>>
class WindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        if constexpr (std::is_same_v<Holder, QPointer<W>>)
            delete w.data();
        else
            w.reset();
    }

    // A new window under test made as its program makes it: constructed,
    // then its load step; false when the load step ends the program.
    template <class... Args>
    bool make(Args&&... args) {
        w = std::make_unique<W>(std::forward<Args>(args)...);
        return formLoad(*w);
    }

    template <class T>
    T* c(const QString& name) const {
        return control<T>(w.get(), name);
    }
    TextBox* box(const QString& name) const { return c<TextBox>(name); }
    ListBox* list(const QString& name) const { return c<ListBox>(name); }
    Label* label(const QString& name) const { return c<Label>(name); }
    Button3D* button(const QString& name) const { return c<Button3D>(name); }

    // A file of these bytes in the program folder; gives its path.
    QString writeFile(const QString& name, const std::string& bytes) const {
        writeBytes(folder.file(name), bytes);
        return folder.file(name);
    }
    // A file of these lines, each CR LF ended, as the programs write them.
    QString writeLines(const QString& name, const std::vector<std::string>& lines) const {
        std::string bytes;
        for (const std::string& l : lines)
            bytes += l + "\r\n";
        return writeFile(name, bytes);
    }

    DialogAnswers dialogs;
    ProgramFolderScope folder;
    Holder w;
};

}  // namespace suite::ui::test
