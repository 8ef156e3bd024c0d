#pragma once
// The error-wheel generator: walks every k-subset of 1..N in decreasing
// lexicographic order and stores a subset as a new row when no stored row
// shares at least the pass's threshold of numbers with it. Rows already in
// the store (a loaded wheel, an earlier generation) seed every generation.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/games.h"
#include "common/core/work.h"
#include "errorwheel/messages.h"

namespace errorwheel {

inline constexpr int kMaxRows = 30000;
inline constexpr int kRowPositions = 10;
inline constexpr int kMinRowSize = 3;
inline constexpr int kMaxRowSize = 10;
// The progress bar follows a pass in steps of this many candidates.
inline constexpr std::int64_t kProgressStep = 1000;

// Positions 1..10 of a row; 0 is an empty position.
using Row = std::array<std::int16_t, kRowPositions>;

// The wheel store: at most kMaxRows rows, numbered from 1 in the designed
// window; the row counter is the number of stored rows + 1.
class WheelStore {
public:
    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    int rowCounter() const { return size() + 1; }
    bool full() const { return size() >= kMaxRows; }
    const Row& operator[](int i) const { return rows_[static_cast<std::size_t>(i)]; }
    const std::vector<Row>& rows() const { return rows_; }
    // False, with nothing stored, when the store is full.
    bool add(const Row& row);
    void clear();
    // Changes with every clear, so that a running walk notices one made
    // while it handed control to the window.
    std::uint64_t version() const { return version_; }

private:
    std::vector<Row> rows_;
    std::uint64_t version_ = 0;
};

// A row of the given numbers in positions 1, 2, ...
Row makeRow(std::initializer_list<int> numbers);

// The refusal of a generation button's input, checked in this order: N in
// 1..kMaxNumber (BadNumber), N above k (BadRowSize). No value: the input is good.
std::optional<Message> checkInput(std::optional<std::int16_t> n, int k);

// Allowed errors of k or more leave nothing to generate: the button ends
// silently once its input passed the checks.
bool nothingToDo(int k, int errors);

// "NN_k_eh.txt": N as "00", then the row size and the allowed errors.
std::string suggestedFileName(int n, int k, int errors);

// Threshold of pass 1..passes: k - e in the last pass, one less for each
// pass before it (0 or below covers every candidate).
int passThreshold(int k, int errors, int passes, int pass);

// One list line: positions 1..k of the row as "00", one blank between.
std::string listingLine(const Row& row, int k);
std::vector<std::string> listingLines(const WheelStore& store, int k);

struct GenerationSettings {
    int n = 0;       // numbers 1..n, n above k and at most kMaxNumber
    int k = 0;       // row size 3..10
    int errors = 1;  // allowed errors, below k
    int passes = 1;  // 1..3
};

enum class GenerationEnd { Finished, Stopped, StoreFull };

struct GenerationResult {
    GenerationEnd end = GenerationEnd::Finished;
    // The progress counter of the pass that ran last, and that pass.
    std::int64_t counter = 0;
    int pass = 0;
    // How the passes were shared out: blocks of candidates tested on the
    // worker threads, and those of them that left too many candidates
    // uncovered to list, walked again on the calling thread.
    std::int64_t blocks = 0;
    std::int64_t denseBlocks = 0;
};

// How the stored rows' t-subsets are kept: a bitmap over their ranks when
// that is small enough, else a hash set. Automatic picks; tests force each.
enum class IndexKind { Automatic, Bitmap, HashSet };

struct EngineOptions {
    // Threads that test blocks of candidates, while the calling thread
    // settles the blocks in the walk's order; 0: one per core. With 1 the
    // calling thread walks alone.
    unsigned threads = 0;
    IndexKind index = IndexKind::Automatic;
    // Candidates per block, handed out from the start of a pass; 0: blocks
    // sized by how long they take, handed out once a pass has run a while
    // and only where rows come thin enough for them to pay.
    std::int64_t blockSize = 0;
    // Hands every block to a worker and settles a window of blocks only
    // once every block of it is tested, so that what the workers find does
    // not depend on the threads' timing (for tests).
    bool lockstep = false;
};

// Runs the passes over the store. The settings must have passed checkInput
// and nothingToDo. The observer hears stageStarted(pass) at the start of
// each pass, with its counter at 0, and progress(counter) each time the
// counter passes another multiple of kProgressStep, and also every few
// milliseconds while the calling thread waits for a worker; right after
// each progress, and only then, it is asked stopRequested(). There the
// window may run its events (a clear of the store included); true stops
// the generation before the next candidate. The counter counts the
// candidates settled in the walk's order; the observer and the store are
// used on the calling thread only. The rows stored, the counter at a stop
// and the row at which the store is full are those of one thread.
GenerationResult generate(WheelStore& store, const GenerationSettings& settings, suite::WorkObserver& observer,
                          const EngineOptions& options = {});

}  // namespace errorwheel
