// The simple fields of a person reached by label, by rank and by number: their texts, and the
// rows added and removed in memory.
#include "corvane/personne/Person.h"

#include "corvane/fichier/Gest_fic.h"
#include "corvane/personne/Person_Rangs.h"
#include "platform/Codepage.h"

using namespace rangs_personne;

namespace {

// A person has one data origin at most.
const AnsiString OrigineDonnee = "ORIGINE_DONNEE";

}  // namespace

int TPerson::GetNbChpsSimple()
{
    LectureComplementaireChpsSimple();
    return GetNbChpsSimpleBis();
}

void TPerson::InfoChpsSimple(const AnsiString& libelle, AnsiString& rangs, int coupleNo)
{
    LectureComplementaireChpsSimple();
    rangs = Rangs(ChpsSimples.get(), libelle, coupleNo);
}

int TPerson::ChpsSimpleNoEnreg(int32_t no, TChpsSimple::TEnreg* chps)
{
    LectureComplementaireChpsSimple();
    for (int i = 0; i < GetNbChpsSimpleBis(); ++i) {
        const TChpsSimpleTV& elt = *ChpsSimples->Lit(i);
        if (elt.No != no)
            continue;
        if (chps)
            *chps = elt.Enreg;
        return i + 1;
    }
    return -1;
}

bool TPerson::ChpsSimpleNo(int rang, TChpsSimple::TEnreg& chps)
{
    LectureComplementaireChpsSimple();
    return CopieNo(ChpsSimples, rang, chps);
}

bool TPerson::MajChpsSimpleNo(int rang, const TChpsSimple::TEnreg& chps)
{
    TChpsSimpleTV* elt = ElementNo(ChpsSimples, rang);
    if (elt)
        elt->Enreg = chps;
    return elt != nullptr;
}

bool TPerson::ChangeChpsSimpleTV(const TChpsSimpleTV& chps)
{
    LectureComplementaireChpsSimple();
    for (int i = 0; i < GetNbChpsSimpleBis(); ++i) {
        TChpsSimpleTV& elt = *ChpsSimples->Lit(i);
        if (elt.No == chps.No) {
            elt = chps;
            return true;
        }
    }
    return false;
}

int TPerson::AjoutChpsSimple(const TChpsSimple::TEnreg& chps, int32_t no)
{
    LectureComplementaireChpsSimple();
    if (!ChpsSimples)
        NouvelleFicheComplementaireChpsSimple();
    // A load keeps a hundred fields: a row beyond them would be lost at the next load.
    if (GetNbChpsSimpleBis() >= NbLiens)
        return -1;
    if (chps.IsLibelleChamps(OrigineDonnee) && PremierIndex(ChpsSimples.get(), OrigineDonnee) != -1)
        return -1;
    const int dernier = DernierIndex(ChpsSimples.get(), chps.LibelleChamps);
    const int index = dernier == -1 ? GetNbChpsSimpleBis() : dernier + 1;
    const TChpsSimpleTV elt(&chps, no, 0);
    return ChpsSimples->Insere(index, elt, elt) + 1;
}

void TPerson::AjoutChpsSimpleViergeImmediatDisque(const AnsiString& libelle, int coupleNo)
{
    TGestFichier* gest = Gest ? Gest : GenealogieCourante();
    TChpsSimple chps(gest ? gest->FicChpsSimple.get() : nullptr, 0);
    chps.Enreg.SetLibelleChamps(libelle);
    chps.Enreg.NoPersA = NoPers;
    if (coupleNo >= 1 && coupleNo <= NbConjoints)
        chps.Enreg.NoPersB = Enreg.Conjoints[coupleNo - 1].No;
    const int rang = AjoutChpsSimple(chps.Enreg, 0);
    if (rang == -1)
        return;
    TChpsSimpleTV& elt = *ChpsSimples->Lit(rang - 1);
    elt.RangConjoint = chps.Enreg.NoPersB ? coupleNo : 0;
    if (!chps.Owner)
        return;
    chps.Enregistrement(0, nullptr, -1, -1);
    elt.No = chps.No;
}

void TPerson::SupprChpsSimpleNo(int rang, bool enregistrer)
{
    if (ChpsSimples && rang >= 1)
        ChpsSimples->Supprime(rang - 1, TChpsSimpleTV());
    if (enregistrer)
        Enregistrement(-3);
}

void TPerson::SupprChampsMatchLibelle(const AnsiString& libelle)
{
    for (int i = GetNbChpsSimpleBis() - 1; i >= 0; --i)
        if (ChpsSimples->Lit(i)->Enreg.IsLibelleChamps(libelle))
            ChpsSimples->Supprime(i, TChpsSimpleTV());
}

UnicodeString TPerson::ChargePremChpsSimple(const AnsiString& libelle)
{
    LectureComplementaireChpsSimple();
    const int i = PremierIndex(ChpsSimples.get(), libelle);
    return i == -1 ? UnicodeString() : ChpsSimples->Lit(i)->Enreg.Donnee;
}

UnicodeString TPerson::ChargeDernChpsSimple(const AnsiString& libelle)
{
    LectureComplementaireChpsSimple();
    const int i = DernierIndex(ChpsSimples.get(), libelle);
    return i == -1 ? UnicodeString() : ChpsSimples->Lit(i)->Enreg.Donnee;
}

UnicodeString TPerson::ChargeChpsSimple(const AnsiString& libelle)
{
    LectureComplementaireChpsSimple();
    UnicodeString texte;
    for (int i = 0; i < GetNbChpsSimpleBis(); ++i) {
        const TChpsSimple::TEnreg& chps = ChpsSimples->Lit(i)->Enreg;
        const UnicodeString valeur = chps.Donnee.Trim();
        if (!chps.IsLibelleChamps(libelle) || valeur.IsEmpty())
            continue;
        if (!texte.IsEmpty())
            texte += u", ";
        texte += valeur;
    }
    return texte;
}

AnsiString TPerson::ChargeDDNotif() { return ToAnsi(ChargePremChpsSimple("DDNOTIF")); }
