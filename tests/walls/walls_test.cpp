// The walls between programs, on a tiny suite laid out as the real one and
// built with the suite's own CMake machinery: a reach into another
// program's folder, in either include spelling, fails the build of the one
// program that makes it, by its include scope alone and by the walls
// check; the check refuses what scopes cannot see; a program line that
// links another program's windows does not configure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {
namespace fs = std::filesystem;

const fs::path kWork = WALLS_WORK;
const fs::path kSource = kWork / "src";

struct Outcome {
    bool ok = false;
    std::string output;
};

std::string quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

Outcome run(const std::string& command) {
    const fs::path log = kWork / "command.log";
    const int status = std::system((command + " > " + quoted(log) + " 2>&1").c_str());
    return {status == 0, fileText(log)};
}

Outcome configure(const char* build, const std::string& options = {}) {
    return run(std::string(quoted(WALLS_CMAKE)) + " -S " + quoted(kSource) + " -B " + quoted(kWork / build) + " -G " +
               quoted(WALLS_GENERATOR) + " -DCMAKE_CXX_COMPILER=" + quoted(WALLS_CXX) + " " + options);
}

Outcome build(const char* build, const char* target) {
    return run(std::string(quoted(WALLS_CMAKE)) + " --build " + quoted(kWork / build) + " --target " + target);
}

Outcome checkWalls() {
    return run(std::string(quoted(WALLS_CMAKE)) + " -DROOT=" + quoted(kSource) + " -DSUBSYSTEMS=sub -P " +
               quoted(kSource / "cmake" / "check_walls.cmake"));
}

// A file of the tiny suite written for one case, and put back (or
// removed) after it.
class Overlay {
public:
    Overlay(const std::string& file, const std::string& text) : path_(kSource / file) {
        if (fs::exists(path_))
            before_ = fileText(path_);
        writeFile(path_, text);
    }
    ~Overlay() {
        if (before_)
            writeFile(path_, *before_);
        else
            fs::remove(path_);
    }

private:
    fs::path path_;
    std::optional<std::string> before_;
};

class Walls : public ::testing::Test {
protected:
    // The tiny suite with the suite's own cmake/ folder and program entry,
    // configured twice: with the walls check, and with the include scopes
    // alone.
    static void SetUpTestSuite() {
        fs::remove_all(kWork);
        fs::create_directories(kWork);
        fs::copy(WALLS_FIXTURE, kSource, fs::copy_options::recursive);
        const fs::path suite = WALLS_SUITE_ROOT;
        fs::copy(suite / "cmake", kSource / "cmake", fs::copy_options::recursive);
        fs::copy_file(suite / "common/ui/main.cpp.in", kSource / "common/ui/main.cpp.in");
        const Outcome full = configure("full");
        ASSERT_TRUE(full.ok) << full.output;
        const Outcome scopes = configure("scopes", "-DFIXTURE_SCOPES_ONLY=ON");
        ASSERT_TRUE(scopes.ok) << scopes.output;
    }
};

TEST_F(Walls, TheTinySuiteBuildsAndPassesTheCheck) {
    const Outcome all = build("full", "all");
    EXPECT_TRUE(all.ok) << all.output;
    EXPECT_NE(all.output.find("Checking the walls"), std::string::npos) << all.output;
}

// Program two's window reaching into program one's folder.
TEST_F(Walls, AReachAcrossFailsThatProgramInEitherSpelling) {
    const std::string window = fileText(kSource / "sub/two/window.cpp");
    for (const char* include : {"#include \"sub/one/window.h\"\n", "#include <sub/one/window.h>\n"}) {
        SCOPED_TRACE(include);
        const Overlay reach("sub/two/window.cpp", include + window);

        const Outcome scoped = build("scopes", "two");
        EXPECT_FALSE(scoped.ok) << scoped.output;
        EXPECT_NE(scoped.output.find("sub/two/window.cpp:1:"), std::string::npos) << scoped.output;
        EXPECT_NE(scoped.output.find("sub/one/window.h"), std::string::npos) << scoped.output;
        const Outcome other = build("scopes", "one");
        EXPECT_TRUE(other.ok) << other.output;

        const Outcome checked = build("full", "two");
        EXPECT_FALSE(checked.ok) << checked.output;
        EXPECT_NE(checked.output.find("sub/two/window.cpp: may not include sub/one/window.h"), std::string::npos)
            << checked.output;
    }
    const Outcome mended = build("full", "two");
    EXPECT_TRUE(mended.ok) << mended.output;
}

