#include "quorlane/saisie/Editdivers.h"
#include "quorlane/saisie/Enveloppeformlistes.h"
#include "quorlane/saisie/Formlistes.h"
#include "quorlane/saisie/Lienveludor.h"

#include "Formulaire.h"
#include "ListeMemoire.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"

#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// What the window asked of the historical-map program.
struct Appels {
    std::vector<std::string> liste;
    void Note(const std::string& appel) { liste.push_back(appel); }
};

class TLienVeludorFaux : public TComInterProcessVeludor {
public:
    TLienVeludorFaux(Appels& appels, bool installe) : appels_(appels), installe_(installe) {}
    int MsgVeludorReady() const override { return 4321; }
    bool EstInstalle() override { return installe_; }
    void CheminProgramme(UnicodeString& path) override { path = installe_ ? u"/opt/veludor/veludor" : u""; }
    void LocaliserLieuCourant() override { appels_.Note("localiser " + Lieu.q().toStdString()); }
    void EnvoyerFermeture() override { appels_.Note("fermer"); }

private:
    Appels& appels_;
    bool installe_;
};

class TLocaliserLieuFaux : public TFormLocaliserLieu {
public:
    explicit TLocaliserLieuFaux(Appels& appels) : appels_(appels) {}
    bool IsVisible() const override { return true; }
    void SetRectShow(TFormListes*, const QRect&) override { appels_.Note("rect"); }
    void ShowLocaliser(bool carte, const UnicodeString& cible, const UnicodeString& titre) override
    {
        appels_.Note(std::string(carte ? "carte " : "archives ") + Lieu.q().toStdString() + " " + cible.q().toStdString()
                     + titre.q().toStdString());
    }
    void UpdateDepArchives(const UnicodeString& departement) override
    {
        appels_.Note("departement " + departement.q().toStdString());
    }

private:
    Appels& appels_;
};

class LienCarteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            TRegistry registre;
            registre.SetRootKey(HKEY_CURRENT_USER);
            ASSERT_TRUE(registre.OpenKey(UnicodeString(u"Software\\VORZ\\TestCarte\\Saisie"), true));
            registre.WriteInteger(u"ModeAff", 1);  // the map buttons are shown in the first disposition
        }
        enveloppe.Create();
        fenetre = enveloppe.FormListes();
        fenetre->FabriqueLocaliserLieu = [this] {
            ++creations;
            auto fenetreCarte = std::make_unique<TLocaliserLieuFaux>(appels);
            fenetreCarte->Tag = tagCarte;
            return fenetreCarte;
        };
        lieu = NouveauChamp(&form, tedLieu, 10, &liste, &enveloppe);
        form.Montrer();
        form.Entrer(lieu);
        lieu->SetTextNoOnChange(u"Marmande ; 47 ; France");
        lieu->AfficheListes();
        fenetre->SetRectShowMap(QRect(QPoint(0, 0), QPoint(999, 699)));
    }

    TListeMemoire liste;
    TEnveloppeFormListes enveloppe{nullptr, UnicodeString(u"Software\\VORZ\\TestCarte\\")};
    TFormulaire form;
    TFormListes* fenetre = nullptr;
    TEditDivers* lieu = nullptr;
    Appels appels;
    int creations = 0;
    int tagCarte = 0;
};

TEST_F(LienCarteTest, TheInstalledProgramShowsThePlaceAndClosesWhenUnticked)
{
    fenetre->LienVeludor = std::make_unique<TLienVeludorFaux>(appels, true);
    ASSERT_TRUE(fenetre->btShowMap->isVisible());
    fenetre->btShowMap->click();
    EXPECT_TRUE(fenetre->btShowMap->isChecked());
    EXPECT_EQ(appels.liste, std::vector<std::string>({"localiser Marmande"}));
    EXPECT_EQ(fenetre->LienVeludor->Rectangle, QRect(QPoint(0, 0), QPoint(999 - fenetre->width(), 699)));
    fenetre->btShowMap->click();
    EXPECT_EQ(appels.liste.back(), "fermer");
    EXPECT_EQ(creations, 0);
    EXPECT_EQ(fenetre->GetMsgVeludorReady(), 4321);
}

TEST_F(LienCarteTest, WithoutTheProgramThePlaceLocatingWindowShowsTheMapOrTheArchives)
{
    fenetre->LienVeludor = std::make_unique<TLienVeludorFaux>(appels, false);
    fenetre->btShowMap->click();
    EXPECT_FALSE(fenetre->btShowMap->isChecked());
    EXPECT_EQ(creations, 1);
    ASSERT_TRUE(fenetre->FormLocaliserLieu);
    EXPECT_EQ(fenetre->FormLocaliserLieu->FormListes, fenetre);
    EXPECT_TRUE(fenetre->FormLocaliserLieu->OuvertParFormListes);
    EXPECT_TRUE(fenetre->FormLocaliserLieu->AffichageArchives);
    fenetre->btArchives->click();
    EXPECT_EQ(creations, 1);  // made once
    EXPECT_EQ(appels.liste, std::vector<std::string>({"rect", "carte Marmande ; 47 ; France 00", "archives Marmande ; 47 ; France 00"}));

    // A recent row chosen while the window is open passes its county to the archives.
    liste.MRU = {QStringLiteral("Agen ; 47000 ; France")};
    fenetre->RemplissageListes();
    fenetre->FormLocaliserLieu->Lieu = u"Agen;47";
    fenetre->lbListeMRU->setCurrentRow(0);
    fenetre->ListeMRUClick();
    EXPECT_EQ(fenetre->FormLocaliserLieu->Lieu, UnicodeString(u"Agen ; 47000 ; France"));
    EXPECT_EQ(appels.liste.back(), "departement 47");
}

TEST_F(LienCarteTest, APlaceLocatingWindowThatFailedToStartIsReported)
{
    tagCarte = -1;
    const TMessageBoxResponder reponses;
    fenetre->btArchives->click();
    ASSERT_EQ(reponses.Requests().size(), 1u);
    EXPECT_TRUE(reponses.Requests()[0].Message.q().startsWith(QStringLiteral("Impossible d'ouvrir la fenêtre de localisation de lieu...\n\n")));
    EXPECT_EQ(reponses.Requests()[0].Type, mtInformation);
    EXPECT_EQ(appels.liste, std::vector<std::string>({"rect"}));
}

TEST_F(LienCarteTest, TheCommunesMapGetsTheSuggestionElseTheText)
{
    std::vector<std::pair<int, QString>> localisations;
    fenetre->OnLocalisation = [&](int n, const UnicodeString& texte, void* record) {
        EXPECT_EQ(record, nullptr);
        localisations.emplace_back(n, texte.q());
    };
    fenetre->btCommunesVoisines->click();
    lieu->SetConseil(u"Marmande, 47, France");
    fenetre->btCommunesVoisines->click();
    EXPECT_EQ(localisations, (std::vector<std::pair<int, QString>>{{0, QStringLiteral("Marmande ; 47 ; France")},
                                                                   {0, QStringLiteral("Marmande, 47, France")}}));
}

}  // namespace
