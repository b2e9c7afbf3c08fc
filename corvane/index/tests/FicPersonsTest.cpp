// The person file of a genealogy: its header row, new person numbers, number tests, the person
// cache and the persons it reads and writes.
#include "corvane/index/FicPersons.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/personne/Person.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/RecordFields.h"
#include "ustrel/texte/G_nopers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

UnicodeString Texte(const char16_t* texte) { return UnicodeString(QString::fromUtf16(texte)); }

class FicPersonsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        asNoStradoCujus = 1;
        g = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Dupont.zkc/Dupont.prs", true, false, true,
                                           false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(g->Erreur);
        ASSERT_NE(g->FicPersons, nullptr);
    }

    TPerson::TEnregPublic Ligne(int no) const
    {
        TPerson::TEnregPublic enreg;
        g->ModuleBDD->ReadPerson(&enreg, no);
        return enreg;
    }

    // The header row with other first names, written past the person file.
    void EcritTexteEntete(const UnicodeString& texte)
    {
        TPerson::TEnregPublic entete = Ligne(0);
        TPerson p;
        p.Enreg = entete;
        p.SetPrenoms(texte);
        ASSERT_EQ(g->ModuleBDD->WritePerson(&p.Enreg, 0), 0);
    }

    void EcritPersonne(int no, const char16_t* nom)
    {
        TPerson p;
        p.SetNom(UnicodeString(nom));
        ASSERT_EQ(g->ModuleBDD->WritePerson(&p.Enreg, no), no);
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> g;
};

TEST_F(FicPersonsTest, ANewHeaderHoldsTheCountNoPersonsAndTheCreationTime)
{
    const TDateTime moment = 46374.6839120370;
    const TFixedClock horloge(moment);
    const TScopedClock enPlace(horloge);
    asNoStradoCujus = 3;
    g->NoGenealogieEnLigne = 55;
    g->FicPersons.reset();
    g->FicPersons = std::make_unique<TFicPersons>(g.get(), true);

    const TPerson::TEnregPublic entete = Ligne(0);
    EXPECT_EQ(entete.Pere.No, 0);
    EXPECT_EQ(entete.Mere.No, -1);
    EXPECT_EQ(entete.Enfants[0].No, -1);
    EXPECT_EQ(entete.Enfants[1].No, -1);
    const UnicodeString date = FloatToStr(moment);
    EXPECT_EQ(Texte(entete.Prenoms), date + u"$" + date + u"$" + date + u"$-1$3");
    EXPECT_EQ(entete.Note, g->ModeImport);
    EXPECT_EQ(g->DateCreation, moment);
    EXPECT_EQ(g->NoGenealogieEnLigne, -1);
}

TEST_F(FicPersonsTest, TheHeaderTextIsReadAndRewrittenOnlyWhenItMustBe)
{
    struct Cas {
        const char16_t* texte;
        int32_t identifiant;  // the genealogy's before the reading: 77
        int32_t sosa;
        const char16_t* reecrit;  // the text written back, null when left alone
    };
    const Cas cas[] = {
        {u"10$20$30$12$7", 12, 7, nullptr},
        {u"10$20$30", 77, 1, nullptr},
        {u"10$20$30$$", 77, 1, nullptr},
        // Elements that are not numbers are read as absent, and the header is written anew.
        {u"10$20$30$abc$5", 77, 5, u"10$20$30$77$5"},
        {u"10$20$30$4$x", 4, 1, u"10$20$30$4$1"},
        {u"10$20$30$1e3$", 77, 1, u"10$20$30$77$1"},
    };
    for (const Cas& c : cas) {
        EcritTexteEntete(Texte(c.texte));
        g->NoGenealogieEnLigne = 77;
        asNoStradoCujus = 9;
        const TFicPersons f(g.get(), false);
        EXPECT_FALSE(g->Erreur) << Texte(c.texte).q().toStdString();
        EXPECT_EQ(g->DateCreation, 10.0) << Texte(c.texte).q().toStdString();
        EXPECT_EQ(g->DateDerniereEcriture, 20.0) << Texte(c.texte).q().toStdString();
        EXPECT_EQ(g->DateDerniereSynchro, 30.0) << Texte(c.texte).q().toStdString();
        EXPECT_EQ(g->NoGenealogieEnLigne, c.identifiant) << Texte(c.texte).q().toStdString();
        EXPECT_EQ(asNoStradoCujus, c.sosa) << Texte(c.texte).q().toStdString();
        EXPECT_EQ(Texte(Ligne(0).Prenoms), Texte(c.reecrit ? c.reecrit : c.texte)) << Texte(c.texte).q().toStdString();
    }
}

