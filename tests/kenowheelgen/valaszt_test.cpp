#include "kenowheelgen/spreadwheel/valaszt.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "../support/window_support.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"

namespace kenowheelgen {
namespace {

using namespace suite::ui;

class ValasztTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = new Valaszt(state, &mainLabel6);
        form->Form_Load();
    }
    void TearDown() override { delete form; }
    void click(int n) { form->Command3D2_Click(n); }
    void choose(int g) { form->Option3D1[g - 1]->setChecked(true); }
    QString size(int g) const { return form->Label4[g - 1]->text(); }

    suite::ui::test::DialogAnswers dialogs;
    SpreadWheelState state;
    QLabel mainLabel6;
    Valaszt* form = nullptr;
};

TEST_F(ValasztTest, LoadBuildsThirtyGroupRowsInTwoColumns) {
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral(" Csoportosított kulcsgenerálás (30/90)            Velmoro-Soft/2009"));
    EXPECT_EQ(form->size(), twipsRect(0, 0, 8040, 6675).size());
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(236, 233, 216));
    struct Place {
        QWidget* control;
        int left, top;
    };
    for (const Place& p : {Place{form->Command3D2[1], 200, 60}, Place{form->Command3D2[5], 1660, 60},
                           Place{form->Command3D2[6], 200, 425}, Place{form->Command3D2[90], 1660, 6265},
                           Place{form->Option3D1[0], 2610, 375}, Place{form->Option3D1[14], 2610, 5485},
                           Place{form->Option3D1[15], 5070, 375}, Place{form->Option3D1[29], 5070, 5485},
                           Place{form->Text1[14], 3360, 5455}, Place{form->Text2[16], 6375, 710},
                           Place{form->Label4[29], 6915, 5455}, Place{form->Command3D4, 2445, 6045},
                           Place{form->Command3D3, 3900, 6045}, Place{form->Command3D1, 6690, 6045}}) {
        EXPECT_EQ(p.control->pos(), twipsRect(p.left, p.top, 1, 1).topLeft())
            << p.control->metaObject()->className() << " " << p.left << "," << p.top;
        EXPECT_FALSE(p.control->isHidden());
    }
    EXPECT_TRUE(form->Command3D2[0]->isHidden());
    EXPECT_EQ(form->Command3D2[7]->text(), " 7 ");
    EXPECT_EQ(form->Option3D1[6]->text(), " 7");
    EXPECT_EQ(form->Option3D1[29]->text(), " 30");
    // Group colours: pairs 5/10, 15/20, 25/30 share theirs.
    EXPECT_EQ(form->Option3D1[0]->textColor(), QColor(255, 0, 100));
    EXPECT_EQ(form->Option3D1[17]->textColor(), QColor(255, 178, 0));
    for (int g : {5, 15, 25}) EXPECT_EQ(form->Option3D1[g - 1]->textColor(), form->Option3D1[g + 4]->textColor());
    EXPECT_EQ(form->Command3D4->text(), "Kiválaszt");
    EXPECT_EQ(form->Command3D4->textColor(), QColor(0, 0, 255));
    EXPECT_EQ(form->Command3D1->text(), "Mégsem");
    EXPECT_EQ(form->Command3D1->textColor(), QColor(255, 0, 0));
    EXPECT_EQ(form->Label2[1]->text(), "MIN   MAX");
    EXPECT_EQ(form->Label3[0]->text(), "DB");
    EXPECT_EQ(form->activeGroup(), 1);
    EXPECT_EQ(form->Label1->text(), "");
}

TEST_F(ValasztTest, ANumberIsMarkedIntoTheActiveGroupAndUnmarkedFromItsOwn) {
    click(7);  // no option clicked yet: group 1
    EXPECT_EQ(form->markedStyle(7), 2);
    EXPECT_EQ(form->Command3D2[7]->textColor(), QColor(255, 0, 100));
    EXPECT_EQ(form->Command3D2[7]->toolTip(), " 1 ");
    EXPECT_EQ(size(1), "1");
    EXPECT_EQ(form->Label1->text(), " 1");
    EXPECT_EQ(state.marking.member[1][7], 1);

    choose(5);
    click(40);
    choose(12);
    click(40);  // a marked number is unmarked whatever group is active
    EXPECT_EQ(size(5), "0");
    EXPECT_EQ(size(12), "");
    EXPECT_EQ(state.marking.member[5][40], 0);
    click(40);  // and marked again into group 12
    EXPECT_EQ(form->Command3D2[40]->toolTip(), " 12 ");
    EXPECT_EQ(form->Command3D2[40]->textColor(), form->Option3D1[11]->textColor());
    EXPECT_EQ(size(12), "1");
    EXPECT_EQ(state.marking.markedCount, 2);

    click(7);
    click(40);
    EXPECT_EQ(form->markedStyle(7), 0);
    EXPECT_EQ(form->Command3D2[7]->textColor(), QColor(Qt::black));
    EXPECT_EQ(form->Command3D2[7]->toolTip(), "");
    EXPECT_EQ(form->Command3D2[7]->text(), " 7 ");
    EXPECT_EQ(size(1), "0");
    EXPECT_EQ(form->Label1->text(), " 0");
    EXPECT_EQ(state.marking.markedCount, 0);
}

