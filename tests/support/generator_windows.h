#pragma once
// Fixtures for the windows of the group wheel generators: the main window
// and a marking form.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <array>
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

    // The random test of a wheel of rows of three out of 1..6 in four kinds,
    // rows[k] rows of kind k, `tests` times, the draws {1, 2, 3} and
    // {4, 5, 6} in turn: the first finds rows[0], rows[1], rows[2] and
    // rows[3] rows missing 0, 1, 2 and 3 numbers, the second the same
    // counts the other way round.
    void randomTest(const std::array<int, 4>& rows, int tests) {
        static const char* const kinds[] = {"01 02 03", "01 02 04", "01 04 05", "04 05 06"};
        std::vector<std::string> wheel;
        for (std::size_t k = 0; k < 4; ++k)
            wheel.insert(wheel.end(), static_cast<std::size_t>(rows[k]), kinds[k]);
        list("List1")->clear();
        list("List1")->addItems(std::move(wheel));
        for (int n = 1; n <= 6; ++n)
            state.marking.marked[n] = 1;
        state.marking.markedCount = 6;
        state.rowSize = 3;
        box("Text4")->setText("3");
        box("Text5")->setText(QString::number(tests));
        std::vector<int> draws;
        draws.reserve(static_cast<std::size_t>(tests) * 3);
        for (int t = 0; t < tests; ++t)
            draws.insert(draws.end(), {1 + t % 2 * 3, 2 + t % 2 * 3, 3 + t % 2 * 3});
        scripted = testing_support::ScriptedRandom::numbers(draws);
        w->draws.script(&scripted);
        w->Command3D2_Click();
        QCoreApplication::processEvents();
    }
    // The test lines in view as the screen shows them: each holds its five
    // figures, and the last, the count of rows missing 3, is painted whole,
    // left of the list's edge or scroll bar; the head stands over them.
    void expectTestLinesInViewWhole(const std::string& when) const {
        ListBox* lines = list("List4");
        const QImage shown = shownOnScreen(lines);
        const QRect view = lines->viewport()->geometry();  // in the list
        const qreal charWidth = QFontMetricsF(lines->font()).horizontalAdvance(QLatin1Char('0'));
        int rows = 0;
        for (int row = 0; row < lines->count(); ++row) {
            const QRect r = lines->visualRect(lines->listModel()->index(row));
            if (r.top() < 0 || r.bottom() >= view.height())
                continue;  // not wholly in view
            ++rows;
            // The runs of ink across the row's pixel columns in view: one
            // per figure, its digits close together.
            const QImage strip = shown.copy(view.left(), view.top() + r.top(), view.width(), r.height());
            std::vector<std::pair<int, int>> runs;
            for (int x = 0; x < strip.width(); ++x) {
                bool ink = false;
                for (int y = 0; y < strip.height() && !ink; ++y)
                    ink = qGray(strip.pixel(x, y)) < 110;
                if (!ink)
                    continue;
                if (!runs.empty() && x - runs.back().second <= charWidth / 2)
                    runs.back().second = x;
                else
                    runs.emplace_back(x, x);
            }
            const QStringList figures = lines->itemText(row).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ASSERT_EQ(figures.size(), 5) << when;
            ASSERT_EQ(runs.size(), 5u) << when << ", row " << row << ": \"" << lines->item(row) << "\"";
            const auto [left, right] = runs.back();
            EXPECT_LT(right, view.width() - 1) << when << ", row " << row << ": the last count runs into the edge";
            EXPECT_GE(right - left + 1, (figures.back().size() - 1) * charWidth + 1)
                << when << ", row " << row << ": \"" << figures.back().toStdString() << "\" is not painted whole";
        }
        EXPECT_GT(rows, 0) << when;
        expectHeadOverColumns(when.c_str());
    }
    // The test lines shown whole, at the top of the list and at its end.
    void expectTestLinesWhole(const std::string& when) {
        ListBox* lines = list("List4");
        lines->scrollToTop();
        QCoreApplication::processEvents();
        expectTestLinesInViewWhole(when + ", at the top");
        lines->scrollToBottom();
        QCoreApplication::processEvents();
        expectTestLinesInViewWhole(when + ", at the end");
    }
    // Every random test's lines show whole, with the head over their
    // figures: the largest test count the window takes, and counts of up
    // to five digits in every column (a wheel as long as a list holds);
    // the Part's own line needs no more than the designed window.
    void expectEveryRandomTestLineWhole() {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        const QSize designed = w->size();
        const QRect designedList = list("List4")->geometry();
        struct Case {
            const char* name;
            std::array<int, 4> rows;
            int tests;
        };
        const Case cases[] = {
            {"a 4140-row wheel, 99 tests", {3, 37, 300, 3800}, 99},
            {"the largest test count", {1, 10, 100, 1000}, 32767},
            {"five-digit counts in every column", {10000, 10000, 2736, 10000}, 2},
            {"the designed line 01   0  1  3  85", {0, 1, 3, 85}, 1},
        };
        for (const Case& c : cases) {
            randomTest(c.rows, c.tests);
            ASSERT_EQ(list("List4")->count(), std::min(c.tests, kListCapacity)) << c.name;
            EXPECT_TRUE(list("List4")->verticalScrollBar()->isVisible() || c.tests < 10) << c.name;
            // A list widened for its lines leaves no sideways scroll bar.
            if (list("List4")->width() > designedList.width()) {
                EXPECT_FALSE(list("List4")->horizontalScrollBar()->isVisible()) << c.name;
            }
            expectTestLinesWhole(c.name);
        }
        // The window is back as designed once its lines fit again.
        EXPECT_EQ(list("List4")->item(0), "01   0  1  3  85  ");
        EXPECT_EQ(w->size(), designed);
        EXPECT_EQ(list("List4")->geometry(), designedList);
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
