// The name index's rows: the element's order and stream record, the key form of names, the rows
// a person gets and how they are rewritten, removed and rebuilt.

#include "corvane/index/tests/IndexTestSupport.h"
#include "corvane/index/FicPersons.h"

#include "platform/MessageBox.h"
#include "platform/Streams.h"
#include "ustrel/systeme/Bo_disk.h"

#include <QFile>

#include <cstring>
#include <string>

namespace {

TEltIndex Element(const char16_t* nom, const char16_t* prenom, int16_t min, int16_t max, char sexe, int32_t no)
{
    TEltIndex e;
    e.Nom = UnicodeString(nom);
    e.Prenom = UnicodeString(prenom);
    e.AnneeMin = min;
    e.AnneeMax = max;
    e.Sexe = sexe;
    e.NoPers = no;
    return e;
}

std::string Octets(const TEltIndex& e)
{
    TMemoryStream flux;
    e.Sauvegarde(&flux);
    return std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
}

// Fixed fields of the stream: years, number, ranks, type, sex, deletion.
std::string Fixes(int16_t min, int16_t max, int32_t no, int16_t rgNom, int16_t rgPrenom, int16_t rgUsuel, char type,
                  char sexe, char supprimee)
{
    std::string s;
    const auto ajoute = [&s](const auto& v) { s.append(reinterpret_cast<const char*>(&v), sizeof v); };
    ajoute(min);
    ajoute(max);
    ajoute(no);
    ajoute(rgNom);
    ajoute(rgPrenom);
    ajoute(rgUsuel);
    ajoute(type);
    ajoute(sexe);
    ajoute(supprimee);
    return s;
}

TEST(EltIndex, OrderBySurnameFirstNameYearsSexAndNumberAsText)
{
    const TEltIndex base = Element(u"DUPONT", u"JEAN", 1850, 1910, 'M', 9);
    struct Cas {
        const char* quoi;
        TEltIndex autre;
        int signe;  // of base compared with the other
    } cas[] = {
        {"number 10 before 9 by its digits", Element(u"DUPONT", u"JEAN", 1850, 1910, 'M', 10), 1},
        {"number 90 after 9", Element(u"DUPONT", u"JEAN", 1850, 1910, 'M', 90), -1},
        {"year 999 after 1850 by its digits", Element(u"DUPONT", u"JEAN", 999, 1910, 'M', 9), -1},
        {"negative year before", Element(u"DUPONT", u"JEAN", -12, 1910, 'M', 9), 1},
        {"sex F before M", Element(u"DUPONT", u"JEAN", 1850, 1910, 'F', 9), 1},
        {"no sex before any", Element(u"DUPONT", u"JEAN", 1850, 1910, 0, 9), 1},
        {"first name first", Element(u"DUPONT", u"ANNE", 1999, 1999, 'M', 1), 1},
        {"surname first", Element(u"DURAND", u"ANNE", 1000, 1000, 'F', 1), -1},
        {"a longer surname after", Element(u"DUPONTA", u"ANNE", 1000, 1000, 'F', 1), -1},
        {"empty surname first", Element(u"", u"ZOÉ", 1850, 1910, 'M', 9), 1},
        {"accent after the plain letter", Element(u"DUPONT", u"JÉAN", 1850, 1910, 'M', 9), -1},
    };
    for (const Cas& c : cas) {
        const int r = base.EltCmp(c.autre);
        EXPECT_EQ((r > 0) - (r < 0), c.signe) << c.quoi;
        EXPECT_EQ(base < c.autre, c.signe < 0) << c.quoi;
        EXPECT_EQ(base.EltCmpAppro(c.autre), r) << c.quoi;
    }

    // What takes no part in the order.
    TEltIndex pareil = base;
    pareil.ID = 44;
    pareil.Marque = 3;
    pareil.NomSoundex = UnicodeString(u"D153");
    pareil.PrenomSoundex = UnicodeString(u"J5");
    pareil.RgNom = 2;
    pareil.RgPrenom = 3;
    pareil.RgPrenomUsuel = 1;
    pareil.TypePersonne = 'T';
    pareil.FicheSupprimee = 'O';
    EXPECT_EQ(base.EltCmp(pareil), 0);
    EXPECT_TRUE(base == pareil);
    EXPECT_TRUE(base <= pareil);
    EXPECT_FALSE(base != pareil);
}

TEST(EltIndex, StreamRecordBytes)
{
    TEltIndex e = Element(u"BÉRARD", u"", 1850, -3, ' ', 70000);
    e.NomSoundex = UnicodeString(u"B663");
    e.RgNom = 1;
    e.RgPrenomUsuel = -1;
    e.TypePersonne = 'P';
    e.FicheSupprimee = 'N';
    const std::string attendu = std::string("\x08\0\0\0\x07" "B\xC3\x89RARD", 12) + std::string("\0\0\0\0", 4) +
                                std::string("\x05\0\0\0\x04" "B663", 9) + std::string("\0\0\0\0", 4) +
                                Fixes(1850, -3, 70000, 1, 0, -1, 'P', 0, 'N');
    EXPECT_EQ(Octets(e), attendu);

    struct Cas {
        const char16_t* nom;
        std::string debut;
    } cas[] = {
        {u"", std::string("\0\0\0\0", 4)},
        {u"DUPONT", std::string("\x07\0\0\0\x06" "DUPONT", 11)},
    };
    for (const Cas& c : cas) {
        e.Nom = UnicodeString(c.nom);
        EXPECT_EQ(Octets(e).substr(0, c.debut.size()), c.debut);
    }
}

TEST(EltIndex, StreamRoundTripKeepsIdAndMarkAndRefusesACutRecord)
{
    TEltIndex e = Element(u"LE GOFF", u"JEAN-PIERRE", 1850, 1910, 'F', 12);
    e.NomSoundex = UnicodeString(u"L21");
    e.PrenomSoundex = UnicodeString(u"J516");
    e.RgNom = 2;
    e.RgPrenom = 3;
    e.TypePersonne = 'T';
    e.FicheSupprimee = 'O';
    TMemoryStream flux;
    e.Sauvegarde(&flux);
    e.Sexe = ' ';
    e.Sauvegarde(&flux);

    TEltIndex lu;
    lu.ID = 5;
    lu.Marque = 6;
    flux.Seek(0, soBeginning);
    lu.Restauration(&flux);
    const std::string tout(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
    EXPECT_EQ(Octets(lu), tout.substr(0, tout.size() / 2));
    EXPECT_EQ(lu.Nom, e.Nom);
    EXPECT_EQ(lu.Prenom, e.Prenom);
    EXPECT_EQ(lu.NomSoundex, e.NomSoundex);
    EXPECT_EQ(lu.PrenomSoundex, e.PrenomSoundex);
    EXPECT_EQ(lu.Sexe, 'F');
    EXPECT_EQ(lu.TypePersonne, 'T');
    EXPECT_EQ(lu.FicheSupprimee, 'O');
    EXPECT_EQ(lu.RgPrenom, 3);
    EXPECT_EQ(lu.NoPers, 12);
    EXPECT_EQ(lu.ID, 5);
    EXPECT_EQ(lu.Marque, 6);
    lu.Restauration(&flux);
    EXPECT_EQ(lu.Sexe, 0);  // a blank sex is streamed as 0

    // A record cut short leaves the element as it was.
    TMemoryStream court;
    court.WriteBuffer(flux.Memory(), flux.Size() / 2 - 3);
    court.Seek(0, soBeginning);
    const TEltIndex avant = lu;
    EXPECT_THROW(lu.Restauration(&court), EReadError);
    EXPECT_EQ(Octets(lu), Octets(avant));
}

TEST(EltIndex, CopiesCarryIdAndMark)
{
    TIndexPerson::TEnreg r;
    r.Nom = UnicodeString(u"MARTIN");
    r.NoPers = 4;
    const TEltIndex e(&r, 17);
    EXPECT_EQ(e.Nom, r.Nom);
    EXPECT_EQ(e.ID, 17);
    EXPECT_EQ(e.Marque, -1);
    const TEltIndex vide(nullptr, 3);
    EXPECT_TRUE(vide.Nom.IsEmpty());
    EXPECT_EQ(vide.NoPers, 0);
    TEltIndex copie;
    EXPECT_EQ(copie.ID, -1);
    TEltIndex marque = e;
    marque.Marque = 8;
    copie.Assign(marque);
    EXPECT_EQ(copie.ID, 17);
    EXPECT_EQ(copie.Marque, 8);
}

TEST(IndexKeys, KeyFormOfTexts)
{
    struct Cas {
        const char16_t* texte;
        bool tirets;
        bool etoile;
        const char16_t* attendu;
    } cas[] = {
        {u"O'Neil (dit Bob)", false, false, u"O'Neil dit Bob"},
        {u"  Jean-Pierre  ", false, false, u"Jean-Pierre"},
        {u"Jean-Pierre", true, false, u"Jean Pierre"},
        {u"Jean-", true, false, u"Jean "},  // no trim after the hyphens
        {u"Du*pont;;;Martin", false, false, u"Du pont;Martin"},
        {u"Du*pont", false, true, u"Du*pont"},
        {u"a?b,c{d}e[f]g&h\"i/j=k", false, false, u"a b c d e f g h i j k"},
        {u"\tMarie   Anne\r\n", false, false, u"Marie Anne"},
        {u"He\u0301le\u0300ne", false, false, u"Hélène"},
        {u"", false, false, u""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TFicIndexPerson::TransformeEnCaractereIndex(UnicodeString(c.texte), c.tirets, c.etoile),
                  UnicodeString(c.attendu))
            << QString::fromUtf16(c.texte).toStdString();

    struct Nom {
        const char16_t* nom;
        const char16_t* cle;
        const char16_t* soundex;
    } noms[] = {
        {u"de Fontaine", u"FONTAINE", u"F535"},
        {u"Bérard", u"BÉRARD", u"B663"},
        {u"Abcdefghijklmnopqrstuvwxy", u"ABCDEFGHIJKLMNOPQRST", u"A123"},
        {u"Abcdefghijklmnopqrs\U0001D504z", u"ABCDEFGHIJKLMNOPQRS", u"A123"},  // never half a pair
        {u"d'Artagnan (Charles)", u"ARTAGNAN CHARLES", u"A632"},
        {u"Éluard", u"ÉLUARD", u"É463"},
        {u"H", u"H", u"H"},  // no phonetic code: the letters themselves
        {u"", u"", u""},
    };
    for (const Nom& n : noms) {
        const UnicodeString cle = TFicIndexPerson::CleNom(UnicodeString(n.nom));
        EXPECT_EQ(cle, UnicodeString(n.cle)) << QString::fromUtf16(n.nom).toStdString();
        EXPECT_EQ(TFicIndexPerson::CleSoundex(cle), UnicodeString(n.soundex)) << QString::fromUtf16(n.nom).toStdString();
    }
}

TEST(IndexKeys, NameTestsOfListsAndSearches)
{
    EXPECT_TRUE(InitialeEgale(UnicodeString(u"élodie"), u'E'));
    EXPECT_TRUE(InitialeEgale(UnicodeString(u"Martin"), u'M'));
    EXPECT_FALSE(InitialeEgale(UnicodeString(u"martin"), u'N'));
    EXPECT_FALSE(InitialeEgale(UnicodeString(), u'M'));

    struct Forme {
        const char16_t* texte;
        bool etoile;
        const char16_t* attendu;
    } formes[] = {
        {u" de  Fontaine (Jean) ", false, u"FONTAINE JEAN"},
        {u"Dup*", true, u"DUP*"},
        {u"Dup*", false, u"DUP"},
        {u"d'Alembert;;Martin", false, u"ALEMBERT;;MARTIN"},
        {u"Abcdefghijklmnopqrstuvwxy", false, u"ABCDEFGHIJKLMNOPQRSTUVWXY"},
    };
    for (const Forme& f : formes)
        EXPECT_EQ(FormeRechercheNom(UnicodeString(f.texte), f.etoile), UnicodeString(f.attendu))
            << QString::fromUtf16(f.texte).toStdString();

    EXPECT_FALSE(ContientNonAscii(UnicodeString()));
    EXPECT_FALSE(ContientNonAscii(UnicodeString(u"DUPONT ~")));
    EXPECT_TRUE(ContientNonAscii(UnicodeString(u"BÉRARD")));

    struct Initiales {
        const char16_t* a;
        const char16_t* b;
        bool approche;
        bool attendu;
    } initiales[] = {
        {u"Émile", u"Émile", false, true}, {u"Émile", u"Emile", false, false}, {u"Émile", u"emile", true, true},
        {u"Anne", u"Berthe", true, false}, {u"", u"", true, false},            {u"Anne", u"", true, false},
    };
    for (const Initiales& i : initiales)
        EXPECT_EQ(MemeInitiale(UnicodeString(i.a), UnicodeString(i.b), i.approche), i.attendu)
            << QString::fromUtf16(i.a).toStdString() << " " << QString::fromUtf16(i.b).toStdString();
}

using IndexPersonRows = IndexFixture;

struct Ligne {
    const char16_t* nom;
    const char16_t* prenom;
    int rgNom;
    int rgPrenom;
};

TEST_F(IndexPersonRows, RowsOfAPersonPairEachSurnameWithEachFirstName)
{
    struct Cas {
        const char16_t* nom;
        const char16_t* prenoms;
        std::vector<Ligne> lignes;
    } cas[] = {
        {u"Dupont;Martin", u"Jean Pierre Marie",
         {{u"DUPONT", u"JEAN", 1, 1}, {u"DUPONT", u"PIERRE", 1, 2}, {u"DUPONT", u"MARIE", 1, 3},
          {u"MARTIN", u"JEAN", 2, 1}, {u"MARTIN", u"PIERRE", 2, 2}, {u"MARTIN", u"MARIE", 2, 3}}},
        {u"Abel;Bodin;Colas", u"Anne Berthe Claire Denise Emma",
         {{u"ABEL", u"ANNE", 1, 1}, {u"ABEL", u"BERTHE", 1, 2}, {u"ABEL", u"CLAIRE", 1, 3},
          {u"ABEL", u"DENISE", 1, 4}, {u"ABEL", u"EMMA", 1, 5}, {u"BODIN", u"ANNE", 2, 1},
          {u"BODIN", u"BERTHE", 2, 2}, {u"BODIN", u"CLAIRE", 2, 3}, {u"BODIN", u"DENISE", 2, 4},
          {u"BODIN", u"EMMA", 2, 5}}},
        {u"Durand", u"Jean-Pierre", {{u"DURAND", u"JEAN-PIERRE", 1, 1}, {u"DURAND", u"JEAN", 1, 2}, {u"DURAND", u"PIERRE", 1, 3}}},
        {u"", u"", {{u"", u"", 0, 0}}},
        {u"", u"  élise ", {{u"", u"ÉLISE", 0, 1}}},
        {u"O'Neil (dit Bob)", u"", {{u"O'NEIL BOB", u"", 1, 0}}},  // "dit" is a particle
        {u"de Vigny;Vigny", u"Alfred", {{u"VIGNY", u"ALFRED", 1, 1}}},
        {u"Lenoir;Roux", u"Jean-Luc", {{u"LENOIR", u"JEAN-LUC", 1, 1}, {u"LENOIR", u"JEAN", 1, 2},
                                      {u"LENOIR", u"LUC", 1, 3}, {u"ROUX", u"JEAN-LUC", 2, 1},
                                      {u"ROUX", u"JEAN", 2, 2}, {u"ROUX", u"LUC", 2, 3}}},
        {u"Abcdefghijklmnopqrstuvwxy", u"Paul", {{u"ABCDEFGHIJKLMNOPQRST", u"PAUL", 1, 1}}},
    };
    int32_t no = 0;
    for (const Cas& c : cas) {
        auto p = Personne(++no, c.nom, c.prenoms, 'F');
        fic->ModifClef(p.get(), true, false, false);
        const std::vector<TEltIndex> lignes = Lignes(no);
        ASSERT_EQ(lignes.size(), c.lignes.size()) << QString::fromUtf16(c.nom).toStdString();
        for (size_t i = 0; i < lignes.size(); ++i) {
            const std::string ou = QString::fromUtf16(c.nom).toStdString() + " row " + std::to_string(i);
            EXPECT_EQ(lignes[i].Nom, UnicodeString(c.lignes[i].nom)) << ou;
            EXPECT_EQ(lignes[i].Prenom, UnicodeString(c.lignes[i].prenom)) << ou;
            EXPECT_EQ(lignes[i].RgNom, c.lignes[i].rgNom) << ou;
            EXPECT_EQ(lignes[i].RgPrenom, c.lignes[i].rgPrenom) << ou;
            EXPECT_EQ(lignes[i].RgPrenomUsuel, 0) << ou;
            EXPECT_EQ(lignes[i].NoPers, no) << ou;
            EXPECT_EQ(lignes[i].Sexe, 'F') << ou;
            EXPECT_EQ(lignes[i].TypePersonne, 'P') << ou;
            EXPECT_EQ(lignes[i].FicheSupprimee, 'N') << ou;
            EXPECT_EQ(lignes[i].NomSoundex, TFicIndexPerson::CleSoundex(lignes[i].Nom)) << ou;
            EXPECT_EQ(lignes[i].PrenomSoundex, TFicIndexPerson::CleSoundex(lignes[i].Prenom)) << ou;
        }
    }
    EXPECT_EQ(fic->NbEnreg, m->CountPersonIndex());
}

TEST_F(IndexPersonRows, RewritingReusesTheRowsAndDeletesTheRest)
{
    auto p = Personne(3, u"Dupont;Martin", u"Jean Pierre");
    fic->ModifClef(p.get(), true, false, false);
    auto autre = Personne(4, u"Roux", u"Luc");
    fic->ModifClef(autre.get(), true, false, false);
    const std::vector<int32_t> avant = Ids(3);
    ASSERT_EQ(avant.size(), 4u);

    Nomme(*p, u"Dupont", u"Jean Paul");
    fic->ModifClef(p.get(), true, false, false);
    // The last ids of the list are taken first, the first ones deleted.
    const std::vector<TEltIndex> lignes = Lignes(3);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].ID, avant[2]);
    EXPECT_EQ(lignes[0].Prenom, UnicodeString(u"PAUL"));
    EXPECT_EQ(lignes[1].ID, avant[3]);
    EXPECT_EQ(lignes[1].Prenom, UnicodeString(u"JEAN"));
    EXPECT_EQ(Ids(4).size(), 1u);
    EXPECT_EQ(m->CountPersonIndex(), 3);

    // Without reuse the rows are appended: the check and rebuild callers clear them first.
    fic->Raz();
    fic->ModifClef(p.get(), false, false, true);
    EXPECT_EQ(Ids(3).size(), 4u);
    EXPECT_EQ(fic->NbEnreg, 0);  // not recounted
    fic->LectureEntete();
    EXPECT_EQ(fic->NbEnreg, 5);
}

TEST_F(IndexPersonRows, ADeletedPersonLosesItsRowsOrWaitsForTheRestructuringEnd)
{
    auto p = Personne(2, u"Dupont", u"Jean Marie");
    auto q = Personne(5, u"Roux", u"Luc");
    fic->ModifClef(p.get(), true, false, false);
    fic->ModifClef(q.get(), true, false, false);
    p->Enreg.FicheSupprimee = 'O';
    q->Enreg.FicheSupprimee = 'O';

    fic->RestructurationEnCours = true;
    fic->ModifClef(p.get(), true, false, false);
    EXPECT_EQ(Ids(2).size(), 2u);
    EXPECT_EQ(fic->SuppressionsEnAttente, (std::set<int32_t>{2}));
    fic->RestructurationEnCours = false;
    fic->SupprimeClefDisque(fic->SuppressionsEnAttente);
    EXPECT_TRUE(Ids(2).empty());

    fic->SupprimeClef(q.get(), false);  // off disk: the rows stay
    EXPECT_EQ(Ids(5).size(), 1u);
    fic->ModifClef(q.get(), true, false, false);
    EXPECT_TRUE(Ids(5).empty());
    EXPECT_EQ(m->CountPersonIndex(), 0);
}

TEST_F(IndexPersonRows, RowOfAnotherPersonIsNeitherReadAsOursNorRewritten)
{
    auto p = Personne(7, u"Dupont", u"Jean");
    fic->ModifClef(p.get(), true, false, false);
    const int32_t id = Ids(7).at(0);

    TIndexPerson ligne(fic.get(), id);
    EXPECT_EQ(ligne.ID, id);
    EXPECT_EQ(ligne.Enreg.Nom, UnicodeString(u"DUPONT"));
    ligne.Enreg.NoPers = 8;
    ligne.Enreg.Nom = UnicodeString(u"MARTIN");
    EXPECT_EQ(ligne.Enregistrement(id, nullptr, false), -1);
    EXPECT_EQ(Lignes(7).at(0).Nom, UnicodeString(u"DUPONT"));
    QFile log(DefaultLogFile().q());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).trimmed().endsWith(
        QStringLiteral("Nom : DUPONT, Prenoms :JEAN, ID : %1 , ID-Conflit : 8").arg(id)));
    EXPECT_EQ(ligne.Enregistrement(id + 100, nullptr, false), -1);  // no such row

    // A surname longer than the column is held whole, the row keeps 21 characters.
    ligne.Enreg.NoPers = 7;
    ligne.Enreg.Nom = UnicodeString(u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCD");
    EXPECT_EQ(ligne.Enregistrement(id, nullptr, false), id);
    EXPECT_EQ(ligne.Enreg.Nom.Length(), 30);
    EXPECT_EQ(Lignes(7).at(0).Nom, UnicodeString(u"ABCDEFGHIJKLMNOPQRSTU"));
    ligne.Enreg.Nom = UnicodeString(u"ABCDEFGHIJKLMNOPQRST\U0001D504Z");
    ligne.Enreg.NomSoundex = UnicodeString(u"ABCD\U0001D504");
    EXPECT_EQ(ligne.Enregistrement(id, nullptr, false), id);
    EXPECT_EQ(Lignes(7).at(0).Nom, UnicodeString(u"ABCDEFGHIJKLMNOPQRST"));  // never half a pair
    EXPECT_EQ(Lignes(7).at(0).NomSoundex, UnicodeString(u"ABCD"));

    for (const int32_t vide : {0, -3}) {
        const TIndexPerson rien(fic.get(), vide);
        EXPECT_EQ(rien.ID, 0);
        EXPECT_TRUE(rien.Enreg.Nom.IsEmpty());
        EXPECT_EQ(rien.Enreg.NoPers, 0);
    }
    TIndexPerson relu(fic.get(), id);
    relu.Lecture(id + 100);  // missing: the record stays
    EXPECT_EQ(relu.Enreg.NoPers, 7);
    relu.Lecture(-1);
    EXPECT_EQ(relu.Enreg.NoPers, 7);
    gest->SetError(true);
    relu.Lecture(-3);
    EXPECT_EQ(relu.Enreg.NoPers, 0);
}

