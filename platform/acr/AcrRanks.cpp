#include "platform/acr/AcrRanks.h"

#include "platform/Collation.h"
#include "platform/acr/AcrConnection.h"

#include <algorithm>

namespace {

template <typename T>
int Sign(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

// SQLite's classes of values, in its order.
int ValueClass(const TACRValue& v)
{
    if (v.IsNull())
        return 0;
    if (v.IsInteger() || v.IsFloat())
        return 1;
    return v.IsText() ? 2 : 3;
}

// An integer against a real as SQLite compares them: exactly, beyond the precision of a double.
int CompareIntegerReal(int64_t i, double r)
{
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (r >= kTwoTo63)
        return -1;
    if (r < -kTwoTo63)
        return 1;
    const auto whole = static_cast<int64_t>(r);
    return i != whole ? Sign(i, whole) : Sign(static_cast<double>(whole), r);
}

int CompareNumbers(const TACRValue& a, const TACRValue& b)
{
    if (a.IsInteger() && b.IsInteger())
        return Sign(a.AsInt64(), b.AsInt64());
    if (a.IsInteger())
        return CompareIntegerReal(a.AsInt64(), b.AsFloat());
    if (b.IsInteger())
        return -CompareIntegerReal(b.AsInt64(), a.AsFloat());
    return Sign(a.AsFloat(), b.AsFloat());
}

int CompareValues(const TACRValue& a, const TACRValue& b, TACRRanks::Order order)
{
    const int kind = ValueClass(a);
    if (kind != ValueClass(b))
        return Sign(kind, ValueClass(b));
    switch (kind) {
    case 1:
        return CompareNumbers(a, b);
    case 2:
        if (order == TACRRanks::Order::Plain)
            return Sign(a.AsText().toUtf8(), b.AsText().toUtf8());
        return std::clamp(LocaleCompare(a.AsText(), b.AsText(), order == TACRRanks::Order::CaseSensitive), -1, 1);
    case 3:
        return Sign(a.AsBytes(), b.AsBytes());
    default:
        return 0;
    }
}

}  // namespace

bool TACRRanks::Wanted(int64_t version)
{
    // Samples of another version are of no more use.
    builtFor_ = -1;
    keys_ = {};
    const bool again = wantedIn_ == version;
    wantedIn_ = version;
    return again;
}

void TACRRanks::Build(TACRStatement& st, std::vector<Order> orders, int64_t version)
{
    builtFor_ = -1;
    orders_ = std::move(orders);
    keys_.clear();
    total_ = 0;
    const int columns = static_cast<int>(Width());
    while (st.Step()) {
        if (total_ % kSpacing == 0)
            for (int i = 0; i < columns; ++i)
                keys_.push_back(st.Column(i));
        ++total_;
    }
    keys_.shrink_to_fit();
    builtFor_ = version;
}

int TACRRanks::Compare(size_t sample, const std::vector<TACRValue>& key) const
{
    const size_t n = std::min(Width(), key.size());
    const TACRValue* values = keys_.data() + sample * Width();
    for (size_t i = 0; i < n; ++i)
        if (const int c = CompareValues(values[i], key[i], i < orders_.size() ? orders_[i] : Order::Plain))
            return c;
    return 0;
}

std::optional<size_t> TACRRanks::Nearest(const std::vector<TACRValue>& key, bool up) const
{
    const size_t samples = keys_.size() / Width();
    // lo ends on the first sample above the key, or at or above it going up.
    size_t lo = 0;
    size_t hi = samples;
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        const int c = Compare(mid, key);
        if (c < 0 || (c == 0 && !up))
            lo = mid + 1;
        else
            hi = mid;
    }
    if (up)
        return lo < samples ? std::optional<size_t>(lo) : std::nullopt;
    return lo > 0 ? std::optional<size_t>(lo - 1) : std::nullopt;
}
