/*
 * Tests the keno audit main window by writing a draw history and wheel files into the program
 * folder, building the window and calling its click handlers directly, then reading its lists,
 * boxes, labels and recorded dialogs. start must run before any replay, because the history file
 * has to exist when the window is made. replay reloads the folder listing so that a file written
 * after start can be picked. A replay fills List1 with rows in file order and their counts, List2
 * with the same rows ordered by count, and List9 with the rows in List2's order; Label5 holds the
 * total count.
 */
#include "drawreplay/kenoaudit/fokep.h"

#include <gtest/gtest.h>
#include <QFontInfo>

#include <filesystem>

#include "../support/window_test.h"
#include "common/ui/listbox.h"
#include "common/ui/widgets.h"

namespace drawreplay::kenoaudit {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;
using Lines = std::vector<std::string>;

// Three draws: 1..20, 21..40, 41..60; an editor's empty line at the end.
std::string threeDraws() {
    // Each line is a four-digit serial followed by twenty two-digit numbers, and draw d holds
    // d*20+1 to d*20+20. For d = 1 this gives "0002 21 22 … 40". The "000" prefix keeps four
    // digits only for serials below 10.
    std::string bytes;
    for (int d = 0; d < 3; ++d) {
        bytes += "000" + std::to_string(d + 1);
        for (int n = 1; n <= 20; ++n) {
            const int v = d * 20 + n;
            bytes += v < 10 ? " 0" + std::to_string(v) : " " + std::to_string(v);
        }
        bytes += "\r\n";
    }
    return bytes + "\r\n";
}

class KenoauditTest : public suite::ui::test::WindowTest<Fokep> {
protected:
    // With history false no KENO.OLD is written, so the window opens with no draws at all.
    void start(bool history = true) {
        if (history)
            writeFile("KENO.OLD", threeDraws());
        make();
    }
    // Replays a wheel file of the program folder picked in the list.
    void replay(const QString& name, const std::string& bytes) {
        writeFile(name, bytes);
        w->Form_Load();  // lists the new file
        // Row i of List4 is taken to be wheelFiles()[i]. Only an exact name match sets the current
        // row; with no match the double-click replays whatever row was current before.
        const auto& files = w->wheelFiles();
        for (std::size_t i = 0; i < files.size(); ++i)
            if (files[i].name == name.toStdString())
                list("List4")->setCurrentIndexRow(static_cast<int>(i));
        w->List4_DblClick();
    }
    Option3D* option(int i) const { return c<Option3D>(arrayName("Option1", i)); }
};

// Three .txt files sit in the folder, but only kulcs.txt is expected in List4. The newest serial 3
// appears as "0003 " in Text2, and the from and error boxes start at " 1" and "0".
TEST_F(KenoauditTest, OpensWithTheNewestDrawAndTheWheelFiles) {
    writeBytes(folder.file("kulcs.txt"), "01 02 03\r\n");
    writeBytes(folder.file("levél.txt"), "Kedves!\r\n");
    writeBytes(folder.file("filenev.txt"), "/x/kulcs.txt\r\n");
    start();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Melyik \"sort\" hányszor húzták - Keno!"));
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("0003 "));
    EXPECT_EQ(w->newestDraw(), 3);
    EXPECT_EQ(box("Text4")->text(), QStringLiteral(" 1"));
    EXPECT_EQ(box("Text3")->text(), QStringLiteral("0"));
    EXPECT_FALSE(button("Command3D4")->isEnabled());
    EXPECT_TRUE(button("Command3D5")->isEnabled());
    EXPECT_TRUE(list("List2")->isHidden());
    EXPECT_FALSE(list("List1")->isHidden());
    EXPECT_TRUE(option(0)->isChecked());
    // Both lists right-align their counts with spaces, which only lines up in a fixed-pitch font.
    for (const char* name : {"List2", "List8"})
        EXPECT_TRUE(QFontInfo(list(name)->font()).fixedPitch()) << name << ": right-aligned counts line up";
    ASSERT_EQ(list("List4")->count(), 1);
    // A List4 item starts with the name padded to 17 characters, followed by a tab.
    EXPECT_EQ(list("List4")->itemText(0).left(18), QStringLiteral("kulcs.txt        \t"));
    const std::pair<const char*, const char*> captions[] = {{"Command3D4", "Név"},
                                                            {"Command3D5", "Dátum"},
                                                            {"Command3D9", "Soronkénti életút"},
                                                            {"Command3D10", "Teljes"},
                                                            {"Command3D6", "Mentés"},
                                                            {"Command3D7", "Húzás-szám "},
                                                            {"Command3D3", "Kulcs választás"},
                                                            {"Command3D1", "Kezdés"},
                                                            {"Command3D2", "Vége"}};
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(button(name)->text(), QString::fromUtf8(caption)) << name;
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("Hiba:"));
    EXPECT_EQ(label("Label6")->text(), QStringLiteral("Összesen:"));
}

