#include "platform/TolerantSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

std::vector<int> RandomValues(size_t count, int range, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(0, range);
    std::vector<int> values(count);
    for (int& v : values) v = value(random);
    return values;
}

}  // namespace

TEST(TolerantSort, MatchesStableSortOnAStrictOrder)
{
    for (const size_t count : {0u, 1u, 2u, 3u, 17u, 64u, 1000u}) {
        // Pairs of (key, original position): equal keys must keep their order.
        std::vector<std::pair<int, int>> items;
        const auto keys = RandomValues(count, 9, static_cast<unsigned>(count));
        for (size_t i = 0; i < count; ++i) items.emplace_back(keys[i], static_cast<int>(i));
        auto expected = items;
        const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
        std::stable_sort(expected.begin(), expected.end(), byKey);
        TolerantSort(items.begin(), items.end(), byKey);
        EXPECT_EQ(items, expected) << count << " items";
    }
}

TEST(TolerantSort, InconsistentComparatorsStillGiveAPermutation)
{
    std::mt19937 coin(7);
    const std::vector<std::pair<const char*, std::function<bool(int, int)>>> comparators = {
        {"less both ways", [](int, int) { return true; }},
        {"never less", [](int, int) { return false; }},
        {"less or equal", [](int a, int b) { return a <= b; }},
        {"random answers", [&coin](int, int) { return coin() % 2 == 0; }},
        {"not transitive", [](int a, int b) { return (b - a + 3) % 3 == 1; }},
    };
    for (const auto& [name, less] : comparators) {
        for (const size_t count : {2u, 5u, 33u, 500u}) {
            auto values = RandomValues(count, 20, 11);
            auto expected = values;
            TolerantSort(values.begin(), values.end(), less);
            std::sort(values.begin(), values.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(values, expected) << name << ", " << count << " items";
        }
    }
}

TEST(TolerantSort, MovesElementsThatCannotBeCopied)
{
    std::vector<std::unique_ptr<int>> items;
    for (const int v : {3, 1, 2}) items.push_back(std::make_unique<int>(v));
    TolerantSort(items.begin(), items.end(), [](const auto& a, const auto& b) { return *a < *b; });
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(*items[0], 1);
    EXPECT_EQ(*items[1], 2);
    EXPECT_EQ(*items[2], 3);
}
