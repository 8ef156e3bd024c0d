/*
 * Tests the Kiertekel window through WindowTest, clicking its buttons by object name and checking
 * captions, labels, list contents, files and messages. A stubbed dialogs object answers file
 * dialogs from a queue and records file requests and messages, so each click that opens a dialog
 * is preceded by the answer it will consume. A wheel is loaded, an output file is chosen, and then
 * either filter splits the rows into a kept list and a left-out list and writes the kept rows. The
 * filters read the group sets and limits in the fixture's BandMarking; the marking form fills them
 * through the window, and applyGroups writes them directly.
 */
#include "wheelfilter/bandsieve/kiertekel.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QRadioButton>

#include "../support/window_test.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/seged.h"
#include "common/ui/widgets.h"
#include "wheelfilter/bandsieve/valaszt.h"

namespace wheelfilter {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;

using Lines = std::vector<std::string>;

// Rows of 5 numbers; 1..3 will be group 1, 40..42 group 2.
const std::string kWheel =
    "\"01 02 03 04 05\"\r\n 01 40 77 78 79\r\n07 08 09 10 11 \r\n40 41 42 43 44\r\n01 02 40 41 90\r\n";

// The window works on this fixture's state, so the groups written into state are the ones the
// filters and the marking form see.
class KiertekelTest : public test::WindowTest<Kiertekel> {
protected:
    void SetUp() override {
        make(state);
        w->show();
    }

    // The file answer must be queued before the click: the open dialog behind Command3D7 takes it
    // from the front of the queue.
    void load(const QString& name, const std::string& bytes) {
        dialogs.fileAnswers.push_back(writeFile(name, bytes));
        button("Command3D7")->click();
    }
    // Command3D5 opens a save dialog; the path queued here becomes the filtered file.
    void chooseOutput(const QString& name) {
        dialogs.fileAnswers.push_back(folder.file(name));
        button("Command3D5")->click();
    }
    // Groups as a marking form leaves them after "Kiválaszt".
    void applyGroups() {
        // Group 1 holds 1..3 with at most 2, group 2 holds 40..42 with at most 5, and group 3 is
        // empty with at most 5. Every minimum stays 0. groupsMarked set to 1 is what lets the
        // filters run at all.
        for (int n : {1, 2, 3})
            state.groupSet[1][n] = 1;
        for (int n : {40, 41, 42})
            state.groupSet[2][n] = 1;
        state.groupMax[1] = 2;
        state.groupMax[2] = 5;
        state.groupMax[3] = 5;
        state.groupsMarked = 1;
    }
    // Index 0 is the keno option, 1 the 5-number option and 2 the 6-number option.
    QRadioButton* option(int i) const { return c<QRadioButton>(arrayName("Option1", i)); }
    // Gives an empty string when no message has been shown, so a check made before any dialog
    // still compares cleanly.
    QString lastMessage() const { return dialogs.messages.empty() ? QString() : dialogs.messages.back().text; }