// The only row, 01 02 03, is fully drawn only in draw 1, so its count and the total are 1. The to
// box is rewritten as " 3", the newest serial.
TEST_F(KenoauditTest, ReplaysAWheelPickedInTheList) {
    start();
    replay(QStringLiteral("a long wheel file name.txt"), "01 02 03\r\n");
    EXPECT_EQ(box("Text1")->text(), folder.file(QStringLiteral("a long wheel file name.txt")));
    EXPECT_EQ(list("List1")->items(), Lines{"  01 02 03   1"});
    EXPECT_EQ(list("List2")->items(), Lines{"    1  01 02 03"});
    EXPECT_EQ(list("List9")->items(), Lines{"01 02 03"});
    EXPECT_EQ(label("Label5")->text(), QStringLiteral("1"));
    EXPECT_EQ(box("Text2")->text(), QStringLiteral(" 3"));
    EXPECT_TRUE(dialogs.messages.empty());

    // Option 1 swaps List1 for the by-count List2. A new replay shows List1 again but leaves
    // option 1 checked.
    w->Option1_Click(1);
    EXPECT_TRUE(list("List1")->isHidden());
    EXPECT_FALSE(list("List2")->isHidden());
    // A new replay shows the file order again; the switch stays.
    w->Command3D1_Click();
    EXPECT_FALSE(list("List1")->isHidden());
    EXPECT_TRUE(option(1)->isChecked());
}

TEST_F(KenoauditTest, BoxesAreReadAndRewrittenBeforeTheReplay) {
    start();
    // The empty line in the wheel is skipped by the replay, so both lists hold two rows.
    replay(QStringLiteral("k.txt"), "01 02 03 21 22\r\n\r\n01 02 03\r\n");
    struct Case {
        const char *errors, *from, *to;
        const char *errorsAfter, *toAfter;
        Lines list1;
        const char* total;
    };
    // Case 2: from "abc" still replays, to 99 becomes " 3", and 3 errors leave 5 - 3 = 2 hits
    // needed. The first row has 3 hits in draw 1 and 2 in draw 2, giving 2; the second needs 0
    // hits and counts all three draws. The total is 5. Case 3: draw 2 alone gives no row its 5 or
    // 3 hits.
    for (const Case& c : {
             Case{"2", "", "", "2", "", {}, nullptr},  // to 0: below every from
             Case{"3", "abc", "99", "3", " 3", {"  01 02 03 21 22   2", "  01 02 03   3"}, "5"},
             Case{"", "2", "2", "0", " 2", {"  01 02 03 21 22   0", "  01 02 03   0"}, "0"},
             Case{"x", "3", "1", "0", "1", {}, nullptr},
         }) {
        // The recorded messages are cleared so that each case counts only its own dialog.
        dialogs.messages.clear();
        box("Text3")->setText(QString::fromUtf8(c.errors));
        box("Text4")->setText(QString::fromUtf8(c.from));
        box("Text2")->setText(QString::fromUtf8(c.to));
        w->Command3D1_Click();
        EXPECT_EQ(box("Text3")->text(), QString::fromUtf8(c.errorsAfter)) << c.errors;
        EXPECT_EQ(box("Text2")->text(), QString::fromUtf8(c.toAfter)) << c.to;
        EXPECT_EQ(list("List1")->items(), c.list1) << c.to;
        // A null total marks a refused replay, which empties both lists and shows exactly one
        // critical message.
        if (c.total) {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(label("Label5")->text(), QString::fromUtf8(c.total));
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1u) << c.to;
            EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hibás tól: - ig: megadás !"));
            EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2001"));
            EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
            EXPECT_EQ(list("List2")->count(), 0);
        }
    }
}