TEST_F(IndexPersonRows, AfterARepairPersonsAreReadFromTheDatabaseAgain)
{
    Personne(1, u"DUPONT", u"Jean");
    gest->FicPersons->LectureEntete();
    const auto lue = [this] { return UnicodeString(TPerson(gest->FicPersons.get(), 1, false, 0, true).Enreg.Nom); };
    EXPECT_EQ(lue(), UnicodeString(u"DUPONT"));
    // The row changes behind the person file, as a repair changes it.
    Personne(1, u"MARTIN", u"Jean");
    EXPECT_EQ(lue(), UnicodeString(u"DUPONT"));
    fic->ReparationBDD();
    EXPECT_EQ(lue(), UnicodeString(u"MARTIN"));
}

TEST_F(IndexPersonRows, NothingIsWrittenInAReadOnlyOrFailedGenealogy)
{
    auto p = Personne(1, u"Dupont", u"Jean");
    for (const bool lectureSeule : {true, false}) {
        gest->ReadOnly = lectureSeule;
        gest->SetError(!lectureSeule);
        TIndexPerson ligne(fic.get(), 0);
        ligne.Enreg.NoPers = 1;
        EXPECT_EQ(ligne.Enregistrement(0, nullptr, true), 0);
        EXPECT_EQ(m->CountPersonIndex(), 0);
    }
    gest->ReadOnly = false;
    gest->SetError(false);
    fic->ModifClef(p.get(), true, false, false);
    ASSERT_EQ(Ids(1).size(), 1u);
    // Deletions still run.
    gest->ReadOnly = true;
    p->Enreg.FicheSupprimee = 'O';
    fic->ModifClef(p.get(), true, false, false);
    EXPECT_TRUE(Ids(1).empty());
}

