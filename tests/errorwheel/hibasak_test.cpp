/*
 * Tests the fault-wheel generator window by driving it the way a user would. Each test clicks its
 * buttons, fills the number field and reads back the lists, labels, progress bar and the messages
 * and file requests recorded by the test dialogs. Row generation, stopping, quick mode, saving and
 * loading, the distribution view, the spin buttons, ending the program and picking a name from the
 * catalogue window are all covered. Actions that must happen while a generation runs are queued on
 * zero-time timers, which fire only when the window hands control back to its event loop.
 */
#include "errorwheel/faultwheel/hibasak.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "../support/window_test.h"
#include "common/ui/busy.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/progressbar.h"
#include "common/ui/widgets.h"
#include "errorwheel/faultwheel/gyari.h"
#include "errorwheel/faultwheel/spinbutton.h"

namespace errorwheel {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;
using Lines = std::vector<std::string>;

// Fixture that builds one window per test, keeps pointers to the controls it checks by object
// name, and counts how often the window asks to end the program.
class HibasakTest : public suite::ui::test::WindowTest<Hibasak> {
protected:
    // The connection and the control lookups need the window that make() builds, so make() has to
    // run first.
    void SetUp() override {
        make();
        // EndAndCloseEndTheProgram expects this count to reach 1 after "Vége" and 2 after closing
        // the window.
        QObject::connect(w.get(), &Hibasak::endProgram, [this] { ++ended; });
        Text1 = box("Text1");
        List1 = list("List1");
        List2 = list("List2");
        Label1 = label("Label1");
        Label2 = label("Label2");
        Picture2 = c<ProgressBar>("Picture2");
        Check3D1 = c<CheckBox3D>("Check3D1");
        Spin1 = c<SpinButton>("Spin1");
    }
    // Element i of the option array `name`.
    Option3D* option(const char* name, int i) const { return c<Option3D>(arrayName(name, i)); }
    // The button picks the row length by its caption: "Command3D4" reads "3" and gives rows such
    // as "03 04 05".
    void generate(const QString& n, const char* button) {
        Text1->setText(n);
        this->button(button)->click();
    }
    // Runs `action` at the window's first hand-over of events.
    static void duringRun(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }
    // Loads a wheel of `count` copies of `row` through "Kulcs betölt": the
    // store holds them, and the list shows them.
    void loadRows(const std::string& row, int count) {
        // The file's path is queued as the next file answer, so the "Kulcs betölt" click gets it
        // without a real dialog.
        dialogs.fileAnswers.push_back(writeLines("seed.txt", Lines(count, row)));
        button("Command3D14")->click();
        // A failed ASSERT here returns only from this helper, but the test is still marked as
        // failed.
        ASSERT_EQ(w->storedRows(), count);
    }

    // Hand over to the window's events at every poll, so that clicks
    // queued by a test land inside a running generation.
    const suite::ui::ManualClock everyPoll{suite::ui::ManualClock::kEveryPoll};
    int ended = 0;
    TextBox* Text1 = nullptr;
    ListBox* List1 = nullptr;
    ListBox* List2 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    ProgressBar* Picture2 = nullptr;
    CheckBox3D* Check3D1 = nullptr;
    SpinButton* Spin1 = nullptr;
};

TEST_F(HibasakTest, WindowHasItsCaptionsAndStartState) {
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral(" 1,2,3,4 hibás kulcsok generálása  - betöltéssel         Velmoro-Soft/2014"));
    const std::pair<QAbstractButton*, const char*> captions[] = {{button("Command3D4"), "3"},
                                                                 {button("Command3D5"), "4"},
                                                                 {button("Command3D3"), "5"},
                                                                 {button("Command3D6"), "6"},
                                                                 {button("Command3D7"), "7"},
                                                                 {button("Command3D8"), "8"},
                                                                 {button("Command3D9"), "9"},
                                                                 {button("Command3D10"), "10"},
                                                                 {button("Command3D1"), "Állj !"},
                                                                 {Check3D1, "Gyors mód"},
                                                                 {button("Command3D11"), "Állományba ment"},
                                                                 {button("Command3D12"), "Eloszlás"},
                                                                 {button("Command3D13"), "Meglévő k."},
                                                                 {button("Command3D14"), "Kulcs betölt"},
                                                                 {button("Command3D15"), "Töröl"},
                                                                 {button("Command3D2"), "Vége"},
                                                                 {option("Option3D1", 0), "1 hiba"},
                                                                 {option("Option3D1", 3), "4 hiba"},
                                                                 {option("Option3D2", 0), "1 m."},
                                                                 {option("Option3D2", 2), "3 m."}};
    for (const auto& [control, caption] : captions)
        EXPECT_EQ(control->text(), QString::fromUtf8(caption));
    EXPECT_EQ(control<Label>(w.get(), "Label3")->text(), QStringLiteral("Ennyi számra generál :"));
    EXPECT_EQ(control<Label>(w.get(), "Label5")->text(), QStringLiteral("Ennyi menetben generál :"));
    // Both lists share one place in the window, so switching views swaps one for the other in
    // place.
    EXPECT_EQ(List1->geometry(), List2->geometry());
    // The wheel rows and the distribution's columns line up.
    for (const ListBox* list : {List1, List2})
        EXPECT_TRUE(QFontInfo(list->font()).fixedPitch());

