/*
 * Tests the Fokep main window of the five-number replay. Form_Load refuses to start without a draw
 * history and otherwise fills the hidden draw list and the from and to boxes (Text3, Text2) with
 * the newest serial. Command3D3 loads a wheel into List1, and Command3D1 replays the draws from
 * Text3 to Text2 against it, filling List2 with the hit distribution and List3 with the lines of
 * two or more hits, with a notice when a list overflows. The fixture writes the history into the
 * program folder before make(), and chooseWheel queues the wheel file as the dialog answer before
 * it clicks.
 */
#include "drawreplay/quinteval/fokep.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>

#include <algorithm>
#include <array>
#include <random>

#include "../support/window_test.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"
#include "drawreplay/quinteval/info.h"
#include "drawreplay/quinteval/kenorogz.h"
#include "drawreplay/quinteval/nyeroszam.h"
#include "drawreplay/quinteval/rogz5.h"

namespace drawreplay {
namespace {

using namespace suite::ui;
using suite::ui::test::writeBytes;

// Three quoted draws; the newest is 3, and its numbers equal the second row of the wheel used
// later, so that row hits all five.
const std::string kHistoryBytes = "\"0001 01 02 03 04 05\"\r\n\"0002 10 20 30 40 50\"\r\n\"0003 05 12 33 48 90\"\r\n";

class FokepTest : public suite::ui::test::WindowTest<Fokep> {
protected:
    // A window started on a program folder holding the history.
    void start(const std::string& history = kHistoryBytes, const char* name = "lotto5.old") {
        writeFile(name, history);
        ASSERT_TRUE(make());
    }
    void chooseWheel(const std::string& bytes) {
        // writeFile returns the path it wrote, and that path is queued as the answer the wheel
        // dialog will give.
        dialogs.fileAnswers.push_back(writeFile("kulcs.txt", bytes));
        w->Command3D3_Click();
    }
    std::vector<std::string> items(ListBox* l) const { return l->items(); }
    // The draw list lives in a separate window; its ListBox is found by the object name List5.
    ListBox* drawList() const { return control<ListBox>(w->drawList(), "List5"); }
};

TEST_F(FokepTest, RefusesToStartWithoutADrawHistory) {
    Fokep window;
    // Without a history file Form_Load returns false and shows exactly one critical message.
    EXPECT_FALSE(window.Form_Load());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const MessageRequest& m = dialogs.messages.front();
    EXPECT_EQ(m.text, QStringLiteral("Nincsenek rögzítve a nyerőszámok !\rTöltse le a "
                                     "https://bet.szerencsejatek.hu/jatekok/otoslotto/sorsolasok oldalról, "
                                     "vagy rögzítse!"));
    EXPECT_EQ(m.title, QStringLiteral("Velmoro-Soft/2003"));
    EXPECT_EQ(m.icon, MsgIcon::Critical);
}

TEST_F(FokepTest, StartsAtTheNewestDrawWithTheDrawList) {
    // The history is found under an upper-case file name too.
    start(kHistoryBytes, "LOTTO5.OLD");
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" 5-s LOTTÓ kiértékelés, kulcsrögzítés.   Velmoro-Soft/2014"));
    // Both boxes start at the newest serial followed by one blank.
    EXPECT_EQ(box("Text3")->text(), QStringLiteral("0003 "));
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("0003 "));
    EXPECT_EQ(w->newestDraw(), 3);
    EXPECT_EQ(items(drawList()),
              (std::vector<std::string>{"0001 01 02 03 04 05", "0002 10 20 30 40 50", "0003 05 12 33 48 90"}));
    // The draw list starts hidden but is flagged to stay on top once it is shown.
    EXPECT_FALSE(w->drawList()->isVisible());
    EXPECT_TRUE(w->drawList()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(drawList()->toolTip(), QStringLiteral("Az eddig húzott kenószámok,"));
    EXPECT_TRUE(QFontInfo(drawList()->font()).fixedPitch()) << "the draws' columns line up";
    const std::pair<const char*, const char*> captions[] = {
        {"Command3D1", "Kezdés"},      {"Command3D3", "Kulcs választás"},
        {"Command3D4", "Nyerőszámok"}, {"Command3D5", "Saját kulcs"},
        {"Command3D6", "Info"},        {"Command3D2", "Vége"}};
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(button(name)->text(), QString::fromUtf8(caption)) << name;
}

