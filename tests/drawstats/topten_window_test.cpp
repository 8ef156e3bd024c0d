/*
 * Drives the Decatop window for keno and lotto7 through its start box Text1 and its run button
 * Command3D1. Opening needs the game's history file and proposes a start. A run reads the file
 * again and fills List2 with the top-ten rows, List3 with the hits, List4 with the hit table and
 * Label1 with the last draw. A successful run disables the button, while a failed one leaves it
 * enabled with the lists empty. A history too long for the lists moves the start forward and names
 * the draws left out in an information dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <algorithm>

#include "../support/window_test.h"
#include "drawstats/topten.h"
#include "drawstats/topten/decatop.h"
#include "fixtures.h"

namespace drawstats::topten {
namespace {

using namespace suite::ui;

class ToptenTest : public suite::ui::test::WindowTest<Decatop> {
protected:
    // make opens the window for the given game and returns false when it ends before showing.
    bool open(suite::Game game) { return make(game); }
};

TEST_F(ToptenTest, WithoutItsHistoryItSaysSoAndEnds) {
    const std::pair<suite::Game, const char*> cases[] = {{suite::Game::Keno, "Nincs meg a KENO.TXT file!"},
                                                         {suite::Game::Lotto7, "Nincs meg a LOTTO7.TXT file!"}};
    for (const auto& [game, text] : cases) {
        dialogs.messages.clear();
        // Each game names its own file in a critical dialog, and the window does not open.
        EXPECT_FALSE(open(game));
        ASSERT_EQ(dialogs.messages.size(), 1U);
        EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(text));
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2012"));
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    }
}

TEST_F(ToptenTest, ThirtyDrawsFromTheProposedStart) {
    std::mt19937 rng(35);
    writeLines(QStringLiteral("lotto7.txt"), test::randomHistory(rng, 30, 35, 7));
    ASSERT_TRUE(open(suite::Game::Lotto7));
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("  A legtöbbet húzott 10 számból a kihúzottak.                     Velmoro-Soft/2012"));
    EXPECT_EQ(w->objectName(), QStringLiteral("decatop"));
    // 30 draws propose 30 − 25 = 5, shown with a sign place.
    EXPECT_EQ(box("Text1")->text(), QStringLiteral(" 5"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("Kezdő sorsolás :"));
    button("Command3D1")->click();
    EXPECT_FALSE(button("Command3D1")->isEnabled());
    // Draws 5 to 30 make 26 rows in List2 and List3; List4 holds the ten rows of hit counts 1 to
    // 10.
    EXPECT_EQ(list("List2")->count(), 26);
    EXPECT_EQ(list("List2")->item(0).substr(0, 4), "0005");
    EXPECT_EQ(list("List3")->count(), 26);
    EXPECT_EQ(list("List3")->item(25), "0030");
    EXPECT_EQ(list("List4")->count(), 10);
    EXPECT_EQ(label("Label1")->text(), QStringLiteral(" 30"));
    EXPECT_TRUE(c<ListBox>("List1")->isHidden());
}

TEST_F(ToptenTest, AnEmptyStartBecomesTheFirstDraw) {
    std::mt19937 rng(80);
    writeLines(QStringLiteral("KENO.TXT"), test::randomHistory(rng, 4, 80, 20));
    ASSERT_TRUE(open(suite::Game::Keno));
    // Four draws propose 4 − 25 = -21.
    EXPECT_EQ(box("Text1")->text(), QStringLiteral("-21"));
    emit box("Text1")->doubleClicked();
    EXPECT_EQ(box("Text1")->text(), QString());
    button("Command3D1")->click();
    // An empty start runs from draw 1 and writes 1 back, with no sign place.
    EXPECT_EQ(box("Text1")->text(), QStringLiteral("1"));
    EXPECT_EQ(list("List2")->count(), 4);
    EXPECT_EQ(list("List2")->item(0).substr(0, 4), "0001");
}

TEST_F(ToptenTest, AHistoryGoneAfterTheStartIsReportedAndKezdStays) {
    const std::pair<suite::Game, const char*> cases[] = {{suite::Game::Keno, "Nincs meg a KENO.TXT file!"},
                                                         {suite::Game::Lotto7, "Nincs meg a LOTTO7.TXT file!"}};
    for (const auto& [game, text] : cases) {
        const ToptenMember& m = toptenMember(game);
        const QString file = QString::fromUtf8(m.history.data(), static_cast<qsizetype>(m.history.size()));
        std::mt19937 rng(12);
        writeLines(file, test::randomHistory(rng, 40, m.pool, m.numbers));
        ASSERT_TRUE(open(game));
        // The window read the file when it opened; removing it now makes the run's own read fail.
        ASSERT_TRUE(QFile::remove(folder.file(file)));
        dialogs.messages.clear();
        button("Command3D1")->click();
        ASSERT_EQ(dialogs.messages.size(), 1U);
        EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(text));
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2012"));
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(button("Command3D1")->isEnabled());
        EXPECT_EQ(list("List2")->count(), 0);
        EXPECT_EQ(list("List4")->count(), 0);

        // Back in place, the analysis runs.
        writeLines(file, test::randomHistory(rng, 40, m.pool, m.numbers));
        button("Command3D1")->click();
        // The start proposed at opening was 40 − 25 = 15, so rows 15 to 40 make 26.
        EXPECT_EQ(list("List2")->count(), 26);
        EXPECT_FALSE(button("Command3D1")->isEnabled());
    }
}

TEST_F(ToptenTest, AHistoryPastTheListsKeepsItsNewestRowsAndSaysWhatWasLeftOut) {
    // 40,000 lines: 997 random draws over and over.
    std::mt19937 rng(40);
    const std::vector<std::string> draws = test::randomHistory(rng, 997, 80, 20);
    std::vector<std::string> lines;
    for (int i = 0; i < 40000; ++i)
        lines.push_back(draws[static_cast<std::size_t>(i % 997)]);
    writeLines(QStringLiteral("keno.txt"), lines);
    ASSERT_TRUE(open(suite::Game::Keno));
    // Draws are counted only up to 32767, so the 40000 lines give that many.
    EXPECT_EQ(w->drawCount(), 32767);
    box("Text1")->setText(QStringLiteral("5"));
    button("Command3D1")->click();

    ASSERT_EQ(dialogs.messages.size(), 1U);
    // Start 5 would need 32767 − 5 + 1 = 32763 rows; the lists hold 32736, so the start moves to
    // 32767 − 32736 + 1 = 32 and draws 5 to 31 are named as left out.
    EXPECT_EQ(dialogs.messages[0].text,
              QString::fromUtf8("A listákba legfeljebb 32736 sor fér, ezért a vizsgálat kezdő sorsolása: 32 "
                                "(kimaradt sorsolások: 5 - 31)."));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2012"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);
    // The moved start is written back to Text1 with its sign place.
    EXPECT_EQ(box("Text1")->text(), QStringLiteral(" 32"));

    // The newest rows are all there, as a run over every draw gives them.
    suite::QuietObserver quiet;
    const ToptenResult all = rollingTopTen(lines, w->member(), 1, quiet);
    const auto& tops = list("List2")->items();
    const auto& hits = list("List3")->items();
    ASSERT_EQ(tops.size(), static_cast<std::size_t>(kListCapacity));
    ASSERT_EQ(hits.size(), static_cast<std::size_t>(kListCapacity));
    EXPECT_EQ(tops.front().substr(0, 6), "0032  ");
    EXPECT_EQ(tops.back().substr(0, 7), "32767  ");
    EXPECT_EQ(hits.back(), "32767");
    EXPECT_EQ(hits[hits.size() - 2].substr(0, 8), "32766   ");
    // The lists equal the last kListCapacity rows of a run from draw 1, which also ends at draw
    // 32767.
    EXPECT_TRUE(std::equal(tops.begin(), tops.end(), all.tops.end() - kListCapacity));
    EXPECT_TRUE(std::equal(hits.begin(), hits.end(), all.hits.end() - kListCapacity));
    EXPECT_EQ(label("Label1")->text(), QStringLiteral(" 32767"));

    // One draw over names that draw alone.
    dialogs.messages.clear();
    // kListCapacity + 1 draws from start 1 overflow by one row, so the start becomes 2 and the
    // message names draw 1 alone instead of a range.
    writeLines(QStringLiteral("keno.txt"), std::vector<std::string>(lines.begin(), lines.begin() + kListCapacity + 1));
    ASSERT_TRUE(open(suite::Game::Keno));
    box("Text1")->setText(QStringLiteral("1"));
    button("Command3D1")->click();
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral("kezdő sorsolása: 2 (kimaradt sorsolások: 1).")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(list("List2")->count(), kListCapacity);
}

// A line that repeats a number of the top ten hits more than ten times:
// the table has no row for it, and its "10" row stays a count of draws
// that hit all ten.
TEST_F(ToptenTest, ADrawRepeatingANumberIsInNoRowOfTheTable) {
    std::vector<int> first;
    for (int i = 1; i <= 20; ++i)
        first.push_back(i);
    const std::vector<int> repeats(20, 11);  // 11 is in the top ten after draw 1
    writeLines(QStringLiteral("keno.txt"), {test::drawLine(1, first), test::drawLine(2, repeats)});
    ASSERT_TRUE(open(suite::Game::Keno));
    box("Text1")->setText(QStringLiteral("1"));
    button("Command3D1")->click();
    // The hits row repeats 11 once for each time the line holds it, twenty times.
    std::string hits = "0001   ";
    for (int i = 0; i < 20; ++i)
        hits += "11 ";
    EXPECT_EQ(list("List3")->item(0), hits);
    std::vector<std::string> table;
    for (int i = 1; i <= 10; ++i)
        table.push_back(" " + suite::str(i) + "  " + suite::str(0LL));
    EXPECT_EQ(list("List4")->items(), table);
}

TEST_F(ToptenTest, AnEmptyHistoryIsOneDraw) {
    writeLines(QStringLiteral("lotto7.txt"), {});
    ASSERT_TRUE(open(suite::Game::Lotto7));
    // An empty file still counts as one draw, so the proposal is 1 − 25 = -24.
    EXPECT_EQ(w->drawCount(), 1);
    EXPECT_EQ(box("Text1")->text(), QStringLiteral("-24"));
}

TEST_F(ToptenTest, HintsNameTheLists) {
    writeLines(QStringLiteral("lotto7.txt"), {test::drawLine(1, {1, 2, 3, 4, 5, 6, 7})});
    ASSERT_TRUE(open(suite::Game::Lotto7));
    const std::pair<const char*, const char*> hints[] = {
        {"List2", "Húzásonként a legtöbbször húzott 10 szám !"},
        {"List3", "Az adott húzáskor mely számokat húzták ki a legtöbbet húzottak közül !"},
        {"List4", "A kihúzott számok darabszámának statisztikája !"},
        {"Text1", "Az utolsó húzás -25  (módosítható) !"},
    };
    for (const auto& [name, hint] : hints) {
        // Entering a control's area puts its hint into Panel3D1; one enter event per control is
        // enough.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(c<QWidget>(name), &enter);
        EXPECT_EQ(c<Panel3D>("Panel3D1")->text(), QString::fromUtf8(hint)) << name;
    }
}

}  // namespace
}  // namespace drawstats::topten
