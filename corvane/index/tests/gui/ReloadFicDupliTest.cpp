// The value lists rebuilt from what the genealogy stores, behind the waiting window.
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FormPatienceMajDuplicat.h"
#include "corvane/index/FicPersons.h"
#include "corvane/index/ReloadFicDupli.h"
#include "corvane/listes/GestDupChn.h"
#include "corvane/personne/Person.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<UnicodeString> Valeurs(const TGestDupChn* liste)
{
    std::vector<UnicodeString> valeurs;
    if (!liste)
        return valeurs;
    int n = -1;
    UnicodeString texte;
    liste->ChargeElementListeGlobale(n, texte);
    for (int i = 0; i < n; ++i) {
        int position = i;
        liste->ChargeElementListeGlobale(position, texte);
        valeurs.push_back(texte);
    }
    return valeurs;
}

// The next pass through the window's messages clicks its cancel button.
void AbandonAuPremierRegard(TFormPatienceMajDuplicat& fenetre)
{
    QTimer::singleShot(0, fenetre.bbCancel, [&fenetre] { fenetre.bbCancel->click(); });
}

class ReloadFicDupliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(g.Erreur);
        auto metier = std::make_unique<TChpCs>(false);
        metier->asLibelleInterne = "METIER";
        metier->TypeChamp = TChpCs::tcES;
        metier->SetNbMorceaux(2);
        metier->TailleMorceau = {20, 10};
        metier->IndexFicDupli = {117, 118};
        defs.VecChpCs.push_back(std::move(metier));
        auto titre = std::make_unique<TChpCs>(false);
        titre->asLibelleInterne = "TITRE";
        titre->TypeChamp = TChpCs::tcCPA;
        titre->SetNbMorceaux(1);
        titre->TailleMorceau = {30};
        titre->IndexFicDupli = {117};
        defs.VecChpCs.push_back(std::move(titre));
        defs.AttacheGenealogie(g);
    }

    void Personne(int no, const char16_t* nom, const char16_t* prenoms)
    {
        TPerson::TEnregPublic personne;
        std::memcpy(personne.Nom, nom, std::char_traits<char16_t>::length(nom) * sizeof(char16_t));
        std::memcpy(personne.Prenoms, prenoms, std::char_traits<char16_t>::length(prenoms) * sizeof(char16_t));
        ASSERT_EQ(g.ModuleBDD->WritePerson(&personne, no), no);
    }

    int32_t Even(const char* libelle, const UnicodeString& donnee, int32_t lieu = 0, const UnicodeString& lieuDit = {},
                 int32_t qualite = 0)
    {
        TEvenement even(g.FicEvens.get(), 0);
        even.Enreg.SetLibelleChamps(libelle);
        even.Enreg.NoPersA = 1;
        even.Enreg.SetDonnee(donnee);
        even.Enreg.Lieu = lieu;
        even.Enreg.SetLieuDit(lieuDit);
        if (qualite)
            even.Enreg.AjoutPersAssociee(TPersAssociee(TLienPers(2, 0), qualite, 0));
        even.Enregistrement(-3, nullptr, 1, 0);
        return even.Enreg.NoEven;
    }

    QTemporaryDir tmp;
    TGestFichier g{UnicodeString(tmp.path()) + u"/Famille.zkc/Famille.prs", true, false, true, false, 0,
                   TGestFichier::mcAucune, false, false, nullptr};
    TDefChpsCs defs;
};

}  // namespace

