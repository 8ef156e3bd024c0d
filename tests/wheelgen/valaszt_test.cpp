#include "wheelgen/groupwheel/valaszt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../support/window_support.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/core/textfile.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"

namespace wheelgen {
namespace {

using namespace suite::ui;
namespace fs = std::filesystem;

using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;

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
const QColor kGroup1(0, 0, 255);
const QColor kGroup2(255, 224, 192);
const QColor kGroup3(255, 0, 0);

// The form as "Kijelöl" leaves it: loaded, shown, the main window (a plain
// stand-in) disabled; every dialog is answered by the test.
class ValasztTest : public ::testing::Test {
protected:
    void SetUp() override {
        mainLabel6 = new QLabel(&mainWindow);
        w = open();
    }
    void TearDown() override { delete w.data(); }

    QPointer<Valaszt> open() {
        auto* form = new Valaszt(state, &mainWindow, mainLabel6, [this] { ++viewerShown; });
        form->Form_Load();
        form->show();
        mainWindow.setEnabled(false);
        return form;
    }
    QString path(const char* name) const { return QString::fromStdString((folder / name).string()); }

    void mark(int group, std::initializer_list<int> numbers) {
        w->Option3D1[group - 1]->click();
        for (int n : numbers) w->Command3D2[n]->click();
    }
    // Group g gets counts[g-1] numbers, in ascending numbers from 1.
    void markCounts(std::initializer_list<int> counts) {
        int n = 1, g = 1;
        for (int count : counts) {
            w->Option3D1[g++ - 1]->click();
            for (int i = 0; i < count; ++i) w->Command3D2[n++]->click();
        }
    }
    // What number n shows and holds: marked flag, marked style, colour.
    void expectNumber(int n, bool marked, const QColor& colour) {
        EXPECT_EQ(state.marking.marked[n], marked ? 1 : 0) << n;
        EXPECT_EQ(w->markedStyle(n), marked ? 2 : 0) << n;
        EXPECT_EQ(w->Command3D2[n]->isChecked(), marked) << n;
        EXPECT_EQ(w->Command3D2[n]->font().bold(), marked) << n;
        EXPECT_EQ(w->Command3D2[n]->textColor(), colour) << n;
        EXPECT_EQ(w->Command3D2[n]->text(), QString(" %1 ").arg(n));
    }
    std::vector<QString> sizeLabels() const {
        std::vector<QString> out;
        for (auto* l : w->Label4) out.push_back(l->text());
        return out;
    }

