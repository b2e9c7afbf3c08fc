// The search manager's walks of the name index, its reads of single rows, the rows of a person
// and the index's save file.

#include "corvane/index/tests/IndexTestSupport.h"

#include "platform/Exceptions.h"

#include <QFile>

namespace {

class GestEltIndexWalks : public IndexFixture {
protected:
    void SetUp() override
    {
        IndexFixture::SetUp();
        const struct {
            const char16_t* nom;
            const char16_t* prenoms;
        } personnes[] = {
            {u"Dupont;Martin", u"Jean Pierre"}, {u"Durand", u"Marie"}, {u"", u"Luc"},
            {u"Élie", u"Anne"},                 {u"Martin", u"Jean"},
        };
        int32_t no = 0;
        for (const auto& p : personnes)
            fic->ModifClef(Personne(++no, p.nom, p.prenoms).get(), true, false, false);
        g = fic->GetGestEltIndex();
    }
    // The rows from the walk's start on, as surname/first name texts, up to the count.
    std::vector<std::u16string> Parcours(const std::vector<UnicodeString>& cles, const UnicodeString& index, int& n)
    {
        std::vector<std::u16string> lus;
        TEltIndex e;
        n = g->StartSearchIndex(e, cles, index);
        for (int i = 0; i < n; ++i) {
            lus.push_back((e.Nom.q() + u'/' + e.Prenom.q()).toStdU16String());
            if (i + 1 < n)
                g->LitNextIndex(e);
        }
        g->StopSearchIndex();
        return lus;
    }

    TGestEltIndex* g = nullptr;
};

TEST_F(GestEltIndexWalks, WalksFromTheNearestRowToTheEndOfTheTable)
{
    const UnicodeString parNom(u"ParNomPrenom");
    struct Cas {
        std::vector<UnicodeString> cles;
        UnicodeString index;
        std::vector<std::u16string> lus;
    } cas[] = {
        {{}, parNom,
         {u"/LUC", u"DUPONT/JEAN", u"DUPONT/PIERRE", u"DURAND/MARIE", u"ÉLIE/ANNE", u"MARTIN/JEAN", u"MARTIN/JEAN",
          u"MARTIN/PIERRE"}},
        {{UnicodeString(u"E")}, parNom, {u"ÉLIE/ANNE", u"MARTIN/JEAN", u"MARTIN/JEAN", u"MARTIN/PIERRE"}},
        {{UnicodeString(u"dupont"), UnicodeString(u"K")}, parNom,
         {u"DUPONT/PIERRE", u"DURAND/MARIE", u"ÉLIE/ANNE", u"MARTIN/JEAN", u"MARTIN/JEAN", u"MARTIN/PIERRE"}},
        {{UnicodeString(u"ZZ")}, parNom, {}},
        {{}, UnicodeString(),
         {u"DUPONT/JEAN", u"DUPONT/PIERRE", u"MARTIN/JEAN", u"MARTIN/PIERRE", u"DURAND/MARIE", u"/LUC", u"ÉLIE/ANNE",
          u"MARTIN/JEAN"}},
        {{UnicodeString(u"MARIE")}, UnicodeString(u"ParPrenom"), {u"DURAND/MARIE", u"DUPONT/PIERRE", u"MARTIN/PIERRE"}},
    };
    for (const Cas& c : cas) {
        int n = -1;
        EXPECT_EQ(Parcours(c.cles, c.index, n), c.lus) << (c.cles.empty() ? std::string() : c.cles[0].q().toStdString());
        EXPECT_EQ(n, static_cast<int>(c.lus.size()));
    }
    TEltIndex e;
    EXPECT_EQ(g->StartSearchIndex(e), 8);
    EXPECT_EQ(e.ID, 1);
    g->StopSearchIndex();
}

TEST_F(GestEltIndexWalks, InnerWalksLeaveTheOuterOneWhereItWas)
{
    TEltIndex e;
    const UnicodeString parNom(u"ParNomPrenom");
    ASSERT_EQ(g->StartSearchIndex(e, {UnicodeString(u"DUPONT")}, parNom), 7);
    TEltIndex interieur;
    EXPECT_EQ(g->StartSearchIndex(interieur, {UnicodeString(u"MARTIN")}, parNom), 3);
    EXPECT_EQ(interieur.Nom, UnicodeString(u"MARTIN"));
    g->StopSearchIndex();
    ASSERT_TRUE(g->LitSuivantIndex(e));
    EXPECT_EQ(e.Prenom, UnicodeString(u"PIERRE"));

    // Skipping a surname lands on the first row of the next one.
    EXPECT_TRUE(g->SauteNomIndex(e));
    EXPECT_EQ(e.Nom, UnicodeString(u"DURAND"));
    EXPECT_TRUE(g->SauteNomIndex(e));
    EXPECT_EQ(e.Nom, UnicodeString(u"ÉLIE"));
    g->SelectIndexParcours(0);
    ASSERT_TRUE(g->LitSuivantIndex(e));
    EXPECT_EQ(e.Prenom, UnicodeString(u"LUC"));
    // Placed inside a run of equal keys, the walk goes on from that row, not from the run's start.
    g->SelectIndexParcours(6);
    ASSERT_TRUE(g->LitSuivantIndex(e));
    EXPECT_EQ(e.ID, 8);
    ASSERT_TRUE(g->LitSuivantIndex(e));
    EXPECT_EQ(e.Prenom, UnicodeString(u"PIERRE"));
    EXPECT_EQ(e.ID, 4);
    EXPECT_FALSE(g->LitSuivantIndex(e));
    EXPECT_FALSE(g->SauteNomIndex(e));
    g->StopSearchIndex();
    EXPECT_FALSE(g->LitSuivantIndex(e));  // no walk left
    EXPECT_EQ(e.ID, 4);

    // By first name, from the second of three rows of JEAN.
    ASSERT_EQ(g->StartSearchIndex(e, {UnicodeString(u"jean")}, UnicodeString(u"ParPrenom")), 7);
    EXPECT_EQ(e.ID, 1);
    g->SelectIndexParcours(2);
    std::vector<int32_t> ids;
    while (g->LitSuivantIndex(e))
        ids.push_back(e.ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 8, 6, 5, 2, 4}));
    g->StopSearchIndex();
}

