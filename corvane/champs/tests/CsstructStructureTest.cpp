// Structure changes: another genealogy's definitions merged in or taken over, the stored rows of
// a label converted and re-laid, and the change applied to the value lists and the file.
#include "corvane/champs/Csstruct.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/listes/GestDupChn.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

TChpCs& Definition(TDefChpsCs& defs, const char* libelle, int type, std::vector<int16_t> tailles, char liaison = 'P')
{
    auto chp = std::make_unique<TChpCs>(false);
    chp->asLibelleInterne = libelle;
    chp->asLibelleEcran = libelle;
    chp->TypeChamp = type;
    chp->Liaison = liaison;
    chp->SetNbMorceaux(static_cast<int>(tailles.size()));
    chp->TailleMorceau = std::move(tailles);
    defs.VecChpCs.push_back(std::move(chp));
    return *defs.VecChpCs.back();
}

UnicodeString Blancs(int n)
{
    return UnicodeString(QString(n, u' '));
}

class TGenealogie {
public:
    explicit TGenealogie(const QString& dossier, const char16_t* nom)
        : g(UnicodeString(dossier) + u"/" + nom + u".zkc/" + nom + u".prs", true, false, true, false, 0,
            TGestFichier::mcAucune, false, false, nullptr)
    {
        while (g.ModuleBDD->GetMaxNoPers() < 2)
            g.ModuleBDD->InsertPerson();
        defs.asFichier = UnicodeString(dossier) + u"/" + nom + u".zkc/" + nom + u".dch";
    }

    int32_t Even(const AnsiString& libelle, const UnicodeString& donnee)
    {
        TEvenement even(g.FicEvens.get(), 0);
        even.Enreg.SetLibelleChamps(libelle);
        even.Enreg.NoPersA = 1;
        even.Enreg.SetDonnee(donnee);
        even.Enregistrement(-3, nullptr, -1, -1);
        return even.Enreg.NoEven;
    }
    int32_t Chps(const AnsiString& libelle, const UnicodeString& donnee)
    {
        TChpsSimple chps(g.FicChpsSimple.get(), 0);
        chps.Enreg.SetLibelleChamps(libelle);
        chps.Enreg.NoPersA = 1;
        chps.Enreg.SetDonnee(donnee);
        chps.Enregistrement(0, nullptr, -1, -1);
        return chps.No;
    }
    UnicodeString Donnee(int32_t no) { return TEvenement(g.FicEvens.get(), no).Enreg.Donnee; }
    char Genre(int32_t no)
    {
        return g.ModuleBDD->NoEvenExists(no) ? 'E' : g.ModuleBDD->NoChpsSimpleExists(no) ? 'S' : '?';
    }

    TGestFichier g;
    TDefChpsCs defs;
};

class CsstructStructureTest : public ::testing::Test {
protected:
    void SetUp() override { ici.defs.AttacheGenealogie(ici.g); }

    QTemporaryDir tmp;
    TGenealogie ici{tmp.path(), u"Ici"};
    TDefChpsCs autre;
};

}  // namespace

