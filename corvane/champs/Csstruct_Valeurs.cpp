// A field's value in a person: read from, and written into, the person's names, sex, simple
// fields or events, by the definition's type.
#include "corvane/champs/Csstruct.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/donnees/PrenomUsuel.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/personne/Person.h"
#include "platform/Codepage.h"

namespace {

// The rank to write: the one given, else the only one of the label and couple number, the field
// first added when the person has none and it may be; -1 when there are several.
int RangAEcrire(TPerson& personne, int rang, const AnsiString& libelle, int couple, bool creer,
                void (TPerson::*info)(const AnsiString&, AnsiString&, int),
                void (TPerson::*ajout)(const AnsiString&, int))
{
    if (rang != -1)
        return rang;
    AnsiString rangs;
    (personne.*info)(libelle, rangs, couple);
    if (rangs.IsEmpty() && creer) {
        (personne.*ajout)(libelle, couple);
        (personne.*info)(libelle, rangs, couple);
    }
    return rangs.Length() == 1 ? static_cast<unsigned char>(rangs[1]) : -1;
}

// The kinds kept in a simple field of the person: the simple fields and the creation date.
bool DansChpsSimple(const TChpCs& chp)
{
    return chp.IsSimple() || chp.TypeChamp == TChpCs::tcDCF;
}

}  // namespace

void TChpCs::GetDonPerson(TPerson& personne, UnicodeString& texte, TChampBase::TSousChamps sousChamp, long,
                          int rang) const
{
    switch (TypeChamp) {
    case tcNom:
        texte = UnicodeString(personne.Enreg.Nom);
        break;
    case tcPrenom:
        texte = NoCotePrenomUsuel(
            personne.ChargePrenom(TChampBase::scNomComplet, TChampBase::stNormal, TChampBase::caSaisie),
            personne.Enreg.OrdrePU);
        break;
    case tcSexe:
        texte = ToUnicode(AnsiString(personne.Enreg.Sexe));
        break;
    default:
        if (rang == -1)
            break;
        if (DansChpsSimple(*this)) {
            TChpsSimple::TEnreg chps;
            if (personne.ChpsSimpleNo(rang, chps))
                chps.Get(this, sousChamp, texte);
        } else if (IsEvenement()) {
            TEvenement::TEnreg even;
            if (personne.EvenNo(rang, even))
                even.Get(this, sousChamp, texte);
        }
        break;
    }
}

void TChpCs::MajPerson(TPerson& personne, const UnicodeString& valeur, TChampBase::TSousChamps sousChamp,
                       long coupleNo, int rang, bool sauve, const UnicodeString& donnee) const
{
    const int couple = IsLiaisonCouple() ? static_cast<int>(coupleNo) : 0;
    switch (TypeChamp) {
    case tcNom:
        personne.SetNom(valeur);
        break;
    case tcPrenom: {
        UnicodeString prenoms = valeur;
        personne.Enreg.OrdrePU = static_cast<uint8_t>(CoteNoPrenomUsuel(prenoms));
        personne.SetPrenoms(prenoms);
        break;
    }
    case tcSexe:
        if (!valeur.IsEmpty())
            personne.SetSexe(ToAnsi(valeur.SubString(1, 1))[1]);
        break;
    default:
        // Both lists are loaded before either changes: the person is written with both.
        if (DansChpsSimple(*this) || IsEvenement())
            personne.LectureComplementaire(0, false);
        if (DansChpsSimple(*this)) {
            const bool creer = !(TypeChamp == tcCPB && valeur == ToUnicode(GetValParDefaut()));
            rang = RangAEcrire(personne, rang, asLibelleInterne, couple, creer, &TPerson::InfoChpsSimple,
                               &TPerson::AjoutChpsSimpleViergeImmediatDisque);
            TChpsSimple::TEnreg chps;
            if (rang != -1 && personne.ChpsSimpleNo(rang, chps)) {
                chps.Set(this, sousChamp, valeur);
                personne.MajChpsSimpleNo(rang, chps);
            }
        } else if (IsEvenement()) {
            const bool creer = !(IsLiaisonCouple() && couple == 0);
            rang = RangAEcrire(personne, rang, asLibelleInterne, couple, creer, &TPerson::InfoEven,
                               &TPerson::AjoutEvenVierge);
            TEvenement::TEnreg even;
            if (rang != -1 && personne.EvenNo(rang, even)) {
                even.Set(this, sousChamp, valeur);
                if (!donnee.IsEmpty())
                    even.SetDonnee(donnee);
                personne.MajEvenNo(rang, even);
            }
        }
        break;
    }
    if (sauve)
        personne.Enregistrement(-3);
}
