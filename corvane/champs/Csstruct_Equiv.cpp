// Fields that stand for others: the five fixed equivalences of a set and the associated events of
// each event field, expanded in cascade or not.

#include "corvane/champs/Csstruct.h"

#include "corvane/CorvaneStrings.h"
#include "platform/Codepage.h"

namespace {

// The string-table text that follows a main field's label in an equivalence's display label.
constexpr int kTexteOuEquivalente = 7250;

// The labels of a '|' list, blanks separating too and quotes grouping as in any delimited text.
TStringList DecoupeAssocies(const AnsiString& associes)
{
    TStringList libelles;
    libelles.SetDelimiter(u'|');
    libelles.SetStrictDelimiter(false);
    libelles.SetDelimitedText(ToUnicode(associes));
    return libelles;
}

}  // namespace

void TEquivChpCs::Sauv(TStringList& lignes) const
{
    lignes.Add(ToUnicode(asLibelleEquiv));
    lignes.Add(ToUnicode(asChampPrincipal));
    lignes.Add(ToUnicode(asChampEquivalent));
}

void TEquivChpCs::Rest(const TStringList& lignes, int& position)
{
    if (position < 0 || position + 2 >= lignes.Count())
        return;
    asLibelleEquiv = ToAnsi(lignes[position].Trim());
    asChampPrincipal = ToAnsi(lignes[position + 1].Trim());
    asChampEquivalent = ToAnsi(lignes[position + 2].Trim());
    position += 2;
}

AnsiString TEquivChpCs::RetourneLibelleEcran(const TDefChpsCs& defs) const
{
    if (!asLibelleEquiv.IsEmpty())
        return asLibelleEquiv;
    return defs.RetourneLibelleEcran(asChampPrincipal) + LoadStrA(kTexteOuEquivalente);
}

int TChpCs::GetEquivalencesCascades(const TDefChpsCs& defs, TStringList& resultat, const TStringList& libelles,
                                    bool cascade)
{
    for (int i = 0; i < libelles.Count(); ++i) {
        const UnicodeString libelle = libelles[i];
        if (libelle.IsEmpty() || resultat.IndexOf(libelle) >= 0)
            continue;
        resultat.Add(libelle);
        if (!cascade)
            continue;
        if (const TChpCs* chp = defs.RechercheChampsInternePtr(ToAnsi(libelle), false))
            GetEquivalencesCascades(defs, resultat, DecoupeAssocies(chp->asEvenementsAssocies), cascade);
    }
    return libelles.Count();
}

std::unique_ptr<TStringList> TChpCs::GetEquivalences(const TDefChpsCs& defs, bool cascade) const
{
    if (asEvenementsAssocies.IsEmpty())
        return nullptr;
    auto resultat = std::make_unique<TStringList>();
    GetEquivalencesCascades(defs, *resultat, DecoupeAssocies(asEvenementsAssocies), cascade);
    return resultat;
}

int TDefChpsCs::GetEventAssociated(const UnicodeString& libelle, TStringList& resultat, bool cascade) const
{
    const TChpCs* chp = RechercheChampsInternePtr(ToAnsi(libelle), false);
    if (!chp)
        return 0;
    const std::unique_ptr<TStringList> equivalences = chp->GetEquivalences(*this, false);
    if (!equivalences)
        return 0;
    int nombre = 0;
    for (int i = 0; i < equivalences->Count(); ++i) {
        const UnicodeString associe = (*equivalences)[i];
        if (resultat.IndexOf(associe) >= 0)
            continue;
        resultat.Add(associe);
        nombre += cascade ? 1 + GetEventAssociated(associe, resultat, cascade) : 1;
    }
    return nombre;
}