TEST_F(IndexPersonRows, ImplausibleRecords)
{
    Personne(1, u"A", u"B");
    Personne(2, u"A", u"B");
    const TIndexPerson ligne(fic.get(), 0);
    struct Cas {
        int32_t no;
        int nom;
        int prenom;
        bool foireux;
    } cas[] = {{2, 101, 71, false}, {3, 0, 0, true}, {-1, 0, 0, true}, {1, 102, 0, true}, {1, 0, 72, true}};
    for (const Cas& c : cas) {
        TIndexPerson::TEnreg r;
        r.NoPers = c.no;
        r.Nom = UnicodeString(c.nom, u'N');
        r.Prenom = UnicodeString(c.prenom, u'P');
        EXPECT_EQ(ligne.EnregFoireux(r), c.foireux) << c.no << " " << c.nom << " " << c.prenom;
    }

    short min = 1;
    short max = 1;
    TIndexPerson::SetAnneeMinAnneeMax(1850.9f, -12.7f, min, max);
    EXPECT_EQ(min, 1850);
    EXPECT_EQ(max, -12);
}

TEST_F(IndexPersonRows, RebuildsWriteTheRowsOfEveryLivePerson)
{
    Personne(1, u"Dupont;Martin", u"Jean");
    auto mort = Personne(2, u"Roux", u"Luc");
    mort->Enreg.FicheSupprimee = 'O';
    m->WritePerson(&mort->Enreg, 2);
    Personne(3, u"", u"");
    fic->ModifClef(Personne(9, u"Vieux", u"Reste").get(), true, false, false);  // gone after the rebuild
    m->WritePerson(&mort->Enreg, 9);

    fic->ReinitTableIndex();
    EXPECT_EQ(Ids(1).size(), 2u);
    EXPECT_TRUE(Ids(2).empty());
    EXPECT_EQ(Ids(3).size(), 1u);
    EXPECT_TRUE(Ids(9).empty());
    EXPECT_EQ(fic->NbEnreg, 3);
    TEltIndex e;
    EXPECT_TRUE(m->ReadPersonIndex(&e, 1));  // the table was made anew

    fic->AddAllIndexComplete(false);  // appends: every live person twice now
    EXPECT_EQ(Ids(1).size(), 4u);
    EXPECT_EQ(fic->NbEnreg, 6);
    TGestEltIndex& g = *fic->GetGestEltIndex();
    EXPECT_EQ(g.StartSearchIndex(e, {UnicodeString(u"MARTIN")}, UnicodeString(u"ParNomPrenom")), 2);
    g.StopSearchIndex();
}

