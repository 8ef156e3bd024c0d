/*
 * Drives the Hatos window through its button handlers against a scratch folder, checking the store
 * of subset counts, the marker file holding the newest added draw serial, the most-drawn lists and
 * every message box an action raises. Each test builds the window with start, mostly on a shrunken
 * pool so the store stays small, and most then call rebuild, because adding, listing and scanning
 * all refuse a store that was never built. Draw history goes in through keno.old, and dialogs
 * answer from dialogs.messageAnswer while recording what was shown. Forked children holding store
 * locks, and fault hooks that stop or kill an add at a chosen step, test how the window shares the
 * store with other copies and recovers from interrupted writes.
 */
#include "kenosets/shared/hatos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <deque>
#include <random>
#include <stdexcept>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../support/window_test.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/busy.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/numberedlist.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "kenosets/countstore.h"
#include "kenosets/shared/inputbox.h"
#include "store_children.h"
#include "store_fixture.h"

namespace kenosets {
namespace {

using namespace suite::ui;
using kenosets::test::childStatus;
using kenosets::test::drawLine;
using kenosets::test::firstNumbers;
using kenosets::test::HeldChild;
using kenosets::test::Hook;
using kenosets::test::killAtStep;
using kenosets::test::pauseAt;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;
using Lines = std::vector<std::string>;

// quintfinder and hatos on pools small enough for a test: 26334 5-sets,
// 74613 6-sets.
CountMember smallFive() {
    // Copies the five-set member and shrinks its pool to 22, so the store holds C(22,5) = 26334
    // records.
    CountMember m = kQuintfinder;
    m.pool = 22;
    return m;
}
CountMember smallSix() {
    // The same for six-sets: C(22,6) = 74613 records.
    CountMember m = kHatos;
    m.pool = 22;
    return m;
}

std::string historyBytes(const Lines& lines) {
    // Ends every line with CRLF, the form the history and list files are compared in; an empty
    // vector gives an empty string.
    std::string bytes;
    for (const std::string& l : lines)
        bytes += l + "\r\n";
    return bytes;
}

// Answers the input boxes in turn and records what they asked.
class InputAnswers {
public:
    InputAnswers() {
        // Records every request before answering, so prompts can be checked even after the answers
        // run out; with none left it returns a null QString, which the window takes as a cancelled
        // box.
        setInputHook([this](const InputRequest& r) {
            asked.push_back(r);
            if (answers.empty())
                return QString();
            const QString a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    // Clears the hook on destruction so a later input box does not call into this destroyed
    // object.
    ~InputAnswers() { setInputHook({}); }
    std::deque<QString> answers;
    std::vector<InputRequest> asked;
};

class HatosTest : public suite::ui::test::WindowTest<Hatos> {
protected:
    // Tests call this again mid-test to model the next program start on the same folder's files.
    void start(const CountMember& m = smallFive()) { make(m); }
    QString label() const { return c<Label>("Label1")->text(); }
    // Ranks subsets of the window's current member, so expected record counts and set texts follow
    // whatever pool the test chose.
    SubsetRanker ranker() const { return SubsetRanker({w->member().pool, w->member().k}); }
    // The rebuild refuses unless the box is ticked; after the tick, whether it runs depends on
    // dialogs.messageAnswer for its confirmation.
    void rebuild() {
        c<CheckBox3D>("Check3D1")->setChecked(true);
        w->Command3D1_Click();
    }
    // The window reads its draw history from keno.old in the scratch folder.
    void history(const Lines& lines) { writeLines("keno.old", lines); }
    Lines rows(const char* name) const { return list(name)->items(); }
    // Only valid once a message has been shown, since back() on an empty record is undefined.
    const MessageRequest& lastMessage() const { return dialogs.messages.back(); }
};

TEST_F(HatosTest, TheTwoMembersWindows) {
    // The real quintfinder member rather than the shrunk pool, so the title shows that member's
    // own set count.
    start(kQuintfinder);
    EXPECT_EQ(w->objectName(), QStringLiteral("hatos"));
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(" Szám 5-sök statisztikája (24 040 016).") +
                                    QString(34, QLatin1Char(' ')) + QStringLiteral("Velmoro-Soft/2012"));
    const std::pair<const char*, const char*> captions[] = {
        {"Command3D1", "Ujragenerálás"}, {"Command3D2", "Begenerálás"}, {"Command3D3", "Legtöbbször"},
        {"SSCommand1", "Életút I"},      {"SSCommand4", "II"},          {"SSCommand2", "szor húzott"},
        {"SSCommand3", "Tovább"},        {"Command3D5", "Kilép"}};
    // The streamed name tells which button's caption failed.
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(c<Button3D>(name)->text(), QString::fromUtf8(caption)) << name;
    EXPECT_EQ(c<TextBox>("Text1")->text(), QStringLiteral("0"));
    EXPECT_TRUE(list("List4")->isHidden());
    EXPECT_TRUE(list("List2")->isHidden());
    EXPECT_FALSE(list("List3")->isHidden());
    EXPECT_EQ(list("List4")->toolTip(), QStringLiteral(" Click a listára, majd  L  vagy  l  megnyomására ment.  "));
    EXPECT_FALSE(c<CheckBox3D>("Check3D1")->isChecked());

    // The six-set member has a single life-path button and no count box or paging buttons, checked
    // by their absence from the widget tree.
    start(kHatos);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(" Szám 6-sok statisztikája (300 500 200).") +
                                    QString(37, QLatin1Char(' ')) + QStringLiteral("Velmoro-Soft/2012"));
    EXPECT_EQ(c<Button3D>("SSCommand1")->text(), QString::fromUtf8("Életút"));
    for (const char* absent : {"Text1", "SSCommand2", "SSCommand3", "SSCommand4"})
        EXPECT_FALSE(w->findChild<QWidget*>(QString::fromUtf8(absent))) << absent;
}

TEST_F(HatosTest, RebuildAsksForTheTickAndThenForConsent) {
    start();
    // Known store and marker contents let the test see whether the refused steps touched either
    // file.
    writeBytes(folder.file("keno5.tx5"), "old");
    writeBytes(folder.file("othet.txt"), " 9 \r\n");
    // Unticked: exactly one critical refusal, and the store keeps its bytes.
    w->Command3D1_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(lastMessage().text, QString::fromUtf8("Ha valóban törölni akar, akkor a jelölő négyzetet jelölje be !"));
    EXPECT_EQ(lastMessage().title, QStringLiteral("Velmoro-Soft/2007"));
    EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(readBytes(folder.file("keno5.tx5")), "old");

    c<CheckBox3D>("Check3D1")->setChecked(true);
    dialogs.messageAnswer = MsgResult::Cancel;
    // Ticked but the confirmation cancelled: the question shows and both files stay as they were.
    w->Command3D1_Click();
    EXPECT_EQ(lastMessage().text, QString::fromUtf8("Biztos, hogy törölni akarja a szám-ötösök állományát ?"));
    EXPECT_EQ(lastMessage().buttons, MsgButtons::OkCancel);
    EXPECT_EQ(lastMessage().icon, MsgIcon::Question);
    EXPECT_EQ(readBytes(folder.file("keno5.tx5")), "old");
    EXPECT_EQ(readBytes(folder.file("othet.txt")), " 9 \r\n");

    dialogs.messageAnswer = MsgResult::Ok;
    // Confirmed: the store becomes 26334 zero counts, the label shows that record count, and the
    // marker file is removed.
    w->Command3D1_Click();
    EXPECT_EQ(label(), QStringLiteral("26334"));
    EXPECT_EQ(readBytes(folder.file("keno5.tx5")), reference::bytesOf(reference::Counts(26334, 0)));
    EXPECT_EQ(readBytes(folder.file("othet.txt")), "<missing>");
    // The tick survives the rebuild, so a second rebuild only needs the confirmation.
    EXPECT_TRUE(c<CheckBox3D>("Check3D1")->isChecked());

    start(smallSix());
    dialogs.messageAnswer = MsgResult::Cancel;
    rebuild();
    EXPECT_EQ(lastMessage().text, QString::fromUtf8("Biztos, hogy törölni akarja a szám-hatosok állományát ?"));
}

// Each message in its own box: refusals with the critical icon and OK,
// questions with the question icon, OK and Cancel; each under its title.
TEST_F(HatosTest, EachMessageShowsItsTitleIconAndButtons) {
    start();
    dialogs.messageAnswer = MsgResult::Cancel;
    const QString store = QStringLiteral("Velmoro-Soft/2007");
    const QString lifePath = QStringLiteral("Velmoro-Soft/2012");
    // A pointer-to-member table lets one loop drive each handler; title refers to the two local
    // strings, which outlive the table.
    const struct {
        void (Hatos::*action)();
        const char* text;
        const QString& title;
        MsgIcon icon;
        MsgButtons buttons;
    } noStore[] = {
        {&Hatos::Command3D2_Click, "Nincs a számötös állomány begenerálva !\rIndítsa először az *Ujragenerálást* !",
         store, MsgIcon::Critical, MsgButtons::Ok},
        {&Hatos::Command3D1_Click, "Ha valóban törölni akar, akkor a jelölő négyzetet jelölje be !", store,
         MsgIcon::Critical, MsgButtons::Ok},
        {&Hatos::SSCommand1_Click, "Nincs számötös kiválasztva !", lifePath, MsgIcon::Critical, MsgButtons::Ok},
    };
    // With no store and nothing selected each handler refuses; the life-path refusal carries the
    // other title.
    for (const auto& m : noStore) {
        (w.get()->*m.action)();
        EXPECT_EQ(lastMessage().text, QString::fromUtf8(m.text));
        EXPECT_EQ(lastMessage().title, m.title) << m.text;
        EXPECT_EQ(lastMessage().icon, m.icon) << m.text;
        EXPECT_EQ(lastMessage().buttons, m.buttons) << m.text;
    }

    dialogs.messageAnswer = MsgResult::Ok;
    // Builds the store so the remaining handlers reach their confirmation questions; each is
    // cancelled, so none changes anything.
    rebuild();
    dialogs.messageAnswer = MsgResult::Cancel;
    // The drawn-times question quotes this count.
    c<TextBox>("Text1")->setText(QStringLiteral("7"));
    const struct {
        void (Hatos::*action)();
        const char* text;
    } questions[] = {
        {&Hatos::Command3D1_Click, "Biztos, hogy törölni akarja a szám-ötösök állományát ?"},
        {&Hatos::Command3D2_Click, "Biztos, hogy a BEGENERÁLÁST akarja ?"},
        {&Hatos::Command3D3_Click, "Biztos, hogy a LEGTÖBBET húzottakat akarja ?"},
        {&Hatos::SSCommand2_Click, "Biztos, hogy a 7-szor húzottakat akarja ?"},
    };
    for (const auto& m : questions) {
        (w.get()->*m.action)();
        EXPECT_EQ(lastMessage().text, QString::fromUtf8(m.text));
        EXPECT_EQ(lastMessage().title, store) << m.text;
        EXPECT_EQ(lastMessage().icon, MsgIcon::Question) << m.text;
        EXPECT_EQ(lastMessage().buttons, MsgButtons::OkCancel) << m.text;
    }

    dialogs.messageAnswer = MsgResult::Ok;
    // A confirmed add on a built store with no keno.old reports the missing history.
    w->Command3D2_Click();  // no history
    EXPECT_EQ(lastMessage().text, QString::fromUtf8("Nem találom a KENO.OLD file-t !"));
    EXPECT_EQ(lastMessage().title, store);
    EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(lastMessage().buttons, MsgButtons::Ok);
}

TEST_F(HatosTest, ARebuildThatCannotWriteSaysSo) {
    start();
    // A directory with a child at the store's path cannot be replaced by a file, so the rebuild's
    // save fails.
    QDir(folder.path()).mkpath(QStringLiteral("KENO5.TX5/in the way"));
    rebuild();
    // A failed rebuild leaves the label empty instead of showing a record count.
    EXPECT_EQ(label(), QString());
    EXPECT_EQ(lastMessage().text, QStringLiteral("Hiba a ") + folder.file("KENO5.TX5") +
                                      QString::fromUtf8(" mentésekor - sikertelen mentés !"));
}

TEST_F(HatosTest, AddDrawsChecksTheStoreAsksAndCounts) {
    start();
    // Before any rebuild the add is refused with that single message.
    w->Command3D2_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(lastMessage().text,
              QString::fromUtf8("Nincs a számötös állomány begenerálva !\rIndítsa először az *Ujragenerálást* !"));
    EXPECT_EQ(lastMessage().title, QStringLiteral("Velmoro-Soft/2007"));

    rebuild();
    // Two draws with serials 1 and 2.
    history({drawLine(1, firstNumbers(1)), drawLine(2, firstNumbers(3))});
    dialogs.messageAnswer = MsgResult::Cancel;
    w->Command3D2_Click();
    EXPECT_EQ(lastMessage().text, QString::fromUtf8("Biztos, hogy a BEGENERÁLÁST akarja ?"));
    // Cancelled: no marker is written.
    EXPECT_EQ(readBytes(folder.file("othet.txt")), "<missing>");

    dialogs.messageAnswer = MsgResult::Ok;
    const std::size_t asked = dialogs.messages.size();
    w->Command3D2_Click();
    EXPECT_EQ(dialogs.messages.size(), asked + 1);  // the question only
    EXPECT_EQ(label(), QStringLiteral("0002"));
    EXPECT_EQ(readBytes(folder.file("othet.txt")), " 2 \r\n");
    reference::Counts expected(26334, 0);
    // The expected counts come from the reference model applied to the same two lines over a
    // zeroed five-set store of pool 22.
    reference::addDraws(expected, {drawLine(1, firstNumbers(1)), drawLine(2, firstNumbers(3))}, 0, 22, 5);
    EXPECT_EQ(readBytes(folder.file("keno5.tx5")), reference::bytesOf(expected));

    // Again: the marker shows first, nothing is counted twice.
    w->Command3D2_Click();
    EXPECT_EQ(readBytes(folder.file("keno5.tx5")), reference::bytesOf(expected));
    EXPECT_EQ(label(), QStringLiteral("0002"));
}

TEST_F(HatosTest, AddDrawsWithoutTheHistoryEndsTheProgram) {
    // The six-set member uses hathet.txt as its marker.
    start(smallSix());
    rebuild();
    QSignalSpy ended(w.get(), &Hatos::endProgram);
    writeBytes(folder.file("hathet.txt"), " 7 \r\n");
    // With the history missing the program ends through endProgram, the label shows the marker's
    // serial as read, unpadded, and the marker is untouched.
    w->Command3D2_Click();
    EXPECT_EQ(lastMessage().text, QString::fromUtf8("Nem találom a KENO.OLD file-t !"));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(label(), QStringLiteral("7"));
    EXPECT_EQ(readBytes(folder.file("hathet.txt")), " 7 \r\n");
}

// The history is found whatever the letter case of its name.
TEST_F(HatosTest, KenoOldInCapitals) {
    start();
    rebuild();
    // Written directly in capitals instead of through history(), which uses lowercase.
    writeBytes(folder.file("KENO.OLD"), historyBytes({drawLine(4, firstNumbers(1))}));
    w->Command3D2_Click();
    EXPECT_EQ(readBytes(folder.file("othet.txt")), " 4 \r\n");
}

// A failed store write is shown and leaves the marker where it was.
TEST_F(HatosTest, AFailedAddLeavesTheMarker) {
    start();
    rebuild();
    history({drawLine(1, firstNumbers(1))});
    // A directory at the marker's path makes the marker write fail; the store must keep its
    // pre-add bytes, so store and marker stay consistent.
    QDir(folder.path()).mkpath(QStringLiteral("othet.txt/in the way"));
    const std::string before = readBytes(folder.file("keno5.tx5"));
    w->Command3D2_Click();
    EXPECT_EQ(lastMessage().text, QStringLiteral("Hiba a ") + folder.file("othet.txt") +
                                      QString::fromUtf8(" mentésekor - sikertelen mentés !"));
    EXPECT_EQ(readBytes(folder.file("keno5.tx5")), before);
}

// While draws are added the other actions and the end button wait; the
// program ends once the store is whole.
TEST_F(HatosTest, OtherActionsWaitForAnAdd) {
    start();
    rebuild();
    history({drawLine(1, firstNumbers(1))});
    QSignalSpy ended(w.get(), &Hatos::endProgram);
    bool sawBusy = false;
    std::size_t messagesDuring = 0;
    // A zero-delay timer fires only when the event loop turns, which here happens inside the add's
    // own processing, as sawBusy confirms.
    QTimer::singleShot(0, w.get(), [&] {
        sawBusy = w->isBusy();
        messagesDuring = dialogs.messages.size();
        // Clicks made during the add must be dropped silently: no message, no scan, no rebuild and
        // no end yet.
        w->Command3D3_Click();
        w->Command3D1_Click();
        w->Command3D5_Click();
        // Turns the starting snapshot into the number of messages the three clicks raised.
        messagesDuring = dialogs.messages.size() - messagesDuring;
        EXPECT_EQ(ended.count(), 0);
    });
    w->Command3D2_Click();
    EXPECT_TRUE(sawBusy);
    EXPECT_EQ(messagesDuring, 0u);
    // The end request made during the add takes effect once the add is done, exactly once.
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(readBytes(folder.file("othet.txt")), " 1 \r\n");
}

// Another running copy holds the store while it changes it: this copy's
// rebuild and add say so and change nothing, and its reading waits for it
// (here not at all) and then says so too, writing no list. While another
// copy reads the store, this one reads beside it, and its changes are
// refused as the store is being read.
TEST_F(HatosTest, ACopyChangingTheStoreKeepsTheOtherCopyFromChangingIt) {
    start();
    rebuild();
    history({drawLine(1, firstNumbers(1))});
    // A read wait that returns false makes the scan give up at once instead of waiting for the
    // other copy.
    w->setReadWait([] { return false; });
    const std::string before = readBytes(folder.file("keno5.tx5"));
    // The same store and marker paths the window uses, so locks taken here conflict with its own.
    const StoreFiles files(toPath(folder.file("keno5.tx5")), toPath(folder.file("othet.txt")));
    const QString inUse = QString::fromUtf8(
        "A számötös állományt most egy másik futó program módosítja !\rPróbálja újra, ha az végzett !");
    {
        // Holds the change lock as another copy would, until the end of this block.
        const StoreLock other(files);
        ASSERT_TRUE(other.held());
        // The add, rebuild and most-drawn scan each refuse with the same message and change no
        // file.
        for (auto handler : {&Hatos::Command3D2_Click, &Hatos::Command3D1_Click, &Hatos::Command3D3_Click}) {
            (w.get()->*handler)();
            EXPECT_EQ(lastMessage().text, inUse);
            EXPECT_EQ(lastMessage().title, QStringLiteral("Velmoro-Soft/2007"));
            EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
            EXPECT_EQ(readBytes(folder.file("keno5.tx5")), before);
            EXPECT_EQ(readBytes(folder.file("othet.txt")), "<missing>");
        }
        EXPECT_EQ(readBytes(folder.file("legt5s.txt")), "<missing>");
    }
    {
        // Holding a read share: the scan runs beside it, but changing actions are refused with the
        // being-read message.
        const StoreReading other(files, [] { return false; });
        ASSERT_TRUE(other.ready());
        w->Command3D3_Click();
        EXPECT_EQ(lastMessage().text, QString::fromUtf8("Biztos, hogy a LEGTÖBBET húzottakat akarja ?"));
        // On the fresh store every one of the 26334 records counts zero, giving one distribution
        // row.
        EXPECT_EQ(readBytes(folder.file("legt5s.txt")), " 00   26334\r\n");
        for (auto handler : {&Hatos::Command3D2_Click, &Hatos::Command3D1_Click}) {
            (w.get()->*handler)();
            EXPECT_EQ(lastMessage().text, QString::fromUtf8("A számötös állományt most egy másik futó program olvassa "
                                                            "!\rPróbálja újra, ha az végzett !"));
            EXPECT_EQ(readBytes(folder.file("keno5.tx5")), before);
        }
    }

    // The six-set member has its own store and marker, and its lock message names the six-set
    // store.
    start(smallSix());
    rebuild();
    EXPECT_EQ(lastMessage().text, QString::fromUtf8("Biztos, hogy törölni akarja a szám-hatosok állományát ?"));
    const StoreLock sixes(StoreFiles(toPath(folder.file("keno6.tx6")), toPath(folder.file("hathet.txt"))));
    w->Command3D2_Click();
    EXPECT_EQ(lastMessage().text, QString::fromUtf8("A számhatos állományt most egy másik futó program módosítja "
                                                    "!\rPróbálja újra, ha az végzett !"));
}

// A copy that dies while it adds draws can hold the store a moment longer,
// until the system has closed its files (here it stays stopped half way,
// its journal beside the store). The most-drawn scan then waits for it:
// told to wait no longer it refuses and writes no list; while it waits the
// copy dies, and it lists the counts as the next start leaves them, the
// add undone, never the half-added ones.
TEST_F(HatosTest, ReadingWaitsForACopyThatDiesAddingDraws) {
    CountMember m = smallFive();
    m.pool = 30;  // 142,506 records
    start(m);
    rebuild();
    const Lines lines = {drawLine(1, firstNumbers(1)), drawLine(2, firstNumbers(5))};
    history(lines);
    const StoreFiles files(toPath(folder.file("keno5.tx5")), toPath(folder.file("othet.txt")));
    // The child takes the change lock, starts a patch add of both draws and stops at the halfway
    // step, still holding the lock with a half-written store and its journal.
    HeldChild adder([&](const HeldChild::Pause& pause) {
        Hook stop = pauseAt(StoreStep::PatchHalfway, pause);
        const StoreLock lock(files);
        suite::QuietObserver quiet;
        addDraws(files, lock, ranker(), lines, quiet, {AddWay::Patch, &stop});
    });
    // If the child never reached the pause the checks are skipped and the final assertion fails
    // once the child is released.
    const bool halfway = adder.paused();
    if (halfway) {
        // First scan may not wait, so it refuses and writes no list.
        w->setReadWait([] { return false; });
        w->Command3D3_Click();
        EXPECT_EQ(lastMessage().text,
                  QString::fromUtf8(
                      "A számötös állományt most egy másik futó program módosítja !\rPróbálja újra, ha az végzett !"));
        EXPECT_EQ(readBytes(folder.file("legt5s.txt")), "<missing>");
        int asked = 0;
        // Second scan: the first call kills the child and asks to keep waiting; the lock frees
        // once the child's files close, so the wait is never asked again and asked stays 1.
        w->setReadWait([&] {
            if (asked++ == 0)
                adder.kill();
            return asked < 5;
        });
        const std::size_t messages = dialogs.messages.size();
        w->Command3D3_Click();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(dialogs.messages.size(), messages + 1);  // the question only
        // The reader recovers the store first: all 142506 records back at zero, the half add
        // undone.
        EXPECT_EQ(rows("List3"), Lines{" 00   142506"});
        EXPECT_EQ(readBytes(folder.file("legt5s.txt")), " 00   142506\r\n");
        // The add never reached its marker, and the earlier rebuild removed any old one.
        EXPECT_EQ(readBytes(folder.file("othet.txt")), "<missing>");
    }
    // Releases the child whether or not it paused, before the assertion can end the test.
    adder.release();
    ASSERT_TRUE(halfway);
}

// Where the folder takes no new file the store is written in place. An add
// killed there between marking the store and its last record leaves counts
// that cannot be trusted: the next start says so, and so does every action
// on the store (changing nothing, writing no list) until a rebuild. Killed
// before the mark the store is as it was; killed once every record is
// written the start finishes the add.
TEST_F(HatosTest, AnAddKilledInPlaceIsReportedUntilARebuild) {
    CountMember m = smallFive();
    m.pool = 30;
    start(m);
    rebuild();
    const std::string zeros = readBytes(folder.file("keno5.tx5"));
    const Lines lines = {drawLine(1, firstNumbers(1)), drawLine(2, firstNumbers(5))};
    history(lines);
    const StoreFiles files(toPath(folder.file("keno5.tx5")), toPath(folder.file("othet.txt")));
    const QString damaged = QString::fromUtf8(
        "A számötös állomány írása félbeszakadt, a tárolt számok nem megbízhatók !\rIndítsa az *Ujragenerálást* !");
    // How the add writes, the step at which its child is killed, and whether the next start must
    // report damage.
    struct Case {
        AddWay way;
        StoreStep at;
        bool reported;
    };
    // MarkStore comes before any change; the two halfway steps interrupt in-place writing;
    // WriteMarker follows the last record, so the start completes the add.
    const Case cases[] = {
        {AddWay::Patch, StoreStep::MarkStore, false},
        {AddWay::Patch, StoreStep::PatchHalfway, true},
        {AddWay::Rewrite, StoreStep::FreshHalfway, true},
        {AddWay::Rewrite, StoreStep::WriteMarker, false},
    };
    // With temporary files refused even the rewrite way writes in place, so a kill can leave a
    // half-written store; the guard restores the setting on any exit.
    struct NoNewFiles {
        NoNewFiles() { suite::AtomicFileWriter::refuseTemporaryFiles(true); }
        ~NoNewFiles() { suite::AtomicFileWriter::refuseTemporaryFiles(false); }
    } noNewFiles;
    for (const Case& t : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(t.way)) + " killed at " + std::to_string(static_cast<int>(t.at)));
        // Each case starts from the zeroed store, marker 0 and no lists, so no case sees another's
        // results.
        writeBytes(folder.file("keno5.tx5"), zeros);
        writeBytes(folder.file("othet.txt"), " 0 \r\n");
        QFile::remove(folder.file("legt5.txt"));
        QFile::remove(folder.file("legt5s.txt"));
        // Runs the add in a child killed at the chosen step; the test goes on only if the child
        // died by a signal.
        const int status = childStatus([&] {
            Hook kill = killAtStep(t.at);
            const StoreLock lock(files);
            suite::QuietObserver quiet;
            addDraws(files, lock, ranker(), lines, quiet, {t.way, &kill});
        });
        ASSERT_TRUE(WIFSIGNALED(status));
        dialogs.messages.clear();
        // The next start is where the add is undone, finished or reported as damage.
        start(m);
        if (!t.reported) {
            EXPECT_TRUE(dialogs.messages.empty());
            // A finished add leaves marker 2 and a changed store; an untouched one leaves marker 0
            // and the zero store.
            const bool added = t.at == StoreStep::WriteMarker;
            EXPECT_EQ(readBytes(folder.file("othet.txt")), added ? " 2 \r\n" : " 0 \r\n");
            EXPECT_EQ(readBytes(folder.file("keno5.tx5")) == zeros, !added);
            continue;
        }
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(lastMessage().text, damaged);
        EXPECT_EQ(lastMessage().title, QStringLiteral("Velmoro-Soft/2007"));
        EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
        // The damaged bytes, kept to prove that no refused action rewrites them.
        const std::string half = readBytes(folder.file("keno5.tx5"));
        // Lets the drawn-times handler get past its count to the damage check.
        c<TextBox>("Text1")->setText(QStringLiteral("1"));
        for (auto handler : {&Hatos::Command3D3_Click, &Hatos::Command3D2_Click, &Hatos::SSCommand2_Click}) {
            dialogs.messages.clear();
            (w.get()->*handler)();
            ASSERT_FALSE(dialogs.messages.empty());
            EXPECT_EQ(lastMessage().text, damaged);
        }
        // Five typed numbers let the typed life path reach the store, where it too is refused,
        // leaving List4 empty.
        InputAnswers input;
        input.answers = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                         QStringLiteral("5")};
        w->SSCommand4_Click();
        EXPECT_EQ(lastMessage().text, damaged);
        EXPECT_TRUE(rows("List4").empty());
        EXPECT_EQ(readBytes(folder.file("keno5.tx5")), half);
        EXPECT_EQ(readBytes(folder.file("othet.txt")), " 0 \r\n");
        EXPECT_EQ(readBytes(folder.file("legt5s.txt")), "<missing>");
        // The rebuild mends it.
        dialogs.messages.clear();
        // A rebuild after damage restores the full record count and zero store; afterwards the
        // scan runs without the damage message.
        rebuild();
        EXPECT_EQ(label(), QStringLiteral("142506"));
        EXPECT_EQ(readBytes(folder.file("keno5.tx5")), zeros);
        w->Command3D3_Click();
        EXPECT_EQ(rows("List3"), Lines{" 00   142506"});
        for (const MessageRequest& r : dialogs.messages)
            EXPECT_NE(r.text, damaged);
    }
}