TEST_F(FicPersonsTest, AHeaderWithoutSeparatorGetsTheCurrentTimeAndIsRewritten)
{
    const TDateTime moment = 45000.5;
    const TFixedClock horloge(moment);
    const TScopedClock enPlace(horloge);
    EcritTexteEntete(UnicodeString());
    const TFicPersons f(g.get(), false);
    EXPECT_FALSE(g->Erreur);
    EXPECT_EQ(g->DateCreation, moment);
    EXPECT_EQ(f.NbPers, 1);
    EXPECT_TRUE(Texte(Ligne(0).Prenoms).q().startsWith(FloatToStr(moment).q() + u'$'));
}

TEST_F(FicPersonsTest, AMissingHeaderRowIsWrittenAgainWithTheGenealogysMediaMode)
{
    g->ModuleBDD->ACRDatabase.ExecSQL(QStringLiteral("DELETE FROM Personnes WHERE ID = 0"));
    g->ModeImport = 4;
    const TFicPersons f(g.get(), false);
    EXPECT_FALSE(g->Erreur);
    EXPECT_EQ(g->ModeImport, 4);
    const TPerson::TEnregPublic entete = Ligne(0);
    EXPECT_EQ(entete.FicheSupprimee, 'N');
    EXPECT_EQ(entete.Note, 4);
    EXPECT_EQ(entete.Pere.No, 1);
    EXPECT_TRUE(Texte(entete.Prenoms).q().contains(u'$'));
}

TEST_F(FicPersonsTest, AHeaderWithoutAnyPersonSetsTheErrorAndWritesNothing)
{
    g->ModuleBDD->ACRDatabase.ExecSQL(QStringLiteral("DELETE FROM Personnes WHERE ID > 0"));
    EcritTexteEntete(UnicodeString());
    const TFicPersons f(g.get(), false);
    EXPECT_TRUE(g->Erreur);
    EXPECT_EQ(f.NbPers, 0);
    EXPECT_EQ(Texte(Ligne(0).Prenoms), UnicodeString());
}

TEST_F(FicPersonsTest, VeryLargeHeaderNumbersKeepTheirDigits)
{
    asNoStradoCujus = 2000000000;
    g->NoGenealogieEnLigne = -2000000000;
    g->DateCreation = g->DateDerniereEcriture = g->DateDerniereSynchro = 46374.68391203703;
    g->FicPersons->EcritureEntete();
    EXPECT_LE(Texte(Ligne(0).Prenoms).Length(), int(TPerson::TaillePrenoms));

    asNoStradoCujus = 1;
    g->NoGenealogieEnLigne = 0;
    const TFicPersons f(g.get(), false);
    EXPECT_EQ(asNoStradoCujus, 2000000000);
    EXPECT_EQ(g->NoGenealogieEnLigne, -2000000000);
    EXPECT_NEAR(g->DateCreation, 46374.68391203703, 1.0 / 86400);
}

TEST_F(FicPersonsTest, ANewNumberRaisesTheCountToIt)
{
    TFicPersons& f = *g->FicPersons;
    const int32_t a = f.ReturnNewNum();
    const int32_t b = f.ReturnNewNum();
    EXPECT_NE(a, b);
    EXPECT_EQ(f.NbPers, 3);

    // Rows written past the person file leave a gap: the next number is above it.
    EcritPersonne(10, u"Martin");
    const int32_t apres = f.ReturnNewNum();
    EXPECT_EQ(apres, 11);
    EXPECT_EQ(f.NbPers, 11);
    EXPECT_TRUE(f.IsNoPersOk(apres));
}

TEST_F(FicPersonsTest, NumbersAreTestedAgainstTheCountAndTheDeletedPersons)
{
    EcritPersonne(2, u"Martin");
    TPerson supprime;
    supprime.Enreg.FicheSupprimee = 'O';
    ASSERT_EQ(g->ModuleBDD->WritePerson(&supprime.Enreg, 3), 3);
    TFicPersons f(g.get(), false);
    ASSERT_EQ(f.NbPers, 3);
    struct Cas {
        int32_t no;
        bool ok;
        bool valide;
    };
    for (const Cas& c : {Cas{0, false, true}, Cas{-4, false, true}, Cas{2, true, true}, Cas{3, false, true},
                         Cas{4, false, false}}) {
        EXPECT_EQ(f.IsNoPersOk(c.no), c.ok) << c.no;
        EXPECT_EQ(f.NoPersValide(c.no), c.valide) << c.no;
    }
}

