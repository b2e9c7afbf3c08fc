// The place of an event written in each place display style of boxes, lists and documents.
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"

#include "platform/Collation.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QStringList>

namespace {

// A, B: ", " only between two non-empty parts.
UnicodeString Virg(const UnicodeString& a, const UnicodeString& b)
{
    if (a.IsEmpty())
        return b;
    return b.IsEmpty() ? a : a + u", " + b;
}

template <class... T>
UnicodeString Virg(const UnicodeString& a, const UnicodeString& b, const T&... suite)
{
    return Virg(Virg(a, b), suite...);
}

// A (B): the blank before the parenthesis depends on the town, whatever A is.
UnicodeString Par(const UnicodeString& a, const UnicodeString& b, const UnicodeString& commune)
{
    if (b.IsEmpty())
        return a;
    return a + (commune.IsEmpty() ? u"(" : u" (") + b + u")";
}

// A ,, B ,, C: every ", " kept, even around empty parts.
UnicodeString Joint(std::initializer_list<UnicodeString> parts)
{
    QStringList l;
    for (const UnicodeString& p : parts)
        l << p.q();
    return l.join(QStringLiteral(", "));
}

UnicodeString SansVirgule(const UnicodeString& texte)
{
    return EnleveCar(texte, u',');
}

// The text as typed or imported, on one line, its pieces trimmed.
UnicodeString UneLigne(const UnicodeString& texte)
{
    QString t = texte.q();
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    const QChar sep = t.contains(u';') ? u';' : u',';
    QStringList pieces;
    for (const QString& p : t.split(sep)) {
        const QString piece = p.trimmed();
        if (!piece.isEmpty())
            pieces << piece;
    }
    return pieces.join(sep == u';' ? QStringLiteral(" ; ") : QStringLiteral(", "));
}

// The county code, unless it is the default one.
UnicodeString SansDepParDefaut(const UnicodeString& texte, const UnicodeString& codeDep)
{
    return !asDepParDefaut.IsEmpty() && codeDep.Pos(asDepParDefaut) == 1 ? UnicodeString() : texte;
}

// Longitude ; latitude of the place and lieu-dit, as the genealogy's database holds them. Place
// numbers belong to one genealogy, so the coordinates are read in that genealogy's own database.
UnicodeString Coordonnees(TModuleBDD* bdd, const TEvenement::TEnreg& even)
{
    UnicodeString latitude;
    UnicodeString longitude;
    if (bdd)
        bdd->GetCoordonneeGPS(even.Lieu, even.LieuDit, latitude, longitude);
    if (longitude.IsEmpty() || latitude.IsEmpty())
        return longitude + latitude;
    return longitude + u" ; " + latitude;
}

}  // namespace

UnicodeString TGestFichier::GetPaysAffiche(const UnicodeString& pays, const UnicodeString& codePays) const
{
    (void)codePays;  // compared through the place manager's country codes, not loaded here
    const UnicodeString p = pays.Trim();
    const UnicodeString defaut = asPaysParDefaut.Trim();
    if (p.IsEmpty() || defaut.IsEmpty())
        return p;
    if (UpperANSIChaineAS(p, 2) == UpperANSIChaineAS(defaut, 2))
        return UnicodeString();
    return p;
}

UnicodeString TGestFichier::GetLieuAbrg(const UnicodeString& commune, const UnicodeString& code,
                                        const UnicodeString& pays, int longueur, const UnicodeString& codePays) const
{
    UnicodeString partiePays = GetPaysAffiche(pays, codePays);
    if (!partiePays.IsEmpty() && (!commune.IsEmpty() || !code.IsEmpty()))
        partiePays = UnicodeString(u", ") + partiePays;
    const UnicodeString partieCode = !commune.IsEmpty() && !code.IsEmpty() ? UnicodeString(u", ") + code : code;
    if (commune.IsEmpty())
        return partieCode + partiePays;
    if (longueur == 0)
        return commune + partieCode + partiePays;
    if (longueur == 15 || longueur == 20 || longueur == 30)
        return GetResumCommune(commune, longueur - partieCode.Length()) + partieCode + partiePays;
    return UnicodeString();
}