// An add cut off half way (here by an exception out of its hook; a kill
// leaves the same files) is undone when the program starts; what dead
// writers left beside the store and the lists goes.
TEST_F(HatosTest, TheStartUndoesAnAddThatDied) {
    CountMember m = smallFive();
    m.pool = 30;  // a draw touches a small share of the store: it goes in place
    start(m);
    rebuild();
    const std::string before = readBytes(folder.file("keno5.tx5"));
    // Throws instead of killing; unwinding releases the lock but leaves the half-patched store and
    // its journal behind.
    struct Die final : StoreFaults {
        bool proceed(StoreStep s) override {
            if (s == StoreStep::PatchHalfway)
                throw std::runtime_error("the process dies here");
            return true;
        }
    } die;
    const StoreFiles files(toPath(folder.file("keno5.tx5")), toPath(folder.file("othet.txt")));
    {
        const StoreLock lock(files);
        suite::QuietObserver quiet;
        EXPECT_THROW(addDraws(files, lock, ranker(), {drawLine(1, firstNumbers(1))}, quiet, {AddWay::Patch, &die}),
                     std::runtime_error);
    }
    // Confirms the store really was half-written before the restart.
    EXPECT_TRUE(readBytes(folder.file("keno5.tx5")) != before);
    // Forks a child that exits at once and reaps it, giving a process id with no live process
    // behind it.
    const pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    // A temporary list file named with that dead id, which the start must treat as abandoned and
    // delete.
    writeBytes(folder.file(q(".legt5.txt." + std::to_string(dead) + ".1-2.tmp")), "x");
    start(m);
    // The start restores the exact pre-add bytes; the marker was never written, and only the store
    // is left in the folder.
    EXPECT_TRUE(readBytes(folder.file("keno5.tx5")) == before);
    EXPECT_EQ(readBytes(folder.file("othet.txt")), "<missing>");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keno5.tx5")});
}

