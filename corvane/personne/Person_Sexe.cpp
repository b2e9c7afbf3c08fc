// A change of sex and what follows it: fathers and mothers are told apart only by the children's
// links, so the children whose father is a woman or whose mother is a man have their links
// swapped, and spouses of the same sex may change sex with the person, union after union.
#include "corvane/personne/Person.h"

#include "corvane/CorvaneStrings.h"
#include "ustrel/systeme/Mymsgdialog.h"

#include <algorithm>

namespace {

int CompteEnfants(const TPerson& p)
{
    return static_cast<int>(std::count_if(std::begin(p.Enreg.Enfants), std::end(p.Enreg.Enfants),
                                          [](const TLienPers& e) { return e.No != 0; }));
}

char SexeInverse(char sexe) { return sexe == 'M' ? 'F' : sexe == 'F' ? 'M' : sexe; }

}  // namespace

bool TPerson::IsCouplesHomosexuel() const
{
    if (!EstHomme() && !EstFemme())
        return false;
    const int n = CompteNbConjoint();
    for (int i = 0; i < n; ++i)
        if (TPerson(FicPers, Enreg.Conjoints[i].No).Enreg.Sexe == Enreg.Sexe)
            return true;
    return false;
}

bool TPerson::InverserPereEtMereDesEnfants(std::set<int32_t>* enfantsFaits)
{
    bool change = false;
    const int n = CompteEnfants(*this);
    for (int i = 0; i < n; ++i) {
        const int32_t no = Enreg.Enfants[i].No;
        if (enfantsFaits->count(no))
            continue;
        TPerson enfant(FicPers, no);
        const TPerson mere(FicPers, enfant.Enreg.Mere.No);
        const TPerson pere(FicPers, enfant.Enreg.Pere.No);
        if ((mere.EstHomme() && !pere.EstHomme()) || (pere.EstFemme() && !mere.EstFemme())) {
            std::swap(enfant.Enreg.Pere, enfant.Enreg.Mere);
            enfantsFaits->insert(no);
            enfant.Enregistrement(-3);
            change = true;
        }
    }
    return change;
}

void TPerson::InverserSexeConjoints(std::set<int32_t>* conjointsFaits, std::set<int32_t>* enfantsFaits)
{
    const int n = CompteNbConjoint();
    for (int i = 0; i < n; ++i) {
        const int32_t no = Enreg.Conjoints[i].No;
        if (conjointsFaits->count(no))
            continue;
        TPerson conjoint(FicPers, no);
        conjoint.Enreg.Sexe = SexeInverse(conjoint.Enreg.Sexe);
        conjointsFaits->insert(no);
        conjoint.Enregistrement(-3);
        conjoint.InverserSexeConjoints(conjointsFaits, enfantsFaits);
        conjoint.InverserPereEtMereDesEnfants(enfantsFaits);
    }
}

bool TPerson::GestionCoupleHomoSexuel(char sexeAvant, int* reponse)
{
    std::set<int32_t> enfantsFaits;
    if (!IsCouplesHomosexuel()) {
        Enregistrement(-3);
        return InverserPereEtMereDesEnfants(&enfantsFaits);
    }
    const int choix = MyMessageDlg(LoadStr(6202), mtConfirmation, TMsgDlgButtons(mbYes) | mbNo | mbCancel);
    if (choix == mrCancel) {
        Enreg.Sexe = sexeAvant;
    } else {
        std::set<int32_t> conjointsFaits{NoPers};
        Enregistrement(-3);
        InverserPereEtMereDesEnfants(&enfantsFaits);
        if (choix == mrYes)
            InverserSexeConjoints(&conjointsFaits, &enfantsFaits);
    }
    Enregistrement(-3);
    if (reponse)
        *reponse = choix;
    return choix != mrCancel;
}
