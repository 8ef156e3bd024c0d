#pragma once
// The search behind the coverage checks and the reduction. It walks the
// outcomes as a tree, one column a level in walk order, and carries down
// the rows that can still cover something below a node, each with the
// number of fixed columns it agrees in:
// - a row that already agrees in enough columns covers the whole subtree,
//   which is then passed over at once (many allowed errors);
// - a node left with no such row has every outcome below it uncovered
//   (few allowed errors);
// - the last column is settled in one pass over the rows: a row that
//   lacks one agreement covers exactly the outcome with its own sign there.
// Where the rows outnumber the outcomes below a node, carrying them down
// would cost more than looking at each outcome, so such a subtree is
// scanned pass by pass like the plain walk. Results do not depend on these
// choices: the same outcomes, in walk order.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/core/work.h"
#include "goaltoto/coverage.h"

namespace goaltoto::search {

// The columns with more than one sign, in order; a column of range 1 holds
// sign 1 in every outcome, so a row agrees with it once and for all. Made
// by shapeOf, which fills every field itself: clearing the whole struct
// first would take a good share of a check of a small space.
struct Shape {
    int free = 0;                                   // free columns, 1..6
    std::array<int, kColumns> column;               // the outcome column of each free column
    std::array<std::int64_t, kColumns> range;       // its signs 1..range
    std::array<std::uint64_t, kColumns + 1> below;  // outcomes under a node of each depth (saturated)
    std::array<std::int64_t, kColumns> fixedSigns;  // an outcome's signs in the other columns
    bool empty = true;                              // no outcome at all
    // Reading a row, by outcome column: where a free column's sign goes in
    // the packed row, and the largest sign kept there (-1 for the others).
    std::array<int, kColumns> shift;
    std::array<std::int64_t, kColumns> held;
};

Shape shapeOf(const OutcomeSpace& space);

// A row as the search reads it, packed in one word: byte j holds its sign
// in free column j (0 when the sign lies outside the range, agreeing with
// no outcome), byte 6 the columns it agrees in so far.
using Entry = std::uint64_t;

Entry entryOf(const RowSigns& row, const Shape& shape);

// Puts the rows in an order of the search's own, the same for the same
// rows: a wheel sorted by its signs would otherwise show the search long
// runs of rows alike. `ids`, when given, follow their rows.
void mixOrder(Entry* rows, std::size_t n, std::uint32_t* ids);

// A wheel read only as far as the search reaches into it: a check whose
// first rows settle every outcome never pays for reading the rest. The
// rows come in an order of their own, the same for the same wheel: each
// next row lies a fixed stride (the golden share of the wheel) past the
// last, so that any run of them is spread over a sorted wheel.
class LazyRows {
public:
    LazyRows(const std::vector<RowSigns>& rows, const Shape& shape);
    std::size_t size() const { return n_; }
    const Entry* data() const { return entries_.get(); }
    // Reads rows until at least `want` of them (at most all) are ready, a
    // growing chunk at a time; the number ready.
    std::size_t extend(std::size_t want);

private:
    const RowSigns* rows_;
    const Shape& shape_;
    std::size_t n_;
    std::unique_ptr<Entry[]> entries_;
    std::size_t ready_ = 0;
    std::size_t next_ = 0;  // the wheel position of the next row to read
    std::size_t stride_ = 1;
};

// Whether the row covers the outcome with these signs in the free columns.
bool entryCovers(Entry row, const std::array<std::int64_t, kColumns>& freeSigns, int need);

// Buffers reused from one search to the next, and what the searches so
// far have learnt: the share of its rows a pass looks at before it is
// settled, by the depth its rows were carried from.
struct Workspace {
    // Room for rows, left unwritten until the search writes them.
    struct Buffer {
        std::unique_ptr<Entry[]> rows;
        std::size_t size = 0;
    };
    std::array<Buffer, kColumns + 1> lists;   // a child's rows
    std::array<Buffer, kColumns + 1> strong;  // a node's rows that every child keeps
    std::array<Buffer, kColumns + 1> weak;    // the others, by their sign in its column
    std::array<double, kColumns> passLooked{};
    std::array<double, kColumns> passRows{};
    double passShare(int from) const;
    // The buffer, holding at least n rows.
    static Entry* room(Buffer& buffer, std::size_t n);
};

class Search {
public:
    enum class Mode {
        List,   // every uncovered outcome, in walk order
        Quick,  // stops at the first uncovered outcome
        Ball,   // stops at the first uncovered outcome that the row `around` covers
    };