// While a long add writes the store the window stays alive: Label1 shows
// how far the writing has come, painted as it moves on, and clicks made
// meanwhile are refused then, not run once the add is done.
TEST_F(HatosTest, TheWindowStaysAliveWhileTheStoreIsWritten) {
    CountMember m = smallSix();
    m.pool = 45;  // 8,145,060 sets: a store of 32 MB
    start(m);
    rebuild();
    Lines lines;
    // A fixed seed, so the hundred draws are the same on every run.
    std::mt19937 rng(45);
    for (int i = 1; i <= 100; ++i)
        lines.push_back(drawLine(i, test::randomDraw(rng, 45)));
    history(lines);
    // Shown so the label is laid out and painted as a visible window would be.
    w->show();
    // The label's record count must end at this total.
    const std::int64_t records = ranker().records();
    // Every poll of the add hands over, so the writing does as often as
    // it looks, on any machine.
    const ManualClock everyPoll(ManualClock::kEveryPoll);
    // Label1 as painted at each turn of the event loop while the store is
    // written (the records written, where the count showed serials).
    std::vector<std::pair<QString, QImage>> writing;
    bool clicked = false;
    // A zero-interval timer fires on each turn of the event loop, and during the add such turns
    // happen only when the add hands control back.
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // Skips turns outside the write and those whose label is still a serial of four digits
        // such as "0100"; longer text is a record count.
        if (!w->isBusy() || label().size() <= 4)
            return;
        writing.emplace_back(label(), c<Label>("Label1")->grab().toImage());
        if (clicked)
            return;
        // Clicks only once: press and release at the centre of the scan and rebuild buttons,
        // posted so they arrive through the event queue like real clicks.
        clicked = true;
        for (const char* name : {"Command3D3", "Command3D1"}) {
            auto* b = c<Button3D>(name);
            const QPointF at(b->width() / 2.0, b->height() / 2.0);
            for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    b,
                    new QMouseEvent(type, at, b->mapToGlobal(at), Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
        }
    });
    tick.start();
    const std::size_t asked = dialogs.messages.size();
    w->Command3D2_Click();
    // Stopping the timer and flushing the queue lets any deferred click run now, so the message
    // count would reveal it.
    tick.stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.messages.size(), asked + 1);  // the add's question only
    // The count only grows, to the whole store at the add's last hand-over;
    // a window alive while the store was written showed it on its way
    // there, painted anew as it moved on.
    std::int64_t before = 0;
    std::vector<const std::pair<QString, QImage>*> midway;
    // Counts must never fall or exceed the total; values strictly between the previous one and the
    // total are the midway readings.
    for (const auto& shown : writing) {
        const std::int64_t count = shown.first.toLongLong();
        EXPECT_GE(count, before) << shown.first.toStdString();
        EXPECT_LE(count, records);
        if (count > before && count < records)
            midway.push_back(&shown);
        before = count;
    }
    ASSERT_GE(midway.size(), 2u) << "the window froze while the store was written";
    // The first and last midway images differ, so the label was repainted, not just given new
    // text.
    EXPECT_NE(midway.front()->second, midway.back()->second);
    // After the add the label shows the newest serial, 100, in four digits.
    EXPECT_EQ(label(), QStringLiteral("0100"));
    EXPECT_EQ(readBytes(folder.file("hathet.txt")), " 100 \r\n");
}

