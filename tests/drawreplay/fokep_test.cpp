#include "drawreplay/quinteval/fokep.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>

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

const std::string kHistoryBytes = "\"0001 01 02 03 04 05\"\r\n\"0002 10 20 30 40 50\"\r\n\"0003 05 12 33 48 90\"\r\n";

class FokepTest : public suite::ui::test::WindowTest<Fokep> {
protected:
    // A window started on a program folder holding the history.
    void start(const std::string& history = kHistoryBytes, const char* name = "lotto5.old") {
        writeFile(name, history);
        ASSERT_TRUE(make());
    }
    void chooseWheel(const std::string& bytes) {
        dialogs.fileAnswers.push_back(writeFile("kulcs.txt", bytes));
        w->Command3D3_Click();
    }
    std::vector<std::string> items(ListBox* l) const { return l->items(); }
    ListBox* drawList() const { return control<ListBox>(w->drawList(), "List5"); }
};

TEST_F(FokepTest, RefusesToStartWithoutADrawHistory) {
    Fokep window;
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
    start(kHistoryBytes, "LOTTO5.OLD");
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" 5-s LOTTÓ kiértékelés, kulcsrögzítés.   Velmoro-Soft/2014"));
    EXPECT_EQ(box("Text3")->text(), QStringLiteral("0003 "));
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("0003 "));
    EXPECT_EQ(w->newestDraw(), 3);
    EXPECT_EQ(items(drawList()),
              (std::vector<std::string>{"0001 01 02 03 04 05", "0002 10 20 30 40 50", "0003 05 12 33 48 90"}));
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
    EXPECT_EQ(items(drawList()), std::vector<std::string>{""});
    EXPECT_EQ(w->newestDraw(), 0);
    EXPECT_EQ(box("Text2")->text(), QStringLiteral(" "));
}

// Past draw 9999 the serial has five digits: the window starts at the
// newest draw, never at its first four digits.
TEST_F(FokepTest, StartsAtTheNewestDrawOfALongHistory) {
    std::string history;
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
    chooseWheel("\"01 02 03 04 05\"\r\n 05 12 33 48 90 \r\n10 20 31 41 51\r\n");
    EXPECT_EQ(label("Label8")->text(), folder.file("kulcs.txt"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("3"));
    EXPECT_EQ(dialogs.fileRequests.back().filter, QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"));

    // Emptied boxes: from the first draw to the newest.
    box("Text3")->clear();
    box("Text2")->clear();
    w->Command3D1_Click();
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("3"));
    EXPECT_EQ(box("Text3")->text(), QStringLiteral(" 3"));
    EXPECT_EQ(items(list("List2")), (std::vector<std::string>{"0  4", "1  2", "2  1", "3  0", "4  0", "5  2"}));
    EXPECT_EQ(items(list("List3")), (std::vector<std::string>{"1 ****5   1", "2 **   3", "3 ****5   2"}));
    EXPECT_EQ(list("List1")->count(), 3);
    EXPECT_EQ(list("List1")->item(0), "  01 02 03 04 05");
    EXPECT_EQ(label("Label1")->text(), QStringLiteral(" 3"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("3"));
    EXPECT_EQ(label("Label11")->text(), QStringLiteral("14"));
    EXPECT_EQ(label("Label10")->text(), QString());

    // A second start replays only the draw left in the from box.
    w->Command3D1_Click();
    EXPECT_EQ(items(list("List3")), (std::vector<std::string>{"3 ****5   2"}));
    EXPECT_EQ(label("Label10")->text(), QStringLiteral(" 05 12 33 48 90"));
    EXPECT_EQ(label("Label5")->text(), QStringLiteral(" 5"));
    EXPECT_EQ(label("Label7")->text(), QStringLiteral(" 05 12 33 48 90"));

    // To below from: the lists are emptied and nothing else happens.
    box("Text3")->setText(QStringLiteral("3"));
    box("Text2")->setText(QStringLiteral("2"));
    w->Command3D1_Click();
    EXPECT_EQ(list("List2")->count(), 0);
    EXPECT_EQ(label("Label5")->text(), QStringLiteral(" 5"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FokepTest, AWheelOfOtherRowsStopsTheReplayWithItsMessage) {
    start();
    chooseWheel("01 02 03 04 05\r\n01 02 03 04\r\n");
    label("Label11")->setText(QStringLiteral("before"));
    box("Text3")->setText(QStringLiteral("1"));
    w->Command3D1_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hibás kulcsformátum !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2003"));
    EXPECT_EQ(list("List2")->count(), 0);
    EXPECT_EQ(items(list("List3")), std::vector<std::string>{"1 ****5   1"});
    EXPECT_EQ(label("Label11")->text(), QStringLiteral("before"));
    EXPECT_EQ(box("Text3")->text(), QStringLiteral(" 1"));
}

TEST_F(FokepTest, NoWheelOrNoSuchDraw) {
    start();
    box("Text3")->setText(QStringLiteral("2"));
    w->Command3D1_Click();  // no wheel chosen: silent
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(box("Text3")->text(), QStringLiteral(" 2"));

    box("Text3")->setText(QStringLiteral("-1"));
    w->Command3D1_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("A -1. húzás nincs a rögzített nyerőszámok között !"));
}

TEST_F(FokepTest, OpensItsOtherWindows) {
    start();
    w->Form_DblClick();
    EXPECT_TRUE(w->drawList()->isVisible());
    w->drawList()->List5_DblClick();
    EXPECT_FALSE(w->drawList()->isVisible());

    w->Command3D4_Click();
    ASSERT_TRUE(w->drawEntry());
    EXPECT_TRUE(w->drawEntry()->isModal());
    EXPECT_EQ(w->drawEntry()->editor.cell(3, 5), "90");
    w->drawEntry()->Command3D5_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->drawEntry()) << "destroyed when closed";

    w->Command3D5_Click();
    ASSERT_TRUE(w->wheelEditor());
    w->wheelEditor()->Command3D5_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->wheelEditor());

    w->Command3D6_Click();
    ASSERT_TRUE(w->about());
    EXPECT_EQ(w->about()->windowTitle(), QStringLiteral("INFORMÁCIÓ"));
}

}  // namespace
}  // namespace drawreplay
