#include "corvane/listes/GestDupChn.h"

#include "corvane/fichier/Gest_fic_Dupli.h"
#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/PersistStream.h"
#include "platform/Streams.h"
#include "ustrel/texte/Bo_chn1.h"

#include <algorithm>

namespace {

constexpr char kMarqueur[] = "UTF-8";
constexpr int64_t kTailleMarqueur = 5;
constexpr size_t kTailleMRU = 20;
// The word that opens the recent list of the later object-stream form.
constexpr uint32_t kMarqueurFlux = 1502;
constexpr uint32_t kTailleMaxFlux = 0xFFFFFF;
// A file made by the list itself, not one of the genealogy's kinds.
constexpr int kTypeFichierPropre = 23;

UnicodeString SansGuillemets(UnicodeString texte)
{
    texte.q().remove(u'"');
    return texte;
}

void EcritEntier(TStream& flux, int32_t valeur)
{
    const uint32_t v = static_cast<uint32_t>(valeur);
    const uint8_t octets[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                               static_cast<uint8_t>(v >> 24)};
    flux.WriteBuffer(octets, 4);
}

// False at the end of the data: a count the file does not hold is no count.
bool LitEntier(TStream& flux, int32_t& valeur)
{
    uint8_t octets[4] = {};
    if (flux.Read(octets, 4) != 4)
        return false;
    valeur = static_cast<int32_t>(octets[0] | octets[1] << 8 | octets[2] << 16 | static_cast<uint32_t>(octets[3]) << 24);
    return true;
}

}  // namespace

TGestDupChn::TGestDupChn(TFicDupli* fichier) : FichierFourni(fichier != nullptr), FichierDupli(fichier)
{
    if (!FichierDupli) {
        FichierPropre = std::make_unique<TFicDupli>(nullptr, kTypeFichierPropre, false);
        FichierPropre->CreationTable();
        FichierDupli = FichierPropre.get();
    }
}

TGestDupChn::TGestDupChn(TValeursAilleurs) : TGestDupChn(nullptr)
{
    FichierFourni = true;
}

TGestDupChn::~TGestDupChn() = default;

int TGestDupChn::AjoutElementListeMRU(UnicodeString texte)
{
    texte = SansGuillemets(std::move(texte));
    int resultat;
    if (const auto it = std::find(ListeMRU.begin(), ListeMRU.end(), texte); it != ListeMRU.end()) {
        resultat = static_cast<int>(it - ListeMRU.begin());
        ListeMRU.erase(it);
    } else {
        resultat = static_cast<int>(ListeMRU.size());
        if (ListeMRU.size() >= kTailleMRU)
            ListeMRU.resize(kTailleMRU - 1);
    }
    ListeMRU.insert(ListeMRU.begin(), std::move(texte));
    return resultat;
}

void TGestDupChn::ChargeElementListeMRU(int& position, UnicodeString& texte) const
{
    if (position == -1)
        position = static_cast<int>(ListeMRU.size());
    else if (position >= 0 && position < static_cast<int>(ListeMRU.size()))
        texte = ListeMRU[static_cast<size_t>(position)];
}

int TGestDupChn::AjoutElementListeGlobale(UnicodeString texte)
{
    const TEltDupWideChn elt(0, SansGuillemets(std::move(texte)));
    if (elt.Vide())
        return -1;
    int position = -1;
    FichierDupli->Cherche(elt, true, &position);
    if (!FichierFourni) {
        // A list of its own is addressed by the index in its sorted values.
        TEltDupWideChn lu;
        position = FichierDupli->Table.RechercheDicoth(lu, elt, false, 0);
    }
    return position;
}

void TGestDupChn::ChargeElementListeGlobale(int& position, UnicodeString& texte) const
{
    texte = UnicodeString();
    const TFicDupli& f = *FichierDupli;
    if (position == -1) {
        position = FichierFourni ? static_cast<int>(f.ClassementSansSuppr.size()) : f.Table.GetNbElt();
        return;
    }
    int indice = position;
    if (FichierFourni)
        indice = position >= 0 && position < static_cast<int>(f.ClassementSansSuppr.size())
            ? f.ClassementSansSuppr[static_cast<size_t>(position)]
            : -1;
    if (const TEltDupWideChn* elt = f.Table.Lit(indice))
        texte = elt->Valeur;
}

void TGestDupChn::ClearElementListeGlobaleSimple()
{
    FichierDupli->Table.Raz();
}

