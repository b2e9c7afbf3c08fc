// A person as its person file stores it: the stored records byte for byte, a genealogy written
// and reopened, a folder of the old format with its extended records and a corrupt record, names
// cut on whole characters, and the cells out of the tables.
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FicPersons.h"
#include "corvane/personne/Person.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

QString Texte(const char16_t* texte) { return QString::fromUtf16(texte); }

// Bytes that differ from one offset to the next, so that a field read or written at the wrong
// place shows.
std::vector<uint8_t> Motif(int taille)
{
    std::vector<uint8_t> octets(static_cast<size_t>(taille));
    for (int i = 0; i < taille; ++i)
        octets[static_cast<size_t>(i)] = static_cast<uint8_t>((i * 7 + 3) % 251);
    return octets;
}

template <class T>
std::vector<uint8_t> Reecrit(const std::vector<uint8_t>& octets)
{
    T enreg;
    TRecordReader r(octets);
    enreg.Lit(r);
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.Remaining(), 0);
    TRecordWriter w;
    enreg.Ecrit(w);
    return w.Bytes();
}

}  // namespace

TEST(PersonEnreg, StoredRecordsComeBackByteForByte)
{
    std::vector<uint8_t> ancien = Motif(TPerson::TEnreg::Taille);
    // The two bytes after the usual first name are written as zeros.
    ancien[426] = ancien[427] = 0;
    EXPECT_EQ(Reecrit<TPerson::TEnreg>(ancien), ancien);

    const std::vector<uint8_t> etendu = Motif(TExtPerson::TEnreg::Taille);
    EXPECT_EQ(Reecrit<TExtPerson::TEnreg>(etendu), etendu);

    // The fields sit at their offsets.
    TPerson::TEnreg enreg;
    TRecordReader r(ancien);
    enreg.Lit(r);
    int32_t note = 0;
    std::memcpy(&note, ancien.data() + 628, 4);
    EXPECT_EQ(enreg.Note, note);
    EXPECT_EQ(enreg.Nom[0], ancien[253]);
    EXPECT_EQ(enreg.Prenoms[0], ancien[354]);
    EXPECT_EQ(enreg.OrdrePU, ancien[425]);
    int32_t donnee = 0;
    std::memcpy(&donnee, ancien.data() + 640, 4);
    EXPECT_EQ(enreg.DonneeEntete, donnee);
}

TEST(PersonEnreg, NamesAreCutOnWholeCharacters)
{
    // A surrogate pair that would straddle the end is left out whole.
    struct Cas {
        QString texte;
        qsizetype garde;
    };
    const QString cle = QString::fromUtf16(u"\U0001D11E");
    const Cas cas[] = {
        {QString(99, u'a') + cle, 99},
        {QString(98, u'a') + cle, 100},
        {QString(98, u'a') + cle + u'b', 100},
        {QString(120, u'é'), 100},
    };
    for (const Cas& c : cas) {
        TPerson p;
        p.SetNom(UnicodeString(c.texte));
        const QString nom = QString::fromUtf16(p.Enreg.Nom);
        EXPECT_EQ(nom, c.texte.left(c.garde)) << c.texte.size();
    }
    TPerson p;
    p.SetPrenoms(UnicodeString(QString(69, u'x') + cle));
    EXPECT_EQ(QString::fromUtf16(p.Enreg.Prenoms), QString(69, u'x'));
}

TEST(PersonEnreg, NegativeAndTooLargeCellsGiveTheScratchCell)
{
    TPerson p;
    p.NouvelleFiche(-3);
    p.Enreg.Enfants[0] = 12;
    for (const int i : {-1, -100, 100, 1000}) {
        p.LienEvenement(i) = 7;
        p.LienChpsSimple(i) = 7;
        p.LienCitation(i) = 7;
        EXPECT_EQ(p.LienEvenement(i), 0) << i;
        EXPECT_EQ(p.LienChpsSimple(i), 0) << i;
        EXPECT_EQ(p.LienCitation(i), 0) << i;
        int rang = i;
        EXPECT_FALSE(p.IsParentOf(12, rang)) << i;
    }
    EXPECT_TRUE(std::all_of(std::begin(p.Enreg.TabLienEvenement), std::end(p.Enreg.TabLienEvenement),
                            [](int32_t id) { return id == 0; }));
    int rang = 0;
    EXPECT_TRUE(p.IsParentOf(12, rang));
    EXPECT_EQ(rang, 0);
    EXPECT_FALSE(p.IsParentOf(13));
}

namespace {

class PersonGenealogieTemporaire : public ::testing::Test {
protected:
    void SetUp() override { Ouvre(true); }

