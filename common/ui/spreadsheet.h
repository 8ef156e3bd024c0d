#pragma once
// The spreadsheet export: a list written to "minimum.txt" in the program
// folder, then the installed spreadsheet program started on it.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace suite::ui {

// Starts a program with an argument list (never through a shell); true
// when it started. Tests replace it.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& args)>;
void setProgramStarter(ProgramStarter starter);

// The spreadsheet program found on this machine and its arguments before
// the file path; empty when none is installed.
QStringList spreadsheetCommand();

// Writes the rows to "minimum.txt" (whole, replaced in one step) and starts
// the spreadsheet program with its path as one argument. A write failure
// shows the save failure message with `title` and starts nothing; no
// spreadsheet program is passed over silently.
void exportToSpreadsheet(QWidget* parent, const std::vector<std::string>& rows, const QString& title);

}  // namespace suite::ui
