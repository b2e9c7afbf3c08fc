// The map from person numbers to their rows of the name index, and the choice of a person's main
// row, over an index held by the test.
#include "corvane/index/ClefsIndex.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// A name index in memory with the traversal of the real one; it counts the traversals so that
// each one is seen to end.
class TIndexMemoire {
public:
    explicit TIndexMemoire(std::vector<TEltIndex> lignes) : lignes_(std::move(lignes)) {}

    int StartSearchIndex(TEltIndex& element)
    {
        ++ouverts;
        suivante_ = 0;
        if (!lignes_.empty())
            LitNextIndex(element);
        return static_cast<int>(lignes_.size());
    }
    void LitNextIndex(TEltIndex& element) { element = lignes_.at(suivante_++); }
    void StopSearchIndex() { --ouverts; }
    bool LitIndex(int id, TEltIndex& element) const
    {
        for (const TEltIndex& ligne : lignes_)
            if (ligne.ID == id && !supprimees.count(id)) {
                element = ligne;
                return true;
            }
        return false;
    }

    int ouverts = 0;
    std::set<int> supprimees;

private:
    std::vector<TEltIndex> lignes_;
    size_t suivante_ = 0;
};

TEltIndex Ligne(int id, int noPers, int16_t rgPrenom, int16_t rgPrenomUsuel)
{
    TEltIndex e;
    e.ID = id;
    e.NoPers = noPers;
    e.RgPrenom = rgPrenom;
    e.RgPrenomUsuel = rgPrenomUsuel;
    return e;
}

TEST(ClefsIndexTest, EachPersonGetsTheRowOfItsUsualFirstName)
{
    TIndexMemoire index({
        // Person 1: first names 1 to 3, the second usual.
        Ligne(10, 1, 1, 2), Ligne(11, 1, 2, 2), Ligne(12, 1, 3, 2),
        // Person 2: no usual first name.
        Ligne(20, 2, 2, 0), Ligne(21, 2, 1, 0),
        // Person 3: usual first name 3 but rows of ranks 1 and 2 only.
        Ligne(30, 3, 1, 3), Ligne(31, 3, 2, 3),
        // Person 4: a row without first name.
        Ligne(40, 4, 0, 0),
        // Person 5: its first row no longer reads back, the second is another person's now.
        Ligne(50, 5, 1, 0), Ligne(51, 6, 1, 0),
    });
    TClefsIndexParNoPers carte = {{99, 99}};
    InitClefIndexOfNoPers(index, carte);
    EXPECT_EQ(index.ouverts, 0);
    EXPECT_EQ(carte.size(), 10u);
    EXPECT_EQ(carte.count(1), 3u);
    // The rows of one person keep the order of the traversal.
    EXPECT_EQ(carte.lower_bound(2)->second, 20);
    carte.emplace(5, 51);
    index.supprimees.insert(50);

    struct {
        int noPers;
        bool nImporteLaquelle;
        int attendu;
    } const cas[] = {
        {1, false, 11}, {2, false, 21}, {3, false, -1}, {3, true, 30},
        {4, false, 40}, {5, false, -1}, {5, true, -1},  {7, false, -1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FindClefIndexOfNoPers(index, carte, c.noPers, c.nImporteLaquelle), c.attendu)
            << c.noPers << (c.nImporteLaquelle ? " any" : "");

    TIndexMemoire vide({});
    InitClefIndexOfNoPers(vide, carte);
    EXPECT_TRUE(carte.empty());
    EXPECT_EQ(vide.ouverts, 0);
}

}  // namespace