TEST_F(HatosTest, MostDrawnWritesBothListsAndTheLoadStepReadsThemBack) {
    start();
    // A store whose counts reach 10 in four sets.
    const SubsetRanker r = ranker();
    reference::Counts counts(static_cast<std::size_t>(r.records()), 0);
    // Five sets with their counts, stored at rank minus one since ranks start at 1.
    const std::pair<std::vector<int>, int> drawn[] = {{{1, 2, 3, 7, 12}, 12},
                                                      {{5, 6, 7, 8, 9}, 10},
                                                      {{1, 2, 3, 4, 5}, 12},
                                                      {{18, 19, 20, 21, 22}, 15},
                                                      {{2, 4, 6, 8, 10}, 9}};
    for (const auto& [set, count] : drawn)
        counts[static_cast<std::size_t>(*r.rank(set) - 1)] = count;
    // Fifty sets at 1 and one at 3, under the list's threshold, so only the distribution shows
    // them.
    for (std::size_t i = 0; i < 50; ++i)
        counts[1000 + i] = 1;
    counts[2000] = 3;
    writeBytes(folder.file("keno5.tx5"), reference::bytesOf(counts));

    dialogs.messageAnswer = MsgResult::Cancel;
    // Cancelled: no most-drawn file is written.
    w->Command3D3_Click();
    EXPECT_EQ(lastMessage().text, QString::fromUtf8("Biztos, hogy a LEGTÖBBET húzottakat akarja ?"));
    EXPECT_EQ(lastMessage().icon, MsgIcon::Question);
    EXPECT_EQ(readBytes(folder.file("legt5.txt")), "<missing>");
    dialogs.messageAnswer = MsgResult::Ok;
    w->Command3D3_Click();
    // The set counted 9 is left out, so the five-set list takes counts of 10 and more; rows rise
    // by count, and equal counts by set.
    const Lines expected = {" 10    05 06 07 08 09", " 12    01 02 03 04 05", " 12    01 02 03 07 12",
                            " 15    18 19 20 21 22"};
    EXPECT_EQ(rows("List1"), expected);
    EXPECT_EQ(rows("List2"), expected);
    // The tool tip shows how many sets are listed.
    EXPECT_EQ(list("List1")->toolTip(), QStringLiteral(" 4"));
    // The label shows how many records were scanned.
    EXPECT_EQ(label(), QStringLiteral("26334"));
    // 26334 sets: 50 once, one three times, five from 9 to 15 times.
    Lines distribution = {" 00   26278", " 01   50", " 02   0", " 03   1"};
    for (int c = 4; c <= 15; ++c) {
        // Counts 4 to 15: one set each at 9, 10 and 15, two at 12, none otherwise.
        const int sets = c == 9 || c == 10 ? 1 : c == 12 ? 2 : c == 15 ? 1 : 0;
        distribution.push_back(' ' + suite::format(c, "00") + "  " + suite::str(sets));
    }
    EXPECT_EQ(rows("List3"), distribution);
    EXPECT_EQ(readBytes(folder.file("legt5.txt")), historyBytes(expected));
    EXPECT_EQ(readBytes(folder.file("legt5s.txt")), historyBytes(distribution));

    // A new start reads both lists back from the two files.
    start();
    EXPECT_EQ(rows("List1"), expected);
    EXPECT_EQ(rows("List3"), distribution);
    EXPECT_EQ(list("List1")->toolTip(), QStringLiteral(" 4"));
}

