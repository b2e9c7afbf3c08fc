// Summaries of stored values: identification texts, values cut into pieces, events under display
// options and the one-line event summary, reading places, sources and persons from the genealogy
// passed in.
#include "corvane/champs/tests/GenealogieResume.h"

#include <string>

namespace {

UnicodeString U(const char* utf8) { return QString::fromUtf8(utf8); }

UnicodeString Rempli(const char* texte, int largeur)
{
    UnicodeString u = U(texte);
    return u + UnicodeString(largeur - u.Length(), u' ');
}

}  // namespace

TEST(CsstructResumeTest, IdentificationTextsByKind)
{
    struct Cas {
        const char* interne;
        const char* ecran;
        const char* abrege;
        int genre;
        bool feminin;
        bool deuxPoints;
        const char* attendu;  // UTF-8
    };
    const Cas cas[] = {
        {"SERVICE_MILITAIRE", "Service militaire", "Serv", 0, false, false, "Serv"},
        {"RECENSEMENT", "Recensement", "", 0, false, false, "Rece"},
        {"RECENSEMENT", "Recensement", "", 0, false, true, "Rece :"},
        {"RESIDENCE", "Domicile", "", 0, false, false, "Résid"},
        {"UNION", "Mariage", "", 0, false, true, "X :"},
        {"ETUDE", "étude", "", 0, false, false, "étud"},  // only a to z are upper-cased
        {"ab", "", "", 0, false, false, "Ab"},
        {"NAISSANCE", "Naissance", "", 1, false, false, "°"},
        {"NAISSANCE", "Naissance", "", 2, false, false, "\xA1"},
        {"PROFESSION", "Profession", "", 2, false, false, " "},
        {"NAISSANCE", "Naissance", "", 7, false, false, " "},
        {"NAISSANCE", "Naissance", "", 3, false, false, "Naissance :"},
        {"METIER", "", "", 3, false, false, "METIER :"},
        {"NAISSANCE", "Naissance", "", 4, true, false, "Née"},
        {"NAISSANCE", "Naissance", "", 4, false, false, "Né"},
    };
    for (const Cas& c : cas) {
        auto chp = Definition(c.interne, c.ecran, TChpCs::tcES);
        chp->asLibelleAbrege = ANSI(c.abrege);
        chp->asSymbole = ANSI("°");
        chp->asMasculin = ANSI("Né");
        chp->asFeminin = ANSI("Née");
        const AnsiString attendu = c.genre == 2 ? AnsiString(c.attendu) : ANSI(c.attendu);
        EXPECT_EQ(chp->RetourneIdentEven(c.genre, c.feminin, c.deuxPoints), attendu) << c.interne << " " << c.genre;
    }
}

TEST(CsstructResumeTest, ValuesAreSummarisedPieceByPiece)
{
    struct Cas {
        const char* interne;
        int type;
        std::initializer_list<int> tailles;
        int valeurDefaut;
        bool indetermine;
        UnicodeString donnee;
        const char* attendu;
    };
    const Cas cas[] = {
        {"SERVICE_MILITAIRE", TChpCs::tcEC, {100, 200}, 0, true, Rempli("Soldat", 100) + U("Verdun"), "Soldat - Verdun"},
        {"SERVICE_MILITAIRE", TChpCs::tcEC, {100, 200}, 0, true, U("Soldat"), "Soldat -"},
        {"SERVICE_MILITAIRE", TChpCs::tcEC, {5, 5}, 0, true, U("  a  b  \t"), "a - b"},
        {"SERVICE_MILITAIRE", TChpCs::tcEC, {}, 0, true, U("Soldat"), ""},
        {"FILIATION_PERE", TChpCs::tcCPC, {1}, -1, true, U("O"), "Certaine"},
        {"FILIATION_PERE", TChpCs::tcCPC, {1}, -1, true, U(""), "Indéterminée"},
        {"FILIATION_MERE", TChpCs::tcCPC, {1}, 0, true, U("X"), "Incertaine"},
        {"FILIATION_MERE", TChpCs::tcCPC, {1}, 1, true, U("?"), "Indéterminée"},
        {"DIPLOME", TChpCs::tcCPC, {10, 10}, 0, true, Rempli("Bac", 10) + U("Lyon"), "Bac"},
        {"DIPLOME", TChpCs::tcCPC, {}, 0, true, U("Bac"), ""},
        {"DECEDE", TChpCs::tcCPB, {1}, 0, true, U("O"), "Oui"},
        {"DECEDE", TChpCs::tcConfExp, {1}, 0, true, U("N"), "Non"},
        {"DECEDE", TChpCs::tcCPB, {1}, 0, true, U("?"), "?"},
        {"DECEDE", TChpCs::tcCPB, {1}, 0, false, U("O"), "O"},
    };
    for (const Cas& c : cas) {
        auto chp = Definition(c.interne, "Champ", c.type, c.tailles);
        chp->ValeurDefaut = c.valeurDefaut;
        chp->EtatIndetermine = c.indetermine;
        EXPECT_EQ(chp->ResumeDonnee(c.donnee), U(c.attendu)) << c.interne << " " << c.donnee.q().toStdString();
    }
}

