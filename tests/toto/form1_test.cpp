#include "toto/shared/form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QItemSelectionModel>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "../support/window_test.h"
#include "common/core/textfile.h"
#include "common/ui/busy.h"
#include "common/ui/imputbox.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "toto/shared/markgrid.h"

namespace toto {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;

const std::string kOnes = "1 1 1 1 1 1 1 1 1 1 1 1 1 1";
const std::string kTwos = "2 2 2 2 2 2 2 2 2 2 2 2 2 2";

class Form1Test : public suite::ui::test::WindowTest<Form1> {
protected:
    void start(Sieve sieve) {
        make(sieve);
        w->show();
    }
    QCheckBox* box(int k) const { return c<QCheckBox>(arrayName("Check1", k)); }
    void press(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void chooseInput(const QString& path) {
        dialogs.fileAnswers.push_back(path);
        press("Command3D6");
    }
    void chooseOutput(const QString& path) {
        dialogs.fileAnswers.push_back(path);
        press("Command3D4");
    }
    // Marks sign column c of every match on the grid.
    void markAll(int col) const {
        auto* grid = c<MarkGrid>(QStringLiteral("Grid1"));
        for (int m = 1; m <= 13; ++m) {
            const QRect cell = grid->visualItemRect(grid->item(m, col));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        }
    }
    std::vector<QString> messageTexts() const {
        std::vector<QString> t;
        for (const auto& m : dialogs.messages)
            t.push_back(m.text);
        return t;
    }
};

TEST_F(Form1Test, ResultsieveOpensEmptyWithThirteenSkipBoxes) {
    start(Sieve::Marked);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  TOTÓ kulcsok EREDMÉNYRE szűrése !") + QString(42, QLatin1Char(' ')) +
                                    QStringLiteral("Velmoro-Soft/2010"));
    for (int k = 1; k <= 13; ++k) {
        QCheckBox* b = box(k);
        EXPECT_EQ(b->text(), QString::fromStdString(" " + std::to_string(k)));
        EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(b->isVisible());
        const int left = k == 1 ? 510 : 510 + (k - 1) * 630 + 60;
        EXPECT_EQ(b->geometry(), twipsRect(left, 5565, 630, 210)) << k;
    }
    for (const char* name : {"Label7", "Label9", "Label4", "Label6", "Label8", "Label5", "Label2"})
        EXPECT_EQ(label(name)->text(), QString()) << name;
    EXPECT_EQ(label("Label1(0)")->text(), QStringLiteral("1 2 3 4 5 6 7 8 9 0 1 2 3 4"));
    const std::pair<const char*, const char*> captions[] = {{"Command3D6", "Input file név:"},
                                                            {"Command3D8", "F"},
                                                            {"Command3D4", "Output file név:"},
                                                            {"Command3D5", "KijelölésTöröl"},
                                                            {"Command3D3", "Találat ellenőrzés"},
                                                            {"Command3D1", "Találat szerinti szűrés"},
                                                            {"Command3D2", "Kilép"}};
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(c<Button3D>(QString::fromUtf8(name))->text(), QString::fromUtf8(caption)) << name;
}

TEST_F(Form1Test, ResultsievefileCaptionAndControls) {
    start(Sieve::File);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  TOTÓ kulcsok EREDMÉNYRE szűrése file-ból !") +
                                    QString(30, QLatin1Char(' ')) + QStringLiteral("Velmoro-Soft/2010"));
    EXPECT_EQ(c<Button3D>(QStringLiteral("Command3D5"))->text(), QStringLiteral("Eredmény file betöltése"));
    EXPECT_EQ(box(13)->geometry(), twipsRect(600 + 12 * 615 + 60, 5220, 615, 210));
}

// The skip boxes stand on the window's grey, none on the style's lighter
// button colour.
TEST_F(Form1Test, SkipBoxesShowTheWindowsGrey) {
    for (Sieve sieve : {Sieve::Marked, Sieve::File}) {
        start(sieve);
        for (int k = 1; k <= 13; ++k) {
            const QImage image = box(k)->grab().toImage();
            int grey = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor p = image.pixelColor(x, y);
                    EXPECT_NE(p, QColor(239, 239, 239)) << "box " << k << " at " << x << "," << y;
                    grey += p == QColor(224, 224, 224);
                }
            EXPECT_GT(grey, image.width() * image.height() / 3) << "box " << k;
        }
    }
}