// hatos keeps the counts of 6 and more.
TEST_F(HatosTest, TheSixSetThreshold) {
    start(smallSix());
    const SubsetRanker r = ranker();
    // Every record counts 5, under the six-set threshold, except index 7, the set of rank 8, at 6.
    reference::Counts counts(static_cast<std::size_t>(r.records()), 5);
    counts[7] = 6;
    writeBytes(folder.file("keno6.tx6"), reference::bytesOf(counts));
    w->Command3D3_Click();
    EXPECT_EQ(rows("List1"), (Lines{" 06    " + *r.setText(8)}));
    // With no record at zero the distribution's first row counts 0 sets.
    EXPECT_EQ(readBytes(folder.file("legt6s.txt")).substr(0, 12), " 00   0\r\n 01");
}

TEST_F(HatosTest, TheLoadStepWithoutTheMostDrawnFileReadsNothing) {
    // Only the distribution file exists; without the most-drawn file the start loads neither list.
    writeBytes(folder.file("legt5s.txt"), " 00  5\r\n");
    start();
    EXPECT_TRUE(rows("List1").empty());
    EXPECT_TRUE(rows("List3").empty());
}

TEST_F(HatosTest, StoreMissingForEveryStoreAction) {
    start();
    // A count so the drawn-times handler gets as far as the store check.
    c<TextBox>("Text1")->setText(QStringLiteral("3"));
    // Each handler, with no store, shows exactly one message.
    for (auto handler : {&Hatos::Command3D3_Click, &Hatos::SSCommand2_Click, &Hatos::SSCommand4_Click}) {
        dialogs.messages.clear();
        (w.get()->*handler)();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(lastMessage().text,
                  QString::fromUtf8("Nincs a számötös állomány begenerálva !\rIndítsa először az *Ujragenerálást* !"));
    }
}

