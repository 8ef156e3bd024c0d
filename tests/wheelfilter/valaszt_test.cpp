#include "wheelfilter/bandsieve/valaszt.h"

#include <QFrame>
#include <gtest/gtest.h>

#include "../support/window_support.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"

namespace wheelfilter {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;

const QColor kGrey(224, 224, 224);

// A form as "Kijelöl" leaves it, over a wheel of the numbers 1..20, with a
// plain stand-in main window and every dialog answered by the test.
class ValasztTest : public ::testing::Test {
protected:
    void SetUp() override { open(FormKind::Lotto5); }

    void open(FormKind kind) {
        for (int n = 1; n <= 20; ++n) state.used[n] = 1;
        w = std::make_unique<Valaszt>(state, kind, &mainWindow, [this] { ++viewerShown; });
        w->Form_Load();
        w->show();
        mainWindow.setEnabled(false);
    }
    void mark(int group, std::initializer_list<int> numbers) {
        w->Option3D1[group - 1]->click();
        for (int n : numbers) w->Command3D2[n]->click();
    }

    test::DialogAnswers dialogs;
    test::ProgramFolderScope folder;
    BandMarking state;
    QWidget mainWindow;
    std::unique_ptr<Valaszt> w;
    int viewerShown = 0;
};

TEST_F(ValasztTest, EachFormIsBuiltFromItsOwnGeometry) {
    struct Case {
        FormKind kind;
        const char* name;
        QString title;
        int width, height;
        QRect first, last;  // number 1 and number N
        QRect firstChooser, lastMax, kivalaszt, megsem;
        QColor seventh;
    };
    const QString stamp = QStringLiteral("Velmoro-Soft/2010");
    for (const Case& c : {
             Case{FormKind::Keno, "valaszt", " Csoportok kijelölése" + QString(15, ' ') + stamp, 5820, 6240,
                  twipsRect(500, 180, 360, 345), twipsRect(1960, 180 + 365 * 15, 360, 345),
                  twipsRect(2760, 630, 1275, 255), twipsRect(4740, 600 + 9 * 420, 375, 315),
                  twipsRect(2820, 5010, 1305, 345), twipsRect(4320, 5790, 1305, 345), QColor(0, 192, 192)},
             Case{FormKind::Lotto5, "valaszt5", "  Csoportok kijelölése" + QString(63, ' ') + stamp, 9000, 5460,
                  twipsRect(975, 315, 345, 345), twipsRect(4215, 315 + 360 * 8, 345, 345),
                  twipsRect(5760, 810, 1275, 255), twipsRect(7740, 780 + 9 * 420, 375, 315),
                  twipsRect(615, 3885, 1410, 375), twipsRect(3780, 4875, 1410, 375), QColor(0, 192, 192)},
             Case{FormKind::Lotto6, "valaszt6", "  Csoportok kijelölése" + QString(22, ' ') + stamp, 6615, 5025,
                  twipsRect(470, 495, 350, 350), twipsRect(105 + 365 * 3, 495 + 365 * 6, 350, 350),
                  twipsRect(3510, 600, 1275, 255), twipsRect(5490, 570 + 9 * 420, 375, 315),
                  twipsRect(270, 3360, 1305, 375), twipsRect(1770, 4335, 1305, 375), QColor(0, 255, 255)},
         }) {
        open(c.kind);
        const int n = formSpec(c.kind).numbers;
        EXPECT_EQ(w->objectName(), c.name);
        EXPECT_EQ(w->windowTitle(), c.title);
        EXPECT_EQ(w->size(), twipsRect(0, 0, c.width, c.height).size()) << c.name;
        EXPECT_EQ(w->Command3D2[1]->geometry(), c.first) << c.name;
        EXPECT_EQ(w->Command3D2[n]->geometry(), c.last) << c.name;
        EXPECT_EQ(w->Command3D2[n]->text(), QStringLiteral(" %1 ").arg(n));
        EXPECT_FALSE(w->Command3D2[0]->isVisible());
        EXPECT_EQ(w->Option3D1[0]->geometry(), c.firstChooser) << c.name;
        EXPECT_EQ(w->Text2[9]->geometry(), c.lastMax) << c.name;
        EXPECT_EQ(w->Command3D4->geometry(), c.kivalaszt) << c.name;
        EXPECT_EQ(w->Command3D1->geometry(), c.megsem) << c.name;
        EXPECT_EQ(w->Option3D1[6]->textColor(), c.seventh) << c.name;
        EXPECT_TRUE(w->Shape1->geometry().contains(w->Command3D2[n]->geometry()));
    }
    struct Caption {
        Button3D* b;
        const char* text;
        QColor colour;
    };
    for (const Caption& c : {Caption{w->Command3D4, "Kiválaszt", QColor(0, 0, 255)},
                             Caption{w->Command3D3, "Töröl", QColor(0, 0, 0)},
                             Caption{w->Command3D6, "Kijel. ment", QColor(0, 128, 128)},
                             Caption{w->Command3D7, "Kijel. vissza", QColor(0, 128, 128)},
                             Caption{w->Command3D5, "Segít", QColor(255, 0, 255)},
                             Caption{w->Command3D1, "Mégsem", QColor(255, 0, 0)}}) {
        EXPECT_EQ(c.b->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.b->textColor(), c.colour) << c.text;
    }
    EXPECT_EQ(w->Option3D1[9]->text(), QStringLiteral("tizedik"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("MIN   MAX"));
}

TEST_F(ValasztTest, OnlyTheWheelsNumbersCanBeMarked) {
    EXPECT_TRUE(w->Command3D2[20]->isEnabled());
    EXPECT_EQ(w->Command3D2[20]->textColor(), QColor(Qt::black));
    EXPECT_EQ(w->styleOf(20), 2);
    EXPECT_FALSE(w->Command3D2[21]->isEnabled());
    EXPECT_EQ(w->Command3D2[21]->textColor(), kGrey);
    EXPECT_EQ(w->styleOf(21), 0);
    w->Command3D2_Click(21);
    EXPECT_EQ(state.marked[21], 0);
    EXPECT_EQ(w->Label1->text(), "");

    mark(3, {7, 8});
    EXPECT_EQ(w->Command3D2[7]->textColor(), QColor(255, 0, 0));
    EXPECT_EQ(w->Label4[2]->text(), "2");
    EXPECT_EQ(w->Label1->text(), " 2");
    mark(1, {7});
    EXPECT_EQ(w->Command3D2[7]->textColor(), QColor(Qt::black));
    EXPECT_EQ(w->Label4[2]->text(), "1");
    EXPECT_EQ(w->Label1->text(), " 1");

    w->Text1[0]->setText("3");
    w->Command3D3->click();
    EXPECT_EQ(state.marked[8], 0);
    EXPECT_EQ(w->Label4[2]->text(), "");
    EXPECT_EQ(w->Text1[0]->text(), "");
    EXPECT_EQ(w->Command3D2[8]->textColor(), QColor(Qt::black));
}

TEST_F(ValasztTest, KivalasztNamesTheFirstBadGroupOrAppliesAndLeaves) {
    mark(1, {1, 2});
    w->Text1[0]->setText("1");
    w->Text2[0]->setText("3");  // group of two numbers
    w->Command3D4->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hibás adat összefüggés az 1. csoportban !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2010"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(state.groupsMarked, 0);

    w->Text2[0]->setText("2");
    w->Command3D4->click();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(w->Text1[0]->text(), " 1");
    EXPECT_EQ(w->Text1[1]->text(), "");  // MAX 0: emptied
    EXPECT_EQ(state.groupMin[1], 1);
    EXPECT_EQ(state.groupMax[1], 2);
    EXPECT_EQ(state.groupsMarked, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(ValasztTest, MegsemCloseBoxAndSegitLeaveTheMarks) {
    mark(2, {5});
    w->Command3D5->click();
    EXPECT_EQ(viewerShown, 1);
    EXPECT_TRUE(w->isVisible());
    w->Command3D1->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(state.groupSet[2][5], 1);
    EXPECT_EQ(state.groupsMarked, 0);

    w->show();
    mainWindow.setEnabled(false);
    w->close();
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(state.marked[5], 1);
}

TEST_F(ValasztTest, SavedMarkingRestoresAndAShortFileStopsAtItsEnd) {
    mark(3, {7});
    mark(10, {12});
    const QString file = folder.file("kijel5.txt");
    dialogs.fileAnswer = file;
    w->Command3D6->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& save = dialogs.fileRequests[0];
    EXPECT_TRUE(save.save);
    EXPECT_TRUE(save.overwritePrompt);
    EXPECT_EQ(save.fileName, "kijel5.txt");
    EXPECT_EQ(save.folder, folder.path());
    EXPECT_EQ(save.filter, "Minden(*.*)|*.*|Text(*.txt)|*.txt");
    EXPECT_EQ(save.defaultExt, "txt");
    const std::string bytes = readBytes(file);
    EXPECT_EQ(bytes.substr(0, 30), " 1  0  10 \r\n 2  0  10 \r\n 3  0 ");
    EXPECT_NE(bytes.find("\r\n 7  1  2 \r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n 12  1  9 \r\n"), std::string::npos);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 90);

    w->Command3D3->click();
    w->Text2[0]->setText("2");
    w->Command3D7->click();
    EXPECT_FALSE(dialogs.fileRequests.back().save);
    EXPECT_EQ(state.groupSet[3][7], 1);
    EXPECT_EQ(state.groupSet[10][12], 1);
    EXPECT_EQ(w->Command3D2[12]->textColor(), QColor(0, 128, 0));
    EXPECT_EQ(w->Label4[2]->text(), "1");
    EXPECT_EQ(w->Label1->text(), "2");
    EXPECT_EQ(w->Text2[0]->text(), "");

    // Four lines only: the numbers after them stay cleared.
    writeBytes(folder.file("short.txt"), std::string(" 1  1  0 \r\n 2  0  10 \r\n 3  1  1 \r\n 4  1"));
    dialogs.fileAnswer = folder.file("short.txt");
    w->Command3D7->click();
    EXPECT_EQ(state.marked[1] + state.marked[3] + state.marked[4], 3);
    EXPECT_EQ(state.marked[7], 0);
    EXPECT_EQ(state.groupSet[3][7], 0);
    EXPECT_EQ(w->Command3D2[7]->textColor(), QColor(Qt::black));
    EXPECT_EQ(w->Label1->text(), "3");
    EXPECT_TRUE(dialogs.messages.empty());

    // Cancelled, or a file that cannot be read: nothing changes.
    dialogs.fileAnswer = folder.file("missing.txt");
    w->Command3D7->click();
    dialogs.fileAnswer.reset();
    w->Command3D7->click();
    EXPECT_EQ(state.markedCount, 3);
}

TEST_F(ValasztTest, FailedSaveSaysSo) {
    writeBytes(folder.file("afile"), std::string("x"));
    dialogs.fileAnswer = folder.file("afile") + "/kijel5.txt";
    w->Command3D6->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Hiba a " + *dialogs.fileAnswer + " mentésekor - sikertelen mentés !");
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2010"));
}

}  // namespace
}  // namespace wheelfilter