TEST(FicPersonsHash, TheWeightedSumLeavesTheLastUnitOut)
{
    QString longue(70000, QChar(0xFFFF));
    int64_t somme = 0;
    for (int64_t i = 1; i < longue.size(); ++i)
        somme += i * 0xFFFF;
    struct Cas {
        UnicodeString texte;
        int32_t code;
    };
    const Cas cas[] = {{UnicodeString(), 0},
                       {UnicodeString(u"a"), 0},
                       {UnicodeString(u"abc"), 293},
                       {UnicodeString(u"\u00e9t\u00e9"), 0xE9 + 2 * 't'},
                       {UnicodeString(longue), static_cast<int32_t>(static_cast<uint32_t>(somme))}};
    for (const Cas& c : cas)
        EXPECT_EQ(TFicPersons::GetHashCode(c.texte), c.code) << c.texte.q().left(10).toStdString();
}

TEST_F(FicPersonsTest, APersonIsWrittenAndReadBackWithItsLinks)
{
    TFicPersons& f = *g->FicPersons;
    TPerson p(&f, -3);
    p.NouvelleFiche(-3);
    const int32_t no = p.NoPers;
    EXPECT_EQ(no, f.NbPers);
    p.SetNom(u"Dupont");
    p.SetPrenoms(UnicodeString(QString(80, u'e')));
    p.SetSexe('F');
    p.SetVectorEnfants({4, 5, 6});
    p.Enreg.Conjoints[0] = TLienConj(7, 0, 0);
    p.Enreg.Conjoints[3] = TLienConj(8, 0, 0);
    g->DernierEcrivain = 0;
    ASSERT_TRUE(p.Enregistrement(-3));
    EXPECT_NE(g->DernierEcrivain.load(), 0u);

    const TPerson relu(&f, no, false, 0, false);
    EXPECT_EQ(relu.NoPers, no);
    EXPECT_EQ(Texte(relu.Enreg.Nom), UnicodeString(u"Dupont"));
    EXPECT_EQ(Texte(relu.Enreg.Prenoms).Length(), int(TPerson::TaillePrenoms));
    EXPECT_TRUE(relu.EstFemme());
    std::vector<int32_t> enfants{1};
    relu.GetVectorEnfants(enfants);
    EXPECT_EQ(enfants, (std::vector<int32_t>{1, 4, 5, 6}));
    EXPECT_EQ(relu.CompteNbConjoint(), 2);

    TPerson moins(&f, no, false, 0, false);
    moins.SetVectorEnfants({9});
    std::vector<int32_t> un;
    moins.GetVectorEnfants(un);
    EXPECT_EQ(un, (std::vector<int32_t>{9}));

    // A person that is not there reads as deleted.
    EXPECT_TRUE(TPerson(&f, 500, false, 0, false).FicheSupprimee());
}

TEST_F(FicPersonsTest, AnEmptyPersonIsNeverWrittenOverTheHeader)
{
    const UnicodeString entete = Texte(Ligne(0).Prenoms);
    TPerson vide(g->FicPersons.get(), -3);
    vide.SetPrenoms(u"perdu");
    EXPECT_FALSE(vide.Enregistrement(-3));
    EXPECT_FALSE(vide.Enregistrement(0));
    EXPECT_EQ(Texte(Ligne(0).Prenoms), entete);

    // The header itself does not count as a write of a person.
    g->DernierEcrivain = 0;
    TPerson lu(g->FicPersons.get(), -2);
    EXPECT_EQ(lu.Enreg.Pere.No, 1);
    EXPECT_TRUE(lu.Enregistrement(-2));
    EXPECT_EQ(g->DernierEcrivain.load(), 0u);
}

TEST(PersonSexe, TheSexLetterGivesTheRank)
{
    struct Cas {
        char sexe;
        bool homme;
        bool femme;
        int rang;
    };
    for (const Cas& c : {Cas{'M', true, false, 1}, Cas{'F', false, true, 2}, Cas{'?', false, false, 0},
                         Cas{'m', false, false, 0}}) {
        TPerson p;
        p.SetSexe(c.sexe);
        EXPECT_EQ(p.EstHomme(), c.homme) << c.sexe;
        EXPECT_EQ(p.EstFemme(), c.femme) << c.sexe;
        EXPECT_EQ(p.RgSexe(), c.rang) << c.sexe;
    }
}

