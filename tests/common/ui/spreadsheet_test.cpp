/*
 * Tests exportToSpreadsheet and spreadsheetCommand: the rows go to minimum.txt in the program
 * folder with CR LF line ends, then the first spreadsheet program found on PATH is started with
 * that file. The fixture points PATH at an empty temporary folder, so only the fake programs a
 * test installs can be found. It swaps the program starter for a recorder so nothing actually
 * runs, and its destructor restores both the starter and PATH. Failures are checked through the
 * recorded messages: a failed write gives one critical message, while a missing program is passed
 * over silently.
 */
#include "common/ui/spreadsheet.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "../../support/window_support.h"

namespace suite::ui {
namespace {

// One recorded start: the program path and its argument list, exactly as passed to the starter.
struct Started {
    QString program;
    QStringList args;
};

// The program folder has a blank in its name; the search path holds only
// the fake spreadsheet programs a test puts there.
class SpreadsheetTest : public ::testing::Test {
protected:
    // The program folder name contains a blank, which shows that the file path reaches the program
    // as one argument.
    SpreadsheetTest() : folder("Lotto program") {
        oldPath_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin_.path()));
        // The recorder always reports success, so the tests see whatever the export asks to start
        // and nothing real is launched.
        setProgramStarter([this](const QString& program, const QStringList& args) {
            started.push_back({program, args});
            return true;
        });
    }
    ~SpreadsheetTest() override {
        // The lambda captures this, so the starter is reset before the fixture and its started
        // vector are destroyed.
        setProgramStarter({});
        qputenv("PATH", oldPath_);
    }

    // A stub shell script with the owner execute bit, enough for the PATH search to treat it as a
    // program; returns its full path for comparison.
    QString installFake(const QString& name) {
        const QString file = bin_.path() + QLatin1Char('/') + name;
        test::writeBytes(file, "#!/bin/sh\n");
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file;
    }

    QTemporaryDir bin_;
    QByteArray oldPath_;
    test::ProgramFolderScope folder;
    test::DialogAnswers answers;
    std::vector<Started> started;
};

TEST_F(SpreadsheetTest, WritesTheRowsAsHeldAndStartsThePrograms) {
    const QString localc = installFake("localc");
    // Rows are written as held: outer blanks, commas and quotes stay, the empty row becomes an
    // empty line, and the non-ASCII letter is written as the single byte the expected bytes show.
    exportToSpreadsheet(nullptr, {" 01 02 03 ", "ő,\"x\"", ""}, "Velmoro-Soft/99");

    EXPECT_EQ(test::readBytes(folder.file("minimum.txt")), " 01 02 03 \r\n\xF5,\"x\"\r\n\r\n");
    ASSERT_EQ(started.size(), 1u);
    // The started program is the full path found on PATH, not the bare name.
    EXPECT_EQ(started[0].program, localc);
    // The full path as one argument, blank and all.
    EXPECT_EQ(started[0].args, QStringList{folder.file("minimum.txt")});
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(SpreadsheetTest, PicksTheFirstInstalledSpreadsheetProgram) {
    struct Case {
        QStringList installed;
        QString program;  // empty: none
        QStringList options;
    };
    // The rows give the order of preference: each case removes the name that won the row above,
    // and two of the four names also take the option "--calc" before the file.
    const Case cases[] = {
        {{"gnumeric", "soffice", "localc", "libreoffice"}, "libreoffice", {"--calc"}},
        {{"gnumeric", "soffice", "localc"}, "localc", {}},
        {{"gnumeric", "soffice"}, "soffice", {"--calc"}},
        {{"gnumeric"}, "gnumeric", {}},
        {{}, "", {}},
    };
    for (const Case& c : cases) {
        // Each case has its own folder and its own PATH, so fakes from earlier cases cannot be
        // found; read and execute permissions are enough.
        QTemporaryDir bin;
        qputenv("PATH", QFile::encodeName(bin.path()));
        for (const QString& name : c.installed) {
            const QString file = bin.path() + QLatin1Char('/') + name;
            test::writeBytes(file, "#!/bin/sh\n");
            QFile::setPermissions(file, QFile::ReadOwner | QFile::ExeOwner);
        }
        const QStringList command = spreadsheetCommand();
        if (c.program.isEmpty()) {
            EXPECT_TRUE(command.isEmpty());
            continue;
        }
        ASSERT_FALSE(command.isEmpty()) << c.program.toStdString();
        // The first element is the program's full path and the rest are only its options; the file
        // is not part of the command.
        EXPECT_EQ(command.first(), bin.path() + QLatin1Char('/') + c.program);
        EXPECT_EQ(command.mid(1), c.options) << c.program.toStdString();
    }
}

TEST_F(SpreadsheetTest, EmptyListGivesAnEmptyFileAndStillStarts) {
    installFake("libreoffice");
    // Old content is overwritten by an empty file, and the program is still started with its
    // option before the file path.
    test::writeBytes(folder.file("minimum.txt"), "regi sor\r\n");
    exportToSpreadsheet(nullptr, {}, "Velmoro-Soft/99");
    EXPECT_EQ(test::readBytes(folder.file("minimum.txt")), "");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].args, (QStringList{"--calc", folder.file("minimum.txt")}));
}

TEST_F(SpreadsheetTest, RewritesAnExistingFileWhateverItsLetterCase) {
    installFake("gnumeric");
    // Only an upper-case MINIMUM.TXT exists: the export rewrites it and passes its name, and
    // creates no second, lower-case file.
    test::writeBytes(folder.file("MINIMUM.TXT"), "regi\r\n");
    exportToSpreadsheet(nullptr, {"uj"}, "Velmoro-Soft/99");
    EXPECT_EQ(test::readBytes(folder.file("MINIMUM.TXT")), "uj\r\n");
    EXPECT_FALSE(QFile::exists(folder.file("minimum.txt")));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].args, QStringList{folder.file("MINIMUM.TXT")});
}

TEST_F(SpreadsheetTest, NoSpreadsheetProgramIsPassedOverSilently) {
    // With no fake installed the file is still written, nothing is started and no message is
    // shown.
    exportToSpreadsheet(nullptr, {"sor"}, "Velmoro-Soft/99");
    EXPECT_EQ(test::readBytes(folder.file("minimum.txt")), "sor\r\n");
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(SpreadsheetTest, FailedWriteShowsTheSaveFailureAndStartsNothing) {
    installFake("localc");
    // Removing the program folder makes the write fail; the failure message carries the full file
    // path, the title passed in and the critical icon, and no program is started.
    QDir(folder.path()).removeRecursively();
    exportToSpreadsheet(nullptr, {"sor"}, "Velmoro-Soft/99");
    EXPECT_TRUE(started.empty());
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, QStringLiteral("Hiba a ") + folder.file("minimum.txt") +
                                            QStringLiteral(" mentésekor - sikertelen mentés !"));
    EXPECT_EQ(answers.messages[0].title, "Velmoro-Soft/99");
    EXPECT_EQ(answers.messages[0].icon, MsgIcon::Critical);
}

}  // namespace
}  // namespace suite::ui