// Whether the last character of `row` is painted in view: the list looks
// different once that character is a blank.
bool lastCharacterShows(ListBox* list, int row) {
    list->scrollTo(list->listModel()->index(row));
    QApplication::processEvents();
    const QImage before = list->viewport()->grab().toImage();
    std::string blanked = list->item(row);
    blanked.back() = ' ';
    const std::string whole = list->item(row);
    list->listModel()->remove(row);
    list->listModel()->insert(row, blanked);
    QApplication::processEvents();
    const QImage after = list->viewport()->grab().toImage();
    list->listModel()->remove(row);
    list->listModel()->insert(row, whole);
    return before != after;
}

// The lists at the sizes a player reaches (a 98415-row wheel, a full result
// file): the widest hit check entry with its star and row number, five-digit
// counts on all 14 distribution lines, and whole result lines, each beside
// its scroll bar.
TEST_F(Form1Test, EveryListShowsItsWholeLines) {
    const std::string row = "1 x 2 1 x 2 1 x 2 1 x 2 1 x";
    for (Sieve sieve : {Sieve::Marked, Sieve::File}) {
        start(sieve);
        ListBox* List1 = list("List1");
        std::vector<std::string> entries;
        for (int n = 98415 - 99; n <= 98415; ++n)
            entries.push_back(hitEntry(row, n % 4 + 10, n));
        List1->addItems(entries);
        ListBox* List3 = list("List3");
        std::array<std::int64_t, 14> counts;
        counts.fill(98415);
        List3->addItems(distributionLines(counts));
        ListBox* List2 = sieve == Sieve::File ? list("List2") : nullptr;
        if (List2)
            List2->addItems(std::vector<std::string>(100, " " + row));
        QApplication::processEvents();

        const char* window = sieve == Sieve::File ? "resultsievefile" : "resultsieve";
        EXPECT_TRUE(List1->verticalScrollBar()->isVisible()) << window;
        for (ListBox* l : {List1, List3, List2}) {
            if (!l)
                continue;
            EXPECT_FALSE(l->horizontalScrollBar()->isVisible()) << window << " " << l->objectName().toStdString();
            for (int r : {0, l->count() - 1})
                EXPECT_TRUE(lastCharacterShows(l, r)) << window << " " << l->objectName().toStdString() << " row " << r;
        }
        EXPECT_FALSE(List3->verticalScrollBar()->isVisible()) << window;
        EXPECT_TRUE(List3->viewport()->rect().contains(List3->visualRect(List3->listModel()->index(13)))) << window;
        if (auto* grid = sieve == Sieve::Marked ? c<MarkGrid>(QStringLiteral("Grid1")) : nullptr) {
            // The grid, trimmed to make room, still shows its columns whole.
            const QRect last = grid->visualItemRect(grid->item(13, 3));
            EXPECT_TRUE(grid->viewport()->rect().contains(last)) << window;
        }
    }
}

// The leftmost and rightmost columns of `image` with a dark pixel, in the
// window's coordinates (`origin`); rows from `top` to `bottom` only.
std::pair<int, int> inkSpan(const QImage& image, QPoint origin, int top, int bottom) {
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
    return {origin.x() + left, origin.x() + right};
}

// The match digits over and under the hit check list stand over the signs
// of match 1 to 14 of its entries.
TEST_F(Form1Test, TheMatchDigitsStandOverTheSigns) {
    for (Sieve sieve : {Sieve::Marked, Sieve::File}) {
        start(sieve);
        ListBox* List1 = list("List1");
        // An entry whose 14 signs are the digits themselves.
        List1->addItem(std::string(" 1 2 3 4 5 6 7 8 9 0 1 2 3 4"));
        QApplication::processEvents();
        const QRect row = List1->visualRect(List1->listModel()->index(0));
        const auto signs = inkSpan(List1->viewport()->grab().toImage(), List1->viewport()->mapTo(w.get(), QPoint(0, 0)),
                                   row.top(), row.bottom());
        for (const char* name : {"Label1(1)", "Label1(0)"}) {
            Label* digits = label(name);
            const auto over = inkSpan(digits->grab().toImage(), digits->pos(), 0, digits->height());
            EXPECT_LE(std::abs(over.first - signs.first), 1) << name;
            EXPECT_LE(std::abs(over.second - signs.second), 1) << name;
        }
    }
}

