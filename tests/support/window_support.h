#pragma once
// Helpers shared by the window tests: answered dialogs, a program folder of
// the test's own, file bytes, and what the screen shows of a window.
#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/dialogs.h"

class QWidget;

namespace suite::ui::test {

// Answers every message box and file dialog while it lives and records
// what was asked.
class DialogAnswers {
public:
    DialogAnswers();
    ~DialogAnswers();
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    std::vector<MessageRequest> messages;
    std::vector<FileRequest> fileRequests;
    MsgResult messageAnswer = MsgResult::Ok;
    // Answers of the next file dialogs, in turn; when none is left, the
    // standing answer (cancel unless set).
    std::deque<std::optional<QString>> fileAnswers;
    std::optional<QString> fileAnswer;
};

// A fresh folder made the program folder while it lives.
class ProgramFolderScope {
public:
    explicit ProgramFolderScope(const QString& subfolder = {});
    ~ProgramFolderScope();
    ProgramFolderScope(const ProgramFolderScope&) = delete;
    ProgramFolderScope& operator=(const ProgramFolderScope&) = delete;

    QString path() const { return path_; }
    QString file(const QString& name) const { return path_ + QLatin1Char('/') + name; }
    // The same as a path for the Qt-free code: folder / "kulcs.txt".
    std::filesystem::path operator/(const std::filesystem::path& name) const;

private:
    QTemporaryDir dir_;
    QString path_;
};

// What the platform shows of `w`: the pixels of its window at w's place as
// last painted and flushed, not a fresh rendering of the widget.
QImage shownOnScreen(const QWidget* w);
// The lines of text in an image: bands of pixel rows holding dark pixels,
// a few pixels in from the edges (a list's frame is not text).
int textLines(const QImage& image);
// Where the words of one painted line of text end: the last x of each run
// of pixel columns holding dark pixels, runs parted by at least `gap`
// columns without.
std::vector<int> wordEnds(const QImage& line, int gap);
// The pixels of an image within `tolerance` of a colour in each channel.
int pixelsNear(const QImage& image, const QColor& colour, int tolerance = 40);

void writeBytes(const QString& file, const std::string& bytes);
std::string readBytes(const QString& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);
std::string readBytes(const std::filesystem::path& file);

}  // namespace suite::ui::test
