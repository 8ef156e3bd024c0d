#include "goaltoto/coversearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

namespace goaltoto::search {

namespace {

using Signs = std::array<std::int64_t, kColumns>;

constexpr int kAgreementShift = 8 * kColumns;
constexpr Entry kAgreementByte = Entry{0xFF} << kAgreementShift;
constexpr Entry kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kSaturated = std::numeric_limits<std::uint64_t>::max();

// A row's sign is read from two characters, -9..99 (rowSign); a byte holds
// it with room to spare. An outcome sign past kHeldSign is stored as one no
// row has, and 0, the sign of a row outside the range, is no outcome's.
constexpr std::int64_t kHeldSign = 126;
constexpr std::int64_t kNoRowSign = 0x7F;

std::int64_t shownCount(std::uint64_t n) {
    return static_cast<std::int64_t>(std::min<std::uint64_t>(n, std::numeric_limits<std::int64_t>::max()));
}

inline int agreementOf(Entry e) { return static_cast<int>((e >> kAgreementShift) & 0xFF); }
inline int signIn(Entry e, int j) { return static_cast<int>((e >> (8 * j)) & 0xFF); }
inline Entry withAgreement(Entry e, int a) {
    return (e & ~kAgreementByte) | (static_cast<Entry>(a) << kAgreementShift);
}
inline Entry packed(std::int64_t sign) { return static_cast<Entry>(std::min(sign, kNoRowSign)); }

std::uint64_t addSaturated(std::uint64_t a, std::uint64_t b) { return a > kSaturated - b ? kSaturated : a + b; }
std::uint64_t mulSaturated(std::uint64_t a, std::uint64_t b) {
    // Without a division: a check of a small space is over in a few of them.
    std::uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? kSaturated : product;
}

// The work of a step of the walk beyond the rows it looks at: a pass, a
// child of a node.
constexpr std::uint64_t kStepWork = 4;

// Looks at the observer after this much work: a look costs more than a
// short scan.
constexpr std::uint64_t kLookWork = 1 << 14;

// A node carries its rows down to its children (a look or two at each row)
// when the passes below a child would look at more rows than that: they
// look at the share of their rows that the passes so far did. Otherwise a
// child's subtree is scanned with the node's rows, pass by pass, after a
// look for a row that covers it whole, for a share of what its passes
// would cost.
constexpr double kCoverLookShare = 0.25;
constexpr std::size_t kCoverLookFloor = 8;
// Passes measured on the whole wheel before the first choice; smaller
// wheels go without.
constexpr int kSamplePasses = 16;
constexpr std::size_t kSampleFloor = 16;

// A lazy wheel reads this many rows first, then as many again as it holds.
constexpr std::size_t kFirstRead = 64;

}  // namespace

Shape shapeOf(const OutcomeSpace& space) {
    Shape s;
    s.empty = space.count == 0;
    s.column.fill(0);
    s.range.fill(0);
    s.below.fill(0);
    s.fixedSigns.fill(1);
    s.shift.fill(0);
    // -1 marks a column that is not free: its sign 1 is an agreement.
    s.held.fill(-1);
    int free = 0;
    for (int c = 0; c < kColumns; ++c) {
        const std::int64_t range = space.signs[c];
        if (range >= 2) {
            s.column[free] = c;
            s.range[free] = range;
            s.shift[c] = 8 * free;
            s.held[c] = std::min(range, kHeldSign);
            ++free;
        }
    }
    if (free == 0) {
        // One outcome: the last column stands for the search's one level.
        const std::int64_t range = s.empty ? 0 : 1;
        s.column[0] = kColumns - 1;
        s.range[0] = range;
        s.held[kColumns - 1] = range;
        free = 1;
    }
    s.free = free;
    std::uint64_t below = 1;
    s.below[free] = below;
    for (int d = free - 1; d >= 0; --d) {
        below = mulSaturated(below, static_cast<std::uint64_t>(std::max<std::int64_t>(s.range[d], 0)));
        s.below[d] = below;
    }
    return s;
}

Entry entryOf(const RowSigns& row, const Shape& shape) {
    // Without branches: a wheel of many rows is read in a few of them each.
    Entry e = 0;
    int agree = 0;
    for (int c = 0; c < kColumns; ++c) {
        const std::int64_t sign = row[c];
        const bool held = sign >= 1 && sign <= shape.held[c];
        e |= static_cast<Entry>(held ? sign : 0) << shape.shift[c];
        agree += shape.held[c] < 0 && sign == 1;
    }
    return withAgreement(e, agree);
}

void mixOrder(Entry* rows, std::size_t n, std::uint32_t* ids) {
    std::uint64_t x = 0x2545F4914F6CDD1Dull;
    for (std::size_t i = n; i > 1; --i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // 0..i-1 from the top bits of x times i, without a division (a
        // wheel's rows are counted in 32 bits).
        const auto j = static_cast<std::size_t>(((x >> 32) * (i & 0xFFFFFFFFu)) >> 32);
        std::swap(rows[i - 1], rows[j]);
        if (ids)
            std::swap(ids[i - 1], ids[j]);
    }
}

bool entryCovers(Entry row, const Signs& freeSigns, int need) {
    int agree = agreementOf(row);
    for (int j = 0; j < kColumns; ++j)
        agree += signIn(row, j) != 0 && signIn(row, j) == freeSigns[j];
    return agree >= need;
}

LazyRows::LazyRows(const std::vector<RowSigns>& rows, const Shape& shape)
    : rows_(rows.data()), shape_(shape), n_(rows.size()), entries_(new Entry[rows.size()]) {
    if (n_ > 2) {
        stride_ = static_cast<std::size_t>(std::llround(static_cast<double>(n_) * 0.6180339887498949));
        while (std::gcd(stride_, n_) != 1)
            ++stride_;
    }
}

std::size_t LazyRows::extend(std::size_t want) {
    if (want <= ready_)
        return ready_;
    const std::size_t to = std::min(n_, std::max({want, 2 * ready_, kFirstRead}));
    for (; ready_ < to; ++ready_) {
        entries_[ready_] = entryOf(rows_[next_], shape_);
        next_ += stride_;
        if (next_ >= n_)
            next_ -= n_;
    }
    return ready_;
}

Entry* Workspace::room(Buffer& buffer, std::size_t n) {
    // Grown only: a buffer keeps its size for the searches after.
    if (buffer.size < n) {
        buffer.size = std::max(n, 2 * buffer.size);
        buffer.rows.reset(new Entry[buffer.size]);
    }
    return buffer.rows.get();
}

double Workspace::passShare(int from) const {
    // Rows carried from deeper have been measured less; those from above
    // stand in until they have.
    for (int d = from; d >= 0; --d)
        if (passRows[d] > 0)
            return passLooked[d] / passRows[d];
    return 1;
}

Search::Search(const Shape& shape, int need, Mode mode, Workspace& space, suite::WorkObserver& observer)
    : shape_(shape), need_(need), mode_(mode), space_(space), observer_(observer), lookWork_(kLookWork) {
    const std::int64_t held = std::min<std::int64_t>(shape.range[shape.free - 1], kHeldSign);
    for (std::int64_t v = 1; v <= held; ++v)
        (v < 64 ? allLow_ : allHigh_) |= std::uint64_t{1} << (v & 63);
}

void Search::listInto(std::vector<std::string>* lines, std::size_t limit) {
    lines_ = lines;
    limit_ = limit;
}

void Search::resumeAt(const Signs& freeSigns) {
    start_ = freeSigns;
    path_ = 0;
    // The examined count is where the search stands in walk order.
    examined_ = settledBelow(0);
}

std::int64_t Search::firstChild(int d) {
    // The children before the resumed outcome's are settled.
    return path_ == d ? start_[d] : 1;
}

std::uint64_t Search::settledBelow(int d) const {
    if (path_ != d)
        return 0;
    std::uint64_t n = 0;
    for (int j = d; j < shape_.free; ++j)
        n = addSaturated(n, mulSaturated(static_cast<std::uint64_t>(start_[j] - 1), shape_.below[j + 1]));
    return n;
}

Search::Probe Search::probe(int from, int to) const {
    Probe p;
    for (int k = from; k < to; ++k) {
        p.pattern |= packed(prefix_[k]) << (8 * k);
        p.compared |= Entry{0x80} << (8 * k);
    }
    return p;
}

namespace {

// The fixed columns the row agrees in beyond those it carries.
inline int agreeing(Entry e, Entry pattern, Entry compared) {
    const Entry x = e ^ pattern;
    const Entry nonzero = ((x & kLow7) + kLow7) | x;
    // One bit at most in each compared byte.
    return std::popcount(~nonzero & compared);
}

}  // namespace

void Search::addWork(std::uint64_t w) {
    work_ += w;
    if (work_ < nextLook_)
        return;
    nextLook_ = work_ + lookWork_;
    observer_.progress(shownCount(examined_));
    if (observer_.stopRequested())
        stopped_ = true;
    else if (giveUp_ && giveUp_(work_, examined_))
        gaveUp_ = true;
}

void Search::run(LazyRows& rows) {
    lazy_.source = &rows;
    lazy_.rows = rows.data();
    run(rows.data(), rows.size());
    lazy_.source = nullptr;
    lazy_.rows = nullptr;
}

void Search::run(const Entry* rows, std::size_t n) {
    root(rows, n);
    // The observer hears where a search that ran to its end got to.
    if (!stopped_ && !gaveUp_)
        observer_.progress(shownCount(examined_));
}

void Search::root(const Entry* rows, std::size_t n) {
    if (shape_.empty)
        return;
    const int m = shape_.free;
    const int selfAgree = agreementOf(self_);
    if (mode_ == Mode::Ball && selfAgree + m < need_)
        return;  // the row covers nothing
    if (n == 0 || need_ > kColumns) {
        uncoveredBelow(0);
        return;
    }
    // The columns of range 1 are all a row can agree in before the search
    // fixes any; a row that agrees in enough of them covers everything.
    const int fixedOnes = kColumns - m;
    if (fixedOnes >= need_) {
        std::size_t i = 0;
        bool any = false;
        while (i < n && !any) {
            const std::size_t end = readable(rows, n, i);
            while (i < end && agreementOf(rows[i]) < need_)
                ++i;
            any = i < end;
        }
        addWork(i + kStepWork);
        if (any) {
            coveredBelow(0);
            return;
        }
    }
    if (space_.passRows[0] == 0 && n >= kSampleFloor)
        sample(rows, n);
    node(0, rows, n, 0, selfAgree, fixedOnes, 0);
}

// `rows` agree with the columns before `from` in their own count, and must
// still be compared with the columns from..d-1; their counts lie within
// least..most.
void Search::node(int d, const Entry* rows, std::size_t n, int from, int selfAgree, int most, int least) {
    const int m = shape_.free;
    if (d == m - 1) {
        pass(rows, n, from, selfAgree);
        return;
    }
    const int after = m - d - 1;  // free columns below the child
    const std::uint64_t outcomes = shape_.below[d + 1];
    // The rows the passes below a child would look at.
    const double passWork = static_cast<double>(outcomes) / static_cast<double>(shape_.range[m - 1]) *
                            space_.passShare(from) * static_cast<double>(n);
    // Carrying pays when it leaves rows behind and costs less than the
    // passes below would.
    if (least + after < need_ && passWork >= static_cast<double>(n)) {
        split(d, rows, n, from, selfAgree);
        return;
    }
    // The most a row can agree in once the child's column is fixed.
    const bool canCover = most + (d + 1 - from) >= need_;
    const std::size_t look = std::min(n, static_cast<std::size_t>(passWork * kCoverLookShare) + kCoverLookFloor);
    const std::int64_t range = shape_.range[d];
    const bool onPath = path_ == d;
    const std::int64_t first = firstChild(d);
    for (std::int64_t v = first; v <= range && !ended(); ++v) {
        if (onPath)
            path_ = v == first ? d + 1 : -1;
        prefix_[d] = v;
        int childSelf = selfAgree;
        if (mode_ == Mode::Ball) {
            childSelf += signIn(self_, d) == v;
            if (childSelf + after < need_) {
                addWork(kStepWork);
                continue;  // no outcome below is the row's to cover
            }
        }
        if (canCover) {
            const Probe p = probe(from, d + 1);
            std::size_t i = 0;
            bool covered = false;
            while (i < look && !covered) {
                const std::size_t end = std::min(look, readable(rows, n, i));
                for (; i < end && !covered; ++i)
                    covered = agreementOf(rows[i]) + agreeing(rows[i], p.pattern, p.compared) >= need_;
            }
            addWork(i + kStepWork);
            if (covered) {
                coveredBelow(d + 1);
                continue;
            }
        } else {
            addWork(kStepWork);
        }
        node(d + 1, rows, n, from, childSelf, most, least);
    }
}

// Carries the rows down to each child of a node of depth d. A row that
// can still cover something in every child goes to each, one that needs
// its own sign of this column only to that child; the others are left.
void Search::split(int d, const Entry* rows, std::size_t n, int from, int selfAgree) {
    const int after = shape_.free - d - 1;
    const Probe p = probe(from, d);
    readable(rows, n, n - 1);  // every row is carried or left
    Entry* strong = Workspace::room(space_.strong[d], n);
    Entry* weak = Workspace::room(space_.weak[d], n);
    std::size_t strongCount = 0;
    // Rows by their sign in this column, 0 for none.
    std::array<std::uint32_t, kHeldSign + 2> at{};
    std::uint64_t coverLow = 0;
    std::uint64_t coverHigh = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Entry e = rows[i];
        const int a = agreementOf(e) + agreeing(e, p.pattern, p.compared);
        if (a >= need_) {
            // Rows not yet compared with every fixed column may cover the
            // whole node.
            addWork(i + kStepWork);
            coveredBelow(d);
            return;
        }
        const int s = signIn(e, d);
        if (a + 1 >= need_)
            (s < 64 ? coverLow : coverHigh) |= std::uint64_t{s != 0} << (s & 63);
        if (a + after >= need_)
            strong[strongCount++] = withAgreement(e, a);
        else if (s != 0 && a + 1 + after >= need_)
            ++at[s];
    }
    std::uint32_t total = 0;
    for (std::uint32_t& c : at) {
        const std::uint32_t count = c;
        c = total;
        total += count;
    }
    // at[s]: where the rows of sign s start; once they are placed, where
    // they end.
    for (std::size_t i = 0; i < n; ++i) {
        const Entry e = rows[i];
        const int a = agreementOf(e) + agreeing(e, p.pattern, p.compared);
        const int s = signIn(e, d);
        if (a + after < need_ && s != 0 && a + 1 + after >= need_)
            weak[at[s]++] = withAgreement(e, a + 1);
    }
    addWork(2 * n + kStepWork);
    Entry* out = Workspace::room(space_.lists[d + 1], n);
    const std::int64_t range = shape_.range[d];
    const Entry one = Entry{1} << kAgreementShift;
    const bool onPath = path_ == d;
    const std::int64_t first = firstChild(d);
    for (std::int64_t v = first; v <= range && !ended(); ++v) {
        if (onPath)
            path_ = v == first ? d + 1 : -1;
        prefix_[d] = v;
        int childSelf = selfAgree;
        if (mode_ == Mode::Ball) {
            childSelf += signIn(self_, d) == v;
            if (childSelf + after < need_) {
                addWork(kStepWork);
                continue;
            }
        }
        if (v <= kHeldSign && (((v < 64 ? coverLow : coverHigh) >> (v & 63)) & 1)) {
            addWork(kStepWork);
            coveredBelow(d + 1);
            continue;
        }
        std::size_t size = 0;
        int most = -1;
        int least = kColumns + 1;
        for (std::size_t i = 0; i < strongCount; ++i) {
            const Entry e = strong[i];
            const Entry c = e + (static_cast<std::int64_t>(signIn(e, d)) == v ? one : 0);
            out[size++] = c;
            most = std::max(most, agreementOf(c));
            least = std::min(least, agreementOf(c));
        }
        if (v <= kHeldSign) {
            // The rows of sign v now end where those of v + 1 start.
            for (std::uint32_t i = at[v - 1]; i < at[v]; ++i) {
                out[size++] = weak[i];
                most = std::max(most, agreementOf(weak[i]));
                least = std::min(least, agreementOf(weak[i]));
            }
        }
        addWork(size + kStepWork);
        if (size == 0)
            uncoveredBelow(d + 1);
        else
            node(d + 1, out, size, d + 1, childSelf, most, least);
    }
}