TEST_F(CsstructStructureTest, AWiderEventIsReLaidOldAndAddedRowsEachByItsLayout)
{
    // Stored values lose their trailing blanks: the last piece shows only through its column.
    struct Cas {
        const char* nom;
        std::vector<int16_t> cible, source;
        UnicodeString ancienne, attendue;
    } cas[] = {
        {"une pièce de 80", {80}, {100, 50}, u"abc", u"abc"},
        {"deux pièces", {80, 10}, {100, 50, 5}, u"abc" + Blancs(77) + u"de", u"abc" + Blancs(97) + u"de"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TDefChpsCs source;
        ici.defs.VecChpCs.clear();
        Definition(ici.defs, "PROFESSION", TChpCs::tcEC, c.cible);
        const int32_t ancienne = ici.Even("PROFESSION", c.ancienne);
        const int32_t ajoutee = ici.Even("PROFESSION", UnicodeString(QString(100, u'x')) + u"second");
        Definition(source, "PROFESSION", TChpCs::tcEC, c.source);

        EXPECT_TRUE(ici.defs.AjusteStructureFichier(false, source, ancienne, ancienne));
        const TChpCs& chp = *ici.defs.RechercheChampsInternePtr("PROFESSION", false);
        EXPECT_EQ(chp.TailleMorceau, c.source);
        EXPECT_EQ(ici.Donnee(ancienne), c.attendue);
        EXPECT_EQ(ici.Donnee(ajoutee), UnicodeString(QString(100, u'x')) + u"second");
    }
}

TEST_F(CsstructStructureTest, ConversionsFollowTheTypesAndTouchOnlyThisGenealogy)
{
    // The main window's genealogy is another one, holding rows of the same labels.
    TGenealogie courante(tmp.path(), u"Courante");
    TGestFichier* const avant = GestFichier;
    GestFichier = &courante.g;
    const int32_t ailleurs = courante.Chps("RELIGION", u"ailleurs");

    struct Cas {
        const char* libelle;
        int cible, source;
        bool simpleStocke;
        int typeFinal;
        char genreFinal;
    } cas[] = {
        {"RELIGION", TChpCs::tcES, TChpCs::tcCPA, true, TChpCs::tcES, 'E'},
        {"DOMICILE", TChpCs::tcCPA, TChpCs::tcES, false, TChpCs::tcCPA, 'S'},
        {"TAILLE", TChpCs::tcCPD, TChpCs::tcCPN, true, TChpCs::tcCPA, 'S'},
    };
    std::vector<int32_t> lignes;
    for (const Cas& c : cas) {
        Definition(ici.defs, c.libelle, c.cible, {10});
        Definition(autre, c.libelle, c.source, {10});
        lignes.push_back(c.simpleStocke ? ici.Chps(c.libelle, u"v") : ici.Even(c.libelle, u"v"));
    }
    EXPECT_TRUE(ici.defs.AjusteStructureFichier(false, autre, 0, 0));
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].libelle);
        EXPECT_EQ(ici.defs.RechercheChampsInternePtr(cas[i].libelle, false)->TypeChamp, cas[i].typeFinal);
        EXPECT_EQ(ici.Genre(lignes[i]), cas[i].genreFinal);
    }
    EXPECT_EQ(courante.Genre(ailleurs), 'S');
    GestFichier = avant;
}