TEST(FormPatienceMajDuplicat, ControlsAndASingleCancel)
{
    TFormPatienceMajDuplicat fenetre(nullptr);
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Mise à jour des tables ..."));
    EXPECT_EQ(fenetre.size(), QSize(400, 224));
    struct Cas {
        const char* nom;
        QRect place;
        int maximum;
    } barres[] = {
        {"pbPers", {104, 16, 281, 16}, 100},    {"pbSimples", {104, 48, 281, 16}, 100},
        {"pbEvens", {104, 80, 281, 16}, 100},   {"pbSources", {104, 112, 281, 16}, 100},
        {"pbCurrent", {16, 153, 369, 16}, 1000},
    };
    for (const Cas& c : barres) {
        SCOPED_TRACE(c.nom);
        const auto* barre = fenetre.findChild<QProgressBar*>(QString::fromLatin1(c.nom));
        ASSERT_NE(barre, nullptr);
        EXPECT_EQ(barre->geometry(), c.place);
        EXPECT_EQ(barre->maximum(), c.maximum);
        EXPECT_EQ(barre->value(), 0);
    }
    const std::pair<const char*, QString> libelles[] = {{"Label1", QStringLiteral("Personnes :")},
                                                        {"Label2", QStringLiteral("Données simples :")},
                                                        {"Label3", QStringLiteral("Evénements :")},
                                                        {"Label4", QStringLiteral("Sources :")}};
    for (const auto& [nom, texte] : libelles)
        EXPECT_EQ(fenetre.findChild<QLabel*>(QString::fromLatin1(nom))->text(), texte);

    auto* bouton = fenetre.findChild<QPushButton*>(QStringLiteral("bbCancel"));
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->text(), QStringLiteral("&Abandon"));
    EXPECT_FALSE(fenetre.GetAbandon());
    AbandonAuPremierRegard(fenetre);
    EXPECT_TRUE(fenetre.GetAbandon());
    EXPECT_FALSE(bouton->isEnabled());
}

TEST_F(ReloadFicDupliTest, PersonsGiveNamesAndReviveTheQualitiesInUse)
{
    Personne(1, u"DUPONT ; MARTIN", u"Jean  Pierre");
    Personne(2, u"   ", u"Marie");
    Personne(3, u"DUPONT", u"Jean");
    const int32_t temoin = g.FicQualites->Cherche(TEltDupWideChn(0, u"T\u00e9moin"), true);
    const int32_t parrain = g.FicQualites->Cherche(TEltDupWideChn(0, u"Parrain"), true);
    g.FicQualites->DeactivateAll();
    Even("METIER", u"", 0, {}, temoin);
    g.FindInMapGestDupAll(5)->AjoutElementListeGlobale(u"OUBLIE");

    TFormPatienceMajDuplicat fenetre(nullptr);
    g.FicPersons->ReloadFicDupli(fenetre);
    EXPECT_EQ(Valeurs(g.FindInMapGestDupAll(5)), (std::vector<UnicodeString>{u"DUPONT", u"MARTIN"}));
    EXPECT_EQ(Valeurs(g.FindInMapGestDupAll(6)), (std::vector<UnicodeString>{u"Jean", u"Marie", u"Pierre"}));
    EXPECT_FALSE(TFicheDupli(g.FicQualites.get(), temoin, false).Elt.IsFicheSupprimee());
    EXPECT_TRUE(TFicheDupli(g.FicQualites.get(), parrain, false).Elt.IsFicheSupprimee());
    EXPECT_EQ(g.FicQualites->ClassementSansSuppr.size(), 2u);  // the blank value and the witness
    EXPECT_EQ(fenetre.pbPers->value(), 100);
}

TEST_F(ReloadFicDupliTest, ACancelDuringSurnamesLeavesTheRestUntouched)
{
    Personne(1, u"DUPONT", u"Jean");
    g.FindInMapGestDupAll(5)->AjoutElementListeGlobale(u"ANCIEN");
    g.FindInMapGestDupAll(6)->AjoutElementListeGlobale(u"Ancien");

    TFormPatienceMajDuplicat fenetre(nullptr);
    AbandonAuPremierRegard(fenetre);
    g.FicPersons->ReloadFicDupli(fenetre);
    EXPECT_TRUE(Valeurs(g.FindInMapGestDupAll(5)).empty());
    EXPECT_EQ(Valeurs(g.FindInMapGestDupAll(6)), std::vector<UnicodeString>{u"Ancien"});
    EXPECT_EQ(fenetre.pbPers->value(), 0);
}