    EXPECT_TRUE(option("Option3D1", 0)->isChecked());
    EXPECT_TRUE(option("Option3D2", 0)->isChecked());
    EXPECT_FALSE(Check3D1->isChecked());
    EXPECT_TRUE(button("Command3D1")->isEnabled());
    EXPECT_FALSE(List1->isHidden());
    EXPECT_TRUE(List2->isHidden());
    EXPECT_FALSE(w->isBusy());
    EXPECT_EQ(w->storedRows(), 0);
    EXPECT_TRUE(w->CMDialog1.fileName().isEmpty());
}

TEST_F(HibasakTest, GenerationListsTheWheelAndSuggestsItsName) {
    generate("5", "Command3D4");
    // With 5 numbers, rows of 3 and the default options, the wheel has exactly these two rows, in
    // this order.
    EXPECT_EQ(List1->items(), (Lines{"03 04 05", "01 02 05"}));
    EXPECT_EQ(Label1->text(), "2");
    // Label2 shows the elapsed time as hh:mm:ss.
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(Label2->text()).hasMatch());
    // The suggested name is the number padded to two digits, then the row length, then "1h" under
    // the default options.
    EXPECT_EQ(w->CMDialog1.fileName(), "05_3_1h.txt");
    EXPECT_EQ(Picture2->text(), "100%");
    EXPECT_FALSE(w->isBusy());
    EXPECT_TRUE(dialogs.messages.empty());

    // The next generation keeps the wheel and adds to it.
    option("Option3D2", 1)->setChecked(true);
    // The second run uses element 1 of Option3D2 ("2 m."), and its rows come after the two that
    // were already stored.
    generate("9", "Command3D4");
    ASSERT_GT(List1->count(), 2);
    EXPECT_EQ(List1->item(0), "03 04 05");
    EXPECT_EQ(List1->item(1), "01 02 05");
    EXPECT_EQ(w->CMDialog1.fileName(), "09_3_1h.txt");
    // Label1 tracks the number of stored rows, not only the rows of the last run.
    EXPECT_EQ(Label1->text().toInt(), w->storedRows());
}

TEST_F(HibasakTest, RefusedInputChangesOnlyTheNumberField) {
    struct Case {
        const char* text;
        const char* button;
        int errors;           // element of Option3D1
        const char* message;  // nullptr: silent
    };
    // Refusals cover text that is not a number, one too large, zero, and rows as long as or longer
    // than the number allows. The last three cases are accepted and run quietly.
    const Case cases[] = {
        {"abc", "Command3D3", 0, "Hibás SZÁM megadás !"},
        {"100000", "Command3D3", 0, "Hibás SZÁM megadás !"},
        {"0", "Command3D10", 0, "Hibás SZÁM megadás !"},
        {"5", "Command3D3", 0, "Hibás SZÁM-TIPUS megadás !"},
        {"8", "Command3D10", 1, "Hibás SZÁM-TIPUS megadás !"},
        // A refused input is refused also where the errors leave nothing to do.
        {"0", "Command3D4", 3, "Hibás SZÁM megadás !"},
        {"3", "Command3D4", 3, "Hibás SZÁM-TIPUS megadás !"},
        {"20", "Command3D4", 2, nullptr},
        {"20", "Command3D4", 3, nullptr},
        {"20", "Command3D5", 3, nullptr},
    };
    for (const Case& c : cases) {
        // Each case starts again from the window's load state, so options and rows from the
        // previous case do not carry over.
        w->Form_Load();
        loadRows("01 02 03", 1);
        // A known name shows whether a refused input touched the suggested name.
        w->CMDialog1.setFileName("kept.txt");
        option("Option3D1", c.errors)->setChecked(true);
        dialogs.messages.clear();
        generate(c.text, c.button);
        if (c.message) {
            ASSERT_EQ(dialogs.messages.size(), 1u) << c.text;
            EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(dialogs.messages[0].title, "Velmoro-Soft/2000");
            EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
            EXPECT_TRUE(Text1->text().isEmpty());
        } else {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(Text1->text(), c.text);
        }
        // A refusal leaves the suggested name, the listed wheel and the store exactly as they
        // were.
        EXPECT_EQ(w->CMDialog1.fileName(), "kept.txt") << c.text;
        EXPECT_EQ(List1->items(), Lines{"01 02 03"});
        EXPECT_EQ(w->storedRows(), 1);
        EXPECT_FALSE(w->isBusy());
    }
    // 90.5 reads as 90 (halves to even) and runs.
    w->Form_Load();
    generate("90.5", "Command3D4");
    EXPECT_TRUE(dialogs.messages.empty());
    // The name begins with 90, so the rounded number is the one that was used.
    EXPECT_EQ(w->CMDialog1.fileName(), "90_3_1h.txt");
}