    suite::ui::test::DialogAnswers dialogs;
    suite::ui::test::ProgramFolderScope folderScope;
    const fs::path folder = programFolder();
    std::vector<MessageRequest>& messages = dialogs.messages;
    std::vector<FileRequest>& fileRequests = dialogs.fileRequests;
    std::optional<QString>& answer = dialogs.fileAnswer;  // what the file dialog returns
    GroupWheelState state;
    QWidget mainWindow;
    QLabel* mainLabel6 = nullptr;
    QPointer<Valaszt> w;
    int viewerShown = 0;
};

TEST_F(ValasztTest, LoadStepBuildsTheDesignedForm) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  LOTTO - KENÓ kulcsgenerálás.") + QString(20, ' ') +
                                    QStringLiteral("Velmoro-Soft/2006"));
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->size(), twipsRect(0, 0, 6960, 6780).size());

    // Number buttons: 18 rows of five, the template's column left empty.
    EXPECT_TRUE(w->Command3D2[0]->isHidden());
    EXPECT_EQ(w->Command3D2[0]->geometry(), twipsRect(120, 105, 360, 345));
    struct Place {
        int number, left, top;
    };
    for (const Place p : {Place{1, 485, 105}, Place{5, 1945, 105}, Place{6, 485, 470}, Place{42, 850, 3025},
                          Place{90, 1945, 6310}}) {
        EXPECT_EQ(w->Command3D2[p.number]->geometry(), twipsRect(p.left, p.top, 360, 345)) << p.number;
    }
    for (int n = 1; n <= kMaxNumber; ++n) {
        EXPECT_TRUE(w->Command3D2[n]->isVisible()) << n;
        expectNumber(n, false, kBlack);
    }

    struct GroupLook {
        const char* caption;
        QColor colour;
    };
    const GroupLook looks[kGroups] = {
        {"első", kGroup1},          {"második", kGroup2},        {"harmadik", kGroup3},
        {"negyedik", {255, 0, 255}}, {"ötödik", {255, 255, 0}},    {"hatodik", {0, 255, 0}},
        {"hetedik", {0, 255, 255}},  {"nyolcadik", {192, 192, 255}}, {"kilencedik", {255, 128, 0}},
        {"tizedik", {0, 128, 0}},
    };
    for (int g = 1; g <= kGroups; ++g) {
        const int row = g - 1;
        EXPECT_EQ(w->Option3D1[row]->text(), QString::fromUtf8(looks[row].caption));
        EXPECT_EQ(w->Option3D1[row]->textColor(), looks[row].colour) << g;
        EXPECT_EQ(w->Option3D1[row]->geometry(), twipsRect(2760, 735 + 420 * row, 1275, 255)) << g;
        const int top = 705 + 420 * row;
        EXPECT_EQ(w->Text1[row]->geometry(), twipsRect(4185, top, 375, 315)) << g;
        EXPECT_EQ(w->Text2[row]->geometry(), twipsRect(4740, top, 375, 315)) << g;
        EXPECT_EQ(w->Label4[row]->geometry(), twipsRect(5280, top, 375, 315)) << g;
        EXPECT_EQ(w->Text1[20 - g]->geometry(), twipsRect(g == 1 ? 5850 : 5865, top, 375, 315)) << g;
        EXPECT_EQ(w->Text2[20 - g]->geometry(), twipsRect(6420, top, 375, 315)) << g;
        EXPECT_EQ(w->Label4[row]->text(), "");
    }
    EXPECT_EQ(w->activeGroup(), 1);
    EXPECT_EQ(w->Label1->text(), "");
    EXPECT_EQ(w->Label2->text(), "MIN   MAX");
    EXPECT_EQ(w->Label3->text(), "DB");
    EXPECT_EQ(w->Label5->text(), "Azon  Tapad.");

    struct Command {
        Button3D* b;
        const char* caption;
        int left, top;
    };
    for (const Command c : {Command{w->Command3D4, "Kiválaszt", 3390, 5190},
                            Command{w->Command3D3, "Töröl", 5280, 5190},
                            Command{w->SSCommand1, "Jelölés ment", 3390, 5692},
                            Command{w->SSCommand2, "Jelölés vissza", 5280, 5700},
                            Command{w->Command3D5, "Segít", 3390, 6195},
                            Command{w->Command3D1, "Mégsem", 5280, 6195}}) {
        EXPECT_EQ(c.b->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.b->geometry(), twipsRect(c.left, c.top, 1455, 375)) << c.caption;
    }

    w->Command3D5->click();
    EXPECT_EQ(viewerShown, 1);
    w->Text2[13]->setText("5");
    emit w->Text2[13]->doubleClicked();
    EXPECT_EQ(w->Text2[13]->text(), "");
}

TEST_F(ValasztTest, GroupCaptionsAndMarkedNumbersShowTheGroupColour) {
    QFont big = w->font();
    big.setPixelSize(20);
    big.setBold(true);
    w->Option3D1[0]->setFont(big);
    w->Option3D1[2]->setFont(big);
    EXPECT_GT(pixelsNear(w->Option3D1[0]->grab().toImage(), kGroup1), 20);
    EXPECT_GT(pixelsNear(w->Option3D1[2]->grab().toImage(), kGroup3), 20);

    mark(3, {44});
    w->Command3D2[44]->resize(120, 60);
    EXPECT_GT(pixelsNear(w->Command3D2[44]->grab().toImage(), kGroup3), 5);
}