    BandMarking state;
};

TEST_F(KiertekelTest, WindowShowsTheDesignedCaptionsAndHints) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Csoportosított kulcs - szűrés fájból.        Velmoro-Soft/2010"));
    struct Caption {
        QAbstractButton* b;
        const char* text;
    };
    for (const Caption& c :
         {Caption{button("Command3D4"), "Kijelöl"}, Caption{button("Command3D3"), "Csoportonkénti szűrés"},
          Caption{button("Command3D2"), "Csoportok száma szerint"}, Caption{button("Command3D7"), "Szűrendő fájl"},
          Caption{button("Command3D5"), "Szűrt fájl"}, Caption{button("Command3D1"), "Vége"},
          Caption{option(0), "kenó"}, Caption{option(1), "5"}, Caption{option(2), "6"}})
        EXPECT_EQ(c.b->text(), QString::fromUtf8(c.text));
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_EQ(label("Label5")->text(), QStringLiteral("Szám darab :"));
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("Szelvényszám :"));
    EXPECT_TRUE(c<QFrame>("Shape1")->geometry().contains(button("Command3D2")->geometry()));
    EXPECT_TRUE(c<QFrame>("Shape1")->geometry().contains(box("Text1")->geometry()));
    EXPECT_LT(list("List2")->geometry().bottom(), list("List3")->geometry().top());
    EXPECT_LT(label("Label9")->geometry().right(), list("List3")->geometry().left());

    // The enter event is sent straight to the control, so the hint panel updates without a real
    // pointer.
    const auto enter = [](QWidget* target) {
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(target, &e);
    };
    enter(list("List3"));
    EXPECT_EQ(c<Panel3D>("Panel3D1")->text(), QStringLiteral("A kihagyott kulcs-sorok (max. 32736 sor) !"));
    enter(box("Text2"));
    EXPECT_EQ(c<Panel3D>("Panel3D1")->text(), QStringLiteral("A kulcs egy-egy sora maximum hány csoportba legyen !"));
    enter(label("Label5"));  // no hint of its own: the line stays
    EXPECT_EQ(c<Panel3D>("Panel3D1")->text(), QStringLiteral("A kulcs egy-egy sora maximum hány csoportba legyen !"));
    // A move over a bare spot of the window itself, placed in twips like the layout, clears the
    // hint line.
    const QPointF bare(twipsToPixels(5200), twipsToPixels(600));
    QMouseEvent move(QEvent::MouseMove, bare, w->mapToGlobal(bare), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.get(), &move);
    EXPECT_EQ(c<Panel3D>("Panel3D1")->text(), QString());
}

