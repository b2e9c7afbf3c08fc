#pragma once
// Pictures of events, attached by file path: rows of the table Illustrations, or 268-byte
// records of the pictures file of a folder of the 2009 edition (only read). Paths are kept as
// Unicode text; the 2009 record's 8-bit field is only read.

#include "corvane/fichier/Gest_fic_FichierEnreg.h"
#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <cstdint>

class TGestFichier;
class TFicIllustrations;

class TIllustration {
public:
    class TEnreg {
    public:
        enum { Taille = 268, TailleChemin = 259 };
        void Raz() { *this = TEnreg(); }

        void Lit(TRecordReader& r);
        bool Ecrit(TRecordWriter& w) const;  // refuses a path the 8-bit field cannot hold

        int32_t Inutilise = 0;
        int32_t NoEven = 0;
        UnicodeString Chemin;  // usually relative to the genealogy folder, "/" separators
    };

    TIllustration(TFicIllustrations* fichier, int32_t no);

    void NouvelleFiche(int32_t no);
    void Lecture(int32_t no);
    void LectureAncien();
    // Writes the picture, first copying it into the images folder when the genealogy imports
    // its pictures. Relative stored paths resolve against baseChemins (the genealogy folder
    // when empty), never against the process's current folder.
    void Enregistrement(int32_t no, TFicIllustrations* fichier, const UnicodeString& ancienneRacine,
                        const UnicodeString& baseChemins = UnicodeString());
    // Import into the images folder: counters of copied, already in place, missing and failed.
    void Enregistrement(int& copiees, int& dejaPresentes, int& absentes, int& echecs);
    UnicodeString GetExpandFilename() const;

    TFicIllustrations* Owner = nullptr;
    int32_t No = 0;
    TEnreg Enreg;
    int32_t Tag = 0;

private:
    void LectureBDD();
    void EnregistrementBDD(TFicIllustrations* fichier);
};

class TFicIllustrations {
public:
    TFicIllustrations(TGestFichier* gest, bool creation);
    void LectureEntete();
    int32_t GetNbEnreg();
    int32_t ReturnNewNum();
    bool NoIllustrationValide(int32_t no);
    bool AnnuleSiInconnu(int32_t& no, int* compteur);
    int PreProcessSearch(const AnsiString& filtre, const AnsiString& index);
    bool GetIllustrationParcours(TIllustration* illustration, int& position, int32_t* persA, int32_t* persB);
    void PostProcessSearch();

    int32_t NbEnreg = 0;
    PFichierEnreg Fichier;
    TGestFichier* Gest = nullptr;
};