// A style whose scroll bars are wider than the suite's own, as a desktop
// may give them; the suite's style again when it goes.
class WideScrollBars {
public:
    WideScrollBars() {
        class Wide : public QProxyStyle {
        public:
            using QProxyStyle::QProxyStyle;
            int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
                return m == PM_ScrollBarExtent ? 19 : QProxyStyle::pixelMetric(m, o, w);
            }
        };
        QApplication::setStyle(new Wide(QStyleFactory::create(QStringLiteral("Fusion"))));
    }
    ~WideScrollBars() { QApplication::setStyle(QStringLiteral("Fusion")); }
    WideScrollBars(const WideScrollBars&) = delete;
    WideScrollBars& operator=(const WideScrollBars&) = delete;
};

// The hit check entries of a 40,500-row wheel, its rows stored with the
// blank after the last sign (43 characters with the row number), as the
// screen shows them beside the scroll bar: every row number painted whole
// left of it, in the suite's style and in one of wider scroll bars. The
// lists beside it make room without overlapping anything, and the window
// widens only by what it lacks.
TEST_F(Form1Test, HitCheckEntriesShowWholeBesideTheScrollBar) {
    const std::string row = "1 x 2 1 x 2 1 x 2 1 x 2 1 x ";
    for (const bool wide : {false, true}) {
        for (Sieve sieve : {Sieve::Marked, Sieve::File}) {
            std::optional<WideScrollBars> style;
            if (wide)
                style.emplace();
            start(sieve);
            const std::string window = std::string(sieve == Sieve::File ? "resultsievefile" : "resultsieve") +
                                       (wide ? ", wide scroll bars" : "");
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get())) << window;
            ListBox* List1 = list("List1");
            std::vector<std::string> entries;
            for (int n = 40500 - 29; n <= 40500; ++n)
                entries.push_back(hitEntry(row, n % 4 + 10, n));
            List1->addItems(entries);
            List1->scrollToBottom();
            QApplication::processEvents();
            ASSERT_TRUE(List1->verticalScrollBar()->isVisible()) << window;
            EXPECT_FALSE(List1->horizontalScrollBar()->isVisible()) << window;

            const QImage shown = suite::ui::test::shownOnScreen(List1);
            const QRect view = List1->viewport()->geometry();
            const double charWidth = QFontMetricsF(List1->font()).horizontalAdvance(QLatin1Char('0'));
            int rows = 0;
            for (int r = 0; r < List1->count(); ++r) {
                const QRect line = List1->visualRect(List1->listModel()->index(r));
                if (line.top() < 0 || line.bottom() >= view.height())
                    continue;
                ++rows;
                // The last run of ink in the row: the row number's digits.
                int right = -1, left = -1;
                for (int x = view.width() - 1; x >= 0; --x) {
                    bool ink = false;
                    for (int y = line.top(); y <= line.bottom() && !ink; ++y)
                        ink = qGray(shown.pixel(view.left() + x, view.top() + y)) < 110;
                    if (ink) {
                        if (right < 0)
                            right = x;
                        left = x;
                    } else if (right >= 0 && left - x > charWidth / 2) {
                        break;
                    }
                }
                EXPECT_LT(right, view.width() - 1) << window << ", row " << r << ": the row number runs into the edge";
                EXPECT_GE(right - left + 1, 4 * charWidth + 1)
                    << window << ", row " << r << ": \"" << List1->item(r) << "\" is not painted whole";
            }
            EXPECT_GT(rows, 10) << window;

            // Nothing overlaps, everything stays inside the window, and the
            // window is no wider than the list's growth makes it.
            std::vector<QWidget*> controls;
            for (QObject* o : w->children())
                if (auto* c = qobject_cast<QWidget*>(o); c && !c->objectName().isEmpty() && c->isVisible())
                    controls.push_back(c);
            for (QWidget* a : controls) {
                EXPECT_TRUE(w->rect().contains(a->geometry())) << window << ": " << a->objectName().toStdString();
                for (QWidget* b : controls) {
                    if (a < b && !a->property("suiteOverlaps").toBool() && !b->property("suiteOverlaps").toBool()) {
                        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                            << window << ": " << a->objectName().toStdString() << " overlaps "
                            << b->objectName().toStdString();
                    }
                }
            }
            const int designed = twipsToPixels(9210);
            EXPECT_LE(w->width(), designed + List1->width() - twipsToPixels(4485)) << window;
            w.reset();
        }
    }
}

