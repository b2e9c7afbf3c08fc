#pragma once
// One open record file of a genealogy: fixed-size records addressed by byte position. The
// record classes read and write their records field by field into a byte buffer and move the
// buffer through this handle; a short read or write is the caller's error flag to set.

#include "platform/RecordFields.h"
#include "platform/UnicodeString.h"

#include <QFile>

#include <cstdint>
#include <memory>
#include <vector>

class TFichierEnreg {
public:
    explicit TFichierEnreg(std::unique_ptr<QFile> fichier) : fichier_(std::move(fichier)) {}

    // Bytes moved; -1 when the position cannot be reached.
    int64_t Lire(int64_t position, char* tampon, int64_t taille);
    int64_t Ecrire(int64_t position, const char* tampon, int64_t taille);
    int64_t Taille() const { return fichier_->size(); }
    // Ends the file at the given size (the old files only grow, except by FixeNouvelleFin).
    bool Tronque(int64_t taille) { return fichier_->resize(taille); }
    void Flush() { fichier_->flush(); }
    UnicodeString Chemin() const { return fichier_->fileName(); }

private:
    std::unique_ptr<QFile> fichier_;
};

using PFichierEnreg = std::unique_ptr<TFichierEnreg>;

class TGestFichier;

// Record n of a record file lies at n x size, the header (-2) at 0. The genealogy's error flag
// tells the outcome: set when the whole record could not be moved, cleared otherwise. A file
// that is not open moves nothing.
int64_t PositionEnreg(int32_t no, int taille);
bool LitEnreg(TGestFichier& gest, TFichierEnreg* fichier, int32_t no, std::vector<uint8_t>& tampon);
bool EcritEnreg(TGestFichier& gest, TFichierEnreg* fichier, int32_t no, const TRecordWriter& w);

// Reads record no into a stored record of the given size through its Lit.
template <class T>
bool LitEnregStocke(TGestFichier& gest, TFichierEnreg* fichier, int32_t no, int taille, T& enreg)
{
    std::vector<uint8_t> tampon(static_cast<size_t>(taille));
    if (!LitEnreg(gest, fichier, no, tampon))
        return false;
    TRecordReader r(tampon);
    enreg.Lit(r);
    return true;
}

// A record number that its store does not hold becomes 0 and is counted; true when it is kept.
inline bool AnnuleSiInvalide(bool valide, int32_t& no, int* compteur)
{
    if (valide)
        return true;
    no = 0;
    if (compteur)
        ++*compteur;
    return false;
}
