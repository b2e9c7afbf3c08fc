// One row of the name index: read by id, filled from a person, written as a new row or over the
// person's own row.

#include "corvane/index/IndexPerson.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/personne/Person.h"
#include "ustrel/systeme/Bo_disk.h"

#include <cmath>

namespace {

TModuleBDD* Module(TGestFichier* gest) { return gest ? gest->ModuleBDD : nullptr; }

// A person's life years as the index keeps them; 0 and 0 while they cannot be estimated.
void EstimeAnnees(TPerson&, float& premiere, float& derniere)
{
    premiere = 0;
    derniere = 0;
}

}  // namespace

TIndexPerson::TIndexPerson(TFicIndexPerson* fic, int32_t id) : Fic(fic)
{
    if (id > 0 || id == -2)
        Lecture(id);
}

TGestFichier* TIndexPerson::Genealogie(const TFicIndexPerson* other) const
{
    const TFicIndexPerson* fic = other ? other : Fic;
    return fic ? fic->Genealogie() : nullptr;
}

void TIndexPerson::Lecture(int32_t id)
{
    if (id != -3)
        ID = id;
    TGestFichier* gest = Genealogie(nullptr);
    if (ID == 0 || (gest && gest->Erreur)) {
        Enreg = TEnreg();
        return;
    }
    if (ID == -1)
        return;
    TModuleBDD* m = Module(gest);
    TEltIndex lu;
    if (m && m->ReadPersonIndex(&lu, ID))
        Enreg = lu;
}

void TIndexPerson::GetIDIndexByNoPers(int32_t noPers, std::vector<int32_t>& ids) const
{
    if (TModuleBDD* m = Module(Genealogie(nullptr)))
        m->GetIndexPerson(noPers, ids);
}

void TIndexPerson::Set(TPerson* person)
{
    Enreg.RgNom = Enreg.RgPrenom = Enreg.RgPrenomUsuel = 0;
    Enreg.TypePersonne = person->Enreg.TypePersonne;
    Enreg.FicheSupprimee = person->Enreg.FicheSupprimee;
    Enreg.Sexe = person->Enreg.Sexe == ' ' ? char{0} : person->Enreg.Sexe;
    Enreg.NoPers = person->NoPers;
    float premiere = 0;
    float derniere = 0;
    EstimeAnnees(*person, premiere, derniere);
    if (TGestFichier* gest = Genealogie(nullptr))
        gest->SetError(false);
    SetAnneeMinAnneeMax(premiere, derniere, Enreg.AnneeMin, Enreg.AnneeMax);
}

void TIndexPerson::SetAnneeMinAnneeMax(float earliest, float latest, short& lower, short& upper)
{
    lower = static_cast<short>(std::trunc(earliest));
    upper = static_cast<short>(std::trunc(latest));
}

bool TIndexPerson::EnregFoireux(const TEnreg& record) const
{
    TGestFichier* gest = Genealogie(nullptr);
    const int32_t max = gest ? gest->NoPersonneMax() : 0;
    return record.NoPers < 0 || record.NoPers > max || record.Nom.Length() > TPerson::TailleNom + 1 ||
           record.Prenom.Length() > TPerson::TaillePrenoms + 1;
}

int32_t TIndexPerson::Enregistrement(int32_t id, TFicIndexPerson* other, bool append)
{
    TGestFichier* gest = Genealogie(other);
    TModuleBDD* m = Module(gest);
    if (!m)
        return -1;
    if (!append) {
        TEltIndex ligne;
        if (!m->ReadPersonIndex(&ligne, id))
            return -1;
        if (ligne.NoPers != Enreg.NoPers) {
            AddLog(u"Nom : " + ligne.Nom + u", Prenoms :" + ligne.Prenom + u", ID : " +
                   UnicodeString::IntToStr(ligne.ID) + u" , ID-Conflit : " + UnicodeString::IntToStr(Enreg.NoPers));
            return -1;
        }
    }
    if (gest->IsReadOnly() || gest->Erreur)
        return ID;
    const int32_t ecrit = m->WritePersonIndex(Enreg, append ? 0 : id);
    if (ecrit > 0)
        ID = ecrit;
    return ecrit;
}