TEST(CsstructResumeTest, PiecesAreReadAndWrittenAtTheirColumns)
{
    auto chp = Definition("ADRESSE", "Adresse", TChpCs::tcCPA, {4, 3, 5});
    struct Cas {
        int n;
        const char* morceau;
        const char* avant;
        const char* apres;
    };
    const Cas cas[] = {
        {1, "ab", "", "ab  "},
        {2, "xy", "ab", "ab  xy "},
        {3, "12345678", "ab  xy ", "ab  xy 12345"},
        {2, "uvwxyz", "abcdefghijkl", "abcduvwhijkl"},
        {0, "zz", "abc", "abc"},
        {4, "zz", "abc", "abc"},
    };
    for (const Cas& c : cas) {
        UnicodeString valeur = U(c.avant);
        chp->SetMorceauNo(c.n, U(c.morceau), valeur, 300);
        EXPECT_EQ(valeur, U(c.apres)) << c.n << " " << c.avant;
    }
    UnicodeString coupe = U("abcdefgh");
    chp->SetMorceauNo(1, U("z"), coupe, 6);
    EXPECT_EQ(coupe, U("z   ef"));

    const UnicodeString valeur = U("ab  xy 12345");
    EXPECT_EQ(chp->GetMorceauNo(2, valeur), U("xy"));
    EXPECT_EQ(chp->GetMorceauNo(3, valeur), U("12345"));
    EXPECT_EQ(chp->GetMorceauNo(9, valeur), U("ab"));  // past the count: the first piece
    EXPECT_EQ(chp->GetMorceauNo(0, valeur), U(""));
    EXPECT_EQ(chp->GetMorceauNo(3, U("ab")), U(""));

    // A single piece keeps a longer value whole when written, and is cut when read.
    auto un = Definition("NOTE", "Note", TChpCs::tcCPA, {3});
    UnicodeString long_;
    un->SetMorceauNo(1, U("abcdef"), long_, 300);
    EXPECT_EQ(long_, U("abcdef"));
    EXPECT_EQ(un->GetMorceauNo(1, long_), U("abc"));

    // A yes/no field keeps the trimmed value, whatever the piece.
    auto ouiNon = Definition("DECEDE", "Décédé", TChpCs::tcCPB, {1});
    UnicodeString oui = U("N");
    ouiNon->SetMorceauNo(5, U(" O "), oui, 300);
    EXPECT_EQ(oui, U("O"));
    EXPECT_EQ(ouiNon->GetMorceauNo(3, U(" O ")), U("O"));
}

class CsstructResumeEvenTest : public GenealogieResume {
protected:
    void SetUp() override
    {
        GenealogieResume::SetUp();
        Lieu(1, u"Paris");
        Lieu(2, u"LE MANS");
        Personne(1, u"Jean", u"Martin", 'M');
        Personne(2, u"Marie", u"Durand", 'F');
        naissance->asSymbole = ANSI("°");
        naissance->asMasculin = ANSI("Né");
        naissance->asFeminin = ANSI("Née");
    }

    TChampBase::TResumEven Options(int affichage, bool date = true, bool lieu = true) const
    {
        TChampBase::TResumEven r;
        r.Affichage = affichage;
        r.Date = date;
        r.Lieu = lieu;
        r.StyleDate = StyleJma;
        r.StyleLieu = StyleCommune;
        return r;
    }

    std::unique_ptr<TChpCs> naissance = Definition("NAISSANCE", "Naissance", TChpCs::tcES);
};

