/*
 * Drives the span-frequency form for the six-number game and reads back its grid. Each test writes
 * lotto6.txt into its program folder, opens the form, runs it with enter and reads cells with
 * cell. Row r holds the count r − 1 in column 0. Column 1 holds how many numbers had that count,
 * summed over the past windows, and column 2 holds the average of that. From column 3 the row
 * lists the current window's numbers drawn that often. Refused input and a vanished history each
 * raise one dialog and keep the grid.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "../support/window_test.h"
#include "drawstats/shared/grid.h"
#include "drawstats/spanfreq45/form1.h"
#include "drawstats/spanfreq45/spanmodel.h"
#include "fixtures.h"

namespace drawstats::spanfreq45 {
namespace {

using namespace suite::ui;

// make, box, button, label, c, w, dialogs and folder used below all come from the WindowTest base.
class SpanfreqTest : public suite::ui::test::WindowTest<Form1> {
protected:
    bool open() { return make(suite::Game::Lotto6); }
    // Fills all three boxes before clicking Command3D1, so every run sees the given triple; an
    // empty string leaves its box blank.
    void enter(const char* c, const char* l, const char* wb) {
        box("Text1")->setText(QString::fromUtf8(c));
        box("Text2")->setText(QString::fromUtf8(l));
        box("Text3")->setText(QString::fromUtf8(wb));
        button("Command3D1")->click();
    }
    // An unfilled cell reads as an empty string, which the tests use to check that a row or column
    // was left blank.
    std::string cell(int r, int col) const { return w->table().text(r, col); }
};

TEST_F(SpanfreqTest, WithoutItsHistoryItEndsBeforeShowingSilently) {
    EXPECT_FALSE(open());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SpanfreqTest, LayoutAndHeader) {
    writeLines(QStringLiteral("lotto6.txt"), {test::drawLine(1, {1, 2, 3, 4, 5, 6})});
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle().toStdString(), "  Visszamenőleges - intervallum vizsgálat, húzásgyakoriságra." +
                                                  std::string(50, ' ') + "Velmoro-Soft/2014");
    const QAbstractItemModel* m = c<Grid>("Grid1")->model();
    EXPECT_EQ(m->rowCount(), 1001);
    EXPECT_EQ(m->columnCount(), 48);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Hány."));
    EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Átlag"));
    // Column 47 is headed 45, so the 45 pool numbers take columns 3..47.
    EXPECT_EQ(m->headerData(47, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("45"));
    EXPECT_EQ(c<Grid>("Grid1")->columnWidth(3), twipsToPixels(350));
    EXPECT_EQ(label("Label1")->text(), QStringLiteral("Jelenlegi intervallum"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("Intervallum hossza"));
    EXPECT_EQ(label("Label3")->text(), QStringLiteral("Visszamenőleg hányszor"));
    EXPECT_EQ(cell(1, 0), "");
}

TEST_F(SpanfreqTest, BadParametersAreRefusedAndKeepTheTable) {
    std::mt19937 rng(6);
    writeLines(QStringLiteral("lotto6.txt"), test::randomHistory(rng, 100, 45, 6));
    ASSERT_TRUE(open());
    EXPECT_EQ(w->drawCount(), 100);
    enter("", "", "");
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hibás paraméterek!"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2002"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Exclamation);
    // With 100 draws the triple 10, 10, 9 is accepted and fills row 1; 10, 10, 10 is refused and
    // must leave the earlier cell untouched.
    enter("10", "10", "9");
    EXPECT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(cell(1, 0), "0");
    const std::string kept = cell(2, 1);
    enter("10", "10", "10");
    EXPECT_EQ(dialogs.messages.size(), 2U);
    EXPECT_EQ(cell(2, 1), kept);
}

TEST_F(SpanfreqTest, OneDrawWindowsAndTheCurrentWindow) {
    std::vector<std::string> lines;
    std::mt19937 rng(45);
    lines = test::randomHistory(rng, 40, 45, 6);
    lines.push_back(test::drawLine(41, {1, 2, 3, 4, 5, 6}));
    lines.push_back(test::drawLine(42, {1, 2, 3, 7, 8, 9}));
    lines.push_back(test::drawLine(43, {1, 2, 3, 10, 11, 12}));
    writeLines(QStringLiteral("lotto6.txt"), lines);
    ASSERT_TRUE(open());
    // A draw added after the start belongs to no window: the current window
    // is the last draws counted at start.
    lines.push_back(test::drawLine(44, {1, 2, 3, 13, 14, 15}));
    writeLines(QStringLiteral("lotto6.txt"), lines);
    enter("3", "1", "40");
    // Forty windows of one draw each: every window has 6 numbers drawn once and 39 never, so row 2
    // totals 40 × 6 = 240 and row 1 totals 40 × 39 = 1560, and column 2 divides each by the 40
    // windows.
    EXPECT_EQ(cell(2, 0), "1");
    EXPECT_EQ(cell(2, 1), "240");
    EXPECT_EQ(cell(2, 2), "6");
    EXPECT_EQ(cell(1, 1), "1560");
    EXPECT_EQ(cell(1, 2), "39");
    EXPECT_EQ(cell(4, 3), "1");  // drawn three times in the last three
    EXPECT_EQ(cell(4, 5), "3");
    EXPECT_EQ(cell(5, 3), "");
    // The current three-draw window is draws 41 to 43: 1, 2 and 3 sit in row 4, 4 to 12 start row
    // 2, and 13 is the smallest number never drawn, so it starts row 1.
    EXPECT_EQ(cell(2, 3), "4");
    EXPECT_EQ(cell(1, 3), "13");

    // A second run leaves nothing of the first.
    enter("1", "2", "3");
    EXPECT_EQ(cell(4, 3), "");
    // Now the current window is draw 43 alone, whose six numbers fill row 2 from column 3 to 8,
    // leaving column 9 and row 4 blank.
    EXPECT_EQ(cell(2, 3), "1");
    EXPECT_EQ(cell(2, 9), "");
}

TEST_F(SpanfreqTest, AHistoryGoneAfterTheStartIsReportedAndKeepsTheTable) {
    std::mt19937 rng(6);
    writeLines(QStringLiteral("lotto6.txt"), test::randomHistory(rng, 100, 45, 6));
    ASSERT_TRUE(open());
    enter("10", "10", "5");
    const std::string darab = cell(1, 1);
    ASSERT_NE(darab, "");
    // The file goes only after a run has filled the grid, so the next run must read the history
    // again to fail.
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("lotto6.txt"))));
    enter("10", "9", "5");
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Nincs meg a LOTTO6.TXT file!"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2002"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(cell(1, 1), darab);
    // Parameters that do not fit are still told first.
    enter("", "", "");
    ASSERT_EQ(dialogs.messages.size(), 2U);
    EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("Hibás paraméterek!"));
}

}  // namespace
}  // namespace drawstats::spanfreq45
