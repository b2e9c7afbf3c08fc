#include "pramine/Configvisu.h"
#include "pramine/Vectimage.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TChampInfoImage> Champ(const char16_t* nom, int tag = -1)
{
    return std::make_unique<TChampInfoImage>(nom, tag, u"", u"", u"", u"", false);
}

QStringList Noms(const TVectImage& v)
{
    QStringList noms;
    for (int i = 0; i < v.Count(); ++i) noms << v.GetNomImage(i);
    return noms;
}

TEST(TChampInfoImage, KeepsTheNonEmptyInformationLinesInOrder)
{
    TChampInfoImage champ(u"a.jpg", 4, u"A", u"", u"C", u"", true);
    EXPECT_EQ(champ.Infos, (QStringList{u"A"_qs, u"C"_qs}));
    EXPECT_EQ(champ.GetInfo(0), UnicodeString(u"A"));
    EXPECT_EQ(champ.GetInfo(2), UnicodeString());
    EXPECT_THROW(champ.GetInfo(-1), EListError);

    TChampInfoImage quatre(u"b.jpg", 0, u"1", u"2", u"3", u"4", false);
    EXPECT_EQ(quatre.GetInfo(4), UnicodeString());
    quatre.MajInfo(6, u"loin");
    EXPECT_EQ(quatre.NbInfos(), 4);
    quatre.MajInfo(4, u"cinq");
    quatre.MajInfo(1, u"deux");
    EXPECT_EQ(quatre.Infos, (QStringList{u"1"_qs, u"deux"_qs, u"3"_qs, u"4"_qs, u"cinq"_qs}));
}

TEST(TChampInfoImage, CopierTakesNameTagLinesAndAThumbnailOfItsOwn)
{
    TChampInfoImage source(u"s.jpg", 7, u"titre", u"", u"", u"", true);
    source.Vignette = std::make_unique<TIEBitmap>(4, 3, QImage::Format_RGB32);
    source.Checked = true;
    source.ContientInfos = true;
    TChampInfoImage copie(u"c.jpg", 1, u"", u"", u"", u"", false);
    copie.Copier(source);
    EXPECT_EQ(copie.NomImage, UnicodeString(u"s.jpg"));
    EXPECT_EQ(copie.Tag, 7);
    EXPECT_EQ(copie.Infos, source.Infos);
    ASSERT_TRUE(copie.Vignette);
    EXPECT_NE(copie.Vignette.get(), source.Vignette.get());
    EXPECT_EQ(copie.Vignette->size(), QSize(4, 3));
    EXPECT_FALSE(copie.Checked);
    EXPECT_FALSE(copie.ContientInfos);
    EXPECT_FALSE(copie.BesoinIcone);

    source.Vignette.reset();
    copie.Copier(source);
    EXPECT_FALSE(copie.Vignette);
}

TEST(TChampInfoImage, SortsByFolderThenByUpperCasedName)
{
    struct Cas {
        const char16_t* a;
        const char16_t* b;
        bool avant;
    };
    const Cas cas[] = {
        {u"/p/A.jpg", u"/p/b.jpg", true},
        {u"/p/b.jpg", u"/p/A.jpg", false},
        {u"/Photos/Mariage/x.jpg", u"/Photos/a.jpg", true},  // a folder holding another's text first
        {u"/Photos/a.jpg", u"/Photos/Mariage/x.jpg", false},
        {u"/alpha/z.jpg", u"/beta/a.jpg", true},
        {u"/beta/a.jpg", u"/alpha/z.jpg", false},
    };
    for (const Cas& c : cas) {
        TChampInfoImage a(c.a, 0, u"", u"", u"", u"", false), b(c.b, 0, u"", u"", u"", u"", false);
        EXPECT_EQ(a < b, c.avant) << QString(UnicodeString(c.a)).toStdString() << " < " << QString(UnicodeString(c.b)).toStdString();
    }
}

TEST(TVectImage, RefusesASecondPictureOfTheSameNameUnlessRedundancyIsOn)
{
    TVectImage v;
    EXPECT_EQ(v.AjoutImage(u"a.jpg", 1, u"", u"", u"", u"", false), 0);
    EXPECT_EQ(v.AjoutImage(u"b.jpg", 2, u"", u"", u"", u"", false), 1);
    EXPECT_EQ(v.AjoutImage(u"a.jpg", 3, u"", u"", u"", u"", false), 1);  // the last index, not a's
    EXPECT_EQ(v.InsertImage(u"b.jpg", 0, 4, u"", u"", u"", u""), 1);
    EXPECT_EQ(v.InsertImage(u"c.jpg", 0, 5, u"", u"", u"", u""), 0);
    EXPECT_EQ(Noms(v), (QStringList{u"c.jpg"_qs, u"a.jpg"_qs, u"b.jpg"_qs}));

    auto refuse = v.Add(Champ(u"a.jpg"));
    EXPECT_TRUE(refuse);  // still the caller's
    v.Redondance = true;
    EXPECT_FALSE(v.Add(std::move(refuse)));
    EXPECT_EQ(v.Count(), 4);
}

