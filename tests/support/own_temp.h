#pragma once
// Each test process keeps its temporary files in a folder of its own, so
// that runs side by side (another build's, another ctest's) never meet on a
// name in the system's temporary folder, whatever their timing.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace suite::test {

// Made the temporary folder of the process (TMPDIR, which Qt and the
// standard library both read) while it lives; removed with what it holds.
class OwnTempFolder {
public:
    OwnTempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "suite-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;  // the shared folder then, as before
        path_ = pattern;
        ::setenv("TMPDIR", pattern.c_str(), 1);
    }
    ~OwnTempFolder() {
        if (path_.empty())
            return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    OwnTempFolder(const OwnTempFolder&) = delete;
    OwnTempFolder& operator=(const OwnTempFolder&) = delete;

private:
    std::filesystem::path path_;
};

}  // namespace suite::test
