// All the numbers of one person: the person is marked with its numbered descendants, the only
// persons that can lie on a line from the root up to it, and the ancestry of the root is then
// walked through the marked persons alone.
#include "corvane/index/FicSosas.h"
#include "corvane/index/FicSosas_Interne.h"

#include "corvane/index/FicPersons.h"
#include "corvane/personne/Person.h"
#include "ustrel/texte/Bo_chn1_Ages.h"
#include "ustrel/texte/G_nopers.h"

#include <vector>

class TChgStrados {
public:
    TChgStrados(TFicSosas& fichier, int32_t cible, bool* abandon, QObject* owner, bool* plusieurs)
        : fichier_(fichier), owner_(owner), cible_(cible), abandon_(abandon), plusieurs_(plusieurs)
    {
        if (abandon_)
            *abandon_ = false;
        marques_.assign(static_cast<size_t>(std::max(fichier.NbPers(), 0)) + 1, false);
    }

    AnsiString Execute()
    {
        Marque();
        if (!Abandonne() && !ApplicationSeTermine())
            Parcourt();
        return resultat_;
    }

private:
    struct TEtape {
        int32_t NoPers;
        ZZ Numero;
        int32_t Generation;
    };

    bool Abandonne() const { return abandon_ && *abandon_; }
    bool Arrete() const { return Abandonne() || ApplicationSeTermine() || fini_ || (plusieurs_ && *plusieurs_); }
    bool EstMarque(int32_t noPers) const
    {
        return noPers > 0 && static_cast<size_t>(noPers) < marques_.size() && marques_[static_cast<size_t>(noPers)];
    }
    void TraiteMessages() const
    {
        if (abandon_ && owner_)
            TraiteMessagesEnAttente();
    }

    // Downward from the target, children in slot order.
    void Marque()
    {
        std::vector<std::pair<int32_t, int32_t>> pile{{cible_, 0}};
        while (!pile.empty() && !Abandonne() && !ApplicationSeTermine()) {
            const auto [noPers, generation] = pile.back();
            pile.pop_back();
            TraiteMessages();
            if (generation > TFicSosas::MaxGenerations || noPers <= 0
                || static_cast<size_t>(noPers) >= marques_.size() || EstMarque(noPers))
                continue;
            marques_[static_cast<size_t>(noPers)] = true;
            fichier_.LitPersonne(personne_, noPers);
            std::vector<int32_t> enfants;
            for (const TLienPers& enfant : personne_.Enreg.Enfants)
                if (enfant.No != 0 && fichier_.IsExist(enfant.No))
                    enfants.push_back(enfant.No);
            for (auto i = enfants.rbegin(); i != enfants.rend(); ++i)
                pile.push_back({*i, generation + 1});
        }
    }

    // Upward from the root through the marked persons, father first.
    void Parcourt()
    {
        ZZ racine;
        racine = asNoStradoCujus;
        std::vector<TEtape> pile{{fichier_.NoPersCujus(), racine, 0}};
        while (!pile.empty() && !Arrete()) {
            const TEtape etape = std::move(pile.back());
            pile.pop_back();
            if (!EstMarque(etape.NoPers))
                continue;
            TraiteMessages();
            if (etape.Generation > TFicSosas::MaxGenerations)
                continue;
            if (etape.NoPers == cible_)
                Ajoute(etape.Numero);
            fichier_.LitPersonne(personne_, etape.NoPers);
            const int32_t mere = personne_.Enreg.Mere.No;
            if (mere != 0)
                pile.push_back({mere, RetSosaDuParent(etape.Numero, false), etape.Generation + 1});
            if (personne_.Enreg.Pere.No != 0)
                pile.push_back({personne_.Enreg.Pere.No, RetSosaDuParent(etape.Numero, true), etape.Generation + 1});
        }
    }

    // An implex of a long collapsed ancestry has numbers by the billion: the listing stops at 500.
    void Ajoute(const ZZ& numero)
    {
        if (!resultat_.IsEmpty()) {
            resultat_ += ", ";
            if (plusieurs_)
                *plusieurs_ = true;
        }
        resultat_ += ZZtoAnsiString(&numero, true);
        if (++nbNumeros_ >= TFicSosas::MaxNumeros) {
            fini_ = true;
            if (abandon_)
                *abandon_ = true;
        }
    }

    TFicSosas& fichier_;
    TPerson personne_;
    QObject* owner_;
    int32_t cible_;
    bool* abandon_;
    bool* plusieurs_;
    std::vector<bool> marques_;
    AnsiString resultat_;
    int nbNumeros_ = 0;
    bool fini_ = false;
};

AnsiString TFicSosas::ChargeNosStrados(int32_t noPers, bool* abandon, QObject* owner)
{
    return TChgStrados(*this, noPers, abandon, owner, nullptr).Execute();
}

bool TFicSosas::IsNosStrados(int32_t noPers, bool*, QObject*)
{
    bool plusieurs = false;
    TChgStrados(*this, noPers, nullptr, nullptr, &plusieurs).Execute();
    return plusieurs;
}
