#include "errorwheel/faultwheel/hibasak.h"

#include <QCoreApplication>
#include <QFrame>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "../support/window_support.h"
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

class HibasakTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<Hibasak>();
        w->Form_Load();
        // Hand over to the window's events at every step, so that clicks
        // queued by a test land inside a running generation.
        w->timeSliceMs = 0;
        connect();
    }
    void connect() {
        QObject::connect(w.get(), &Hibasak::endProgram, [this] { ++ended; });
    }
    void generate(const QString& n, Button3D* button) {
        w->Text1->setText(n);
        button->click();
    }
    // Runs `action` at the window's first hand-over of events.
    static void duringRun(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

    suite::ui::test::DialogAnswers dialogs;
    suite::ui::test::ProgramFolderScope folder;
    std::unique_ptr<Hibasak> w;
    int ended = 0;
};

TEST_F(HibasakTest, WindowHasItsCaptionsAndStartState) {
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral(" 1,2,3,4 hibás kulcsok generálása  - betöltéssel         Velmoro-Soft/2014"));
    const std::pair<QAbstractButton*, const char*> captions[] = {
        {w->Command3D4, "3"},   {w->Command3D5, "4"},       {w->Command3D3, "5"},
        {w->Command3D6, "6"},   {w->Command3D7, "7"},       {w->Command3D8, "8"},
        {w->Command3D9, "9"},   {w->Command3D10, "10"},     {w->Command3D1, "Állj !"},
        {w->Check3D1, "Gyors mód"}, {w->Command3D11, "Állományba ment"}, {w->Command3D12, "Eloszlás"},
        {w->Command3D13, "Meglévő k."}, {w->Command3D14, "Kulcs betölt"}, {w->Command3D15, "Töröl"},
        {w->Command3D2, "Vége"}, {w->Option3D1[0], "1 hiba"}, {w->Option3D1[3], "4 hiba"},
        {w->Option3D2[0], "1 m."}, {w->Option3D2[2], "3 m."}};
    for (const auto& [control, caption] : captions) EXPECT_EQ(control->text(), QString::fromUtf8(caption));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Ennyi számra generál :"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("Ennyi menetben generál :"));
    EXPECT_EQ(w->List1->geometry(), w->List2->geometry());
    EXPECT_EQ(w->Picture2->size(), twipsRect(0, 0, 4575, 255).size());

    EXPECT_TRUE(w->Option3D1[0]->isChecked());
    EXPECT_TRUE(w->Option3D2[0]->isChecked());
    EXPECT_FALSE(w->Check3D1->isChecked());
    EXPECT_TRUE(w->Command3D1->isEnabled());
    EXPECT_FALSE(w->List1->isHidden());
    EXPECT_TRUE(w->List2->isHidden());
    EXPECT_EQ(w->stopFlag, 1);
    EXPECT_EQ(w->store.rowCounter(), 1);
    EXPECT_TRUE(w->CMDialog1.fileName().isEmpty());
}

TEST_F(HibasakTest, GenerationListsTheWheelAndSuggestsItsName) {
    generate("5", w->Command3D4);
    EXPECT_EQ(w->List1->items(), (Lines{"03 04 05", "01 02 05"}));
    EXPECT_EQ(w->Label1->text(), "2");
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(w->Label2->text()).hasMatch());
    EXPECT_EQ(w->CMDialog1.fileName(), "05_3_1h.txt");
    EXPECT_EQ(w->Picture2->text(), "100%");
    EXPECT_EQ(w->stopFlag, 1);
    EXPECT_FALSE(w->busy.isBusy());
    EXPECT_TRUE(dialogs.messages.empty());

    // The next generation keeps the wheel and adds to it.
    w->Option3D2[1]->setChecked(true);
    generate("9", w->Command3D4);
    ASSERT_GT(w->List1->count(), 2);
    EXPECT_EQ(w->List1->item(0), "03 04 05");
    EXPECT_EQ(w->List1->item(1), "01 02 05");
    EXPECT_EQ(w->CMDialog1.fileName(), "09_3_1h.txt");
    EXPECT_EQ(w->Label1->text().toInt(), w->store.size());
}

