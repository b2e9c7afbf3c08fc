// The walks that keep every person's smallest Sosa number. They climb the ancestry on a stack or
// a queue of their own: an ancestry of thousands of generations must not exhaust the thread's
// stack.
#include "corvane/index/FicSosas.h"
#include "corvane/index/FicSosas_Interne.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/conversion/AvancementSelCujus.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/personne/Person.h"
#include "platform/Exceptions.h"
#include "ustrel/texte/G_nopers.h"

#include <deque>
#include <vector>

namespace {

// The parents of the person just read, pushed so that the father comes out first.
template <typename TEtape, typename F>
void EmpileParents(std::vector<TEtape>& pile, const TPerson& personne, F etapeDuParent)
{
    if (personne.Enreg.Mere.No != 0)
        pile.push_back(etapeDuParent(personne.Enreg.Mere.No, false));
    if (personne.Enreg.Pere.No != 0)
        pile.push_back(etapeDuParent(personne.Enreg.Pere.No, true));
}

// The persons of a full numbering are read under one read transaction: the engine takes its
// locks once instead of once per person. Inside a transaction of the caller nothing changes.
class TLectureGroupee {
public:
    explicit TLectureGroupee(TGestFichier& gest)
    {
        if (!gest.ModuleBDD || !gest.ModuleBDD->ACRDatabase.Connected())
            return;
        TACRConnection& connexion = gest.ModuleBDD->ACRDatabase.Connection();
        if (connexion.InTransaction())
            return;
        try {
            connexion.Exec(QStringLiteral("BEGIN"));
            connexion_ = &connexion;
        } catch (const Exception&) {
        }
    }
    ~TLectureGroupee()
    {
        if (!connexion_)
            return;
        try {
            connexion_->Commit();
        } catch (const Exception&) {
        }
    }
    TLectureGroupee(const TLectureGroupee&) = delete;
    TLectureGroupee& operator=(const TLectureGroupee&) = delete;

private:
    TACRConnection* connexion_ = nullptr;
};

}  // namespace

// The ancestry is walked in increasing number order, generation after generation and in each
// generation the smaller numbers first: every person is written once, with its smallest number,
// where a walk that climbs each line to its end first rewrites every person that a shorter line
// reaches later, and all its ancestry with it. The numbers given are the same.
void TFicSosas::NumeroterPersNo(int32_t noPers, ZZ numero)
{
    struct TEtape {
        int32_t NoPers;
        ZZ Numero;
    };
    const TLot lot(*this);
    const TLectureGroupee lecture(*Gest);
    std::deque<TEtape> file;
    file.push_back({noPers, std::move(numero)});
    while (!file.empty()) {
        const TEtape etape = std::move(file.front());
        file.pop_front();
        if (FormAvancementSelCujus && etape.NoPers % 3 != 0) {
            FormAvancementSelCujus->Set(etape.NoPers);
            if (FormAvancementSelCujus->GetAbandonDemande())
                break;
        }
        if (etape.NoPers == 0)
            continue;
        LectureNoStrado(etape.NoPers, &numeroStocke_);
        // A number that is not greater stays, and so does the ancestry above it; -1 stops too.
        if (!EstZeroSosa(numeroStocke_) && CompareSosa(numeroStocke_, etape.Numero) <= 0)
            continue;
        EcritureNoStrado(etape.NoPers, etape.Numero);
        TPerson& personne = PersonneTravail();
        LitPersonne(personne, etape.NoPers);
        for (const bool pere : {true, false}) {
            const int32_t parent = pere ? personne.Enreg.Pere.No : personne.Enreg.Mere.No;
            if (parent != 0)
                file.push_back({parent, RetSosaDuParent(etape.Numero, pere)});
        }
    }
}

void TFicSosas::SpecNumeroterPersNo(int32_t noPers)
{
    const TLot lot(*this);
    std::vector<int32_t> pile{noPers};
    while (!pile.empty() && !ApplicationSeTermine()) {
        const int32_t p = pile.back();
        pile.pop_back();
        if (p == 0)
            continue;
        TPerson& personne = PersonneTravail();
        LitPersonne(personne, p);
        const ZZ enfant = personne.InfNoStradoEnf();
        // A number derived from the children replaces the root's own 1.
        numeroCalcule_ = p == NoPersCujus() ? ZZ::ZZun() : ZZ();
        if (!EstZeroSosa(enfant))
            numeroCalcule_ = RetSosaDuParent(enfant, !personne.EstFemme());
        LectureNoStrado(p, &numeroStocke_);
        const bool ecrit = EstMoinsUnSosa(numeroStocke_)
            || (!EstZeroSosa(numeroCalcule_)
                && (EstZeroSosa(numeroStocke_) || CompareSosa(numeroStocke_, numeroCalcule_) > 0));
        if (!ecrit)
            continue;
        EcritureNoStrado(p, numeroCalcule_);
        EmpileParents(pile, personne, [](int32_t parent, bool) { return parent; });
    }
}

void TFicSosas::Denumerote(int32_t noPers, int16_t& generation, bool enAttente)
{
    struct TEtape {
        int32_t NoPers;
        int32_t Generation;
    };
    ZZ valeur;
    if (enAttente)
        valeur = -1;
    const TLot lot(*this);
    std::vector<TEtape> pile{{noPers, generation + 1}};
    while (!pile.empty()) {
        const TEtape etape = pile.back();
        pile.pop_back();
        LectureNoStrado(etape.NoPers, &numeroStocke_);
        if (EstZeroSosa(numeroStocke_) || EstMoinsUnSosa(numeroStocke_) || etape.Generation > 150)
            continue;
        EcritureNoStrado(etape.NoPers, valeur);
        TPerson& personne = PersonneTravail();
        LitPersonne(personne, etape.NoPers);
        EmpileParents(pile, personne, [&etape](int32_t parent, bool) {
            return TEtape{parent, etape.Generation + 1};
        });
    }
}

void TFicSosas::DenumeroterPersNo(int32_t noPers, bool enAttente)
{
    if (noPers == 0)
        return;
    const ZZ numero = LectureNoStrado(noPers);
    if (EstZeroSosa(numero) || CompareSosa(numero, ZZ::ZZun()) == 0)
        return;
    int16_t generation = 0;
    Denumerote(noPers, generation, enAttente);
}