TEST_F(KiertekelTest, WheelLoadShowsTheWheelAndResetsTheGroups) {
    // filenev.txt holds the last path used. The open dialog starts in its folder and with its file
    // name, with the backslashes turned into slashes.
    writeBytes(folder.file("filenev.txt"), std::string("C:\\kulcsok\\cskulcs.txt\r\n"));
    state.groupsMarked = 1;
    list("List2")->addItem(std::string("régi"));
    label("Label9")->setText("3");
    load("kulcs.txt", kWheel);

    const FileRequest& r = dialogs.fileRequests.back();
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.folder, "C:/kulcsok/");
    EXPECT_EQ(r.fileName, "cskulcs.txt");
    EXPECT_EQ(r.filter, "Minden(*.*)|*.*|Text(*.txt)|*.txt");
    // Quotes and surrounding blanks are stripped from the rows. Label3 shows the row size (5),
    // Label6 the row count (5), and Label1 the count of distinct numbers: 1..5, 7..11, 40..44,
    // 77..79 and 90 make 19.
    EXPECT_EQ(list("List1")->count(), 5);
    EXPECT_EQ(list("List1")->item(0), "01 02 03 04 05");
    EXPECT_EQ(list("List1")->item(2), "07 08 09 10 11");
    EXPECT_EQ(label("Label3")->text(), "5");
    EXPECT_EQ(label("Label1")->text(), "19");
    EXPECT_EQ(label("Label6")->text(), "5");
    EXPECT_EQ(list("List2")->count(), 0);
    EXPECT_EQ(label("Label9")->text(), "");
    EXPECT_EQ(state.groupsMarked, 0);
    EXPECT_EQ(state.used[90], 1);
    EXPECT_EQ(state.used[6], 0);
    EXPECT_EQ(w->inputPath(), folder.file("kulcs.txt"));

    // A cancelled dialog or an unreadable file leave the wheel as it is.
    dialogs.fileAnswers.push_back(std::nullopt);
    button("Command3D7")->click();
    dialogs.fileAnswers.push_back(folder.file("missing.txt"));
    button("Command3D7")->click();
    EXPECT_EQ(list("List1")->count(), 5);
    EXPECT_EQ(w->inputPath(), folder.file("kulcs.txt"));

    // An empty wheel: no rows, the row size stays.
    load("ures.txt", "");
    EXPECT_EQ(list("List1")->count(), 0);
    EXPECT_EQ(label("Label3")->text(), "5");
    EXPECT_EQ(label("Label6")->text(), "0");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(KiertekelTest, FilteredFileIsCreatedOnlyWhenItIsNotTheInput) {
    load("kulcs.txt", kWheel);
    writeBytes(folder.file("cskulcs.txt"), std::string("régi\r\n"));
    chooseOutput("cskulcs.txt");
    const FileRequest& r = dialogs.fileRequests.back();
    EXPECT_TRUE(r.save);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_EQ(r.fileName, "cskulcs.txt");
    EXPECT_EQ(r.folder, folder.path());
    // Choosing an existing file truncates it at once, and its path is stored in filenev.txt for
    // the next dialog.
    EXPECT_EQ(readBytes(folder.file("cskulcs.txt")), "");
    EXPECT_EQ(readBytes(folder.file("filenev.txt")), folder.file("cskulcs.txt").toStdString() + "\r\n");
    EXPECT_EQ(w->filteredPath(), folder.file("cskulcs.txt"));

    // The input wheel by another spelling: refused, the wheel kept whole.
    dialogs.fileAnswers.push_back(folder.path() + "/./kulcs.txt");
    button("Command3D5")->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("A szűrt fájl nem lehet azonos a szűrendő fájllal !"));
    EXPECT_EQ(dialogs.messages.back().icon, MsgIcon::Critical);
    EXPECT_EQ(readBytes(folder.file("kulcs.txt")), kWheel);
    EXPECT_EQ(w->filteredPath(), "");

    // A file that cannot be made.
    dialogs.fileAnswers.push_back(folder.file("nofolder/x.txt"));
    button("Command3D5")->click();
    EXPECT_EQ(lastMessage(), "Hiba a " + folder.file("nofolder/x.txt") + " megadásakor !");
    EXPECT_EQ(w->filteredPath(), "");

    // Cancel: the path stays empty, and the filters say so.
    dialogs.fileAnswers.push_back(std::nullopt);
    button("Command3D5")->click();
    EXPECT_EQ(w->filteredPath(), "");
    applyGroups();
    button("Command3D3")->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Nincs *szűrt fájl* (név) megadva !"));
}

TEST_F(KiertekelTest, KijelolOpensTheFittingFormAndDisablesTheWindow) {
    button("Command3D4")->click();
    // The check for an input file comes first, before any option is looked at.
    EXPECT_EQ(lastMessage(), QStringLiteral("Nincs *szürendő* fájl megadva !"));

    // This wheel holds 90, so the keno option finds no form; option "6" with row size 5 fails as
    // well, which makes the third message.
    load("kulcs.txt", kWheel);  // row size 5, holds 90
    button("Command3D4")->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Hibás típus beállítás !"));
    EXPECT_EQ(dialogs.messages.back().title, QStringLiteral("Velmoro-Soft/2010"));
    option(2)->setChecked(true);
    button("Command3D4")->click();
    EXPECT_EQ(dialogs.messages.size(), 3u);

    option(1)->setChecked(true);
    button("Command3D4")->click();
    ASSERT_NE(w->markingForm(FormKind::Lotto5), nullptr);
    Valaszt* form = w->markingForm(FormKind::Lotto5);
    EXPECT_TRUE(form->isVisible());
    // The main window stays disabled while the form is shown, and the form's Command3D1 enables it
    // again.
    EXPECT_FALSE(w->isEnabled());
    // Only the numbers that occur in the wheel can be pressed: 90 does, 6 does not.
    EXPECT_TRUE(control<Button3D>(form, arrayName("Command3D2", 90))->isEnabled());
    EXPECT_FALSE(control<Button3D>(form, arrayName("Command3D2", 6))->isEnabled());
    control<Button3D>(form, arrayName("Command3D2", 1))->click();
    control<Button3D>(form, "Command3D1")->click();
    EXPECT_TRUE(w->isEnabled());

    // The next showing finds the form as it was left.
    button("Command3D4")->click();
    EXPECT_EQ(state.marked[1], 1);
    EXPECT_EQ(control<Label>(form, "Label1")->text(), " 1");
    control<Button3D>(form, "Command3D5")->click();
    ASSERT_NE(w->viewer(), nullptr);
    EXPECT_EQ(w->viewer()->windowTitle(),
              QStringLiteral(" Segéd lista megjelenítése") + QString(12, ' ') + QStringLiteral("Velmoro-Soft/2010"));
    form->close();
    w->viewer()->hide();

    // A keno wheel of 10 numbers with "kenó".
    load("keno.txt", "01 02 03 04 05 06 07 08 09 80\r\n");
    option(0)->setChecked(true);
    button("Command3D4")->click();
    ASSERT_NE(w->markingForm(FormKind::Keno), nullptr);
    EXPECT_TRUE(w->markingForm(FormKind::Keno)->isVisible());
    w->markingForm(FormKind::Keno)->close();
}