TEST_F(CsstructResumeEvenTest, LabelDateAndPlaceUnderTheOptions)
{
    TEvenement::TEnreg e = Evenement("NAISSANCE", 1, "12/03/1850", 1);
    EXPECT_EQ(naissance->ChargeResumeEven(e, g.get(), Options(0), 'M'), U("° 12/03/1850 Paris"));
    EXPECT_EQ(naissance->ChargeResumeEven(e, g.get(), Options(1), 'M'), U("Naissance : 12/03/1850 Paris"));
    EXPECT_EQ(naissance->ChargeResumeEven(e, g.get(), Options(2), 'F'), U("Née 12/03/1850 Paris"));
    EXPECT_EQ(naissance->ChargeResumeEven(e, g.get(), Options(0, false), 'M'), U("° Paris"));
    EXPECT_EQ(naissance->ChargeResumeEven(e, g.get(), Options(0, true, false), 'M'), U("° 12/03/1850 "));
    EXPECT_EQ(naissance->ChargeResumeEven(e, g.get(), Options(5), 'M'), U("12/03/1850 Paris"));
    EXPECT_EQ(naissance->ChargeResumeEven(e, nullptr, Options(0), 'M'), U("° 12/03/1850 "));

    TChampBase::TResumEven saut = Options(0);
    saut.SautLigne = true;
    EXPECT_EQ(naissance->ChargeResumeEven(e, g.get(), saut, 'M'), U("° 12/03/1850\n Paris"));

    TChampBase::TResumEven redige = Options(2);
    redige.Redige = true;
    TEvenement::TEnreg auMans = Evenement("NAISSANCE", 1, "", 2);
    EXPECT_EQ(naissance->ChargeResumeEven(auMans, g.get(), redige, 'M'), U("Né au MANS"));
    TEvenement::TEnreg aParis = Evenement("NAISSANCE", 1, "", 1);
    EXPECT_EQ(naissance->ChargeResumeEven(aParis, g.get(), redige, 'M'), U("Né à Paris"));
    // Without a written form the screen label stands in, without colon.
    naissance->asMasculin = AnsiString();
    EXPECT_EQ(naissance->ChargeResumeEven(aParis, g.get(), redige, 'M'), U("Naissance à Paris"));

    TEvenement::TEnreg vide = Evenement("NAISSANCE", 1);
    EXPECT_EQ(naissance->ChargeResumeEven(vide, g.get(), Options(0), 'M'), U(""));
}

TEST_F(CsstructResumeEvenTest, SourcesAndCitedPersonsComeFromTheGenealogyPassedIn)
{
    ASSERT_EQ(GestFichier, nullptr);  // no current genealogy: everything must come from g
    const int32_t registre = 4;
    const int32_t acte = 9;
    Source(registre, u"Registre", u"Paroisse Saint-Jean");
    Source(acte, u"Notaire", u"Contrat");
    TEvenement::TEnreg e = Evenement("NAISSANCE", 1);
    e.AjoutSource(registre);
    e.AjoutSource(acte);
    e.AjoutPersAssociee(TPersAssociee(TLienPers(2, 0), 0, 0));

    TChampBase::TResumEven r = Options(0);
    r.Sources = true;
    EXPECT_EQ(naissance->ChargeResumeEven(e, g.get(), r, 'M'), U("°"));  // the label alone
    r.Affichage = -1;
    EXPECT_EQ(naissance->ChargeResumeEven(e, g.get(), r, 'M'),
              U("Registre : Paroisse Saint-Jean, Notaire : Contrat"));
    r.PersAssociees = true;
    EXPECT_EQ(naissance->ChargeResumeEven(e, g.get(), r, 'M'),
              U("Registre : Paroisse Saint-Jean, Notaire : Contrat, Marie Durand"));
    r.Sources = false;
    EXPECT_EQ(naissance->ChargeResumeEven(e, g.get(), r, 'M'), U("Marie Durand"));

    // A date with no label: empty label, blank, body; nothing listed.
    TEvenement::TEnreg date = Evenement("NAISSANCE", 1, "12/03/1850");
    date.AjoutSource(registre);
    naissance->asSymbole = AnsiString();
    TChampBase::TResumEven sansSymbole = Options(0);
    sansSymbole.Sources = true;
    EXPECT_EQ(naissance->ChargeResumeEven(date, g.get(), sansSymbole, 'M'), U(" 12/03/1850 "));
}