UnicodeString TGestFichier::ChargeLieu(const TEvenement::TEnreg& even, int style, bool avecLieuDit) const
{
    if (even.Lieu == 0 && even.LieuDit.IsEmpty())
        return UnicodeString();
    TFicheLieu fiche(FicLieux.get(), -1);
    if (even.Lieu != 0)
        fiche.Lecture(even.Lieu);
    const SLieuData& l = fiche.Lieu;

    const UnicodeString& T = l.Commune;
    const UnicodeString& D = l.Departement;
    const UnicodeString& DC = l.CodeDepartement;
    const UnicodeString CP = l.CodePostal.Trim();
    const UnicodeString CO = l.CodeOfficiel.Trim();
    // The place code: the official code, else the postcode.
    const UnicodeString C = CO.IsEmpty() ? CP : CO;
    const UnicodeString CB = !CO.IsEmpty() ? CO : !CP.IsEmpty() ? CP : DC.Trim();
    const UnicodeString& SR = l.SousRegion;
    const UnicodeString& P0 = l.Pays;
    const UnicodeString& PC = l.CodePays;
    const UnicodeString P = GetPaysAffiche(P0, PC);
    const UnicodeString L = avecLieuDit ? even.LieuDit : UnicodeString();
    const UnicodeString Lp = SansVirgule(L);
    const UnicodeString Dp = SansVirgule(D);

    switch (style) {
    case 120: return T;
    case 121: return D;
    case 122: return Virg(T, DC);
    case 123: return Virg(T, D);
    case 124: return Par(T, DC, T);
    case 125: return (DC.IsEmpty() ? UnicodeString() : UnicodeString(u"(") + DC + u")") + (T.IsEmpty() ? u"" : u" ") + T;
    case 126: return Virg(DC, T);
    case 127: return Virg(T, C);
    case 128: return Virg(C, T);
    case 129: return Virg(T, DC, L);
    case 130: return Par(T, DC, T) + (!T.IsEmpty() && !L.IsEmpty() ? u", " : u"") + L;
    case 131: return Virg(DC, T, L);
    case 132: return Virg(P, C, T);
    case 133: return Virg(P, SR, T, L);
    case 134: return Virg(P, T, C, L);
    case 135: return ConstuitChnLieuPointVirgule(T, C, SR, P);
    case 136: return Par(T, D, T) + (P.IsEmpty() ? UnicodeString() : UnicodeString(u"(") + P + u")");
    case 137: return Virg(Par(T, DC, T), P, L);
    case 138: return SR;
    case 139: return Virg(T, D, SR, P);
    case 140: return Virg(T, D, SR, P, L);
    case 141: return Joint({DC, T, L});
    case 142: return Joint({DC, T, Lp, Dp});
    case 143: return Virg(Par(T, C, T), P, L);
    case 144: return Virg(L, Par(T, C, T), SR, P);
    case 145: return Joint({L, T, C, P0});
    case 146: return Joint({Lp, T, C, Dp, SR, P0});
    case 147: return ToUpperNonAccEtSansBlanc(P0 + T + C, 50);
    case 149: return Joint({Lp, T, C, SR, P0});
    case 150: return Joint({T, C, SR, P0, Lp});
    case 151: return Joint({T, C, Dp, SR, P0, Lp});
    case 230: return Virg(T, C, SR, P);
    case 231: return Virg(Par(T, SR, T), L);
    case 232: return Virg(L, T, D, P);
    case 233: return P0;
    case 250: return GetLieuAbrg(T, DC, P, 0, PC);
    case 251: return GetLieuAbrg(T, DC, P, 15, PC);
    case 252: return GetLieuAbrg(T, DC, P, 20, PC);
    case 253: return GetLieuAbrg(T, DC, P, 30, PC);
    case 254: return GetLieuAbrgPar(T, DC, 10);
    case 255: return Virg(Par(T, SansDepParDefaut(DC, DC), T), P);
    case 256: return Virg(T, L);
    case 257: return Coordonnees(ModuleBDD, even);
    case 258: {
        // Without the place manager's configuration by country, the positional form.
        const UnicodeString texte = ConstuitChnLieuPointVirgule(T, C, SR, P0);
        if (L.IsEmpty())
            return texte;
        return texte.IsEmpty() ? L : texte + GetSepAff() + L;
    }
    case 270: return GetLieuAbrg(T, CP, P, 0, PC);
    case 271: return GetLieuAbrg(T, CB, P, 0, PC);
    case 272: return Par(T, CB, T);
    case 273: return Virg(T, D, l.Region.Trim(), SR, P);
    case 274: return Virg(T, SansDepParDefaut(DC, DC), P);
    case 275: return Virg(T, SansDepParDefaut(D, DC), P);
    case 276: return UneLigne(l.DonneeOrigine);
    default: return UnicodeString();
    }
}
