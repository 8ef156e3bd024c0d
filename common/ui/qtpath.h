#pragma once
// Paths between Qt and the Qt-free core. File names are bytes on this
// system; QFile's name encoding is the one Qt itself opens files with, so
// a path the core opens is the file Qt's dialogs named.
#include <QString>
#include <filesystem>

namespace suite::ui {

std::filesystem::path toPath(const QString& path);
QString fromPath(const std::filesystem::path& path);

}  // namespace suite::ui
