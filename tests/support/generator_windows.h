#pragma once
// Fixtures for the windows of the group wheel generators: the main window
// and a marking form.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/core/wheelbuild.h"
#include "common/core/wheelfile.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/spreadsheet.h"
#include "common/ui/widgets.h"
#include "scripted_random.h"
#include "window_registry.h"
#include "window_support.h"
#include "window_test.h"

namespace suite::ui::test {

// The main window, built as the program builds it but on `state`, after
// its load step; starts of the spreadsheet program are recorded.
template <class Window, class State>
class GeneratorWindowTest : public WindowTest<Window> {
protected:
    using Base = WindowTest<Window>;
    using Base::box;
    using Base::button;
    using Base::dialogs;
    using Base::folder;
    using Base::list;
    using Base::w;

    void SetUp() override {
        setProgramStarter([this](const QString& program, const QStringList& args) {
            started.push_back(QStringList{program} + args);
            return true;
        });
        Base::make(state);
    }
    void TearDown() override {
        Base::TearDown();
        setProgramStarter({});
    }

    // The settings of a generation: "Szelv. sz.", "Játéktipus", "Azonosság"
    // and "Max szor".
    void settings(const char* tickets, const char* rowSize, const char* identity, const char* runs) {
        box("Text1")->setText(tickets);
        box("Text2")->setText(rowSize);
        box("Text7")->setText(identity);
        box("Text3")->setText(runs);
    }
    std::vector<std::string> wheel() const { return list("List1")->items(); }
    // The seven buttons of a generator window with their designed captions
    // and caption colours; those of "Állj" and "Betölt" differ between the
    // programs.
    void expectButtons(const QColor& stop, const QColor& load) const {
        struct Caption {
            const char* button;
            const char* text;
            QColor colour;
        };
        for (const Caption& c :
             {Caption{"Command3D4", "Kijelöl", QColor(0, 192, 0)},
              Caption{"Command3D3", "Generálás", QColor(0, 0, 255)}, Caption{"Command3D1", "Vége", QColor(255, 0, 0)},
              Caption{"SSCommand1", "Állj", stop}, Caption{"Command3D5", "Állományba ment", QColor(0, 0, 0)},
              Caption{"Command3D7", "Betölt", load},
              Caption{"Command3D2", "Random teszt indul", QColor(255, 0, 255)}}) {
            EXPECT_EQ(button(c.button)->text(), QString::fromUtf8(c.text));
            EXPECT_EQ(button(c.button)->textColor(), c.colour) << c.text;
        }
    }
    // The random test of a wheel of 12 rows "01 02 03" and 3 rows "04 05 06"
    // with the draws {1, 2, 3}, {1, 2, 4} and {4, 5, 6}, counts of one and
    // two digits in every column but the third, on screen: the head stands
    // over the columns, also with the list scrolled sideways.
    void expectRandomTestHeadOverItsColumns() {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        list("List1")->clear();
        for (int i = 0; i < 15; ++i)
            list("List1")->addItem(std::string(i < 12 ? "01 02 03" : "04 05 06"));
        for (int n = 1; n <= 6; ++n)
            state.marking.marked[n] = 1;
        state.marking.markedCount = 6;
        state.rowSize = 3;
        box("Text4")->setText("3");
        box("Text5")->setText("3");
        scripted = testing_support::ScriptedRandom::numbers({1, 2, 3, 1, 2, 4, 4, 5, 6});
        w->draws.script(&scripted);
        w->Command3D2_Click();
        ASSERT_EQ(list("List4")->items(),
                  (std::vector<std::string>{"01   12   0  0   3  ", "02    0  12  3   0  ", "03    3   0  0  12  "}));
        QCoreApplication::processEvents();
        expectHeadOverColumns("at rest");
        QScrollBar* sideways = list("List4")->horizontalScrollBar();
        ASSERT_GT(sideways->maximum(), 0);
        sideways->setValue(sideways->maximum());
        QCoreApplication::processEvents();
        expectHeadOverColumns("scrolled sideways");
    }
    // As the screen shows them, each figure of the head "hiba  0  1  2   3"
    // ends where the counts of its column end, in every test line in view.
    void expectHeadOverColumns(const char* when) const {
        ListBox* lines = list("List4");
        const QImage shown = shownOnScreen(w.get());
        const QRect view(lines->viewport()->mapTo(w.get(), QPoint(0, 0)), lines->viewport()->size());
        const int charWidth = QFontMetrics(lines->font()).horizontalAdvance(QLatin1Char('0'));
        const auto endsIn = [&](int top, int height) {
            return wordEnds(shown.copy(view.left(), top, view.width(), height), charWidth / 2);
        };
        const QRect head = control<QWidget>(w.get(), "Label11")->geometry();
        const std::vector<int> figures = endsIn(head.top(), head.height());
        ASSERT_GE(figures.size(), 4u) << when;
        int rows = 0;
        for (int row = 0; row < lines->count(); ++row) {
            const QRect r = lines->visualRect(lines->listModel()->index(row));
            if (r.top() < 0 || r.bottom() >= lines->viewport()->height())
                continue;  // not wholly in view
            ++rows;
            const std::vector<int> counts = endsIn(view.top() + r.top(), r.height());
            ASSERT_GE(counts.size(), 4u) << when << ", row " << row;
            for (std::size_t m = 1; m <= 4; ++m)
                EXPECT_NEAR(counts[counts.size() - m], figures[figures.size() - m], charWidth / 3)
                    << when << ", row " << row << ", column " << 4 - m;
        }
        EXPECT_GT(rows, 0) << when;
    }