TEST_F(KiertekelTest, BothFiltersKeepAndWriteTheirRows) {
    load("kulcs.txt", kWheel);
    chooseOutput("cskulcs.txt");
    applyGroups();

    // Text2 is the highest number of groups a row may touch. "01 40 77 78 79" and "01 02 40 41 90"
    // touch both groups and are left out, while "40 41 42 43 44" touches only group 2 and is kept.
    box("Text2")->setText("1");
    button("Command3D2")->click();  // rows touching 0 or 1 groups
    EXPECT_EQ(list("List2")->items(), (Lines{"01 02 03 04 05", "07 08 09 10 11", "40 41 42 43 44"}));
    EXPECT_EQ(list("List3")->items(), (Lines{"01 40 77 78 79", "01 02 40 41 90"}));
    EXPECT_EQ(label("Label9")->text(), "3");
    EXPECT_EQ(label("Label10")->text(), "2");
    EXPECT_EQ(readBytes(folder.file("cskulcs.txt")), "01 02 03 04 05\r\n07 08 09 10 11\r\n40 41 42 43 44\r\n");

    // Group 1 at most 2, group 2 at most 5, group 3 (empty) at most 5: row
    // size 5 reaches the sum of the maximums.
    state.groupMin[2] = 1;
    button("Command3D3")->click();
    EXPECT_EQ(list("List2")->items(), (Lines{"01 40 77 78 79", "40 41 42 43 44", "01 02 40 41 90"}));
    EXPECT_EQ(label("Label9")->text(), "3");
    EXPECT_EQ(label("Label10")->text(), "2");
    EXPECT_EQ(readBytes(folder.file("cskulcs.txt")), "01 40 77 78 79\r\n40 41 42 43 44\r\n01 02 40 41 90\r\n");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(readBytes(folder.file("kulcs.txt")), kWheel);

    // A new load asks for the groups again.
    load("kulcs.txt", kWheel);
    button("Command3D2")->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Nincs csoport kijelölés !"));
}

