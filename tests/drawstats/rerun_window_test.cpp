/*
 * Drives the rerun window, Form1, through the WindowTest harness. It checks the captions for each
 * game and that a run without its history ends the program with no message. It also checks the
 * cycle rows and the length table in List1 after the singles, pairs and triples buttons. The
 * undrawn combinations are read from List2 through its model, and their count from Label1.
 */
#include <gtest/gtest.h>

#include <QListView>
#include <QSignalSpy>

#include "../support/window_test.h"
#include "drawstats/rerun/form1.h"
#include "drawstats/rerun/undrawnmodel.h"
#include "fixtures.h"

namespace drawstats::rerun {
namespace {

using namespace suite::ui;

class RerunTest : public suite::ui::test::WindowTest<Form1> {
protected:
    void open(suite::Game game) { make(game); }
    // Rows are read through List2's model, which can hold more than kListCapacity rows, as the
    // Keno triple test shows.
    QStringList undrawnRows() const {
        QStringList rows;
        const QAbstractItemModel* m = c<QListView>("List2")->model();
        for (int i = 0; i < m->rowCount(); ++i)
            rows << m->index(i, 0).data().toString();
        return rows;
    }
};

// Inclusive range; empty when first > last.
std::vector<int> upTo(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

TEST_F(RerunTest, CaptionsOfTheFiveMembers) {
    const std::string text = "Szám egyesek, párok, hármasok megfordulása.";
    // The four newer games share one caption, Lotto7 with one extra space; Lotto5 has no leading
    // space, wider padding and a different year.
    const std::pair<suite::Game, std::string> captions[] = {
        {suite::Game::Keno, " " + text + "    Velmoro-Soft/2014"},
        {suite::Game::Lotto6, " " + text + "    Velmoro-Soft/2014"},
        {suite::Game::Luxor, " " + text + "    Velmoro-Soft/2014"},
        {suite::Game::Lotto7, " " + text + "     Velmoro-Soft/2014"},
        {suite::Game::Lotto5, text + "             Velmoro-Soft/2004"},
    };
    for (const auto& [game, caption] : captions) {
        open(game);
        EXPECT_EQ(w->windowTitle().toStdString(), caption);
        // A freshly opened window shows empty lists and an empty label.
        EXPECT_EQ(list("List1")->count(), 0);
        EXPECT_TRUE(undrawnRows().isEmpty());
        EXPECT_EQ(label("Label1")->text(), QString());
    }
    const std::pair<const char*, const char*> buttons[] = {
        {"Command3D1", "Egyes"}, {"Command3D2", "Pár"}, {"Command3D3", "Hármas"}, {"Command3D4", "Vége"}};
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(button(name)->text(), QString::fromUtf8(caption));
}

TEST_F(RerunTest, WithoutItsHistoryARunEndsTheProgramSilently) {
    open(suite::Game::Keno);
    // The Keno run reads keno.old, as the triple test shows, so keno.txt does not count.
    writeLines(QStringLiteral("keno.txt"), {test::drawLine(1, upTo(1, 20))});  // not its file
    QSignalSpy ended(w.get(), &Form1::endProgram);
    button("Command3D2")->click();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RerunTest, SinglesOfSevenThirtyFive) {
    std::vector<std::string> lines;
    // Draws 1–5 hold 1–7, 8–14 up to 29–35, so the fifth draw covers all 35 and closes a cycle of
    // length 5; draw 6 repeats 1–7 and stays open.
    for (int d = 0; d < 5; ++d)
        lines.push_back(test::drawLine(d + 1, upTo(d * 7 + 1, d * 7 + 7)));
    lines.push_back(test::drawLine(6, upTo(1, 7)));
    writeLines(QStringLiteral("LOTTO7.TXT"), lines);
    open(suite::Game::Lotto7);
    button("Command3D1")->click();
    EXPECT_EQ(list("List1")->items(),
              (std::vector<std::string>{"  0005  05", "  0006  01", "", "", "  Cikl. db.", "", "  05     1"}));
    const QStringList undrawn = undrawnRows();
    ASSERT_EQ(undrawn.size(), 30);
    EXPECT_EQ(undrawn[0], QStringLiteral(" Húzatlanok"));
    // Rows 2 to 29 are the 28 numbers 8..35 that draw 6 left out, which matches the label.
    EXPECT_EQ(undrawn[2], QStringLiteral("   8"));
    EXPECT_EQ(undrawn[29], QStringLiteral("   35"));
    EXPECT_EQ(label("Label1")->text(), QStringLiteral("28"));

    // Each run starts afresh: pairs after singles. Five disjoint draws
    // and a repeat cover 5 x 21 pairs and close no cycle.
    button("Command3D2")->click();
    EXPECT_EQ(list("List1")->items(), (std::vector<std::string>{"  0006  06", "", "", "   Cikl.  db.", ""}));
    // 595 pairs minus the 105 drawn leaves 490 undrawn.
    EXPECT_EQ(label("Label1")->text(), QString::number(595 - 5 * 21));
}

TEST_F(RerunTest, AFreshKenoTripleCycleListsEveryMissingTriple) {
    writeLines(QStringLiteral("keno.old"), {test::drawLine(1, upTo(1, 20))});
    open(suite::Game::Keno);
    button("Command3D3")->click();
    // With 80 numbers there are C(80,3) = 82160 triples; one draw of 20 covers C(20,3) = 1140 and
    // closes nothing.
    const int missing = 82160 - 1140;
    EXPECT_EQ(label("Label1")->text(), QString::number(missing));
    const QAbstractItemModel* m = c<QListView>("List2")->model();
    // Two heading rows sit above the triples, and the model holds more rows than a list box can.
    ASSERT_EQ(m->rowCount(), missing + 2);
    EXPECT_GT(m->rowCount(), kListCapacity);
    // Every triple within 1..20 is drawn, so the first missing one is (1,2,21).
    EXPECT_EQ(m->index(2, 0).data().toString(), QStringLiteral("  01  02  21"));
    EXPECT_EQ(m->index(missing + 1, 0).data().toString(), QStringLiteral("  78  79  80"));
    EXPECT_EQ(list("List1")->item(0), "  0001  01");
}

// A Luxor history of 40000 lines that each hold all 75 numbers closes a
// singles cycle at every line: the list keeps the newest cycles and the
// whole length table, and says how many cycles it leaves out.
TEST_F(RerunTest, CyclesPastTheListGiveWayToTheLengthTable) {
    const int lines = 40000;
    const std::vector<int> all = upTo(1, 75);
    std::string bytes;
    for (int i = 1; i <= lines; ++i)
        bytes += test::drawLine(i % 10000, all) + "\r\n";
    writeFile(QStringLiteral("luxor.txt"), bytes);
    open(suite::Game::Luxor);
    button("Command3D1")->click();

    const ListBox* l = list("List1");
    ASSERT_EQ(l->count(), kListCapacity);
    const int shown = kListCapacity - 5;  // the table: two empty rows, the header, an empty row, one length
    // shown is the number of cycle rows that fit; firstShown is the draw of the oldest one still
    // listed.
    const int firstShown = lines - shown + 1;
    EXPECT_EQ(l->item(0), "  " + suite::format(firstShown % 10000, "0000") + "  01");
    EXPECT_EQ(l->item(shown - 1), "  0000  01");
    EXPECT_EQ(std::vector<std::string>(l->items().end() - 5, l->items().end()),
              (std::vector<std::string>{"", "", "  Cikl. db.", "", "  01   40000"}));
    // One information message gives the 40000 total and the count of cycles left out.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.toStdString(),
              "A listában nem fér el minden ciklus: összesen 40000 van, az első " + std::to_string(firstShown - 1) +
                  " nem látható ! A hossztáblázat teljes, minden lezárt ciklust számol.");
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2014"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);
    // Each line closes a cycle and clears the covered set, so all 75 numbers are undrawn.
    EXPECT_EQ(label("Label1")->text(), QStringLiteral("75"));
}

}  // namespace
}  // namespace drawstats::rerun