TEST_F(FicPersonsTest, TheCacheServesReadsUntilAWriteOrItsOldestEntryLeaves)
{
    EcritPersonne(2, u"Avant");
    EcritPersonne(3, u"Trois");
    EcritPersonne(4, u"Quatre");
    TFicPersons& f = *g->FicPersons;
    TBufferisationArbChrono cache(2, &f);
    EXPECT_EQ(Texte(cache.GetPerson(2, false)->Enreg.Nom), UnicodeString(u"Avant"));
    EcritPersonne(2, u"Apres");
    EXPECT_EQ(Texte(cache.GetPerson(2, false)->Enreg.Nom), UnicodeString(u"Avant"));
    cache.GetPerson(3, false);
    cache.GetPerson(4, false);
    EXPECT_EQ(Texte(cache.GetPerson(2, false)->Enreg.Nom), UnicodeString(u"Apres"));

    // A person written through its file leaves the file's cache: the next cached read is fresh.
    EXPECT_EQ(Texte(TPerson(&f, 2, false, 0, true).Enreg.Nom), UnicodeString(u"Apres"));
    TPerson p(&f, 2, false, 0, false);
    p.SetNom(u"Nouveau");
    ASSERT_TRUE(p.Enregistrement(-3));
    EXPECT_EQ(Texte(TPerson(&f, 2, false, 0, true).Enreg.Nom), UnicodeString(u"Nouveau"));
    f.VideBufferPerson();
    EXPECT_EQ(Texte(TPerson(&f, 3, false, 0, true).Enreg.Nom), UnicodeString(u"Trois"));
}

// A record of a folder of the old format: 644 bytes, the header at offset 0.
TRecordWriter EnregAncien(int32_t pere, int32_t mere, int32_t enfant1, int32_t enfant2, const char* prenoms,
                          const char* nom, int32_t noExtPerson = 0)
{
    TRecordWriter w;
    w.WriteUInt8('P');
    w.WriteUInt8('N');
    w.WriteUInt8('M');
    for (const int32_t no : {pere, mere}) {
        w.WriteInt32(no);
        w.WriteUInt8(0);
    }
    w.WritePadding(90);
    for (const int32_t no : {enfant1, enfant2}) {
        w.WriteInt32(no);
        w.WriteUInt8(0);
    }
    w.WritePadding(140);
    EXPECT_TRUE(w.WriteAnsiText(nom, 101));
    EXPECT_TRUE(w.WriteAnsiText(prenoms, 71));
    w.WritePadding(628 - 425);
    w.WriteInt32(3);
    w.WriteInt32(noExtPerson);
    w.WritePadding(8);
    EXPECT_EQ(w.Size(), 644);
    return w;
}

// An old folder whose person file holds these records; its path.
QString DossierAncien(const QTemporaryDir& tmp, std::initializer_list<TRecordWriter> enregs)
{
    const QString dossier = tmp.path() + QStringLiteral("/Dupont");
    EXPECT_TRUE(QDir().mkpath(dossier));
    QFile prs(dossier + QStringLiteral("/Dupont.prs"));
    EXPECT_TRUE(prs.open(QIODevice::WriteOnly));
    for (const TRecordWriter& w : enregs)
        prs.write(reinterpret_cast<const char*>(w.Bytes().data()), w.Size());
    return dossier;
}

TEST(FicPersonsAncien, AnOldHeaderIsReadAndItsCountRecomputedFromTheFile)
{
    QTemporaryDir tmp;
    const QString dossier =
        DossierAncien(tmp, {EnregAncien(0, 0, 0, 9, "10$20$30$$4", ""), EnregAncien(0, 0, 0, 0, "Jean", "Dupont"),
                            EnregAncien(1, 0, 0, 0, "Pierre", "Dupont")});

    TGestFichier g(UnicodeString(dossier + QStringLiteral("/Dupont.prs")), false, false, true, true, 0,
                   TGestFichier::mcAucune, false, true, nullptr);
    ASSERT_TRUE(g.AncienFormat);
    TFicPersons f(&g, false);
    EXPECT_FALSE(g.Erreur);
    EXPECT_EQ(f.NbPers, 2);
    EXPECT_EQ(f.NoPersCujus, 1);
    EXPECT_EQ(f.NoPersBaseArbre, 1);
    EXPECT_EQ(f.NoPersCourante, 1);
    EXPECT_EQ(asNoStradoCujus, 4);
    EXPECT_EQ(g.ModeImport, 3);

    const TPerson pierre(&f, 2, false, 0, false);
    EXPECT_EQ(Texte(pierre.Enreg.Nom), UnicodeString(u"Dupont"));
    EXPECT_EQ(Texte(pierre.Enreg.Prenoms), UnicodeString(u"Pierre"));
    EXPECT_EQ(pierre.Enreg.Pere.No, 1);
    EXPECT_TRUE(pierre.EstHomme());
}