    Search(const Shape& shape, int need, Mode mode, Workspace& space, suite::WorkObserver& observer);

    // List mode: the lines of the uncovered outcomes, up to `limit`.
    void listInto(std::vector<std::string>* lines, std::size_t limit);
    // Ball mode: the outcomes that matter are those this row covers.
    void around(Entry row) { self_ = row; }
    // Asked now and then (with the observer, or after every `lookWork` of
    // work when given) with the work done and the outcomes examined so far;
    // true makes the search give up.
    using GiveUp = std::function<bool(std::uint64_t work, std::uint64_t examined)>;
    void setGiveUp(GiveUp giveUp, std::uint64_t lookWork = 0) {
        giveUp_ = std::move(giveUp);
        if (lookWork)
            lookWork_ = lookWork;
    }

    // Outcomes before this one (its signs in the free columns, the last of
    // them 1: the start of a pass) are settled already; the search goes on
    // from it, and counts those before it among the examined.
    void resumeAt(const std::array<std::int64_t, kColumns>& freeSigns);

    void run(const Entry* rows, std::size_t n);
    // The rows read as the search reaches them.
    void run(LazyRows& rows);

    std::uint64_t examined() const { return examined_; }
    std::uint64_t uncovered() const { return uncovered_; }
    // Quick and Ball: an uncovered outcome was met.
    bool found() const { return found_; }
    // Quick: that outcome's signs in the free columns.
    const std::array<std::int64_t, kColumns>& firstUncovered() const { return first_; }
    bool stopped() const { return stopped_; }
    bool gaveUp() const { return gaveUp_; }
    // Rows looked at, and steps of the walk, for estimates.
    std::uint64_t work() const { return work_; }

private:
    struct Probe {
        Entry pattern = 0;
        Entry compared = 0;
    };
    // What one pass of the rows learnt about the last column's signs.
    struct Scan {
        bool whole = false;               // every wanted sign is covered
        std::uint64_t low = 0, high = 0;  // the signs covered, as bits
        std::size_t looked = 0;
    };
    Probe probe(int from, int to) const;
    Scan scan(const Entry* rows, std::size_t n, int from, std::uint64_t wantLow, std::uint64_t wantHigh, bool settle);
    void sample(const Entry* rows, std::size_t n);
    bool ended() const { return found_ || stopped_ || gaveUp_; }
    // How far `rows` can be read from row i on: the wheel's own rows as
    // far as they are read, after reading more of them.
    std::size_t readable(const Entry* rows, std::size_t n, std::size_t i) {
        return rows == lazy_.rows && lazy_.source ? lazy_.source->extend(i + 1) : n;
    }
    // The first child of a node of depth d that the search enters.
    std::int64_t firstChild(int d);
    // The outcomes below a node of depth d that lie before the resumed one.
    std::uint64_t settledBelow(int d) const;
    void addWork(std::uint64_t w);
    void root(const Entry* rows, std::size_t n);
    void node(int d, const Entry* rows, std::size_t n, int from, int selfAgree, int most, int least);
    void split(int d, const Entry* rows, std::size_t n, int from, int selfAgree);
    void pass(const Entry* rows, std::size_t n, int from, int selfAgree);
    void coveredBelow(int d);
    void uncoveredBelow(int d);
    void uncoveredOne(std::int64_t lastSign);
    void listed(const std::array<std::int64_t, kColumns>& freeSigns);

    const Shape& shape_;
    int need_;
    Mode mode_;
    Workspace& space_;
    suite::WorkObserver& observer_;
    std::vector<std::string>* lines_ = nullptr;
    std::size_t limit_ = 0;
    Entry self_ = 0;
    // The last column's signs that rows can hold, as bits.
    std::uint64_t allLow_ = 0;
    std::uint64_t allHigh_ = 0;
    GiveUp giveUp_;

    std::array<std::int64_t, kColumns> prefix_{};
    std::array<std::int64_t, kColumns> first_{};
    std::uint64_t examined_ = 0;
    std::uint64_t uncovered_ = 0;
    std::uint64_t work_ = 0;
    std::uint64_t nextLook_ = 0;
    std::uint64_t lookWork_;
    bool found_ = false;
    bool stopped_ = false;
    bool gaveUp_ = false;
    struct {
        LazyRows* source = nullptr;
        const Entry* rows = nullptr;
    } lazy_;
    // Resuming: the outcome the search goes on from, and the depth of the
    // node on the way to it that the search is in (-1 once past it).
    std::array<std::int64_t, kColumns> start_{};
    int path_ = -1;
};

}  // namespace goaltoto::search
