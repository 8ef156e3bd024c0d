/*
 * Drives the Valaszt grouping form against a shared GroupWheelState through a fixture that loads
 * it, shows it, disables a main window and records the message and file dialogs it raises.
 * Clicking a group option makes that group active, and clicking a number marks it into that group
 * or unmarks it from the first group holding it. Töröl clears marks and memberships, and Kiválaszt
 * checks the limit boxes group by group: it either raises one critical message or stores the
 * limits and goes back. Jelölés ment writes a marking file and Jelölés vissza clears the form and
 * replays it as clicks. The state outlives the form, which is deleted on close.
 */
#include "wheelgen/groupwheel/valaszt.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>

#include <filesystem>

#include "../support/generator_windows.h"
#include "common/core/textfile.h"

namespace wheelgen {
namespace {

using namespace suite::ui;
namespace fs = std::filesystem;

using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;

// Counts pixels whose red, green and blue each lie within 40 of the colour, so anti-aliased text
// still counts. For example, (20, 10, 230) counts for kGroup1 because its channel differences are
// 20, 10 and 25.
int pixelsNear(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    return count;
}

const QColor kBlack(0, 0, 0);
// Colours of groups 1 to 3, the same as the first three entries of the caption table in
// LoadStepBuildsTheDesignedForm.
const QColor kGroup1(0, 0, 255);
const QColor kGroup2(255, 224, 192);
const QColor kGroup3(255, 0, 0);

// The form as "Kijelöl" leaves it: loaded, shown, the main window (a plain
// stand-in) disabled; every dialog is answered by the test.
class ValasztTest : public suite::ui::test::MarkingFormTest<Valaszt, GroupWheelState> {
protected:
    // goneBack re-enables the main window and helpAsked is counted, so tests can see both. Showing
    // the form and disabling the main window reproduces the state the form is opened in.
    Valaszt* load() override {
        Valaszt* form = MarkingFormTest::load();
        QObject::connect(form, &Valaszt::goneBack, &mainWindow, [this] { mainWindow.setEnabled(true); });
        QObject::connect(form, &Valaszt::helpAsked, &mainWindow, [this] { ++viewerShown; });
        form->show();
        mainWindow.setEnabled(false);
        return form;
    }
    // Clicks toggle, so a number that is already marked gets unmarked, not moved.
    void mark(int group, std::initializer_list<int> numbers) {
        option(group)->click();
        for (int n : numbers)
            number(n)->click();
    }
    // Group g gets counts[g-1] numbers, in ascending numbers from 1.
    void markCounts(std::initializer_list<int> counts) {
        // Numbers are handed out in order across groups. Counts {4, 0, 2} give group 1 the numbers
        // 1 to 4, group 2 nothing and group 3 the numbers 5 and 6. A group with count 0 still has
        // its option clicked, so the last listed group ends active.
        int n = 1, g = 1;
        for (int count : counts) {
            option(g++)->click();
            for (int i = 0; i < count; ++i)
                number(n++)->click();
        }
    }
    // What number n shows and holds: marked flag, marked style, colour.
    void expectNumber(int n, bool marked, const QColor& colour) {
        // A marked number has markedStyle 2, is checked and bold, and shows its group colour. An
        // unmarked one has style 0 and is black. The caption is always the number padded with one
        // space on each side.
        EXPECT_EQ(state.marking.marked[n], marked ? 1 : 0) << n;
        EXPECT_EQ(w->markedStyle(n), marked ? 2 : 0) << n;
        EXPECT_EQ(number(n)->isChecked(), marked) << n;
        EXPECT_EQ(number(n)->font().bold(), marked) << n;
        EXPECT_EQ(number(n)->textColor(), colour) << n;
        EXPECT_EQ(number(n)->text(), QString(" %1 ").arg(n));
    }
    // Text1 and Text2 are two arrays of kLimitBoxes boxes. Rows 0 to 9 are MIN and MAX per group,
    // while indices 10 to 19 are Azon and Tapad. in reverse group order: 19 is group 1 and 18 is
    // group 2.
    TextBox* limitBox(bool secondArray, int k) const { return secondArray ? text2(k) : text1(k); }