    void Ouvre(bool creation)
    {
        g.reset();
        g = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Martin.zkc/Martin.prs", creation, false,
                                           true, false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(g->Erreur);
        ASSERT_NE(g->FicPersons, nullptr);
        g->ModuleBDD->SetNameBDD("ThreadPrincipale");
    }

    static TEvenement Evenement(const char* libelle, const char* date)
    {
        TEvenement even(nullptr, 0);
        even.Enreg.SetLibelleChamps(libelle);
        even.Enreg.Date.SetDate(date);
        return even;
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> g;
};

}  // namespace

TEST_F(PersonGenealogieTemporaire, AWrittenPersonComesBackAfterTheGenealogyIsReopened)
{
    TPerson p(g->FicPersons.get(), -3);
    p.NouvelleFiche(-3);
    const int32_t no = p.NoPers;
    p.SetNom(UnicodeString(Texte(u"Lefèvre")));
    p.SetPrenoms(UnicodeString(QStringLiteral("Jean Marie")));
    p.SetSexe('M');
    p.Enreg.OrdrePU = 2;
    for (int i = 0; i < TPerson::NbConjoints; ++i)
        p.Enreg.Conjoints[i] = TLienConj(1000 + i, 0, 0);
    for (int i = 0; i < TPerson::NbEnfants; ++i)
        p.Enreg.Enfants[i] = 2000 + i;
    p.NouvelleFicheComplementaireEvenement();
    p.NouvelleFicheComplementaireChpsSimple();
    bool filtre = false;
    for (const char* date : {"12/03/1850", "01/01/1820"}) {
        TEvenement even = Evenement("NAISSANCE", date);
        even.Enreg.NoPersA = no;
        p.AddEvenInTV(even, 0, -1, filtre);
    }
    TChpsSimple chps(nullptr, 0);
    chps.Enreg.SetLibelleChamps("PROFESSION");
    chps.Enreg.SetDonnee(QStringLiteral("Tonnelier"));
    chps.Enreg.NoPersA = no;
    chps.No = 0;
    p.AddChpSimpleInTV(chps, -1);
    ASSERT_TRUE(p.Enregistrement(-3));
    EXPECT_NE(p.Enreg.TabLienEvenement[1], 0);
    EXPECT_NE(p.Enreg.TabLienChpsSimple[0], 0);

    // The header is the person file's own record.
    const int32_t nbPers = TPerson(g->FicPersons.get(), -2).Enreg.Pere.No;
    EXPECT_NE(nbPers, 0);

    Ouvre(false);
    EXPECT_EQ(TPerson(g->FicPersons.get(), -2).Enreg.Pere.No, nbPers);
    TPerson relu(g->FicPersons.get(), no, true, 0, false);
    EXPECT_FALSE(relu.FicheSupprimee());
    EXPECT_EQ(QString::fromUtf16(relu.Enreg.Nom), Texte(u"Lefèvre"));
    EXPECT_EQ(QString::fromUtf16(relu.Enreg.Prenoms), QStringLiteral("Jean Marie"));
    EXPECT_TRUE(relu.EstHomme());
    EXPECT_EQ(relu.Enreg.OrdrePU, 2);
    EXPECT_EQ(relu.CompteNbConjoint(), TPerson::NbConjoints);
    EXPECT_EQ(relu.Enreg.Conjoints[149].No, 1149);
    std::vector<int32_t> enfants;
    relu.GetVectorEnfants(enfants);
    ASSERT_EQ(enfants.size(), size_t(TPerson::NbEnfants));
    EXPECT_EQ(enfants.back(), 2149);
    ASSERT_EQ(relu.Evenements->GetNbElt(), 2);
    EXPECT_EQ(relu.Evenements->Lit(1)->Enreg.Date.GetDate(), AnsiString("01/01/1820"));
    EXPECT_EQ(relu.Enreg.TabLienEvenement[1], relu.Evenements->Lit(1)->Enreg.NoEven);
    ASSERT_EQ(relu.ChpsSimples->GetNbElt(), 1);
    EXPECT_EQ(relu.ChpsSimples->Lit(0)->Enreg.Donnee.q(), QStringLiteral("Tonnelier"));
}

TEST_F(PersonGenealogieTemporaire, NothingIsWrittenWithoutANumberOrOnAReadOnlyOrFailedGenealogy)
{
    TPerson p(g->FicPersons.get(), -3);
    p.NouvelleFiche(-3);
    p.SetNom(UnicodeString(QStringLiteral("Durand")));
    ASSERT_TRUE(p.Enregistrement(-3));
    const int32_t no = p.NoPers;
    p.SetNom(UnicodeString(QStringLiteral("Autre")));

    TPerson sansNumero(g->FicPersons.get(), 0);
    EXPECT_FALSE(sansNumero.Enregistrement(-3));
    g->ReadOnly = true;
    EXPECT_FALSE(p.Enregistrement(-3));
    g->ReadOnly = false;
    g->SetError(true);
    EXPECT_FALSE(p.Enregistrement(-3));
    g->SetError(false);
    EXPECT_EQ(QString::fromUtf16(TPerson(g->FicPersons.get(), no, false, 0, false).Enreg.Nom), QStringLiteral("Durand"));

    // A witness-only record that has a link is written as a person.
    p.Enreg.TypePersonne = 'T';
    p.Enreg.Mere = 3;
    ASSERT_TRUE(p.Enregistrement(-3));
    EXPECT_EQ(TPerson(g->FicPersons.get(), no, false, 0, false).Enreg.TypePersonne, 'P');
}

namespace {

// A folder of the old format: the person file and the extended-person file, each with its
// header, written by the test.
class PersonDossierAncien : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString dossier = QDir(tmp.path()).filePath(QStringLiteral("Martin"));
        QDir().mkpath(dossier);
        const UnicodeString chemin = UnicodeString(dossier) + u"/Martin.prs";
        const auto ouvre = [&chemin] {
            return std::make_unique<TGestFichier>(chemin, false, false, true, true, 0, TGestFichier::mcAucune, false,
                                                  true, nullptr);
        };
        g = ouvre();
        cheminPersonnes = g->FabriqueNomFichier(TGestFichier::tfPersonnes).q();
        cheminEtendus = g->FabriqueNomFichier(TGestFichier::tfPersonnesExt).q();