TEST_F(IndexPersonRows, TheFormerIndexFileIsRebuiltIntoTheTableOnOpening)
{
    Personne(1, u"Dupont", u"Jean Marie");
    const QString ancien = gest->FabriqueNomFichier(TGestFichier::tfIndexPersonnes).q();
    QFile f(ancien);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    gest->ReadOnly = true;
    TFicIndexPerson lectureSeule(gest.get(), false, nullptr);
    EXPECT_TRUE(QFile::exists(ancien));
    EXPECT_EQ(lectureSeule.NbEnreg, 0);
    gest->ReadOnly = false;
    TFicIndexPerson ouvert(gest.get(), false, nullptr);
    EXPECT_FALSE(QFile::exists(ancien));
    EXPECT_EQ(ouvert.NbEnreg, 2);
    EXPECT_EQ(Ids(1).size(), 2u);
}

TEST_F(IndexPersonRows, AReusedRowOfIdZeroIsReportedAndSkipped)
{
    // Only a damaged table lists a row 0; the pair is then not written.
    auto p = Personne(6, u"Dupont", u"Jean");
    TACRTable& t = m->ACRTableIndexNomPrenoms;
    m->InsertInTable(t);
    t.Fields(0).SetAsInteger(0);
    t.Fields(7).SetAsInteger(6);
    ASSERT_TRUE(m->PostInTableIndex());
    ASSERT_EQ(Ids(6), (std::vector<int32_t>{0}));
    TMessageBoxResponder reponses;
    fic->ModifClef(p.get(), true, false, false);
    ASSERT_EQ(reponses.Requests().size(), 1u);
    EXPECT_EQ(reponses.Requests()[0].Message, UnicodeString(u"Erreur modif Index"));
    EXPECT_EQ(Ids(6), (std::vector<int32_t>{0}));
}

}  // namespace
