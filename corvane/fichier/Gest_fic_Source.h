#pragma once
// Sources of events: rows of the table Sources, or 336-byte records of the sources file of a
// folder of the 2009 edition (only read).

#include "corvane/fichier/Gest_fic_FichierEnreg.h"
#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <cstdint>

class TGestFichier;
class TFicSources;
class TFormPatienceMajDuplicat;

class TSource {
public:
    enum { TailleType = 30, TailleDescriptif = 300, TailleNumero = 50, TailleUrl = 2000 };

    class TEnreg {
    public:
        bool Vide() const { return Type.IsEmpty() && Descriptif.IsEmpty() && Numero.IsEmpty() && Url.IsEmpty(); }
        void Raz() { *this = TEnreg(); }

        int32_t NoEven = 0;
        UnicodeString Type;
        UnicodeString Descriptif;
        UnicodeString Numero;
        UnicodeString Url;
    };

    // The 336-byte record of the 2009 edition; in the header the event field is the count.
    struct TEnregPrive {
        enum { Taille = 336 };
        int32_t NoEven = 0;
        AnsiString Type;
        AnsiString Descriptif;

        void Lit(TRecordReader& r);
        bool Ecrit(TRecordWriter& w) const;
    };

    TSource(TFicSources* fichier, int32_t no);

    void NouvelleFiche(int32_t no);
    void Lecture(int32_t no);
    void LectureAncien(int32_t no);
    void TransfertVersPublic(TEnregPrive e);
    void Enregistrement(int32_t no, TFicSources* fichier);
    UnicodeString LibelleComplet(const UnicodeString& separateur, bool avecUrl) const;

    TFicSources* Owner = nullptr;
    int32_t No = 0;
    TEnreg Enreg;

private:
    void LectureBDD();
    void EnregistrementBDD(TFicSources* fichier);
};

class TFicSources {
public:
    TFicSources(TGestFichier* gest, bool creation);
    // The value lists of source types, descriptions, numbers and addresses rebuilt.
    void ReloadFicDupli(TFormPatienceMajDuplicat& fenetre);
    void LectureEntete();
    int32_t GetNbEnreg();
    int32_t ReturnNewNum();
    bool NoSourceValide(int32_t no);
    bool AnnuleSiInconnu(int32_t& no, int* compteur);
    int PreProcessSearch(const AnsiString& filtre, const AnsiString& index);
    bool GetSourceParcours(TSource* source, int& position, int32_t* persA, int32_t* persB);
    void PostProcessSearch();

    int32_t NbEnreg = 0;
    PFichierEnreg Fichier;
    TGestFichier* Gest = nullptr;
};