// A fresh store of 53130 sets with N = 0: a full screen, then the rest;
// then "Tovább" does nothing.
TEST_F(HatosTest, DrawnTimesPages) {
    CountMember m = smallFive();
    m.pool = 25;
    start(m);
    rebuild();
    c<TextBox>("Text1")->setText(QStringLiteral("0"));
    w->SSCommand2_Click();
    EXPECT_EQ(lastMessage().text, QString::fromUtf8("Biztos, hogy a 0-szor húzottakat akarja ?"));
    EXPECT_TRUE(list("List3")->isHidden());
    EXPECT_FALSE(list("List4")->isHidden());
    // The first screen holds 32736 sets from the lowest set on, and the label shows how many have
    // been listed.
    EXPECT_EQ(list("List4")->count(), 32736);
    EXPECT_EQ(list("List4")->item(0), "  01 02 03 04 05");
    EXPECT_EQ(label(), QStringLiteral("32736"));
    EXPECT_TRUE(w->listingPaging());

    // An export between screens leaves the listing where it was.
    list("List4")->keyPressed(QLatin1Char('l'));
    const std::size_t before = dialogs.messages.size();
    w->SSCommand3_Click();
    EXPECT_EQ(dialogs.messages.size(), before);
    // The rest: 53130 − 32736 = 20394 sets from rank 32737, the label reaching the full total and
    // paging ended.
    EXPECT_EQ(list("List4")->count(), 20394);
    EXPECT_EQ(list("List4")->item(0), "  " + *ranker().setText(32737));
    EXPECT_EQ(label(), QStringLiteral("53130"));
    EXPECT_FALSE(w->listingPaging());
    // With paging over a further click leaves the list as it is.
    w->SSCommand3_Click();
    EXPECT_EQ(list("List4")->count(), 20394);
}