    // Its enabled flag shows whether the form has gone back.
    QWidget mainWindow;
    int viewerShown = 0;
};

TEST_F(ValasztTest, LoadStepBuildsTheDesignedForm) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  LOTTO - KENÓ kulcsgenerálás.") + QString(20, ' ') +
                                    QStringLiteral("Velmoro-Soft/2006"));
    EXPECT_TRUE(w->isWindow());

    // Index 0 exists but stays hidden, because numbers run from 1.
    EXPECT_TRUE(number(0)->isHidden());
    for (int n = 1; n <= kMaxNumber; ++n) {
        EXPECT_TRUE(number(n)->isVisible()) << n;
        expectNumber(n, false, kBlack);
    }

    struct GroupLook {
        const char* caption;
        QColor colour;
    };
    const GroupLook looks[kGroups] = {
        {"első", kGroup1},           {"második", kGroup2},           {"harmadik", kGroup3},
        {"negyedik", {255, 0, 255}}, {"ötödik", {255, 255, 0}},      {"hatodik", {0, 255, 0}},
        {"hetedik", {0, 255, 255}},  {"nyolcadik", {192, 192, 255}}, {"kilencedik", {255, 128, 0}},
        {"tizedik", {0, 128, 0}},
    };
    for (int g = 1; g <= kGroups; ++g) {
        EXPECT_EQ(option(g)->text(), QString::fromUtf8(looks[g - 1].caption));
        EXPECT_EQ(option(g)->textColor(), looks[g - 1].colour) << g;
        EXPECT_EQ(size(g)->text(), "");
    }
    // The form starts with group 1 active and with no total shown.
    EXPECT_EQ(w->activeGroup(), 1);
    EXPECT_EQ(label("Label1")->text(), "");
    EXPECT_EQ(label("Label2")->text(), "MIN   MAX");
    EXPECT_EQ(label("Label3")->text(), "DB");
    EXPECT_EQ(label("Label5")->text(), "Azon  Tapad.");

    struct Command {
        const char* button;
        const char* caption;
    };
    for (const Command c :
         {Command{"Command3D4", "Kiválaszt"}, Command{"Command3D3", "Töröl"}, Command{"SSCommand1", "Jelölés ment"},
          Command{"SSCommand2", "Jelölés vissza"}, Command{"Command3D5", "Segít"}, Command{"Command3D1", "Mégsem"}})
        EXPECT_EQ(button(c.button)->text(), QString::fromUtf8(c.caption));

    // Segít only emits helpAsked, which the fixture counts.
    button("Command3D5")->click();
    EXPECT_EQ(viewerShown, 1);
    // A double-click empties the box whatever it held.
    text2(13)->setText("5");
    emit text2(13)->doubleClicked();
    EXPECT_EQ(text2(13)->text(), "");
}

TEST_F(ValasztTest, GroupCaptionsAndMarkedNumbersShowTheGroupColour) {
    // A large bold font gives the captions enough coloured pixels to pass the threshold of 20, and
    // the number button is resized for the same reason.
    QFont big = w->font();
    big.setPixelSize(20);
    big.setBold(true);
    option(1)->setFont(big);
    option(3)->setFont(big);
    EXPECT_GT(pixelsNear(option(1)->grab().toImage(), kGroup1), 20);
    EXPECT_GT(pixelsNear(option(3)->grab().toImage(), kGroup3), 20);

    mark(3, {44});
    number(44)->resize(120, 60);
    EXPECT_GT(pixelsNear(number(44)->grab().toImage(), kGroup3), 5);
}

