#include "quorlane/saisie/Gestionliste.h"

UnicodeString TexteObjet(const TObject* objet)
{
    const auto* texte = dynamic_cast<const TObjetTexte*>(objet);
    return texte ? texte->ToString() : UnicodeString();
}

TGestionListe::~TGestionListe() = default;

bool TGestionListe::SuppressionAutorisee() { return true; }
void TGestionListe::EnregistrementListes(UnicodeString) {}
void TGestionListe::ChargementListes(UnicodeString) {}
int TGestionListe::RetourneTag(int index) { return index; }

bool TGestionListe::RechercheBDDAsync(TStrings*, UnicodeString, UnicodeString, int, bool, TFinRecherche)
{
    return false;
}

void TGestionListe::AnnuleRechercheBDDAsync() {}
void TGestionListe::MemoriserLieuPreResolu(UnicodeString, TObject*) {}
void TGestionListe::MemoriserLieuPreResoluDepuisListe(UnicodeString, int, bool) {}
void TGestionListe::OublierLieuPreResolu() {}
int TGestionListe::IndiceListeGlobaleCommencantPar(UnicodeString) { return -1; }
UnicodeString TGestionListe::ExtraireVilleSeule(UnicodeString place) { return ExtraireChamp(place, elfVille); }
bool TGestionListe::LieuPreResoluPour(UnicodeString) { return false; }
UnicodeString TGestionListe::LibelleVilleSeule(int, bool) { return {}; }
UnicodeString TGestionListe::LibelleVilleSeule(TObject*) { return {}; }
void TGestionListe::IgnorerRechercheBDDAsync() {}
void TGestionListe::RemonterEnTeteMRU(int) {}

UnicodeString TGestionListe::ExtraireCodePostal(UnicodeString place) { return ExtraireChamp(place, elfCodePostal); }

UnicodeString TGestionListe::ExtraireChamp(UnicodeString, ELieuField) { return {}; }