TEST_F(GestEltIndexWalks, RowsWrittenDuringAWalkLeaveItGoingOn)
{
    TEltIndex e;
    const int n = g->StartSearchIndex(e, {}, UnicodeString(u"ParNomPrenom"));
    ASSERT_EQ(n, 8);
    ASSERT_TRUE(g->LitSuivantIndex(e));
    m->StartBatch();
    fic->ModifClef(Personne(6, u"Zola", u"Émile").get(), true, false, false);
    auto p = Personne(2, u"Durand", u"Marie");
    p->Enreg.FicheSupprimee = 'O';
    fic->ModifClef(p.get(), true, false, false);
    m->EndBatch(true);
    int lus = 2;
    while (g->LitSuivantIndex(e))
        ++lus;
    g->StopSearchIndex();
    EXPECT_GE(lus, 7);
    EXPECT_EQ(Ids(6).size(), 1u);
    EXPECT_TRUE(Ids(2).empty());
}

TEST_F(GestEltIndexWalks, RowsByIdAndByPerson)
{
    TEltIndex e;
    ASSERT_TRUE(g->LitIndex(7, e));
    EXPECT_EQ(e.ID, 7);
    EXPECT_EQ(e.Nom, UnicodeString(u"ÉLIE"));
    EXPECT_FALSE(g->LitIndex(70, e));
    EXPECT_EQ(e.ID, 7);
    EXPECT_EQ(g->GetMaxIdIndex(), 8);

    // Every id of a person once, ascending, then -1.
    std::vector<int> vus;
    for (int id = g->ChercheClefPersNo(1, 0); id != -1; id = g->ChercheClefPersNo(1, static_cast<unsigned long>(id) + 1))
        vus.push_back(id);
    EXPECT_EQ(vus, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(g->ChercheClefPersNo(42, 0), -1);

    // The main row: the last of the person's rows with the first first name.
    EXPECT_EQ(g->ChercheClefPersNo2(1), 3);
    EXPECT_EQ(g->ChercheClefPersNo2(3), 6);  // no surname: rank 0 is the main row
    TIndexPerson secondaire(fic.get(), 0);
    secondaire.Enreg.NoPers = 9;
    secondaire.Enreg.RgPrenom = 2;
    Personne(9, u"X", u"Y");
    ASSERT_GT(secondaire.Enregistrement(0, nullptr, true), 0);
    EXPECT_EQ(g->ChercheClefPersNo2(9), -1);
    EXPECT_EQ(g->ChercheClefPersNo2(42), -1);

    std::multimap<int, int> clefs{{77, 77}};
    g->InitClefIndexOfNoPers(clefs);
    EXPECT_EQ(clefs.size(), 9u);
    EXPECT_EQ(clefs.count(1), 4u);
    EXPECT_EQ(g->FindClefIndexOfNoPers(clefs, 1, false), 1);
    EXPECT_EQ(g->FindClefIndexOfNoPers(clefs, 9, false), -1);
    EXPECT_EQ(g->FindClefIndexOfNoPers(clefs, 9, true), 9);
    EXPECT_EQ(g->FindClefIndexOfNoPers(clefs, 42, true), -1);

    struct Cas {
        const char16_t* nom;
        const char16_t* prenom;
        int32_t no;
        bool existe;
    } cas[] = {{u"MARTIN", u"JEAN", 5, true},  {u"MARTIN", u"JEAN", 1, true},  {u"MARTIN", u"JEAN", 2, false},
               {u"", u"LUC", 3, true},         {u"MARTIN", u"LUC", 5, false},  {u"ZORRO", u"", 5, false}};
    for (const Cas& c : cas) {
        TEltIndex cherche;
        cherche.Nom = UnicodeString(c.nom);
        cherche.Prenom = UnicodeString(c.prenom);
        cherche.NoPers = c.no;
        EXPECT_EQ(g->ExistIndex(cherche), c.existe) << QString::fromUtf16(c.nom).toStdString() << " " << c.no;
    }
}

// Long runs of equal keys, across the pages in which a walk reads its rows, read as the cursor
// of the table reads them (a filter keeps a walk on its cursor).
TEST_F(IndexFixture, WalksReadTheRowsOfTheCursorsOrderPageAfterPage)
{
    const char16_t* noms[] = {u"Martin", u"Dupont;Martin", u"Élie", u"Martin;Roux"};
    const char16_t* prenoms[] = {u"Jean", u"Jean Anne", u"Anne-Marie", u"Luc Jean"};
    m->StartBatch();
    for (int32_t no = 1; no <= 400; ++no)
        fic->ModifClef(Personne(no, noms[no % 4], prenoms[(no / 4) % 4]).get(), true, false, true);
    m->EndBatch(true);
    const auto ids = [this](const QStringList& cles, const char* index, const char* filtre) {
        std::vector<int32_t> lus;
        const int n = m->BeginParcoursIndexPerson(cles, AnsiString(index), AnsiString(filtre));
        TEltIndex e;
        while (m->ReadIndexPersonParcours(&e))
            lus.push_back(e.ID);
        m->EndParcoursIndexPerson();
        EXPECT_TRUE(filtre[0] != 0 || n == static_cast<int>(lus.size())) << index;
        return lus;
    };
    struct Cas {
        QStringList cles;
        const char* index;
    } cas[] = {
        {{}, "ParNomPrenom"}, {{QStringLiteral("MARTIN"), QStringLiteral("JEAN")}, "ParNomPrenom"},
        {{}, "ParPrenom"},    {{QStringLiteral("JEAN")}, "ParPrenom"},
        {{}, "ParID"},        {{QStringLiteral("300")}, ""},
    };
    for (const Cas& c : cas) {
        const std::vector<int32_t> pages = ids(c.cles, c.index, "");
        std::vector<int32_t> curseur = ids({}, c.index, "ID >= 0");
        if (!pages.empty())
            curseur.erase(curseur.begin(), std::find(curseur.begin(), curseur.end(), pages.front()));
        EXPECT_GT(pages.size(), 100u) << c.index;
        EXPECT_EQ(pages, curseur) << c.index;
    }
}

TEST(GestEltIndex, WithoutGenealogyOrRowsNothingIsRead)
{
    TGestEltIndex g(2, nullptr);
    TEltIndex e;
    e.Nom = UnicodeString(u"AVANT");
    EXPECT_EQ(g.StartSearchIndex(e, {UnicodeString(u"A")}, UnicodeString(u"ParNomPrenom")), 0);
    g.StopSearchIndex();
    EXPECT_FALSE(g.LitSuivantIndex(e));
    EXPECT_FALSE(g.SauteNomIndex(e));
    EXPECT_FALSE(g.LitIndex(1, e));
    EXPECT_EQ(g.GetMaxIdIndex(), 0);
    EXPECT_FALSE(g.ExistIndex(e));
    EXPECT_EQ(g.ChercheClefPersNo(1, 0), -1);
    EXPECT_EQ(e.Nom, UnicodeString(u"AVANT"));
}

TEST_F(IndexFixture, AnEmptyIndexWalksNothing)
{
    TGestEltIndex& g = *fic->GetGestEltIndex();
    TEltIndex e;
    e.Nom = UnicodeString(u"AVANT");
    EXPECT_EQ(g.StartSearchIndex(e), 0);
    g.StopSearchIndex();
    EXPECT_EQ(g.StartSearchIndex(e, {UnicodeString(u"A")}, UnicodeString(u"ParNomPrenom")), 0);
    g.StopSearchIndex();
    EXPECT_EQ(e.Nom, UnicodeString(u"AVANT"));
    EXPECT_FALSE(g.LitSuivantIndex(e));
    EXPECT_EQ(g.GetMaxIdIndex(), 0);
    fic->RenouvelleGestEltIndex();
    EXPECT_NE(fic->GetGestEltIndex(), nullptr);
}

TEST(GestEltIndex, TypedTexts)
{
    struct Cas {
        const char16_t* texte;
        const char16_t* nettoye;
        const char16_t* format;
    } cas[] = {
        {u" Dupont; ", u"Dupont", u"DUPONT;"},
        {u"Dupont;;", u"Dupont;", u"DUPONT;"},
        {u"Dupont ; Martin ;", u"Dupont ; Martin", u"DUPONT ; MARTIN ;"},
        {u"de Fontaine-Dupuis (x)", u"de Fontaine-Dupuis (x)", u"FONTAINE-DUPUIS X"},
        {u"  ", u"", u""},
        {u";", u"", u";"},
    };
    for (const Cas& c : cas) {
        UnicodeString texte(c.texte);
        TGestEltIndex::NettoieSaisieRecherche(texte);
        EXPECT_EQ(texte, UnicodeString(c.nettoye)) << QString::fromUtf16(c.texte).toStdString();
        EXPECT_EQ(TGestEltIndex::FormatIndex(UnicodeString(c.texte)), UnicodeString(c.format))
            << QString::fromUtf16(c.texte).toStdString();
    }
}

TEST(GestEltIndex, SaveFileIsItsEncodingMark)
{
    QTemporaryDir dir;
    const UnicodeString chemin(dir.filePath(QStringLiteral("index.sav")));
    TGestEltIndex g(2, nullptr);
    g.Sauvegarde(chemin);
    QFile f(chemin.q());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("UTF-8"));
    f.close();
    TVuesRecherche vues;
    g.VuesRecherche = &vues;
    g.Restauration(chemin);
    EXPECT_EQ(g.VuesRecherche, nullptr);

    for (const QByteArray& contenu : {QByteArray("UTF-"), QByteArray("UTF-16 et la suite"), QByteArray()}) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenu);
        f.close();
        try {
            g.Restauration(chemin);
            ADD_FAILURE() << contenu.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), UnicodeString(u"Encodage inconnu !"));
        }
    }
    EXPECT_THROW(g.Restauration(UnicodeString(dir.filePath(QStringLiteral("absent.sav")))), Exception);
}

}  // namespace