TEST_F(HibasakTest, FullStoreListsExactlyItsRows) {
    // The store is one row short of full, so the generation can add its first row, "03 04 05", and
    // then reports that the store is full.
    loadRows("00 00 00", kMaxRows - 1);
    generate("5", "Command3D4");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Tömb betelt !");
    EXPECT_EQ(List1->count(), kMaxRows);
    EXPECT_EQ(List1->item(kMaxRows - 1), "03 04 05");
    // The count label reads 30000 once the list holds kMaxRows rows.
    EXPECT_EQ(Label1->text(), "30000");
}

TEST_F(HibasakTest, DrawProgressShowsTheRowCounterOnlyWithATotal) {
    Label1->setText("x");
    // Without a bar total, DrawProgress neither updates the row counter nor draws.
    w->DrawProgress(10);
    EXPECT_EQ(Label1->text(), "x");
    EXPECT_FALSE(Picture2->drawn());
    // After 41 stored rows, with a total of 100, DrawProgress(10) shows "10%" and the counter
    // reads 42, one past the stored rows.
    loadRows("01 02 03", 41);
    Label1->setText("x");
    Picture2->total = 100;
    w->DrawProgress(10);
    EXPECT_EQ(Label1->text(), "42");
    EXPECT_EQ(Picture2->text(), "10%");
}

TEST_F(HibasakTest, StopDuringARunListsWhatWasStored) {
    // Three passes, the first of threshold 0, which shows a full bar: the
    // stop lands in a later one, once the bar shows part of it. The bar
    // then keeps the part of that pass that was walked.
    option("Option3D2", 2)->setChecked(true);
    // The timer fires whenever the running generation hands events over, and it presses "Állj !"
    // only while the bar shows part of a pass.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (w->isBusy() && Picture2->percent() > 0.0f && Picture2->percent() < 100.0f)
            button("Command3D1")->click();
    });
    poll.start(0);
    generate("30", "Command3D4");
    poll.stop();
    EXPECT_FALSE(w->isBusy());
    // After the stop, the list and the counter agree with the store, so nothing stored before the
    // stop is lost from view.
    EXPECT_EQ(List1->count(), w->storedRows());
    EXPECT_EQ(Label1->text().toInt(), w->storedRows());
    EXPECT_GT(Picture2->percent(), 0.0f);
    EXPECT_LT(Picture2->percent(), 100.0f);
}