TEST_F(ValasztTest, ClicksMarkIntoTheActiveGroupAndUnmarkFromTheirGroup) {
    mark(1, {1, 2, 3});
    mark(2, {10});
    // Label1 shows the total of marked numbers with a leading space. Size labels stay blank for
    // groups no click has touched.
    EXPECT_EQ(label("Label1")->text(), " 4");
    EXPECT_EQ(sizeLabels(), (std::vector<QString>{"3", "1", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(state.marking.markedCount, 4);
    for (int n : {1, 2, 3}) {
        expectNumber(n, true, kGroup1);
        EXPECT_EQ(state.marking.member[1][n], 1);
    }
    expectNumber(10, true, kGroup2);
    EXPECT_EQ(state.marking.member[2][10], 1);

    // The click unmarks 10 from group 2, whose size label now reads "0" instead of blank.
    number(10)->click();
    expectNumber(10, false, kBlack);
    EXPECT_EQ(state.marking.member[2][10], 0);
    EXPECT_EQ(label("Label1")->text(), " 3");
    EXPECT_EQ(size(2)->text(), "0");

    // A click never moves a number: under group 3 it leaves group 1 first.
    option(3)->click();
    // Number 2 is a member of group 1, so this click only unmarks it. The second click then marks
    // it into group 3, and the total returns to 3.
    number(2)->click();
    expectNumber(2, false, kBlack);
    EXPECT_EQ(state.marking.member[1][2], 0);
    EXPECT_EQ(state.marking.member[3][2], 0);
    EXPECT_EQ(size(1)->text(), "2");
    EXPECT_EQ(size(3)->text(), "");
    number(2)->click();
    expectNumber(2, true, kGroup3);
    EXPECT_EQ(state.marking.member[3][2], 1);
    EXPECT_EQ(size(3)->text(), "1");
    EXPECT_EQ(label("Label1")->text(), " 3");
}

TEST_F(ValasztTest, AfterAWheelLoadClicksActOnTheLoadedFlags) {
    // The wheel load resets the marked flags to 5 and 8 but leaves the group-1 membership of 7 and
    // 9 and does not repaint the buttons.
    mark(1, {7, 9});
    // The load marks 5 and 8 and unmarks 7 and 9, but leaves the form.
    markFromWheel(state, {"05 08"});

    // Shown unmarked but marked by the load: the first click unmarks it.
    number(5)->click();
    // The count 1 means only 8 is left. Group 1's size stays 2 because 5 was never a member.
    expectNumber(5, false, kBlack);
    EXPECT_EQ(state.marking.markedCount, 1);
    EXPECT_EQ(size(1)->text(), "2");

    // Still in group 1, marked again under group 1: its flag becomes 2.
    number(7)->click();
    // Number 7 already had membership 1 in group 1, and marking it again there raises the flag to
    // 2. The total of 2 counts 8 and 7.
    EXPECT_EQ(state.marking.member[1][7], 2);
    EXPECT_EQ(size(1)->text(), "3");
    EXPECT_EQ(label("Label1")->text(), " 2");

    // Marked again under group 2: it belongs to both groups.
    mark(2, {9});
    EXPECT_EQ(state.marking.member[1][9], 1);
    EXPECT_EQ(state.marking.member[2][9], 1);
    EXPECT_EQ(size(2)->text(), "1");
    // Unmarking takes it out of the first group that holds it only.
    number(9)->click();
    // The search from group 1 finds 9 there first, so group 2 keeps it.
    EXPECT_EQ(state.marking.member[1][9], 0);
    EXPECT_EQ(state.marking.member[2][9], 1);
    EXPECT_EQ(sizeLabels()[0], "2");
    EXPECT_EQ(sizeLabels()[1], "1");
    // A flag of 2 is no membership: unmarking 7 finds no group.
    number(7)->click();
    // Only a flag of 1 is treated as membership, so nothing changes and the size label stays 2.
    EXPECT_EQ(state.marking.member[1][7], 2);
    EXPECT_EQ(sizeLabels()[0], "2");
}

TEST_F(ValasztTest, ToerolClearsTheMarkingButKeepsActiveGroupAndAppliedLimits) {
    mark(1, {1, 2});
    mark(4, {30});
    for (int k = 0; k < kLimitBoxes; ++k) {
        text1(k)->setText("3");
        text2(k)->setText("4");
    }
    MarkingState& m = state.marking;
    // Limits as Kiválaszt would store them, to check which ones Töröl resets: identity and
    // adjacency are reset, MIN, MAX and size are kept.
    m.groupMin[1] = 1, m.groupMax[1] = 2, m.groupSize[1] = 2, m.groupIdentity[1] = 2, m.adjacency[4] = 1;

    button("Command3D3")->click();
    for (int n : {1, 2, 30})
        expectNumber(n, false, kBlack);
    EXPECT_EQ(m.markedCount, 0);
    EXPECT_EQ(m.member[1][1], 0);
    EXPECT_EQ(m.member[4][30], 0);
    EXPECT_EQ(m.groupIdentity[1], 0);
    EXPECT_EQ(m.adjacency[4], 0);
    EXPECT_EQ(m.groupMin[1], 1);
    EXPECT_EQ(m.groupMax[1], 2);
    EXPECT_EQ(m.groupSize[1], 2);
    for (int k = 0; k < kLimitBoxes; ++k) {
        EXPECT_EQ(text1(k)->text(), "");
        EXPECT_EQ(text2(k)->text(), "");
    }
    EXPECT_EQ(sizeLabels(), std::vector<QString>(kGroups));
    EXPECT_EQ(label("Label1")->text(), "");
    // Töröl keeps group 4 active even though it emptied it.
    EXPECT_EQ(w->activeGroup(), 4);
}

// A box of the form: Text1 or Text2, element k.
struct Box {
    // True selects the Text2 array, false the Text1 array.
    bool text2;
    int k;
    const char* text;
};

TEST_F(ValasztTest, KivalasztStopsAtTheFirstFailedCheck) {
    struct Case {
        const char* name;
        std::initializer_list<int> counts;  // numbers per group from group 1
        std::vector<Box> typed;
        const char* message;
        std::vector<Box> after;  // box texts after the failure
    };
    // After a failure, boxes checked before it show a reformatted value with a leading space, for
    // example "2" becomes " 2" and a blank MAX becomes " 0". Boxes not reached keep their text. In
    // the gap case nothing is reformatted, so the gap check comes first. "1x" is read as 1, and
    // "abc" in group 3 is never reached.
    const Case cases[] = {
        {"gap", {4, 0, 2}, {{false, 0, "1"}}, "Csoport kijelölés kimaradás, a 2. csoportban !", {{false, 0, "1"}}},
        {"MIN without MAX",
         {10},
         {{false, 0, "2"}},
         "Hibás adat összefüggés az 1. csoportban !",
         {{false, 0, " 2"}, {true, 0, " 0"}}},
        {"MAX above size",
         {10},
         {{true, 0, "12"}},
         "Hibás adat összefüggés az 1. csoportban !",
         {{false, 0, " 0"}, {true, 0, " 12"}}},
        {"Azon above MAX",
         {10},
         {{true, 0, "4"}, {false, 19, "5"}},
         "Hibás adat összefüggés az 1. csoportban !",
         {{true, 0, " 4"}, {false, 19, "5"}}},
        {"Tapad. above MAX",
         {3, 2},
         {{true, 1, "2"}, {true, 18, "3"}},
         "Hibás adat összefüggés az 2. csoportban !",
         {{true, 1, " 2"}, {true, 18, "3"}}},
        {"MAX below MIN in group 2",
         {3, 2, 1},
         {{false, 1, "2"}, {true, 1, "1x"}, {false, 2, "abc"}},
         "Hibás adat összefüggés az 2. csoportban !",
         {{false, 0, " 0"}, {true, 1, " 1"}, {false, 2, "abc"}}},
        // Outside the 16-bit limits: a failed relation, never a cut value.
        {"MIN beyond 16 bits",
         {3},
         {{false, 0, "-40000"}},
         "Hibás adat összefüggés az 1. csoportban !",
         {{false, 0, "-40000"}}},
        {"Tapad. beyond 16 bits", {3}, {{true, 19, "-1e9"}}, "Hibás adat összefüggés az 1. csoportban !", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Töröl resets marks and boxes between cases, but not the stored limits.
        button("Command3D3")->click();
        messages.clear();
        markCounts(c.counts);
        for (const Box& b : c.typed)
            limitBox(b.text2, b.k)->setText(QString::fromUtf8(b.text));
        MarkingState& m = state.marking;
        // The value 77 shows that a failed run stores no MIN, MAX or size for group 1.
        m.groupMin.fill(77), m.groupMax.fill(77), m.groupSize.fill(77);
        // The main label must keep this text, so a failure publishes no count.
        mainLabel6.setText("kept");

        button("Command3D4")->click();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages[0].title, "LOTTO");
        EXPECT_EQ(messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(messages[0].buttons, MsgButtons::Ok);
        for (const Box& b : c.after)
            EXPECT_EQ(limitBox(b.text2, b.k)->text(), QString::fromUtf8(b.text)) << b.k;
        EXPECT_EQ(m.groupMin[1], 77);
        EXPECT_EQ(m.groupMax[1], 77);
        EXPECT_EQ(m.groupSize[1], 77);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(mainWindow.isEnabled());
        EXPECT_EQ(mainLabel6.text(), "kept");
    }
}

TEST_F(ValasztTest, KivalasztFailureLeavesTheEarlierStepsDone) {
    markCounts({4, 2});
    text2(1)->setText("2");   // MAX of group 2
    text2(18)->setText("3");  // Tapad. of group 2 above its MAX
    // The value 55 shows how far the adjacency pass got before the failure.
    state.marking.adjacency.fill(55);
    button("Command3D4")->click();
    ASSERT_EQ(messages.size(), 1u);
    const MarkingState& m = state.marking;
    // Every identity limit is stored, the adjacency limits only before group 2.
    EXPECT_EQ(m.groupIdentity[1], 4);
    EXPECT_EQ(m.groupIdentity[2], 2);
    EXPECT_EQ(m.groupIdentity[3], 0);
    EXPECT_EQ(m.adjacency[1], 4);
    EXPECT_EQ(m.adjacency[2], 55);
    EXPECT_EQ(m.groupSize[1], 0);
    for (int row = 0; row < kGroups; ++row)
        EXPECT_FALSE(text1(row)->text().isEmpty()) << row;
}

TEST_F(ValasztTest, KivalasztAppliesTheLimitsAndGoesBack) {
    struct Limits {
        int min, max, identity, adjacency, size;
        bool operator==(const Limits&) const = default;
    };
    struct Case {
        const char* name;
        std::initializer_list<int> counts;
        std::vector<Box> typed;
        std::vector<Limits> groups;  // groups 1.. in order; the rest all 0
        const char* label6;
    };
    // Blank boxes take MIN 0 and the group's count for everything else, and MAX caps identity and
    // adjacency. Halves round to even, so 2.5 gives 2 and 3.5 gives 4. A Tapad. of 0 acts like a
    // blank: group 2 gets adjacency 3. label6 shows the total, for example " 9" for 6 + 3.
    const Case cases[] = {
        {"blank boxes put no limit", {10}, {}, {{0, 10, 10, 10, 10}}, " 10"},
        {"MAX bounds the blank limits", {10}, {{true, 0, "4"}}, {{0, 4, 4, 4, 10}}, " 10"},
        {"halves go to the even neighbour",
         {6, 3},
         {{false, 0, "2.5"}, {true, 0, "3.5"}, {false, 19, "2"}, {false, 1, "1"}, {true, 1, "3"}, {true, 18, "0"}},
         {{2, 4, 2, 4, 6}, {1, 3, 3, 3, 3}},
         " 9"},
        {"nothing marked", {}, {}, {}, " 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button("Command3D3")->click();
        markCounts(c.counts);
        for (const Box& b : c.typed)
            limitBox(b.text2, b.k)->setText(QString::fromUtf8(b.text));
        // The previous case hid the form and re-enabled the main window, so the opening state is
        // set up again.
        w->show();
        mainWindow.setEnabled(false);

        button("Command3D4")->click();
        EXPECT_TRUE(messages.empty());
        const MarkingState& m = state.marking;
        for (int g = 1; g <= kGroups; ++g) {
            const Limits expected = g <= static_cast<int>(c.groups.size()) ? c.groups[g - 1] : Limits{};
            EXPECT_EQ((Limits{m.groupMin[g], m.groupMax[g], m.groupIdentity[g], m.adjacency[g], m.groupSize[g]}),
                      expected)
                << "group " << g;
        }
        EXPECT_EQ(mainLabel6.text(), c.label6);
        EXPECT_TRUE(mainWindow.isEnabled());
        EXPECT_TRUE(w->isHidden());
    }
    // After the last case with nothing marked, the first MIN and MAX boxes show " 0".
    EXPECT_EQ(text1(0)->text(), " 0");
    EXPECT_EQ(text2(0)->text(), " 0");
}

TEST_F(ValasztTest, MegsemGoesBackKeepingMarksAndBoxes) {
    mark(2, {11});
    text1(1)->setText("1");
    mainLabel6.setText(" 7");
    button("Command3D1")->click();
    EXPECT_TRUE(w->isHidden());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(mainLabel6.text(), " 7");
    EXPECT_EQ(state.marking.member[2][11], 1);
    // Mégsem stores no limits, so the typed MIN of group 2 is not applied.
    EXPECT_EQ(state.marking.groupMin[2], 0);
    // Shown again as it was left.
    w->show();
    expectNumber(11, true, kGroup2);
    EXPECT_EQ(text1(1)->text(), "1");
    EXPECT_EQ(w->activeGroup(), 2);
}

TEST_F(ValasztTest, CloseBoxUnloadsTheFormAndTheNextLoadStartsAfresh) {
    markCounts({3});
    text2(0)->setText("2");
    // Applies MAX 2 and size 3 to group 1 before the close.
    button("Command3D4")->click();
    ASSERT_TRUE(messages.empty());
    w->show();
    mainWindow.setEnabled(false);
    mark(2, {50});

    w->close();
    EXPECT_TRUE(mainWindow.isEnabled());
    // The form is deleted through deferred delete, so posted events are flushed before checking
    // that the pointer is null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    // The marking state outlives the window.
    EXPECT_EQ(state.marking.marked[50], 1);

    // A fresh load clears marks, memberships, identity and adjacency, but keeps the applied MAX
    // and size.
    w = load();
    const MarkingState& m = state.marking;
    EXPECT_EQ(m.markedCount, 0);
    for (int n : {1, 2, 3, 50})
        expectNumber(n, false, kBlack);
    EXPECT_EQ(m.member[1][1], 0);
    EXPECT_EQ(m.member[2][50], 0);
    EXPECT_EQ(m.groupIdentity[1], 0);
    EXPECT_EQ(m.adjacency[1], 0);
    EXPECT_EQ(m.groupMax[1], 2);
    EXPECT_EQ(m.groupSize[1], 3);
    EXPECT_EQ(w->activeGroup(), 1);
    EXPECT_EQ(sizeLabels(), std::vector<QString>(kGroups));
}

TEST_F(ValasztTest, SavedMarkingComesBackAfterToerol) {
    // 12 numbers in three groups, MIN 1 and MAX 4 each; Azon of group 1 is 0.
    mark(1, {1, 2, 3, 4});
    mark(2, {20, 21, 22, 23});
    mark(3, {88, 89, 90, 45});
    for (int row = 0; row < 3; ++row) {
        text1(row)->setText("1");
        text2(row)->setText("4");
    }
    text1(19)->setText("0");
    // The path the fixture returns from the next file dialog.
    answer = folder.file("jeloles.txt");
    button("SSCommand1")->click();
    ASSERT_TRUE(messages.empty());
    ASSERT_EQ(fileRequests.size(), 1u);
    const FileRequest& save = fileRequests[0];
    EXPECT_TRUE(save.save);
    EXPECT_TRUE(save.overwritePrompt);
    EXPECT_EQ(save.fileName, "jeloles.txt");
    EXPECT_EQ(save.defaultExt, "txt");
    EXPECT_EQ(save.folder, programFolderText());
    EXPECT_EQ(save.filter, "Minden(*.*)|*.*");
    EXPECT_EQ(save.filterIndex, 1);

    const std::string bytes = readBytes(folder / "jeloles.txt");
    const std::vector<std::string> lines = suite::splitLines(bytes);
    ASSERT_EQ(lines.size(), 1041u);
    EXPECT_TRUE(bytes.ends_with("1900\r\n"));
    EXPECT_EQ(lines[1], "0101");
    EXPECT_EQ(lines[991], "0001");

    // Group 6 is made active before the clear, to show that the restore sets the active group
    // itself.
    option(6)->click();
    button("Command3D3")->click();
    button("SSCommand2")->click();
    ASSERT_EQ(fileRequests.size(), 2u);
    const FileRequest& open = fileRequests[1];
    EXPECT_FALSE(open.save);
    EXPECT_FALSE(open.overwritePrompt);
    EXPECT_EQ(open.fileName, "jeloles.txt");
    EXPECT_EQ(open.defaultExt, "txt");
    EXPECT_TRUE(messages.empty());

    for (int n : {1, 2, 3, 4})
        expectNumber(n, true, kGroup1);
    for (int n : {20, 21, 22, 23})
        expectNumber(n, true, kGroup2);
    for (int n : {45, 88, 89, 90})
        expectNumber(n, true, kGroup3);
    EXPECT_EQ(state.marking.markedCount, 12);
    EXPECT_EQ(state.marking.member[2][21], 1);
    EXPECT_EQ(label("Label1")->text(), " 12");
    // The size labels come from the replayed clicks. Azon was saved as 0 and comes back as a blank
    // box, like every other box from row 3 on.
    EXPECT_EQ(sizeLabels(), (std::vector<QString>{"4", "4", "4", "", "", "", "", "", "", ""}));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(text1(row)->text(), "1");
        EXPECT_EQ(text2(row)->text(), "4");
    }
    for (int k = 3; k < kLimitBoxes; ++k) {
        EXPECT_EQ(text1(k)->text(), "") << k;
        EXPECT_EQ(text2(k)->text(), "") << k;
    }
    // The group of the last mark replayed: 90 in group 3.
    EXPECT_EQ(w->activeGroup(), 3);
}

TEST_F(ValasztTest, NumberWithoutGroupIsSavedMarkedButNotRestored) {
    mark(1, {6});
    // The load marks 5 without a group and keeps 6 in group 1.
    markFromWheel(state, {"05 06"});  // 5 marked without a group
    text1(0)->setText("123");
    answer = folder.file("jeloles.txt");
    button("SSCommand1")->click();
    const std::vector<std::string> lines = suite::splitLines(readBytes(folder / "jeloles.txt"));
    ASSERT_EQ(lines.size(), 1041u);
    // Number 5's eleven lines start at index 45. The first is its marked flag and the other ten
    // are its group flags, all 0 here.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 45, lines.begin() + 56),
              (std::vector<std::string>{"0501", "0500", "0500", "0500", "0500", "0500", "0500", "0500", "0500", "0500",
                                        "0500"}));
    EXPECT_EQ(lines[56], "0601");
    EXPECT_EQ(lines[57], "0601");
    // A MIN of 123 is written in full but read back as its last two digits, "23".
    EXPECT_EQ(lines[991], "00123");

    button("SSCommand2")->click();
    expectNumber(5, false, kBlack);
    expectNumber(6, true, kGroup1);
    EXPECT_EQ(state.marking.markedCount, 1);
    EXPECT_EQ(text1(0)->text(), "23");
}

TEST_F(ValasztTest, RestoreOfAFileThatIsNotAMarking) {
    mark(1, {1, 2});
    text1(0)->setText("2");

    // Unreadable: the save failure message, and nothing changes.
    for (const char* name : {"missing.txt", "folder"}) {
        fs::create_directory(folder / "folder");
        answer = folder.file(name);
        messages.clear();
        button("SSCommand2")->click();
        ASSERT_EQ(messages.size(), 1u) << name;
        EXPECT_EQ(messages[0].text, "Hiba a " + folder.file(name) + " mentésekor - sikertelen mentés !");
        EXPECT_EQ(messages[0].title, "Velmoro-Soft/99");
        EXPECT_EQ(messages[0].icon, MsgIcon::Critical);
        expectNumber(2, true, kGroup1);
        EXPECT_EQ(text1(0)->text(), "2");
    }

    // A wheel file: the marker message, and the form is left cleared.
    writeBytes(folder / "kulcs.txt", "01 02 03 04 05\r\n0101\r\n");
    answer = folder.file("kulcs.txt");
    messages.clear();
    button("SSCommand2")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Ez nem csoportosított kijelölés mentés file !");
    EXPECT_EQ(messages[0].title, "Velmoro-Soft/2005");
    EXPECT_EQ(messages[0].icon, MsgIcon::Critical);
    expectNumber(2, false, kBlack);
    EXPECT_EQ(state.marking.markedCount, 0);
    EXPECT_EQ(text1(0)->text(), "");
    EXPECT_EQ(label("Label1")->text(), "");
}

TEST_F(ValasztTest, RestoreOfAShortFileStopsAtItsEnd) {
    mark(1, {30});
    text2(5)->setText("3");
    // Number 1 in group 2, then the file ends after number 2's line for
    // group 1: that mark is still replayed.
    writeBytes(folder / "short.txt",
               "groupwheel\n0101\n0100\n0101\n0100\n0100\n0100\n0100\n0100\n0100\n0100\n0100\n0201\n0201\n");
    answer = folder.file("short.txt");
    button("SSCommand2")->click();
    EXPECT_TRUE(messages.empty());
    expectNumber(1, true, kGroup2);
    expectNumber(2, true, kGroup1);
    expectNumber(30, false, kBlack);
    // Group 1 is active because the last replayed click was 2 in group 1. The clear before the
    // replay empties the box typed earlier.
    EXPECT_EQ(w->activeGroup(), 1);
    EXPECT_EQ(label("Label1")->text(), " 2");
    // No size lines: the size labels stay as the clicks left them.
    EXPECT_EQ(sizeLabels(), (std::vector<QString>{"1", "1", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(text2(5)->text(), "");
}

TEST_F(ValasztTest, SaveFailureAndCancel) {
    mark(1, {1});
    // A reset answer acts as a cancelled dialog: both dialogs are requested but nothing is
    // written, shown or changed.
    answer.reset();
    button("SSCommand1")->click();
    button("SSCommand2")->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileRequests.size(), 2u);
    expectNumber(1, true, kGroup1);

    answer = folder.file("nofolder/jeloles.txt");
    button("SSCommand1")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Hiba a " + *answer + " mentésekor - sikertelen mentés !");
    EXPECT_EQ(messages[0].title, "Velmoro-Soft/99");
    EXPECT_EQ(messages[0].icon, MsgIcon::Critical);
    // A failed save does not create the missing folder.
    EXPECT_FALSE(fs::exists(folder / "nofolder"));

    // A save over an existing file replaces it whole.
    writeBytes(folder / "jeloles.txt", std::string(100000, 'x'));
    answer = folder.file("jeloles.txt");
    button("SSCommand1")->click();
    // Exactly 1041 lines remain, so the save truncates the longer file rather than writing over
    // its start.
    EXPECT_EQ(suite::splitLines(readBytes(folder / "jeloles.txt")).size(), 1041u);
}

}  // namespace
}  // namespace wheelgen
