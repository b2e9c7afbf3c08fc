// Identifier numbering table.

#include "ustrel/texte/G_nopers.h"

#include "ustrel/texte/Bo_chn1.h"

#include <algorithm>

namespace {

constexpr int kLargeurComparaison = 254;
constexpr int32_t kPasGestNoPers = 500;
constexpr int32_t kTailleMoyenneGestNoPers = 50;

AnsiString Coupe(const AnsiString& identifiant)
{
    return identifiant.Length() > TEltNoPers::kLongueurMax ? identifiant.SubString(1, TEltNoPers::kLongueurMax)
                                                             : identifiant;
}

// Byte k of the text filled on the left with blanks to the given width.
unsigned char OctetComplete(const AnsiString& texte, int largeur, int k)
{
    const int blancs = largeur - texte.Length();
    return k < blancs ? ' ' : static_cast<unsigned char>(texte.c_str()[k - blancs]);
}

}  // namespace

TEltNoPers::TEltNoPers(const AnsiString& identifiant, int32_t no) : no_(no), identifiant_(Coupe(identifiant)) {}

char* TEltNoPers::Ecrit(char* p)
{
    EcritEntier(no_, p);
    EcritChn(identifiant_.c_str(), p);
    return p;
}

int32_t TEltNoPers::Lit(char* buffer, int32_t pos)
{
    TEltBaseTV::Lit(buffer, pos);
    char* p = buffer + pos;
    no_ = LitEntier(p);
    char texte[kLongueurMax + 1];
    LitChn(texte, p, kLongueurMax);
    identifiant_ = AnsiString(texte);
    return static_cast<int32_t>(p - (buffer + pos));
}

int TEltNoPers::EltCmp(const TEltBaseTV& autre) const
{
    const AnsiString& a = identifiant_;
    const AnsiString& b = static_cast<const TEltNoPers&>(autre).identifiant_;
    const int la = std::max(a.Length(), kLargeurComparaison);
    const int lb = std::max(b.Length(), kLargeurComparaison);
    for (int k = 0; k < std::min(la, lb); ++k) {
        const unsigned char ca = OctetComplete(a, la, k);
        const unsigned char cb = OctetComplete(b, lb, k);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return la == lb ? 0 : (la < lb ? -1 : 1);
}

TGestNoPers::TGestNoPers(int32_t nbInitial) : TTableTV(nbInitial, kPasGestNoPers, kTailleMoyenneGestNoPers) {}

int32_t TGestNoPers::ChercheNoPers(const AnsiString& identifiant, bool refuseZero) const
{
    if (refuseZero && identifiant == "0")
        return 0;
    const TEltNoPers cle(identifiant);
    TEltNoPers lu;
    return RechercheDicoth(&lu, &cle, false, 0) >= 0 ? lu.No() : 0;
}

void TGestNoPers::SupprimeNoPers(const AnsiString& identifiant, bool refuseZero)
{
    if (refuseZero && identifiant == "0")
        return;
    const TEltNoPers cle(identifiant);
    TEltNoPers lu;
    const int32_t i = RechercheDicoth(&lu, &cle, false, 0);
    if (i >= 0) {
        TEltNoPers vide;
        Supprime(i, &vide);
    }
}

int32_t TGestNoPers::CreerNoPers(const AnsiString& identifiant)
{
    TEltNoPers elt(identifiant, GetNbElt() + 1);
    TEltNoPers travail;
    AjouteClasse(&elt, &travail);
    return GetNbElt();
}

int32_t TGestNoPers::CreerNoPers(const AnsiString& identifiant, int32_t no)
{
    TEltNoPers elt(identifiant, no);
    TEltNoPers travail;
    return AjouteClasse(&elt, &travail);
}

int32_t TGestNoPers::ChercheNoPersEtCreer(const AnsiString& identifiant, bool refuseZero, bool generer)
{
    const bool zero = identifiant == "0";
    if (!generer && refuseZero && zero)
        return 0;
    if (generer && (zero || identifiant.IsEmpty())) {
        const AnsiString genere = AnsiString("~#") + AnsiString(std::to_string(compteurGeneres_)) + "#";
        ++compteurGeneres_;
        return CreerNoPers(genere);
    }
    const AnsiString sansArobase = EnleveCar(identifiant, '@');
    const TEltNoPers cle(sansArobase);
    TEltNoPers lu;
    return RechercheDicoth(&lu, &cle, false, 0) >= 0 ? lu.No() : CreerNoPers(sansArobase);
}