TEST(FicPersonsAncien, AnOldFolderCountsThePersonsOfItsHeader)
{
    QTemporaryDir tmp;
    const QString dossier = DossierAncien(tmp, {EnregAncien(2, 1, 1, 2, "10$20$30$-1$1", ""),
                                                EnregAncien(0, 0, 0, 0, "Jean", "Dupont"),
                                                EnregAncien(1, 0, 0, 0, "Pierre", "Dupont")});
    TGestFichier g(UnicodeString(dossier + QStringLiteral("/Dupont.prs")), false, true, false, false, 0,
                   TGestFichier::mcAucune, false, true, nullptr);
    ASSERT_NE(g.FicPersons, nullptr);
    EXPECT_EQ(g.ModuleBDD, nullptr);
    EXPECT_EQ(g.NombrePersonnes(false), 2);
}

TEST(FicPersonsAncien, AnOldPersonWrittenKeepsItsExtendedRecordAndANewNumberWritesTheHeader)
{
    QTemporaryDir tmp;
    const QString dossier = DossierAncien(tmp, {EnregAncien(2, 1, 1, 2, "10$20$30$-1$1", ""),
                                                EnregAncien(0, 0, 0, 0, "Jean", "Dupont"),
                                                EnregAncien(1, 0, 0, 0, "Pierre", "Dupont", 7)});
    const QString prs = dossier + QStringLiteral("/Dupont.prs");
    {
        TGestFichier g(UnicodeString(prs), false, false, true, true, 0, TGestFichier::mcConversion, false, true,
                       nullptr);
        ASSERT_TRUE(g.AncienFormat);
        ASSERT_FALSE(g.ReadOnly);
        TFicPersons f(&g, false);
        TPerson pierre(&f, 2, false, 0, false);
        pierre.SetNom(u"Durand");
        ASSERT_TRUE(pierre.Enregistrement(-3));
        EXPECT_EQ(f.ReturnNewNum(), 3);
    }
    QFile fichier(prs);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    const auto entier = [&octets](int position) {
        int32_t n = 0;
        std::memcpy(&n, octets.constData() + position, sizeof n);
        return n;
    };
    EXPECT_EQ(entier(3), 3);  // the header's count
    EXPECT_EQ(octets.mid(2 * 644 + 253, 7), QByteArray("Durand\0", 7));
    EXPECT_EQ(entier(2 * 644 + 632), 7);
}

TEST(FicPersonsAncien, AMissingOldPersonFileSetsTheError)
{
    QTemporaryDir tmp;
    TGestFichier g(UnicodeString(tmp.path() + QStringLiteral("/Dupont/Dupont.prs")), false, false, true, true, 0,
                   TGestFichier::mcAucune, false, true, nullptr);
    g.AncienFormat = true;
    const TFicPersons f(&g, false);
    EXPECT_TRUE(g.Erreur);
    EXPECT_EQ(f.NbPers, 0);
}

TEST(FicPersonsAncien, KinshipAndDescendantNumbersFollowTheParentsOfAnOldFolder)
{
    // Jean (1), his son Pierre (2), Pierre's son Paul (3); the header names 3 persons.
    QTemporaryDir tmp;
    const QString dossier = DossierAncien(tmp, {EnregAncien(3, 1, 1, 1, "10$20$30$-1$1", ""),
                                                EnregAncien(0, 0, 2, 0, "Jean", "Dupont"),
                                                EnregAncien(1, 0, 3, 0, "Pierre", "Dupont"),
                                                EnregAncien(2, 0, 0, 0, "Paul", "Dupont")});
    TGestFichier g(UnicodeString(dossier + QStringLiteral("/Dupont.prs")), false, false, true, true, 0,
                   TGestFichier::mcAucune, false, true, nullptr);
    ASSERT_TRUE(g.AncienFormat);
    TFicPersons f(&g, false);
    ASSERT_EQ(f.NbPers, 3);
    f.LectureSosa = [](int32_t no) { return no == 1 ? ZZ(INIT_VAL, "12") : ZZ(); };

    EXPECT_TRUE(f.IsPersonneEnConsanguinite(3, 1));
    // The header record at offset 0 is no person: its links are not parents.
    EXPECT_FALSE(f.IsPersonneEnConsanguinite(0, 3));
    EXPECT_TRUE(f.EstDansAscendanceAgnatique(1, 3, 255));
    EXPECT_EQ(f.ChercheNoDesc(3, TFicPersons::stPelissier), AnsiString("12-AA"));
    EXPECT_EQ(f.ChercheNoDesc(0, TFicPersons::stPelissier), AnsiString());
    std::vector<int32_t> enfants;
    f.EnfantCouple(enfants, 1, 0);
    EXPECT_EQ(enfants, std::vector<int32_t>{2});
}

}  // namespace
