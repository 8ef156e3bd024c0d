/*
 * Tests the Valaszt marking form over a BandMarking that the fixture owns and the form changes
 * directly. They check that each form kind lays out its own controls, and that only numbers in use
 * can be marked into groups. They also check that Kiválaszt validates every group before it writes
 * limits into the state and closes, and that a marking survives a save to file and a restore.
 * Tests call the form's click handlers through the button wrappers or directly.
 */
#include "wheelfilter/bandsieve/valaszt.h"

#include <gtest/gtest.h>
#include <QFrame>

#include "../support/window_test.h"
#include "common/ui/layout.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"

namespace wheelfilter {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;

// Text colour of number buttons that are not in use and so cannot be marked.
const QColor kGrey(224, 224, 224);

// A form as "Kijelöl" leaves it, over a wheel of the numbers 1..20, with a
// plain stand-in main window and every dialog answered by the test.
class ValasztTest : public test::WindowTest<Valaszt> {
protected:
    void SetUp() override { open(FormKind::Lotto5); }

    // Numbers 1..20 are marked as used before make(), since the form reads them when it is built.
    // The main window is disabled after showing, so the tests can see the form enable it again
    // when it closes.
    void open(FormKind kind) {
        for (int n = 1; n <= 20; ++n)
            state.used[n] = 1;
        make(state, kind, &mainWindow, [this] { ++viewerShown; });
        w->show();
        mainWindow.setEnabled(false);
    }
    // Groups are numbered from 1 here while the option array starts at 0. Clicking a number puts
    // it in the chosen group, taking it out of any other group it was in.
    void mark(int group, std::initializer_list<int> numbers) {
        chooser(group - 1)->click();
        for (int n : numbers)
            number(n)->click();
    }

    Button3D* number(int n) const { return button(arrayName("Command3D2", n)); }
    Option3D* chooser(int i) const { return c<Option3D>(arrayName("Option3D1", i)); }
    TextBox* minBox(int i) const { return box(arrayName("Text1", i)); }
    TextBox* maxBox(int i) const { return box(arrayName("Text2", i)); }
    Label* groupSize(int i) const { return label(arrayName("Label4", i)); }