TEST_F(HibasakTest, RefusedInputChangesOnlyTheNumberField) {
    struct Case {
        const char* text;
        Button3D* Hibasak::*button;
        int errors;  // element of Option3D1
        const char* message;  // nullptr: silent
    };
    const Case cases[] = {
        {"abc", &Hibasak::Command3D3, 0, "Hibás SZÁM megadás !"},
        {"100000", &Hibasak::Command3D3, 0, "Hibás SZÁM megadás !"},
        {"0", &Hibasak::Command3D10, 0, "Hibás SZÁM megadás !"},
        {"5", &Hibasak::Command3D3, 0, "Hibás SZÁM-TIPUS megadás !"},
        {"8", &Hibasak::Command3D10, 1, "Hibás SZÁM-TIPUS megadás !"},
        {"20", &Hibasak::Command3D4, 2, nullptr},
        {"20", &Hibasak::Command3D4, 3, nullptr},
        {"20", &Hibasak::Command3D5, 3, nullptr},
    };
    for (const Case& c : cases) {
        w->Form_Load();
        w->store.add(makeRow({1, 2, 3}));
        w->List1->addItem(std::string("01 02 03"));
        w->CMDialog1.setFileName("kept.txt");
        w->Option3D1[static_cast<std::size_t>(c.errors)]->setChecked(true);
        dialogs.messages.clear();
        generate(c.text, (*w).*c.button);
        if (c.message) {
            ASSERT_EQ(dialogs.messages.size(), 1u) << c.text;
            EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(dialogs.messages[0].title, "Velmoro-Soft/2000");
            EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
            EXPECT_TRUE(w->Text1->text().isEmpty());
        } else {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(w->Text1->text(), c.text);
        }
        EXPECT_EQ(w->CMDialog1.fileName(), "kept.txt") << c.text;
        EXPECT_EQ(w->List1->items(), Lines{"01 02 03"});
        EXPECT_EQ(w->store.size(), 1);
        EXPECT_FALSE(w->busy.isBusy());
    }
    // 90.5 reads as 90 (halves to even) and runs.
    w->Form_Load();
    generate("90.5", w->Command3D4);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(w->CMDialog1.fileName(), "90_3_1h.txt");
}

TEST_F(HibasakTest, FullStoreListsExactlyItsRows) {
    for (int i = 1; i < kMaxRows; ++i) w->store.add(makeRow({0, 0, 0}));
    generate("5", w->Command3D4);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Tömb betelt !");
    EXPECT_EQ(w->List1->count(), kMaxRows);
    EXPECT_EQ(w->List1->item(kMaxRows - 1), "03 04 05");
    EXPECT_EQ(w->Label1->text(), "30000");
}

TEST_F(HibasakTest, DrawProgressShowsTheRowCounterOnlyWithATotal) {
    w->Label1->setText("x");
    w->DrawProgress(10);
    EXPECT_EQ(w->Label1->text(), "x");
    EXPECT_FALSE(w->Picture2->drawn());
    for (int i = 0; i < 41; ++i) w->store.add(makeRow({1, 2, 3}));
    w->Picture2->total = 100;
    w->DrawProgress(10);
    EXPECT_EQ(w->Label1->text(), "42");
    EXPECT_EQ(w->Picture2->text(), "10%");
}

TEST_F(HibasakTest, StopDuringARunListsWhatWasStored) {
    // Three passes, the first of threshold 0: the stop lands in a later one.
    w->Option3D2[2]->setChecked(true);
    int handovers = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (++handovers == 2) w->Command3D1->click();
    });
    poll.start(0);
    generate("30", w->Command3D4);
    poll.stop();
    EXPECT_EQ(w->stopFlag, 1);
    EXPECT_FALSE(w->busy.isBusy());
    EXPECT_EQ(w->List1->count(), w->store.size());
    EXPECT_EQ(w->Label1->text().toInt(), w->store.size());
    EXPECT_GT(w->Picture2->percent(), 0.0f);
    EXPECT_LT(w->Picture2->percent(), 100.0f);
}

