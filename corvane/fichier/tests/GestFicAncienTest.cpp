// Folders of the 2009 edition: record files read by number, with their headers.
#include "corvane/fichier/Gest_fic.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Appends record after record to a byte image of a file; record 0 is the header.
struct TImage {
    QByteArray octets;
    template <class T>
    void Ajoute(const T& enreg)
    {
        TRecordWriter w;
        ASSERT_TRUE(enreg.Ecrit(w));
        octets.append(reinterpret_cast<const char*>(w.Bytes().data()), w.Size());
    }
    void Ecrit(const QString& chemin) const
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
};

TEvenement::TEnregPrive Evenement(const char* libelle, int32_t a, int32_t ext)
{
    TEvenement::TEnregPrive e;
    e.LibelleChamps = libelle;
    e.NoPersA = a;
    e.Date.SetDate("12/03/1850");
    e.LieuDit = "Le Pr\xE9";
    e.PersAssociee[0] = TPersAssociee(TLienPers(8, 0), 2, 3);
    e.Illustration[1] = 5;
    e.Source[0] = 2;
    e.LienExtEven = ext;
    return e;
}

class TDossier2009 : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier = QDir(tmp.path()).filePath(QStringLiteral("Dupont"));
        QDir().mkpath(dossier);
        auto chemin = [this](const char* ext) { return dossier + QStringLiteral("/Dupont.") + QLatin1String(ext); };

        TImage evens;
        TEvenement::TEnregPrive entete;
        entete.NoPersA = 2;
        evens.Ajoute(entete);
        evens.Ajoute(Evenement("NAISSANCE", 1, 1));
        evens.Ajoute(Evenement("DECES", 1, 0));
        evens.Ecrit(chemin("evn"));

        TImage ext;
        TExtEvenement enteteExt(nullptr, 0);
        enteteExt.Compte = 1;
        ext.Ajoute(enteteExt);
        TExtEvenement e(nullptr, 0);
        e.Donnee = "Donn\xE9" "e longue";
        e.PersAssociee[0] = TPersAssociee(TLienPers(9, 0), 0, 0);
        e.Illustration[0] = 6;
        e.Source[0] = 1;
        ext.Ajoute(e);
        ext.Ecrit(chemin("evx"));

        TImage sources;
        for (int i = 0; i <= 2; ++i) {
            TSource::TEnregPrive s;
            s.NoEven = i == 0 ? 2 : i;
            s.Type = i == 0 ? "" : (i == 1 ? "Acte" : "Registre");
            s.Descriptif = i == 2 ? "BMS Saint-Pierre" : "";
            sources.Ajoute(s);
        }
        sources.Ecrit(chemin("src"));

        TImage images;
        TIllustration::TEnreg enteteImg;
        enteteImg.Chemin = u"pas un nombre";
        images.Ajoute(enteteImg);
        for (const char16_t* c : {u"Images/a.jpg", u"Images\\b.jpg", u"c.jpg"}) {
            TIllustration::TEnreg img;
            img.Chemin = c;
            images.Ajoute(img);
        }
        images.Ecrit(chemin("ill"));

        TImage simples;
        TChpsSimple::TEnregZk enteteZk;
        enteteZk.NoPersA = 1;
        simples.Ajoute(enteteZk);
        TChpsSimple::TEnregZk metier;
        metier.LibelleChamps = "PROFESSION";
        metier.Donnee = "Laboureur";
        metier.NoPersA = 1;
        simples.Ajoute(metier);
        simples.Ecrit(chemin("chs"));

        gest = std::make_unique<TGestFichier>(UnicodeString(dossier) + u"/Dupont.prs", false, false, true, true, 0,
                                              TGestFichier::mcAucune, false, true, nullptr);
        gest->FicExtEvens = std::make_unique<TFicExtEvens>(gest.get(), false);
        gest->FicEvens = std::make_unique<TFicEvens>(gest.get(), false);
        gest->FicSources = std::make_unique<TFicSources>(gest.get(), false);
        gest->FicIllustrations = std::make_unique<TFicIllustrations>(gest.get(), false);
        gest->FicChpsSimple = std::make_unique<TFicChpsSimple>(gest.get(), false);
    }

    QTemporaryDir tmp;
    QString dossier;
    std::unique_ptr<TGestFichier> gest;
};

}  // namespace

TEST_F(TDossier2009, AnOlderFolderIsOnlyRead)
{
    EXPECT_TRUE(gest->IsVersion2009());
    EXPECT_TRUE(gest->ReadOnly);
    EXPECT_EQ(gest->FicEvens->GetNbEnreg(), 2);
    EXPECT_EQ(gest->FicExtEvens->NbEnreg, 1);
    EXPECT_EQ(gest->FicSources->NbEnreg, 2);
    EXPECT_EQ(gest->FicChpsSimple->NbEnreg, 1);
}

