// The simple fields of a person reached by label, by rank and by number: their texts, and the
// rows added and removed in memory.
#include "corvane/personne/Person.h"

#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/fichier/StylesValeurs.h"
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

bool TPerson::InfoChpsSimpleEnreg(const AnsiString& libelle, std::vector<long>& nos, int coupleNo)
{
    AnsiString rangs;
    InfoChpsSimple(libelle, rangs, coupleNo);
    nos = ChpsSimples ? Numeros(*ChpsSimples, rangs) : std::vector<long>();
    return !nos.empty();
}

AnsiString TPerson::CalcPosChampsChpSimple(const std::vector<long>& nos)
{
    LectureComplementaireChpsSimple();
    return Positions(ChpsSimples.get(), nos);
}

int TPerson::ChpsSimpleNoEnreg(int32_t no, TChpsSimple::TEnreg* chps)
{
    LectureComplementaireChpsSimple();
    const int i = IndexNo(ChpsSimples.get(), no);
    if (i != -1 && chps)
        *chps = ChpsSimples->Lit(i)->Enreg;
    return i == -1 ? -1 : i + 1;
}

bool TPerson::ChpsSimpleNo(int rang, TChpsSimple::TEnreg& chps)
{
    LectureComplementaireChpsSimple();
    return CopieNo(ChpsSimples, rang, chps);
}

AnsiString TPerson::ResumChpsSimpleNo(int rang, TChpsSimple::TEnreg* chps, const TChpCs** definition,
                                     bool avecLibelle, bool sansRepli, bool resume)
{
    TGestFichier* gest = Genealogie();
    TChpsSimple travail(gest ? gest->FicChpsSimple.get() : nullptr, 0);
    ChpsSimpleNo(rang, travail.Enreg);
    if (chps)
        *chps = travail.Enreg;
    const TChpCs* local = nullptr;
    const TChpCs** def = definition ? definition : avecLibelle ? &local : nullptr;
    const AnsiString texte = travail.ResumeChpsSimple(def, resume);
    const TChpCs* trouvee = def ? *def : nullptr;
    if (avecLibelle && trouvee && (!texte.IsEmpty() || !sansRepli))
        return trouvee->asLibelleEcran + " : " + texte;
    if (!sansRepli && texte.IsEmpty() && !trouvee)
        return travail.Enreg.LibelleChamps;
    return texte;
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

int TPerson::AjoutChpsSimpleVierge(const AnsiString& libelle, int32_t autre)
{
    TChpsSimple::TEnreg chps;
    chps.SetLibelleChamps(libelle);
    chps.NoPersA = NoPers;
    chps.NoPersB = autre;
    return AjoutChpsSimple(chps, 0);
}

void TPerson::AjoutChpsSimpleViergeImmediatDisque(const AnsiString& libelle, int coupleNo)
{
    TGestFichier* gest = Genealogie();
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

AnsiString TPerson::ChargeDCFDDMF(const AnsiString& libelle, bool formate, TChampBase::TStyle style)
{
    const AnsiString texte = ToAnsi(ChargePremChpsSimple(libelle));
    if (!formate || texte.IsEmpty() || style == -1)
        return texte;
    return ChargeDate(TDateZK('G', texte), false, style, false, true, false);
}

AnsiString TPerson::ChargeDDNotif() { return ToAnsi(ChargePremChpsSimple("DDNOTIF")); }