    // The occurrence lines of the wheel on show.
    std::vector<std::string> occurrencesOfWheel() const {
        OccurrenceCounts counts{};
        for (const std::string& row : wheel())
            for (int n : rowNumbers(row.substr(1)))
                ++counts[n];
        return occurrenceLines(counts);
    }

    std::vector<MessageRequest>& messages = dialogs.messages;
    std::vector<FileRequest>& fileRequests = dialogs.fileRequests;
    std::optional<QString>& answer = dialogs.fileAnswer;  // what the file dialog returns
    State state;
    std::vector<QStringList> started;
    testing_support::ScriptedRandom scripted;
};

// A marking form after its load step, with a stand-in for the main
// window's marked count label that "Kiválaszt" writes.
template <class Form, class State>
class MarkingFormTest : public WindowTest<Form, QPointer<Form>> {
protected:
    using Base = WindowTest<Form, QPointer<Form>>;
    using Base::box;
    using Base::button;
    using Base::dialogs;
    using Base::folder;
    using Base::w;

    void SetUp() override { w = load(); }

    // A form loaded afresh, as "Kijelöl" loads it.
    virtual Form* load() {
        auto* form = new Form(state);
        QObject::connect(form, &Form::chosen, &mainLabel6, &QLabel::setText);
        form->Form_Load();
        return form;
    }

    Button3D* number(int n) const { return button(arrayName("Command3D2", n)); }
    Option3D* option(int g) const { return control<Option3D>(w.get(), arrayName("Option3D1", g - 1)); }
    TextBox* text1(int k) const { return box(arrayName("Text1", k)); }
    TextBox* text2(int k) const { return box(arrayName("Text2", k)); }
    // The size label of group g.
    QLabel* size(int g) const { return control<QLabel>(w.get(), arrayName("Label4", g - 1)); }
    std::vector<QString> sizeLabels() const {
        std::vector<QString> out;
        for (int g = 1; g <= decltype(State::marking)::kGroups; ++g)
            out.push_back(size(g)->text());
        return out;
    }

    std::vector<MessageRequest>& messages = dialogs.messages;
    std::vector<FileRequest>& fileRequests = dialogs.fileRequests;
    std::optional<QString>& answer = dialogs.fileAnswer;  // what the file dialog returns
    State state;
    QLabel mainLabel6;
};

// A window for the test over every window, made as its program makes it:
// constructed (a marking form on a state of its own), then its load step.
template <class Window, class... State>
RegisterWindow registerLoaded(const char* name) {
    return RegisterWindow(name, [] {
        static std::tuple<State...> state;
        auto w = std::apply([](auto&... s) { return std::make_unique<Window>(s...); }, state);
        w->Form_Load();
        return std::unique_ptr<QWidget>(std::move(w));
    });
}

}  // namespace suite::ui::test
