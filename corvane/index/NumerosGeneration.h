#pragma once
// Descendant numbers of the persons of a genealogy, in the Pelissier system (letters for
// children, digits for spouses) or the d'Aboville system (ranks joined by dots, letters for
// spouses), and the order of a person's children. A number reads: the Sosa number of an
// ancestor, "-", then one mark per generation down to the person.
//
// The searches keep scratch state between calls: main thread only, not reentrant.

#include "platform/AnsiString.h"
#include "ustrel/texte/Zz.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TGestFichier;
class TPerson;
class TableBinaire;

class TNumerosGeneration {
public:
    // The Sosa number of a person: 0 none, -1 waiting to be numbered again, or the number.
    using TLectureSosa = std::function<ZZ(int32_t noPers)>;

    // Display styles that choose the numbering system and the part of the number returned.
    enum TStyleNumero {
        stPelissier = 190,
        stPelissierSosa = 191,
        stPelissierDescendance = 192,
        stAboville = 193,
        stAbovilleSosa = 194,
        stAbovilleDescendance = 195,
        stTri = 196,
    };

    TNumerosGeneration(TGestFichier& gest, TLectureSosa lectureSosa);
    ~TNumerosGeneration();
    TNumerosGeneration(const TNumerosGeneration&) = delete;
    TNumerosGeneration& operator=(const TNumerosGeneration&) = delete;

    // Adds to numero (after it with ajout, before it otherwise) the marks that lead from parent
    // to its child through conjoint; sansConjoint leaves the spouse marks out.
    static void CalcGenNoDesc(AnsiString& numero, const TPerson& parent, int32_t enfant, bool majuscule,
                              int32_t conjoint, int style, bool sansConjoint, bool ajout);
    // Appends the Pelissier mark of the child's slot; nothing when the child is not there.
    static void CalcGenNoDescRel(AnsiString& numero, const TPerson& parent, int32_t enfant, bool majuscule);
    // The letter of a sibling or child of that rank.
    static void CalcGenNoFrSrAsc(AnsiString& numero, const TPerson* personne, int rang, bool majuscule);
    static void CalcGenNoEnfant(AnsiString& numero, const TPerson* personne, int rang, bool majuscule);
    // The rank of a spouse in decimal.
    static void CalcGenNoConj(AnsiString& numero, const TPerson* personne, int rang, bool);

    // The number of the person through its nearest Sosa-numbered ancestors (or, failing them,
    // those of a spouse), the smallest of all lines; empty when none.
    AnsiString ChercheNoDesc(int32_t noPers, int style);
    // The parts of the last number found.
    AnsiString PartieSosa;
    AnsiString PartieDescendance;

    // The children of the couple, in the father's order; with one parent only, that parent's
    // children whose other parent is not recorded.
    void EnfantCouple(std::vector<int32_t>& enfants, int32_t pere, int32_t mere);
    // Groups the person's children by spouse, in spouse order, then the children without other
    // parent, then any other child. Only the person in memory changes.
    void ClassementEnfParConj(TPerson& personne);

private:
    AnsiString Recherche(bool majuscule, int32_t enfant, int32_t visite, int32_t partenaire, AnsiString descendance,
                         AnsiString meilleur, int style, bool sansConjoint);
    void LitPersonne(int32_t no, TPerson& personne);

    TGestFichier& gest_;
    TLectureSosa lectureSosa_;
    std::unique_ptr<TPerson> personRecherche_;
    std::unique_ptr<TableBinaire> tableVisites_;
};