// With newest draw 0, a to of 5 is rewritten to "0" and the replay is refused.
TEST_F(KenoauditTest, WithoutAHistoryEveryReplayIsRefused) {
    start(false);
    EXPECT_EQ(box("Text2")->text(), QString());
    EXPECT_EQ(w->newestDraw(), 0);
    writeBytes(folder.file("k.txt"), "01 02\r\n");
    box("Text1")->setText(folder.file("k.txt"));
    box("Text2")->setText(QStringLiteral("5"));
    w->Command3D1_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hibás tól: - ig: megadás !"));
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("0"));

    // No wheel file: nothing at all.
    box("Text1")->setText(folder.file("missing.txt"));
    // A missing wheel file shows no message at all, so the count stays at the one from the step
    // before.
    w->Command3D1_Click();
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// The wheel is replayed over draws 1 to 3 with no errors. 41 42 is hit in draw 3, 21 22 in draw 2,
// 01 02 03 in draw 1, and 01 02 99 never, since 99 is never drawn.
TEST_F(KenoauditTest, TeljesAndTheLifePathFollowTheRowsThroughTheHistory) {
    start();
    replay(QStringLiteral("k.txt"), "41 42\r\n21 22\r\n01 02 03\r\n01 02 99\r\n");
    w->Command3D9_Click();  // nothing selected
    EXPECT_EQ(list("List8")->count(), 0);
    // The third row of the file order.
    list("List1")->setCurrentIndexRow(2);
    // Row 01 02 03 has a full hit at serial 1, a gap of 1 from serial 0, so the path reads "    1
    // 1". The starred line gives 1 full hit and a current gap of 3 - 1 = 2.
    w->Command3D9_Click();
    EXPECT_EQ(list("List8")->items(), (Lines{"    1  1", "*  1   2"}));

    // Teljes lists the rows by count, the zero-count row first. For rows with a count, it adds the
    // current gap and then the longest gap, each four digits wide. For 21 22, hit at serial 2,
    // that is current 3 - 2 = 1 and longest 2, shown as "0001  0002".
    w->Command3D10_Click();
    EXPECT_TRUE(list("List1")->isHidden());
    EXPECT_FALSE(list("List2")->isHidden());
    EXPECT_EQ(list("List2")->items(), (Lines{"    0  01 02 99", "    1  01 02 03   0002  0001",
                                             "    1  21 22   0001  0002", "    1  41 42   0000  0003"}));
    EXPECT_EQ(list("List9")->items(), (Lines{"01 02 99", "01 02 03", "21 22", "41 42"}));
    EXPECT_EQ(label("Label7")->text(), QStringLiteral("4"));
    // No row is selected after Teljes, so a path needs a fresh pick.
    EXPECT_EQ(list("List2")->currentIndexRow(), -1);

    // The same row picked in the by-count view has the same life path.
    list("List2")->setCurrentIndexRow(1);
    w->Command3D9_Click();
    EXPECT_EQ(list("List8")->items(), (Lines{"    1  1", "*  1   2"}));
    // Command3D8 holds the selected row's gaps: current 2 and longest 1 for 01 02 03.
    w->Command3D8_Click();
    EXPECT_EQ(w->heldGap().current, 2);
    EXPECT_EQ(w->heldGap().longest, 1);
    // A row that never counted still has its path.
    list("List2")->setCurrentIndexRow(0);
    w->Command3D9_Click();
    // 01 02 99 never has a full hit, so its path is only the starred line: 0 hits and a gap of 3,
    // counted from serial 0.
    EXPECT_EQ(list("List8")->items(), Lines{"*  0   3"});

    // Back in the file order after Teljes, a line still gives its own row.
    w->Option1_Click(0);
    // Row 0 of the file order is 41 42. It is hit at serial 3 with a gap of 3, and its current gap
    // is 0.
    list("List1")->setCurrentIndexRow(0);
    w->Command3D9_Click();
    EXPECT_EQ(list("List8")->items(), (Lines{"    3  3", "*  1   0"}));
}