TEST_F(ValasztTest, ClicksMarkIntoTheActiveGroupAndUnmarkFromTheirGroup) {
    mark(1, {1, 2, 3});
    mark(2, {10});
    EXPECT_EQ(w->Label1->text(), " 4");
    EXPECT_EQ(sizeLabels(), (std::vector<QString>{"3", "1", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(state.marking.markedCount, 4);
    for (int n : {1, 2, 3}) {
        expectNumber(n, true, kGroup1);
        EXPECT_EQ(state.marking.member[1][n], 1);
    }
    expectNumber(10, true, kGroup2);
    EXPECT_EQ(state.marking.member[2][10], 1);

    w->Command3D2[10]->click();
    expectNumber(10, false, kBlack);
    EXPECT_EQ(state.marking.member[2][10], 0);
    EXPECT_EQ(w->Label1->text(), " 3");
    EXPECT_EQ(w->Label4[1]->text(), "0");

    // A click never moves a number: under group 3 it leaves group 1 first.
    w->Option3D1[2]->click();
    w->Command3D2[2]->click();
    expectNumber(2, false, kBlack);
    EXPECT_EQ(state.marking.member[1][2], 0);
    EXPECT_EQ(state.marking.member[3][2], 0);
    EXPECT_EQ(w->Label4[0]->text(), "2");
    EXPECT_EQ(w->Label4[2]->text(), "");
    w->Command3D2[2]->click();
    expectNumber(2, true, kGroup3);
    EXPECT_EQ(state.marking.member[3][2], 1);
    EXPECT_EQ(w->Label4[2]->text(), "1");
    EXPECT_EQ(w->Label1->text(), " 3");
}

TEST_F(ValasztTest, AfterAWheelLoadClicksActOnTheLoadedFlags) {
    mark(1, {7, 9});
    // The load marks 5 and 8 and unmarks 7 and 9, but leaves the form.
    markFromWheel(state, {"05 08"});

    // Shown unmarked but marked by the load: the first click unmarks it.
    w->Command3D2[5]->click();
    expectNumber(5, false, kBlack);
    EXPECT_EQ(state.marking.markedCount, 1);
    EXPECT_EQ(w->Label4[0]->text(), "2");

    // Still in group 1, marked again under group 1: its flag becomes 2.
    w->Command3D2[7]->click();
    EXPECT_EQ(state.marking.member[1][7], 2);
    EXPECT_EQ(w->Label4[0]->text(), "3");
    EXPECT_EQ(w->Label1->text(), " 2");

    // Marked again under group 2: it belongs to both groups.
    mark(2, {9});
    EXPECT_EQ(state.marking.member[1][9], 1);
    EXPECT_EQ(state.marking.member[2][9], 1);
    EXPECT_EQ(w->Label4[1]->text(), "1");
    // Unmarking takes it out of the first group that holds it only.
    w->Command3D2[9]->click();
    EXPECT_EQ(state.marking.member[1][9], 0);
    EXPECT_EQ(state.marking.member[2][9], 1);
    EXPECT_EQ(sizeLabels()[0], "2");
    EXPECT_EQ(sizeLabels()[1], "1");
    // A flag of 2 is no membership: unmarking 7 finds no group.
    w->Command3D2[7]->click();
    EXPECT_EQ(state.marking.member[1][7], 2);
    EXPECT_EQ(sizeLabels()[0], "2");
}

TEST_F(ValasztTest, ToerolClearsTheMarkingButKeepsActiveGroupAndAppliedLimits) {
    mark(1, {1, 2});
    mark(4, {30});
    for (auto* box : w->Text1) box->setText("3");
    for (auto* box : w->Text2) box->setText("4");
    MarkingState& m = state.marking;
    m.groupMin[1] = 1, m.groupMax[1] = 2, m.groupSize[1] = 2, m.groupIdentity[1] = 2, m.adjacency[4] = 1;

    w->Command3D3->click();
    for (int n : {1, 2, 30}) expectNumber(n, false, kBlack);
    EXPECT_EQ(m.markedCount, 0);
    EXPECT_EQ(m.member[1][1], 0);
    EXPECT_EQ(m.member[4][30], 0);
    EXPECT_EQ(m.groupIdentity[1], 0);
    EXPECT_EQ(m.adjacency[4], 0);
    EXPECT_EQ(m.groupMin[1], 1);
    EXPECT_EQ(m.groupMax[1], 2);
    EXPECT_EQ(m.groupSize[1], 2);
    for (int k = 0; k < kLimitBoxes; ++k) {
        EXPECT_EQ(w->Text1[k]->text(), "");
        EXPECT_EQ(w->Text2[k]->text(), "");
    }
    EXPECT_EQ(sizeLabels(), std::vector<QString>(kGroups));
    EXPECT_EQ(w->Label1->text(), "");
    EXPECT_EQ(w->activeGroup(), 4);
}

// A box of the form: Text1 or Text2, element k.
struct Box {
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
    const Case cases[] = {
        {"gap", {4, 0, 2}, {{false, 0, "1"}}, "Csoport kijelölés kimaradás, a 2. csoportban !", {{false, 0, "1"}}},
        {"MIN without MAX", {10}, {{false, 0, "2"}}, "Hibás adat összefüggés az 1. csoportban !",
         {{false, 0, " 2"}, {true, 0, " 0"}}},
        {"MAX above size", {10}, {{true, 0, "12"}}, "Hibás adat összefüggés az 1. csoportban !",
         {{false, 0, " 0"}, {true, 0, " 12"}}},
        {"Azon above MAX", {10}, {{true, 0, "4"}, {false, 19, "5"}}, "Hibás adat összefüggés az 1. csoportban !",
         {{true, 0, " 4"}, {false, 19, "5"}}},
        {"Tapad. above MAX", {3, 2}, {{true, 1, "2"}, {true, 18, "3"}},
         "Hibás adat összefüggés az 2. csoportban !", {{true, 1, " 2"}, {true, 18, "3"}}},
        {"MAX below MIN in group 2", {3, 2, 1}, {{false, 1, "2"}, {true, 1, "1x"}, {false, 2, "abc"}},
         "Hibás adat összefüggés az 2. csoportban !", {{false, 0, " 0"}, {true, 1, " 1"}, {false, 2, "abc"}}},
        // Outside the 16-bit limits: a failed relation, never a cut value.
        {"MIN beyond 16 bits", {3}, {{false, 0, "-40000"}}, "Hibás adat összefüggés az 1. csoportban !",
         {{false, 0, "-40000"}}},
        {"Tapad. beyond 16 bits", {3}, {{true, 19, "-1e9"}}, "Hibás adat összefüggés az 1. csoportban !", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->Command3D3->click();
        messages.clear();
        markCounts(c.counts);
        for (const Box& b : c.typed) (b.text2 ? w->Text2 : w->Text1)[b.k]->setText(QString::fromUtf8(b.text));
        MarkingState& m = state.marking;
        m.groupMin.fill(77), m.groupMax.fill(77), m.groupSize.fill(77);
        mainLabel6->setText("kept");

        w->Command3D4->click();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages[0].title, "LOTTO");
        EXPECT_EQ(messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(messages[0].buttons, MsgButtons::Ok);
        for (const Box& b : c.after)
            EXPECT_EQ((b.text2 ? w->Text2 : w->Text1)[b.k]->text(), QString::fromUtf8(b.text)) << b.k;
        EXPECT_EQ(m.groupMin[1], 77);
        EXPECT_EQ(m.groupMax[1], 77);
        EXPECT_EQ(m.groupSize[1], 77);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(mainWindow.isEnabled());
        EXPECT_EQ(mainLabel6->text(), "kept");
    }
}

TEST_F(ValasztTest, KivalasztFailureLeavesTheEarlierStepsDone) {
    markCounts({4, 2});
    w->Text2[1]->setText("2");   // MAX of group 2
    w->Text2[18]->setText("3");  // Tapad. of group 2 above its MAX
    state.marking.adjacency.fill(55);
    w->Command3D4->click();
    ASSERT_EQ(messages.size(), 1u);
    const MarkingState& m = state.marking;
    // Every identity limit is stored, the adjacency limits only before group 2.
    EXPECT_EQ(m.groupIdentity[1], 4);
    EXPECT_EQ(m.groupIdentity[2], 2);
    EXPECT_EQ(m.groupIdentity[3], 0);
    EXPECT_EQ(m.adjacency[1], 4);
    EXPECT_EQ(m.adjacency[2], 55);
    EXPECT_EQ(m.groupSize[1], 0);
    for (int row = 0; row < kGroups; ++row) EXPECT_FALSE(w->Text1[row]->text().isEmpty()) << row;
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
        w->Command3D3->click();
        markCounts(c.counts);
        for (const Box& b : c.typed) (b.text2 ? w->Text2 : w->Text1)[b.k]->setText(QString::fromUtf8(b.text));
        w->show();
        mainWindow.setEnabled(false);

        w->Command3D4->click();
        EXPECT_TRUE(messages.empty());
        const MarkingState& m = state.marking;
        for (int g = 1; g <= kGroups; ++g) {
            const Limits expected = g <= static_cast<int>(c.groups.size()) ? c.groups[g - 1] : Limits{};
            EXPECT_EQ((Limits{m.groupMin[g], m.groupMax[g], m.groupIdentity[g], m.adjacency[g], m.groupSize[g]}),
                      expected)
                << "group " << g;
        }
        EXPECT_EQ(mainLabel6->text(), c.label6);
        EXPECT_TRUE(mainWindow.isEnabled());
        EXPECT_TRUE(w->isHidden());
    }
    EXPECT_EQ(w->Text1[0]->text(), " 0");
    EXPECT_EQ(w->Text2[0]->text(), " 0");
}

TEST_F(ValasztTest, MegsemGoesBackKeepingMarksAndBoxes) {
    mark(2, {11});
    w->Text1[1]->setText("1");
    mainLabel6->setText(" 7");
    w->Command3D1->click();
    EXPECT_TRUE(w->isHidden());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(mainLabel6->text(), " 7");
    EXPECT_EQ(state.marking.member[2][11], 1);
    EXPECT_EQ(state.marking.groupMin[2], 0);
    // Shown again as it was left.
    w->show();
    expectNumber(11, true, kGroup2);
    EXPECT_EQ(w->Text1[1]->text(), "1");
    EXPECT_EQ(w->activeGroup(), 2);
}

TEST_F(ValasztTest, CloseBoxUnloadsTheFormAndTheNextLoadStartsAfresh) {
    markCounts({3});
    w->Text2[0]->setText("2");
    w->Command3D4->click();
    ASSERT_TRUE(messages.empty());
    w->show();
    mainWindow.setEnabled(false);
    mark(2, {50});

    w->close();
    EXPECT_TRUE(mainWindow.isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    // The marking state outlives the window.
    EXPECT_EQ(state.marking.marked[50], 1);

    w = open();
    const MarkingState& m = state.marking;
    EXPECT_EQ(m.markedCount, 0);
    for (int n : {1, 2, 3, 50}) expectNumber(n, false, kBlack);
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
        w->Text1[row]->setText("1");
        w->Text2[row]->setText("4");
    }
    w->Text1[19]->setText("0");
    answer = path("jeloles.txt");
    w->SSCommand1->click();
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

    w->Option3D1[5]->click();
    w->Command3D3->click();
    w->SSCommand2->click();
    ASSERT_EQ(fileRequests.size(), 2u);
    const FileRequest& open = fileRequests[1];
    EXPECT_FALSE(open.save);
    EXPECT_FALSE(open.overwritePrompt);
    EXPECT_EQ(open.fileName, "jeloles.txt");
    EXPECT_EQ(open.defaultExt, "txt");
    EXPECT_TRUE(messages.empty());

    for (int n : {1, 2, 3, 4}) expectNumber(n, true, kGroup1);
    for (int n : {20, 21, 22, 23}) expectNumber(n, true, kGroup2);
    for (int n : {45, 88, 89, 90}) expectNumber(n, true, kGroup3);
    EXPECT_EQ(state.marking.markedCount, 12);
    EXPECT_EQ(state.marking.member[2][21], 1);
    EXPECT_EQ(w->Label1->text(), " 12");
    EXPECT_EQ(sizeLabels(), (std::vector<QString>{"4", "4", "4", "", "", "", "", "", "", ""}));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(w->Text1[row]->text(), "1");
        EXPECT_EQ(w->Text2[row]->text(), "4");
    }
    for (int k = 3; k < kLimitBoxes; ++k) {
        EXPECT_EQ(w->Text1[k]->text(), "") << k;
        EXPECT_EQ(w->Text2[k]->text(), "") << k;
    }
    // The group of the last mark replayed: 90 in group 3.
    EXPECT_EQ(w->activeGroup(), 3);
}

TEST_F(ValasztTest, NumberWithoutGroupIsSavedMarkedButNotRestored) {
    mark(1, {6});
    markFromWheel(state, {"05 06"});  // 5 marked without a group
    w->Text1[0]->setText("123");
    answer = path("jeloles.txt");
    w->SSCommand1->click();
    const std::vector<std::string> lines = suite::splitLines(readBytes(folder / "jeloles.txt"));
    ASSERT_EQ(lines.size(), 1041u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 45, lines.begin() + 56),
              (std::vector<std::string>{"0501", "0500", "0500", "0500", "0500", "0500", "0500", "0500", "0500",
                                        "0500", "0500"}));
    EXPECT_EQ(lines[56], "0601");
    EXPECT_EQ(lines[57], "0601");
    EXPECT_EQ(lines[991], "00123");

    w->SSCommand2->click();
    expectNumber(5, false, kBlack);
    expectNumber(6, true, kGroup1);
    EXPECT_EQ(state.marking.markedCount, 1);
    EXPECT_EQ(w->Text1[0]->text(), "23");
}

TEST_F(ValasztTest, RestoreOfAFileThatIsNotAMarking) {
    mark(1, {1, 2});
    w->Text1[0]->setText("2");

    // Unreadable: the save failure message, and nothing changes.
    for (const char* name : {"missing.txt", "folder"}) {
        fs::create_directory(folder / "folder");
        answer = path(name);
        messages.clear();
        w->SSCommand2->click();
        ASSERT_EQ(messages.size(), 1u) << name;
        EXPECT_EQ(messages[0].text, "Hiba a " + path(name) + " mentésekor - sikertelen mentés !");
        EXPECT_EQ(messages[0].title, "Velmoro-Soft/99");
        EXPECT_EQ(messages[0].icon, MsgIcon::Critical);
        expectNumber(2, true, kGroup1);
        EXPECT_EQ(w->Text1[0]->text(), "2");
    }

    // A wheel file: the marker message, and the form is left cleared.
    writeBytes(folder / "kulcs.txt", "01 02 03 04 05\r\n0101\r\n");
    answer = path("kulcs.txt");
    messages.clear();
    w->SSCommand2->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Ez nem csoportosított kijelölés mentés file !");
    EXPECT_EQ(messages[0].title, "Velmoro-Soft/2005");
    EXPECT_EQ(messages[0].icon, MsgIcon::Critical);
    expectNumber(2, false, kBlack);
    EXPECT_EQ(state.marking.markedCount, 0);
    EXPECT_EQ(w->Text1[0]->text(), "");
    EXPECT_EQ(w->Label1->text(), "");
}

TEST_F(ValasztTest, RestoreOfAShortFileStopsAtItsEnd) {
    mark(1, {30});
    w->Text2[5]->setText("3");
    // Number 1 in group 2, then the file ends after number 2's line for
    // group 1: that mark is still replayed.
    writeBytes(folder / "short.txt",
               "groupwheel\n0101\n0100\n0101\n0100\n0100\n0100\n0100\n0100\n0100\n0100\n0100\n0201\n0201\n");
    answer = path("short.txt");
    w->SSCommand2->click();
    EXPECT_TRUE(messages.empty());
    expectNumber(1, true, kGroup2);
    expectNumber(2, true, kGroup1);
    expectNumber(30, false, kBlack);
    EXPECT_EQ(w->activeGroup(), 1);
    EXPECT_EQ(w->Label1->text(), " 2");
    // No size lines: the size labels stay as the clicks left them.
    EXPECT_EQ(sizeLabels(), (std::vector<QString>{"1", "1", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(w->Text2[5]->text(), "");
}

TEST_F(ValasztTest, SaveFailureAndCancel) {
    mark(1, {1});
    answer.reset();
    w->SSCommand1->click();
    w->SSCommand2->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(fileRequests.size(), 2u);
    expectNumber(1, true, kGroup1);

    answer = path("nofolder/jeloles.txt");
    w->SSCommand1->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Hiba a " + *answer + " mentésekor - sikertelen mentés !");
    EXPECT_EQ(messages[0].title, "Velmoro-Soft/99");
    EXPECT_EQ(messages[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(fs::exists(folder / "nofolder"));

    // A save over an existing file replaces it whole.
    writeBytes(folder / "jeloles.txt", std::string(100000, 'x'));
    answer = path("jeloles.txt");
    w->SSCommand1->click();
    EXPECT_EQ(suite::splitLines(readBytes(folder / "jeloles.txt")).size(), 1041u);
}

}  // namespace
}  // namespace wheelgen
