#pragma once
// Thumbnails of the pictures of a folder, kept in the folder's cache file "Miniatures.dat" so
// that a picture is decoded once. A thumbnail is reused while the picture file keeps the time it
// had when the thumbnail was made.
//
// The file: records "name\n date\n size\n <size bytes of JPEG> \n" in key order, then a 4-byte
// trailer: the CRC-16/KERMIT of every byte before it, high byte first, and two zero bytes. Names
// are UTF-8; dates are "dd/mm/yyyy hh:nn:ss" of local time. A file whose trailer does not check
// is replaced by an empty one and its thumbnails are made again. Saving writes a temporary file
// and renames it over the old one, so the old cache stays whole until the new one is.
//
// Not synchronised: one thread uses an instance.

#include "platform/UnicodeString.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TBo_miniature {
public:
    using TVignette = std::shared_ptr<const QByteArray>;

    struct myTStream {
        QByteArray Nom;
        QByteArray Date;
        int32_t Taille = 0;  // 0: a thumbnail shown but never saved
        TVignette Vignette;
    };

    static constexpr int32_t TailleMax = 999999;
    // A longer line cannot be read back, so such a name or date is never written.
    static constexpr int LongueurLigneMax = 199;
    static constexpr int CoteMax = 300;

    explicit TBo_miniature(bool fichierUnique = false) : fichierUnique_(fichierUnique) {}

    // Reads the folder's cache file; one that does not check is replaced by an empty file.
    void TraitementMiniature(const UnicodeString& dossier);
    // Remembers the folder and reads dossier + fichier the same way.
    void TraitementMiniature(const UnicodeString& dossier, const UnicodeString& fichier);
    static bool VerifyFile(const UnicodeString& chemin) { return TestCRC(chemin); }
    // A missing or empty file checks; one of 1 to 3 bytes does not.
    static bool TestCRC(const UnicodeString& chemin);
    // High byte, low byte, 0.
    static std::array<uint8_t, 3> CalculCRC(QByteArrayView octets);
    // Replaces the index by the records of the file. Reading stops, keeping the records before,
    // at a line longer than 199 bytes, a size over 999999 or past the body, or a name or date "0".
    void VectorVignetteFic(const UnicodeString& dossier, const UnicodeString& fichier);
    // The whole index, atomically; false when the file could not be written.
    bool EcrireVectorFic(const UnicodeString& dossier);
    // Appends the picture's thumbnail (none for a missing picture) to the list; true when the
    // index changed or the picture is missing.
    bool ChercheVignetteVector(const UnicodeString& dossier, const UnicodeString& fichier);
    // Makes the thumbnail and indexes it; the placeholder, or an empty stream, when it cannot be made.
    TVignette AjouterVignetteFic(const UnicodeString& dossier, const UnicodeString& fichier);
    TVignette ModifierVignetteFic(const UnicodeString& dossier, const UnicodeString& fichier)
    {
        return AjouterVignetteFic(dossier, fichier);
    }
    void EffacerVignetteFic(const UnicodeString&, const UnicodeString&) {}
    // JPEG of at most 300 pixels a side, transparency on white for names holding "-vd.", else on
    // black; null for an unreadable picture or one too thin to keep 2 pixels a side.
    static std::unique_ptr<QByteArray> CreerMiniature(const UnicodeString& dossier, const UnicodeString& fichier);
    // Whether a stored date is the file's packed (DOS) time, to the 2-second step of that time;
    // the hour is not compared, so that a change of daylight saving keeps the thumbnails. On a
    // match the text becomes the packed time's decimal text.
    static bool DateFichierValide(QByteArray& date, uint32_t tempsPacke);
    bool VignetteExist(const UnicodeString& nom) const;
    void VideStream() { vignettes_.clear(); }
    void VideMultimap() { index_.clear(); }
    void InsertionStream(TVignette vignette) { vignettes_.push_back(std::move(vignette)); }

    const std::vector<TVignette>& Vignettes() const { return vignettes_; }
    const std::multimap<QByteArray, myTStream>& Index() const { return index_; }
    void Inserer(myTStream entree);

    static UnicodeString NomFichierCache() { return u"Miniatures.dat"; }
    // "MiniatureWindows.dat" in the program's folder.
    static UnicodeString CheminPlaceholder();

private:
    QByteArray Cle(const UnicodeString& dossier, const UnicodeString& fichier) const;
    void Charger(const UnicodeString& chemin, const UnicodeString& fichierLu);
    std::multimap<QByteArray, myTStream>::iterator Premier(const QByteArray& cle);

    bool fichierUnique_;
    UnicodeString dossierMemorise_;
    std::vector<TVignette> vignettes_;
    std::multimap<QByteArray, myTStream> index_;
};