TEST_F(ReloadFicDupliTest, EveryFamilyFillsItsListsFromTheStoredRows)
{
    Personne(1, u"DUPONT", u"Jean");
    Personne(2, u"MARTIN", u"Paul");
    Even("METIER", u"Tonnelier ,  Charron" + UnicodeString(QString(1, u' ')) + u"Vigneron");
    Even("METIER", u"Tonnelier");
    Even("AUTRE", u"Ignore", 0, u"Le Moulin");
    TChpsSimple titre(g.FicChpsSimple.get(), 0);
    titre.Enreg.SetLibelleChamps("TITRE");
    titre.Enreg.NoPersA = 1;
    titre.Enreg.SetDonnee(u"Baron");
    titre.Enregistrement(0, nullptr, -1, -1);
    TSource source(g.FicSources.get(), 0);
    source.NouvelleFiche(-3);
    source.Enreg.Type = u"Acte";
    source.Enreg.Descriptif = u"BMS";
    source.Enregistrement(-3, nullptr);

    defs.MajPersonMapGestDupAll();
    EXPECT_EQ(Valeurs(g.FindInMapGestDupAll(5)), (std::vector<UnicodeString>{u"DUPONT", u"MARTIN"}));
    // The events come after the simple fields: list 117, which both fill, holds the events' pieces.
    EXPECT_EQ(Valeurs(g.FindInMapGestDupAll(117)), (std::vector<UnicodeString>{u"Charron", u"Tonnelier"}));
    EXPECT_EQ(Valeurs(g.FindInMapGestDupAll(118)), std::vector<UnicodeString>{u"Vigneron"});
    EXPECT_EQ(Valeurs(g.FindInMapGestDupAll(1)), std::vector<UnicodeString>{u"Le Moulin"});
    EXPECT_EQ(Valeurs(g.FindInMapGestDupAll(7)), std::vector<UnicodeString>{u"Acte"});
    EXPECT_EQ(Valeurs(g.FindInMapGestDupAll(8)), std::vector<UnicodeString>{u"BMS"});
}

TEST(ReloadFicDupliLieux, ADeletedPlaceStillUsedIsActiveAgain)
{
    QTemporaryDir tmp;
    TGestFichier g(UnicodeString(tmp.path()) + u"/Lieux.zkc/Lieux.prs", true, false, true, false, 0,
                   TGestFichier::mcAucune, false, true, nullptr);
    g.ModuleBDD->ACRDatabase.ExecSQL(QStringLiteral(
        "CREATE TABLE Lieux_Genealogie (Id_Local INTEGER PRIMARY KEY AUTOINCREMENT, Id10 TEXT, Id12 TEXT, "
        "Id13 TEXT, Id30 TEXT, Id31 TEXT, Id40 TEXT, Id41 TEXT, Id50 TEXT, Id51 TEXT, CommuneRattachement TEXT, "
        "Donnee_origine TEXT, FicheSupprimee TEXT)"));
    const auto lieu = [&g](const char16_t* commune) {
        SLieuData l;
        l.Commune = commune;
        l.FicheSupprimee = u'O';
        return WritePlace(*g.ModuleBDD, l, -1);
    };
    const int32_t tours = lieu(u"Tours");
    const int32_t blois = lieu(u"Blois");
    g.FicLieux = std::make_unique<TFicLieux>(&g);
    TEvenement even(g.FicEvens.get(), 0);
    even.Enreg.SetLibelleChamps("NAISSANCE");
    even.Enreg.NoPersA = 1;
    even.Enreg.Lieu = tours;
    even.Enregistrement(-3, nullptr, -1, -1);

    TDefChpsCs defs;
    TFormPatienceMajDuplicat fenetre(nullptr);
    g.FicEvens->ReloadFicDupli(fenetre, defs);
    EXPECT_FALSE(TFicheLieu(g.FicLieux.get(), tours).Lieu.IsFicheSupprimee());
    EXPECT_TRUE(TFicheLieu(g.FicLieux.get(), blois).Lieu.IsFicheSupprimee());
    EXPECT_EQ(g.FicLieux->ClassementSansSuppr.size(), 1u);
}