// A rebuild while a listing pages ends the listing first.
TEST_F(HatosTest, ARebuildEndsAPagingListing) {
    CountMember m = smallFive();
    m.pool = 25;
    start(m);
    rebuild();
    w->SSCommand2_Click();
    ASSERT_TRUE(w->listingPaging());
    rebuild();
    EXPECT_FALSE(w->listingPaging());
    // After the rebuild the old listing does not continue: List4 keeps its first screen.
    w->SSCommand3_Click();
    EXPECT_EQ(list("List4")->count(), 32736);
}

TEST_F(HatosTest, TheListsSwapOnADoubleClick) {
    start();
    // With List4 empty a double click leaves List3 showing; once List4 has a row they swap in
    // either direction.
    list("List3")->DblClick();
    EXPECT_FALSE(list("List3")->isHidden());
    EXPECT_TRUE(list("List4")->isHidden());
    list("List4")->addItem(std::string("x"));
    list("List3")->DblClick();
    EXPECT_TRUE(list("List3")->isHidden());
    EXPECT_FALSE(list("List4")->isHidden());
    list("List4")->DblClick();
    EXPECT_FALSE(list("List3")->isHidden());
    EXPECT_TRUE(list("List4")->isHidden());
}

TEST_F(HatosTest, LifePathOfTheSelectedSet) {
    // The six-set most-drawn file exists before the start, so its two sets load into List1.
    writeBytes(folder.file("legt6.txt"), " 12    01 02 03 04 05 06\r\n 13    02 03 04 05 06 07\r\n");
    start(smallSix());
    // Nothing selected: the six-set refusal, and List4 stays hidden.
    w->SSCommand1_Click();
    EXPECT_EQ(lastMessage().text, QString::fromUtf8("Nincs számhatos kiválasztva !"));
    EXPECT_EQ(lastMessage().title, QStringLiteral("Velmoro-Soft/2012"));
    EXPECT_TRUE(list("List4")->isHidden());

    history({drawLine(3, firstNumbers(1)), drawLine(4, firstNumbers(4)), drawLine(6, firstNumbers(2))});
    // Selects the second loaded set.
    list("List1")->setCurrentIndexRow(1);
    w->SSCommand1_Click();
    // The rows come from the three history draws; the label and newestSerial give the newest
    // serial, 6, and List4 replaces List3.
    EXPECT_EQ(rows("List4"), (Lines{"    3  3", "    6  3", "*  2   0"}));
    EXPECT_EQ(label(), QStringLiteral("6"));
    EXPECT_EQ(w->newestSerial(), 6);
    EXPECT_TRUE(list("List3")->isHidden());
    EXPECT_FALSE(list("List4")->isHidden());
}