Search::Scan Search::scan(const Entry* rows, std::size_t n, int from, std::uint64_t wantLow, std::uint64_t wantHigh,
                          bool settle) {
    const int j = shape_.free - 1;
    const Probe p = probe(from, j);
    Scan out;
    std::size_t i = 0;
    while (i < n && !out.whole) {
        const std::size_t end = readable(rows, n, i);
        for (; i < end; ++i) {
            const Entry e = rows[i];
            const int a = agreementOf(e) + agreeing(e, p.pattern, p.compared);
            if (a >= need_) {
                out.whole = true;
                break;
            }
            if (a == need_ - 1) {
                const int s = signIn(e, j);
                (s < 64 ? out.low : out.high) |= std::uint64_t{s != 0} << (s & 63);
                if (settle && (out.low & wantLow) == wantLow && (out.high & wantHigh) == wantHigh) {
                    out.whole = true;
                    break;
                }
            }
        }
    }
    out.looked = std::min(i + 1, n);
    addWork(i + kStepWork);
    return out;
}

// Passes spread over the space, with the whole wheel: what share of it a
// pass looks at.
void Search::sample(const Entry* rows, std::size_t n) {
    const int j = shape_.free - 1;
    const std::int64_t range = shape_.range[j];
    const bool settle = range <= kHeldSign;
    const auto kept = prefix_;
    std::uint64_t x = 0x9E3779B97F4A7C15ull;
    std::size_t looked = 0;
    for (int t = 0; t < kSamplePasses; ++t) {
        for (int d = 0; d < j; ++d) {
            // xorshift: spreads the samples without a generator's state.
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            prefix_[d] = static_cast<std::int64_t>(x % static_cast<std::uint64_t>(shape_.range[d])) + 1;
        }
        const Scan sc = scan(rows, n, 0, allLow_, allHigh_, settle);
        space_.passLooked[0] += static_cast<double>(sc.looked);
        space_.passRows[0] += static_cast<double>(n);
        looked += sc.looked;
        // Passes that look at most rows say enough soon.
        if (looked >= 2 * n)
            break;
    }
    prefix_ = kept;
}