TEST_F(KenoauditTest, ChoosingAWheelLoadsItsRowsUpToTheCap) {
    start();
    // filenev.txt names the last chosen wheel. The open dialog therefore starts in its folder, x/,
    // with saved.txt proposed.
    writeBytes(folder.file("filenev.txt"), folder.file("x/saved.txt").toStdString() + "\r\n");
    std::string big;
    // One row over the 32736 cap, so loading stops at the cap and shows a critical message.
    for (int i = 0; i < 32737; ++i)
        big += "01 02\r\n";
    writeBytes(folder.file("big.txt"), big);
    dialogs.fileAnswers.push_back(folder.file("big.txt"));
    w->Command3D3_Click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& f = dialogs.fileRequests[0];
    EXPECT_FALSE(f.save);
    EXPECT_EQ(f.filter, QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"));
    EXPECT_EQ(f.folder, folder.file("x/"));
    EXPECT_EQ(f.fileName, QStringLiteral("saved.txt"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Maximum 32736 sorú kulcs tölthető be!"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("(Velmoro-Soft/2005"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(list("List1")->count(), 32736);
    EXPECT_EQ(label("Label1")->text(), QStringLiteral(" 32736"));
    EXPECT_EQ(box("Text1")->text(), folder.file("big.txt"));

    // An empty line ends the loading; the replay still takes every row.
    writeBytes(folder.file("gap.txt"), "01 02 03\r\n\r\n21 22\r\n");
    dialogs.fileAnswers.push_back(folder.file("gap.txt"));
    w->Command3D3_Click();
    EXPECT_EQ(list("List1")->items(), Lines{"01 02 03"});
    EXPECT_EQ(label("Label1")->text(), QStringLiteral(" 1"));
    w->Command3D1_Click();
    EXPECT_EQ(list("List1")->items(), (Lines{"  01 02 03   1", "  21 22   1"}));

    // A cancelled dialog changes nothing.
    w->Command3D3_Click();
    EXPECT_EQ(box("Text1")->text(), folder.file("gap.txt"));
    EXPECT_EQ(list("List1")->count(), 2);
}

// A replay of a wheel longer than the lists counts and lists its first
// 32736 rows and says how many it left out.
TEST_F(KenoauditTest, AReplayOfAWheelPastTheListsSaysWhatItLeftOut) {
    start();
    std::string wheel;
    // The wheel has four rows beyond the list capacity. Each row is hit in draw 1, so 32736 rows
    // are counted and listed, and the message reports 32740 rows with 4 left out.
    for (int i = 0; i < kListCapacity + 4; ++i)
        wheel += "01 02 03\r\n";
    replay(QStringLiteral("big.txt"), wheel);
    EXPECT_EQ(list("List1")->count(), kListCapacity);
    EXPECT_EQ(list("List1")->item(kListCapacity - 1), "  01 02 03   1");
    EXPECT_EQ(list("List2")->count(), kListCapacity);
    EXPECT_EQ(label("Label5")->text(), QStringLiteral("32736"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QString::fromUtf8("A listában csak a kulcs első 32736 sora fér el: összesen 32740 sora van, a többi 4 "
                                "kimaradt a kiértékelésből !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2001"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);

    // A wheel that fits says nothing.
    dialogs.messages.clear();
    // The recorded messages were cleared, so this checks that a wheel within the cap adds none.
    replay(QStringLiteral("small.txt"), "01 02 03\r\n");
    EXPECT_EQ(list("List1")->count(), 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(KenoauditTest, SavesEitherResultList) {
    start();
    // With empty lists both saves return before any file dialog is opened.
    w->Command3D6_Click();  // empty lists: no dialog
    w->Command3D7_Click();
    EXPECT_TRUE(dialogs.fileRequests.empty());

    replay(QStringLiteral("k.txt"), "21 22\r\n01 02 03\r\n");
    struct Case {
        void (Fokep::*save)();
        const char* proposed;
        std::string bytes;
    };
    // Command3D6 writes List1 in file order and proposes kulcs.txt; Command3D7 writes List2 by
    // count and proposes kulcsr.txt. Each item is written as it is shown, ending in CRLF. With
    // equal counts, 01 02 03 comes before 21 22 in List2.
    for (const Case& c : {Case{&Fokep::Command3D6_Click, "kulcs.txt", "  21 22   1\r\n  01 02 03   1\r\n"},
                          Case{&Fokep::Command3D7_Click, "kulcsr.txt", "    1  01 02 03\r\n    1  21 22\r\n"}}) {
        dialogs.fileRequests.clear();
        dialogs.fileAnswers.push_back(folder.file(QStringLiteral("out.txt")));
        (w.get()->*c.save)();
        ASSERT_EQ(dialogs.fileRequests.size(), 1u);
        const FileRequest& f = dialogs.fileRequests[0];
        EXPECT_TRUE(f.save);
        EXPECT_TRUE(f.overwritePrompt);
        EXPECT_EQ(f.fileName, QString::fromUtf8(c.proposed));
        EXPECT_EQ(f.filter, QStringLiteral("Minden(*.*)|*.*"));
        EXPECT_EQ(f.defaultExt, QStringLiteral("txt"));
        EXPECT_EQ(readBytes(folder.file(QStringLiteral("out.txt"))), c.bytes);
    }
    // Saving a result list does not create filenev.txt, the file that remembers the chosen wheel.
    EXPECT_FALSE(std::filesystem::exists(folder.file("filenev.txt").toStdString()));

    // A target that cannot be written: the failure message, nothing written.
    dialogs.fileAnswers.push_back(folder.file(QStringLiteral("no/such/folder/out.txt")));
    w->Command3D6_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The failure message names the full target path.
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hiba a ") + folder.file("no/such/folder/out.txt") +
                                            QStringLiteral(" mentésekor - sikertelen mentés !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/99"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
}

TEST_F(KenoauditTest, NameAndDateOrderOfTheWheelFiles) {
    namespace fs = std::filesystem;
    // Converts seconds since the Unix epoch to the filesystem clock, so each file gets a fixed
    // write time.
    const auto at = [](long long seconds) {
        return fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(seconds));
    };
    // The write times run b.txt, then a.txt, then c.txt, so date order differs from name order.
    const std::pair<const char*, long long> files[] = {
        {"a.txt", 1'500'000'000}, {"b.txt", 1'400'000'000}, {"c.txt", 1'600'000'000}};
    for (const auto& [name, time] : files) {
        writeBytes(folder.file(name), "01 02\r\n");
        fs::last_write_time(folder.file(name).toStdString(), at(time));
    }
    start();
    const auto shown = [&] {
        Lines names;
        for (const std::string& item : list("List4")->items())
            names.push_back(item.substr(0, item.find(' ')));
        return names;
    };
    EXPECT_EQ(shown(), (Lines{"a.txt", "b.txt", "c.txt"}));
    // Date order puts the oldest file first. The button of the order now shown is disabled and the
    // other is enabled.
    w->Command3D5_Click();
    EXPECT_EQ(shown(), (Lines{"b.txt", "a.txt", "c.txt"}));
    EXPECT_FALSE(button("Command3D5")->isEnabled());
    EXPECT_TRUE(button("Command3D4")->isEnabled());
    // A click picks the file shown on that line.
    list("List4")->setCurrentIndexRow(0);
    // The click reads the name from the row as shown in date order, so row 0 gives b.txt, not
    // a.txt.
    w->List4_Click();
    EXPECT_EQ(box("Text1")->text(), folder.file("b.txt"));
    w->Command3D4_Click();
    EXPECT_EQ(shown(), (Lines{"a.txt", "b.txt", "c.txt"}));
    EXPECT_FALSE(button("Command3D4")->isEnabled());
    EXPECT_TRUE(button("Command3D5")->isEnabled());
}

}  // namespace
}  // namespace drawreplay::kenoaudit
