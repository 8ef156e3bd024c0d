/*
 * Exports rows to a spreadsheet program. exportToSpreadsheet writes the rows to minimum.txt in the
 * program folder and takes the first spreadsheet program it finds from a fixed list. It then
 * starts that program through startProgram, with the file path as the last argument. startProgram
 * uses the starter set by setProgramStarter when one is set, and QProcess::startDetached
 * otherwise.
 */
#include "common/ui/spreadsheet.h"

#include <QProcess>
#include <QStandardPaths>

#include "common/core/textfile.h"
#include "common/ui/dialogs.h"
#include "common/ui/platform.h"
#include "common/ui/qtpath.h"

namespace suite::ui {

namespace {

// As a function-local static, the starter is built on first use, whatever the order in which
// statics are initialised.
ProgramStarter& starter() {
    static ProgramStarter s;
    return s;
}

bool startProgram(const QString& program, const QStringList& args) {
    // An empty std::function tests false, so the default launch is used until a starter is set.
    if (starter())
        return starter()(program, args);
    return QProcess::startDetached(program, args);
}

}  // namespace

void setProgramStarter(ProgramStarter s) { starter() = std::move(s); }

QStringList spreadsheetCommand() {
    struct Candidate {
        const char* program;
        const char* option;
    };
    // The candidates are tried in this order and the first one found wins; an entry without an
    // option gets only the file path.
    static constexpr Candidate candidates[] = {
        {"libreoffice", "--calc"},
        {"localc", nullptr},
        {"soffice", "--calc"},
        {"gnumeric", nullptr},
    };
    for (const Candidate& c : candidates) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(c.program));
        if (found.isEmpty())
            continue;
        // The path just found is started, so a later change of the search
        // path cannot pick another program.
        QStringList command{found};
        if (c.option)
            command << QString::fromLatin1(c.option);
        return command;
    }
    return {};
}

void exportToSpreadsheet(QWidget* parent, const std::vector<std::string>& rows, const QString& title) {
    const std::filesystem::path file = suite::findInFolder(programFolder(), "minimum.txt");
    const QString fileText = fromPath(file);
    if (!suite::writeLinesAtomic(file, rows)) {
        showSaveFailure(parent, fileText, title);
        return;
    }
    QStringList command = spreadsheetCommand();
    // When no program is found, the file stays written and nothing is started.
    if (command.isEmpty())
        return;
    // Example: for the first candidate this leaves the found path as the program, with "--calc"
    // followed by the file path as its arguments.
    const QString program = command.takeFirst();
    // The path is one argument: a folder name with blanks stays whole.
    command << fileText;
    startProgram(program, command);
}

}  // namespace suite::ui
