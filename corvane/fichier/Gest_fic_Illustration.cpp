// Pictures: the stored record (also that of the 2009 pictures file).
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"

#include "platform/Codepage.h"
#include "ustrel/systeme/Bo_disk.h"

#include <QDir>
#include <QFileInfo>

void TIllustration::TEnreg::Lit(TRecordReader& r)
{
    Inutilise = r.ReadInt32();
    NoEven = r.ReadInt32();
    // Stored paths of the Windows edition use "\"; here the separator is "/".
    Chemin = ToUnicode(r.ReadAnsiText(TailleChemin + 1)).q().replace(u'\\', u'/');
}

bool TIllustration::TEnreg::Ecrit(TRecordWriter& w) const
{
    w.WriteInt32(Inutilise);
    w.WriteInt32(NoEven);
    // A path that the 8-bit field cannot hold exactly (too long, or with characters outside the
    // code page) is refused rather than cut or altered.
    const AnsiString chemin = ToAnsi(Chemin);
    const bool representable = ToUnicode(chemin) == Chemin;
    return w.WriteAnsiText(chemin, TailleChemin + 1) && representable;
}

TIllustration::TIllustration(TFicIllustrations* fichier, int32_t no) : Owner(fichier)
{
    if (no > 0 || no == -2)
        Lecture(no);
    else
        NouvelleFiche(0);
}

void TIllustration::NouvelleFiche(int32_t no)
{
    Enreg.Raz();
    No = no == -3 ? Owner->ReturnNewNum() : no;
}

void TIllustration::Lecture(int32_t no)
{
    if (no != -3)
        No = no;
    TGestFichier* gest = Owner->Gest;
    if (gest->IsVersion2009())
        LectureAncien();
    else if (No != -2 && No != 0 && !gest->Erreur)
        LectureBDD();
}

void TIllustration::LectureAncien()
{
    TGestFichier* gest = Owner->Gest;
    Enreg.Raz();
    if (No == 0 || No > Owner->NbEnreg || gest->Erreur)
        return;
    // A failed read stays reported through the error flag.
    LitEnregStocke(*gest, Owner->Fichier.get(), No, TEnreg::Taille, Enreg);
}