        TPerson::TEnreg entete;
        entete.Pere = 4;  // the record count
        personnes.push_back(entete);

        TPerson::TEnreg jean = Enreg("MARTIN", "Jean");
        for (int i = 0; i < TPerson::TEnreg::NbConjoints; ++i)
            jean.Conjoints[i] = TLienConj(2, 0, 0);
        jean.Conjoints[9] = TLienConj(3, 1, 17);
        jean.Enfants[0] = 4;
        jean.Evens[0] = 31;
        jean.ChpsSimples[1] = 32;
        jean.Citations[0] = 33;
        jean.IdIndex[0] = 5;
        jean.NoExtPerson = 1;
        personnes.push_back(jean);

        // Surname without a terminator inside its field.
        TPerson::TEnreg sansFin = Enreg("", "Paul");
        std::fill(std::begin(sansFin.Nom), std::end(sansFin.Nom), 'A');
        personnes.push_back(sansFin);
        personnes.push_back(Enreg("MARTIN", "Marie"));
        personnes.push_back(Enreg("MARTIN", "Louis"));

        TExtPerson::TEnreg enteteExt;
        enteteExt.NoPers = 1;
        etendus.push_back(enteteExt);
        TExtPerson::TEnreg ext;
        ext.NoPers = 1;
        ext.Conjoints[0] = TLienConj(4, 0, 0);
        ext.Enfants[119] = 3;
        ext.Evens[0] = 41;
        etendus.push_back(ext);
        Ecrit(cheminEtendus, etendus);
        Ecrit(cheminPersonnes, personnes);
        g = ouvre();
        ASSERT_TRUE(g->AncienFormat);
        Ouvre();
    }

    void Ouvre()
    {
        g->FicExtPersons = std::make_unique<TFicExtPersons>(g.get(), false);
        g->FicPersons = std::make_unique<TFicPersons>(g.get(), false);
        ASSERT_FALSE(g->Erreur);
        ASSERT_EQ(g->FicPersons->NbPers, 4);
    }

    static TPerson::TEnreg Enreg(const char* nom, const char* prenoms)
    {
        TPerson::TEnreg e;
        e.FicheSupprimee = 'N';
        e.Sexe = 'M';
        std::strncpy(reinterpret_cast<char*>(e.Nom), nom, sizeof e.Nom - 1);
        std::strncpy(reinterpret_cast<char*>(e.Prenoms), prenoms, sizeof e.Prenoms - 1);
        return e;
    }

    template <class T>
    static QByteArray Octets(const std::vector<T>& enregs)
    {
        TRecordWriter w;
        for (const T& e : enregs)
            e.Ecrit(w);
        return QByteArray(reinterpret_cast<const char*>(w.Bytes().data()), w.Size());
    }

    template <class T>
    static void Ecrit(const QString& chemin, const std::vector<T>& enregs)
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Octets(enregs));
    }

    static QByteArray Contenu(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> g;
    QString cheminPersonnes;
    QString cheminEtendus;
    std::vector<TPerson::TEnreg> personnes;
    std::vector<TExtPerson::TEnreg> etendus;
};

}  // namespace