TEST_F(Form1Test, FilterRefusalsTouchNoFile) {
    start(Sieve::Marked);
    const QString in = writeFile("in.txt", kOnes + "\r\n");
    press("Command3D1");
    chooseInput(in);
    press("Command3D1");
    chooseOutput(folder.file(QStringLiteral("out.txt")));
    markAll(1);
    press("Command3D1");
    EXPECT_EQ(messageTexts(), (std::vector<QString>{QStringLiteral("Nincs input file megadva !"),
                                                    QStringLiteral("Nincs output file megadva !"),
                                                    QStringLiteral("Nincs kihagyandó találat bejelölve !")}));
    for (const auto& m : dialogs.messages) {
        EXPECT_EQ(m.title, QStringLiteral("Velmoro-Soft/2010"));
        EXPECT_EQ(m.icon, MsgIcon::Critical);
    }
    EXPECT_FALSE(std::filesystem::exists(toPath(folder.file(QStringLiteral("szures.txt")))));
    dialogs.messages.clear();
    press("Command3D5");  // clear: twelve matches short
    box(13)->setChecked(true);
    press("Command3D1");
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("Hibás *eredmény* kijelölés !")});
}

TEST_F(Form1Test, AMarkedResultFiltersLogsAndRemembersTheOutput) {
    start(Sieve::Marked);
    writeBytes(folder.file(QStringLiteral("XX.BMP")), "not a picture");
    const QString in = writeFile("Be.txt", kOnes + "\r\n" + kTwos + "\r\n  1 1 1 1 1 1 1 1 1 1 1 1 2 x \r\n");
    chooseInput(in);
    EXPECT_EQ(w->inputPath(), in);
    EXPECT_EQ(label("Label7")->text(), in.toLower());
    EXPECT_EQ(label("Label4")->text(), QStringLiteral(" 3"));
    const QString out = folder.file(QStringLiteral("Ki.TXT"));
    chooseOutput(out);
    EXPECT_EQ(w->outputPath(), out);
    EXPECT_EQ(label("Label9")->text(), out.toLower());
    EXPECT_EQ(readBytes(out), "");
    markAll(1);
    EXPECT_EQ(label("Label5")->text(), QStringLiteral(" 13"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral(" 13"));
    box(13)->setChecked(true);
    press("Command3D1");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(readBytes(out), kTwos + "\r\n1 1 1 1 1 1 1 1 1 1 1 1 2 x \r\n");
    EXPECT_EQ(label("Label6")->text(), QStringLiteral(" 2"));
    EXPECT_EQ(label("Label8")->text(), QStringLiteral(" 1"));
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("3"));
    const std::string log = readBytes(folder.file(QStringLiteral("szures.txt")));
    std::size_t lines = 0;
    for (std::size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 35u);
    EXPECT_NE(log.find("Output file : " + out.toLower().toStdString() + "\r\n"), std::string::npos);
    EXPECT_NE(log.find("\r\ninp: 3  out: 2  kihagy: 1\r\n"), std::string::npos);
    // The last path keeps the letter case of the file.
    EXPECT_EQ(readBytes(folder.file(QStringLiteral("filenev.txt"))), out.toStdString() + "\r\n");
}

TEST_F(Form1Test, TheOutputIsNeverTheInput) {
    start(Sieve::Marked);
    const QString in = writeFile("in.txt", kOnes + "\r\n");
    chooseInput(in);
    chooseOutput(folder.file(QStringLiteral("out.txt")));
    chooseOutput(in);
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("Hibás output file név !")});
    EXPECT_EQ(w->outputPath(), folder.file(QStringLiteral("out.txt")));
    EXPECT_EQ(readBytes(in), kOnes + "\r\n");
    // Chosen the other way round: the run refuses and the input stays whole.
    const QString other = writeFile("other.txt", kTwos + "\r\n");
    chooseOutput(other);
    chooseInput(other);
    markAll(1);
    box(13)->setChecked(true);
    dialogs.messages.clear();
    press("Command3D1");
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("Hibás output file név !")});
    EXPECT_EQ(readBytes(other), "");  // emptied when it was chosen as the output, as confirmed
}