namespace {

// A stored path (relative to the base folder, or absolute) made full.
UnicodeString CheminComplet(const UnicodeString& base, const UnicodeString& chemin)
{
    if (chemin.IsEmpty())
        return chemin;
    return QDir::cleanPath(QDir(base).absoluteFilePath(chemin));
}

UnicodeString CheminRelatif(const UnicodeString& base, const UnicodeString& chemin)
{
    return QDir(base).relativeFilePath(chemin);
}

bool MemeFichier(const UnicodeString& a, const UnicodeString& b)
{
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

UnicodeString TIllustration::GetExpandFilename() const
{
    return CheminComplet(Owner->Gest->Repertoire, Enreg.Chemin);
}

void TIllustration::Enregistrement(int32_t no, TFicIllustrations* fichier, const UnicodeString& ancienneRacine,
                                   const UnicodeString& baseChemins)
{
    TFicIllustrations* f = fichier ? fichier : Owner;
    if (no != -3)
        No = no;
    TGestFichier* gest = f->Gest;
    if (gest->IsModeImport() && !gest->IsInDirImagesPriv(GetExpandFilename())) {
        const QFileInfo stocke(Enreg.Chemin);
        UnicodeString sousDossier;
        if (!ancienneRacine.IsEmpty()) {
            sousDossier = QString(stocke.path() + u'/').replace(ancienneRacine, QString());
            if (sousDossier == u"./")
                sousDossier = UnicodeString();
        }
        const UnicodeString source
            = baseChemins.IsEmpty() ? GetExpandFilename() : CheminComplet(baseChemins, Enreg.Chemin);
        const UnicodeString dossierCible = gest->GetDirImages() + sousDossier;
        const UnicodeString cible = dossierCible + UnicodeString(stocke.fileName());
        if (QFileInfo::exists(source)) {
            if (!MemeFichier(source, cible)) {
                QDir().mkpath(dossierCible);
                UnicodeString copie = source;
                CopyFileIfNotExists(copie, dossierCible, false);
                Enreg.Chemin = CheminRelatif(gest->Repertoire, dossierCible + UnicodeString(QFileInfo(source).fileName()));
            } else {
                Enreg.Chemin = CheminRelatif(gest->Repertoire, cible);
            }
        }
    }
    if (gest->IsVersion2009() || gest->ReadOnly || gest->Erreur)
        return;
    EnregistrementBDD(f);
}

void TIllustration::Enregistrement(int& copiees, int& dejaPresentes, int& absentes, int& echecs)
{
    TGestFichier* gest = Owner->Gest;
    if (gest->IsModeImport() && !gest->IsInDirImagesPriv(GetExpandFilename())) {
        const UnicodeString source = GetExpandFilename();
        const UnicodeString dossierImages = gest->GetDirImages();
        const UnicodeString cible = dossierImages + UnicodeString(QFileInfo(Enreg.Chemin).fileName());
        if (QFileInfo::exists(source) && !MemeFichier(source, cible)) {
            QDir().mkpath(dossierImages);
            // A different file of the same name already there keeps its name: this one gets an
            // index ("a (1).jpg").
            UnicodeString nom = source;
            const bool copie = CopyFileIfNotExists(nom, dossierImages, true);
            const UnicodeString arrivee = dossierImages + UnicodeString(QFileInfo(nom).fileName());
            if (copie || QFileInfo::exists(arrivee))
                ++copiees;
            else
                ++echecs;
            Enreg.Chemin = CheminRelatif(gest->Repertoire, arrivee);
        } else if (QFileInfo::exists(source)) {
            Enreg.Chemin = CheminRelatif(gest->Repertoire, cible);
            ++dejaPresentes;
        } else if (!Enreg.Chemin.IsEmpty()) {
            ++absentes;
        }
    }
    Enregistrement(-3, nullptr, UnicodeString());
}

TFicIllustrations::TFicIllustrations(TGestFichier* gest, bool) : Gest(gest)
{
    if (Gest->IsVersion2009())
        LectureEntete();
}

void TFicIllustrations::LectureEntete()
{
    NbEnreg = 0;
    std::vector<uint8_t> tampon(TIllustration::TEnreg::Taille);
    if (!OuvreFichierAncien(*Gest, TGestFichier::tfIllustrations, Fichier, tampon))
        return;
    TRecordReader r(tampon);
    TIllustration::TEnreg entete;
    entete.Lit(r);
    bool nombre = false;
    const int compte = entete.Chemin.q().section(u'\n', 0, 0).toInt(&nombre);
    NbEnreg = nombre ? compte : static_cast<int32_t>(Fichier->Taille() / TIllustration::TEnreg::Taille - 1);
}

int32_t TFicIllustrations::GetNbEnreg() { return Gest->IsVersion2009() ? NbEnreg : 0; }

bool TFicIllustrations::NoIllustrationValide(int32_t no)
{
    return no == 0 || (Gest->ModuleBDD && Gest->ModuleBDD->NoIllustrationExists(no));
}

bool TFicIllustrations::AnnuleSiInconnu(int32_t& no, int* compteur)
{
    return AnnuleSiInvalide(NoIllustrationValide(no), no, compteur);
}

int TFicIllustrations::PreProcessSearch(const AnsiString& filtre, const AnsiString& index)
{
    if (Gest->IsVersion2009())
        return NbEnreg;
    return Gest->ModuleBDD ? Gest->ModuleBDD->BeginParcoursIllustrations(filtre, index) : 0;
}

bool TFicIllustrations::GetIllustrationParcours(TIllustration* illustration, int& position, int32_t* persA,
                                                int32_t* persB)
{
    // An older folder is walked by its caller, number after number.
    if (Gest->IsVersion2009()) {
        illustration->LectureAncien();
        return true;
    }
    return Gest->ModuleBDD && Gest->ModuleBDD->GetIllustrationParcours(*illustration, position, persA, persB);
}

void TFicIllustrations::PostProcessSearch()
{
    if (Gest->ModuleBDD && !Gest->IsVersion2009())
        Gest->ModuleBDD->EndParcoursIllustrations();
}
