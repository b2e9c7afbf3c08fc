// Kinship tests over the recorded parents of the persons of a person file.
#include "corvane/index/FicPersons.h"

#include "corvane/personne/Person.h"
#include "ustrel/texte/G_bit.h"

#include <deque>
#include <memory>
#include <optional>

namespace {

// One side of the consanguinity walk: its ancestry is climbed breadth first, one person a turn.
class TAscendance {
public:
    TAscendance(TableBinaire& membres, int16_t ligne, int32_t depart, int32_t nbPers)
        : membres_(membres), ligne_(ligne), nbPers_(nbPers), file_{depart}
    {
    }

    bool Termine() const { return file_.empty(); }

    // The next person of this ancestry to read, marked as a member; none when the list is empty
    // or its head was met before.
    std::optional<int32_t> Suivant()
    {
        if (file_.empty())
            return std::nullopt;
        const int32_t no = file_.front();
        file_.pop_front();
        if (membres_.IsSet(no, ligne_))
            return std::nullopt;
        membres_.Set(no, ligne_);
        return no;
    }

    void AjouteParents(const TPerson& lue)
    {
        Ajoute(lue.Enreg.Pere.No);
        Ajoute(lue.Enreg.Mere.No);
    }

private:
    // A damaged link beyond the numbers of the genealogy is not followed: it could not be
    // marked, and a loop through it would never end.
    void Ajoute(int32_t parent)
    {
        if (parent > 0 && parent <= nbPers_)
            file_.push_back(parent);
    }

    TableBinaire& membres_;
    int16_t ligne_;
    int32_t nbPers_;
    std::deque<int32_t> file_;
};

}  // namespace

bool TFicPersons::IsPersonneEnConsanguinite(int32_t noPers1, int32_t noPers2)
{
    TableBinaire membres(NbPers, 2);
    membres.Raz(0);
    membres.Raz(1);
    TAscendance a(membres, 0, noPers1, NbPers);
    TAscendance b(membres, 1, noPers2, NbPers);
    auto lue = std::make_unique<TPerson>(this, -3);
    // The common member is looked for only every tenth turn: the test passes over all numbers.
    for (int tour = 0;;) {
        if (a.Termine() && b.Termine())
            return false;
        for (TAscendance* cote : {&a, &b})
            if (const std::optional<int32_t> no = cote->Suivant()) {
                LitPersonneParcours(*no, *lue);
                cote->AjouteParents(*lue);
            }
        tour = (tour + 1) % 10;
        if (tour != 0 && !(a.Termine() && b.Termine()))
            continue;
        for (int32_t no = 0; no <= NbPers; ++no)
            if (membres.IsSet(no, 0) && membres.IsSet(no, 1))
                return true;
    }
}

bool TFicPersons::EstDansAscendanceAgnatique(int32_t cherche, int32_t depart, int profondeur)
{
    auto lue = std::make_unique<TPerson>(this, -3);
    for (; profondeur > 0 && depart != 0 && cherche != 0; --profondeur) {
        if (depart == cherche)
            return true;
        LitPersonneParcours(depart, *lue);
        depart = lue->Enreg.Pere.No != 0 ? lue->Enreg.Pere.No : lue->Enreg.Mere.No;
    }
    return false;
}
