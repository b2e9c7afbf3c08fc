// A person's fields found by label or number, and the room their labels take on an entry form.
#include "corvane/champs/Csstruct.h"
#include "corvane/personne/Person.h"
#include "platform/Codepage.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace {

template <class T>
int IndexLibelle(const TVectorTV<T>* liste, const AnsiString& libelle, int32_t noPers, int32_t conjoint, int debut)
{
    for (int i = std::max(debut, 0); liste && i < liste->GetNbElt(); ++i) {
        const T& elt = *liste->Lit(i);
        if (elt.Enreg.IsLibelleChamps(libelle) && (conjoint == 0 || elt.Enreg.IsCouple(noPers, conjoint)))
            return i;
    }
    return -1;
}

// The 1-based rank of the first row the predicate accepts, -1 when none.
template <class T, class Pred>
int RangSi(const TVectorTV<T>* liste, Pred accepte)
{
    for (int i = 0; liste && i < liste->GetNbElt(); ++i)
        if (accepte(*liste->Lit(i)))
            return i + 1;
    return -1;
}

bool ChpsSimpleDeNo(const TChpsSimpleTV& chps, int32_t no) { return chps.No == no || chps.Enreg.ID == no; }

template <class T>
void ElargitLibelles(const TVectorTV<T>* liste, const TDefChpsCs& defs, const QFontMetrics& mesure, int& largeur)
{
    for (int i = 0; liste && i < liste->GetNbElt(); ++i)
        if (const TChpCs* chp = defs.RechercheChampsInternePtr(liste->Lit(i)->Enreg.LibelleChamps, false))
            largeur = std::max(largeur, mesure.horizontalAdvance(ToUnicode(chp->asLibelleEcran)));
}

}  // namespace

int TPerson::GetRgEven(const AnsiString& libelle, int32_t conjoint, int debut)
{
    LectureComplementaireEvenement(0, false);
    return IndexLibelle(Evenements.get(), libelle, NoPers, conjoint, debut);
}

bool TPerson::IsExistEven(const AnsiString& libelle, int32_t conjoint) { return GetRgEven(libelle, conjoint, 0) != -1; }

int TPerson::GetRgChpsSimple(const AnsiString& libelle, int32_t conjoint, int debut)
{
    LectureComplementaireChpsSimple();
    return IndexLibelle(ChpsSimples.get(), libelle, NoPers, conjoint, debut);
}

bool TPerson::IsExistChpsSimple(const AnsiString& libelle, int32_t conjoint)
{
    return GetRgChpsSimple(libelle, conjoint, 0) != -1;
}

int TPerson::GetRgEvenByID(int32_t no)
{
    LectureComplementaireEvenement(0, false);
    const int rang = RangSi(Evenements.get(), [no](const TEvenementTV& e) { return e.Enreg.ID == no || e.Enreg.NoEven == no; });
    if (rang != -1)
        return rang;
    return RangSi(ChpsSimples.get(), [no](const TChpsSimpleTV& c) { return ChpsSimpleDeNo(c, no); });
}

int TPerson::GetRgChpsSimpleByID(int32_t no)
{
    LectureComplementaireChpsSimple();
    return RangSi(ChpsSimples.get(), [no](const TChpsSimpleTV& c) { return ChpsSimpleDeNo(c, no); });
}

int TPerson::GetMaxWidthScreenLabel()
{
    LectureComplementaireEvenement(0, false);
    const TDefChpsCs* defs = DefinitionsChamps();
    if (!defs)
        return 0;
    QFont police(QStringLiteral("Tahoma"), 10);
    police.setBold(true);
    const QFontMetrics mesure(police);
    int largeur = 0;
    ElargitLibelles(Evenements.get(), *defs, mesure, largeur);
    ElargitLibelles(ChpsSimples.get(), *defs, mesure, largeur);
    return largeur;
}
