#pragma once
// Patronym notices: a title, the keywords it applies to, five text sections and five pictures,
// each section in a file of its own. The notices file takes back the numbers of deleted notices:
// its header carries the freed numbers in the order they are reused.

#include "corvane/fichier/Gest_fic_FichierEnreg.h"
#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

class TGestFichier;
class TFicNoticesPat;
class TNoticesPat;

// The keyword index of a notices file, kept beside it with the extension ".inp". Holds the
// entries in memory until the notices index of the documents lands with its own file format.
class TGestIndexNoticesPat {
public:
    explicit TGestIndexNoticesPat(TFicNoticesPat* fichier);
    // Enters a live notice: its former entries go, then its keywords and its title (or its
    // keywords joined by " / ") are entered under its kind.
    void Ajout(const TNoticesPat& notice);
    // Removes the entries of a notice; the position it had in its kind's list, -1 when absent.
    int Suppression(int type, int32_t no);
    // The notice numbers entered under a key of a kind (upper case), in entry order.
    std::vector<int32_t> Cherche(int type, const AnsiString& cle) const;

    UnicodeString Chemin;

private:
    struct TEntree {
        int32_t No;
        AnsiString Cle;
    };
    std::map<int, std::vector<TEntree>> entrees_;
};

class TNoticesPat {
public:
    enum { NbSections = 5 };

    // The 4012-byte record; texts in the ANSI code page, NUL-terminated.
    struct TEnreg {
        enum { Taille = 4012 };
        uint8_t Supprime = 0;  // 1 for a deleted notice
        uint8_t Type = 0;      // 0 surname, 1 profession, 2 to 6 places, 7 first name, 8 title, 9 decoration
        AnsiString MotsCles;   // separated by "§"
        AnsiString Titre;
        AnsiString NomsSections[NbSections];
        AnsiString FichiersSections[NbSections];
        AnsiString NomsImages[NbSections];
        AnsiString FichiersImages[NbSections];

        bool Vide() const { return MotsCles.IsEmpty() && Titre.IsEmpty(); }
        void Raz() { *this = TEnreg(); }
        // The section part alone: the names and files of the texts and pictures.
        void LitSections(TRecordReader& r);
        void Lit(TRecordReader& r);
        // False when a text does not fit its field.
        bool Ecrit(TRecordWriter& w) const;
    };

    TNoticesPat(TFicNoticesPat* fichier, int32_t no);
    TNoticesPat& operator=(const TNoticesPat& autre);
    TNoticesPat(const TNoticesPat&) = default;

    void Nouveau(int32_t no);
    void Lecture(int32_t no);
    void LectureCategories(int32_t no);
    void Enregistrement(int32_t no, TFicNoticesPat* fichier);
    void Suppression();
    // The title, or the keywords joined by " / " when it is empty.
    AnsiString TitreAffiche() const;

    TFicNoticesPat* Owner = nullptr;
    int32_t No = 0;
    TEnreg Enreg;
};

class TFicNoticesPat {
public:
    // An empty path opens the genealogy's own notices file (created with its folder when missing).
    TFicNoticesPat(TGestFichier* gest, bool creation, const UnicodeString& chemin = UnicodeString());
    ~TFicNoticesPat();
    TFicNoticesPat(const TFicNoticesPat&) = delete;
    TFicNoticesPat& operator=(const TFicNoticesPat&) = delete;

    void EcritureEntete();
    void LectureEntete();
    int32_t ReturnNewNum();
    void AjoutPosLibre(int32_t no);

    std::deque<int32_t> PosLibres;  // the first is reused first
    PFichierEnreg Fichier;
    int32_t NbEnreg = 0;
    TGestFichier* Gest = nullptr;
    UnicodeString Repertoire;  // with a final separator
    UnicodeString NomFichier;
    std::unique_ptr<TGestIndexNoticesPat> Index;

private:
    bool Ouvre(const UnicodeString& chemin, bool creation);
    // Lists a freed number once, when it is a record number of the file; false otherwise.
    bool AjouteLibre(int32_t no);
};
