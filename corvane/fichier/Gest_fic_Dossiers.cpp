// Operations on a genealogy folder as a whole: deleting it, renaming the genealogy and copying it
// into another folder; re-pointing its pictures to a folder and removing the picture files it
// keeps in its external folder. The folder dialogs build a short-lived object for the folder
// concerned, call one operation and destroy the object; the stores stay closed afterwards.
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/champs/Csstruct.h"

#include "platform/Exceptions.h"
#include "platform/Progress.h"
#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Psvdialogsvorz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The files that carry the genealogy's name, in the order they are renamed or copied.
constexpr TGestFichier::TTypeFichier TypesRenommes[] = {
    TGestFichier::tfPrx,        TGestFichier::tfPersonnes,     TGestFichier::tfQualites,
    TGestFichier::tfQux,        TGestFichier::tfParentes,      TGestFichier::tfPax,
    TGestFichier::tfLieux,      TGestFichier::tfLix,           TGestFichier::tfPersonnesExt,
    TGestFichier::tfPersonnesSuppr, TGestFichier::tfSosas,     TGestFichier::tfNotes,
    TGestFichier::tfBlocNotes,  TGestFichier::tfEin,           TGestFichier::tfStructure,
    TGestFichier::tfNomsEquiv,  TGestFichier::tfPreq,          TGestFichier::tfNotices,
    TGestFichier::tfIndexNotices, TGestFichier::tfXml,         TGestFichier::tfBase,
    TGestFichier::tfTags};

// The side file is left behind so that the copy gets an identifier of its own when first opened.
constexpr TGestFichier::TTypeFichier TypesDupliques[] = {
    TGestFichier::tfPersonnes,  TGestFichier::tfQualites,      TGestFichier::tfQux,
    TGestFichier::tfParentes,   TGestFichier::tfPax,           TGestFichier::tfLieux,
    TGestFichier::tfLix,        TGestFichier::tfPersonnesExt,  TGestFichier::tfPersonnesSuppr,
    TGestFichier::tfSosas,      TGestFichier::tfNotes,         TGestFichier::tfBlocNotes,
    TGestFichier::tfEin,        TGestFichier::tfPrx,           TGestFichier::tfStructure,
    TGestFichier::tfNomsEquiv,  TGestFichier::tfPreq,          TGestFichier::tfNotices,
    TGestFichier::tfIndexNotices, TGestFichier::tfBase,        TGestFichier::tfUndo,
    TGestFichier::tfAnniversaires, TGestFichier::tfGeneTp,     TGestFichier::tfTags};