// What the check refuses, each in a file of its own; the scopes would let
// most of them through (a folder-relative name finds the file beside it,
// and ".." climbs out of any scope).
TEST_F(Walls, TheCheckRefusesWhatScopesCannotSee) {
    const struct {
        const char* file;
        const char* text;
        const char* refusal;
    } cases[] = {
        {"sub/two/extra.hpp", "#include \"sub/one/window.h\"\n", "sub/two/extra.hpp: may not include sub/one/window.h"},
        {"sub/two/extra.hh", "#  include <sub/one/window.h>\n", "sub/two/extra.hh: may not include sub/one/window.h"},
        {"sub/two/extra.cxx", "#include \"../one/window.h\"\n", "sub/two/extra.cxx: relative include ../one/window.h"},
        {"sub/extra.h", "#include \"one/window.h\"\n", "sub/extra.h: may not include one/window.h"},
        {"sub/extra.h", "#include \"shared/panel.h\"\n", "sub/extra.h: may not include shared/panel.h"},
        {"sub/extra.h", "#include \"common/ui/frame.h\"\n", "sub/extra.h: may not include common/ui/frame.h"},
        {"sub/shared/extra.h", "#include <sub/one/window.h>\n", "sub/shared/extra.h: may not include sub/one/window.h"},
        {"common/core/extra.h", "#include \"common/ui/frame.h\"\n",
         "common/core/extra.h: may not include common/ui/frame.h"},
        {"common/ui/extra.h", "#include \"sub/logic.h\"\n", "common/ui/extra.h: may not include sub/logic.h"},
        {"sub/extra.h", "#include <QtCore/QString>\n", "sub/extra.h: Qt in a Qt-free library (QtCore/QString)"},
        {"sub/extra.h", "#include <qstring.h>\n", "sub/extra.h: Qt in a Qt-free library (qstring.h)"},
        {"sub/extra.h", "#include <QString>\n", "sub/extra.h: Qt in a Qt-free library (QString)"},
        {"common/core/extra.h", "#include \"QtCore\"\n", "common/core/extra.h: Qt in a Qt-free library (QtCore)"},
        {"sub/two/extra.h", "#include WINDOW_HEADER\n", "sub/two/extra.h: an include that cannot be checked"},
        {"sub/two/extra.h", "#include \"/tmp/one/window.h\"\n", "sub/two/extra.h: absolute include /tmp/one/window.h"},
        {"stray/extra.cpp", "#include \"sub/logic.h\"\n", "stray/extra.cpp: folder 'stray' is not a listed subsystem"},
    };
    ASSERT_TRUE(checkWalls().ok);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        const Overlay bad(c.file, c.text);
        const Outcome got = checkWalls();
        EXPECT_FALSE(got.ok);
        EXPECT_NE(got.output.find(c.refusal), std::string::npos) << got.output;
    }
    if (fs::is_empty(kSource / "stray"))
        fs::remove(kSource / "stray");
}

// What each folder may include passes the check: the own folder by a
// bare name, shared windows, the logic, common/, standard and Qt headers
// where Qt is allowed, and a bracketed name of another library.
TEST_F(Walls, TheCheckPassesWhatEachFolderMayUse) {
    const Overlay window("sub/two/extra.h",
                         "#include \"window.h\"\n#include \"sub/two/window.h\"\n#include \"sub/shared/panel.h\"\n"
                         "#include \"sub/logic.h\"\n#include \"common/ui/frame.h\"\n#include <QtCore/QString>\n"
                         "#include <vector>\n#include <gtest/gtest.h>\n");
    const Overlay logic("sub/extra.h",
                        "#include \"logic.h\"\n#include \"sub/logic.h\"\n#include \"common/core/text.h\"\n"
                        "#include <vector>\n");
    const Overlay core("common/core/extra.h",
                       "#include \"text.h\"\n#include \"common/core/text.h\"\n#include \"quota.h\"\n");
    const Overlay coreQ("common/core/quota.h", "#pragma once\n");
    const Outcome got = checkWalls();
    EXPECT_TRUE(got.ok) << got.output;
}

TEST_F(Walls, AProgramLineLinkingAnotherProgramsWindowsDoesNotConfigure) {
    const Outcome got = configure("crosslink", "-DFIXTURE_CROSS_LINK=ON");
    EXPECT_FALSE(got.ok);
    EXPECT_NE(got.output.find("two (sub/two) may not link one_windows (sub/one)"), std::string::npos) << got.output;
}

}  // namespace