TEST_F(FokepTest, AnEmptyHistoryStillGivesOneLine) {
    start("");
    // An empty history still yields one empty list line; the newest draw is 0 and Text2 holds only
    // the blank.
    EXPECT_EQ(items(drawList()), std::vector<std::string>{""});
    EXPECT_EQ(w->newestDraw(), 0);
    EXPECT_EQ(box("Text2")->text(), QStringLiteral(" "));
}

// Past draw 9999 the serial has five digits: the window starts at the
// newest draw, never at its first four digits.
TEST_F(FokepTest, StartsAtTheNewestDrawOfALongHistory) {
    std::string history;
    // Serials are zero-padded to four digits up to 9999 and have five digits from 10000 on.
    for (int serial = 1; serial <= 10500; ++serial) {
        std::string s = std::to_string(serial);
        if (s.size() < 4)
            s.insert(0, 4 - s.size(), '0');
        history += "\"" + s + " 01 02 03 04 05\"\r\n";
    }
    start(history);
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("10500 "));
    EXPECT_EQ(box("Text3")->text(), QStringLiteral("10500 "));
    EXPECT_EQ(w->newestDraw(), 10500);
}

TEST_F(FokepTest, ReplaysTheChosenWheel) {
    start();
    // The three wheel rows are quoted, padded with blanks and plain; Label8 shows the chosen path
    // and Label2 shows the row count, 3.
    chooseWheel("\"01 02 03 04 05\"\r\n 05 12 33 48 90 \r\n10 20 31 41 51\r\n");
    EXPECT_EQ(label("Label8")->text(), folder.file("kulcs.txt"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("3"));
    EXPECT_EQ(dialogs.fileRequests.back().filter, QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"));

    // Emptied boxes: from the first draw to the newest.
    box("Text3")->clear();
    box("Text2")->clear();
    // After the replay Text2 holds the newest draw and Text3 the last draw replayed, which is what
    // the second start below relies on.
    w->Command3D1_Click();
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("3"));
    EXPECT_EQ(box("Text3")->text(), QStringLiteral(" 3"));
    // Traced over the 9 row-draw pairs: row 1 hits draw 1 five times, draw 2 none and draw 3 once;
    // row 2 hits draws 1, 2 and 3 once, none and five times; row 3 hits only draw 2, twice. That
    // gives 4 zeros, 2 ones, 1 two and 2 fives.
    EXPECT_EQ(items(list("List2")), (std::vector<std::string>{"0  4", "1  2", "2  1", "3  0", "4  0", "5  2"}));
    // Each hit line is the draw, a marker for the hit count, and the wheel row, in draw then row
    // order; the pairs with fewer than two hits are not listed.
    EXPECT_EQ(items(list("List3")), (std::vector<std::string>{"1 ****5   1", "2 **   3", "3 ****5   2"}));
    EXPECT_EQ(list("List1")->count(), 3);
    // A wheel row is listed with two leading blanks before its numbers.
    EXPECT_EQ(list("List1")->item(0), "  01 02 03 04 05");
    EXPECT_EQ(label("Label1")->text(), QStringLiteral(" 3"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("3"));
    EXPECT_EQ(label("Label11")->text(), QStringLiteral("14"));
    EXPECT_EQ(label("Label10")->text(), QString());

    // A second start replays only the draw left in the from box.
    w->Command3D1_Click();
    // Only draw 3 is replayed, so only its line for row 2 is listed.
    EXPECT_EQ(items(list("List3")), (std::vector<std::string>{"3 ****5   2"}));
    // After a one-draw replay Label10 and Label7 show that draw's numbers; after the three-draw
    // replay above, Label10 was empty.
    EXPECT_EQ(label("Label10")->text(), QStringLiteral(" 05 12 33 48 90"));
    EXPECT_EQ(label("Label5")->text(), QStringLiteral(" 5"));
    EXPECT_EQ(label("Label7")->text(), QStringLiteral(" 05 12 33 48 90"));

    // To below from: the lists are emptied and nothing else happens.
    box("Text3")->setText(QStringLiteral("3"));
    box("Text2")->setText(QStringLiteral("2"));
    // With "to" below "from", the lists are emptied, Label5 keeps its earlier text and no message
    // appears.
    w->Command3D1_Click();
    EXPECT_EQ(list("List2")->count(), 0);
    EXPECT_EQ(label("Label5")->text(), QStringLiteral(" 5"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FokepTest, AWheelOfOtherRowsStopsTheReplayWithItsMessage) {
    start();
    // The second row has only four numbers.
    chooseWheel("01 02 03 04 05\r\n01 02 03 04\r\n");
    label("Label11")->setText(QStringLiteral("before"));
    box("Text3")->setText(QStringLiteral("1"));
    // The replay stops at the bad row with a format message. List2 stays empty and List3 keeps
    // only the line from before the stop, Label11 is left as set, and Text3 is still rewritten as
    // " 1".
    w->Command3D1_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hibás kulcsformátum !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2003"));
    EXPECT_EQ(list("List2")->count(), 0);
    EXPECT_EQ(items(list("List3")), std::vector<std::string>{"1 ****5   1"});
    EXPECT_EQ(label("Label11")->text(), QStringLiteral("before"));
    EXPECT_EQ(box("Text3")->text(), QStringLiteral(" 1"));
}

// A replay of more hit lines than the list holds lists the first 32736
// and says, once, how many of each kind it leaves out; the distribution
// counts every line.
TEST_F(FokepTest, HitLinesPastTheListAreCountedAndNamedByKind) {
    // Draws and rows over 1..10 only: most rows hit at least twice.
    std::mt19937 rng(5);
    // Five different numbers from 1 to 10, sorted; the fixed seed makes the data, and so the
    // expected counts, the same on every run.
    const auto fiveOfTen = [&rng] {
        std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        std::shuffle(all.begin(), all.end(), rng);
        all.resize(5);
        std::sort(all.begin(), all.end());
        return all;
    };
    // The numbers are written two digits wide and joined by blanks, the form the wheel and history
    // lines use.
    const auto text = [](const std::vector<int>& v) {
        std::string t;
        for (int n : v)
            t += (t.empty() ? "" : " ") + std::string(n < 10 ? "0" : "") + std::to_string(n);
        return t;
    };
    // 20 draws against 3000 rows give 60000 pairs, far more hit lines than the list holds; the
    // history lines are unquoted, with serials 0001 to 0020.
    std::vector<std::vector<int>> draws(20), rows(3000);
    std::string history, wheel;
    for (std::size_t d = 0; d < draws.size(); ++d) {
        draws[d] = fiveOfTen();
        history += (d + 1 < 10 ? "000" : "00") + std::to_string(d + 1) + " " + text(draws[d]) + "\r\n";
    }
    for (auto& r : rows) {
        r = fiveOfTen();
        wheel += text(r) + "\r\n";
    }
    // The hit lines in list order: draw by draw, row by row.
    std::array<long long, 6> all{}, unlisted{};
    long long lines = 0;
    std::string lastListed;
    for (std::size_t d = 0; d < draws.size(); ++d)
        for (std::size_t i = 0; i < rows.size(); ++i) {
            int h = 0;
            for (int n : rows[i])
                h += std::count(draws[d].begin(), draws[d].end(), n) > 0 ? 1 : 0;
            ++all[static_cast<std::size_t>(h)];
            if (h < 2)
                continue;
            // The markers are indexed by hit count; slots 0 and 1 are never used because those
            // pairs are skipped.
            static const char* const kMarkers[] = {"", "", " **", " **3", " ***4", " ****5"};
            if (++lines <= kListCapacity)
                lastListed = std::to_string(d + 1) + kMarkers[h] + "   " + std::to_string(i + 1);
            else
                ++unlisted[static_cast<std::size_t>(h)];
        }
    // These guards make sure the data really overflows and leaves out some four-hit lines, so the
    // message check below is meaningful.
    ASSERT_GT(lines, kListCapacity);
    ASSERT_GT(unlisted[4], 0);

    start(history);
    chooseWheel(wheel);
    // From draw 1, with Text2 still at the newest draw, 20.
    box("Text3")->setText(QStringLiteral("1"));
    w->Command3D1_Click();
    ASSERT_EQ(list("List3")->count(), kListCapacity);
    EXPECT_EQ(list("List3")->item(kListCapacity - 1), lastListed);
    std::vector<std::string> distribution;
    for (int h = 0; h <= 5; ++h)
        distribution.push_back(std::to_string(h) + "  " + std::to_string(all[static_cast<std::size_t>(h)]));
    EXPECT_EQ(items(list("List2")), distribution);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The expected notice is built from the model: the total, the number left out, and the
    // unlisted lines of each kind from two to five, with the sentences joined by \r.
    const std::string expected = "A találati listában csak az első 32736 sor fér el: összesen " +
                                 std::to_string(lines) + " sor van, " + std::to_string(lines - kListCapacity) +
                                 " nem látható !\rA nem látható sorok: " + std::to_string(unlisted[2]) + " kettes, " +
                                 std::to_string(unlisted[3]) + " hármas, " + std::to_string(unlisted[4]) + " négyes, " +
                                 std::to_string(unlisted[5]) + " ötös találat. Az eloszlás minden sort számol.";
    EXPECT_EQ(dialogs.messages[0].text.toStdString(), expected);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2003"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);

    // A replay whose lines fit says nothing.
    dialogs.messages.clear();
    // Text3 now holds draw 20, so only that draw is replayed; its lines fit in the list and no
    // notice appears.
    w->Command3D1_Click();
    EXPECT_LT(list("List3")->count(), kListCapacity);
    EXPECT_TRUE(dialogs.messages.empty());
}

// A wheel longer than the list: choosing it says how many rows the list
// leaves out, and a replay says it of both its lists in one message.
TEST_F(FokepTest, AWheelPastTheListIsNamedOnLoadAndInTheReplay) {
    start();
    std::string wheel;
    // kListCapacity + 4 identical rows: the list keeps kListCapacity of them, while Label2 and the
    // notice count all 32740.
    for (int i = 0; i < kListCapacity + 4; ++i)
        wheel += "01 02 03 04 05\r\n";
    chooseWheel(wheel);
    EXPECT_EQ(list("List1")->count(), kListCapacity);
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("32740"));
    const QString rowsNotice = QString::fromUtf8(
        "A kulcslistában csak az első 32736 sor fér el: a kulcsnak összesen 32740 sora van, 4 nem látható ! "
        "A kiértékelés minden sort számol.");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, rowsNotice);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2003"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);

    dialogs.messages.clear();
    // From and to are both draw 1, which equals every row, so each of the 32740 rows is a five-hit
    // line. That puts 4 lines beyond the list, all of them fives, and List2 shows 32740 against 5.
    box("Text3")->setText(QStringLiteral("1"));
    box("Text2")->setText(QStringLiteral("1"));
    w->Command3D1_Click();
    EXPECT_EQ(list("List1")->count(), kListCapacity);
    EXPECT_EQ(list("List3")->count(), kListCapacity);
    EXPECT_EQ(list("List2")->item(5), "5  32740");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The replay notice and the wheel rows notice come as one message, joined by \r, with no
    // second dialog.
    EXPECT_EQ(dialogs.messages[0].text,
              QString::fromUtf8("A találati listában csak az első 32736 sor fér el: összesen 32740 sor van, 4 nem "
                                "látható !\rA nem látható sorok: 0 kettes, 0 hármas, 0 négyes, 4 ötös találat. Az "
                                "eloszlás minden sort számol.\r") +
                  rowsNotice);
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);
}

TEST_F(FokepTest, NoWheelOrNoSuchDraw) {
    start();
    box("Text3")->setText(QStringLiteral("2"));
    // Even without a wheel, Text3 is rewritten as " 2".
    w->Command3D1_Click();  // no wheel chosen: silent
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(box("Text3")->text(), QStringLiteral(" 2"));

    // A draw not in the history is refused with a message that names its number.
    box("Text3")->setText(QStringLiteral("-1"));
    w->Command3D1_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("A -1. húzás nincs a rögzített nyerőszámok között !"));
}

