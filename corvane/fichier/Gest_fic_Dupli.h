#pragma once
// Value lists on their record files: the qualities and kinships of cited persons (and the
// places of old folders), loaded whole into a sorted vector, with the position of every record
// number and the sorted positions of the values not marked deleted.

#include "corvane/fichier/Gest_fic_FichierEnreg.h"
#include "corvane/fichier/VectorTV.h"
#include "corvane/listes/EltDupWideChn.h"
#include "platform/UnicodeString.h"

#include <cstdint>
#include <vector>

class TGestFichier;
class TFicDupli;

class TFicheDupli {
public:
    enum { Taille = 228, TailleAncienne = 114 };

    TFicheDupli(TFicDupli* liste, int32_t no, bool memoire);
    void Lecture(int32_t no);
    void LectureMemoire(int32_t no);
    void Enregistrement(int32_t no, TFicDupli* liste);

    TFicDupli* Owner = nullptr;
    int32_t No = 0;
    TEltDupWideChn Elt;
};

class TFicDupli {
public:
    TFicDupli(TGestFichier* gest, int type, bool creation);
    void EcritureEntete();
    void LectureEntete();
    UnicodeString Charge(int32_t no) const;
    int32_t Cherche(TEltDupWideChn valeur, bool ajout, int* position = nullptr, bool ecritEntete = true);
    void SaveAll();
    // The list starts again from an empty vector.
    void CreationTable() { Table.Raz(); }
    void CalculIndex(int debut);
    void CalculClassementSansSuppr(int debut);
    int ApprochePosClassementSansSuppr(int posClassee, TEltDupWideChn* sortie = nullptr) const;
    void DeactivateAll();
    void SupprimeElt(int posVisible);
    bool NoFicheValide(int32_t no) const { return no <= NbEnreg; }
    bool AncienFormat() const;

    PFichierEnreg Fichier;
    int32_t NbEnreg = 0;
    TGestFichier* Gest = nullptr;
    TVectorTV<TEltDupWideChn> Table;
    std::vector<int32_t> Index;                // record number -> sorted position
    std::vector<int32_t> ClassementSansSuppr;  // sorted positions of the live values
    int Type = 0;

private:
    void Revit(int posClassee);
    void MarqueSupprime(int posClassee);
};
