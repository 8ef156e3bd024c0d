/*
 * Gives each count-store test a new empty folder under the system temp directory, holding the
 * store and marker paths, and removes it when the test ends. Helpers read and write whole files as
 * raw bytes, list a folder's names sorted for comparison, and build draw lines from random or
 * consecutive numbers.
 */
#pragma once
// Small count stores in a folder of the test's own, and keno draw lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kenosets/countstore.h"
#include "store_reference.h"

namespace kenosets::test {

// The name joins the process id with a counter kept across calls, so each call in one process gets
// a new folder; a folder of that name left from before is removed first.
inline std::filesystem::path freshFolder() {
    static int n = 0;
    const auto dir =
        std::filesystem::temp_directory_path() / ("kenosets-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The names in a folder, sorted.
inline std::vector<std::string> entries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened reads as "<missing>", which tests compare like any content.
    if (!in)
        return "<missing>";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void putBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A draw line: the serial as four digits, then " nn" per number.
inline std::string drawLine(int serial, const std::vector<int>& numbers) {
    std::string line = suite::format(serial, "0000");
    for (int n : numbers)
        line += ' ' + suite::format(n, "00");
    return line;
}

// 20 different numbers of 1..pool, ascending.
inline std::vector<int> randomDraw(std::mt19937& rng, int pool) {
    std::vector<int> all(static_cast<std::size_t>(pool));
    for (int i = 0; i < pool; ++i)
        all[static_cast<std::size_t>(i)] = i + 1;
    std::shuffle(all.begin(), all.end(), rng);
    // Keeps the first 20 shuffled numbers, so pool must be at least 20.
    all.resize(20);
    std::sort(all.begin(), all.end());
    return all;
}

// For example, firstNumbers(5, 3) gives 5, 6, 7.
inline std::vector<int> firstNumbers(int from, int count = 20) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back(from + i);
    return v;
}

class StoreFolder : public ::testing::Test {
protected:
    StoreFolder() : dir(freshFolder()), store(dir / "keno5.tx5"), marker(dir / "othet.txt") {}
    StoreFiles files() const { return StoreFiles(store, marker); }
    ~StoreFolder() override {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    std::filesystem::path store;
    std::filesystem::path marker;
};

// Stops at the first poll.
class StopAtOnce final : public suite::WorkObserver {
public:
    bool stopRequested() override { return true; }
};

}  // namespace kenosets::test
