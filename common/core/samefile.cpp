/*
 * Decides whether two paths name one file: by file identity when both exist and compare without
 * error, otherwise by their absolute, weakly canonical forms.
 */
#include "common/core/samefile.h"

#include <system_error>

namespace suite {

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    namespace fs = std::filesystem;
    // An empty path never matches anything.
    if (a.empty() || b.empty())
        return false;
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        const bool same = fs::equivalent(a, b, ec);
        if (!ec)
            return same;
    }
    // Separate error codes, so that a failure on either side gives false.
    std::error_code ea;
    std::error_code eb;
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, ea), ea);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, eb), eb);
    return !ea && !eb && ca == cb;
}

}  // namespace suite
