#include "common/core/lastpath.h"

#include "common/core/encoding.h"
#include "common/core/textfile.h"

namespace suite {

bool rememberLastPath(const std::filesystem::path& programFolder, std::string_view savedPath) {
    std::string bytes = toCp1250(savedPath);
    // A path the code page cannot hold would come back with "?" for its
    // letters and name no file: such a path goes out in UTF-8, which the
    // reading recognises.
    if (fromCp1250(bytes) != savedPath)
        bytes = savedPath;
    bytes += "\r\n";
    return writeFileAtomic(findInFolder(programFolder, kLastPathFileName), bytes);
}

std::optional<RecalledPath> recallLastPath(const std::filesystem::path& programFolder) {
    const auto text = readTextFile(findInFolder(programFolder, kLastPathFileName));
    if (!text)
        return std::nullopt;
    const auto lines = splitLines(*text);
    if (lines.empty())
        return std::nullopt;

    std::string_view path = lines.front();
    const std::size_t first = path.find_first_not_of(" \t");
    path.remove_prefix(first == std::string_view::npos ? path.size() : first);
    if (path.starts_with('"')) {
        path.remove_prefix(1);
        const std::size_t close = path.find('"');
        if (close != std::string_view::npos)
            path = path.substr(0, close);
    }
    if (path.empty())
        return std::nullopt;

    const std::size_t sep = path.find_last_of("/\\");
    if (sep == std::string_view::npos)
        return RecalledPath{"", std::string(path)};
    return RecalledPath{std::string(path.substr(0, sep + 1)), std::string(path.substr(sep + 1))};
}

}  // namespace suite