TEST_F(ValasztTest, AClickActsOnTheMarkedFlagsAfterAWheelLoad) {
    choose(3);
    click(10);  // form: 10 in group 3
    // A wheel load marks 20 and unmarks 10; the groups stay.
    markFromWheel(state, {"20 30"});
    click(20);  // marked without a group: only the flag and the count change
    EXPECT_EQ(state.marking.marked[20], 0);
    EXPECT_EQ(state.marking.markedCount, 1);
    EXPECT_EQ(form->Label1->text(), " 1");
    EXPECT_EQ(size(3), "1");
    choose(4);
    click(10);  // marked into group 4; its old group 3 flag stays
    EXPECT_EQ(state.marking.member[4][10], 1);
    EXPECT_EQ(state.marking.member[3][10], 1);
    EXPECT_EQ(size(4), "1");
}

TEST_F(ValasztTest, ToeroelClearsEverythingButTheActiveGroup) {
    choose(9);
    click(1);
    click(2);
    form->Text1[8]->setText("1");
    form->Text2[20]->setText("2");
    state.marking.groupMax[9] = 2;
    form->Command3D3_Click();
    EXPECT_EQ(state.marking.markedCount, 0);
    EXPECT_EQ(state.marking.member[9][1], 0);
    EXPECT_EQ(state.marking.marked[2], 0);
    EXPECT_EQ(size(9), "");
    EXPECT_EQ(form->Text1[8]->text(), "");
    EXPECT_EQ(form->Text2[20]->text(), "");
    EXPECT_EQ(form->Label1->text(), "");
    EXPECT_EQ(form->markedStyle(1), 0);
    EXPECT_EQ(form->Command3D2[1]->toolTip(), "");
    EXPECT_EQ(form->Command3D2[1]->textColor(), QColor(Qt::black));
    EXPECT_EQ(form->activeGroup(), 9);
    EXPECT_EQ(state.marking.groupMax[9], 2);  // the limits in force stay
    click(3);
    EXPECT_EQ(form->Label1->text(), " 1");
    EXPECT_EQ(size(9), "1");
}

TEST_F(ValasztTest, KivalasztStoresOrNamesTheFirstBadGroup) {
    for (int n : {1, 2, 3, 4, 5}) click(n);  // group 1
    choose(3);
    for (int n : {11, 12, 13, 14, 15}) click(n);
    form->Text1[0]->setText("0");
    form->Text1[2]->setText("2");  // MIN without MAX
    form->Text1[3]->setText("07");
    mainLabel6.setText("old");
    form->show();
    form->Command3D4_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hibás adat összefüggés az 3. csoportban !"));
    EXPECT_EQ(dialogs.messages[0].title, "Velmoro-Soft/2000");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(form->Text1[0]->text(), "");    // tidied
    EXPECT_EQ(form->Text1[2]->text(), " 2");
    EXPECT_EQ(form->Text2[2]->text(), " 0");
    EXPECT_EQ(form->Text1[3]->text(), "07");  // untouched
    EXPECT_EQ(mainLabel6.text(), "old");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(state.marking.groupMax[1], 0);  // nothing stored

    form->Text2[2]->setText("4");
    form->Text1[3]->clear();
    form->Command3D4_Click();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(mainLabel6.text(), " 10");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.marking.groupMin[3], 2);
    EXPECT_EQ(state.marking.groupMax[3], 4);
    EXPECT_EQ(state.marking.groupMax[1], 90);
    EXPECT_EQ(form->Text2[2]->text(), " 4");
}

TEST_F(ValasztTest, MegsemHidesAndADoubleClickEmptiesOneBox) {
    form->Text1[6]->setText("3");
    form->Text2[6]->setText("4");
    emit form->Text1[6]->doubleClicked();
    EXPECT_EQ(form->Text1[6]->text(), "");
    EXPECT_EQ(form->Text2[6]->text(), "4");
    form->show();
    click(8);
    form->Command3D1_Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.marking.marked[8], 1);  // marks count at once
    EXPECT_EQ(mainLabel6.text(), "");       // the shown count waits for "Kiválaszt"
}

}  // namespace
}  // namespace kenowheelgen