TEST_F(CsstructResumeEvenTest, TheSummaryLinePutsTheDataOfAnEventWithData)
{
    auto profession = Definition("PROFESSION", "Profession", TChpCs::tcEC, {100});
    auto unionCouple = Definition("UNION", "Union", TChpCs::tcES);
    unionCouple->SetLiaisonCouple();
    struct Cas {
        const TChpCs* chp;
        const char* symbole;
        const char* donnee;
        const char* date;
        int32_t lieu;
        bool redige;
        bool sansLibelle;
        bool couple;
        bool donneeEnPremier;
        const char* attendu;
    };
    const Cas cas[] = {
        {profession.get(), "", "Cultivateur", "", 0, false, false, false, false, "Cultivateur"},
        {profession.get(), "°", "Cultivateur", "", 0, false, false, false, false, "° Cultivateur"},
        {profession.get(), "", "Cultivateur", "12/03/1850", 0, false, false, false, true, "Cultivateur, 12/03/1850"},
        {profession.get(), "", "", "12/03/1850", 1, false, false, false, false, "12/03/1850 Paris,"},
        {profession.get(), "", "Cultivateur", "12/03/1850", 1, false, false, false, false,
         "12/03/1850 Paris, Cultivateur"},
        {profession.get(), "", "", "", 0, true, false, false, false, ""},  // would be "Profession :"
        {profession.get(), "", "Cultivateur", "", 0, true, false, false, false, "Profession : Cultivateur"},
        {profession.get(), "°", "", "", 0, false, true, false, false, ""},
        {unionCouple.get(), "x", "", "12/03/1850", 1, false, false, true, false,
         "x 12/03/1850 Paris - Jean Martin & Marie Durand"},
        {unionCouple.get(), "x", "", "12/03/1850", 1, false, false, false, false, "x 12/03/1850 Paris"},
        {naissance.get(), "°", "Cultivateur", "12/03/1850", 0, false, false, true, false, "° 12/03/1850"},
    };
    for (const Cas& c : cas) {
        const_cast<TChpCs*>(c.chp)->asSymbole = ANSI(c.symbole);
        TEvenement::TEnreg e = Evenement(c.chp->asLibelleInterne.c_str(), 1, c.date, c.lieu, 2);
        e.SetDonnee(U(c.donnee));
        EXPECT_EQ(c.chp->ResumeEven(e, g.get(), 'M', StyleJma, StyleCommune, c.redige, false, c.sansLibelle, c.couple,
                                    false, false, false, c.donneeEnPremier),
                  U(c.attendu))
            << c.chp->asLibelleInterne.c_str() << " " << c.attendu;
    }
}

TEST_F(CsstructResumeEvenTest, TheSummaryLineCanEndWithThePictureFileName)
{
    TIllustration image(g->FicIllustrations.get(), 0);
    image.Enreg.Chemin = u"images/acte.jpg";
    image.Enregistrement(0, nullptr, UnicodeString());
    ASSERT_NE(image.No, 0);
    TEvenement::TEnreg e = Evenement("NAISSANCE", 1, "12/03/1850", 1);
    e.AjoutIllustration(image.No);
    EXPECT_EQ(naissance->ResumeEven(e, g.get(), 'M', StyleJma, StyleCommune, false, true, false, false, false, false,
                                    false, false),
              U("° 12/03/1850 Paris images/acte.jpg"));
    EXPECT_EQ(naissance->ResumeEven(e, g.get(), 'M', StyleJma, StyleCommune, false, false, false, false, false, false,
                                    false, false),
              U("° 12/03/1850 Paris"));
}

TEST_F(CsstructResumeEvenTest, ASimpleFieldIsItsValueAndItsCouple)
{
    auto contrat = Definition("CONTRAT", "Contrat", TChpCs::tcCPA, {20, 20});
    TChpsSimple::TEnreg c;
    c.SetDonnee(Rempli("Maître Roux", 20) + U("Lyon"));
    c.NoPersA = 1;
    c.NoPersB = 2;
    EXPECT_EQ(contrat->ResumeChpSimple(c, g.get(), true), U("Maître Roux - Lyon"));
    contrat->SetLiaisonCouple();
    EXPECT_EQ(contrat->ResumeChpSimple(c, g.get(), true), U("Maître Roux - Lyon - Jean Martin & Marie Durand"));
    EXPECT_EQ(contrat->ResumeChpSimple(c, g.get(), false), U("Maître Roux - Lyon"));
}
