#pragma once
// Notes of persons, couples and events: one file of 512-byte records in every format. A note
// is its index record (headings and the first record of each heading's chain); a heading's
// text is a chain of records of 507 characters each.

#include "corvane/fichier/Gest_fic_FichierEnreg.h"
#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <cstdint>
#include <set>
#include <vector>

class TGestFichier;
class TFicNotes;

class TNote {
public:
    struct TEnreg {
        enum { Taille = 512, TailleTexte = 507 };
        AnsiString Texte;
        int32_t Suivant = 0;

        void Lit(TRecordReader& r);
        bool Ecrit(TRecordWriter& w) const;
    };

    TNote(TFicNotes* fichier, int32_t no);

    void LectureElementaire(int32_t no, TEnreg& enreg, bool nettoie, TFicNotes* fichier = nullptr);
    void EnregistrementElementaire(int32_t no, const TEnreg& enreg, TFicNotes* fichier = nullptr);
    int32_t MenageEnreg(TEnreg& enreg);
    void LectureEntete(int32_t no);
    bool EnregistrementEntete(int32_t no);
    void NouvelleFiche(int32_t& no);
    int32_t GetPositionTitre(const AnsiString& titre) const;
    void SetPositionTitre(const AnsiString& titre, int32_t no);
    AnsiString LectureNote(const AnsiString& titre);
    AnsiString LectureNoteRubrique(int32_t premier);
    // Follows the chain from premier through a run of records read at once, appending their
    // texts; returns where reading goes on (0 at the end), continuer telling whether another run
    // is worth it. Records given in lus, or met twice, end the chain.
    int32_t LectureEnLot(int32_t premier, AnsiString& texte, bool& continuer, std::set<int32_t>* lus = nullptr);
    UnicodeString RecupNoteTxt(const AnsiString& titre);
    bool AjoutNoteContenuVide(const AnsiString& titre);
    bool ModifNote(const AnsiString& titre, const AnsiString& texte, TFicNotes* fichier = nullptr);
    void SupprimeNote(const AnsiString& titre);
    void Assign(TNote& source);
    bool Existe(const AnsiString& titre) const { return GetPositionTitre(titre) != 0; }

    TFicNotes* Owner = nullptr;
    std::vector<AnsiString> Lignes;  // heading, first record, heading, first record...
    int32_t No = 0;

private:
    int IndexTitre(const AnsiString& titre) const;
};

class TFicNotes {
public:
    TFicNotes(TGestFichier* gest, bool creation);
    void EcritureEntete();
    void LectureEntete();
    int32_t ReturnNewNum();
    bool NoNoteValide(int32_t no) const { return no <= NbEnreg; }
    UnicodeString ChargeNote(int32_t noNote, const AnsiString& titre, int style, bool nettoie);
    static UnicodeString ClearDeletedPlace(const UnicodeString& texte);
    // The user's choice of showing notes in the summaries; false when it was never made.
    static bool RecupAffResumeNote();

    PFichierEnreg Fichier;
    int32_t NbEnreg = 0;
    TGestFichier* Gest = nullptr;
};
