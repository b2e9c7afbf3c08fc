// Typed names in the form of the keys, and the index's save file.

#include "corvane/index/GestEltIndex.h"

#include "platform/Collation.h"
#include "platform/Exceptions.h"
#include "platform/Streams.h"
#include "ustrel/texte/Bo_chn1.h"

#include <cstring>

namespace {

constexpr char kMarque[] = "UTF-8";
constexpr int kTailleMarque = 5;

}  // namespace

UnicodeString TGestEltIndex::FormatIndex(const UnicodeString& texte)
{
    return TFicIndexPerson::TransformeEnCaractereIndex(AnsiUpperCase(PasseParticule(texte)), false, false);
}

void TGestEltIndex::NettoieSaisieRecherche(UnicodeString& texte)
{
    texte = texte.Trim();
    if (texte.q().endsWith(u';'))
        texte = UnicodeString(texte.q().chopped(1)).Trim();
}

void TGestEltIndex::Sauvegarde(const UnicodeString& fichier)
{
    TMemoryStream flux;
    flux.WriteBuffer(kMarque, kTailleMarque);
    Sauvegarde(&flux);
    SaveBytesToFile(fichier, flux.Memory(), flux.Size());
}

void TGestEltIndex::Restauration(const UnicodeString& fichier)
{
    TFileStream flux(fichier, fmOpenRead);
    char marque[kTailleMarque] = {};
    if (flux.Read(marque, kTailleMarque) != kTailleMarque || std::memcmp(marque, kMarque, kTailleMarque) != 0)
        throw Exception(UnicodeString(u"Encodage inconnu !"));
    Restauration(&flux);
    VuesRecherche = nullptr;
}
