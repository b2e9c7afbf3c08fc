#pragma once
// The Sosa file of a genealogy: one Sosa-Stradonitz number per person number, the smallest under
// which the person stands in the ancestry of the root person. The root bears the root number, a
// father twice the number of his child, a mother twice plus one. Record n is the 40-byte record
// image of a ZZ at 40 x n; record 0 is a header that nothing reads. A record past the end of the
// file, or never written inside it, holds no number.
//
// Stored values: 0 no number, -1 waiting to be numbered again, a number, or the maximum-Sosa
// marker ("Sosa Max") for a number of 2^180 or more, which the arithmetic cannot compute.
//
// The root person is the person file's, its number the process-wide asNoStradoCujus.
// Owned by TGestFichier; main thread only. The numbering walks share the work person and are not
// re-entrant. Every read and write reports its outcome through the genealogy's error flag.

#include "corvane/fichier/Gest_fic_FichierEnreg.h"
#include "platform/AnsiString.h"
#include "ustrel/texte/Zz.h"

#include <cstdint>
#include <memory>
#include <vector>

class QObject;
class TFicSosas;
class TGestFichier;
class TPerson;

// -1 below 0 below every number; the maximum marker above every number and equal to itself.
int CompareSosa(const ZZ& a, const ZZ& b);
bool EstZeroSosa(const ZZ& a);
bool EstMoinsUnSosa(const ZZ& a);

// One record in memory.
class TSosa {
public:
    // A person number of 0 or less gives a record holding 0 without reading.
    TSosa(TFicSosas* fichier, int32_t noPers);

    // n of 0 keeps the record's own person number.
    void Lecture(int32_t noPers);
    // Into another Sosa file for this call when one is given; 0 when nothing could be written for
    // want of a person number.
    int32_t Enregistrement(int32_t noPers, TFicSosas* autre = nullptr);

    TFicSosas* Fichier;
    int32_t NoPers = 0;
    ZZ Valeur;
};

class TFicSosas {
public:
    enum { TailleEnreg = ZZ::kOctetsEnregistrement, NbEnregsBloc = 100, MaxGenerations = 180, MaxNumeros = 500 };

    TFicSosas(TGestFichier* gest, bool creation);
    ~TFicSosas();
    TFicSosas(const TFicSosas&) = delete;
    TFicSosas& operator=(const TFicSosas&) = delete;

    // 0 for a person number of 0 or less, without reading.
    ZZ LectureNoStrado(int32_t noPers, ZZ* sortie = nullptr);
    // Nothing for person 0; -2 is the header record.
    void EcritureNoStrado(int32_t noPers, const ZZ& valeur);
    void EcritureNoStradoZero(int32_t noPers);
    void EcritureNoStradoMoinsUn(int32_t noPers);
    // The record is not 0: -1 and the marker count.
    bool IsExist(int32_t noPers);
    // Decimal digits, "Sosa Max", or an empty text for 0 and -1 ("1" for 0 with unSiZero).
    AnsiString ChargeNoStrado(int32_t noPers, ZZ* sortie = nullptr, bool unSiZero = false);

    // Every number of the person, joined by ", " in the order of a walk from the root that takes
    // the father first; at most 500 numbers, then the abort flag is raised when given. Lines
    // longer than 180 generations are not followed.
    AnsiString ChargeNosStrados(int32_t noPers, bool* abandon = nullptr, QObject* owner = nullptr);
    // The person bears more than one number.
    bool IsNosStrados(int32_t noPers, bool* abandon = nullptr, QObject* owner = nullptr);
    // The person the path of the number leads to from the start person, who bears the root
    // number; 0 when the number lies outside that line, a parent is missing or the walk stops.
    int32_t RechercheStrado2No(int32_t debut, const ZZ& numero, bool& abandon);

    // Every record up to the highest person number becomes 0; records beyond it stay.
    void InitFichierStrado();

    // The person gets the number unless it bears one that is not greater (or -1), and its
    // ancestry twice and twice plus one in turn.
    void NumeroterPersNo(int32_t noPers, ZZ numero);
    // The person's number derived from its numbered children, carried up while numbers change;
    // a pending person (-1) always gets one, 0 when no child has a number.
    void SpecNumeroterPersNo(int32_t noPers);
    void MsgSpecNumeroterPersNo(int32_t noPers) { SpecNumeroterPersNo(noPers); }
    void TraitementStradoFiche(int32_t noPers, ZZ, int32_t, int32_t) { SpecNumeroterPersNo(noPers); }
    // The person and its ancestors lose their numbers, pending (-1) or for good (0), for at most
    // 150 generations above the caller's counter; a person without number stops it.
    void Denumerote(int32_t noPers, int16_t& generation, bool enAttente);
    // Denumerote from the person, unless it bears 0 or 1.
    void DenumeroterPersNo(int32_t noPers, bool enAttente);

    void Flush();

    TGestFichier* Gest;
    PFichierEnreg Fichier;

private:
    friend class TSosa;
    friend class TChgStrados;

    // The whole of the bytes moved (reading past the end counts); the outcome goes to the
    // genealogy's error flag.
    bool LitOctets(int64_t position, char* tampon, int64_t taille);
    bool EcritOctets(int64_t position, const char* tampon, int64_t taille);
    // A person missing from the genealogy reads as a person without links.
    void LitPersonne(TPerson& personne, int32_t noPers) const;
    TPerson& PersonneTravail();
    int32_t NbPers() const;
    // The root person of the person file, which bears the root number asNoStradoCujus.
    int32_t NoPersCujus() const;

    // A walk keeps the records up to the highest person in memory and writes the ones it changed
    // at its end, each run of neighbouring records in one write; a failed write is the walk's
    // outcome in the error flag.
    class TLot {
    public:
        explicit TLot(TFicSosas& fichier);
        ~TLot();
        TLot(const TLot&) = delete;
        TLot& operator=(const TLot&) = delete;

    private:
        TFicSosas& fichier_;
        bool proprietaire_ = false;
    };
    struct TMemoire {
        std::vector<char> Octets;
        std::vector<bool> Modifies;
    };
    // The record in memory at that position, or null.
    char* EnMemoire(int64_t position, int64_t taille);

    std::unique_ptr<TPerson> personneTravail_;
    std::unique_ptr<TMemoire> memoire_;
    ZZ numeroCalcule_;
    ZZ numeroStocke_;
};
