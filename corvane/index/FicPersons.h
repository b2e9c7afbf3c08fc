#pragma once
// The person file of one open genealogy: it hands out person numbers, keeps the genealogy-wide
// values of the header record (person -2) and owns the person cache through which trees, lists
// and kinship walks read persons. The persons live in the database, or, in a folder of the old
// format, as 644-byte records of the "prs" file.
//
// It also computes the descendant numbers of its persons, in the Pelissier system (letters for
// children, digits for spouses) or the d'Aboville system (ranks joined by dots, letters for
// spouses), orders children by spouse and tests kinship. A descendant number reads: the Sosa
// number of an ancestor, "-", then one mark per generation down to the person.

#include "corvane/fichier/Gest_fic_FichierEnreg.h"
#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"
#include "ustrel/texte/Zz.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TFicPersons;
class TGestFichier;
class TPerson;
class TableBinaire;

// The Sosa number given to the root person of the last genealogy whose header was read or
// written; 1 unless a numbering started from another number.
extern int32_t asNoStradoCujus;

// The persons read last, at most a given number of them; the oldest read leaves first.
class TBufferisationArbChrono {
public:
    TBufferisationArbChrono(int nbPersonnes, TFicPersons* fichier);
    ~TBufferisationArbChrono();
    TBufferisationArbChrono(const TBufferisationArbChrono&) = delete;
    TBufferisationArbChrono& operator=(const TBufferisationArbChrono&) = delete;

    void RazBuffers();
    // The cached person, read through the person file when absent (with its events and simple
    // fields when asked). Borrowed: valid until the person leaves the cache.
    TPerson* GetPerson(int32_t noPers, bool complementaire);
    void Delete(int32_t noPers);

private:
    int capacite_;
    TFicPersons* fichier_;
    std::unordered_map<int32_t, std::unique_ptr<TPerson>> personnes_;
    std::deque<int32_t> ordre_;
};

class TFicPersons {
public:
    enum { TailleCache = 5000 };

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

    // A new genealogy gets a fresh header; an existing one has its header read (and repaired).
    TFicPersons(TGestFichier* fichier, bool creation);
    ~TFicPersons();
    TFicPersons(const TFicPersons&) = delete;
    TFicPersons& operator=(const TFicPersons&) = delete;

    void EcritureEntete();
    void LectureEntete();
    int32_t NbPersEffective() const { return NbPers; }
    // The number of a new person; NbPers rises to it.
    int32_t ReturnNewNum();
    // A number of a person in use (not deleted).
    bool IsNoPersOk(int32_t noPers);
    // No lower bound: 0 and negative numbers answer true.
    bool NoPersValide(int32_t noPers) const { return noPers <= NbPers; }
    // A new empty cache in place of the old one.
    void VideBufferPerson();
    // The last-write date and time of the old-format person file, as the packed file date;
    // untouched in the database format.
    void GetFileDateAndTime(uint32_t* date);
    // Weighted sum of the code units, the last one left out.
    static int32_t GetHashCode(const UnicodeString& texte);

    bool AncienFormat() const;

    // --- Descendant numbers and the order of children. The searches keep scratch state between
    // calls: main thread only, not reentrant.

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

    // The children of the couple, in the father's order; with one parent only, that parent's
    // children whose other parent is not recorded.
    void EnfantCouple(std::vector<int32_t>& enfants, int32_t pere, int32_t mere);
    // Groups the person's children by spouse, in spouse order, then the children without other
    // parent, then any other child. Only the person in memory changes.
    void ClassementEnfParConj(TPerson& personne);

    // --- Kinship.

    // Whether the two persons are of the same blood: their ancestries, each person counted in its
    // own, share a person. A person is consanguineous with itself and with its ancestors.
    bool IsPersonneEnConsanguinite(int32_t noPers1, int32_t noPers2);
    // Whether cherche lies on the line that climbs from depart through the father, or the mother
    // when the father is not recorded, comparing at most profondeur persons (depart included).
    bool EstDansAscendanceAgnatique(int32_t cherche, int32_t depart, int profondeur);

    // The parts of the last descendant number found.
    AnsiString PartieSosa;
    AnsiString PartieDescendance;
    // Set by the genealogy once its Sosa file is open; without it no person carries a number.
    TLectureSosa LectureSosa;

    PFichierEnreg HandleFichier;  // old format only
    int32_t NbPers = 0;           // the highest person number, deleted persons included
    int32_t NoPersCujus = -1;     // root person of the Sosa numbering
    int32_t NoPersBaseArbre = -1;
    int32_t NoPersCourante = -1;
    TGestFichier* Fichier = nullptr;
    std::unique_ptr<TBufferisationArbChrono> BufferPerson;

private:
    // NbPers of a header that does not say it: the records of the old file, or the database's
    // highest person number.
    int32_t NbPersRecalcule() const;
    // Reads the "$"-separated header text into the genealogy; false when an element had to be
    // left out.
    bool LitTexteEntete(const UnicodeString& texte);
    UnicodeString TexteEntete() const;

    // One step of the climb of ChercheNoDesc from visite, the child's parent; meilleur is the best
    // number so far and is returned.
    AnsiString Recherche(bool majuscule, int32_t enfant, int32_t visite, int32_t partenaire, AnsiString descendance,
                         AnsiString& meilleur, int style, bool sansConjoint);
    // Person no through the cache, for the walks; a number below 1 names no person (row 0 is the
    // header's) and reads as an empty one.
    void LitPersonneParcours(int32_t no, TPerson& personne);

    // Scratch of the descendant-number search; the visited persons exist only while it runs.
    std::unique_ptr<TPerson> PersonRecherche;
    std::unique_ptr<ZZ> SosaRecherche;
    std::unique_ptr<TableBinaire> TableVisites;
};
