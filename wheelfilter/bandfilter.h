#pragma once
// The two group filters of the grouped filter: by how many groups a row
// touches, and by a minimum and maximum per group. Each run reads the input
// wheel afresh, writes the kept rows to the filtered wheel file and keeps
// the first rows of each side for the lists.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/listorder.h"
#include "wheelfilter/bandmarking.h"
#include "wheelfilter/messages.h"

namespace wheelfilter {

// What the checks of a run look at besides the marking data.
struct FilterSettings {
    bool wheelLoaded = false;   // the input list holds a row
    bool outputChosen = false;  // a filtered wheel path is set
};

// The first failing check, in their order; no value when the run may start.
std::optional<Message> checkGroupCount(const FilterSettings& s, const BandMarking& m, std::string_view minText,
                                       std::string_view maxText);
std::optional<Message> checkPerGroup(const FilterSettings& s, const BandMarking& m, std::string_view rowSizeCaption);

// The groups (bit g-1 for group g) each number 0..90 belongs to.
using GroupMasks = std::array<std::uint16_t, kMaxNumber + 1>;
GroupMasks groupMasks(const BandMarking& m);

// A row test sees the numbers 1..min(loaded row size, the row's own size)
// of a row: the numbers past a row's end would be 0, which no group holds.
class RowTest {
public:
    virtual ~RowTest() = default;
    virtual bool keep(std::span<const int> numbers) const = 0;
};

class GroupCountTest final : public RowTest {
public:
    GroupCountTest(const BandMarking& m, double least, double most);
    bool keep(std::span<const int> numbers) const override;

private:
    GroupMasks masks_;
    double least_, most_;
};

class PerGroupTest final : public RowTest {
public:
    PerGroupTest(const BandMarking& m, int loadedRowSize);
    bool keep(std::span<const int> numbers) const override;

private:
    GroupMasks masks_;
    std::array<int, kGroups> min_{};
    std::array<int, kGroups> max_{};
    // A row whose numbers are looked at at all fails a negative maximum.
    bool anyNumberExamined_;
    bool negativeMax_ = false;
};

enum class RunStatus {
    Done,
    InputUnreadable,   // silent
    SameFile,          // refused: the output would replace the input
    OutputUnwritable,  // the filtered wheel file could not be opened
    WriteFailed,       // the filtered wheel file could not be written whole
};

struct FilterResult {
    RunStatus status = RunStatus::Done;
    std::vector<std::string> kept;     // the first `listCap` kept rows
    std::vector<std::string> removed;  // the first `listCap` removed rows
    long long keptCount = 0;
    long long removedCount = 0;
};

// Reads the input wheel (each line by the field reading), tests every row
// and writes the kept rows, as read, to `output` in one step.
FilterResult runFilter(const std::filesystem::path& input, const std::filesystem::path& output, int loadedRowSize,
                       const RowTest& test, std::size_t listCap = suite::kListCapacity);

}  // namespace wheelfilter
