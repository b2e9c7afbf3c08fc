#pragma once
// The search manager over the name index of an open genealogy. It owns no rows: it walks and
// reads them through the database module, whose stack of walks lets a walk start and stop another
// inside its loop. Every list and search over names is built on the same loop:
//     n = StartSearchIndex(e, keys, order); for i in 0..n-1: look at e, then LitNextIndex(e) when
//     i + 1 < n; StopSearchIndex(), also when n is 0.
// One manager per genealogy, used on the thread that owns the genealogy; a fresh one replaces it
// when the index is rebuilt.

#include "corvane/index/IndexPerson.h"
#include "platform/UnicodeString.h"

#include <cstdint>
#include <map>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TGestDupChn;
class TGestFichier;
class TModuleBDD;
class TObjectInt;
class TStream;

// The person-search window while it is open on the genealogy: the window, its result list and
// its name tree. The window owns the record.
struct TVuesRecherche {
    QWidget* Fenetre = nullptr;
    QTreeWidget* Resultats = nullptr;
    QTreeWidget* Noms = nullptr;
};

// The object a result line or a name node carries (its first value an index element's ID, or a
// person's number in the name tree); the owner of the list frees it.
TObjectInt* ObjetDeLigne(const QTreeWidgetItem* item);
void AttacheObjet(QTreeWidgetItem* item, TObjectInt* objet);

class TGestEltIndex {
public:
    // The size is not used.
    TGestEltIndex(long taille, TGestFichier* fichier);
    TGestEltIndex(const TGestEltIndex&) = delete;
    TGestEltIndex& operator=(const TGestEltIndex&) = delete;

    // Starts a walk in the order of the index (empty: by ID) at the nearest row at or after the
    // keys; the number of rows from there to the end of the table, the first one already read
    // into the element when there is one.
    int StartSearchIndex(TEltIndex& element, const std::vector<UnicodeString>& cles, const UnicodeString& index);
    int StartSearchIndex(TEltIndex& element);
    void LitNextIndex(TEltIndex& element);
    bool LitSuivantIndex(TEltIndex& element);
    // In surname order, the first row of the next surname; true when one was read.
    bool SauteNomIndex(TEltIndex& element);
    void SelectIndexParcours(int position);
    void StopSearchIndex();
    bool LitIndex(int32_t id, TEltIndex& element);
    int GetMaxIdIndex();
    // A row with the element's surname, first name and person.
    bool ExistIndex(const TEltIndex& element);

    // The person's smallest ID from the minimum on, -1 after the last.
    int ChercheClefPersNo(int32_t noPers, unsigned long minimum, TEltIndex* element = nullptr);
    // The ID of the person's main row, -1 without one.
    int ChercheClefPersNo2(int32_t noPers, TEltIndex* element = nullptr);
    // Every row of the index by ID, each person's number with the row's ID.
    void InitClefIndexOfNoPers(std::multimap<int, int>& clefs);
    // The first ID noted for the person whose row is the person's (its main row unless any
    // will do); -1 when none is.
    int FindClefIndexOfNoPers(const std::multimap<int, int>& clefs, int32_t noPers, bool nImporteLaquelle);
    // Takes the person out of the open search window's result list and name tree.
    void SupprimeClefPersNo(int32_t noPers);

    // A typed name in the form of the keys.
    static UnicodeString FormatIndex(const UnicodeString& texte);
    static void NettoieSaisieRecherche(UnicodeString& texte);

    // The save file of the index: its encoding mark alone. Restauration raises "Encodage
    // inconnu !" for any other file.
    void Sauvegarde(const UnicodeString& fichier);
    void Sauvegarde(TStream*) {}
    void Restauration(const UnicodeString& fichier);
    void Restauration(TStream*) {}

    // The distinct values of one value list in their search form, with their accent-free keys, so
    // that a search need not read and normalise the whole list again. Source and NbElements tell
    // which list, at which count, the cache was built from (null and -1: never built).
    struct TCacheAideSaisie {
        TGestDupChn* Source = nullptr;
        int NbElements = -1;
        std::vector<UnicodeString> Valeurs;
        std::vector<UnicodeString> Cles;
        // Key to the positions in Valeurs of the values having that key, ascending.
        std::map<UnicodeString, std::vector<int>> IndexCles;
    };
    // The cache of the surnames (noms) or first names, built again only when another list or
    // another count comes.
    TCacheAideSaisie* ChargeCacheAideSaisie(TGestDupChn* liste, bool noms);
    // Appends to the ';'-separated result the forms of the typed names that differ only by
    // accents and that the genealogy's value list holds; count becomes the result's number of
    // names when anything was appended.
    void AjouteEquivAideSaisie(const UnicodeString& saisie, UnicodeString& resultat, int& count, bool noms);

    bool GetModeDoublons() const { return ModeDoublons; }
    void SetModeDoublons(bool mode) { ModeDoublons = mode; }
    void SetAbandon(bool abandon) { Abandon = abandon; }

    TGestFichier* Fichier;
    TVuesRecherche* VuesRecherche = nullptr;
    std::vector<UnicodeString> ListePrenoms;
    bool Abandon = false;
    bool ModeDoublons = false;
    // First names at 0, surnames at 1.
    TCacheAideSaisie CachesAideSaisie[2];

private:
    TModuleBDD* Module() const;
    std::vector<int32_t> IdsDePersonne(int32_t noPers) const;
    void RetireResultats(const std::vector<int32_t>& ids);
    void RetireNoeud(int32_t noPers);
};
