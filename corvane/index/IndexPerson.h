#pragma once
// The name index of a genealogy: every person has up to ten rows in the database table
// "IndexNomPrenoms", one per pair of one of its surnames with one of its first names, in the
// normalised key form that lists and searches compare typed names with. TIndexPerson reads and
// writes one row, TEltIndex is the value that walks, sorted lists and result files carry, and
// TFicIndexPerson keeps the rows of every person in step with the persons.

#include "platform/UnicodeString.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class TFicIndexPerson;
class TGestEltIndex;
class TGestFichier;
class TPerson;
class TProgress;
class TStream;

class TIndexPerson {
public:
    // One row of a person without its identifier.
    struct TEnreg {
        UnicodeString Nom;
        UnicodeString Prenom;
        UnicodeString NomSoundex;
        UnicodeString PrenomSoundex;
        int16_t AnneeMin = 0;  // estimated life years; 0: not estimated
        int16_t AnneeMax = 0;
        int32_t NoPers = 0;
        int16_t RgNom = 0;  // 1-based ranks of the row's surname and first name; 0: none
        int16_t RgPrenom = 0;
        int16_t RgPrenomUsuel = 0;
        char TypePersonne = 0;  // 'P' person, 'T' witness only, a blank both
        char FicheSupprimee = 0;
        char Sexe = 0;

        bool IsPersonne() const { return TypePersonne == 'P' || TypePersonne == ' '; }
        bool IsTemoin() const { return TypePersonne == 'T' || TypePersonne == ' '; }
        // The person's main row: the one lists and searches keep when they count a person once.
        bool IsPrincipal() const { return RgPrenom == RgPrenomUsuel || (RgPrenomUsuel == 0 && RgPrenom <= 1); }
    };

    // An id above 0, or -2, reads that row; any other gives an empty record.
    TIndexPerson(TFicIndexPerson* fic, int32_t id);

    // -3 reads the current ID again. ID 0, or a genealogy in error, empties the record; ID -1
    // reads nothing; a row that is not found leaves the record as it was.
    void Lecture(int32_t id);
    // Appends the ids of the person's rows, in person-number order.
    void GetIDIndexByNoPers(int32_t noPers, std::vector<int32_t>& ids) const;
    // Codes, number and estimated years from the person; the keys and ranks are the key
    // writer's.
    void Set(TPerson* person);
    static void SetAnneeMinAnneeMax(float earliest, float latest, short& lower, short& upper);
    // A person number outside the genealogy, or names longer than a person's record holds.
    bool EnregFoireux(const TEnreg& record) const;
    // Writes the record as a new row (append) or over the row of that id, with the genealogy of
    // other when given; the id written, or -1 when the row is missing or is another person's.
    // A read-only genealogy or one in error writes nothing and answers the current ID.
    int32_t Enregistrement(int32_t id, TFicIndexPerson* other, bool append);

    TFicIndexPerson* Fic = nullptr;
    int32_t ID = 0;
    TEnreg Enreg;

private:
    TGestFichier* Genealogie(const TFicIndexPerson* other) const;
};

// One row of the name index as a value. Marque belongs to the holder of the value: it is
// copied, never stored nor compared.
struct TEltIndex : TIndexPerson::TEnreg {
    int32_t ID = -1;
    int32_t Marque = -1;

    TEltIndex() = default;
    TEltIndex(const TIndexPerson::TEnreg* record, int32_t id);
    void Assign(const TEltIndex& other) { *this = other; }

    // The thirteen fields as a stream record; ID and Marque are not part of it. A record cut
    // short raises EReadError and leaves the element as it was.
    void Sauvegarde(TStream* stream) const;
    void Restauration(TStream* stream);

    // The order of names in lists: surname, first name, years, sex and number, compared as one
    // text with the locale comparison, so that numbers sort by their digits.
    int EltCmp(const TEltIndex& other) const;
    int EltCmpAppro(const TEltIndex& other) const { return EltCmp(other); }
    bool operator<(const TEltIndex& other) const { return EltCmp(other) < 0; }
    bool operator<=(const TEltIndex& other) const { return EltCmp(other) <= 0; }
    bool operator==(const TEltIndex& other) const { return EltCmp(other) == 0; }
    bool operator!=(const TEltIndex& other) const { return EltCmp(other) != 0; }

private:
    UnicodeString CleTri() const;
};

