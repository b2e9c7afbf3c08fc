// A person's surname, first names and sex as boxes, sheets, lists, index keys and searches write
// them: one element of the names, the usual first name, the years or the place of birth after
// them, the names with their equivalents.
#include "corvane/personne/Person.h"

#include "corvane/fichier/Gest_fic.h"
#include "corvane/fichier/StylesValeurs.h"
#include "corvane/index/TabNomEquiv.h"
#include "platform/Codepage.h"
#include "platform/Collation.h"

namespace {

// Styles 61 to 65 write initials: they begin after the particle.
bool StyleInitiales(TChampBase::TStyle style) { return style >= 61 && style <= 65; }

QStringList Elements(const char16_t* texte, QChar separateur, Qt::SplitBehavior vides)
{
    return UnicodeString(texte).q().split(separateur, vides);
}

// Element n (1-based), empty when there is none.
UnicodeString Element(const QStringList& elements, int n)
{
    return n >= 1 && n <= elements.size() ? UnicodeString(elements[n - 1]) : UnicodeString();
}

UnicodeString AjusteCasse(const UnicodeString& texte, TChampBase::TCasse casse)
{
    if (casse == TChampBase::caMajuscules)
        return AnsiUpperCase(texte);
    if (casse == 1)
        return texte.q().toLower();
    return texte;
}

UnicodeString Finit(const UnicodeString& texte, TChampBase::TStyle style, TChampBase::TCasse casse)
{
    return AjusteCasse(AjusteStyleTexte(texte.Trim(), style), casse);
}

UnicodeString Annee(const TEvenement::TEnreg& even) { return ToUnicode(ChargeDate(even.Date, false, 1, false, true, false)); }

// "o" and the year of birth, " +" and the year of death, trimmed; empty without either.
// The events load on first use; the person itself does not change.
TPerson& AvecEvenements(const TPerson& p) { return const_cast<TPerson&>(p); }

UnicodeString AnneesVie(const TPerson& personne)
{
    TPerson& p = AvecEvenements(personne);
    TEvenement::TEnreg naissance, deces;
    UnicodeString texte;
    if (p.RetEvenNaissance(&naissance, nullptr, false) != 0)
        texte += u"o" + Annee(naissance);
    if (p.RetEvenDeces(&deces, nullptr, false) != 0)
        texte += u" +" + Annee(deces);
    return texte.Trim();
}

UnicodeString Entre(const UnicodeString& texte) { return texte.IsEmpty() ? texte : u" (" + texte + u")"; }

UnicodeString Equivalents(const TPerson& p, const UnicodeString& noms, bool nom)
{
    TGestFichier* gest = p.Genealogie();
    if (!gest || !gest->TabNomEquiv)
        return noms;
    int nombre = 0;
    return gest->TabNomEquiv->GetNomEquiv(noms, nombre, nom);
}

}  // namespace

UnicodeString TPerson::ChargeNom(TChampBase::TSousChamps sousChamp, TChampBase::TStyle style,
                                 TChampBase::TCasse casse, bool sansParticule, const AnsiString&) const
{
    const UnicodeString nom(Enreg.Nom);
    const QStringList elements = Elements(Enreg.Nom, u';', Qt::KeepEmptyParts);
    UnicodeString premiere;
    UnicodeString seconde;
    switch (sousChamp) {
    case 1:
        premiere = nom;
        break;
    case 2:
    case 3:
        premiere = Element(elements, sousChamp - 1);
        break;
    case 4:
        premiere = Element(elements, static_cast<int>(elements.size()));
        break;
    case 5:
        premiere = Element(elements, 2).IsEmpty() ? Element(elements, 1) : Element(elements, 2);
        break;
    case 6:
        premiere = Equivalents(*this, nom, true);
        break;
    case 7:
    case 8:
        premiere = nom;
        seconde = u" " + ChargePrenom(TChampBase::scNomComplet, -1, casse).Trim();
        if (sousChamp == 8)
            seconde += Entre(AnneesVie(*this));
        break;
    case 9:
        // The notices index does not picture names yet.
        return UnicodeString();
    default:
        return UnicodeString();
    }
    if (seconde.Trim().IsEmpty())
        seconde = UnicodeString();
    if (sansParticule || StyleInitiales(style))
        premiere = AjusteStyleTexte(premiere.Trim(), TChampBase::stSansParticule);
    return Finit(premiere, style, casse) + seconde;
}

UnicodeString TPerson::ChargePrenom(TChampBase::TSousChamps sousChamp, TChampBase::TStyle style,
                                    TChampBase::TCasse casse) const
{
    const UnicodeString prenoms(Enreg.Prenoms);
    const QStringList elements = Elements(Enreg.Prenoms, u' ', Qt::SkipEmptyParts);
    const int usuel = Enreg.OrdrePU;
    UnicodeString premiere;
    UnicodeString seconde;
    switch (sousChamp) {
    case 1:
        premiere = prenoms;
        break;
    case 2:
    case 3:
        premiere = Element(elements, sousChamp - 1);
        break;
    case 4:
        premiere = Element(elements, static_cast<int>(elements.size()));
        break;
    case 6:
        premiere = Equivalents(*this, prenoms, false);
        break;
    case 10:
        premiere = Element(elements, usuel);
        break;
    case 11:
    case 12:
        for (int i = 1; i <= elements.size(); ++i)
            if (sousChamp == 11 ? i < usuel : i > usuel)
                premiere += Element(elements, i) + u" ";
        break;
    case 13:
        premiere = Element(elements, usuel >= 1 ? usuel : 1);
        break;
    case 14:
        premiere = ToUnicode(ToAnsi(prenoms));
        seconde = Entre(AnneesVie(*this));
        break;
    case 15: {
        premiere = ToUnicode(ToAnsi(prenoms));
        TEvenement::TEnreg naissance;
        TGestFichier* gest = Genealogie();
        if (AvecEvenements(*this).RetEvenNaissance(&naissance, nullptr, false) != 0) {
            const UnicodeString lieu = gest ? gest->ChargeLieu(naissance, 122, true) : UnicodeString();
            seconde = u" (o" + (Annee(naissance) + u" " + lieu).Trim() + u")";
        }
        break;
    }
    case 16:
        return (ChargePrenom(TChampBase::scNomComplet, -1, casse) + u" " +
                ChargeNom(TChampBase::scNomComplet, -1, casse, false))
            .Trim();
    default:
        return UnicodeString();
    }
    return Finit(premiere, style, casse) + seconde;
}

UnicodeString TPerson::ChargeNomPrenom(bool nomEnPremier, TChampBase::TSousChamps sousChampNom,
                                       TChampBase::TSousChamps sousChampPrenom, TChampBase::TStyle styleNom,
                                       TChampBase::TStyle stylePrenom, TChampBase::TCasse casse) const
{
    const UnicodeString nom = ChargeNom(sousChampNom, styleNom, casse);
    const UnicodeString prenoms = ChargePrenom(sousChampPrenom, stylePrenom, casse);
    const UnicodeString& premier = nomEnPremier ? nom : prenoms;
    const UnicodeString& second = nomEnPremier ? prenoms : nom;
    return premier.IsEmpty() ? second : premier + u" " + second;
}

AnsiString TPerson::ChargeSexe(TChampBase::TStyle style) const
{
    if (style == 100)
        return AnsiString(Enreg.Sexe);
    if (style != 101)
        return AnsiString();
    return ToAnsi(EstHomme() ? UnicodeString(u"Masculin") : EstFemme() ? UnicodeString(u"Féminin") : UnicodeString(u"Inconnu"));
}