TEST_F(Form1Test, ABadInputDropsTheInputChosenBefore) {
    start(Sieve::Marked);
    chooseInput(writeFile("good.txt", kOnes + "\r\n"));
    chooseInput(writeFile("bad.txt", kOnes + "\r\n" + kOnes + " \"\r\n"));
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("Hibás kulcs formátum !")});
    EXPECT_EQ(w->inputPath(), QString());
    EXPECT_EQ(label("Label7")->text(), QString());
    EXPECT_EQ(label("Label4")->text(), QString());
}

TEST_F(Form1Test, HitCheckListsAndSelectsHighRows) {
    start(Sieve::Marked);
    std::string twelve = kOnes;
    twelve[24] = 'x';
    std::string ten = kOnes;
    ten[20] = ten[22] = ten[24] = '2';
    chooseInput(writeFile("in.txt", twelve + "\r\n" + ten + "\r\n" + kTwos + "\r\n"));
    press("Command3D3");
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("Nincs az eredmény helyesen megadva !")});
    markAll(1);
    press("Command3D3");
    ASSERT_EQ(list("List1")->count(), 2);
    EXPECT_EQ(list("List1")->item(0), " " + twelve + "   12 *      1");
    EXPECT_EQ(list("List1")->item(1), " " + ten + "   10        2");
    const QItemSelectionModel* sel = list("List1")->selectionModel();
    EXPECT_TRUE(sel->isRowSelected(0));
    EXPECT_FALSE(sel->isRowSelected(1));
    ASSERT_EQ(list("List3")->count(), 14);
    EXPECT_EQ(list("List3")->item(0), " 0   1");
    EXPECT_EQ(list("List3")->item(12), " 12   1");
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("3"));
}

// More high rows than the list holds: the first ones are listed and the
// player is told how many there are.
TEST_F(Form1Test, AHitListPastItsCapacitySaysWhatItLeftOut) {
    start(Sieve::Marked);
    std::string rows;
    for (int i = 0; i < kListCapacity + 5; ++i)
        rows += kOnes + "\r\n";
    chooseInput(writeFile("in.txt", rows + kTwos + "\r\n"));
    markAll(1);
    press("Command3D3");
    EXPECT_EQ(list("List1")->count(), kListCapacity);
    EXPECT_EQ(list("List1")->item(kListCapacity - 1), " " + kOnes + "   13 *  32736");
    EXPECT_EQ(list("List3")->item(13), " 13   32741");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QString::fromUtf8("A listában csak az első 32736 sor fér el: 32741 sornak van legalább 10 találata, a "
                                "többi nem látható ! Az eloszlás minden sort számol."));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);
}

TEST_F(Form1Test, ThePickerHandsTheChosenFileOver) {
    start(Sieve::Marked);
    writeFile("Alfa.txt", kOnes + "\r\n" + kOnes + "\r\n");
    writeFile("zeta.txt", "   " + kTwos + "\r\n");
    bool driven = false;
    QTimer::singleShot(0, [&] {
        auto* picker = qobject_cast<ImputBox*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        ASSERT_EQ(picker->shownNames(), (std::vector<std::string>{"Alfa.txt", "zeta.txt"}));
        auto* list4 = control<ListBox>(picker, "List4");
        list4->setCurrentIndexRow(0);
        picker->List4_Click();
        picker->Command3D1_Click();
        driven = true;
    });
    press("Command3D8");
    EXPECT_TRUE(driven);
    EXPECT_EQ(w->inputPath(), folder.file(QStringLiteral("Alfa.txt")));
    EXPECT_EQ(label("Label7")->text(), folder.file(QStringLiteral("Alfa.txt")).toLower());
    EXPECT_EQ(label("Label4")->text(), QStringLiteral(" 2"));

    // Cancelled: nothing changes.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    press("Command3D8");
    EXPECT_EQ(w->inputPath(), folder.file(QStringLiteral("Alfa.txt")));
}

