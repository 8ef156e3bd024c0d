/*
 * Drives the Triad window through its buttons, lists and labels with the window harness.
 * Generation reads the history copy lotto5.old and counts how often each pattern occurs. It shows
 * the counts in List4 as pattern then count and in List3 as count then pattern, and saves List3 to
 * elista55.txt. Loading a key file fills List1, filtering splits List1 into List2 and List5, and
 * saving writes List2. File dialogs take the paths queued in dialogs.fileAnswers before each
 * click, and every message box is recorded in dialogs.messages for the checks.
 */
#include "wheelfilter/triadgen/triad.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFontInfo>
#include <QFrame>
#include <QTest>

#include "../support/window_test.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/numberedlist.h"
#include "common/ui/widgets.h"

namespace wheelfilter {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;

// The pattern strings the window is expected to show for the draws in the trailing comments; the
// tests compare list rows against these literals rather than working patterns out.
const std::string kA = "101000100100000001";  // 05 12 33 48 90
const std::string kB = "101001000000100001";  // 03 14 27 61 90
// The history copy as the draw entry writes it: quoted lines.
const std::string kHistory = "\"0001 05 12 33 48 90\"\r\n\"0002 03 14 27 61 90\"\r\n\"0003 05 12 33 48 90\"\r\n";

using Lines = std::vector<std::string>;

class TriadTest : public test::WindowTest<Triad> {
protected:
    // Resetting the shared numbered-list state here is what lets the export test expect
    // lista001.txt and lista002.txt, whatever ran before.
    void SetUp() override { numberedLists() = suite::NumberedLists{}; }
    // Each call builds a new window, so a test that rewrites elista55.txt and calls open() again
    // sees what the window reads when it is built.
    void open() {
        make();
        w->show();
    }
    // The path must be queued before the click, because Command3D11 asks the file dialog during
    // the click and takes the next queued answer.
    void load(const std::string& bytes) {
        dialogs.fileAnswers.push_back(writeFile("kulcs.txt", bytes));
        button("Command3D11")->click();
    }
    // Clicks the centre of the row's visual rect in the viewport, so the selection goes through
    // the mouse path rather than a direct index change.
    void clickRow(ListBox* list, int row) {
        const QPoint at = list->visualRect(list->listModel()->index(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // Only meaningful once at least one message has been recorded; the callers either check the
    // count first or expect a message from the click just made.
    const MessageRequest& lastMessage() const { return dialogs.messages.back(); }
};

TEST_F(TriadTest, WindowShowsTheDesignedCaptions) {
    open();
    EXPECT_EQ(w->objectName(), "TRIAD");
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral(" Ötöslottó ötös-intervallum generálása, kulcsok szűrése      Velmoro-Soft/2014"));
    struct Caption {
        QAbstractButton* b;
        const char* text;
    };
    for (const Caption& c :
         {Caption{button("Command3D3"), "ÖtösInt. gen."}, Caption{button("Command3D11"), "Kulcs betölt"},
          Caption{button("Command3D4"), "Listához  ad"}, Caption{button("Command3D5"), "Szűrés"},
          Caption{button("Command3D2"), "Új kulcs metés"}, Caption{button("Command3D1"), "Kilép"}})
        EXPECT_EQ(c.b->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(button("Command3D3")->toolTip(), QStringLiteral(" A triádok legenerálása !"));
    EXPECT_EQ(button("Command3D5")->toolTip(), QStringLiteral(" Leggyakoribb indítása "));
    EXPECT_EQ(label("Label9")->text(), QStringLiteral("Szűrés után:"));
    EXPECT_EQ(label("Label10")->text(), QStringLiteral("Kiszürt sorok:"));
    EXPECT_EQ(label("Label8(0)")->text(), QStringLiteral("     011223344556677889 "));
    EXPECT_EQ(label("Label7(0)")->text(), QStringLiteral("     505050505050505050"));
    EXPECT_EQ(label("Label8(1)")->text(), QStringLiteral(" 011223344556677889 "));
    EXPECT_EQ(label("Label7(1)")->text(), QStringLiteral(" 505050505050505050"));
    // Each head in its frame, above its list.
    EXPECT_TRUE(c<QFrame>("Shape1")->geometry().contains(label("Label7(0)")->geometry()));
    EXPECT_TRUE(c<QFrame>("Shape2")->geometry().contains(label("Label8(1)")->geometry()));
    EXPECT_LT(c<QFrame>("Shape1")->geometry().bottom(), list("List3")->geometry().top());
    EXPECT_LT(c<QFrame>("Shape2")->geometry().bottom(), list("List4")->geometry().top());
    // Sorted models order rows as text, so List3 puts "1   ..." before "2   ...", while List1
    // keeps the order of the loaded file.
    EXPECT_TRUE(list("List3")->listModel()->sorted());
    EXPECT_TRUE(list("List4")->listModel()->sorted());
    EXPECT_FALSE(list("List1")->listModel()->sorted());
    EXPECT_TRUE(label("Label2")->text().isEmpty());
    // Heads, patterns and rows line up only in a fixed-width face.
    for (const char* name :
         {"Label8(0)", "Label7(0)", "Label8(1)", "Label7(1)", "List1", "List2", "List3", "List4", "List5", "Text1"})
        EXPECT_TRUE(QFontInfo(c<QWidget>(name)->font()).fixedPitch()) << name;
}

TEST_F(TriadTest, GenerationCountsThePatternsOfTheHistoryCopy) {
    // The share shows the desktop's decimal separator; set one that differs
    // from the file format's.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English));
    writeBytes(folder.file("lotto5.old"), kHistory);
    // This draw differs from the three in lotto5.old, so reading it would add a third pattern and
    // change every count below.
    writeBytes(folder.file("lotto5.txt"), "\"0001 01 02 03 04 05\"\r\n");  // not the one read
    open();
    button("Command3D3")->click();

    // kA appears in draws 1 and 3 and kB in draw 2, giving counts 2 and 1; Label2 shows the two
    // distinct patterns and Label1 shows 2 of 3 draws as 66.67 %.
    EXPECT_EQ(list("List4")->items(), (Lines{kA + "   2", kB + "   1"}));
    EXPECT_EQ(list("List3")->items(), (Lines{"1   " + kB, "2   " + kA}));
    EXPECT_EQ(label("Label2")->text(), "2");
    EXPECT_EQ(label("Label1")->text(), "66.67 %");
    // The saved file holds List3's lines in their sorted order, each ended by CRLF.
    EXPECT_EQ(readBytes(folder.file("elista55.txt")), "1   " + kB + "\r\n2   " + kA + "\r\n");
    QLocale::setDefault(QLocale(QLocale::Hungarian));
    button("Command3D3")->click();
    EXPECT_EQ(label("Label1")->text(), "66,67 %");
    // Restores the default locale so that later tests format numbers as before.
    QLocale::setDefault(before);
    EXPECT_TRUE(dialogs.messages.empty());

    // Reopened, the pattern list puts three blanks before the count.
    writeBytes(folder.file("elista55.txt"), "12   " + kA + "\r\n100   " + kB + "\r\n");
    open();
    // Text order puts "100   " before "12   " because '0' sorts before '2', so the larger count
    // comes first here.
    EXPECT_EQ(list("List3")->items(), (Lines{"100   " + kB, "12   " + kA}));
    EXPECT_EQ(list("List4")->items(), (Lines{kA + "   12", kB + "   100"}));
    EXPECT_EQ(label("Label2")->text(), "2");
    // The share label is only filled by a generation, so a window that merely loaded the pattern
    // file leaves it blank.
    EXPECT_TRUE(label("Label1")->text().isEmpty());
}

TEST_F(TriadTest, WithoutHistoryThePatternFileStays) {
    const std::string patterns = "2   " + kA + "\r\n";
    writeBytes(folder.file("elista55.txt"), patterns);
    open();
    // The body removes lotto5.old and writes it again only for a non-null entry, so the first pass
    // sees an empty file and the second sees no file.
    for (const char* history : std::initializer_list<const char*>{"", nullptr}) {  // empty, then missing
        QFile::remove(folder.file("lotto5.old"));
        if (history)
            writeBytes(folder.file("lotto5.old"), history);
        button("Command3D3")->click();
        EXPECT_EQ(list("List3")->count(), 0);
        EXPECT_EQ(list("List4")->count(), 0);
        EXPECT_EQ(label("Label2")->text(), "0");
        EXPECT_TRUE(label("Label1")->text().isEmpty());
        // With no draws, the lists and labels are cleared but the existing pattern file is not
        // overwritten.
        EXPECT_EQ(readBytes(folder.file("elista55.txt")), patterns);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TriadTest, AFailedPatternFileWriteIsReported) {
    writeBytes(folder.file("lotto5.old"), kHistory);
    // A directory under the file's name makes the write fail while the generation itself still
    // runs.
    QDir(folder.path()).mkdir("elista55.txt");  // a folder in the way
    open();
    button("Command3D3")->click();
    EXPECT_EQ(list("List3")->count(), 2);  // the result still shows
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(lastMessage().text, QStringLiteral("Hiba a ") + folder.file("elista55.txt") +
                                      QStringLiteral(" mentésekor - sikertelen mentés !"));
    EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
}

TEST_F(TriadTest, CountListClicksAndExports) {
    // Three lines whose count fields sort as text: "1   ", "12   ", "2   ", so rows 0, 1 and 2 of
    // List3 keep this order.
    writeBytes(folder.file("elista55.txt"), "1   " + kB + "\r\n12   " + kA + "\r\n2   500000000000000000\r\n");
    open();
    for (int row : {0, 2, 1}) {
        clickRow(list("List3"), row);
        // Label2 shows 3 - row for the selected row: row 0 gives "3", row 2 gives "1" and row 1
        // gives "2".
        EXPECT_EQ(label("Label2")->text(), QString::number(3 - row));
    }
    // The keys that move the selected line run the same handler.
    for (auto [key, row] : {std::pair{Qt::Key_Down, 2}, {Qt::Key_Home, 0}, {Qt::Key_End, 2}}) {
        QTest::keyClick(list("List3"), key);
        EXPECT_EQ(label("Label2")->text(), QString::number(3 - row));
    }
    // 'x' does nothing, while 'l' and 'L' each export List3 to the next numbered file and report
    // it, giving two files and two messages.
    for (QChar key : {QChar('x'), QChar('l'), QChar('L')})
        w->List3_KeyPress(key);
    const std::string expected = "1   " + kB + "\r\n12   " + kA + "\r\n2   500000000000000000\r\n";
    EXPECT_EQ(readBytes(folder.file("lista001.txt")), expected);
    EXPECT_EQ(readBytes(folder.file("lista002.txt")), expected);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(lastMessage().text,
              QStringLiteral("A mentés az ") + folder.file("lista002.txt") + QStringLiteral(" file-ba történt !"));
    EXPECT_FALSE(QFile::exists(folder.file("lista003.txt")));
}

TEST_F(TriadTest, LoadingAWheelStopsAtABadRowOrAFullList) {
    open();
    // The quotes of the first line and the leading blank of the second are dropped, and the
    // three-number row stops the load, so the fourth row is never read.
    load("\"01 02 03 04 05\"\r\n 05 12 33 48 90\r\n01 02 03\r\n06 07 08 09 10\r\n");
    EXPECT_EQ(list("List1")->items(), (Lines{"01 02 03 04 05", "05 12 33 48 90"}));
    // The row count label carries a leading blank here, unlike the label filled by typed rows.
    EXPECT_EQ(label("Label4")->text(), " 2");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Hibás kulcsformátum !"));
    EXPECT_EQ(lastMessage().title, QStringLiteral("Velmoro-Soft/2002"));
    EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
    // The open request starts in the test folder and preselects filter index 1.
    const FileRequest& r = dialogs.fileRequests.back();
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.folder, folder.path());
    EXPECT_EQ(r.filter, QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"));
    EXPECT_EQ(r.filterIndex, 1);

    std::string big;
    // The loop runs kListCapacity + 1 times, one row more than List1 can hold, so the load stops
    // at the capacity and reports the full list.
    for (int i = 0; i <= suite::kListCapacity; ++i)
        big += "01 02 03 04 05\r\n";
    load(big);
    EXPECT_EQ(list("List1")->count(), suite::kListCapacity);
    EXPECT_EQ(label("Label4")->text(), " 32736");
    EXPECT_EQ(lastMessage().text, QStringLiteral("Lista betelt, maximum 32736 sor szűrhető !"));
    EXPECT_EQ(lastMessage().title, QStringLiteral("Velmoro-Soft/2001"));

    // A cancelled load leaves the lists cleared, without a message.
    box("Text1")->setText("05 12 33 48 90");
    // Adding a typed row and filtering fill List1, List2 and List5 first, so the check below shows
    // that the cancelled load empties all three.
    button("Command3D4")->click();
    button("Command3D5")->click();
    const std::size_t messages = dialogs.messages.size();
    // No file answer is queued, so the dialog returns as cancelled.
    button("Command3D11")->click();
    for (ListBox* l : {list("List1"), list("List2"), list("List5")})
        EXPECT_EQ(l->count(), 0);
    for (Label* l : {label("Label4"), label("Label5"), label("Label6")})
        EXPECT_TRUE(l->text().isEmpty());
    EXPECT_EQ(dialogs.messages.size(), messages);
}

TEST_F(TriadTest, RowsTypedByHand) {
    open();
    struct Step {
        const char* typed;
        Lines list;
        const char* message;  // nullptr: none
    };
    for (const Step& s : {
             // A blank-only entry adds nothing and raises no message; the next entry loses its
             // leading and trailing blanks.
             Step{"   ", {}, nullptr},
             Step{"  01 02 03 04 05 ", {"01 02 03 04 05"}, nullptr},
             Step{"01 02 03 04 05", {"01 02 03 04 05"}, nullptr},  // the same text again
             Step{"01 02 03 04", {"01 02 03 04 05"}, "Hibás formátum (00 00 ...)!"},
             Step{"06 07 08 09 10", {"01 02 03 04 05", "06 07 08 09 10"}, nullptr},
             Step{"01 02 03 04 05", {"01 02 03 04 05", "06 07 08 09 10", "01 02 03 04 05"}, nullptr},
         }) {
        const std::size_t messages = dialogs.messages.size();
        box("Text1")->setText(QString::fromUtf8(s.typed));
        button("Command3D4")->click();
        EXPECT_EQ(list("List1")->items(), s.list) << s.typed;
        // Adding a row never rewrites the text box, even when the row was trimmed or refused.
        EXPECT_EQ(box("Text1")->text(), QString::fromUtf8(s.typed));
        if (s.message) {
            ASSERT_EQ(dialogs.messages.size(), messages + 1);
            EXPECT_EQ(lastMessage().text, QString::fromUtf8(s.message));
            EXPECT_EQ(lastMessage().title, QStringLiteral("Velmoro-Soft/2014"));
        } else {
            EXPECT_EQ(dialogs.messages.size(), messages);
        }
    }
    // Three rows were added; the refused, blank and repeated entries are not counted.
    EXPECT_EQ(label("Label4")->text(), "3");
}

TEST_F(TriadTest, FilterMovesRowsWithARecordedPatternAndFindsThatPattern) {
    const std::string wheel = "05 12 33 48 90\r\n01 02 03 04 05\r\n04 11 31 46 86\r\n";  // rows 1 and 3: kA
    open();
    load(wheel);
    button("Command3D5")->click();  // no patterns: every row kept
    // Label5 counts kept rows and Label6 removed rows.
    EXPECT_EQ(label("Label5")->text(), "3");
    EXPECT_EQ(label("Label6")->text(), "0");

    // Twenty patterns before kA and forty after it, so that it can scroll to the top.
    std::string file;
    // Filler patterns of 18 characters, like kA: i = 5 gives "0" + 15 zeros + "05", and i = 45
    // gives "2" + 15 zeros + "05". The twenty that start with '0' sort before kA and the forty
    // that start with '2' sort after it, which puts kA at row 20 of List4.
    for (int i = 0; i < 60; ++i) {
        const std::string two = (i % 40 < 10 ? "0" : "") + std::to_string(i % 40);
        file += "1   " + std::string(i < 20 ? "0" : "2") + std::string(15, '0') + two + "\r\n";
    }
    file += "7   " + kA + "\r\n";
    writeBytes(folder.file("elista55.txt"), file);
    open();
    ASSERT_EQ(list("List4")->item(20), kA + "   7");
    load(wheel);
    button("Command3D5")->click();
    // Rows 1 and 3 carry the recorded pattern kA, so they move to List5, and only the middle row
    // stays in List2.
    EXPECT_EQ(list("List2")->items(), (Lines{"01 02 03 04 05"}));
    EXPECT_EQ(list("List5")->items(), (Lines{"05 12 33 48 90", "04 11 31 46 86"}));
    EXPECT_EQ(label("Label5")->text(), "1");
    EXPECT_EQ(label("Label6")->text(), "2");

    // Clicking a removed row selects its pattern in List4 and scrolls that row to the top; the
    // forty patterns below it leave room to scroll that far.
    clickRow(list("List5"), 1);
    EXPECT_EQ(list("List4")->currentIndexRow(), 20);
    EXPECT_EQ(list("List4")->indexAt(QPoint(2, 2)).row(), 20);  // the first visible line

    // Filtering an empty wheel changes nothing.
    list("List1")->clear();
    // With List1 emptied, the filter returns without clearing the earlier result lists.
    button("Command3D5")->click();
    EXPECT_EQ(list("List5")->count(), 2);
}

TEST_F(TriadTest, SavesTheKeptRowsAsTheyStand) {
    open();
    // With nothing in the kept list, a message is shown and no save dialog is opened.
    button("Command3D2")->click();
    EXPECT_EQ(lastMessage().text, QStringLiteral("Üres a ** szűrés utáni ** lista !"));
    EXPECT_EQ(lastMessage().title, QStringLiteral("Velmoro-Soft/2002"));
    EXPECT_TRUE(dialogs.fileRequests.empty());

    // The quotes and the trailing blank of the second row are gone by the time the rows are saved.
    load("\"01 02 03 04 05\"\r\n86 87 88 89 90 \r\n");
    button("Command3D5")->click();
    dialogs.fileAnswers.push_back(folder.file("ki.txt"));
    button("Command3D2")->click();
    EXPECT_EQ(readBytes(folder.file("ki.txt")), "01 02 03 04 05\r\n86 87 88 89 90\r\n");
    const FileRequest& r = dialogs.fileRequests.back();
    EXPECT_TRUE(r.save);
    // The save dialog suggests kulcs5.txt in the test folder and asks before overwriting.
    EXPECT_EQ(r.fileName, QStringLiteral("kulcs5.txt"));
    EXPECT_EQ(r.folder, folder.path());
    EXPECT_EQ(r.filter, QStringLiteral("Minden(*.*)|*.*"));
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_FALSE(QFile::exists(folder.file("filenev.txt")));

    const std::size_t messages = dialogs.messages.size();
    // The folder "nincs" does not exist, so the write fails and a critical message names the full
    // path.
    const QString bad = folder.file("nincs/ki.txt");
    dialogs.fileAnswers.push_back(bad);
    button("Command3D2")->click();
    ASSERT_EQ(dialogs.messages.size(), messages + 1);
    EXPECT_EQ(lastMessage().text,
              QStringLiteral("Hiba a ") + bad + QStringLiteral(" mentésekor - sikertelen mentés !"));
    EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
}

TEST_F(TriadTest, KilepEndsTheProgram) {
    open();
    int ended = 0;
    // Exit is observed through the endProgram signal, which must be emitted exactly once per
    // click.
    QObject::connect(w.get(), &Triad::endProgram, [&] { ++ended; });
    button("Command3D1")->click();
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace wheelfilter
