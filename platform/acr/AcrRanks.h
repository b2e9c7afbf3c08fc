#pragma once
// Row numbers in one index's order without counting every row ahead: every kSpacing-th key of
// the order (from the first) with its row id, and the row count, read in one key-only walk of the
// index and valid for one data version of the connection. The number of a key is then a binary
// search of these keys and a walk of at most kSpacing rows of the index to the nearest one.
//
// Keys are held in ascending order, the row id as their last part; the comparison follows
// SQLite's (NULL, numbers, texts in the column's collation, blobs). Should it ever disagree with
// SQLite, the walk does not meet the key it looks for and the caller counts the plain way.

#include "platform/acr/AcrValue.h"

#include <cstdint>
#include <optional>
#include <vector>

class TACRStatement;

class TACRRanks {
public:
    static constexpr int64_t kSpacing = 64;

    // How each part of a key compares: as SQLite compares values without a collation, or with
    // one of our two text collations.
    enum class Order { Plain, CaseSensitive, CaseInsensitive };

    // The samples hold for this data version.
    bool Holds(int64_t version) const { return builtFor_ == version; }
    // A row number is wanted in this data version and the samples do not hold for it: true when
    // they are worth reading now.
    // The first request of a version is counted the plain way: a single jump costs no more than
    // that count, and a search while typing makes several.
    bool Wanted(int64_t version);
    // Reads the rows of the statement, in ascending order of the index: the key parts, then the
    // row id.
    void Build(TACRStatement& st, std::vector<Order> orders, int64_t version);

    int64_t Total() const { return total_; }
    // The sample to walk to from a key toward the rows ahead (up: the first one at or after it,
    // down: the last one at or before it); none beyond the last (or before the first) sample.
    std::optional<size_t> Nearest(const std::vector<TACRValue>& key, bool up) const;
    int64_t RowIdOf(size_t sample) const { return keys_[(sample + 1) * Width() - 1].AsInt64(); }
    // The rows ahead of a sample, itself included.
    int64_t AheadOf(size_t sample, bool up) const
    {
        const int64_t rank = static_cast<int64_t>(sample) * kSpacing;
        return up ? total_ - rank : rank + 1;
    }

private:
    size_t Width() const { return orders_.size() + 1; }
    int Compare(size_t sample, const std::vector<TACRValue>& key) const;

    int64_t builtFor_ = -1;
    int64_t wantedIn_ = -1;
    int64_t total_ = 0;
    std::vector<Order> orders_;
    std::vector<TACRValue> keys_;  // the samples one after the other, Width() values each
};