TEST_F(Form1Test, ResultFileLoadingAndFiltering) {
    start(Sieve::File);
    std::string big;
    for (int i = 0; i <= 32736; ++i)
        big += kOnes + "\r\n";
    const QString first = writeFile("Eredm.txt", kTwos + "\r\n" + kOnes + "\r\n");
    dialogs.fileAnswers.push_back(first);
    press("Command3D5");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(list("List2")->count(), 2);
    EXPECT_EQ(list("List2")->item(0), " " + kTwos);
    EXPECT_EQ(label("Label5")->text(), QStringLiteral("2"));
    EXPECT_EQ(label("Label2")->text(), first.toLower());

    // A bad line or a cancel keeps the result file in force.
    dialogs.fileAnswers.push_back(writeFile("rossz.txt", kOnes + "\r\n1 x\r\n"));
    press("Command3D5");
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("Hibás kulcs formátum !")});
    dialogs.fileAnswers.push_back(std::nullopt);
    press("Command3D5");
    EXPECT_EQ(list("List2")->count(), 2);
    EXPECT_EQ(label("Label5")->text(), QStringLiteral("2"));
    EXPECT_EQ(label("Label2")->text(), first.toLower());

    // Filter: row kOnes equals line 2 (13 hits, skipped); the other row has
    // 12 against it.
    std::string twelve = kOnes;
    twelve[0] = 'x';
    chooseInput(writeFile("in.txt", kOnes + "\r\n" + twelve + "\r\n"));
    chooseOutput(folder.file(QStringLiteral("out.txt")));
    box(13)->setChecked(true);
    dialogs.messages.clear();
    {
        const ManualClock still;  // the run takes no time, on any machine
        press("Command3D1");
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(readBytes(folder.file(QStringLiteral("out.txt"))), twelve + "\r\n");
    EXPECT_EQ(label("Label12")->text(), QStringLiteral("00:00:00"));
    const std::string log = readBytes(folder.file(QStringLiteral("szures.txt")));
    EXPECT_NE(log.find("Eredm\xe9ny file : " + first.toLower().toStdString() + "  "), std::string::npos);
    std::size_t lines = 0;
    for (std::size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 22u);

    // Past the list capacity: the first 32736 lines, and a message.
    dialogs.fileAnswers.push_back(writeFile("nagy.txt", big));
    press("Command3D5");
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("Maximum 32736 soros lehet az eredmény file !")});
    EXPECT_EQ(label("Label5")->text(), QStringLiteral("32736"));
}

// A row with h hits against all "1" marks: "1" in its first h matches.
std::string rowWithHits(int h, char plusOne = '1') {
    std::string row = kTwos;
    for (int m = 0; m < h; ++m)
        row[static_cast<std::size_t>(2 * m)] = '1';
    row[26] = plusOne;
    return row;
}

std::string fileOf(const std::vector<std::string>& rows) {
    std::string bytes;
    for (const std::string& r : rows)
        bytes += r + "\r\n";
    return bytes;
}

// The entries that carry a star: after trimming, the 34th character.
std::vector<int> starredEntries(const ListBox* list) {
    std::vector<int> rows;
    for (int i = 0; i < list->count(); ++i) {
        const QString t = list->itemText(i).trimmed();
        if (t.size() >= 34 && t.at(33) == QLatin1Char('*'))
            rows.push_back(i);
    }
    return rows;
}

std::vector<int> selectedEntries(const ListBox* list) {
    std::vector<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->selectionModel()->isRowSelected(i))
            rows.push_back(i);
    return rows;
}

// Runs of starred entries, lone ones and gaps: the selection is exactly the
// starred entries, the count beside the list is final before the list
// fills, and a second check replaces the lists and the selection.
TEST_F(Form1Test, TheHitCheckSelectsExactlyTheStarredEntries) {
    start(Sieve::Marked);
    const int pattern[] = {13, 13, 12, 11, 10, 9, 12, 0, 13, 10, 12, 12, 12, 11, 3, 13};
    std::vector<std::string> rows;
    for (int round = 0; round < 40; ++round)
        for (int h : pattern)
            rows.push_back(rowWithHits(h, "1x2"[round % 3]));
    chooseInput(writeFile("in.txt", fileOf(rows)));
    markAll(1);
    std::vector<QString> countWhileFilling;
    QObject::connect(list("List1")->listModel(), &QAbstractItemModel::rowsInserted, w.get(),
                     [&] { countWhileFilling.push_back(label("Label4")->text()); });
    press("Command3D3");
    const ListBox* List1 = list("List1");
    ASSERT_EQ(List1->count(), 40 * 13);
    EXPECT_EQ(starredEntries(List1).size(), 40u * 9);
    EXPECT_EQ(selectedEntries(List1), starredEntries(List1));
    EXPECT_EQ(countWhileFilling, std::vector<QString>{QStringLiteral("640")});
    EXPECT_EQ(List1->item(0), " " + rows[0] + "   13 *      1");
    EXPECT_EQ(List1->item(1), " " + rows[1] + "   13 *      2");

    // With "2" marked too every match is a hit: all rows listed, all starred.
    markAll(3);
    press("Command3D3");
    ASSERT_EQ(List1->count(), 640);
    EXPECT_EQ(selectedEntries(List1), starredEntries(List1));
    EXPECT_EQ(selectedEntries(List1).size(), 640u);
    EXPECT_EQ(list("List3")->item(13), " 13   640");
}

