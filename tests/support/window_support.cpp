#include "window_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/ui/platform.h"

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
    setProgramFolder(std::filesystem::path(QFile::encodeName(path_).toStdString()));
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

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    writeBytes(QFile::decodeName(QByteArray::fromStdString(file.string())), bytes);
}

std::string readBytes(const std::filesystem::path& file) {
    return readBytes(QFile::decodeName(QByteArray::fromStdString(file.string())));
}

}  // namespace suite::ui::test