TEST(TVectImage, AddOfAVectorCopiesSoThatEachVectorFreesItsOwn)
{
    auto autre = std::make_unique<TVectImage>();
    autre->AjoutImage(u"x.jpg", 9, u"titre", u"", u"", u"", true);
    autre->SetThumbImg(0, std::make_unique<TIEBitmap>(2, 2, QImage::Format_RGB32));
    TVectImage v;
    EXPECT_EQ(v.Add(*autre), 1);
    EXPECT_NE(v.GetChampInfoImage(0), autre->GetChampInfoImage(0));
    autre.reset();  // the copy outlives the source (the sanitizer sees any shared object)
    EXPECT_EQ(v.GetNomImage(0), UnicodeString(u"x.jpg"));
    EXPECT_EQ(v.GetTag(0), 9);
    EXPECT_TRUE(v.GetNeedIcone(0));
    ASSERT_NE(v.GetThumbImg(0), nullptr);
}

TEST(TVectImage, TagsOutOfRangeReadMinusOneAndWriteNothing)
{
    TVectImage v;
    v.AjoutImage(u"a.jpg", 3, u"", u"", u"", u"", false);
    EXPECT_EQ(v.GetTag(-1), -1);
    EXPECT_EQ(v.GetTag(1), -1);
    v.SetTag(1, 8);
    v.SetTag(-1, 8);
    v.SetTag(0, 5);
    EXPECT_EQ(v.GetTag(0), 5);
}

TEST(TVectImage, FindsThePictureOfAFolderWhateverTheCase)
{
    TVectImage v;
    v.AjoutImage(u"/Photos/Été/a.jpg", 0, u"", u"", u"", u"", false);
    v.AjoutImage(u"/Photos/Hiver/b.jpg", 0, u"", u"", u"", u"", false);
    EXPECT_EQ(v.FindImageInDirectory(u"/photos/hiver"), 1);
    EXPECT_EQ(v.FindImageInDirectory(u"/PHOTOS/ÉTÉ/"), 0);
    EXPECT_EQ(v.FindImageInDirectory(u"/Autres"), -1);
}

TEST(TCollectInfoImage, MoveItemPutsTheObjectAtItsTarget)
{
    struct Cas {
        int de, vers;
        bool resultat;
        QStringList attendu;
    };
    const Cas cas[] = {
        {0, 2, true, {u"b"_qs, u"c"_qs, u"a"_qs}},
        {2, 0, true, {u"c"_qs, u"a"_qs, u"b"_qs}},
        {1, 1, false, {u"a"_qs, u"b"_qs, u"c"_qs}},
        {0, 3, false, {u"a"_qs, u"b"_qs, u"c"_qs}},
        {0, -1, false, {u"a"_qs, u"b"_qs, u"c"_qs}},
    };
    for (const Cas& c : cas) {
        TVectImage v;
        for (const char16_t* n : {u"a", u"b", u"c"}) v.AjoutImage(n, 0, u"", u"", u"", u"", false);
        EXPECT_EQ(v.Collection.MoveItem(c.de, c.vers), c.resultat);
        EXPECT_EQ(Noms(v), c.attendu) << c.de << " -> " << c.vers;
    }
    TVectImage v;
    EXPECT_THROW(v.Collection.GetItem(0), EListError);
    EXPECT_THROW(v.Collection.DeleteInfo(0), EListError);
    EXPECT_EQ(v.Collection.GetOwner(), &v);
}

TEST(TConfigVisu, CountsTheShownLinesButAtLeastOne)
{
    TConfigVisu config;
    config.vcInitialisation();
    ASSERT_EQ(config.Infos.size(), 4u);
    EXPECT_EQ(config.Infos[2].Libelle, UnicodeString(u"Mot Clé"));
    EXPECT_EQ(config.NbLibellesAffiches, 1);
    config.Infos[0].Affiche = config.Infos[2].Affiche = true;
    config.ComptCheckClick();
    EXPECT_EQ(config.NbLibellesAffiches, 2);
    config.Infos[0].Affiche = config.Infos[2].Affiche = false;
    config.ComptCheckClick();
    EXPECT_EQ(config.NbLibellesAffiches, 1);
    config.vcInitialisation();
    EXPECT_EQ(config.Infos.size(), 8u);
}

}  // namespace
