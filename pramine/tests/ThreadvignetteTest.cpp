#include "pramine/Threadvignette.h"

#include <gtest/gtest.h>

namespace {

TEST(TThreadLoadDirectory, FilterWordsMustAllOccurInThePath)
{
    const QStringList mots = TThreadLoadDirectory::InitListFiltre(u"été, mariage");
    EXPECT_EQ(mots, (QStringList{u"ETE"_qs, u"MARIAGE"_qs}));
    struct Cas {
        const char16_t* chemin;
        bool passe;
    };
    const Cas cas[] = {
        {u"/Photos/ETE 2019/mariage-01.jpg", true},
        {u"/Photos/Été/Mariage/a.jpg", true},
        {u"/Photos/Ete/noces.jpg", false},
        {u"/Photos/mariage/hiver.jpg", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TThreadLoadDirectory::FiltreValide(c.chemin, mots), c.passe) << QString(UnicodeString(c.chemin)).toStdString();
    EXPECT_TRUE(TThreadLoadDirectory::FiltreValide(u"/n'importe/quoi.txt", {}));
}

TEST(TThreadLoadDirectory, AcceptsPictureExtensionsAndNoFrameMasks)
{
    const UnicodeString extensions = u"*.bmp;*.jpg;*.jpeg;*.png";
    struct Cas {
        const char16_t* dossier;
        const char16_t* nom;
        bool accepte;
    };
    const Cas cas[] = {
        {u"/p/", u"a.JPG", true},
        {u"/p/", u"a.JP", true},  // ".jp" occurs inside "*.jpg"
        {u"/p/", u"sans", false},
        {u"/p/", u"note.txt", false},
        {u"/x/Cadres/", u"Cadre_M.png", false},
        {u"/x/Autres/", u"Cadre_M.png", true},
        {u"/x/Cadres/", u"Cadre.png", true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TThreadLoadDirectory::FichierAccepte(c.dossier, c.nom, extensions), c.accepte)
            << QString(UnicodeString(c.nom)).toStdString();
}

TEST(TLienStrip, ACutLinkCallsNothing)
{
    TLienStrip lien(nullptr);
    bool appele = false;
    EXPECT_FALSE(lien.Utiliser([&](TVisuImageScroll&) { appele = true; }));
    EXPECT_FALSE(appele);
}

}  // namespace