// With every core at work the window still runs its events: the bar is
// painted while the run goes on, and "Állj !" ends the run there.
TEST_F(HibasakTest, WindowPaintsAndStopsWhileTheWorkersRun) {
    QImage bar;
    float shown = 0;
    bool busyThen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Only one capture is taken, only while the run is busy and only once the bar has reached
        // at least 5%.
        if (!bar.isNull() || !w->isBusy() || Picture2->percent() < 5.0f)
            return;
        busyThen = w->isBusy();
        shown = Picture2->percent();
        // The image is grabbed before the stop click, so it shows the bar as it was painted during
        // the run.
        bar = Picture2->grab().toImage();
        button("Command3D1")->click();
    });
    poll.start(0);
    generate("40", "Command3D6");  // 3838380 candidates
    poll.stop();
    ASSERT_FALSE(bar.isNull()) << "the bar was not painted during the run";
    EXPECT_TRUE(busyThen);
    // Magenta along the bottom edge, below the caption, up to the part shown.
    const QRect inner = Picture2->contentsRect();
    int filled = 0;
    for (int x = inner.left(); x <= inner.right(); ++x)
        filled += bar.pixel(x, inner.bottom()) == qRgb(255, 0, 255) ? 1 : 0;
    EXPECT_NEAR(filled, static_cast<int>(Picture2->barWidth()), 1);
    EXPECT_GT(filled, 0);
    EXPECT_LT(shown, 100.0f);
    EXPECT_FALSE(w->isBusy());
    // Once stopped, the bar keeps the percentage it showed when "Állj !" was pressed.
    EXPECT_FLOAT_EQ(Picture2->percent(), shown);
    EXPECT_EQ(List1->count(), w->storedRows());
    EXPECT_EQ(Label1->text().toInt(), w->storedRows());
}

// Clicks queued during a run reach the handlers while the window is busy. The guarded ones do
// nothing, while "Töröl" empties the store and the run goes on.
TEST_F(HibasakTest, DuringARunOnlyTheUnguardedHandlersAct) {
    loadRows("01 02 03 04 05 06", 1);
    // Clearing the recorded requests first means any file dialog opened during the run would show
    // up here.
    dialogs.fileRequests.clear();
    dialogs.fileAnswer = folder.file("any.txt");
    duringRun([&] {
        button("Command3D11")->click();  // save
        button("Command3D12")->click();  // distribution
        button("Command3D14")->click();  // load
        button("Command3D2")->click();   // end
        button("Command3D3")->click();   // another generation
        Check3D1->click();               // shows its tick, changes nothing
        Spin1->upButton()->click();
        button("Command3D15")->click();  // clear: the run goes on from an empty store
        EXPECT_TRUE(w->isBusy());
    });
    Text1->setText("30");
    button("Command3D6")->click();
    // No save or load dialog was opened, no end was requested, the stop button stays enabled, and
    // the distribution view did not appear.
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(button("Command3D1")->isEnabled());
    EXPECT_TRUE(List2->isHidden());
    // The seeded row went with the clear; the rows after it are this run's.
    ASSERT_GT(w->storedRows(), 0);
    EXPECT_NE(List1->item(0), "01 02 03 04 05 06");
    EXPECT_EQ(List1->count(), w->storedRows());
    // The name comes from this run (30 numbers, rows of 6), not from the seeded wheel.
    EXPECT_EQ(w->CMDialog1.fileName(), "30_6_1h.txt");
    // The tick the run left on "Gyors mód" did not switch quick mode on:
    // the next generation hands over to the window's events.
    bool ranDuring = false;
    duringRun([&] { ranDuring = w->isBusy(); });
    button("Command3D15")->click();
    generate("20", "Command3D3");
    EXPECT_TRUE(ranDuring);
}

TEST_F(HibasakTest, QuickModeDisablesTheStopAndRunsWithoutHandingOver) {
    // Ticking "Gyors mód" disables "Állj !", because a run in quick mode never hands events over
    // and so could not be stopped.
    Check3D1->click();
    EXPECT_FALSE(button("Command3D1")->isEnabled());
    bool ranDuring = false;
    duringRun([&] { ranDuring = w->isBusy(); });
    generate("20", "Command3D3");
    EXPECT_GT(w->storedRows(), 0);
    // The queued action could not run during the run, so it fires only here, after it ends, and
    // sees the window not busy.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ranDuring);
    Check3D1->click();
    EXPECT_TRUE(button("Command3D1")->isEnabled());
    // Off again: the next generation hands over.
    duringRun([&] { ranDuring = w->isBusy(); });
    button("Command3D15")->click();
    generate("20", "Command3D3");
    EXPECT_TRUE(ranDuring);
}

