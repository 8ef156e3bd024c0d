/*
 * Checks the platform helpers: the program folder and its test override, the window and fixed
 * fonts, twip-to-pixel conversion and twip-based placement, centring on the primary screen, and
 * the lock that refuses a second running copy. The font checks read QApplication's font, so these
 * tests run inside an application object.
 */
#include "common/ui/platform.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QWidget>

#include "../../support/window_support.h"

namespace suite::ui {
namespace {

TEST(ProgramFolder, IsTheExecutablesFolderUnlessATestSetsOne) {
    EXPECT_EQ(programFolderText(), QCoreApplication::applicationDirPath());
    {
        // The override takes a folder name with a blank and a non-ASCII letter, and it lapses when
        // the scope ends.
        test::ProgramFolderScope scope(QStringLiteral("with blank ő"));
        EXPECT_EQ(programFolderText(), scope.path());
    }
    EXPECT_EQ(programFolderText(), QCoreApplication::applicationDirPath());
}

// The faces are named, whatever the desktop's aliases point at.
TEST(Faces, AreTheSuitesOwnNotTheDesktopsAliases) {
    const QFontInfo window(QApplication::font());
    EXPECT_EQ(window.family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(window.pointSize(), 8);
    const QFontInfo fixed(fixedFont());
    EXPECT_EQ(fixed.family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(fixed.pointSize(), 8);
    EXPECT_TRUE(fixed.fixedPitch());
}

TEST(Twips, RoundToPixelsAtTheScreensResolution) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    if (qRound(screen->logicalDotsPerInchX()) != 96)
        GTEST_SKIP() << "the table is for 96 dpi";
    struct Case {
        int twips;
        int pixels;
    };
    // At 96 dpi one pixel is 15 twips (1440 per inch / 96), rounded to nearest: 7 gives 0.47, so
    // 0; 8 gives 0.53, so 1; 6075 gives 405.
    for (const Case c :
         {Case{0, 0}, Case{7, 0}, Case{8, 1}, Case{15, 1}, Case{1440, 96}, Case{6075, 405}, Case{2205, 147}})
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;

    QWidget parent;
    auto* child = new QWidget(&parent);
    placeTwips(child, 30, 120, 5985, 2205);
    // Each value divides by 15: 30 to 2, 120 to 8, 5985 to 399, 2205 to 147.
    EXPECT_EQ(child->geometry(), QRect(2, 8, 399, 147));
    // 6075 and 3075 twips give 405 by 205 pixels. Equal minimum and maximum sizes fix the client
    // area.
    setClientSizeTwips(&parent, 6075, 3075);
    EXPECT_EQ(parent.minimumSize(), QSize(405, 205));
    EXPECT_EQ(parent.maximumSize(), QSize(405, 205));
}

TEST(CentreOnScreen, MovesToTheMiddleAndKeepsTheSize) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setFixedSize(300, 200);
    window.move(0, 0);
    centreOnScreen(&window);
    // Hidden, the window is centred by its own 300 by 200 size, with integer halves of the spare
    // room.
    EXPECT_EQ(window.pos(), QPoint(area.x() + (area.width() - 300) / 2, area.y() + (area.height() - 200) / 2));

    // Shown: the frame counts.
    window.show();
    // Moving away first makes the second centring do real work, now measured by the frame
    // geometry.
    window.move(5, 5);
    centreOnScreen(&window);
    const QRect frame = window.frameGeometry();
    EXPECT_EQ(frame.topLeft(),
              QPoint(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2));
    EXPECT_EQ(window.size(), QSize(300, 200));
}

TEST(SingleInstance, RefusesWhileAnotherCopyHoldsTheLock) {
    test::DialogAnswers answers;
    // Stands for another running copy of this program.
    const QString lockName =
        QDir(QDir::tempPath()).filePath(programName() + QLatin1Char('-') + QString::number(::getuid()) + ".lock");
    QLockFile other(lockName);
    // A stale lock time of 0 means QLockFile never treats a held lock as stale, so neither side
    // can break the other's lock.
    other.setStaleLockTime(0);
    ASSERT_TRUE(other.tryLock(0));

    EXPECT_FALSE(acquireSingleInstance());
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, programName() + QStringLiteral(" márt fut ! "));
    EXPECT_EQ(answers.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(answers.messages[0].buttons, MsgButtons::Ok);

    other.unlock();
    EXPECT_TRUE(acquireSingleInstance());
    // The lock stays with this copy: asking again still succeeds, and a
    // newcomer is refused.
    EXPECT_TRUE(acquireSingleInstance());
    QLockFile newcomer(lockName);
    newcomer.setStaleLockTime(0);
    EXPECT_FALSE(newcomer.tryLock(0));
    // Successful acquisitions show no message, so the count stays at the one refusal.
    EXPECT_EQ(answers.messages.size(), 1u);
}

}  // namespace
}  // namespace suite::ui