// Every line of this result file holds a sign no table can hold, so each row
// is walked against all 32736 lines: long enough for a run to hand control
// to the event loop many times.
class Form1SlowRun : public Form1Test {
protected:
    void SetUp() override {
        start(Sieve::File);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        std::vector<std::string> lines(kMaxResultLines, "a " + kOnes.substr(2));
        slowResult = writeFile("lassu.txt", fileOf(lines));
        quickResult = writeFile("gyors.txt", kOnes + "\r\n");
    }
    void loadResult(const QString& path) {
        dialogs.fileAnswers.push_back(path);
        press("Command3D5");
    }
    // Calls `during` at the run's first hand-over to the event loop.
    void whileRunning(const char* button, std::function<void()> during) {
        bool called = false;
        QTimer::singleShot(0, w.get(), [&] {
            called = true;
            during();
        });
        press(button);
        EXPECT_TRUE(called) << button << " never handed control over";
    }
    void pressEsc() { QTest::keyClick(w.get(), Qt::Key_Escape); }

    // Each row walked is a hand-over, on any machine.
    const ManualClock everyPoll{ManualClock::kEveryPoll};
    QString slowResult, quickResult;
};

TEST_F(Form1SlowRun, EscStopsACheckAndARunAndNothingChanges) {
    std::vector<std::string> rows(2000, rowWithHits(12));
    chooseInput(writeFile("in.txt", fileOf(rows)));
    loadResult(quickResult);
    press("Command3D3");
    const std::vector<std::string> listed = list("List1")->items();
    ASSERT_EQ(listed.size(), 2000u);
    const QString elapsed = label("Label12")->text();

    loadResult(slowResult);
    whileRunning("Command3D3", [&] { pressEsc(); });
    EXPECT_EQ(list("List1")->items(), listed);
    EXPECT_EQ(selectedEntries(list("List1")).size(), 2000u);
    EXPECT_EQ(list("List3")->count(), 14);
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("2000"));
    EXPECT_EQ(label("Label12")->text(), elapsed);

    const QString out = folder.file(QStringLiteral("out.txt"));
    chooseOutput(out);
    box(12)->setChecked(true);
    whileRunning("Command3D1", [&] { pressEsc(); });
    EXPECT_EQ(readBytes(out), "");
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("2000"));
    EXPECT_EQ(label("Label6")->text(), QString());
    for (const char* name : {"szures.txt", "filenev.txt"})
        EXPECT_FALSE(QFile::exists(folder.file(QString::fromUtf8(name)))) << name;
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

// A stop asks only the run going on: Esc between runs, or the stop of an
// earlier run, stops no later one.
TEST_F(Form1SlowRun, AStopOutlivesNoRun) {
    chooseInput(writeFile("in.txt", fileOf(std::vector<std::string>(20, rowWithHits(12)))));
    loadResult(quickResult);
    pressEsc();
    press("Command3D3");
    EXPECT_EQ(list("List1")->count(), 20);

    loadResult(slowResult);
    whileRunning("Command3D3", [&] { pressEsc(); });
    list("List1")->clear();
    loadResult(quickResult);
    press("Command3D3");
    EXPECT_EQ(list("List1")->count(), 20);
}