TEST_F(HibasakTest, DuringARunOnlyTheUnguardedHandlersAct) {
    dialogs.fileAnswer = folder.file("any.txt");
    duringRun([&] {
        w->Command3D11->click();  // save
        w->Command3D12->click();  // distribution
        w->Command3D14->click();  // load
        w->Command3D2->click();   // end
        w->Command3D3->click();   // another generation
        w->Check3D1->click();     // shows its tick, changes nothing
        w->Spin1->upButton()->click();
        w->Command3D15->click();  // clear: the run goes on from an empty store
        EXPECT_TRUE(w->busy.isBusy());
    });
    w->store.add(makeRow({1, 2, 3, 4, 5, 6}));
    w->Text1->setText("30");
    w->Command3D6->click();
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(w->quickMode, 0);
    EXPECT_TRUE(w->Command3D1->isEnabled());
    EXPECT_TRUE(w->List2->isHidden());
    // The seeded row went with the clear; the rows after it are this run's.
    ASSERT_GT(w->store.size(), 0);
    EXPECT_NE(w->List1->item(0), "01 02 03 04 05 06");
    EXPECT_EQ(w->List1->count(), w->store.size());
    EXPECT_EQ(w->CMDialog1.fileName(), "30_6_1h.txt");
}

TEST_F(HibasakTest, QuickModeDisablesTheStopAndRunsWithoutHandingOver) {
    w->Check3D1->click();
    EXPECT_EQ(w->quickMode, 1);
    EXPECT_FALSE(w->Command3D1->isEnabled());
    bool ranDuring = false;
    duringRun([&] { ranDuring = w->busy.isBusy(); });
    generate("20", w->Command3D3);
    EXPECT_GT(w->store.size(), 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ranDuring);
    w->Check3D1->click();
    EXPECT_EQ(w->quickMode, 0);
    EXPECT_TRUE(w->Command3D1->isEnabled());
}

TEST_F(HibasakTest, SaveWritesQuotedRowsAndLoadReadsThemBack) {
    generate("5", w->Command3D4);
    dialogs.fileAnswer = folder.file("05_3_1h.txt");
    w->Command3D11->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& save = dialogs.fileRequests[0];
    EXPECT_TRUE(save.save);
    EXPECT_EQ(save.fileName, "05_3_1h.txt");
    EXPECT_EQ(save.folder, programFolderText());
    EXPECT_EQ(save.filter, "Minden(*.*)|*.*");
    EXPECT_TRUE(save.overwritePrompt);
    EXPECT_EQ(readBytes(folder.file("05_3_1h.txt")), "\"03 04 05\"\r\n\"01 02 05\"\r\n");

    w->Command3D15->click();
    w->Command3D14->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_FALSE(dialogs.fileRequests[1].save);
    EXPECT_EQ(dialogs.fileRequests[1].fileName, folder.file("05_3_1h.txt"));
    EXPECT_EQ(w->List1->items(), (Lines{"03 04 05", "01 02 05"}));
    EXPECT_EQ(w->Text1->text(), "5");
    EXPECT_EQ(w->Label1->text(), "2");
    EXPECT_EQ(w->store.rowCounter(), 3);
}

TEST_F(HibasakTest, FailedSaveIsReportedAndNothingIsShownAsSaved) {
    w->List1->addItem(std::string("01 02 03"));
    const QString path = folder.file("missing/kulcs.txt");
    dialogs.fileAnswer = path;
    w->Command3D11->click();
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
    const Case cases[] = {
        {"1 2 3\r\n04 05 06\r\n", {}, "Hibás kulcsformátum !", "Velmoro-Soft/2004"},
        {"\"01 02 03\"\r\n 04 05 06\r\n07\r\n08 09 10\r\n", {"01 02 03", "04 05 06"}, "Hibás kulcsformátum !",
         "Velmoro-Soft/2004"},
        {"01 02 03\r\n01 02 03 04 05 06 07 08 09 10 11\r\n", {}, "Tömb betelt !", "Velmoro-Soft/2000"},
    };
    for (const Case& c : cases) {
        w->Form_Load();
        w->Text1->setText("keep?");
        writeBytes(folder.file("k.txt"), c.bytes);
        dialogs.fileAnswer = folder.file("k.txt");
        dialogs.messages.clear();
        w->Command3D14->click();
        EXPECT_EQ(w->List1->items(), c.rows);
        EXPECT_EQ(w->store.rowCounter(), static_cast<int>(c.rows.size()) + 1);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(dialogs.messages[0].title, c.title);
        EXPECT_TRUE(w->Text1->text().isEmpty());
        EXPECT_TRUE(w->Label1->text().isEmpty());
        EXPECT_FALSE(w->busy.isBusy());
    }
    // The partial wheel seeds the next generation, which adds after it.
    w->Form_Load();
    writeBytes(folder.file("k.txt"), cases[1].bytes);
    w->Command3D14->click();
    generate("7", w->Command3D4);
    ASSERT_GT(w->List1->count(), 2);
    EXPECT_EQ(w->List1->item(0), "01 02 03");
    EXPECT_EQ(w->List1->item(1), "04 05 06");

    // An empty file: an empty wheel, counted.
    writeBytes(folder.file("empty.txt"), "");
    dialogs.fileAnswer = folder.file("empty.txt");
    w->Command3D14->click();
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_EQ(w->Text1->text(), "0");
    EXPECT_EQ(w->Label1->text(), "0");
    EXPECT_EQ(w->store.rowCounter(), 1);
}

