#pragma once
// A stable merge sort that stays safe with comparators that are not strict weak orders (the
// documented comparisons of records and labels are not all consistent). std::sort and
// std::stable_sort may read out of range or loop on such comparators; this one never compares
// outside the range, always terminates and always leaves a permutation of the input. With a
// strict weak order the result is the usual stable order.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace tolerant_sort_detail {

// Merges [left, middle) and [middle, right) of source into target from the same offset. An
// element of the right run goes first only when it is strictly less than the left one, which
// keeps equal elements in their order; every step consumes exactly one element.
template <class Source, class Target, class Less>
void MergeRuns(Source source, Target target, std::ptrdiff_t left, std::ptrdiff_t middle, std::ptrdiff_t right, Less& less)
{
    std::ptrdiff_t i = left;
    std::ptrdiff_t j = middle;
    std::ptrdiff_t out = left;
    while (i < middle && j < right) {
        if (less(source[j], source[i]))
            target[out++] = std::move(source[j++]);
        else
            target[out++] = std::move(source[i++]);
    }
    while (i < middle) target[out++] = std::move(source[i++]);
    while (j < right) target[out++] = std::move(source[j++]);
}

template <class Source, class Target, class Less>
void MergePass(Source source, Target target, std::ptrdiff_t count, std::ptrdiff_t width, Less& less)
{
    for (std::ptrdiff_t left = 0; left < count; left += 2 * width) {
        const std::ptrdiff_t middle = std::min(left + width, count);
        const std::ptrdiff_t right = std::min(left + 2 * width, count);
        MergeRuns(source, target, left, middle, right, less);
    }
}

}  // namespace tolerant_sort_detail

// Sorts [first, last) by less(a, b) ("a goes before b"), stable, O(n log n) comparisons.
template <std::random_access_iterator Iterator, class Less>
void TolerantSort(Iterator first, Iterator last, Less less)
{
    using Value = typename std::iterator_traits<Iterator>::value_type;
    const std::ptrdiff_t count = last - first;
    if (count < 2) return;
    std::vector<Value> buffer(std::make_move_iterator(first), std::make_move_iterator(last));
    // Passes alternate between the buffer and the range; the data starts in the buffer.
    bool inBuffer = true;
    for (std::ptrdiff_t width = 1; width < count; width *= 2) {
        if (inBuffer)
            tolerant_sort_detail::MergePass(buffer.begin(), first, count, width, less);
        else
            tolerant_sort_detail::MergePass(first, buffer.begin(), count, width, less);
        inBuffer = !inBuffer;
    }
    if (inBuffer) std::move(buffer.begin(), buffer.end(), first);
}
