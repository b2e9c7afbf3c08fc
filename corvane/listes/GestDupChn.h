#pragma once
// The value list of one field of a genealogy: the global list of every known value, held in a
// value-list record file (one of the genealogy's shared files, or a memory one of its own), and
// the recent list, most recent first. The list is kept from one opening to the next in its
// value-list file.

#include "corvane/listes/EltDupWideChn.h"
#include "platform/UnicodeString.h"

#include <cstdint>
#include <memory>
#include <vector>

class TFicDupli;
class TFicLieux;
class TStream;
class ipstream;

class TGestDupChn {
public:
    // Without a file the list makes a memory one of its own; a given file stays the caller's.
    explicit TGestDupChn(TFicDupli* fichier);
    virtual ~TGestDupChn();
    TGestDupChn(const TGestDupChn&) = delete;
    TGestDupChn& operator=(const TGestDupChn&) = delete;

    // The recent list keeps 20 texts, never twice the same; the position the text was at, or
    // the size of the list before it came in.
    int AjoutElementListeMRU(UnicodeString texte);
    // Position -1 asks for the number of positions; otherwise the text there (outside: unchanged).
    void ChargeElementListeMRU(int& position, UnicodeString& texte) const;
    // Finds or adds the value; its position, -1 for a value without any text.
    int AjoutElementListeGlobale(UnicodeString texte);
    // Position -1 asks for the number of positions; outside the list the text is empty.
    void ChargeElementListeGlobale(int& position, UnicodeString& texte) const;

    // The rebuild from the stored data: empty, append without order, then sort, drop repeated
    // values and write the record file.
    void ClearElementListeGlobaleSimple();
    void AjoutElementListeGlobaleSimple(UnicodeString texte, const UnicodeString* code = nullptr,
                                        const UnicodeString* region = nullptr, const UnicodeString* pays = nullptr);
    void ControleElementListeGlobaleSimple();

    // The value-list file: the marker "UTF-8", the recent list and, for a list that owns its
    // values, the values. Saving replaces the file only once it is wholly written; reading a file
    // without the marker raises "Encodage inconnu !" and reads nothing.
    virtual void Sauvegarde(const UnicodeString& nomFichier) const;
    virtual void Restauration(const UnicodeString& nomFichier);
    // The form of older genealogies: the recent list only; their values stay where they were.
    virtual void Restauration(ipstream& flux);

    bool IsFichierFourni() const { return FichierFourni; }
    TFicDupli& GetFichierDupli() const { return *FichierDupli; }
    const std::vector<UnicodeString>& GetListeMRU() const { return ListeMRU; }

protected:
    // A list whose values live elsewhere: its file holds the recent list only.
    struct TValeursAilleurs {};
    explicit TGestDupChn(TValeursAilleurs);

private:
    void Sauvegarde(TStream& flux) const;
    void Restauration(TStream& flux);
    // The numbers and orders of the record file, after its values were replaced whole.
    void IndexeValeurs();

    bool FichierFourni = false;
    std::unique_ptr<TFicDupli> FichierPropre;
    TFicDupli* FichierDupli = nullptr;
    std::vector<UnicodeString> ListeMRU;
};

// The value list of places: the values are the places of the genealogy's place file.
class TGestDupChnLieu : public TGestDupChn {
public:
    explicit TGestDupChnLieu(TFicLieux* lieux);
    TFicLieux* GetFicLieux() const { return FicLieux; }

private:
    TFicLieux* FicLieux = nullptr;
};