// The last column at once: a row that agrees in every needed column
// covers the whole pass, one that lacks one covers its own sign.
void Search::pass(const Entry* rows, std::size_t n, int from, int selfAgree) {
    const int j = shape_.free - 1;
    const std::int64_t range = shape_.range[j];
    std::uint64_t wantLow = 0;
    std::uint64_t wantHigh = 0;
    bool every = true;
    if (mode_ == Mode::Ball) {
        if (selfAgree < need_ - 1)
            return;
        if (selfAgree == need_ - 1) {
            const int own = signIn(self_, j);
            if (own == 0)
                return;
            every = false;
            (own < 64 ? wantLow : wantHigh) |= std::uint64_t{1} << (own & 63);
        }
    }
    // Every sign of the pass can be settled by rows only when no sign lies
    // past what a row holds.
    const bool settle = !every || range <= kHeldSign;
    if (every) {
        wantLow = allLow_;
        wantHigh = allHigh_;
    }
    const Scan sc = scan(rows, n, from, wantLow, wantHigh, settle);
    space_.passLooked[from] += static_cast<double>(sc.looked);
    space_.passRows[from] += static_cast<double>(n);
    if (sc.whole) {
        if (mode_ != Mode::Ball)
            examined_ = addSaturated(examined_, static_cast<std::uint64_t>(range));
        return;
    }
    if (mode_ == Mode::Ball && !every) {
        found_ = true;
        return;
    }
    // The signs that rows hold and none covers, as bits; past them, signs
    // that only a whole cover reaches.
    const std::int64_t held = std::min<std::int64_t>(range, kHeldSign);
    const std::uint64_t openLow = ~sc.low & allLow_;
    const std::uint64_t openHigh = ~sc.high & allHigh_;
    if (mode_ != Mode::List) {
        const std::int64_t first = openLow    ? std::countr_zero(openLow)
                                   : openHigh ? 64 + std::countr_zero(openHigh)
                                              : held + 1;
        examined_ = addSaturated(examined_, static_cast<std::uint64_t>(first - 1));
        uncoveredOne(first);
        return;
    }
    std::int64_t v = 1;
    for (; v <= range && lines_ && lines_->size() < limit_; ++v) {
        const bool covered = v <= held && (((v < 64 ? sc.low : sc.high) >> (v & 63)) & 1);
        if (covered)
            ++examined_;
        else
            uncoveredOne(v);
    }
    if (v > range)
        return;
    // The list is full: the rest is counted.
    examined_ = addSaturated(examined_, static_cast<std::uint64_t>(range - v + 1));
    std::uint64_t open = static_cast<std::uint64_t>(range - std::max(held, v - 1));
    for (; v <= held; ++v)
        open += ((v < 64 ? openLow : openHigh) >> (v & 63)) & 1;
    uncovered_ = addSaturated(uncovered_, open);
}

