#pragma once
// Files that exist only in genealogies of the old format: the extended persons (spouses,
// children and numbers beyond what the old person record holds) and the deleted persons.

#include "corvane/fichier/Gest_fic_FichierEnreg.h"
#include "corvane/fichier/Gest_fic_Liens.h"

#include <cstdint>
#include <set>

class TGestFichier;
class TFicExtPersons;
class TFicPersSuppr;

class TExtPerson {
public:
    enum { NbConjoints = 140, NbEnfants = 120, NbChpsSimples = 85, NbEvens = 85, NbCitations = 90 };

    // The 2904-byte record; in the header record the person field is the count.
    struct TEnreg {
        enum { Taille = 2904 };
        int32_t NoPers = 0;
        TLienConj Conjoints[NbConjoints];
        TLienPers Enfants[NbEnfants];
        int32_t ChpsSimples[NbChpsSimples] = {};
        int32_t Evens[NbEvens] = {};
        int32_t Citations[NbCitations] = {};

        bool Vide() const;
        void Raz() { *this = TEnreg(); }
        void Lit(TRecordReader& r);
        void Ecrit(TRecordWriter& w) const;
    };

    TExtPerson(TFicExtPersons* fichier, int32_t no);
    void Lecture(int32_t no);
    void Enregistrement(int32_t no, TFicExtPersons* fichier);

    TFicExtPersons* Owner = nullptr;
    int32_t No = 0;
    TEnreg Enreg;
};

class TFicExtPersons {
public:
    TFicExtPersons(TGestFichier* gest, bool creation);
    void EcritureEntete();
    void LectureEntete();
    int32_t ReturnNewNum();

    PFichierEnreg Fichier;
    int32_t NbEnreg = 0;
    TGestFichier* Gest = nullptr;
};

class TPersSuppr {
public:
    enum { Taille = 4 };

    TPersSuppr(TFicPersSuppr* fichier, int32_t no);
    void Lecture(int32_t no);
    void Enregistrement(int32_t no, TFicPersSuppr* fichier);

    TFicPersSuppr* Owner = nullptr;
    int32_t No = 0;
    int32_t NoPers = 0;  // 0: a free slot; in the header, the count
};

class TFicPersSuppr {
public:
    TFicPersSuppr(TGestFichier* gest, bool creation);
    void EcritureEntete();
    void LectureEntete();
    int32_t ReturnNewNum();
    void AjouteNo(int32_t noPers);
    void SuppNo(int32_t noPers);
    void SupprimeList(const std::set<int32_t>& personnes);
    int GetNbPersSuppr();

    PFichierEnreg Fichier;
    int32_t NbEnreg = 0;
    TGestFichier* Gest = nullptr;
};