TEST_F(HatosTest, LifePathOfATypedSet) {
    start();
    rebuild();
    history({drawLine(1, firstNumbers(1)), drawLine(2, firstNumbers(1)), drawLine(5, firstNumbers(3))});
    // Adds the history first, so the store holds its three draws up to serial 5.
    w->Command3D2_Click();
    InputAnswers input;
    input.answers = {QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("13"),
                     QStringLiteral("20")};
    w->SSCommand4_Click();
    ASSERT_EQ(input.asked.size(), 5u);
    EXPECT_EQ(input.asked[0].prompt, QString::fromUtf8("Kérem az 1. számot!"));
    EXPECT_EQ(input.asked[0].title, QStringLiteral("Velmoro-Soft/2012"));
    EXPECT_EQ(input.asked[2].prompt, QString::fromUtf8("Kérem a 3. számot!"));
    // Each later box's title carries the numbers typed so far, in two digits.
    EXPECT_EQ(input.asked[2].title, QStringLiteral("Velmoro-Soft/2012 - 05 07 "));
    EXPECT_EQ(input.asked[4].prompt, QString::fromUtf8("Kérem az 5. számot!"));
    EXPECT_EQ(rows("List4"), (Lines{"03", "    1  1", "    2  1", "    5  3", "*  3   0"}));
    EXPECT_EQ(label(), QStringLiteral("5"));

    // A number outside the pool names no set of the store.
    input.answers = {QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("12"), QStringLiteral("13"),
                     QStringLiteral("99")};
    w->SSCommand4_Click();
    EXPECT_EQ(rows("List4"), (Lines{"00", "*  0   5"}));

    // An empty or cancelled box ends the query with the window as it was.
    input.answers = {QStringLiteral("5"), QString()};
    w->SSCommand4_Click();
    EXPECT_EQ(rows("List4"), (Lines{"00", "*  0   5"}));
}

TEST_F(HatosTest, TheLKeyExportsList4) {
    start();
    list("List4")->addItem(std::string("  01 02 03 04 05"));
    // The numbered-list counter before exporting, so the expected file names are its next two
    // numbers.
    const long long before = numberedLists().counter();
    // Keys other than L or l neither save nor show anything.
    list("List4")->keyPressed(QLatin1Char('x'));
    EXPECT_TRUE(dialogs.messages.empty());
    list("List4")->keyPressed(QLatin1Char('L'));
    const std::string name = suite::numberedListName(before + 1);
    EXPECT_EQ(readBytes(folder.file(q(name))), "  01 02 03 04 05\r\n");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The message names the saved file in capitals under the folder path.
    EXPECT_EQ(lastMessage().text, QString::fromUtf8("A mentés az ") + folder.path() + QLatin1Char('/') +
                                      q(name).toUpper() + QString::fromUtf8(" file-ba történt !"));
    EXPECT_EQ(lastMessage().title, QStringLiteral("Velmoro-Soft/2005"));
    EXPECT_EQ(lastMessage().icon, MsgIcon::Information);
    // Lowercase l saves too, to the next numbered name.
    list("List4")->keyPressed(QLatin1Char('l'));
    EXPECT_EQ(readBytes(folder.file(q(suite::numberedListName(before + 2)))), "  01 02 03 04 05\r\n");
}

TEST_F(HatosTest, TheEndButtonEndsAtOnce) {
    start();
    QSignalSpy ended(w.get(), &Hatos::endProgram);
    // The end button emits endProgram once with no confirmation.
    w->Command3D5_Click();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace kenosets