TEST_F(HibasakTest, SaveWritesQuotedRowsAndLoadReadsThemBack) {
    generate("5", "Command3D4");
    dialogs.fileAnswer = folder.file("05_3_1h.txt");
    button("Command3D11")->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& save = dialogs.fileRequests[0];
    EXPECT_TRUE(save.save);
    EXPECT_EQ(save.fileName, "05_3_1h.txt");
    // The save dialog opens in the program folder with the suggested name, a filter for all files,
    // and a prompt before overwriting.
    EXPECT_EQ(save.folder, programFolderText());
    EXPECT_EQ(save.filter, "Minden(*.*)|*.*");
    EXPECT_TRUE(save.overwritePrompt);
    // Each row is written in double quotes and ends with CRLF.
    EXPECT_EQ(readBytes(folder.file("05_3_1h.txt")), "\"03 04 05\"\r\n\"01 02 05\"\r\n");

    button("Command3D15")->click();
    button("Command3D14")->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_FALSE(dialogs.fileRequests[1].save);
    EXPECT_EQ(dialogs.fileRequests[1].fileName, folder.file("05_3_1h.txt"));
    EXPECT_EQ(List1->items(), (Lines{"03 04 05", "01 02 05"}));
    // After loading these rows the number field reads 5, and after an empty file it reads 0.
    EXPECT_EQ(Text1->text(), "5");
    EXPECT_EQ(Label1->text(), "2");
    EXPECT_EQ(w->storedRows(), 2);
}

TEST_F(HibasakTest, FailedSaveIsReportedAndNothingIsShownAsSaved) {
    List1->addItem(std::string("01 02 03"));
    // The folder "missing" does not exist, so the file cannot be created and the save fails with
    // the path in its message.
    const QString path = folder.file("missing/kulcs.txt");
    dialogs.fileAnswer = path;
    button("Command3D11")->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Hiba a " + path + " mentésekor - sikertelen mentés !");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
}

TEST_F(HibasakTest, LoadStopsAtAFaultyLineOrRefusesAnOversizedWheel) {
    struct Case {
        std::string bytes;
        Lines rows;
        const char* message;
        const char* title;
    };
    // Unquoted numbers without padding are refused at once. Quoted rows and a row with a leading
    // blank load until "07", where loading stops. A row of eleven numbers is refused as too large,
    // and the message has a different title.
    const Case cases[] = {
        {"1 2 3\r\n04 05 06\r\n", {}, "Hibás kulcsformátum !", "Velmoro-Soft/2004"},
        {"\"01 02 03\"\r\n 04 05 06\r\n07\r\n08 09 10\r\n",
         {"01 02 03", "04 05 06"},
         "Hibás kulcsformátum !",
         "Velmoro-Soft/2004"},
        {"01 02 03\r\n01 02 03 04 05 06 07 08 09 10 11\r\n", {}, "Tömb betelt !", "Velmoro-Soft/2000"},
    };
    for (const Case& c : cases) {
        w->Form_Load();
        Text1->setText("keep?");
        writeBytes(folder.file("k.txt"), c.bytes);
        dialogs.fileAnswer = folder.file("k.txt");
        dialogs.messages.clear();
        button("Command3D14")->click();
        EXPECT_EQ(List1->items(), c.rows);
        EXPECT_EQ(w->storedRows(), static_cast<int>(c.rows.size()));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(dialogs.messages[0].title, c.title);
        // Every failed load empties the number field and the count label, whatever it managed to
        // load.
        EXPECT_TRUE(Text1->text().isEmpty());
        EXPECT_TRUE(Label1->text().isEmpty());
        EXPECT_FALSE(w->isBusy());
    }
    // The partial wheel seeds the next generation, which adds after it.
    w->Form_Load();
    // The file answer still points at k.txt from the loop, so this load reads the partial wheel
    // again.
    writeBytes(folder.file("k.txt"), cases[1].bytes);
    button("Command3D14")->click();
    generate("7", "Command3D4");
    ASSERT_GT(List1->count(), 2);
    EXPECT_EQ(List1->item(0), "01 02 03");
    EXPECT_EQ(List1->item(1), "04 05 06");

    // An empty file: an empty wheel, counted.
    writeBytes(folder.file("empty.txt"), "");
    dialogs.fileAnswer = folder.file("empty.txt");
    button("Command3D14")->click();
    EXPECT_EQ(List1->count(), 0);
    EXPECT_EQ(Text1->text(), "0");
    EXPECT_EQ(Label1->text(), "0");
    EXPECT_EQ(w->storedRows(), 0);
}

TEST_F(HibasakTest, CancelledOrUnreadableLoadLeavesTheWindow) {
    generate("5", "Command3D4");
    // The first load is cancelled (no file answer) and the second names a file that does not
    // exist. Neither one changes the wheel.
    dialogs.fileAnswer.reset();
    button("Command3D14")->click();
    dialogs.fileAnswer = folder.file("nothing.txt");
    button("Command3D14")->click();
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(List1->count(), 2);
    EXPECT_EQ(w->storedRows(), 2);
}