TEST_F(TDossier2009, EventsAreCompletedByTheirExtendedRecord)
{
    TEvenement naissance(gest->FicEvens.get(), 1);
    EXPECT_FALSE(gest->Erreur);
    EXPECT_EQ(naissance.Enreg.LibelleChamps, "NAISSANCE");
    EXPECT_EQ(naissance.Enreg.LieuDit, UnicodeString(u"Le Pr\u00e9"));
    EXPECT_EQ(naissance.Enreg.Donnee, UnicodeString(u"Donn\u00e9e longue"));
    EXPECT_EQ(naissance.Enreg.PersAssociee(0).Lien.No, 8);
    EXPECT_EQ(naissance.Enreg.PersAssociee(4).Lien.No, 9);
    EXPECT_EQ(naissance.Enreg.Illustration(1), 5);
    EXPECT_EQ(naissance.Enreg.Illustration(2), 6);
    EXPECT_EQ(naissance.Enreg.Source(4), 1);
    EXPECT_EQ(naissance.Enreg.CountSource(), 2);

    TEvenement deces(gest->FicEvens.get(), 2);
    EXPECT_TRUE(deces.Enreg.Donnee.IsEmpty());
    EXPECT_EQ(deces.Enreg.CountPersAssociee(), 1);

    TEvenement horsFichier(gest->FicEvens.get(), 3);
    EXPECT_EQ(horsFichier.Enreg.NoEven, 0);
    EXPECT_FALSE(gest->Erreur);
}

TEST_F(TDossier2009, SourcesLieAtTheirRecordSize)
{
    TSource s(gest->FicSources.get(), 2);
    EXPECT_EQ(s.Enreg.Type, UnicodeString(u"Registre"));
    EXPECT_EQ(s.LibelleComplet(u" : ", true), UnicodeString(u"Registre : BMS Saint-Pierre"));
    EXPECT_EQ(TSource(gest->FicSources.get(), 1).Enreg.Type, UnicodeString(u"Acte"));
    EXPECT_TRUE(TSource(gest->FicSources.get(), 3).Enreg.Vide());

    // Sources of an event, as one text and searched.
    TEvenement naissance(gest->FicEvens.get(), 2);
    naissance.Enreg.Source(0) = 1;
    naissance.Enreg.Source(1) = 2;
    EXPECT_EQ(naissance.ChargeSources(181, false), UnicodeString(u"Acte : , Registre : BMS Saint-Pierre"));
    EXPECT_TRUE(naissance.ExistSource(u"Reg", u"Saint", false, u"", u""));
    EXPECT_FALSE(naissance.ExistSource(u"", u"Saint", false, u"", u""));
    EXPECT_FALSE(naissance.ExistSource(u"Reg", u"Saint", true, u"", u""));
}

TEST_F(TDossier2009, PicturesAndSimpleFields)
{
    // The header text is not a number: the count is the whole records less the header.
    EXPECT_EQ(gest->FicIllustrations->NbEnreg, 3);
    EXPECT_EQ(TIllustration(gest->FicIllustrations.get(), 2).Enreg.Chemin, UnicodeString(u"Images/b.jpg"));
    EXPECT_EQ(TIllustration(gest->FicIllustrations.get(), 1).GetExpandFilename(),
              UnicodeString(dossier + QStringLiteral("/Images/a.jpg")));
    TChpsSimple metier(gest->FicChpsSimple.get(), 1);
    EXPECT_EQ(metier.Enreg.Donnee, UnicodeString(u"Laboureur"));
    EXPECT_EQ(metier.Enreg.NoPersA, 1);
}

TEST_F(TDossier2009, WalksReadEachNumberTheCallerSets)
{
    TFicSources& sources = *gest->FicSources;
    ASSERT_EQ(sources.PreProcessSearch("", ""), 2);
    TSource s(&sources, 0);
    int position = 0;
    s.No = 2;
    EXPECT_TRUE(sources.GetSourceParcours(&s, position, nullptr, nullptr));
    EXPECT_EQ(s.Enreg.Type, UnicodeString(u"Registre"));
    sources.PostProcessSearch();

    TFicIllustrations& images = *gest->FicIllustrations;
    ASSERT_EQ(images.PreProcessSearch("", ""), 3);
    TIllustration image(&images, 0);
    image.No = 3;
    EXPECT_TRUE(images.GetIllustrationParcours(&image, position, nullptr, nullptr));
    EXPECT_EQ(image.Enreg.Chemin, UnicodeString(u"c.jpg"));
    images.PostProcessSearch();
}

TEST_F(TDossier2009, AFailedReadIsReported)
{
    QFile::resize(dossier + QStringLiteral("/Dupont.evn"), 204 * 2 + 10);
    TEvenement deces(gest->FicEvens.get(), 2);
    EXPECT_TRUE(gest->Erreur);
    EXPECT_TRUE(deces.Enreg.LibelleChamps.IsEmpty());
}

TEST_F(TDossier2009, ExtendedEventNumbersAreHandedOutWithTheirHeader)
{
    gest->ReadOnly = false;  // as when the conversion opens the folder
    gest->FicExtEvens = std::make_unique<TFicExtEvens>(gest.get(), false);
    EXPECT_EQ(gest->FicExtEvens->ReturnNewNum(), 2);
    TExtEvenement entete(gest->FicExtEvens.get(), -2);
    EXPECT_EQ(entete.Compte, 2);
}
