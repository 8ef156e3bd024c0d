/*
 * Converts paths both ways through QFile's name encoding, copying raw bytes with their explicit
 * length so an embedded null byte does not cut the name short.
 */
#include "common/ui/qtpath.h"

#include <QByteArray>
#include <QFile>

namespace suite::ui {

std::filesystem::path toPath(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    return std::filesystem::path(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString fromPath(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace suite::ui
