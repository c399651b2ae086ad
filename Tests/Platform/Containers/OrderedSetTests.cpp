/*
 * Checks insertion, lookup, iteration order, copying, clearing and equality of OrderedSet. The
 * first test takes one small set through those operations in sequence, so later expectations
 * depend on the values inserted before. The second fills two sets from the same word list, one
 * with the default hash and one with a constant hash, and compares both with a plain vector
 * holding the expected order.
 */
#include "Platform/Containers/OrderedSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::OrderedSet;

namespace {

// Every value lands on the same slot first: finding and ordering cannot lean on the hash.
struct OneHash {
    size_t operator()(const std::string&) const { return 42; }
};

template <class Set>
std::vector<std::string> InOrder(const Set& set)
{
    return {set.begin(), set.end()};
}

} // namespace

TEST(OrderedSet, KeepsTheOrderOfFirstArrivalAndEachValueOnce)
{
    OrderedSet<std::string> set {"cat", "dog"};
    EXPECT_TRUE(set.insert("ant"));
    EXPECT_FALSE(set.insert("cat")) << "already there";
    EXPECT_TRUE(set.insert("Cat")) << "exact comparison";
    EXPECT_TRUE(set.insert("")) << "the empty text is a value too";
    EXPECT_EQ(InOrder(set), (std::vector<std::string> {"cat", "dog", "ant", "Cat", ""}));
    EXPECT_TRUE(set.contains("ant"));
    EXPECT_TRUE(set.contains(""));
    EXPECT_FALSE(set.contains("bee"));
    // The right side lists the same five values backwards. The next check swaps "" for "bee", so
    // the sizes match and a comparison by size alone would not pass.
    EXPECT_EQ(set, (OrderedSet<std::string> {"", "Cat", "ant", "dog", "cat"})) << "equal whatever the order";
    EXPECT_FALSE(set == (OrderedSet<std::string> {"cat", "dog", "ant", "Cat", "bee"}));

    OrderedSet<std::string> copy = set;
    copy.insert("bee");
    EXPECT_FALSE(set.contains("bee")) << "a copy is a set of its own";
    set.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains("cat"));
    EXPECT_TRUE(set.insert("cat"));
    EXPECT_EQ(set.size(), 1u);
}

TEST(OrderedSet, AGrowingSetFindsEveryValueAndKeepsItsOrderEvenWhenAllHashesMeet)
{
    OrderedSet<std::string> words;
    OrderedSet<std::string, OneHash> crowded;
    std::vector<std::string> expected;
    for (int i = 0; i < 20000; ++i) {
        expected.push_back("word" + std::to_string(i));
        ASSERT_TRUE(words.insert(expected.back()));
        // With one shared hash a lookup may have to compare against every stored value, so 600
        // words can already cost about 180,000 comparisons.
        if (i < 600) {
            ASSERT_TRUE(crowded.insert(expected.back()));
        }
    }
    // Offering every seventh word again must change neither size nor order, which the checks below
    // read.
    for (int i = 0; i < 20000; i += 7) EXPECT_FALSE(words.insert(expected[static_cast<size_t>(i)]));
    EXPECT_EQ(words.size(), 20000u);
    EXPECT_EQ(InOrder(words), expected);
    for (const auto& w : expected) ASSERT_TRUE(words.contains(w)) << w;
    EXPECT_FALSE(words.contains("word20000"));

    EXPECT_EQ(InOrder(crowded), std::vector<std::string>(expected.begin(), expected.begin() + 600));
    for (int i = 0; i < 600; ++i) ASSERT_TRUE(crowded.contains(expected[static_cast<size_t>(i)]));
    EXPECT_FALSE(crowded.contains("word600"));
    EXPECT_FALSE(crowded.insert("word599"));
}
