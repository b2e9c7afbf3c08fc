// Note templates of fields: the text a new note of the field starts from.

#include "corvane/champs/Csstruct.h"

#include "corvane/champs/Csstruct_Interne.h"
#include "corvane/fichier/Gest_fic.h"
#include "platform/Codepage.h"
#include "ustrel/systeme/Bo_disk.h"

#include <QFileInfo>

#include <iterator>

namespace {

struct TModeleIntegre {
    const char* libelle;
    const char16_t* texte;
};

const TModeleIntegre kModelesIntegres[] = {
    {"SIGNALEMENT",
     u"Front : ( Inclinaison : , Hauteur : , Largeur : )\n"
     u"Nez : ( Dos : , Base : , Hauteur : , Saillie : , Largeur : )\n"
     u"Bouche : \nMenton : \nVisage : \nTaille rectifiée : \nMarques particulières : "},
    {"REGISTRE_MATRICULE", u"Liste des blessures :\n\nCampagnes :"},
    {"DECORATION",
     u"Médailles\n\n- Décret [date, référence] :\n- J.O. [date, page] :\n\nCitations\n"
     u"[Armée, Corps d'Armée, Division, Brigade, Régiment]"},
};

}  // namespace

int32_t IndiceModeleIntegre(const AnsiString& libelleInterne)
{
    for (size_t i = 0; i < std::size(kModelesIntegres); ++i)
        if (libelleInterne == kModelesIntegres[i].libelle)
            return static_cast<int32_t>(i);
    return -1;
}

UnicodeString TChpCs::GetPathModelNote(const TGestFichier& fichier) const
{
    if (!asCheminModelNote.IsEmpty())
        return ToUnicode(asCheminModelNote);
    const QString dossier = QFileInfo(fichier.FabriqueNomFichier(TGestFichier::tfStructure)).path();
    return UnicodeString(dossier + u'/') + ToUnicode(asLibelleInterne) + u"_MODEL.txt";
}

bool TChpCs::ExistModelNote(const TGestFichier& fichier) const
{
    return IndiceModelNote != -1 || FichierExiste(GetPathModelNote(fichier));
}

UnicodeString TChpCs::GetModelNote(const TGestFichier& fichier) const
{
    const UnicodeString chemin = GetPathModelNote(fichier);
    if (FichierExiste(chemin)) {
        TStringList lignes;
        lignes.LoadFromFile(chemin);
        QString texte;
        for (int i = 0; i < lignes.Count(); ++i)
            texte += (i > 0 ? QStringLiteral("\n") : QString()) + lignes[i].q();
        return texte.remove(u'|');
    }
    if (IndiceModelNote >= 0 && IndiceModelNote < static_cast<int>(std::size(kModelesIntegres)))
        return kModelesIntegres[IndiceModelNote].texte;
    return UnicodeString();
}

void TChpCs::SaveModelNote(const TGestFichier& fichier, const UnicodeString& texte) const
{
    const UnicodeString chemin = GetPathModelNote(fichier);
    if (texte.IsEmpty() && !FichierExiste(chemin))
        return;
    TStringList lignes;
    lignes.SetText(texte);
    // A text the code page cannot hold keeps its letters in UTF-8, which the reader recognises.
    lignes.SaveToFile(chemin, IsAnsiRepresentable(texte) ? TTextEncoding::Ansi : TTextEncoding::Utf8);
}
