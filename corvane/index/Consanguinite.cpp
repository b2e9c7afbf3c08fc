#include "corvane/index/Consanguinite.h"

#include "corvane/index/LecturePersonne.h"
#include "corvane/personne/Person.h"
#include "ustrel/texte/G_bit.h"

#include <deque>
#include <memory>

namespace {

// One side of the consanguinity walk: its ancestry is climbed breadth first, one person a turn.
class TAscendance {
public:
    TAscendance(TGestFichier& gest, TableBinaire& membres, int16_t ligne, int32_t depart, int32_t nbPers)
        : gest_(gest), membres_(membres), ligne_(ligne), nbPers_(nbPers), file_{depart}
    {
    }

    bool Termine() const { return file_.empty(); }

    void Tour(TPerson& lue)
    {
        if (file_.empty())
            return;
        const int32_t no = file_.front();
        file_.pop_front();
        if (membres_.IsSet(no, ligne_))
            return;
        membres_.Set(no, ligne_);
        LitPersonne(gest_, no, lue);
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

    TGestFichier& gest_;
    TableBinaire& membres_;
    int16_t ligne_;
    int32_t nbPers_;
    std::deque<int32_t> file_;
};

}  // namespace

bool IsPersonneEnConsanguinite(TGestFichier& gest, int32_t noPers1, int32_t noPers2)
{
    const int32_t nbPers = NbPersGenealogie(gest);
    TableBinaire membres(nbPers, 2);
    membres.Raz(0);
    membres.Raz(1);
    TAscendance a(gest, membres, 0, noPers1, nbPers);
    TAscendance b(gest, membres, 1, noPers2, nbPers);
    auto lue = std::make_unique<TPerson>();
    // The common member is looked for only every tenth turn: the test passes over all numbers.
    for (int tour = 0;;) {
        if (a.Termine() && b.Termine())
            return false;
        a.Tour(*lue);
        b.Tour(*lue);
        tour = (tour + 1) % 10;
        if (tour != 0 && !(a.Termine() && b.Termine()))
            continue;
        for (int32_t no = 0; no <= nbPers; ++no)
            if (membres.IsSet(no, 0) && membres.IsSet(no, 1))
                return true;
    }
}

bool EstDansAscendanceAgnatique(TGestFichier& gest, int32_t cherche, int32_t depart, int profondeur)
{
    auto lue = std::make_unique<TPerson>();
    for (; profondeur > 0 && depart != 0 && cherche != 0; --profondeur) {
        if (depart == cherche)
            return true;
        LitPersonne(gest, depart, *lue);
        depart = lue->Enreg.Pere.No != 0 ? lue->Enreg.Pere.No : lue->Enreg.Mere.No;
    }
    return false;
}