void Search::coveredBelow(int d) {
    if (mode_ != Mode::Ball)
        examined_ = addSaturated(examined_, shape_.below[d] - settledBelow(d));
}

void Search::listed(const Signs& freeSigns) {
    Signs signs = shape_.fixedSigns;
    for (int j = 0; j < shape_.free; ++j)
        signs[shape_.column[j]] = freeSigns[j];
    lines_->push_back(outcomeLine(signs));
}

void Search::uncoveredOne(std::int64_t lastSign) {
    const int j = shape_.free - 1;
    if (mode_ != Mode::List) {
        found_ = true;
        first_ = prefix_;
        first_[j] = lastSign;
        return;
    }
    ++uncovered_;
    ++examined_;
    if (lines_ && lines_->size() < limit_) {
        Signs s = prefix_;
        s[j] = lastSign;
        listed(s);
    }
}

// Every outcome below a node of depth d is uncovered; those before the
// resumed outcome, when the node leads to it, are settled already.
void Search::uncoveredBelow(int d) {
    const int m = shape_.free;
    const bool onPath = path_ == d;
    const std::uint64_t settled = settledBelow(d);
    Signs s = prefix_;
    for (int j = d; j < m; ++j)
        s[j] = onPath ? start_[j] : 1;
    if (mode_ != Mode::List) {
        found_ = true;
        first_ = s;
        return;
    }
    const std::uint64_t count = shape_.below[d] - settled;
    uncovered_ = addSaturated(uncovered_, count);
    examined_ = addSaturated(examined_, count);
    if (!lines_)
        return;
    // In walk order until the list is full; the count holds them all.
    std::uint64_t written = 0;
    while (lines_->size() < limit_ && written < count) {
        listed(s);
        ++written;
        for (int j = m - 1; j >= d; --j) {
            if (s[j] < shape_.range[j]) {
                ++s[j];
                break;
            }
            s[j] = 1;
        }
        addWork(1);
    }
}

}  // namespace goaltoto::search
