// Persons seen as a whole, and the texts of an event that name dates, places and persons.
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/personne/Person.h"
#include "corvane/fichier/StylesValeurs.h"
#include "corvane/index/TabNomEquiv.h"

#include "platform/Exceptions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

TDateZK Date(const char* texte, const char* acte = "", char calendrier = 'G')
{
    TDateZK date(calendrier, texte);
    date.SetActe(acte);
    return date;
}

TEST(GestFicStylesDateTest, TheStylesTheRecordsUseWriteTheDateAsTheirSamplesShow)
{
    struct Cas {
        TDateZK date;
        bool redige;
        int style;
        bool qualificatif;
        const char* attendu;
    };
    const Cas cas[] = {
        {Date("10/02/1993"), false, 1, false, "1993"},
        {Date("10/02/1993"), false, 2, false, "1993"},
        {Date("10/02/1993"), false, 5, false, "10/02/1993"},
        {Date("10/02/1993"), false, 27, false, "mercredi 10 f\xE9vrier 1993"},
        {Date("01/03/1850"), false, 27, false, "vendredi 1er mars 1850"},
        {Date("../02/1993"), false, 5, false, "../02/1993"},
        {Date("../../1993"), false, 27, false, "1993"},
        {Date("10/02/1993", "ca"), false, 1, true, "ca 1993"},
        {Date("10/02/1993", "ca"), false, 1, false, "1993"},
        {Date("1900/1910"), false, 5, false, " 1900/1910"},
        {Date("1900/1910", "~"), false, 5, true, "~ 1900/1910"},
        {Date("10/02/0300", "", 'A'), false, 5, false, "10/02/0300 av. JC"},
        {Date("", "ca"), false, 5, true, "ca"},
        {Date("", "ca"), false, 5, false, ""},
        {Date("10/02/1993", "~"), true, 1, false, "vers 1993"},
        {Date("10/02/1993"), false, 0, false, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ChargeDate(c.date, c.redige, c.style, c.qualificatif, true, false), AnsiString(c.attendu))
            << c.date.GetDate().c_str() << " style " << c.style;
}

TEST(GestFicStylesTexteTest, TextStylesCutShortenAnswerOrPad)
{
    struct Cas {
        const char16_t* texte;
        int style;
        const char16_t* attendu;
    };
    const Cas cas[] = {
        {u"Dupont", 60, u"Dupont"},
        {u"Dupont", 62, u"Du"},
        {u"Dupont", 65, u"Dupon"},
        {u"Oui", 84, u" "},
        {u"N", 86, u"Non"},
        {u"peut-être", 81, u"?"},
        {u"O", 83, u"Vrai"},
        {u"Non", 85, u"Incertaine"},
        {u"oui", 82, u"?"},
        {u"12", 171, u"          12"},
        {u"Dupont", 999, u"Dupont"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(AjusteStyleTexte(c.texte, c.style), UnicodeString(c.attendu)) << "style " << c.style;
    EXPECT_EQ(AjusteStyleTexte(u"Dupont", 170).Length(), 50);
}

class GestFicPersonneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Dupont.zkc/Dupont.prs", true, false, true,
                                           false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(g->Erreur);
    }

    void Personne(int32_t no, const char16_t* nom, const char16_t* prenoms, int32_t pere = 0)
    {
        TPerson::TEnregPublic p;
        std::copy_n(nom, std::char_traits<char16_t>::length(nom), p.Nom);
        std::copy_n(prenoms, std::char_traits<char16_t>::length(prenoms), p.Prenoms);
        p.Pere.No = pere;
        ASSERT_EQ(g->ModuleBDD->WritePerson(&p, no), no);
    }

    int32_t Evenement(const char* libelle, int32_t pers, const char* date, const char* acte = "")
    {
        TEvenement e(g->FicEvens.get(), 0);
        e.Enreg.SetLibelleChamps(libelle);
        e.Enreg.NoPersA = pers;
        e.Enreg.Date = Date(date, acte);
        e.Enregistrement(-3, nullptr, pers, 0);
        return e.Enreg.NoEven;
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> g;
};

TEST_F(GestFicPersonneTest, TheIdentityLineNamesThePersonAndItsYears)
{
    Personne(1, u"Dupont", u"Jean");
    Evenement("NAISSANCE", 1, "12/03/1850", "~");
    Evenement("DECES", 1, "02/01/1910", "<");
    Personne(2, u"Martin", u"Paul");
    Evenement("INHUMATION", 2, "../../1900");
    Personne(3, u"Durand", u"Marie");
    // A birth without date gives way to the baptism.
    Personne(4, u"Roux", u"Anne");
    Evenement("NAISSANCE", 4, "");
    Evenement("BAPTEME", 4, "03/04/1801");

    EXPECT_TRUE(g->RetourneChnMinPers(0, false, false, true, false).IsEmpty());
    EXPECT_EQ(g->RetourneChnMinPers(1, false, false, true, false), UnicodeString(u"Dupont Jean (o 1850, + 1910)"));
    EXPECT_EQ(g->RetourneChnMinPers(1, false, true, false, false), UnicodeString(u"Jean Dupont (o ~ 1850, + < 1910)"));
    EXPECT_EQ(g->RetourneChnMinPers(1, false, false, true, true), UnicodeString(u"Dupont Jean o1850 +1910"));
    EXPECT_EQ(g->RetourneChnMinPers(2, false, false, true, false), UnicodeString(u"Martin Paul (+ 1900)"));
    EXPECT_EQ(g->RetourneChnMinPers(3, true, false, true, false), UnicodeString(u"Durand Marie"));
    EXPECT_EQ(g->RetourneChnMinPers(4, false, false, true, false), UnicodeString(u"Roux Anne (o 1801)"));
}

TEST_F(GestFicPersonneTest, CitedPersonsAreListedWithTheirQualityKinshipAndLine)
{
    Personne(1, u"Dupont", u"Jean");
    Personne(7, u"Martin", u"Paul");
    Evenement("NAISSANCE", 7, "01/01/1820");
    Personne(8, u"Roux", u"Anne");
    const int32_t temoin = g->FicQualites->Cherche(TEltDupWideChn(0, u"T\u00e9moin"), true);
    const int32_t oncle = g->FicParentes->Cherche(TEltDupWideChn(0, u"Oncle"), true);
    TEvenement e(g->FicEvens.get(), 0);
    e.Enreg.SetLoaded();
    EXPECT_TRUE(e.ChargePersonnesCitees(181).IsEmpty());
    e.Enreg.AjoutPersAssociee(TPersAssociee(TLienPers(7, 0), temoin, oncle));
    e.Enreg.AjoutPersAssociee(TPersAssociee(TLienPers(8, 0), 0, 0));
    EXPECT_EQ(e.ChargePersonnesCitees(181),
              UnicodeString(u"T\u00e9moin : Oncle : Martin Paul (o 1820), Roux Anne"));
    EXPECT_EQ(e.ChargePersonnesCitees(182), UnicodeString(u"T\u00e9moin\tOncle\tMartin Paul (o 1820)\tRoux Anne"));
}

TEST_F(GestFicPersonneTest, TheDateAndPlaceLineFollowsTheStyle)
{
    TGestFichier* precedente = GestFichier;
    GestFichier = g.get();
    TEvenement::TEnreg e;
    e.SetLoaded();
    e.Date = Date("12/03/1850", "~");
    e.SetLieuDit(u"Le Moulin");
    EXPECT_EQ(e.ChargeAvecStyle(210), AnsiString("~ 1850"));
    EXPECT_EQ(e.ChargeAvecStyle(211), AnsiString("~ 12/03/1850"));
    // Only the third style names the lieu-dit.
    EXPECT_EQ(e.ChargeAvecStyle(212), AnsiString("~ mardi 12 mars 1850 Le Moulin"));
    e.Date = TDateZK();
    EXPECT_EQ(e.ChargeAvecStyle(212), AnsiString("Le Moulin"));
    GestFichier = precedente;
}

TEST_F(GestFicPersonneTest, ComparingPersonsFindsProvenDifferencesOnly)
{
    Personne(1, u"DUPONT", u"Jean  Pierre");
    Evenement("NAISSANCE", 1, "../../1800");
    Personne(2, u"Dupont", u"jean");
    Evenement("NAISSANCE", 2, "../../1811");
    Personne(3, u"Dupont", u"Jean");
    Evenement("NAISSANCE", 3, "../../1821");
    Personne(4, u"Martin", u"Jean");
    Personne(5, u"*", u"Jean");

    EXPECT_FALSE(g->CompareFichePers(0, 5, true, false, false, nullptr, nullptr, true));
    EXPECT_THROW(g->CompareFichePers(1, 2, true, true, false, nullptr, nullptr, true), Exception);
    // Births widened by five years: 1795-1805 against 1806-1816 share none, against 1816 neither.
    EXPECT_FALSE(g->CompareFichePers(2, 3, false, false, false, nullptr, nullptr, true));
    EXPECT_TRUE(g->CompareFichePers(1, 3, false, false, false, nullptr, nullptr, true));
    EXPECT_FALSE(g->CompareFichePers(1, 3, false, false, false, nullptr, nullptr, false));
    // Names compared without case or accents, first names one by one.
    EXPECT_FALSE(g->CompareFichePers(1, 2, true, false, false, nullptr, nullptr, false));
    EXPECT_TRUE(g->CompareFichePers(1, 4, true, false, false, nullptr, nullptr, false));
    EXPECT_FALSE(g->CompareFichePers(5, 4, true, false, false, nullptr, nullptr, false));
}

TEST_F(GestFicPersonneTest, FathersAreComparedBySoundWhenBothAreKnown)
{
    Personne(10, u"Dupont", u"Louis");
    Personne(11, u"Dupond", u"Louis");
    Personne(12, u"Martin", u"Louis");
    Personne(1, u"Dupont", u"Jean", 10);
    Personne(2, u"Dupont", u"Jean", 11);
    Personne(3, u"Dupont", u"Jean", 12);
    Personne(4, u"Dupont", u"Jean");
    EXPECT_FALSE(g->CompareFichePers(1, 2, false, false, false, nullptr, nullptr, false));
    EXPECT_TRUE(g->CompareFichePers(1, 3, false, false, false, nullptr, nullptr, false));
    EXPECT_FALSE(g->CompareFichePers(1, 4, false, false, false, nullptr, nullptr, false));
}

TEST_F(GestFicPersonneTest, SurnamesAndFathersSurnamesMatchThroughTheirEquivalents)
{
    Personne(10, u"Martin", u"Louis");
    Personne(11, u"Zyx", u"Louis");
    Personne(1, u"Dupont", u"Jean", 10);
    Personne(2, u"Lefebvre", u"Jean", 11);
    // Neither the surnames nor the fathers' surnames sound alike.
    EXPECT_TRUE(g->CompareFichePers(1, 2, true, false, false, nullptr, nullptr, false));
    EXPECT_TRUE(g->CompareFichePers(1, 2, false, false, false, nullptr, nullptr, false));

    TTabNomEquiv& equivalences = *g->TabNomEquiv;
    ASSERT_TRUE(equivalences.AjouteUneEquiv(u"DUPONT", u"LEFEBVRE", true));
    equivalences.Sauvegarde();
    EXPECT_TRUE(g->CompareFichePers(1, 2, true, false, false, nullptr, nullptr, false));
    ASSERT_TRUE(equivalences.AjouteUneEquiv(u"MARTIN", u"ZYX", true));
    equivalences.Sauvegarde();
    EXPECT_FALSE(g->CompareFichePers(1, 2, true, false, false, nullptr, nullptr, false));

    // A person of another genealogy is expanded by that genealogy's own equivalences.
    QTemporaryDir autreDossier;
    TGestFichier autre(UnicodeString(autreDossier.path()) + u"/Autre.zkc/Autre.prs", true, false, true, false, 0,
                       TGestFichier::mcAucune, false, true, nullptr);
    ASSERT_FALSE(autre.Erreur);
    TPerson::TEnregPublic p;
    std::copy_n(u"Dupond", 6, p.Nom);
    std::copy_n(u"Jean", 4, p.Prenoms);
    ASSERT_EQ(autre.ModuleBDD->WritePerson(&p, 1), 1);
    EXPECT_TRUE(g->CompareFichePers(1, 1, true, false, true, nullptr, &autre, false));
    TTabNomEquiv& siennes = *autre.TabNomEquiv;
    ASSERT_TRUE(siennes.AjouteUneEquiv(u"DUPOND", u"DUPONT", true));
    siennes.Sauvegarde();
    EXPECT_FALSE(g->CompareFichePers(1, 1, true, false, true, nullptr, &autre, false));
    EXPECT_FALSE(g->CompareFichePers(1, 1, true, true, false, &autre, nullptr, false));
}

TEST_F(GestFicPersonneTest, LinksOutsideTheGenealogyAreReset)
{
    Personne(1, u"Dupont", u"Jean");
    Personne(7, u"Martin", u"Paul");
    TEvenement e(g->FicEvens.get(), 0);
    e.Enreg.SetLoaded();
    e.Enreg.SetLibelleChamps("NAISSANCE");
    e.Enreg.NoPersA = 1;
    EXPECT_FALSE(e.VerifLienHorsFichier());
    e.Enreg.NoPersB = -1;
    e.Enreg.AjoutPersAssociee(TPersAssociee(TLienPers(9, 0), 0, 0));
    e.Enreg.AjoutPersAssociee(TPersAssociee(TLienPers(7, 0), 0, 55));
    e.Enreg.Note = 99;
    e.Enreg.NoIllustrationParDefaut = 60;
    std::strcpy(e.Enreg.Date.Acte, "CA");
    EXPECT_TRUE(e.VerifLienHorsFichier());
    EXPECT_EQ(e.Enreg.NoPersB, 0);
    EXPECT_EQ(e.Enreg.CountPersAssociee(), 1);
    EXPECT_EQ(e.Enreg.PersAssociee(0).Lien.No, 7);
    EXPECT_EQ(e.Enreg.PersAssociee(0).Parente, 0);
    EXPECT_EQ(e.Enreg.Note, 0);
    EXPECT_EQ(e.Enreg.NoIllustrationParDefaut, 0);

    e.Enreg.NoEven = 42;
    e.Enreg.SetLibelleChamps(" ");
    e.Enreg.Lieu = 3;
    EXPECT_TRUE(e.VerifLienHorsFichier());
    EXPECT_EQ(e.Enreg.NoEven, 42);
    EXPECT_EQ(e.Enreg.Lieu, 0);
    EXPECT_EQ(e.Enreg.NoPersA, 0);

    TChpsSimple c(g->FicChpsSimple.get(), 0);
    c.Enreg.SetLibelleChamps("PROFESSION");
    c.Enreg.NoPersA = 1;
    c.Enreg.NoPersB = 8;
    EXPECT_TRUE(c.VerifLienHorsFichier());
    EXPECT_EQ(c.Enreg.NoPersB, 0);
    EXPECT_EQ(c.Enreg.NoPersA, 1);
    EXPECT_FALSE(c.VerifLienHorsFichier());
    c.No = 5;
    c.Enreg.NoPersA = 9;
    EXPECT_TRUE(c.VerifLienHorsFichier());
    EXPECT_EQ(c.No, 5);
    EXPECT_TRUE(c.Enreg.LibelleChamps.IsEmpty());
}

}  // namespace