TEST_F(FokepTest, OpensItsOtherWindows) {
    start();
    // Double-clicking the main window shows the draw list, and double-clicking the list hides it
    // again.
    w->Form_DblClick();
    EXPECT_TRUE(w->drawList()->isVisible());
    w->drawList()->List5_DblClick();
    EXPECT_FALSE(w->drawList()->isVisible());

    // Command3D4 opens a modal draw entry window filled from the history; cell (3,5) holds 90, the
    // last number of draw 3.
    w->Command3D4_Click();
    ASSERT_TRUE(w->drawEntry());
    EXPECT_TRUE(w->drawEntry()->isModal());
    EXPECT_EQ(w->drawEntry()->editor.cell(3, 5), "90");
    w->drawEntry()->Command3D5_Click();
    // Closing only schedules deletion; delivering the DeferredDelete events destroys the window,
    // after which its accessor reports null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->drawEntry()) << "destroyed when closed";

    w->Command3D5_Click();
    ASSERT_TRUE(w->wheelEditor());
    w->wheelEditor()->Command3D5_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->wheelEditor());

    // Command3D6 opens the information window.
    w->Command3D6_Click();
    ASSERT_TRUE(w->about());
    EXPECT_EQ(w->about()->windowTitle(), QStringLiteral("INFORMÁCIÓ"));
}

}  // namespace
}  // namespace drawreplay