void TGestDupChn::AjoutElementListeGlobaleSimple(UnicodeString texte, const UnicodeString* code,
                                                 const UnicodeString* region, const UnicodeString* pays)
{
    UnicodeString valeur = SansGuillemets(std::move(texte));
    if (region && !region->IsEmpty())
        valeur += u";" + *region;
    const TEltDupWideChn elt(0, valeur, code ? *code : UnicodeString(), pays ? *pays : UnicodeString());
    if (!elt.Vide())
        FichierDupli->Table.Ajoute(elt);
}

void TGestDupChn::ControleElementListeGlobaleSimple()
{
    TVectorTV<TEltDupWideChn>& table = FichierDupli->Table;
    table.Classement();
    std::vector<TEltDupWideChn> gardes;
    const TEltDupWideChn* precedent = nullptr;
    for (int i = 0; i < table.GetNbElt(); ++i) {
        const TEltDupWideChn* elt = table.Lit(i);
        if (!precedent || elt->EltCmp(*precedent) != 0)
            gardes.push_back(*elt);
        precedent = elt;
    }
    table.Raz();
    for (TEltDupWideChn& elt : gardes) {
        // The record file leaves number 0 out as its blank value: every kept value gets one.
        elt.No = table.GetNbElt() + 1;
        table.Ajoute(elt);
    }
    if (FichierDupli->Fichier)
        FichierDupli->SaveAll();
    else
        IndexeValeurs();
}

void TGestDupChn::IndexeValeurs()
{
    const TVectorTV<TEltDupWideChn>& table = FichierDupli->Table;
    FichierDupli->NbEnreg = 0;
    for (int i = 0; i < table.GetNbElt(); ++i)
        FichierDupli->NbEnreg = std::max(FichierDupli->NbEnreg, table.Lit(i)->No);
    FichierDupli->CalculIndex(0);
}

void TGestDupChn::Sauvegarde(const UnicodeString& nomFichier) const
{
    TMemoryStream flux;
    flux.WriteBuffer(kMarqueur, kTailleMarqueur);
    Sauvegarde(flux);
    SaveBytesToFile(nomFichier, flux.Memory(), flux.Size());
}

void TGestDupChn::Sauvegarde(TStream& flux) const
{
    EcritEntier(flux, static_cast<int32_t>(ListeMRU.size()));
    for (const UnicodeString& texte : ListeMRU)
        WriteUnicodeString(texte, &flux);
    if (FichierFourni)
        return;
    const TVectorTV<TEltDupWideChn>& table = FichierDupli->Table;
    EcritEntier(flux, table.GetNbElt());
    for (int i = 0; i < table.GetNbElt(); ++i)
        table.Lit(i)->Sauvegarde(flux);
}

void TGestDupChn::Restauration(const UnicodeString& nomFichier)
{
    TMemoryStream flux;
    flux.LoadFromFile(nomFichier);
    char marqueur[kTailleMarqueur] = {};
    if (flux.Read(marqueur, kTailleMarqueur) != kTailleMarqueur || !std::equal(marqueur, marqueur + kTailleMarqueur, kMarqueur))
        throw Exception(u"Encodage inconnu !");
    Restauration(flux);
}

void TGestDupChn::Restauration(TStream& flux)
{
    int32_t n = 0;
    if (!LitEntier(flux, n))
        return;
    for (int32_t i = 0; i < n; ++i)
        ListeMRU.push_back(ReadUnicodeString(&flux));
    if (FichierFourni)
        return;
    FichierDupli->CreationTable();
    try {
        int32_t m = 0;  // stays 0 when the file ends before its count
        LitEntier(flux, m);
        for (int32_t i = 0; i < m; ++i) {
            TEltDupWideChn elt;
            elt.Restauration(flux);
            elt.CalcMaj();
            FichierDupli->Table.Ajoute(elt);
        }
    } catch (const std::exception&) {
        // A file cut short keeps the values read before the cut.
    }
    IndexeValeurs();
}

void TGestDupChn::Restauration(ipstream& flux)
{
    // The later form opens with its marker; the oldest opens straight with the count.
    uint32_t n = flux.readWord32();
    if (n == kMarqueurFlux)
        n = flux.readWord32();
    if (!flux.good())
        return;
    if (n > kTailleMaxFlux)
        throw Exception(u"tableau de taille trop grande !");
    ListeMRU.clear();
    for (uint32_t i = 0; i < n && flux.good(); ++i)
        ListeMRU.push_back(ToUnicode(flux.readAnsiString()));
}

TGestDupChnLieu::TGestDupChnLieu(TFicLieux* lieux) : TGestDupChn(TValeursAilleurs{}), FicLieux(lieux) {}
