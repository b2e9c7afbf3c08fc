#pragma once
// The person file of one open genealogy: it hands out person numbers, keeps the genealogy-wide
// values of the header record (person -2) and owns the person cache through which trees, lists
// and kinship walks read persons. The persons live in the database, or, in a folder of the old
// format, as 644-byte records of the "prs" file.

#include "corvane/fichier/Gest_fic_FichierEnreg.h"
#include "platform/UnicodeString.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

class TFicPersons;
class TGestFichier;
class TPerson;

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
};
