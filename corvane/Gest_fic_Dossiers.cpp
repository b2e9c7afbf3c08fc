// Operations on a genealogy folder as a whole: deleting it, renaming the genealogy and copying it
// into another folder. The folder dialogs build a short-lived object for the folder concerned,
// call one operation and destroy the object; the stores stay closed afterwards.
#include "corvane/Gest_fic.h"

#include "platform/Exceptions.h"
#include "platform/Progress.h"
#include "ustrel/Bo_disk.h"

#include <QDir>
#include <QFileInfo>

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
    FermerFichiers();
    WinRemoveFiles(SupprimeSlashSiNecessaire(Repertoire), false, false);
}

int TGestFichier::RenommeGenealogie(const UnicodeString& nouveauNom)
{
    // A name that is not a plain file name would move the folder elsewhere.
    const UnicodeString nouveau = DossierVoisin(nouveauNom);
    if (!CheminsPossibles(TypesRenommes, nouveauNom, AjouteSlashSiNecessaire(nouveau)))
        return 1;
    FermerFichiers();
    const UnicodeString ancien = SupprimeSlashSiNecessaire(Repertoire);
    // A rename never replaces an existing folder, not even an empty one.
    const bool renomme = !QFileInfo::exists(nouveau) && QDir().rename(ancien, nouveau);
    if (!renomme) {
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