// Whether every file of the kinds would get a path of legal length under that name and folder:
// checked before anything moves, so that a genealogy is never left half renamed or half copied.
template <size_t N>
bool CheminsPossibles(const TGestFichier::TTypeFichier (&types)[N], const UnicodeString& nom,
                      const UnicodeString& dossier)
{
    if (!IsLegalFileName(nom) || nom.IsEmpty())
        return false;
    try {
        for (const TGestFichier::TTypeFichier type : types)
            TGestFichier::ComposeNomFichierGenealogie(type, 0, nom, dossier, false);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

// The folder of a stored path, with its separator ("\\" in paths of other systems), and its name.
std::pair<QString, QString> DossierEtNom(const QString& chemin)
{
    const qsizetype fin = std::max(chemin.lastIndexOf(u'/'), chemin.lastIndexOf(u'\\')) + 1;
    return {chemin.left(fin), chemin.mid(fin)};
}

}  // namespace

UnicodeString TGestFichier::DossierVoisin(const UnicodeString& nom) const
{
    const QFileInfo dossier(SupprimeSlashSiNecessaire(Repertoire));
    const QString extension = dossier.suffix();
    UnicodeString voisin = UnicodeString(dossier.path()) + u"/" + nom;
    if (!extension.isEmpty())
        voisin += UnicodeString(u'.' + extension);
    return voisin;
}

void TGestFichier::SuppressionGenealogie()
{
    RemoveIllustrationsExternFiles();
    FermerFichiers();
    WinRemoveFiles(SupprimeSlashSiNecessaire(Repertoire), false, false);
}

int TGestFichier::RenommeGenealogie(const UnicodeString& nouveauNom)
{
    // A name that is not a plain file name would move the folder elsewhere.
    const UnicodeString nouveau = DossierVoisin(nouveauNom);
    if (!CheminsPossibles(TypesRenommes, nouveauNom, AjouteSlashSiNecessaire(nouveau)))
        return 1;
    // The value lists are written and put under the new name while the set still knows them, and
    // freed, so that closing does not write them again under the old name.
    std::vector<int32_t> listes;
    if (DefChpsCs) {
        try {
            DefChpsCs->SaveMapGestDupAll();
        } catch (const std::exception&) {
            return 1;
        }
        for (const auto& entree : MapGestDupAll)
            listes.push_back(entree.first);
        DefChpsCs->RenommeFichiersGestDup(nouveauNom);
        DefChpsCs->DeleteMapGestDupAll();
    }
    FermerFichiers();
    const UnicodeString ancien = SupprimeSlashSiNecessaire(Repertoire);
    // A rename never replaces an existing folder, not even an empty one.
    const bool renomme = !QFileInfo::exists(nouveau) && QDir().rename(ancien, nouveau);
    if (!renomme) {
        for (const int32_t indice : listes)
            QFile::rename(ComposeNomFichierGenealogie(tfListeValeurs, indice, nouveauNom, Repertoire, false),
                          FabriqueNomFichier(tfListeValeurs, indice));
        OuvrirFichier(false, false);
        return 1;
    }
    Repertoire = AjouteSlashSiNecessaire(nouveau);
    for (const TTypeFichier type : TypesRenommes)
        RenommeFichier(type, nouveauNom);
    NomFichier = nouveauNom;
    return 0;
}

bool TGestFichier::DupliqueGenealogie(const UnicodeString& nouveauNom, const UnicodeString& nouveauDossier,
                                      TProgress* progression)
{
    const UnicodeString cible =
        AjouteSlashSiNecessaire(nouveauDossier.IsEmpty() ? DossierVoisin(nouveauNom) : nouveauDossier);
    if (!CheminsPossibles(TypesDupliques, nouveauNom, cible))
        return false;
    // Copying over another genealogy would replace its files one by one.
    if (QFileInfo::exists(ComposeNomFichierGenealogie(tfBase, 0, nouveauNom, cible, false)) ||
        QFileInfo::exists(ComposeNomFichierGenealogie(tfPersonnes, 0, nouveauNom, cible, false)))
        return false;
    QDir().mkpath(cible + u"Notices/");
    if (DefChpsCs) {
        // The copy takes the values typed since the lists were last written.
        try {
            DefChpsCs->SaveMapGestDupAll();
        } catch (const std::exception&) {
            return false;
        }
        DefChpsCs->DupliqueFichiersGestDup(nouveauNom, cible);
    }
    FermerFichiers();
    for (const TTypeFichier type : TypesDupliques)
        DupliqueFichier(type, nouveauNom, cible);
    DupliqueFichierNP(cible);
    if (IsModeImport()) {
        const UnicodeString images = Repertoire + u"Images/";
        if (progression) {
            progression->SetMax(CountFileAndDirInDirectory(images, true));
            progression->SetPosition(0);
        }
        CopyDirectory(images, cible + u"Images/", progression, u"*", true, true);
    }
    return true;
}

void TGestFichier::ChangeCheminsIllustrations(const UnicodeString& nouveauDossier)
{
    const UnicodeString dossier = AjouteSlashSiNecessaire(nouveauDossier);
    QDir().mkpath(dossier);
    if (!FicIllustrations)
        return;
    TFicIllustrations& fichier = *FicIllustrations;
    struct TFinParcours {
        TFicIllustrations& f;
        ~TFinParcours() { f.PostProcessSearch(); }
    } fin{fichier};
    const int n = fichier.PreProcessSearch(AnsiString(), AnsiString());
    for (int i = 1; i <= n; ++i) {
        TIllustration image(&fichier, 0);
        image.No = i;  // the old format reads the picture of that number
        if (!fichier.GetIllustrationParcours(&image, i, nullptr, nullptr))
            break;
        const auto [dossierImage, nom] = DossierEtNom(image.Enreg.Chemin.q());
        if (image.Enreg.Chemin.IsEmpty() || dossierImage == dossier.q())
            continue;
        // Only the path changes: the file stays where it is.
        image.Enreg.Chemin = dossier + UnicodeString(nom);
        image.Enregistrement(image.No, nullptr, UnicodeString());
    }
}

void TGestFichier::RemoveIllustrationsExternFiles()
{
    if (ModeImport != 4 || !ModuleBDD)
        return;
    const UnicodeString dossier = AjouteSlashSiNecessaire(GetDirImagesExt());
    const auto recycle = [](const UnicodeString& fichier) {
        RecycleFile(fichier);
        RemoveDirAndParentIfEmpty(UnicodeString(DossierEtNom(fichier.q()).first));
    };
    {
        struct TFinParcours {
            TModuleBDD& bdd;
            ~TFinParcours() { bdd.EndParcoursIllustrations(); }
        } fin{*ModuleBDD};
        const int n = ModuleBDD->BeginParcoursIllustrations(AnsiString(), AnsiString());
        for (int i = 1; i <= n; ++i) {
            TIllustration image(FicIllustrations.get(), 0);
            if (!ModuleBDD->GetIllustrationParcours(image, i, nullptr, nullptr))
                break;
            const UnicodeString fichier = image.GetExpandFilename();
            if (fichier.Pos(dossier) > 0)
                recycle(fichier);
        }
    }
    recycle(dossier + NomFichier + u"_historique.txt");
}
