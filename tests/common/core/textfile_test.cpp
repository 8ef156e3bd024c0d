/*
 * Tests the text file layer: splitting lines on CR, LF or CRLF, case folding and case-blind file
 * lookup, and decoding files as UTF-8 after a byte order mark or as code page 1250 otherwise. Most
 * tests cover saving through AtomicFileWriter: by temporary file and rename, and, once temporary
 * files are refused, in place on the target. There, DirectWriteFaults simulate a full disk,
 * limited room or no reservation. Each write check looks at the result, the target's bytes and the
 * folder listing, so stray files also fail. The fixtures chain TempFolder, NoTemporaryFiles,
 * DirectWrite and FullFileSystem, and each resets its static writer settings in TearDown.
 */
#include "common/core/textfile.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "common/core/encoding.h"
#include "temp_folder.h"

namespace suite {
namespace {
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// A lone CR, a lone LF or a CRLF each end one line, and a final line end adds no empty line after
// it. "a\n\rb" gives three lines because LF followed by CR is not a CRLF pair.
TEST(SplitLines, EveryLineEndEndsALine) {
    const struct {
        const char* text;
        Strings expected;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends
        {"\r\n\r\n", {"", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.text), c.expected) << '"' << c.text << '"';
}

// In 0x100-0x17F the pairing parity shifts. From 0x100 to 0x137 and 0x14A to 0x177, even folds to
// odd. From 0x139 to 0x148 and 0x179 to 0x17E, odd folds to even. 0x178 folds down to 0xFF, and
// 0xD7, 0xDF, 0x130, 0x131, 0x138, 0x149, 0x17F and 0x410 come back unchanged.
TEST(FoldCase, FoldsLatinLetters) {
    const struct {
        char32_t c, folded;
    } cases[] = {
        {U'A', U'a'},   {U'Z', U'z'},   {U'a', U'a'},   {U'@', U'@'},   {U'[', U'['},   {0xC0, 0xE0},   {0xC1, 0xE1},
        {0xD6, 0xF6},   {0xD7, 0xD7},   {0xDE, 0xFE},   {0xDF, 0xDF},   {0xE1, 0xE1},   {0x100, 0x101}, {0x101, 0x101},
        {0x136, 0x137}, {0x150, 0x151}, {0x151, 0x151}, {0x170, 0x171}, {0x139, 0x13A}, {0x13A, 0x13A}, {0x141, 0x142},
        {0x147, 0x148}, {0x14A, 0x14B}, {0x160, 0x161}, {0x176, 0x177}, {0x178, 0xFF},  {0x179, 0x17A}, {0x17D, 0x17E},
        {0x17E, 0x17E}, {0x130, 0x130}, {0x131, 0x131}, {0x138, 0x138}, {0x149, 0x149}, {0x17F, 0x17F}, {0x410, 0x410},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldCase(c.c), c.folded) << std::hex << uint32_t(c.c);
}

// Folding twice must equal folding once for every code point below 0x200. The two strings hold
// each upper-case letter at the same index as its lower-case pair. They are compared as code
// points, so each two-byte letter is one element.
TEST(FoldCase, IsStableAndAgreesWithTheCodePageLetters) {
    for (char32_t c = 0; c < 0x200; ++c)
        EXPECT_EQ(foldCase(foldCase(c)), foldCase(c)) << std::hex << uint32_t(c);
    // Every upper case letter of the code page folds onto its lower case pair.
    const std::string upper = "ŠŚŤŽŹŁĄŞŻĽŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢ";
    const std::string lower = "šśťžźłąşżľŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ";
    const std::u32string up = toCodePoints(upper), low = toCodePoints(lower);
    ASSERT_EQ(up.size(), low.size());
    for (std::size_t i = 0; i < up.size(); ++i) {
        EXPECT_EQ(foldCase(up[i]), low[i]) << i;
        EXPECT_EQ(foldCase(low[i]), low[i]) << i;
    }
}

TEST(SaveFailureText, NamesThePath) {
    EXPECT_EQ(saveFailureText("/x/lotto.txt"), "Hiba a /x/lotto.txt mentésekor - sikertelen mentés !");
}

using ReadTextFile = test::TempFolder;

// A leading byte order mark makes the rest decode as UTF-8 without the mark. Otherwise bytes go
// through code page 1250, so even all 256 values give text equal to fromCp1250 of them. A missing
// file, a folder or a path through a missing folder gives no value at all, while an empty file
// gives an empty string.
TEST_F(ReadTextFile, DecodesFilesAndRefusesWhatIsNoFile) {
    put("empty.txt", "");
    put("cp.txt", "\xD5sz\r\n");
    put("utf.txt",
        "\xEF\xBB\xBF"
        "ősz\r\n");
    put("binary.bin", allBytes());
    fs::create_directory(path("sub"));

    EXPECT_EQ(readTextFile(path("empty.txt")), "");
    EXPECT_EQ(readTextFile(path("cp.txt")), "Ősz\r\n");
    EXPECT_EQ(readTextFile(path("utf.txt")), "ősz\r\n");
    EXPECT_EQ(readTextFile(path("binary.bin")), fromCp1250(allBytes()));
    EXPECT_FALSE(readTextFile(path("missing.txt")).has_value());
    EXPECT_FALSE(readTextFile(path("sub")).has_value());
    EXPECT_FALSE(readTextFile(path("missing/x.txt")).has_value());
}

// Only trailing lines made of spaces and tabs are cut, and the text then ends at the line end of
// the last line with content. For example, "a\r\n\r\n   " keeps "a\r\n", and text of blank lines
// only becomes empty.
TEST(TrailingEmptyLines, AreCutAfterTheLastLineEnd) {
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {
        {"", ""},
        {"a", "a"},
        {"a\r\n", "a\r\n"},
        {"a\r\n\r\n", "a\r\n"},
        {"a\n\n\n", "a\n"},
        {"a\r\r", "a\r"},
        {"a\r\n  \t\r\n \r\n", "a\r\n"},
        {"a\r\n\r\n   ", "a\r\n"},
        {"a  \r\n\r\n", "a  \r\n"},                // the last line keeps its blanks
        {"a\r\n\r\nb\r\n\r\n", "a\r\n\r\nb\r\n"},  // inner empty lines stay
        {"\r\n", ""},
        {"\r\n \r\n\t", ""},
        {"\"\"\r\n\r\n", "\"\"\r\n"},  // quotes are something
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutTrailingEmptyLines(c.text), c.kept) << '"' << c.text << '"';
}

TEST_F(ReadTextFile, DropsTheEmptyLinesAtTheEnd) {
    // The cut runs after decoding, so the file reads as one line, and "\r\n\r\n" reads as empty
    // text rather than two empty lines.
    put("t.txt", "\xD5sz\r\n\r\n \r\n");
    EXPECT_EQ(readTextFile(path("t.txt")), "Ősz\r\n");
    put("t.txt", "\r\n\r\n");
    EXPECT_EQ(readTextFile(path("t.txt")), "");
}

using WriteFileAtomic = test::TempFolder;

// Replacing 256 bytes with 5 checks that the old tail is gone. The listing shows that no temporary
// file is left beside the two targets.
TEST_F(WriteFileAtomic, WritesAndReplacesLeavingNoTemporaryFile) {
    const std::string bytes = allBytes();
    ASSERT_TRUE(writeFileAtomic(path("t.bin"), bytes));
    EXPECT_EQ(bytesOf(path("t.bin")), bytes);
    ASSERT_TRUE(writeFileAtomic(path("t.bin"), "short"));
    EXPECT_EQ(bytesOf(path("t.bin")), "short");
    ASSERT_TRUE(writeFileAtomic(path("empty"), ""));
    EXPECT_EQ(fs::file_size(path("empty")), 0u);
    EXPECT_EQ(entries(), (Strings{"empty", "t.bin"}));
}

TEST_F(WriteFileAtomic, KeepsThePermissionsOfTheTarget) {
    put("t.txt", "old");
    // Sets mode 0640, which the replacement must carry over instead of taking the mode of a newly
    // created file.
    fs::permissions(path("t.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(writeFileAtomic(path("t.txt"), "new"));
    EXPECT_EQ(fs::status(path("t.txt")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Each refusal must leave the file and folder that block the path untouched and create nothing
// else in the folder.
TEST_F(WriteFileAtomic, FailsWhereNoFileCanBe) {
    put("plain", "x");
    fs::create_directory(path("folder"));
    put("folder/inside", "keep");

    EXPECT_FALSE(writeFileAtomic(path("missing/t.txt"), "x"));
    EXPECT_FALSE(writeFileAtomic(path("plain/t.txt"), "x"));  // parent is a file
    EXPECT_FALSE(writeFileAtomic(path("folder"), "x"));       // target is a folder
    EXPECT_EQ(bytesOf(path("plain")), "x");
    EXPECT_EQ(bytesOf(path("folder/inside")), "keep");
    EXPECT_EQ(entries(), (Strings{"folder", "plain"}));
}

TEST_F(WriteFileAtomic, AFailedWriteLeavesTheTargetAsItWas) {
    const std::string old = "01 02 03\r\n04 05 06\r\n";
    put("t.txt", old);
    // A file size limit makes the write itself fail half way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeFileAtomic(path("t.txt"), std::string(4096, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(bytesOf(path("t.txt")), old);
    EXPECT_EQ(entries(), (Strings{"t.txt"}));
}

// prepare writes the new content but leaves the target as it was, and only commit replaces it. A
// writer destroyed after prepare without commit discards its work and leaves no file behind.
TEST_F(WriteFileAtomic, APreparedFileWaitsForItsCommit) {
    put("t.txt", "old");
    {
        AtomicFileWriter w;
        ASSERT_TRUE(w.open(path("t.txt")));
        w.write("new");
        ASSERT_TRUE(w.prepare());
        EXPECT_EQ(bytesOf(path("t.txt")), "old");
    }  // dropped without a commit
    EXPECT_EQ(bytesOf(path("t.txt")), "old");
    EXPECT_EQ(entries(), Strings{"t.txt"});

    AtomicFileWriter w;
    ASSERT_TRUE(w.open(path("t.txt")));
    w.write("new");
    ASSERT_TRUE(w.prepare());
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(bytesOf(path("t.txt")), "new");
    EXPECT_EQ(entries(), Strings{"t.txt"});
}

// Each line is encoded in code page 1250 and followed by CRLF, the last one included, so three
// lines give three CRLFs and an empty list gives an empty file.
TEST_F(WriteFileAtomic, LinesGoOutInTheCodePageWithCrLf) {
    ASSERT_TRUE(writeLinesAtomic(path("l.txt"), {"őű", "", "a€"}));
    EXPECT_EQ(bytesOf(path("l.txt")), "\xF5\xFB\r\n\r\na\x80\r\n");
    ASSERT_TRUE(writeLinesAtomic(path("none.txt"), {}));
    EXPECT_EQ(bytesOf(path("none.txt")), "");
}

// Writing through a link replaces the file it resolves to, following relative targets from the
// link's folder and links to links. Each link stays a link, and a dangling link gets its missing
// target created.
TEST_F(WriteFileAtomic, SavesThroughALinkToItsTarget) {
    fs::create_directory(path("data"));
    put("data/lotto.txt", "old\r\n");
    fs::create_symlink("data/lotto.txt", path("relative.txt"));
    fs::create_symlink(path("relative.txt"), path("chain.txt"));  // a link to a link
    fs::create_symlink("data/missing.txt", path("dangling.txt"));

    ASSERT_TRUE(writeFileAtomic(path("relative.txt"), "one\r\n"));
    EXPECT_TRUE(fs::is_symlink(path("relative.txt")));
    EXPECT_EQ(bytesOf(path("data/lotto.txt")), "one\r\n");

    ASSERT_TRUE(writeFileAtomic(path("chain.txt"), "two\r\n"));
    EXPECT_TRUE(fs::is_symlink(path("chain.txt")));
    EXPECT_TRUE(fs::is_symlink(path("relative.txt")));
    EXPECT_EQ(bytesOf(path("data/lotto.txt")), "two\r\n");

    // A dangling link: its target is created, the link kept.
    ASSERT_TRUE(writeLinesAtomic(path("dangling.txt"), {"ő"}));
    EXPECT_TRUE(fs::is_symlink(path("dangling.txt")));
    EXPECT_EQ(bytesOf(path("data/missing.txt")), "\xF5\r\n");

    EXPECT_EQ(entries(), (Strings{"chain.txt", "dangling.txt", "data", "relative.txt"}));
    // The relative link text is unchanged, so the link was not rewritten to an absolute path.
    EXPECT_EQ(fs::read_symlink(path("relative.txt")), fs::path("data/lotto.txt"));
}

// A folder that takes no temporary file, as a folder without write
// permission would be for anyone but root.
class NoTemporaryFiles : public test::TempFolder {
protected:
    void SetUp() override {
        test::TempFolder::SetUp();
        // The refusal is a static setting of AtomicFileWriter, so TearDown must switch it off or
        // later tests would inherit it.
        AtomicFileWriter::refuseTemporaryFiles(true);
    }
    void TearDown() override {
        AtomicFileWriter::refuseTemporaryFiles(false);
        test::TempFolder::TearDown();
    }
};

// Without temporary files, an existing writable target is overwritten in place, cut to the new
// length and keeps its 0600 mode. A missing target cannot be created, so writing new.txt fails and
// leaves no entry.
TEST_F(NoTemporaryFiles, AWritableTargetIsWrittenInPlace) {
    put("t.txt", std::string(100, 'x'));
    fs::permissions(path("t.txt"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(writeFileAtomic(path("t.txt"), "short\r\n"));
    EXPECT_EQ(bytesOf(path("t.txt")), "short\r\n");  // the longer old content cut off
    EXPECT_EQ(fs::status(path("t.txt")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(entries(), Strings{"t.txt"});

    // Through a link as well.
    fs::create_symlink("t.txt", path("link.txt"));
    ASSERT_TRUE(writeFileAtomic(path("link.txt"), "linked"));
    EXPECT_TRUE(fs::is_symlink(path("link.txt")));
    EXPECT_EQ(bytesOf(path("t.txt")), "linked");

    // A new file cannot be made at all.
    EXPECT_FALSE(writeFileAtomic(path("new.txt"), "x"));
    EXPECT_EQ(entries(), (Strings{"link.txt", "t.txt"}));
}

TEST_F(NoTemporaryFiles, TheTargetStaysUntouchedUntilTheCommit) {
    put("t.txt", "old");
    {
        AtomicFileWriter w;
        ASSERT_TRUE(w.open(path("t.txt")));
        // inPlace reports the chosen mode right after open, before anything is written.
        EXPECT_TRUE(w.inPlace());
        w.write(std::string(1 << 17, 'n'));  // past the size that flushes a temporary file
        ASSERT_TRUE(w.prepare());
        EXPECT_EQ(bytesOf(path("t.txt")), "old");
    }  // dropped without a commit
    EXPECT_EQ(bytesOf(path("t.txt")), "old");

    AtomicFileWriter w;
    ASSERT_TRUE(w.open(path("t.txt")));
    // Successive writes are joined in order, and commit without an explicit prepare still succeeds
    // and leaves the writer closed.
    w.write("new ");
    w.write("bytes");
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(bytesOf(path("t.txt")), "new bytes");
    EXPECT_FALSE(w.isOpen());
}

TEST_F(NoTemporaryFiles, AFailedWriteInPlaceIsReportedAndLeavesTheTargetWhole) {
    put("t.txt", "old");
    // The file size limit refuses the room for the new content.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeFileAtomic(path("t.txt"), std::string(4096, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(bytesOf(path("t.txt")), "old");
}

// Writes in place on a file system that runs out of room or reserves none.
class DirectWrite : public NoTemporaryFiles {
protected:
    // Clears the simulated faults before the base TearDown lifts the temporary-file refusal, so no
    // static setting outlives the test.
    void TearDown() override {
        AtomicFileWriter::simulateDirectWriteFaults({});
        NoTemporaryFiles::TearDown();
    }
    // Designated initializers must follow the field order of DirectWriteFaults, so noReservation
    // comes before writableBytes. roomFor(n) lets n bytes be written, and reserves false also
    // disables the reservation.
    static DirectWriteFaults fullDisk() { return {.fullDisk = true}; }
    static DirectWriteFaults roomFor(std::size_t bytes, bool reserves = true) {
        return {.noReservation = !reserves, .writableBytes = bytes};
    }
};

// Holds three 21-byte CRLF lines, 63 bytes in all.
const std::string kOldLines = "0001 05 12 33 48 90\r\n0002 01 02 03 04 05\r\n0003 10 20 30 40 50\r\n";

// Each case is a fault the write cannot get past, and each must leave the 63 old bytes, the old
// length and no extra file. In the last case 100 - 63 + 7 = 44 writable bytes cover the 37 bytes
// past the old end, but not the whole 100 bytes, all of which differ.
TEST_F(DirectWrite, AWriteThatFailsLeavesTheOldBytesAndLength) {
    const std::string longer = kOldLines + "0004 11 22 33 44 55\r\n";
    const std::string rewritten = "\"0001 05 12 33 48 90\"\r\n\"0002 01 02 03 04 05\"\r\n";
    const struct {
        const char* what;
        std::string bytes;
        DirectWriteFaults faults;
    } cases[] = {
        {"no room for a longer content", longer, fullDisk()},
        {"no room for an append past its first bytes", longer, roomFor(5)},
        {"a rewrite that runs out of room", rewritten, roomFor(30)},
        {"a shorter rewrite that runs out of room", "0001 9", roomFor(0)},
        {"no reservation, no room for the new tail", longer, roomFor(10, false)},
        {"no reservation, room for the tail only", std::string(100, 'x'), roomFor(100 - kOldLines.size() + 7, false)},
    };
    for (const auto& c : cases) {
        put("t.txt", kOldLines);
        AtomicFileWriter::simulateDirectWriteFaults(c.faults);
        EXPECT_FALSE(writeFileAtomic(path("t.txt"), c.bytes)) << c.what;
        // Faults are cleared before the checks so reading the target back is not affected by them.
        AtomicFileWriter::simulateDirectWriteFaults({});
        EXPECT_EQ(bytesOf(path("t.txt")), kOldLines) << c.what;
        EXPECT_EQ(fs::file_size(path("t.txt")), kOldLines.size()) << c.what;
        EXPECT_EQ(entries(), Strings{"t.txt"}) << c.what;
    }
}

// The room given is exactly what must go out. The append gets only block.size() bytes, while
// identical content and a pure cut to the first 21-byte line get none, so writing any unchanged
// byte would fail the case.
TEST_F(DirectWrite, OnlyTheBytesThatDifferGoOutAndTheFileEndsAtTheNewLength) {
    const std::string block = "\r\nEredm\xe9ny - file\r\n";
    const struct {
        const char* what;
        std::string bytes;
        DirectWriteFaults faults;
    } cases[] = {
        {"an append writes the appended bytes only", kOldLines + block, roomFor(block.size())},
        {"the same bytes write nothing", kOldLines, roomFor(0)},
        {"a shorter content is cut at its end", kOldLines.substr(0, 21), roomFor(0)},
        {"a shorter rewrite", "0009 01 02 03 04 05\r\n", {}},
        {"a longer content without reservation", std::string(5000, 'n'), {.noReservation = true}},
        {"an empty content", "", {}},
    };
    for (const auto& c : cases) {
        put("t.txt", kOldLines);
        AtomicFileWriter::simulateDirectWriteFaults(c.faults);
        EXPECT_TRUE(writeFileAtomic(path("t.txt"), c.bytes)) << c.what;
        AtomicFileWriter::simulateDirectWriteFaults({});
        EXPECT_EQ(bytesOf(path("t.txt")), c.bytes) << c.what;
        EXPECT_EQ(fs::file_size(path("t.txt")), c.bytes.size()) << c.what;
    }
}

// With a reservation, the target must be unchanged right after prepare. Without one, it is checked
// only after the writer is dropped, and either way it must hold the old 63 bytes.
TEST_F(DirectWrite, ReservedRoomLeavesTheTargetAsItWasUntilTheCommit) {
    for (const bool reserves : {true, false}) {
        put("t.txt", kOldLines);
        AtomicFileWriter::simulateDirectWriteFaults({.noReservation = !reserves});
        {
            AtomicFileWriter w;
            ASSERT_TRUE(w.open(path("t.txt")));
            w.write(std::string(10000, 'n'));
            ASSERT_TRUE(w.prepare());
            if (reserves) {
                EXPECT_EQ(bytesOf(path("t.txt")), kOldLines);
            }
        }  // dropped without a commit: the room goes back
        EXPECT_EQ(bytesOf(path("t.txt")), kOldLines) << reserves;
    }
}

// After an in-place commit, revert restores the old 63 bytes, whether the new content was longer,
// shorter or much longer. It succeeds only once, and a second call returns false.
TEST_F(DirectWrite, ACommittedWriteInPlaceCanBeTakenBack) {
    for (const std::string& bytes : {kOldLines + "more\r\n", std::string("x"), std::string(9000, 'y')}) {
        put("t.txt", kOldLines);
        AtomicFileWriter w;
        ASSERT_TRUE(w.open(path("t.txt")));
        w.write(bytes);
        ASSERT_TRUE(w.commit());
        EXPECT_EQ(bytesOf(path("t.txt")), bytes);
        EXPECT_TRUE(w.revert());
        EXPECT_EQ(bytesOf(path("t.txt")), kOldLines);
        EXPECT_FALSE(w.revert()) << "once";
    }
    // A replace by rename has nothing to take back.
    AtomicFileWriter::refuseTemporaryFiles(false);
    AtomicFileWriter w;
    ASSERT_TRUE(w.open(path("t.txt")));
    w.write("new");
    ASSERT_TRUE(w.commit());
    EXPECT_FALSE(w.revert());
    EXPECT_EQ(bytesOf(path("t.txt")), "new");
}

// A real file system of a few pages, filled up: where this process may
// mount one (root, outside a restricted container).
class FullFileSystem : public DirectWrite {
protected:
    void SetUp() override {
        DirectWrite::SetUp();
        mount_ = path("small");
        fs::create_directory(mount_);
        // Mounting needs privileges, so when the 64 KiB tmpfs cannot be mounted the test is
        // skipped instead of failing.
        mounted_ = ::mount("tmpfs", mount_.c_str(), "tmpfs", 0, "size=64k") == 0;
        if (!mounted_) {
            GTEST_SKIP() << "no tmpfs can be mounted here";
        }
    }
    void TearDown() override {
        if (mounted_)
            ::umount2(mount_.c_str(), MNT_DETACH);
        DirectWrite::TearDown();
    }
    // Fills what room is left.
    void fill() const {
        std::ofstream out(mount_ / "filler", std::ios::binary);
        const std::string page(4096, 'f');
        while (out.write(page.data(), static_cast<std::streamsize>(page.size())))
            out.flush();
    }
    fs::path mount_;
    bool mounted_ = false;
};

TEST_F(FullFileSystem, AWriteThatDoesNotFitLeavesTheFileWhole) {
    const fs::path file = mount_ / "lotto5.txt";
    // old is 63 + 3000 + 2 = 3065 bytes, within one 4096-byte page. Both 6000 bytes and 3065 +
    // 2000 = 5065 bytes need a second page that the full file system cannot give, while 63 bytes
    // fit in the existing page.
    const std::string old = kOldLines + std::string(3000, ' ') + "\r\n";
    {
        std::ofstream out(file, std::ios::binary);
        out << old;
    }
    fill();
    // A rewrite past the file's last page and an append past it.
    for (const std::string& bytes : {std::string(6000, 'n'), old + std::string(2000, 'a')}) {
        EXPECT_FALSE(writeFileAtomic(file, bytes));
        EXPECT_EQ(bytesOf(file), old);
    }
    // Within the file's own pages the write goes through.
    EXPECT_TRUE(writeFileAtomic(file, kOldLines));
    EXPECT_EQ(bytesOf(file), kOldLines);
}

TEST_F(NoTemporaryFiles, ATargetThatCannotBeWrittenFailsAtOpen) {
    // A file readable only by its owner must make an in-place open fail. Root ignores mode bits,
    // so the test would prove nothing there.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes any file";
    put("t.txt", "old");
    fs::permissions(path("t.txt"), fs::perms::owner_read);
    AtomicFileWriter w;
    EXPECT_FALSE(w.open(path("t.txt")));
    EXPECT_EQ(bytesOf(path("t.txt")), "old");
}

TEST_F(WriteFileAtomic, AReadOnlyFolderTakesTheWriteInPlace) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores the folder's permissions (NoTemporaryFiles covers it)";
    put("t.txt", "old");
    // With the folder read and execute only, no temporary file can be created, so the existing
    // file is written in place and a new file cannot be made. Permissions are restored before the
    // checks so TearDown can remove the folder.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    const bool written = writeFileAtomic(path("t.txt"), "new");
    const bool created = writeFileAtomic(path("other.txt"), "new");
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_TRUE(written);
    EXPECT_FALSE(created);
    EXPECT_EQ(bytesOf(path("t.txt")), "new");
    EXPECT_EQ(entries(), Strings{"t.txt"});
}

using FindInFolder = test::TempFolder;

// Names match after case folding, but when names differ only in case the exact one wins, so
// "A.txt" and "a.txt" each find themselves. Folding keeps accents, so "OSZ.TXT" finds nothing and
// comes back joined as given.
TEST_F(FindInFolder, MatchesNamesRegardlessOfCase) {
    put("lotto5.txt", "");
    put("ősz.txt", "");
    put("A.txt", "");
    put("a.txt", "");
    const struct {
        const char* name;
        const char* found;
    } cases[] = {
        {"lotto5.txt", "lotto5.txt"}, {"LOTTO5.TXT", "lotto5.txt"}, {"Lotto5.Txt", "lotto5.txt"},
        {"ŐSZ.TXT", "ősz.txt"},       {"A.txt", "A.txt"},           {"a.txt", "a.txt"},
        {"none.txt", "none.txt"},     {"lotto5.tx", "lotto5.tx"},   {"OSZ.TXT", "OSZ.TXT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findInFolder(dir_, c.name), path(c.found)) << c.name;
}

// When the folder is missing or is a plain file there is nothing to list, and the name is joined
// to it unchanged.
TEST_F(FindInFolder, MissingFolderGivesThePathAsGiven) {
    EXPECT_EQ(findInFolder(path("nowhere"), "X.TXT"), path("nowhere") / "X.TXT");
    put("file", "");
    EXPECT_EQ(findInFolder(path("file"), "X.TXT"), path("file") / "X.TXT");
}

}  // namespace
}  // namespace suite
