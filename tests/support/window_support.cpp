#include "window_support.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "common/ui/platform.h"
#include "common/ui/qtpath.h"

namespace suite::ui::test {

DialogAnswers::DialogAnswers() {
    setMessageHook([this](const MessageRequest& r) {
        messages.push_back(r);
        return messageAnswer;
    });
    setFileHook([this](const FileRequest& r) -> std::optional<QString> {
        fileRequests.push_back(r);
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
    if (!subfolder.isEmpty()) {
        QDir(path_).mkpath(subfolder);
        path_ += QLatin1Char('/') + subfolder;
    }
    setProgramFolder(toPath(path_));
}

ProgramFolderScope::~ProgramFolderScope() { setProgramFolder({}); }

void writeBytes(const QString& file, const std::string& bytes) {
    QFile f(file);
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