    BandMarking state;
    QWidget mainWindow;
    int viewerShown = 0;
};

TEST_F(ValasztTest, EachFormIsBuiltFromItsOwnTable) {
    // The arrays come from each form's origins and steps: number 1 one step
    // right of the template, number N in the last grid row, group row 10
    // nine rows below the first.
    struct Case {
        FormKind kind;
        const char* name;
        QString title;
        QRect first, last;  // number 1 and number N
        QRect lastMax;
        QColor seventh;
    };
    const QString stamp = QStringLiteral("Velmoro-Soft/2010");
    for (const Case& c : {
             Case{FormKind::Keno, "valaszt", " Csoportok kijelölése" + QString(15, ' ') + stamp,
                  twipsRect(500, 180, 360, 345), twipsRect(1960, 180 + 365 * 15, 360, 345),
                  twipsRect(4740, 600 + 9 * 420, 375, 315), QColor(0, 192, 192)},
             Case{FormKind::Lotto5, "valaszt5", "  Csoportok kijelölése" + QString(63, ' ') + stamp,
                  twipsRect(975, 315, 345, 345), twipsRect(4215, 315 + 360 * 8, 345, 345),
                  twipsRect(7740, 780 + 9 * 420, 375, 315), QColor(0, 192, 192)},
             Case{FormKind::Lotto6, "valaszt6", "  Csoportok kijelölése" + QString(22, ' ') + stamp,
                  twipsRect(470, 495, 350, 350), twipsRect(105 + 365 * 3, 495 + 365 * 6, 350, 350),
                  twipsRect(5490, 570 + 9 * 420, 375, 315), QColor(0, 255, 255)},
         }) {
        open(c.kind);
        // The last number's index comes from the form's own table, so each form is checked at its
        // own last grid cell.
        const int n = formSpec(c.kind).numbers;
        EXPECT_EQ(w->objectName(), c.name);
        EXPECT_EQ(w->windowTitle(), c.title);
        EXPECT_EQ(number(1)->geometry(), c.first) << c.name;
        EXPECT_EQ(number(n)->geometry(), c.last) << c.name;
        EXPECT_EQ(number(n)->text(), QStringLiteral(" %1 ").arg(n));
        // Control 0 of the number array exists but stays hidden, so the visible numbers start at
        // index 1.
        EXPECT_FALSE(number(0)->isVisible());
        EXPECT_EQ(maxBox(9)->geometry(), c.lastMax) << c.name;
        EXPECT_EQ(chooser(6)->textColor(), c.seventh) << c.name;
        EXPECT_TRUE(control<QFrame>(w.get(), "Shape1")->geometry().contains(number(n)->geometry()));
    }
    struct Caption {
        Button3D* b;
        const char* text;
        QColor colour;
    };
    for (const Caption& c : {Caption{button("Command3D4"), "Kiválaszt", QColor(0, 0, 255)},
                             Caption{button("Command3D3"), "Töröl", QColor(0, 0, 0)},
                             Caption{button("Command3D6"), "Kijel. ment", QColor(0, 128, 128)},
                             Caption{button("Command3D7"), "Kijel. vissza", QColor(0, 128, 128)},
                             Caption{button("Command3D5"), "Segít", QColor(255, 0, 255)},
                             Caption{button("Command3D1"), "Mégsem", QColor(255, 0, 0)}}) {
        EXPECT_EQ(c.b->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.b->textColor(), c.colour) << c.text;
    }
    EXPECT_EQ(chooser(9)->text(), QStringLiteral("tizedik"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("MIN   MAX"));
}

TEST_F(ValasztTest, OnlyTheWheelsNumbersCanBeMarked) {
    EXPECT_TRUE(number(20)->isEnabled());
    EXPECT_EQ(number(20)->textColor(), QColor(Qt::black));
    // styleOf is 2 for a number in use and 0 for one that is not.
    EXPECT_EQ(w->styleOf(20), 2);
    EXPECT_FALSE(number(21)->isEnabled());
    EXPECT_EQ(number(21)->textColor(), kGrey);
    EXPECT_EQ(w->styleOf(21), 0);
    // Calling the handler directly for 21 still changes nothing, since the handler itself refuses
    // numbers that are not in use.
    w->Command3D2_Click(21);
    EXPECT_EQ(state.marked[21], 0);
    EXPECT_EQ(label("Label1")->text(), "");

    mark(3, {7, 8});
    EXPECT_EQ(number(7)->textColor(), QColor(255, 0, 0));
    // Size labels start at index 0, so group 3's size shows in groupSize(2).
    EXPECT_EQ(groupSize(2)->text(), "2");
    EXPECT_EQ(label("Label1")->text(), " 2");
    // Moving 7 to group 1 turns it black and drops group 3 to one number.
    mark(1, {7});
    EXPECT_EQ(number(7)->textColor(), QColor(Qt::black));
    EXPECT_EQ(groupSize(2)->text(), "1");
    EXPECT_EQ(label("Label1")->text(), " 1");

    minBox(0)->setText("3");
    // Töröl clears every mark, every group size and the limit boxes.
    button("Command3D3")->click();
    EXPECT_EQ(state.marked[8], 0);
    EXPECT_EQ(groupSize(2)->text(), "");
    EXPECT_EQ(minBox(0)->text(), "");
    EXPECT_EQ(number(8)->textColor(), QColor(Qt::black));
}

TEST_F(ValasztTest, KivalasztNamesTheFirstBadGroupOrAppliesAndLeaves) {
    mark(1, {1, 2});
    minBox(0)->setText("1");
    maxBox(0)->setText("3");  // group of two numbers
    button("Command3D4")->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The message names the first group that fails, counted from 1: a maximum of 3 exceeds the
    // group's two numbers.
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hibás adat összefüggés az 1. csoportban !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2010"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(mainWindow.isEnabled());
    // A failed check leaves the form open and the main window disabled, and nothing is written
    // into the state.
    EXPECT_EQ(state.groupsMarked, 0);

    maxBox(0)->setText("2");
    button("Command3D4")->click();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    // Valid limits are written back into the boxes with a leading blank.
    EXPECT_EQ(minBox(0)->text(), " 1");
    EXPECT_EQ(minBox(1)->text(), "");  // MAX 0: emptied
    // The state arrays are indexed by group from 1, so box 0 feeds groupMin[1] and groupMax[1].
    EXPECT_EQ(state.groupMin[1], 1);
    EXPECT_EQ(state.groupMax[1], 2);
    EXPECT_EQ(state.groupsMarked, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(ValasztTest, MegsemCloseBoxAndSegitLeaveTheMarks) {
    mark(2, {5});
    // Segít only calls the viewer callback; the form stays open.
    button("Command3D5")->click();
    EXPECT_EQ(viewerShown, 1);
    EXPECT_TRUE(w->isVisible());
    button("Command3D1")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(state.groupSet[2][5], 1);
    // Leaving by Mégsem keeps the marks in the state but sets no groups as applied.
    EXPECT_EQ(state.groupsMarked, 0);

    w->show();
    mainWindow.setEnabled(false);
    // Closing the window by its close box re-enables the main window just as Mégsem does.
    w->close();
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(state.marked[5], 1);
}

TEST_F(ValasztTest, SavedMarkingRestoresAndAShortFileStopsAtItsEnd) {
    mark(3, {7});
    mark(10, {12});
    const QString file = folder.file("kijel5.txt");
    dialogs.fileAnswer = file;
    button("Command3D6")->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& save = dialogs.fileRequests[0];
    EXPECT_TRUE(save.save);
    EXPECT_TRUE(save.overwritePrompt);
    EXPECT_EQ(save.fileName, "kijel5.txt");
    EXPECT_EQ(save.folder, folder.path());
    EXPECT_EQ(save.filter, "Minden(*.*)|*.*|Text(*.txt)|*.txt");
    EXPECT_EQ(save.defaultExt, "txt");
    const std::string bytes = readBytes(file);
    // Each line holds a number, its mark flag and its group counted from 0, with 10 for no group.
    // Number 7 in group 3 gives " 7  1  2 ", 12 in group 10 gives " 12  1  9 ", and unmarked 1
    // gives " 1  0  10 ".
    EXPECT_EQ(bytes.substr(0, 30), " 1  0  10 \r\n 2  0  10 \r\n 3  0 ");
    EXPECT_NE(bytes.find("\r\n 7  1  2 \r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n 12  1  9 \r\n"), std::string::npos);
    // One line per number 1..90, whatever the form's own count of numbers.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 90);

    button("Command3D3")->click();
    // The max box is filled after Töröl so that the restore can be seen emptying it.
    maxBox(0)->setText("2");
    button("Command3D7")->click();
    EXPECT_FALSE(dialogs.fileRequests.back().save);
    EXPECT_EQ(state.groupSet[3][7], 1);
    EXPECT_EQ(state.groupSet[10][12], 1);
    // Numbers in group 10 show in (0, 128, 0) after a restore.
    EXPECT_EQ(number(12)->textColor(), QColor(0, 128, 0));
    EXPECT_EQ(groupSize(2)->text(), "1");
    EXPECT_EQ(label("Label1")->text(), "2");
    EXPECT_EQ(maxBox(0)->text(), "");

    // Four lines only: the numbers after them stay cleared.
    writeBytes(folder.file("short.txt"), std::string(" 1  1  0 \r\n 2  0  10 \r\n 3  1  1 \r\n 4  1"));
    // The fourth line has no group field, yet number 4 is still marked; the reading simply stops
    // at the end of the file.
    dialogs.fileAnswer = folder.file("short.txt");
    button("Command3D7")->click();
    EXPECT_EQ(state.marked[1] + state.marked[3] + state.marked[4], 3);
    EXPECT_EQ(state.marked[7], 0);
    EXPECT_EQ(state.groupSet[3][7], 0);
    EXPECT_EQ(number(7)->textColor(), QColor(Qt::black));
    EXPECT_EQ(label("Label1")->text(), "3");
    EXPECT_TRUE(dialogs.messages.empty());

    // Cancelled, or a file that cannot be read: nothing changes.
    dialogs.fileAnswer = folder.file("missing.txt");
    // A missing file and then a cancelled dialog, since reset() leaves no answer; neither changes
    // the three marks.
    button("Command3D7")->click();
    dialogs.fileAnswer.reset();
    button("Command3D7")->click();
    EXPECT_EQ(state.markedCount, 3);
}

TEST_F(ValasztTest, FailedSaveSaysSo) {
    writeBytes(folder.file("afile"), std::string("x"));
    // A path under a regular file cannot be created, so the save fails.
    dialogs.fileAnswer = folder.file("afile") + "/kijel5.txt";
    button("Command3D6")->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Hiba a " + *dialogs.fileAnswer + " mentésekor - sikertelen mentés !");
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2010"));
}

}  // namespace
}  // namespace wheelfilter
