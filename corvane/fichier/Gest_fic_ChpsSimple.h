#pragma once
// Simple fields: labelled values of a person or a couple that are not events. In a database
// genealogy they are rows of the events table with Type 1; in a folder of the 2009 edition,
// 132-byte records of the simple-fields file, only read.

#include "corvane/affichage/ChampBase.h"
#include "corvane/fichier/Gest_fic_FichierEnreg.h"
#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <cstdint>

class TChpCs;
class TGestFichier;
class TFicChpsSimple;

class TChpsSimple {
public:
    enum { TailleLibelle = 21, TailleDonnee = 2000, TailleDonneeBDD = 300 };

    class TEnreg {
    public:
        void Raz() { *this = TEnreg(); }
        bool Vide() const { return Donnee.IsEmpty(); }
        bool IsCouple(int32_t a, int32_t b) const
        {
            return (NoPersA == a && NoPersB == b) || (NoPersA == b && NoPersB == a);
        }
        bool IsPersCouple(int32_t no) const { return no == NoPersA || no == NoPersB; }
        void SetNoConj(int32_t no, int32_t autre);
        int32_t NoConjoint(int32_t no) const { return no == NoPersA ? NoPersB : NoPersA; }
        void SetDonnee(const UnicodeString& texte);  // at most 300 characters kept
        void SetLibelleChamps(const AnsiString& libelle);  // at most 21 characters kept
        bool IsLibelleChamps(const AnsiString& libelle) const { return LibelleChamps == libelle; }
        // Piece part - 69 of the data at the definition's columns; parts below 70 and a missing
        // definition change nothing.
        void Set(const TChpCs* definition, TChampBase::TSousChamps partie, const UnicodeString& valeur);
        void Get(const TChpCs* definition, TChampBase::TSousChamps partie, UnicodeString& valeur) const;

        AnsiString LibelleChamps;
        UnicodeString Donnee;
        int32_t NoPersA = 0;
        int32_t NoPersB = 0;
        int32_t ID = 0;
    };

    // The 132-byte record of the 2009 edition.
    struct TEnregZk {
        enum { Taille = 132 };
        AnsiString LibelleChamps;
        AnsiString Donnee;
        int32_t NoPersA = 0;
        int32_t NoPersB = 0;

        void Lit(TRecordReader& r);
        bool Ecrit(TRecordWriter& w) const;
    };

    TChpsSimple(TFicChpsSimple* fichier, int32_t no);

    void NouvelleFiche(int32_t no);
    void Lecture(int32_t no);
    void LectureAncien();
    void Enregistrement(int32_t no, TFicChpsSimple* fichier, int32_t noPersRang, int rang);
    bool SetNoPersRang(int noPersRang, int rang);
    bool InfoRangValide() const { return NoPersRang != -1 && Rang != -1; }
    // Persons outside the genealogy reset, a blank or ownerless field cleared; true when
    // something changed.
    bool VerifLienHorsFichier();
    // The summary through the definition the label answers to in the genealogy's field
    // definitions, which is handed back when asked; empty when none answers.
    AnsiString ResumeChpsSimple(const TChpCs** definition, bool couple);

    TFicChpsSimple* Owner = nullptr;
    int32_t NoPersRang = -1;
    int32_t Rang = -1;
    int32_t No = 0;
    TEnreg Enreg;

private:
    void LectureBDD();
    void EnregistrementBDD(TFicChpsSimple* fichier);
};

class TChpsSimpleTV {
public:
    TChpsSimpleTV() = default;
    TChpsSimpleTV(const TChpsSimple::TEnreg* enreg, int32_t no, int rangConjoint);
    virtual bool operator<(const TChpsSimpleTV& autre) const;
    virtual int EltCmp(const TChpsSimpleTV& autre) const;

    int32_t No = 0;
    int32_t RangConjoint = 0;
    TChpsSimple::TEnreg Enreg;
};

class TFicChpsSimple {
public:
    TFicChpsSimple(TGestFichier* gest, bool creation);
    void LectureEntete();
    int32_t ReturnNewNum();
    bool NoChpsSimpleValide(int32_t no);
    int PreProcessSearch(const AnsiString& filtre, const AnsiString& index);
    void PostProcessSearch();
    bool EofParcoursChpsSimple();
    void GetChpsSimpleParcours(TChpsSimple* chps);
    bool ChpsSimpleExistsForPerson(const AnsiString& libelle, int pers);
    bool FindChpsSimpleOfPerson(const AnsiString& libelle, int pers, TChpsSimple* chps);

    int32_t NbEnreg = 0;
    PFichierEnreg Fichier;
    TGestFichier* Gest = nullptr;

private:
    int BeginParcoursBDD(const AnsiString& filtre, const AnsiString& index);
    void GetParcoursBDD(TChpsSimple* chps);
};
