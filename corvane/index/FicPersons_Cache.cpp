// The person cache of a person file: the persons read last, the oldest read leaving first.
#include "corvane/index/FicPersons.h"

#include "corvane/personne/Person.h"

#include <algorithm>

TBufferisationArbChrono::TBufferisationArbChrono(int nbPersonnes, TFicPersons* fichier)
    : capacite_(std::max(nbPersonnes, 1)), fichier_(fichier)
{
}

TBufferisationArbChrono::~TBufferisationArbChrono() = default;

void TBufferisationArbChrono::RazBuffers()
{
    personnes_.clear();
    ordre_.clear();
}

TPerson* TBufferisationArbChrono::GetPerson(int32_t noPers, bool complementaire)
{
    auto it = personnes_.find(noPers);
    if (it == personnes_.end()) {
        if (static_cast<int>(personnes_.size()) >= capacite_) {
            personnes_.erase(ordre_.front());
            ordre_.pop_front();
        }
        it = personnes_.emplace(noPers, std::make_unique<TPerson>(fichier_, noPers, false, 0, false)).first;
        ordre_.push_back(noPers);
    }
    if (complementaire)
        it->second->LectureComplementaire(0, false);
    return it->second.get();
}

void TBufferisationArbChrono::Delete(int32_t noPers)
{
    if (personnes_.erase(noPers) > 0)
        ordre_.erase(std::find(ordre_.begin(), ordre_.end(), noPers));
}

void TFicPersons::LitPersonneParcours(int32_t no, TPerson& personne)
{
    if (no > 0) {
        personne.Lecture(no, false, 0, true);
        return;
    }
    personne.Enreg = TPerson::TEnregPublic();
    personne.NoPers = no;
}