TEST_F(HibasakTest, DistributionAndTheTwoViews) {
    // Nothing to count: no change, no dialog.
    button("Command3D12")->click();
    button("Command3D11")->click();
    EXPECT_TRUE(List2->isHidden());
    EXPECT_TRUE(dialogs.fileRequests.empty());
    w->List1_DblClick();
    EXPECT_FALSE(List1->isHidden());

    List1->addItems(Lines{"01 02", "02 03"});
    button("Command3D12")->click();
    // After a header and a blank line, each number gets its three-digit index and how many rows
    // hold it. In "01 02" and "02 03", 01 and 03 appear once and 02 twice.
    EXPECT_EQ(List2->items(), (Lines{"   Ssz.  db ", "", "   001   01", "   002   02", "   003   01"}));
    EXPECT_TRUE(List1->isHidden());
    EXPECT_FALSE(List2->isHidden());
    // Double-clicking either list switches to the other view.
    w->List2_DblClick();
    EXPECT_FALSE(List1->isHidden());
    w->List1_DblClick();
    EXPECT_FALSE(List2->isHidden());

    // "Töröl" empties both lists and keeps the view.
    Text1->setText("12");
    Label2->setText("00:00:01");
    button("Command3D15")->click();
    // "Töröl" empties both lists, the number field, the timer label and the bar, but keeps the
    // distribution view on screen.
    EXPECT_FALSE(List2->isHidden());
    EXPECT_EQ(List1->count() + List2->count(), 0);
    EXPECT_TRUE(Text1->text().isEmpty());
    EXPECT_TRUE(Label2->text().isEmpty());
    EXPECT_FALSE(Picture2->drawn());
}

TEST_F(HibasakTest, SpinButtons) {
    struct Case {
        const char* before;
        bool up;
        const char* after;
    };
    // Traced cases: up stops at 90, and values above it become 90. Down stops at 0. Empty text
    // counts as 0, so up gives 1. Text that is not a number gives 0. 2.5 goes up to 3, and -5 goes
    // up to -4.
    for (const Case& c :
         {Case{"90", true, "90"}, Case{"", true, "1"}, Case{"0", false, "0"}, Case{"95", false, "94"},
          Case{"-5", true, "-4"}, Case{"2.5", true, "3"}, Case{"100000", true, "90"}, Case{"abc", false, "0"}}) {
        Text1->setText(c.before);
        (c.up ? Spin1->upButton() : Spin1->downButton())->click();
        EXPECT_EQ(Text1->text(), c.after) << c.before;
    }
}

TEST_F(HibasakTest, EndAndCloseEndTheProgram) {
    // "Vége" and closing the window each emit endProgram once.
    button("Command3D2")->click();
    EXPECT_EQ(ended, 1);
    w->close();
    EXPECT_EQ(ended, 2);
}

TEST_F(HibasakTest, CatalogueLineBecomesTheNextDialogName) {
    writeBytes(folder.file("ktippek.inf"), "30_10_3h.txt x\r\n05_3_1h.txt z\r\n");
    // The catalogue window is modal and runs its own event loop, so the test acts on it from a
    // zero-time timer that fires inside that loop.
    QTimer::singleShot(0, [&] {
        Gyari* g = w->catalogueWindow();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->isModal());
        // The catalogue list is sorted, so row 0 is "05_3_1h.txt z", and its name becomes the save
        // dialog's name.
        control<ListBox>(g, "List1")->setCurrentIndexRow(0);
        g->List1_DblClick();
    });
    button("Command3D13")->click();
    // Once the catalogue window closes, the window no longer holds a pointer to it.
    EXPECT_EQ(w->catalogueWindow(), nullptr);
    EXPECT_EQ(w->CMDialog1.fileName(), "05_3_1h.txt");
    // Nothing changed in the catalogue: its file is left as it was.
    EXPECT_EQ(readBytes(folder.file("ktippek.inf")), "30_10_3h.txt x\r\n05_3_1h.txt z\r\n");

    List1->addItem(std::string("01 02 03"));
    // The next save proposes the name that was picked from the catalogue.
    button("Command3D11")->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].fileName, "05_3_1h.txt");
}

}  // namespace
}  // namespace errorwheel
