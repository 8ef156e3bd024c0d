/*
 * Each test gets its own folder under the system temporary directory, named after its suite and
 * test. SetUp empties the folder first and TearDown removes it. Tests either alias or derive from
 * TempFolder and use path, put, bytesOf and entries to build and inspect files there, while dir_
 * stays reachable for permission changes.
 */
#pragma once
// A fresh folder per test, removed afterwards, with small file helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace suite::test {

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Parameterized test names contain '/', which would make the folder a nested path.
        // Replacing it keeps one flat folder per test, e.g. "P/Suite.Case/0" becomes
        // "P_Suite.Case_0".
        for (char& c : name)
            if (c == '/')
                c = '_';
        dir_ = std::filesystem::temp_directory_path() / ("suite_core_test_" + name);
        // Clears leftovers from an earlier run that stopped before TearDown, so each test starts
        // from an empty folder.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // With the error_code overload, a failed removal is ignored instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path path(std::string_view name) const { return dir_ / std::string(name); }

    void put(std::string_view name, std::string_view bytes) const {
        std::ofstream out(path(name), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // As a gtest assertion inside a void helper, a failure here returns from put only, not
        // from the calling test.
        ASSERT_TRUE(out.good());
    }

    static std::string bytesOf(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Names in the folder, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Holds byte values 0 through 255 once each, in order (256 chars). It serves as content that
    // has every possible byte.
    static std::string allBytes() {
        std::string s;
        for (int b = 0; b < 256; ++b)
            s += static_cast<char>(b);
        return s;
    }

    std::filesystem::path dir_;
};

}  // namespace suite::test
