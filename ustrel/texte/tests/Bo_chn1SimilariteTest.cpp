// Jaro-Winkler and smart similarity scores on name pairs.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

struct SPaire {
    const char* a;
    const char* b;
    double attendu;
};

}  // namespace

TEST(Similarity, JaroWinklerOfNamePairs)
{
    const SPaire cas[] = {
        {"DUPONT", "DUPOND", 0.933333},
        {"MARTHA", "MARHTA", 0.961111},
        {"DIXON", "DICKSONX", 0.813333},
        {"JEAN", "JAEN", 0.925},
        {"AB", "BA", 0},               // window 0: only equal positions match
        {"dupont", "DUPONT", 0},       // no case folding
        {"MARTIN", "MARTIN", 1},
        {"", "MARTIN", 0},
        {"MARTIN", "", 0},
        {"", "", 0},
        {"MARTINEAU", "MARTINEZ", 0.930556},  // prefix bonus stops at 4 characters
        {"ABCDEFGH", "ABXXXXXX", 0.5},        // Jaro at or below 0.7 gets no prefix bonus
        {"ABCDE", "ACBEDXXXXX", 0.7},         // exactly 0.7: 5 matches, 2 transpositions
        {"ABCDE", "ACBEDXXXX", 0.746667},     // just above (0.718519): the bonus of 1 character
    };
    for (const SPaire& c : cas)
        EXPECT_NEAR(static_cast<double>(ComparerChaines(c.a, c.b)), c.attendu, 5e-7) << c.a << " / " << c.b;
}

TEST(Similarity, SmartSimilarityFoldsCaseAccentsAndSpaces)
{
    struct SPaireU {
        const char16_t* a;
        const char16_t* b;
        double attendu;
    };
    const SPaireU cas[] = {
        {u"Saint Martin", u"SAINTMARTIN", 100},
        {u"Martin", u"Saint Martin", 81.8182},
        {u"Dupont", u"Dupond", 83.3333},
        {u"Lefebvre", u"Lefevre", 77.8571},
        {u"", u"", 100},
        {u"abc", u"", 60},
        {u"", u"Paris", 60},
        {u"Élise Roy", u"ELISEROY", 100},
        {u"Saint-Étienne", u"saint etienne", 86.9231},  // the hyphen stays, the space goes
    };
    for (const SPaireU& c : cas)
        EXPECT_NEAR(static_cast<double>(SmartSimilarity(c.a, c.b)), c.attendu, 5e-5)
            << UnicodeString(c.a).q().toStdString() << " / " << UnicodeString(c.b).q().toStdString();
}

TEST(Similarity, SmartSimilarityOfLongTextsLooksAtTheirFirst256Characters)
{
    const UnicodeString long300(300, u'a');
    EXPECT_DOUBLE_EQ(static_cast<double>(SmartSimilarity(long300, long300)), 100);
    // Past the cut the texts differ, yet the distance sees none of it; the full length still
    // divides.
    const UnicodeString autre = UnicodeString(256, u'a') + UnicodeString(44, u'b');
    EXPECT_DOUBLE_EQ(static_cast<double>(SmartSimilarity(long300, autre)), 100);
}

TEST(Similarity, SmartSimilarityFromSeveralThreadsAtOnce)
{
    const double attendu = static_cast<double>(SmartSimilarity(u"Lefebvre", u"Lefevre"));
    std::vector<std::thread> fils;
    std::vector<int> ecarts(4, 0);
    for (int t = 0; t < 4; ++t)
        fils.emplace_back([t, attendu, &ecarts] {
            for (int i = 0; i < 2000; ++i)
                if (static_cast<double>(SmartSimilarity(u"Lefebvre", u"Lefevre")) != attendu)
                    ++ecarts[t];
        });
    for (std::thread& f : fils)
        f.join();
    EXPECT_EQ(ecarts, std::vector<int>(4, 0));
}