// The name index of one open genealogy. The genealogy makes it when it opens or creates the
// folder (with nouveau for a new one) and frees it when it closes.
class TFicIndexPerson {
public:
    enum { MaxLignesParPersonne = 10, TailleCleNom = 20 };

    TFicIndexPerson(TGestFichier* gest, bool nouveau, TProgress* barre);
    ~TFicIndexPerson();
    TFicIndexPerson(const TFicIndexPerson&) = delete;
    TFicIndexPerson& operator=(const TFicIndexPerson&) = delete;

    // NbEnreg becomes the number of rows of the table.
    void LectureEntete();
    void EcritureEntete() {}
    void Raz() { NbEnreg = 0; }
    static bool IsDateCoherent(TGestFichier*) { return true; }

    // The key form of a name: punctuation to blanks, trimmed, runs of ';' and of blanks made
    // single, form C; case and accents kept.
    static UnicodeString TransformeEnCaractereIndex(const UnicodeString& texte, bool tiretsEnBlancs,
                                                    bool garderEtoile);
    // The key of one surname: without particle, upper case, at most 20 characters, key form.
    static UnicodeString CleNom(const UnicodeString& nom);
    // The code of a key; the first four letters when the phonetic code gives nothing.
    static UnicodeString CleSoundex(const UnicodeString& cle);

    // Rewrites the person's rows: one per surname and first-name pair, at most ten, reusing the
    // person's existing rows when asked and deleting those left over. A deleted person loses its
    // rows. The third argument has no effect.
    void ModifClef(TPerson* person, bool reutilise, bool, bool sansRecompte);
    // Removes the person from the search views and, on disk, its rows (only noted while a
    // restructuring runs).
    void SupprimeClef(TPerson* person, bool disque);
    void SupprimeClefDisque(std::set<int32_t> numeros);
    // Appends the rows of every live person, the table's secondary indexes dropped meanwhile.
    void AddAllIndexComplete(bool flag);
    // Makes the table anew and writes the rows of every live person.
    void ReinitTableIndex();
    // A fresh search manager, as after the index was rebuilt.
    void RenouvelleGestEltIndex();
    // After a repair of the database every person is read from it again, none from the cache.
    void ReparationBDD();

    TGestEltIndex* GetGestEltIndex() const { return gestEltIndex_.get(); }
    TGestFichier* Genealogie() const { return gest_; }

    int32_t NbEnreg = 0;
    // Set by the restructuring while it runs: deletions of rows wait in SuppressionsEnAttente.
    bool RestructurationEnCours = false;
    std::set<int32_t> SuppressionsEnAttente;

private:
    // The person's first names as the keys read them, one blank between them.
    static UnicodeString ListePrenoms(const TPerson& person);
    void SupprimeLignes(const std::vector<int32_t>& ids);
    // Reads each person from 1 to the highest number and passes the live ones on.
    template <class F>
    void PourChaquePersonne(F traite);

    TGestFichier* gest_;
    TProgress* barre_;
    std::unique_ptr<TGestEltIndex> gestEltIndex_;
};

// The first units of a text, one fewer where the cut would split a surrogate pair.
UnicodeString DebutTexte(const UnicodeString& texte, int unites);

// Tests of the lists and searches on names.
bool InitialeEgale(const UnicodeString& texte, char16_t lettre);
// A typed surname as the searches compare it: form C, no particle, upper case, punctuation to
// blanks (the asterisk kept when asked), blanks single and trimmed.
UnicodeString FormeRechercheNom(const UnicodeString& texte, bool garderEtoile);
bool ContientNonAscii(const UnicodeString& texte);
bool MemeInitiale(const UnicodeString& a, const UnicodeString& b, bool approche);
