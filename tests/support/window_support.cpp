/*
 * Implements the window-test helpers. DialogAnswers installs message and file hooks and clears
 * them when it is destroyed. ProgramFolderScope makes a temporary folder the program folder until
 * it ends. The image helpers scan grabbed pixels for dark rows, word ends and near colours, and
 * the byte helpers read and write whole files.
 */
#include "window_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdlib>

#include "common/ui/platform.h"
#include "common/ui/qtpath.h"

namespace suite::ui::test {

DialogAnswers::DialogAnswers() {
    // The hooks capture this, so dialogs must only run while the object lives.
    setMessageHook([this](const MessageRequest& r) {
        messages.push_back(r);
        return messageAnswer;
    });
    setFileHook([this](const FileRequest& r) -> std::optional<QString> {
        fileRequests.push_back(r);
        // Queued answers are used first, front to back; after that, fileAnswer answers every
        // request.
        if (fileAnswers.empty())
            return fileAnswer;
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    });
}

DialogAnswers::~DialogAnswers() {
    setMessageHook({});
    setFileHook({});
}

ProgramFolderScope::ProgramFolderScope(const QString& subfolder) {
    path_ = dir_.path();
    // mkpath also makes intermediate folders: subfolder "a/b" gives "<tmp>/a/b".
    if (!subfolder.isEmpty()) {
        QDir(path_).mkpath(subfolder);
        path_ += QLatin1Char('/') + subfolder;
    }
    setProgramFolder(toPath(path_));
}

// The body runs before dir_ is destroyed, so the folder is unset before its directory goes.
ProgramFolderScope::~ProgramFolderScope() { setProgramFolder({}); }

std::filesystem::path ProgramFolderScope::operator/(const std::filesystem::path& name) const {
    return toPath(path_) / name;
}

QImage shownOnScreen(const QWidget* w) {
    const QWidget* window = w->window();
    // grabWindow takes coordinates within the top-level window, hence the widget's offset there.
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), w->width(), w->height()).toImage();
}

namespace {

constexpr int kEdge = 3;

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 110; }

}  // namespace

int textLines(const QImage& image) {
    int lines = 0;
    bool inLine = false;
    for (int y = kEdge; y < image.height() - kEdge; ++y) {
        bool ink = false;
        for (int x = kEdge; x < image.width() - kEdge && !ink; ++x)
            ink = dark(image, x, y);
        // A line counts where an inked row follows a blank one: blank, ink, ink, blank, ink gives
        // 2.
        if (ink && !inLine)
            ++lines;
        inLine = ink;
    }
    return lines;
}

std::vector<int> wordEnds(const QImage& line, int gap) {
    std::vector<int> ends;
    // Starting at gap makes the first inked column open a new word.
    int blank = gap;  // columns without ink since the last ink
    for (int x = kEdge; x < line.width() - kEdge; ++x) {
        bool ink = false;
        for (int y = 0; y < line.height() && !ink; ++y)
            ink = dark(line, x, y);
        if (!ink) {
            ++blank;
            continue;
        }
        // With gap 3, ink at 10, blanks at 11 and 12, then ink at 13, the end moves from 10 to 13.
        if (blank < gap && !ends.empty())
            ends.back() = x;
        else
            ends.push_back(x);
        blank = 0;
    }
    return ends;
}

int pixelsNear(const QImage& image, const QColor& colour, int tolerance) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - colour.red()) < tolerance && std::abs(p.green() - colour.green()) < tolerance &&
                std::abs(p.blue() - colour.blue()) < tolerance)
                ++count;
        }
    return count;
}

void writeBytes(const QString& file, const std::string& bytes) {
    QFile f(file);
    // On failure, ASSERT_TRUE fails the test and returns from writeBytes.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string readBytes(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) { writeBytes(fromPath(file), bytes); }

std::string readBytes(const std::filesystem::path& file) { return readBytes(fromPath(file)); }

}  // namespace suite::ui::test
