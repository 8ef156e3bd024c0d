/*
 * Drives the Valaszt marking form through MarkingFormTest. Number buttons, group options,
 * "Kiválaszt" (Command3D4), Command3D3 and Command3D1 are called directly. The form and the test
 * share one SpreadWheelState, and the form's chosen signal writes into mainLabel6, which stands
 * for the main window's count label.
 */
#include "kenowheelgen/spreadwheel/valaszt.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLabel>

#include "../support/generator_windows.h"

namespace kenowheelgen {
namespace {

using namespace suite::ui;

class ValasztTest : public suite::ui::test::MarkingFormTest<Valaszt, SpreadWheelState> {
protected:
    // Calls the handler a number button's click runs, for number n.
    void click(int n) { w->Command3D2_Click(n); }
    // Options are 0-based in their names, so option(g) checks the option of group g.
    void choose(int g) { option(g)->setChecked(true); }
    QString sizeText(int g) const { return size(g)->text(); }
};

TEST_F(ValasztTest, LoadBuildsThirtyGroupRowsInTwoColumns) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Csoportosított kulcsgenerálás (30/90)            Velmoro-Soft/2009"));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(236, 233, 216));
    for (const char* name : {"Command3D2(1)", "Command3D2(5)", "Command3D2(6)", "Command3D2(90)", "Option3D1(0)",
                             "Option3D1(14)", "Option3D1(15)", "Option3D1(29)", "Text1(14)", "Text2(16)", "Label4(29)",
                             "Command3D4", "Command3D3", "Command3D1"})
        EXPECT_FALSE(control<QWidget>(w.data(), name)->isHidden()) << name;
    // Number buttons run from 1 to 90, so index 0 is never shown.
    EXPECT_TRUE(number(0)->isHidden());
    EXPECT_EQ(number(7)->text(), " 7 ");
    EXPECT_EQ(option(7)->text(), " 7");
    EXPECT_EQ(option(30)->text(), " 30");
    // Group colours: pairs 5/10, 15/20, 25/30 share theirs.
    EXPECT_EQ(option(1)->textColor(), QColor(255, 0, 100));
    EXPECT_EQ(option(18)->textColor(), QColor(255, 178, 0));
    for (int g : {5, 15, 25})
        EXPECT_EQ(option(g)->textColor(), option(g + 5)->textColor());
    EXPECT_EQ(button("Command3D4")->text(), "Kiválaszt");
    EXPECT_EQ(button("Command3D4")->textColor(), QColor(0, 0, 255));
    EXPECT_EQ(button("Command3D1")->text(), "Mégsem");
    EXPECT_EQ(button("Command3D1")->textColor(), QColor(255, 0, 0));
    EXPECT_EQ(label("Label2(1)")->text(), "MIN   MAX");
    EXPECT_EQ(label("Label3(0)")->text(), "DB");
    // Before any option is chosen, group 1 is active.
    EXPECT_EQ(w->activeGroup(), 1);
    EXPECT_EQ(label("Label1")->text(), "");
}

TEST_F(ValasztTest, ANumberIsMarkedIntoTheActiveGroupAndUnmarkedFromItsOwn) {
    click(7);  // no option clicked yet: group 1
    EXPECT_EQ(w->markedStyle(7), 2);
    EXPECT_EQ(number(7)->textColor(), QColor(255, 0, 100));
    EXPECT_EQ(number(7)->toolTip(), " 1 ");
    EXPECT_EQ(sizeText(1), "1");
    EXPECT_EQ(label("Label1")->text(), " 1");
    EXPECT_EQ(state.marking.member[1][7], 1);

    choose(5);
    click(40);
    choose(12);
    // The size label of group 5, which held 40, drops to "0", while group 12 has never had a
    // member and its label stays empty.
    click(40);  // a marked number is unmarked whatever group is active
    EXPECT_EQ(sizeText(5), "0");
    EXPECT_EQ(sizeText(12), "");
    EXPECT_EQ(state.marking.member[5][40], 0);
    click(40);  // and marked again into group 12
    EXPECT_EQ(number(40)->toolTip(), " 12 ");
    EXPECT_EQ(number(40)->textColor(), option(12)->textColor());
    EXPECT_EQ(sizeText(12), "1");
    // 7 in group 1 and 40 in group 12 make two marks.
    EXPECT_EQ(state.marking.markedCount, 2);

    click(7);
    click(40);
    // Clicking a marked number again unmarks it, and its colour, tip and group size revert.
    EXPECT_EQ(w->markedStyle(7), 0);
    EXPECT_EQ(number(7)->textColor(), QColor(Qt::black));
    EXPECT_EQ(number(7)->toolTip(), "");
    EXPECT_EQ(number(7)->text(), " 7 ");
    EXPECT_EQ(sizeText(1), "0");
    EXPECT_EQ(label("Label1")->text(), " 0");
    EXPECT_EQ(state.marking.markedCount, 0);
}

TEST_F(ValasztTest, AClickActsOnTheMarkedFlagsAfterAWheelLoad) {
    choose(3);
    click(10);  // form: 10 in group 3
    // A wheel load marks 20 and unmarks 10; the groups stay.
    markFromWheel(state, {"20 30"});
    // After the load, 20 and 30 are marked and 10 is not; 20 belongs to no group, so unmarking it
    // lowers the count from 2 to 1 and leaves every size label alone.
    click(20);  // marked without a group: only the flag and the count change
    EXPECT_EQ(state.marking.marked[20], 0);
    EXPECT_EQ(state.marking.markedCount, 1);
    EXPECT_EQ(label("Label1")->text(), " 1");
    EXPECT_EQ(sizeText(3), "1");
    choose(4);
    // 10 was unmarked by the load, so this click marks it into the active group 4.
    click(10);  // marked into group 4; its old group 3 flag stays
    EXPECT_EQ(state.marking.member[4][10], 1);
    EXPECT_EQ(state.marking.member[3][10], 1);
    EXPECT_EQ(sizeText(4), "1");
}

TEST_F(ValasztTest, ToeroelClearsEverythingButTheActiveGroup) {
    choose(9);
    click(1);
    click(2);
    text1(8)->setText("1");
    text2(20)->setText("2");
    state.marking.groupMax[9] = 2;
    // Command3D3 empties marks, memberships, size labels, limit boxes and the total, but keeps the
    // active group and the stored limits.
    w->Command3D3_Click();
    EXPECT_EQ(state.marking.markedCount, 0);
    EXPECT_EQ(state.marking.member[9][1], 0);
    EXPECT_EQ(state.marking.marked[2], 0);
    EXPECT_EQ(sizeText(9), "");
    EXPECT_EQ(text1(8)->text(), "");
    EXPECT_EQ(text2(20)->text(), "");
    EXPECT_EQ(label("Label1")->text(), "");
    EXPECT_EQ(w->markedStyle(1), 0);
    EXPECT_EQ(number(1)->toolTip(), "");
    EXPECT_EQ(number(1)->textColor(), QColor(Qt::black));
    EXPECT_EQ(w->activeGroup(), 9);
    EXPECT_EQ(state.marking.groupMax[9], 2);  // the limits in force stay
    click(3);
    // The next mark goes into group 9, which is still active.
    EXPECT_EQ(label("Label1")->text(), " 1");
    EXPECT_EQ(sizeText(9), "1");
}

TEST_F(ValasztTest, KivalasztStoresOrNamesTheFirstBadGroup) {
    for (int n : {1, 2, 3, 4, 5})
        click(n);  // group 1
    choose(3);
    for (int n : {11, 12, 13, 14, 15})
        click(n);
    // Text boxes are 0-based: text1(0) is group 1's MIN and text1(2) is group 3's, which has no
    // MAX.
    text1(0)->setText("0");
    text1(2)->setText("2");  // MIN without MAX
    text1(3)->setText("07");
    mainLabel6.setText("old");
    w->show();
    w->Command3D4_Click();
    ASSERT_EQ(messages.size(), 1u);
    // The check stops at group 3, so group 4's "07" is neither tidied nor judged, and the form
    // stays open.
    EXPECT_EQ(messages[0].text, QStringLiteral("Hibás adat összefüggés az 3. csoportban !"));
    EXPECT_EQ(messages[0].title, "Velmoro-Soft/2000");
    EXPECT_EQ(messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(text1(0)->text(), "");  // tidied
    EXPECT_EQ(text1(2)->text(), " 2");
    EXPECT_EQ(text2(2)->text(), " 0");
    EXPECT_EQ(text1(3)->text(), "07");  // untouched
    EXPECT_EQ(mainLabel6.text(), "old");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(state.marking.groupMax[1], 0);  // nothing stored

    text2(2)->setText("4");
    text1(3)->clear();
    w->Command3D4_Click();
    EXPECT_EQ(messages.size(), 1u);
    // Once the check passes, the form sends the marked count, 5 + 5 = 10, and hides; group 1's
    // empty MAX stores 90.
    EXPECT_EQ(mainLabel6.text(), " 10");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(state.marking.groupMin[3], 2);
    EXPECT_EQ(state.marking.groupMax[3], 4);
    EXPECT_EQ(state.marking.groupMax[1], 90);
    EXPECT_EQ(text2(2)->text(), " 4");
}

TEST_F(ValasztTest, MegsemHidesAndADoubleClickEmptiesOneBox) {
    text1(6)->setText("3");
    text2(6)->setText("4");
    // A double-click empties only the box clicked.
    emit text1(6)->doubleClicked();
    EXPECT_EQ(text1(6)->text(), "");
    EXPECT_EQ(text2(6)->text(), "4");
    w->show();
    click(8);
    w->Command3D1_Click();
    EXPECT_FALSE(w->isVisible());
    // Marks live in the shared state as soon as they are clicked, but only "Kiválaszt" sends the
    // count.
    EXPECT_EQ(state.marking.marked[8], 1);  // marks count at once
    EXPECT_EQ(mainLabel6.text(), "");       // the shown count waits for "Kiválaszt"
}

}  // namespace
}  // namespace kenowheelgen