TEST_F(PersonDossierAncien, ARecordIsCompletedByItsExtendedRecordAndItsTables)
{
    ASSERT_TRUE(g->IsVersion2009());
    const TPerson jean(g->FicPersons.get(), 1, false, 0, false);
    EXPECT_FALSE(jean.FicheSupprimee());
    EXPECT_EQ(QString::fromUtf16(jean.Enreg.Nom), QStringLiteral("MARTIN"));
    EXPECT_EQ(jean.Enreg.Conjoints[9].Note, 17);
    EXPECT_EQ(jean.Enreg.Conjoints[10].No, 4);
    EXPECT_EQ(jean.Enreg.Enfants[0].No, 4);
    EXPECT_EQ(jean.Enreg.Enfants[149].No, 3);
    EXPECT_EQ(jean.Enreg.NoExtPerson, 1);
    EXPECT_EQ(jean.Enreg.IdIndex[0], 5);
    // The tables of a 2009 folder are the records' own.
    EXPECT_TRUE(jean.Enreg.LienEvenementCharge);
    EXPECT_EQ(jean.Enreg.TabLienEvenement[0], 31);
    EXPECT_EQ(jean.Enreg.TabLienEvenement[15], 41);
    EXPECT_EQ(jean.Enreg.TabLienChpsSimple[1], 32);
    EXPECT_EQ(jean.Enreg.TabLienCitation[0], 33);
}

TEST_F(PersonDossierAncien, CorruptRecordsAndNumbersBeyondTheFileReadAsDeleted)
{
    EXPECT_TRUE(TPerson(g->FicPersons.get(), 2, false, 0, false).FicheSupprimee());
    EXPECT_FALSE(g->Erreur);
    EXPECT_TRUE(TPerson(g->FicPersons.get(), 5, false, 0, false).FicheSupprimee());
    EXPECT_FALSE(g->Erreur);
    EXPECT_FALSE(TPerson(g->FicPersons.get(), 3, false, 0, false).FicheSupprimee());

    // Measured inside the fields: a parent outside the file, or a text without terminator.
    struct Cas {
        const char* quoi;
        void (*abime)(TPerson::TEnreg&);
        bool foireux;
    };
    const Cas cas[] = {
        {"sain", [](TPerson::TEnreg&) {}, false},
        {"dernier pere", [](TPerson::TEnreg& e) { e.Pere = 4; }, false},
        {"pere au-dela", [](TPerson::TEnreg& e) { e.Pere = 5; }, true},
        {"mere negative", [](TPerson::TEnreg& e) { e.Mere = -1; }, true},
        {"nom plein termine",
         [](TPerson::TEnreg& e) { std::fill(std::begin(e.Nom), std::end(e.Nom) - 1, 'B'); }, false},
        {"prenoms sans fin", [](TPerson::TEnreg& e) { std::fill(std::begin(e.Prenoms), std::end(e.Prenoms), 'C'); },
         true},
    };
    for (const Cas& c : cas) {
        TPerson::TEnreg e = Enreg("MARTIN", "Luc");
        c.abime(e);
        TPerson p(g->FicPersons.get(), 0);
        EXPECT_EQ(p.EnregFoireux(e), c.foireux) << c.quoi;
        EXPECT_EQ(p.FicheSupprimee(), c.foireux) << c.quoi;
    }
}

TEST_F(PersonDossierAncien, RecordsRoundTripAndSpousesBeyondTheTenthGetAnExtendedRecord)
{
    g->ReadOnly = false;
    Ouvre();
    const QByteArray avant = Contenu(cheminPersonnes);
    for (const int32_t no : {3, 4}) {
        TPerson p(g->FicPersons.get(), no, false, 0, false);
        ASSERT_TRUE(p.Enregistrement(-3, nullptr, true, true, false, true));
    }
    EXPECT_EQ(Contenu(cheminPersonnes), avant);

    // Louis takes eleven spouses: the eleventh goes to a new extended record.
    TPerson louis(g->FicPersons.get(), 4, false, 0, false);
    for (int i = 0; i < 11; ++i)
        louis.Enreg.Conjoints[i] = TLienConj(1, 0, 0);
    louis.Enreg.Conjoints[10] = TLienConj(3, 0, 0);
    ASSERT_TRUE(louis.Enregistrement(-3, nullptr, true, true, false, true));
    EXPECT_EQ(louis.Enreg.NoExtPerson, 2);
    EXPECT_EQ(g->FicExtPersons->NbEnreg, 2);

    Ouvre();
    const TPerson relu(g->FicPersons.get(), 4, false, 0, false);
    EXPECT_EQ(relu.Enreg.Conjoints[10].No, 3);
    EXPECT_EQ(relu.CompteNbConjoint(), 11);
    // Jean's extended record is another one and is untouched.
    EXPECT_EQ(TPerson(g->FicPersons.get(), 1, false, 0, false).Enreg.Conjoints[10].No, 4);
}
