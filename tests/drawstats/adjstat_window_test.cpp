/*
 * Tests the window Form1, which counts over a draw history how often number c is drawn in the draw
 * right after one holding number r, and shows this in a pool-by-pool grid. Each test writes a
 * history into the program folder, builds the window for one game and drives it through named
 * controls. Command3D1 runs the count, which marks each row's maximum red and minimum green.
 * Command3D4 lists the extremes, and Command3D3 charts the first selected row. For keno only,
 * 'L'/'l' on the grid and SSCommand1 export the table. Dialogs are answered and recorded, so
 * messages, titles and icons are checked, not shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>

#include "../support/window_test.h"
#include "common/core/textfile.h"
#include "common/ui/qtpath.h"
#include "drawstats/adjstat/chartwidget.h"
#include "drawstats/adjstat/diagramm.h"
#include "drawstats/adjstat/form1.h"
#include "drawstats/adjstat/transitionmodel.h"
#include "drawstats/chart.h"
#include "drawstats/markpicture.h"
#include "drawstats/shared/grid.h"
#include "fixtures.h"

namespace drawstats::adjstat {
namespace {

using namespace suite::ui;
using suite::ui::test::pixelsNear;
using suite::ui::test::readBytes;
using Lines = std::vector<std::string>;

class AdjstatTest : public suite::ui::test::WindowTest<Form1> {
protected:
    // The mark pictures are written before make so the window can load them while it is built;
    // pictures=false checks that the count copes without them.
    void open(suite::Game game, bool pictures = true) {
        if (pictures)
            writeMarkPictures(toPath(folder.path()));
        make(game);
    }
    Grid* grid() const { return c<Grid>("Grid1"); }
    // Row and column are 1-based, as the game numbers are; the model is 0-based.
    QString cell(int r, int col) const { return grid()->model()->index(r - 1, col - 1).data().toString(); }
    // A cell as the grid paints it, scrolled into view.
    QImage painted(const QModelIndex& i) const {
        QTableView* view = grid();
        view->scrollTo(i);
        // Scrolling first makes the cell's rectangle lie in the viewport, so grab returns the
        // painted pixels and not blank area.
        return view->viewport()->grab(view->visualRect(i)).toImage();
    }
    bool pictured(int r, int col) const {
        // Column 0 means the row's header, the number cell itself.
        if (col == 0)
            return !grid()->model()->headerData(r - 1, Qt::Vertical, Qt::DecorationRole).isNull();
        return !grid()->model()->index(r - 1, col - 1).data(Qt::DecorationRole).isNull();
    }
    // The first lines of a 6/45 history: the same draw twice.
    void sameDrawTwice() {
        writeLines(QStringLiteral("lotto6.txt"), test::history({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}));
    }
};

// Runs of image columns holding the count's ink: dark pixels without
// colour, so neither the mark's fill nor its picture counts.
using Runs = std::vector<std::pair<int, int>>;
// A column counts as ink when any pixel has channels within 48 of each other and a mean below 128.
// For example, (40,40,40) is ink, while the red (200,0,0) or a light grey (200,200,200) is not.
// Adjacent ink columns merge into one [first,last] run.
Runs inkRuns(const QImage& image) {
    Runs runs;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y) {
            const QColor p = image.pixelColor(x, y);
            const int hi = std::max({p.red(), p.green(), p.blue()});
            const int lo = std::min({p.red(), p.green(), p.blue()});
            ink = hi - lo < 48 && (p.red() + p.green() + p.blue()) / 3 < 128;
        }
        if (!ink)
            continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

// Whether a painted cell shows the text whole and inside it: its ink has
// the shape of the text painted alone in the view's face, at one of the
// sub-pixel offsets that a right-aligned text can land on.
bool showsWhole(const QImage& cell, const QString& text, const QWidget& view) {
    // Ink touching the cell's first or last column means the text is clipped, so it fails at once.
    const Runs painted = inkRuns(cell);
    if (painted.empty() || painted.front().first == 0 || painted.back().second == cell.width() - 1)
        return false;
    const auto width = [](const Runs& r) { return r.back().second - r.front().first; };
    // A right-aligned text may land on a fractional pixel, so the shape is tried at eight offsets,
    // each one eighth of a pixel apart.
    for (int eighth = 0; eighth < 8; ++eighth) {
        // Three cell widths with the text starting one width in leave room on both sides, so the
        // reference drawing is never clipped.
        QImage alone(cell.width() * 3, cell.height(), QImage::Format_RGB32);
        // The image gets the view's DPI so the font renders at the same pixel size as in the grid.
        alone.setDotsPerMeterX(qRound(view.logicalDpiX() / 0.0254));
        alone.setDotsPerMeterY(qRound(view.logicalDpiY() / 0.0254));
        alone.fill(cell.pixelColor(cell.width() - 1, 0));  // the cell's own background
        {
            QPainter p(&alone);
            p.setFont(view.font());
            p.setPen(Qt::black);
            p.drawText(QRectF(alone.rect()).adjusted(cell.width() + eighth / 8.0, 0, 0, 0),
                       Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        const Runs expected = inkRuns(alone);
        // Runs must match in number, in overall span within one pixel, and then each run's width
        // within one pixel.
        if (expected.size() != painted.size() || std::abs(width(expected) - width(painted)) > 1)
            continue;
        bool same = true;
        for (std::size_t g = 0; g < painted.size(); ++g)
            same = same &&
                   std::abs((painted[g].second - painted[g].first) - (expected[g].second - expected[g].first)) <= 1;
        if (same)
            return true;
    }
    return false;
}

// Pixels of a strong tint of the colour's one channel (red or green).
int tinted(const QImage& image, bool red) {
    // Counts pixels whose chosen channel beats both others by more than 24; (200,150,150) counts
    // as red, (160,150,150) does not.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            const int mine = red ? p.red() : p.green();
            const int other = std::max(red ? p.green() : p.red(), p.blue());
            n += mine > other + 24 ? 1 : 0;
        }
    return n;
}

TEST_F(AdjstatTest, MarkedCellsShowTheirWholeCountAndTheirMark) {
    // Each repeated line keeps the same numbers, so count draws give count-1 transitions. For
    // example, 1235 luxor lines reach 1234 (four digits) and 32768 lotto lines reach 32767 (five).
    // Serials wrap after 9999 to stay in four digits.
    const auto repeat = [](int count, const std::vector<int>& numbers) {
        Lines lines;
        for (int i = 0; i < count; ++i)
            lines.push_back(test::drawLine(i % 9999 + 1, numbers));
        return lines;
    };
    std::mt19937 rng(3000);
    struct Case {
        suite::Game game;
        QString file;
        Lines lines;
        std::size_t digits;  // of the row maxima
        bool picture;        // the mark picture still fits beside them
    };
    const Case cases[] = {
        // Every count of 3000 keno draws has three digits.
        {suite::Game::Keno, QStringLiteral("keno.txt"), test::randomHistory(rng, 3000, 80, 20), 3, true},
        {suite::Game::Luxor, QStringLiteral("luxor.txt"), repeat(1235, {1, 2}), 4, true},
        // The draw limit: counts reach 32767.
        {suite::Game::Lotto7, QStringLiteral("lotto7.txt"), repeat(32768, {1, 2}), 5, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file.toStdString());
        writeLines(k.file, k.lines);
        open(k.game);
        w->show();
        button("Command3D1")->click();
        QApplication::processEvents();
        const QAbstractItemModel* m = grid()->model();
        const int n = w->member().pool;
        int checked = 0;
        for (int r = 1; r <= n; ++r)
            for (int col = 1; col <= n; ++col) {
                const QModelIndex i = m->index(r - 1, col - 1);
                const Mark mark = TransitionModel::markOf(i);
                if (mark == Mark::None)
                    continue;
                const QString text = i.data().toString();
                // Only a red cell in a row with a non-zero maximum holds the row maximum whose
                // digit count the case states.
                if (mark == Mark::Red && w->grid().rowExtremes(r).maxCount > 0) {
                    EXPECT_EQ(static_cast<std::size_t>(text.size()), k.digits) << r;
                }
                const QImage cell = painted(i);

                EXPECT_TRUE(showsWhole(cell, text, *grid()))
                    << "cell " << r << "," << col << " \"" << text.toStdString() << '"';

                // The mark: its fill, and its picture where the count leaves room.
                const bool red = mark == Mark::Red;
                EXPECT_GT(tinted(cell, red), cell.width() * cell.height() / 3) << r << "," << col;
                // When the count leaves no room, the picture is still expected for texts shorter
                // than four characters.
                if (k.picture || text.size() < 4) {
                    EXPECT_GT(pixelsNear(cell, red ? QColor(255, 0, 0) : QColor(0, 192, 0), 50), 10) << r << "," << col;
                }
                ++checked;
            }
        // Every row has at least its red mark, so at least n cells are checked.
        EXPECT_GE(checked, n);
        const RowExtremes e = w->grid().rowExtremes(1);
        // An unmarked cell has no fill.
        int plain = 1;
        // Takes the first column of row 1 that is neither its maximum nor its minimum.
        while (plain == e.maxColumn || plain == e.minColumn)
            ++plain;
        const QImage unmarked = painted(m->index(0, plain - 1));
        EXPECT_EQ(tinted(unmarked, true) + tinted(unmarked, false), 0);
        // A selected row keeps its marks visible.
        grid()->selectRows(1, 1);
        // After selection, the marks must still show more than 20 tinted pixels over the selection
        // colour.
        for (const auto& [column, red] : {std::pair{e.maxColumn, true}, std::pair{e.minColumn, false}}) {
            EXPECT_GT(tinted(painted(m->index(0, column - 1)), red), 20) << column;
        }
        // The first column keeps its width whatever the count's width.
        EXPECT_EQ(grid()->columnWidth(0), twipsToPixels(620));
    }
}

TEST_F(AdjstatTest, CaptionsAndButtonsOfTheFiveMembers) {
    // The captions are compared byte for byte, spacing included.
    const std::pair<suite::Game, std::string> captions[] = {
        {suite::Game::Keno,
         " KENÓ eloző - következő húzás eloszlása ( piros: legtöbbször, zöld: legkevesebbszer).         "
         "Velmoro-Soft/2014"},
        {suite::Game::Lotto6,
         "6-s LOTTÓ eloző - következő húzás eloszlása ( piros: legtöbbször, zöld "
         "legkevesebbszer).                   Velmoro-Soft/2003"},
        {suite::Game::Lotto5,
         " 5-s LOTTÓ eloző - következő húzás eloszlása ( piros: legtöbbször, zöld "
         "legkevesebbszer).    Velmoro-Soft/2014"},
        {suite::Game::Lotto7,
         " 7-s LOTTÓ eloző - következő húzás eloszlása ( piros: legtöbbször, zöld "
         "legkevesebbszer).    Velmoro-Soft/2014"},
        {suite::Game::Luxor,
         " LUXOR eloző - következő húzás eloszlása ( piros: legtöbbször, zöld legkevesebbszer).         "
         "Velmoro-Soft/2014"},
    };
    for (const auto& [game, caption] : captions) {
        open(game);
        EXPECT_EQ(w->windowTitle().toStdString(), caption);
        EXPECT_EQ(w->objectName(), QStringLiteral("Form1"));
        const int n = w->member().pool;
        EXPECT_EQ(grid()->model()->rowCount(), n);
        EXPECT_EQ(grid()->model()->columnCount(), n);
        // Before the count the grid has its size but no numbers.
        EXPECT_EQ(cell(1, 1), QString());
        // Only keno shows SSCommand1.
        EXPECT_EQ(button("SSCommand1")->isHidden(), game != suite::Game::Keno);
        EXPECT_TRUE(list("List1")->isHidden());
        EXPECT_EQ(label("Label2")->text(), QStringLiteral("minimum:"));
        EXPECT_EQ(label("Label5")->text(), QStringLiteral("maximum:"));
        EXPECT_EQ(button("Command3D1")->text(), QStringLiteral("Vizsgál"));
        EXPECT_EQ(grid()->columnWidth(0), twipsToPixels(620));
    }
}

TEST_F(AdjstatTest, WithoutItsHistoryTheCountEndsTheProgramSilently) {
    open(suite::Game::Lotto7);
    // No lotto7.txt was written, so the count finds no history: it emits endProgram once and shows
    // no message.
    QSignalSpy ended(w.get(), &Form1::endProgram);
    button("Command3D1")->click();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AdjstatTest, TheCountFillsTheGridMarksTheRowsAndRunsOnce) {
    sameDrawTwice();
    open(suite::Game::Lotto6);
    button("Command3D1")->click();
    // The button is disabled after one count, so the table is never counted twice.
    EXPECT_FALSE(button("Command3D1")->isEnabled());
    EXPECT_EQ(cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(6, 6), QStringLiteral("1"));
    EXPECT_EQ(cell(7, 1), QStringLiteral("0"));
    EXPECT_EQ(grid()->model()->headerData(44, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("45"));
    EXPECT_EQ(grid()->model()->headerData(6, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("7"));
    // Two equal draws give row 1 ones in columns 1–6 and zeros elsewhere. The first maximum
    // (column 1) is red, and the first minimum (column 7) is green.
    EXPECT_TRUE(pictured(1, 1));  // red
    EXPECT_TRUE(pictured(1, 7));  // green
    EXPECT_FALSE(pictured(1, 2));
    EXPECT_TRUE(pictured(7, 0));  // a row of zeros: red in its own number cell
    EXPECT_TRUE(pictured(7, 1));

    button("Command3D4")->click();
    EXPECT_FALSE(list("List1")->isHidden());
    // 47 lines are two heading lines plus one line per number of the 45-number pool; each line
    // gives the number, its minimum column and its maximum column.
    ASSERT_EQ(list("List1")->count(), 47);
    EXPECT_EQ(list("List1")->item(0), "  Sz. Min. Max.");
    EXPECT_EQ(list("List1")->item(1), "");
    EXPECT_EQ(list("List1")->item(2), "  01   07   01");
    emit list("List1")->DblClick();
    EXPECT_TRUE(list("List1")->isHidden());
    // Double-clicking hides the list but keeps its lines.
    EXPECT_EQ(list("List1")->count(), 47);
}

TEST_F(AdjstatTest, WithoutThePicturesTheCountStillRuns) {
    sameDrawTwice();
    open(suite::Game::Lotto6, false);
    button("Command3D1")->click();
    EXPECT_EQ(cell(2, 3), QStringLiteral("1"));
    EXPECT_FALSE(pictured(1, 1));
    EXPECT_FALSE(pictured(1, 7));
}

TEST_F(AdjstatTest, ListBeforeTheCountDoesNothing) {
    open(suite::Game::Lotto6);
    button("Command3D4")->click();
    EXPECT_TRUE(list("List1")->isHidden());
    EXPECT_EQ(list("List1")->count(), 0);
}

TEST_F(AdjstatTest, AWholeRowClickShowsItsExtremesOtherClicksLeaveTheLabels) {
    writeLines(QStringLiteral("lotto6.txt"),
               test::history({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}}));
    open(suite::Game::Lotto6);
    button("Command3D1")->click();
    grid()->selectRows(2, 2);
    emit grid()->Click();
    // Row 2 gets +1 in columns 1–6 from draws 1→2 and +1 in columns 2–7 from draws 2→3, so its
    // minimum is 0 first at column 8 (Label3, Label4) and its maximum is 2 first at column 2
    // (Label6, Label7).
    EXPECT_EQ(label("Label3")->text(), QStringLiteral("8"));
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("0"));
    EXPECT_EQ(label("Label6")->text(), QStringLiteral("2"));
    EXPECT_EQ(label("Label7")->text(), QStringLiteral("2"));
    // A single-cell click is not a whole row, so the labels keep the row's values.
    grid()->selectCell(1, 1);
    emit grid()->Click();
    EXPECT_EQ(label("Label3")->text(), QStringLiteral("8"));
    // "Listára" clears them.
    button("Command3D4")->click();
    EXPECT_EQ(label("Label3")->text(), QString());
    EXPECT_EQ(label("Label7")->text(), QString());
}

TEST_F(AdjstatTest, ChartWithoutAWholeRowIsRefused) {
    open(suite::Game::Lotto6);
    grid()->selectCell(3, 4);
    button("Command3D3")->click();
    ASSERT_EQ(dialogs.messages.size(), 1U);
    // A single cell is not a whole row, so no chart opens and Label1 stays empty.
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Nincs sor kíválasztva !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2003"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(w->chart(), nullptr);
    EXPECT_EQ(label("Label1")->text(), QString());
}

TEST_F(AdjstatTest, ChartOfTheFirstSelectedRowWithItsKeys) {
    writeLines(QStringLiteral("lotto7.txt"), test::history({{1, 2, 3, 4, 5, 6, 7}, {3, 9, 10, 11, 12, 13, 14}}));
    open(suite::Game::Lotto7);
    button("Command3D1")->click();
    // With rows 3 to 5 selected, only the first one, 3, is charted and its number goes to Label1.
    grid()->selectRows(3, 5);
    button("Command3D3")->click();
    EXPECT_EQ(label("Label1")->text(), QStringLiteral("3"));
    Diagramm* d = w->chart();
    ASSERT_NE(d, nullptr);
    auto* chart = control<ChartWidget>(d, "Graph1");
    // The pool of 35 gives 36 points, with number n at point n+1, as the two checks on numbers 3
    // and 9 show.
    EXPECT_EQ(chart->pointCount(), 36);
    EXPECT_EQ(chart->pointValue(1), 0);
    EXPECT_EQ(chart->pointValue(4), 1);   // number 3 followed 3
    EXPECT_EQ(chart->pointValue(10), 1);  // number 9 followed 3
    EXPECT_EQ(chart->pointValue(3), 0);
    EXPECT_EQ(chart->kind(), 6);

    const int window = d->windowWidth();
    EXPECT_EQ(d->chartWidth(), window);
    auto* bar = control<QScrollBar>(d, "HScroll1");
    EXPECT_TRUE(bar->isHidden());
    // Starting at kind 6, three spaces step 3, 4, 6 and come back to it; a fourth gives 3.
    for (int i = 0; i < 3; ++i)
        d->Graph1_KeyPress(QLatin1Char(' '));
    EXPECT_EQ(chart->kind(), 6);
    d->Graph1_KeyPress(QLatin1Char(' '));
    EXPECT_EQ(chart->kind(), 3);

    d->Graph1_KeyPress(QLatin1Char('+'));
    // The first '+' doubles the width and shows the scroll bar; the second hits the 32768 cap.
    EXPECT_EQ(d->chartWidth(), chart::widened(window));
    EXPECT_FALSE(bar->isHidden());
    d->Graph1_KeyPress(QLatin1Char('+'));
    EXPECT_EQ(d->chartWidth(), 32768);
    const chart::ScrollBar expected = chart::scrollBar(32768, window, 2355, 255);
    EXPECT_EQ(bar->maximum(), expected.maximum);
    EXPECT_EQ(bar->singleStep(), expected.smallStep);
    EXPECT_EQ(bar->pageStep(), expected.largeStep);
    bar->setValue(1000);
    // The bar's value moves the chart left by as many twips; the widget's x is that amount in
    // pixels.
    EXPECT_EQ(d->chartLeft(), -1000);
    EXPECT_EQ(chart->x(), twipsToPixels(-1000));
    // 7/35 halves on '#', not on '-'.
    d->Graph1_KeyPress(QLatin1Char('-'));
    EXPECT_EQ(d->chartWidth(), 32768);
    d->Graph1_KeyPress(QLatin1Char('#'));
    EXPECT_EQ(d->chartWidth(), 16384);
    d->Graph1_KeyPress(QLatin1Char('#'));
    // Halving 16384 would fall below the window width, so the width stops at the window and the
    // bar hides again.
    EXPECT_EQ(d->chartWidth(), window);
    EXPECT_TRUE(bar->isHidden());

    // Double-clicking closes the chart, which clears Label1.
    d->Graph1_DblClick();
    QApplication::processEvents();
    EXPECT_EQ(label("Label1")->text(), QString());
}

TEST_F(AdjstatTest, KenoExportsTheTableByColumnsAndRows) {
    std::mt19937 rng(80);
    const Lines lines = test::randomHistory(rng, 20, 80, 20);
    writeLines(QStringLiteral("keno.txt"), lines);
    open(suite::Game::Keno);

    // "Ment" before the count writes nothing; L writes blanks.
    button("SSCommand1")->click();
    // Before the count, SSCommand1 neither writes a file nor shows a message.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("adjstat80.txt"))));
    EXPECT_TRUE(dialogs.messages.empty());
    emit grid()->keyPressed(QLatin1Char('L'));
    std::string blanks;
    // The export is 80 lines of 80 blanks, each ended by CRLF.
    for (int i = 0; i < 80; ++i)
        blanks += std::string(80, ' ') + "\r\n";
    EXPECT_EQ(readBytes(folder.file(QStringLiteral("miutank.txt"))), blanks);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("A mentés a  ** miutank.txt **  file-ba történt !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2014"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);

    button("Command3D1")->click();
    const TransitionTable t = countTransitions(lines, w->member());
    std::string byColumn, byRow;
    // Line i of byColumn lists t.at(j, i) for j = 1..80, the table's column i; byRow lists row i.
    // Each count is followed by a blank.
    for (int i = 1; i <= 80; ++i) {
        for (int j = 1; j <= 80; ++j) {
            byColumn += std::to_string(t.at(j, i)) + " ";
            byRow += std::to_string(t.at(i, j)) + " ";
        }
        byColumn += "\r\n";
        byRow += "\r\n";
    }
    // Lowercase 'l' exports like 'L', now with the counted table.
    emit grid()->keyPressed(QLatin1Char('l'));
    EXPECT_EQ(readBytes(folder.file(QStringLiteral("miutank.txt"))), byColumn);
    button("SSCommand1")->click();
    EXPECT_EQ(readBytes(folder.file(QStringLiteral("adjstat80.txt"))), byRow);
    // Three messages: the blank 'L' export, the 'l' export and SSCommand1's export, which carries
    // a different title.
    ASSERT_EQ(dialogs.messages.size(), 3U);
    EXPECT_EQ(dialogs.messages[2].text, QStringLiteral("A mentés a *** adjstat80.txt *** fájlba megtörtént !"));
    EXPECT_EQ(dialogs.messages[2].title, QStringLiteral("Velmoro-Soft/2012"));
    // Other keys write nothing.
    emit grid()->keyPressed(QLatin1Char('k'));
    EXPECT_EQ(dialogs.messages.size(), 3U);
}

TEST_F(AdjstatTest, AFailedExportIsReportedNotConfirmed) {
    writeLines(QStringLiteral("keno.txt"), {test::drawLine(1, {1, 2})});
    open(suite::Game::Keno);
    button("Command3D1")->click();
    // Refusing temporary files makes both exports fail; the switch is reset before the checks so a
    // failing ASSERT cannot leave it on for later tests.
    suite::AtomicFileWriter::refuseTemporaryFiles(true);
    emit grid()->keyPressed(QLatin1Char('L'));
    button("SSCommand1")->click();
    suite::AtomicFileWriter::refuseTemporaryFiles(false);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("miutank.txt"))));
    ASSERT_EQ(dialogs.messages.size(), 2U);
    for (const auto& m : dialogs.messages) {
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Hiba a "))) << m.text.toStdString();
        EXPECT_EQ(m.icon, MsgIcon::Critical);
    }
    // Each failure under the title its confirmation would have had.
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("miutank.txt")));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2014"));
    EXPECT_TRUE(dialogs.messages[1].text.contains(QStringLiteral("adjstat80.txt")));
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Velmoro-Soft/2012"));
}

TEST_F(AdjstatTest, OnlyKenoHasTheExports) {
    sameDrawTwice();
    open(suite::Game::Lotto6);
    button("Command3D1")->click();
    emit grid()->keyPressed(QLatin1Char('L'));
    // The handler is called directly because the button is hidden for lotto, so it is the handler
    // itself that must refuse.
    w->SSCommand1_Click();
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("miutank.txt"))));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("adjstat80.txt"))));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AdjstatTest, EndButtonEndsTheProgram) {
    open(suite::Game::Lotto5);
    QSignalSpy ended(w.get(), &Form1::endProgram);
    // Command3D2 emits endProgram once.
    button("Command3D2")->click();
    EXPECT_EQ(ended.count(), 1);
}

}  // namespace
}  // namespace drawstats::adjstat