TEST_F(HibasakTest, CancelledOrUnreadableLoadLeavesTheWindow) {
    generate("5", w->Command3D4);
    dialogs.fileAnswer.reset();
    w->Command3D14->click();
    dialogs.fileAnswer = folder.file("nothing.txt");
    w->Command3D14->click();
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->store.size(), 2);
}

TEST_F(HibasakTest, DistributionAndTheTwoViews) {
    // Nothing to count: no change, no dialog.
    w->Command3D12->click();
    w->Command3D11->click();
    EXPECT_TRUE(w->List2->isHidden());
    EXPECT_TRUE(dialogs.fileRequests.empty());
    w->List1_DblClick();
    EXPECT_FALSE(w->List1->isHidden());

    w->List1->addItems(Lines{"01 02", "02 03"});
    w->Command3D12->click();
    EXPECT_EQ(w->List2->items(), (Lines{"   Ssz.  db ", "", "   001   01", "   002   02", "   003   01"}));
    EXPECT_TRUE(w->List1->isHidden());
    EXPECT_FALSE(w->List2->isHidden());
    w->List2_DblClick();
    EXPECT_FALSE(w->List1->isHidden());
    w->List1_DblClick();
    EXPECT_FALSE(w->List2->isHidden());

    // "Töröl" empties both lists and keeps the view.
    w->Text1->setText("12");
    w->Label2->setText("00:00:01");
    w->Command3D15->click();
    EXPECT_FALSE(w->List2->isHidden());
    EXPECT_EQ(w->List1->count() + w->List2->count(), 0);
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_TRUE(w->Label2->text().isEmpty());
    EXPECT_FALSE(w->Picture2->drawn());
}

TEST_F(HibasakTest, SpinButtons) {
    struct Case {
        const char* before;
        bool up;
        const char* after;
    };
    for (const Case& c : {Case{"90", true, "90"}, Case{"", true, "1"}, Case{"0", false, "0"},
                          Case{"95", false, "94"}, Case{"-5", true, "-4"}, Case{"2.5", true, "3"},
                          Case{"100000", true, "90"}, Case{"abc", false, "0"}}) {
        w->Text1->setText(c.before);
        (c.up ? w->Spin1->upButton() : w->Spin1->downButton())->click();
        EXPECT_EQ(w->Text1->text(), c.after) << c.before;
    }
}

TEST_F(HibasakTest, EndAndCloseEndTheProgram) {
    w->Command3D2->click();
    EXPECT_EQ(ended, 1);
    w->close();
    EXPECT_EQ(ended, 2);
}

TEST_F(HibasakTest, CatalogueLineBecomesTheNextDialogName) {
    writeBytes(folder.file("ktippek.inf"), "30_10_3h.txt x\r\n05_3_1h.txt z\r\n");
    QTimer::singleShot(0, [&] {
        Gyari* g = w->catalogueWindow();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->isModal());
        g->List1->setCurrentIndexRow(0);
        g->List1_DblClick();
    });
    w->Command3D13->click();
    EXPECT_EQ(w->catalogueWindow(), nullptr);
    EXPECT_EQ(w->CMDialog1.fileName(), "05_3_1h.txt");
    EXPECT_EQ(readBytes(folder.file("ktippek.inf")), "05_3_1h.txt z\r\n30_10_3h.txt x\r\n");

    w->List1->addItem(std::string("01 02 03"));
    w->Command3D11->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].fileName, "05_3_1h.txt");
}

}  // namespace
}  // namespace errorwheel
