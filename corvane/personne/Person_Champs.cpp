// The person as field definitions see it: its names and sex, and its events and simple fields
// reached by rank in the loaded lists.
#include "corvane/personne/Person.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "ustrel/texte/Bo_chn1.h"

#include <algorithm>

namespace {

UnicodeString AjusteNom(UnicodeString texte, TChampBase::TStyle style, TChampBase::TCasse casse)
{
    if (style == TChampBase::stSansParticule)
        texte = PasseParticule(texte.Trim());
    return casse == TChampBase::caMajuscules ? texte.UpperCase() : texte;
}

// The ranks of the elements of the label and couple number, as character codes.
template <class T>
void Rangs(const TVectorTV<T>* liste, const AnsiString& libelle, int coupleNo, AnsiString& rangs)
{
    rangs = AnsiString();
    if (!liste)
        return;
    for (int i = 0; i < liste->GetNbElt() && i < 255; ++i) {
        const T& elt = *liste->Lit(i);
        if (elt.Enreg.IsLibelleChamps(libelle) && elt.RangConjoint == coupleNo)
            rangs += static_cast<char>(i + 1);
    }
}

template <class T>
T* ElementNo(const std::unique_ptr<TVectorTV<T>>& liste, int rang)
{
    return liste ? liste->Lit(rang - 1) : nullptr;
}

}  // namespace

UnicodeString TPerson::ChargeNom(TChampBase::TSousChamps, TChampBase::TStyle style, TChampBase::TCasse casse) const
{
    return AjusteNom(UnicodeString(Enreg.Nom), style, casse);
}

UnicodeString TPerson::ChargePrenom(TChampBase::TSousChamps, TChampBase::TStyle style, TChampBase::TCasse casse) const
{
    return AjusteNom(UnicodeString(Enreg.Prenoms), style, casse);
}

UnicodeString TPerson::ChargeNomPrenom(bool nomEnPremier, TChampBase::TSousChamps sousChampNom,
                                       TChampBase::TSousChamps sousChampPrenom, TChampBase::TStyle styleNom,
                                       TChampBase::TStyle stylePrenom, TChampBase::TCasse casse) const
{
    const UnicodeString nom = ChargeNom(sousChampNom, styleNom, casse);
    const UnicodeString prenoms = ChargePrenom(sousChampPrenom, stylePrenom, casse);
    return (nomEnPremier ? nom + u" " + prenoms : prenoms + u" " + nom).Trim();
}

void TPerson::InfoEven(const AnsiString& libelle, AnsiString& rangs, int coupleNo)
{
    LectureComplementaireEvenement(0, false);
    Rangs(Evenements.get(), libelle, coupleNo, rangs);
}

void TPerson::InfoChpsSimple(const AnsiString& libelle, AnsiString& rangs, int coupleNo)
{
    LectureComplementaireChpsSimple();
    Rangs(ChpsSimples.get(), libelle, coupleNo, rangs);
}

bool TPerson::EvenNo(int rang, TEvenement::TEnreg& even)
{
    LectureComplementaireEvenement(0, false);
    const TEvenementTV* elt = ElementNo(Evenements, rang);
    if (elt)
        even = elt->Enreg;
    return elt != nullptr;
}

bool TPerson::ChpsSimpleNo(int rang, TChpsSimple::TEnreg& chps)
{
    LectureComplementaireChpsSimple();
    const TChpsSimpleTV* elt = ElementNo(ChpsSimples, rang);
    if (elt)
        chps = elt->Enreg;
    return elt != nullptr;
}

bool TPerson::MajEvenNo(int rang, const TEvenement::TEnreg& even)
{
    TEvenementTV* elt = ElementNo(Evenements, rang);
    if (elt)
        elt->Enreg = even;
    return elt != nullptr;
}

bool TPerson::MajChpsSimpleNo(int rang, const TChpsSimple::TEnreg& chps)
{
    TChpsSimpleTV* elt = ElementNo(ChpsSimples, rang);
    if (elt)
        elt->Enreg = chps;
    return elt != nullptr;
}

void TPerson::AjoutEvenVierge(const AnsiString& libelle, int coupleNo)
{
    LectureComplementaireEvenement(0, false);
    TGestFichier* gest = Genealogie();
    TEvenement even(gest ? gest->FicEvens.get() : nullptr, 0);
    even.Enreg.SetLoaded();
    even.Enreg.SetLibelleChamps(libelle);
    even.Enreg.NoPersA = NoPers;
    if (coupleNo >= 1 && coupleNo <= NbConjoints)
        even.Enreg.NoPersB = Enreg.Conjoints[coupleNo - 1].No;
    bool filtre = false;
    AddEvenInTV(even, 0, -1, filtre);
}

void TPerson::AjoutChpsSimpleViergeImmediatDisque(const AnsiString& libelle, int coupleNo)
{
    LectureComplementaireChpsSimple();
    TGestFichier* gest = Genealogie();
    TChpsSimple chps(gest ? gest->FicChpsSimple.get() : nullptr, 0);
    chps.Enreg.SetLibelleChamps(libelle);
    chps.Enreg.NoPersA = NoPers;
    if (coupleNo >= 1 && coupleNo <= NbConjoints)
        chps.Enreg.NoPersB = Enreg.Conjoints[coupleNo - 1].No;
    if (chps.Owner)
        chps.Enregistrement(0, nullptr, -1, -1);
    else
        chps.No = 0;
    AddChpSimpleInTV(chps, -1);
}