TEST_F(CsstructStructureTest, EqualDefinitionsAndSameTypesLeaveRowsAlone)
{
    struct Cas {
        const char* nom;
        int type;
        std::vector<int16_t> cible, source;
        bool memeNombre;
    } cas[] = {
        {"tailles différentes", TChpCs::tcES, {20}, {40}, true},
        {"textes à une et deux pièces", TChpCs::tcCPA, {20}, {20, 20}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TDefChpsCs source;
        Definition(ici.defs, "NOTE_LIBRE", c.type, c.cible);
        Definition(source, "NOTE_LIBRE", c.type, c.source);
        const int32_t no = c.type == TChpCs::tcES ? ici.Even("NOTE_LIBRE", u"court") : ici.Chps("NOTE_LIBRE", u"court");
        ici.defs.AjusteStructureFichier(false, source, 0, 0);
        EXPECT_EQ(ici.defs.VecChpCs.back()->TailleMorceau, c.cible);
        EXPECT_EQ(ici.Donnee(no), UnicodeString(u"court"));
        if (c.memeNombre) {
            EXPECT_FALSE(ici.defs.MajStruct(false, source));
            EXPECT_EQ(ici.defs.VecChpCs.back()->TailleMorceau, c.cible);
        }
        ici.defs.VecChpCs.clear();
    }
}

TEST_F(CsstructStructureTest, LabelsWithQuotesAreReLaidLikeAnyOther)
{
    Definition(ici.defs, "D'APRES", TChpCs::tcES, {3, 2});
    Definition(ici.defs, "X' OR 'A'='A", TChpCs::tcES, {3, 2});
    const int32_t cite = ici.Even("D'APRES", u"ab cd");
    const int32_t autreLigne = ici.Even("X' OR 'A'='A", u"cd");
    Definition(autre, "D'APRES", TChpCs::tcES, {5, 2, 1});
    ici.defs.AjusteStructureFichier(false, autre, cite, cite);
    EXPECT_EQ(ici.Donnee(cite), UnicodeString(u"ab") + Blancs(3) + u"cd");
    EXPECT_EQ(ici.Donnee(autreLigne), UnicodeString(u"cd"));
}

TEST_F(CsstructStructureTest, TakingOverCopiesDefinitionsEquivalencesAndCategories)
{
    Definition(ici.defs, "ANCIEN", TChpCs::tcES, {10});
    ici.defs.EquivResidence.asChampEquivalent = "DOMICILE";
    Definition(autre, "NOUVEAU", TChpCs::tcCPA, {5});
    autre.EquivNaissance.asChampEquivalent = "ONDOIEMENT";
    autre.EquivResidence.asChampEquivalent = "ADRESSE";
    autre.CategoriesNotesPers.SetCommaText(u"Vie,Carri\u00e8re");

    EXPECT_TRUE(ici.defs.AjusteStructureFichier(true, autre, 0, 0));
    ASSERT_EQ(ici.defs.VecChpCs.size(), 1u);
    EXPECT_EQ(ici.defs.VecChpCs[0]->asLibelleInterne, AnsiString("NOUVEAU"));
    EXPECT_NE(ici.defs.VecChpCs[0].get(), autre.VecChpCs[0].get());
    EXPECT_EQ(ici.defs.EquivNaissance.asChampEquivalent, AnsiString("ONDOIEMENT"));
    EXPECT_EQ(ici.defs.EquivResidence.asChampEquivalent, AnsiString("DOMICILE"));
    EXPECT_EQ(ici.defs.CategoriesNotesPers.CommaText(), UnicodeString(u"Vie,Carri\u00e8re"));
}

TEST_F(CsstructStructureTest, MergingAddsMissingFieldsAndJoinsCategories)
{
    Definition(ici.defs, "COMMUN", TChpCs::tcES, {10});
    Definition(autre, "COMMUN", TChpCs::tcES, {10});
    Definition(autre, "PROPRE", TChpCs::tcCPA, {5});
    ici.defs.CategoriesNotesPers.SetCommaText(u"Vie,Sant\u00e9");
    autre.CategoriesNotesPers.SetCommaText(u"vie,Armes");
    EXPECT_FALSE(ici.defs.AjusteStructureFichier(false, autre, 0, 0));
    ASSERT_EQ(ici.defs.VecChpCs.size(), 2u);
    EXPECT_EQ(ici.defs.VecChpCs[1]->asLibelleInterne, AnsiString("PROPRE"));
    EXPECT_EQ(ici.defs.CategoriesNotesPers.CommaText(), UnicodeString(u"Armes,Sant\u00e9,Vie"));
    EXPECT_FALSE(ici.defs.CategoriesNotesPers.Sorted());
}

TEST_F(CsstructStructureTest, MajStructWidensEventsAndRenamesConflictingFields)
{
    Definition(ici.defs, "METIER", TChpCs::tcES, {20});
    Definition(ici.defs, "GRADE", TChpCs::tcCPA, {20});
    const int32_t grade = ici.Chps("GRADE", u"sergent");
    Definition(autre, "METIER", TChpCs::tcEC, {30, 40});
    Definition(autre, "GRADE", TChpCs::tcES, {20});
    Definition(autre, "GRADE0", TChpCs::tcCPA, {20});

    EXPECT_TRUE(ici.defs.MajStruct(false, autre));
    const TChpCs& metier = *ici.defs.RechercheChampsInternePtr("METIER", false);
    EXPECT_EQ(metier.TypeChamp, TChpCs::tcEC);
    EXPECT_EQ(metier.TailleMorceau, (std::vector<int16_t>{30, 40}));
    EXPECT_EQ(ici.defs.VecChpCs[1]->asLibelleInterne, AnsiString("GRADE1"));
    EXPECT_EQ(TChpsSimple(ici.g.FicChpsSimple.get(), grade).Enreg.LibelleChamps, AnsiString("GRADE1"));
    EXPECT_EQ(ici.defs.VecChpCs.size(), 4u);
    EXPECT_EQ(ici.defs.VecChpCs[2]->TypeChamp, TChpCs::tcES);
    TStringList fichier;
    fichier.LoadFromFile(ici.defs.asFichier);
    EXPECT_EQ(fichier[0], UnicodeString(u"4"));
}

TEST(CsstructStructureLibelles, NewLabelsSmallServices)
{
    TDefChpsCs ici, autre;
    Definition(ici, "ABCDEFGHIJKLMNOPQRST", TChpCs::tcCPA, {5});
    Definition(autre, "ABCDEFGHIJKLMNOPQ0", TChpCs::tcCPA, {5});
    EXPECT_EQ(ici.NouveauLibelleInterne("ABCDEFGHIJKLMNOPQRST", autre), AnsiString("ABCDEFGHIJKLMNOPQ1"));

    ici.VecChpCs[0]->asLibelleEcran = "Profession";
    EXPECT_EQ(ici.AbbreviationIntitule("ABCDEFGHIJKLMNOPQRST").Length(), 3);
    EXPECT_EQ(ici.AbbreviationIntitule("ABSENT"), AnsiString());

    EXPECT_FALSE(ici.IsSignatureExist());
    ici.AjoutSignature();
    ASSERT_EQ(ici.VecChpCs.size(), 2u);
    const TChpCs& signature = *ici.VecChpCs[1];
    EXPECT_TRUE(ici.IsSignatureExist());
    EXPECT_EQ(signature.asTagGedCom, AnsiString("_SIG"));
    EXPECT_EQ(signature.TailleMorceau, std::vector<int16_t>{1});
    ici.AjoutSignature();
    EXPECT_EQ(ici.VecChpCs.size(), 2u);
}

TEST_F(CsstructStructureTest, ApplyingAChangeRenumbersAndKeepsTypedValues)
{
    Definition(ici.defs, "METIER", TChpCs::tcES, {20});
    Definition(ici.defs, "GRADE", TChpCs::tcCPA, {20});
    ici.defs.NumeroteIndiceIndexDupli();
    ici.defs.OpenMapGestDupAll();
    ici.g.FindInMapGestDupAll(10)->AjoutElementListeGlobale(u"Tonnelier");

    ici.defs.VecChpCs[1]->IndexFicDupli[0] = 10;  // the edit gives both fields one list
    ici.defs.PriseEnCompteModification();
    EXPECT_EQ(ici.defs.VecChpCs[1]->IndexFicDupli[0], 11);
    ASSERT_NE(ici.g.FindInMapGestDupAll(11), nullptr);
    int position = 0;
    UnicodeString texte;
    ici.g.FindInMapGestDupAll(10)->ChargeElementListeGlobale(position, texte);
    EXPECT_EQ(texte, UnicodeString(u"Tonnelier"));
    TStringList fichier;
    fichier.LoadFromFile(ici.defs.asFichier);
    EXPECT_EQ(fichier[0], UnicodeString(u"2"));
}

// Completing an older field-definition file re-lays and relabels the stored rows it concerns
// once the set is attached to its genealogy.
TEST(CsstructStructureCompletion, OlderEventAndTagsFieldsBringTheirStoredRows)
{
    QTemporaryDir tmp;
    const UnicodeString structure = UnicodeString(tmp.path()) + u"/Famille.dch";
    {
        TDefChpsCs ancienne(structure, UnicodeString(), true);
        ancienne.RechercheChampsInternePtr("EVENEMENT", false)->DecompTailleMorceau("20, 280");
        ancienne.RechercheChampsInternePtr("MARQUEURS", false)->asLibelleInterne = "ETI";
        ancienne.Sauvegarde();
    }
    TGenealogie famille(tmp.path(), u"Famille");
    const int32_t evenement = famille.Even("EVENEMENT", u"Foire" + Blancs(15) + u"aux bestiaux");
    const int32_t marqueur = famille.Even("ETI", u"Branche ain\u00e9e");

    TDefChpsCs defs(structure, UnicodeString(), false);
    EXPECT_EQ(defs.RechercheChampsInternePtr("EVENEMENT", false)->TailleMorceau, (std::vector<int16_t>{100, 200}));
    defs.AttacheGenealogie(famille.g);
    const TEvenement relue(famille.g.FicEvens.get(), evenement);
    EXPECT_EQ(relue.Enreg.Donnee, u"Foire" + Blancs(95) + u"aux bestiaux");
    const TEvenement etiquette(famille.g.FicEvens.get(), marqueur);
    EXPECT_EQ(etiquette.Enreg.LibelleChamps, AnsiString("MARQUEURS"));
    EXPECT_EQ(etiquette.Enreg.Donnee, UnicodeString(u"Branche ain\u00e9e"));
    EXPECT_TRUE(defs.RelaisEnAttente.empty());
    EXPECT_FALSE(defs.MarqueursEnAttente);
}