// A wheel past the lists: the load and the filter list the first 32736
// rows and say how many they leave out; the labels and the filtered file
// take every row.
TEST_F(KiertekelTest, RowsPastTheListsAreNamed) {
    std::string wheel;
    // Every row is a complete five-number row, so the whole wheel loads: kListCapacity + 10 rows
    // in all, with 10 of them not shown.
    for (int i = 0; i < kListCapacity + 10; ++i)
        wheel += i % 2 == 0 ? "01 02 03 04 05\r\n" : "40 41 42 43 44\r\n";
    load("kulcs.txt", wheel);
    EXPECT_EQ(list("List1")->count(), kListCapacity);
    EXPECT_EQ(label("Label6")->text(), QStringLiteral("32746"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QString::fromUtf8("A listában csak az első 32736 sor fér el: összesen 32746 sor van, 10 nem látható !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2010"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);

    // Keep the rows touching no group or one: every row is kept.
    chooseOutput("cskulcs.txt");
    applyGroups();
    dialogs.messages.clear();
    // Each row holds numbers of only one group, so a limit of 1 keeps every row. The file gets all
    // of them while the list is capped.
    box("Text2")->setText("1");
    button("Command3D2")->click();
    EXPECT_EQ(list("List2")->count(), kListCapacity);
    EXPECT_EQ(list("List3")->count(), 0);
    EXPECT_EQ(label("Label9")->text(), QStringLiteral("32746"));
    EXPECT_EQ(readBytes(folder.file("cskulcs.txt")), wheel);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QString::fromUtf8("A szűrt kulcs listájában csak az első 32736 sor fér el: összesen 32746 sor van, 10 "
                                "nem látható ! A szűrt fájl minden sort tartalmaz."));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2010"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);

    // Both lists past their end: one message names both.
    wheel.clear();
    // Odd rows touch both groups, so each list gets 32737 rows, one past its capacity. The two
    // notes are joined by "\r" into one message.
    for (int i = 0; i < 2 * kListCapacity + 2; ++i)
        wheel += i % 2 == 0 ? "01 02 03 04 05\r\n" : "01 02 40 41 90\r\n";
    load("kulcs.txt", wheel);
    applyGroups();
    dialogs.messages.clear();
    button("Command3D2")->click();
    EXPECT_EQ(list("List2")->count(), kListCapacity);
    EXPECT_EQ(list("List3")->count(), kListCapacity);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QString::fromUtf8("A szűrt kulcs listájában csak az első 32736 sor fér el: összesen 32737 sor van, 1 "
                                "nem látható ! A szűrt fájl minden sort tartalmaz.\rA kihagyott sorok listájában csak "
                                "az első 32736 sor fér el: összesen 32737 sor van, 1 nem látható !"));
}

TEST_F(KiertekelTest, RunThatCannotWriteOrWouldOverwriteItsInputSaysSo) {
    load("kulcs.txt", kWheel);
    chooseOutput("cskulcs.txt");
    applyGroups();
    box("Text2")->setText("10");
    button("Command3D2")->click();
    EXPECT_EQ(label("Label9")->text(), "5");

    // The output's folder is gone: the earlier counts stay, the lists empty.
    const QString sub = folder.path() + "/sub";
    QDir().mkpath(sub);
    dialogs.fileAnswers.push_back(sub + "/out.txt");
    button("Command3D5")->click();
    QDir(sub).removeRecursively();
    button("Command3D2")->click();
    EXPECT_EQ(lastMessage(), "Hiba a " + sub + "/out.txt mentésekor - sikertelen mentés !");
    // The lists are emptied but the labels keep the counts of the last good run.
    EXPECT_EQ(list("List2")->count(), 0);
    EXPECT_EQ(label("Label9")->text(), "5");

    // The filtered wheel, refilled and loaded as the input: refused.
    chooseOutput("cskulcs.txt");
    writeBytes(folder.file("cskulcs.txt"), kWheel);
    load("cskulcs.txt", kWheel);
    applyGroups();
    button("Command3D2")->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("A szűrt fájl nem lehet azonos a szűrendő fájllal !"));
    EXPECT_EQ(readBytes(folder.file("cskulcs.txt")), kWheel);
}

TEST_F(KiertekelTest, VegeAndTheCloseBoxEndTheProgram) {
    int ended = 0;
    // The Command3D1 button and closing the window each emit endProgram once.
    QObject::connect(w.get(), &Kiertekel::endProgram, [&ended] { ++ended; });
    button("Command3D1")->click();
    w->close();
    EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace wheelfilter
