// Writes the files the toto programs ship in the program folder: the four
// 1-error three-way wheels, each built from its construction and proved
// before it is written, without write permission, and the mark picture of
// the marking grid.
#include <cstdio>
#include <filesystem>

#include "common/core/textfile.h"
#include "toto/shippedwheels.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makewheels <program folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int w = 0; w < 4; ++w) {
        const toto::ShippedWheel& spec = toto::kShippedWheels[static_cast<std::size_t>(w)];
        const auto words = toto::codeWords(toto::shippedCode(w));
        if (static_cast<int>(words.size()) != spec.rows || !toto::coversWithinOneError(words, spec.matches)) {
            std::fprintf(stderr, "makewheels: %.*s fails its guarantee\n", static_cast<int>(spec.fileName.size()),
                         spec.fileName.data());
            return 1;
        }
        const std::filesystem::path file = folder / spec.fileName;
        if (!suite::writeFileAtomic(file, toto::wheelFileText(words, spec.matches))) {
            std::fprintf(stderr, "makewheels: cannot write %.*s\n", static_cast<int>(spec.fileName.size()),
                         spec.fileName.data());
            return 1;
        }
        // Shipped as read-only files.
        std::filesystem::permissions(file,
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove, ec);
        if (ec) {
            std::fprintf(stderr, "makewheels: cannot make %.*s read-only\n", static_cast<int>(spec.fileName.size()),
                         spec.fileName.data());
            return 1;
        }
    }
    if (!suite::writeFileAtomic(folder / toto::kMarkPicture, toto::markPictureBmp())) {
        std::fprintf(stderr, "makewheels: cannot write the mark picture\n");
        return 1;
    }
    return 0;
}
