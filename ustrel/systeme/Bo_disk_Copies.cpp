// Copies made only when needed and checked by their digest.

#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Bo_disk_Interne.h"

#include "platform/Codepage.h"
#include "platform/MessageBox.h"

using namespace bo_disk;

namespace {

// A digest that could not be computed matches nothing.
bool MemeEmpreinte(const UnicodeString& a, const UnicodeString& b)
{
    return !a.IsEmpty() && a == b;
}

// "photo.jpg" with 2 gives "photo (2).jpg"; only the dot of the file name counts.
UnicodeString NomNumerote(const UnicodeString& path, int number)
{
    const UnicodeString extension = Extension(path);
    return path.SubString(1, path.Length() - extension.Length()) + u" (" + UnicodeString::IntToStr(number) + u")"
         + extension;
}

// Copies onto the destination unless an identical file is there; a different one is replaced,
// or kept with the copy under the first free numbered name.
bool CopieSiDifferente(UnicodeString& source, UnicodeString destination, bool keepBoth)
{
    if (!FichierExiste(source) || !CreeDossiers(DossierDe(destination))) return false;
    if (!FichierExiste(destination)) return VORZCopyFile(source, destination, false);

    const UnicodeString empreinte = IntegriteFichier(source, false);
    if (MemeEmpreinte(empreinte, IntegriteFichier(destination, false))) return false;
    if (keepBoth) {
        const UnicodeString existante = destination;
        for (int numero = 1; QFileInfo::exists(destination); ++numero)
            destination = NomNumerote(existante, numero);
    }
    if (!VORZCopyFile(source, destination, !keepBoth)) return false;
    if (MemeEmpreinte(empreinte, IntegriteFichier(destination, false))) {
        if (keepBoth) source = DossierDe(source) + NomFichier(destination);
        return true;
    }
    TMessageBoxRequest avertissement;
    avertissement.Message = ToUnicode(ANSI("md5 changé !"));
    avertissement.Type = mtWarning;
    avertissement.Buttons = mbOK;
    ShowMessageRequest(avertissement);
    return false;
}

} // namespace

bool CopyFileIfNotExists(UnicodeString& source, const UnicodeString& folder, bool keepBoth)
{
    if (source.IsEmpty() || folder.IsEmpty()) return false;
    return CopieSiDifferente(source, AjouteSlashSiNecessaire(folder) + NomFichier(source), keepBoth);
}

bool CopyFileChangeName(UnicodeString& source, const UnicodeString& destination, bool keepBoth)
{
    if (source.IsEmpty() || destination.IsEmpty()) return false;
    return CopieSiDifferente(source, destination, keepBoth);
}

bool CopyFileIfNotExists_V2(const UnicodeString& source, const UnicodeString& folder)
{
    if (source.IsEmpty() || folder.IsEmpty() || !FichierExiste(source) || !CreeDossiers(folder)) return false;
    const UnicodeString destination = AjouteSlashSiNecessaire(folder) + NomFichier(source);
    if (!FichierExiste(destination)) return VORZCopyFile(source, destination, false);
    // Creation times cannot be given to a copy here; size and last write decide.
    const QFileInfo depart(source);
    const QFileInfo arrivee(destination);
    if (depart.size() == arrivee.size() && depart.lastModified() == arrivee.lastModified()) return true;
    return VORZCopyFile(source, destination, true);
}