TEST_F(Form1SlowRun, WhileARunGoesOnTheOtherActionsWait) {
    chooseInput(writeFile("in.txt", fileOf(std::vector<std::string>(2000, kOnes))));
    loadResult(slowResult);
    const std::size_t asked = dialogs.fileRequests.size();
    Qt::CursorShape overWindow = Qt::ArrowCursor, overExit = Qt::WaitCursor;
    whileRunning("Command3D3", [&] {
        overWindow = w->cursor().shape();
        overExit = c<Button3D>(QStringLiteral("Command3D2"))->cursor().shape();
        for (const char* button : {"Command3D1", "Command3D3", "Command3D4", "Command3D5", "Command3D6"})
            press(button);
        pressEsc();
    });
    EXPECT_EQ(overWindow, Qt::WaitCursor);
    EXPECT_EQ(overExit, Qt::ArrowCursor);
    EXPECT_EQ(dialogs.fileRequests.size(), asked) << "no dialog opened during the run";
    EXPECT_TRUE(dialogs.messages.empty()) << "no refusal either";
    EXPECT_EQ(list("List2")->count(), static_cast<int>(kMaxResultLines));
    EXPECT_EQ(list("List1")->count(), 0);
}

TEST_F(Form1SlowRun, KilepStopsARunAndEndsTheProgram) {
    chooseInput(writeFile("in.txt", fileOf(std::vector<std::string>(2000, kOnes))));
    loadResult(slowResult);
    const QString out = folder.file(QStringLiteral("out.txt"));
    chooseOutput(out);
    box(13)->setChecked(true);
    QSignalSpy ended(w.get(), &Form1::endProgram);
    whileRunning("Command3D1", [&] { press("Command3D2"); });
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(readBytes(out), "");
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("szures.txt"))));
}

// The output's folder disappears during the run: the failure is told, and
// the row count keeps what it showed, not a count the run had reached.
TEST_F(Form1SlowRun, AFailedWriteLeavesNoPartialCount) {
    chooseInput(writeFile("in.txt", fileOf(std::vector<std::string>(150, kOnes))));
    loadResult(slowResult);
    QDir(folder.path()).mkdir(QStringLiteral("ki"));
    const QString out = folder.file(QStringLiteral("ki/out.txt"));
    chooseOutput(out);
    box(13)->setChecked(true);
    whileRunning("Command3D1", [&] { QDir(folder.file(QStringLiteral("ki"))).removeRecursively(); });
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("sikertelen ment"))) << messageTexts()[0].toStdString();
    EXPECT_EQ(label("Label4")->text(), QStringLiteral(" 150"));
    EXPECT_EQ(label("Label6")->text(), QString());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("szures.txt"))));
}

// A program folder that takes no new file (the player may write the files
// in it but not the folder) on a disk with room for the filtered wheel but
// not for the run's log block: the log keeps its earlier blocks whole and
// the player is told, while the run's output and counts stand.
TEST_F(Form1Test, ARunLogWithoutRoomIsReportedAndKeptWhole) {
    start(Sieve::File);
    dialogs.fileAnswers.push_back(writeFile("Eredm.txt", kOnes + "\r\n"));
    press("Command3D5");
    std::string twelve = kOnes;
    twelve[0] = 'x';
    chooseInput(writeFile("in.txt", kOnes + "\r\n" + twelve + "\r\n"));
    chooseOutput(folder.file(QStringLiteral("out.txt")));
    box(13)->setChecked(true);
    const std::string earlier = "\r\nEredm\xe9ny - file\r\nInput  file : c:\\elozo.txt\r\n";
    const QString log = writeFile("szures.txt", earlier);
    ASSERT_TRUE(dialogs.messages.empty());

    suite::AtomicFileWriter::refuseTemporaryFiles(true);
    suite::AtomicFileWriter::simulateDirectWriteFaults({.writableBytes = twelve.size() + 2 + 20});
    press("Command3D1");
    suite::AtomicFileWriter::simulateDirectWriteFaults({});
    suite::AtomicFileWriter::refuseTemporaryFiles(false);

    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("Hiba a ") + log +
                                                   QStringLiteral(" mentésekor - sikertelen mentés !")});
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(readBytes(log), earlier);
    EXPECT_EQ(readBytes(folder.file(QStringLiteral("out.txt"))), twelve + "\r\n");
    EXPECT_EQ(label("Label6")->text(), QStringLiteral(" 1"));
    EXPECT_EQ(label("Label8")->text(), QStringLiteral(" 1"));
}

}  // namespace
}  // namespace toto
