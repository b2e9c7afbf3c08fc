#include "quorlane/saisie/Gestionliste.h"

#include <gtest/gtest.h>

namespace {

// Only what every value list must give.
class TListeNue : public TGestionListe {
public:
    void ChargeElementListeGlobale(int&, UnicodeString&, UnicodeString*, UnicodeString*, UnicodeString*) override {}
    void ChargeElementListeMRU(int&, UnicodeString&, UnicodeString*, UnicodeString*, UnicodeString*) override {}
    int AjoutElementListeGlobale(UnicodeString, UnicodeString*, UnicodeString*, UnicodeString*) override { return 0; }
    int AjoutElementListeMRU(UnicodeString, UnicodeString*, UnicodeString*, UnicodeString*) override { return 0; }
    bool SuppressionElementListeGlobale(int) override { return true; }
    void SuppressionElementListeMRU(int) override {}
    int ElementExistantDansBDD(UnicodeString&, UnicodeString*, UnicodeString*, UnicodeString*) override { return -1; }
    int ElementExistant(UnicodeString&, UnicodeString*, UnicodeString*, UnicodeString*, bool) override { return -1; }
    int IndiceElement(UnicodeString, UnicodeString*, UnicodeString*, UnicodeString*) override { return -1; }
    void InitCheckListBox(QListWidget*) override {}
    void UpdatePaysSelected(int, bool) override {}
    void ListerChampsDispo(TStrings*, int) override {}
    void ListerChampsDispo(TStrings*, UnicodeString) override {}
    UnicodeString FormatPlace(UnicodeString text) override { return text; }
    int GetPaysCourant() override { return 0; }
    bool NouveauPays(int) override { return false; }
    void SetNewChamps(TStringList*) override {}
    void SetShowPays(bool) override {}
    void SetNewChamps(TStringList*, int) override {}
    void RechercheBDD(TStrings*, UnicodeString, UnicodeString, int, bool) override {}
    void StopRecherche() override {}
    bool PaysPresent() override { return false; }
    UnicodeString GetValueFromTag(int) override { return {}; }
    UnicodeString ListerPaysDispo() override { return {}; }
    UnicodeString NouveauPays(UnicodeString country) override { return country; }
};

TEST(GestionListe, AListWithOnlyTheRequiredOperationsHasNoPreResolutionNorBackgroundSearch)
{
    TListeNue liste;
    EXPECT_FALSE(liste.LieuPreResoluPour(u"Agen"));
    EXPECT_EQ(liste.IndiceListeGlobaleCommencantPar(u"AG"), -1);
    EXPECT_TRUE(liste.ExtraireVilleSeule(u"Agen, 47000, France").IsEmpty());
    EXPECT_TRUE(liste.LibelleVilleSeule(0, true).IsEmpty());
    EXPECT_TRUE(liste.LibelleVilleSeule(nullptr).IsEmpty());
    TStringList lignes;
    bool appele = false;
    EXPECT_FALSE(liste.RechercheBDDAsync(&lignes, u"Agen", u"", 10, false, [&](TObject*) { appele = true; }));
    EXPECT_FALSE(appele);
    EXPECT_TRUE(liste.SuppressionAutorisee());
    EXPECT_EQ(liste.EditActif, nullptr);
}

TEST(GestionListe, TagsAndPostcodesOfTheBase)
{
    TListeNue liste;
    for (int index : {-1, 0, 5}) EXPECT_EQ(liste.RetourneTag(index), index);
    for (const char16_t* lieu : {u"", u"Agen", u"Agen, 47000, France", u" 47000 "})
        EXPECT_TRUE(liste.ExtraireCodePostal(lieu).IsEmpty());
}

}  // namespace
