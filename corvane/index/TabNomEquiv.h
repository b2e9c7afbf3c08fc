#pragma once
// The surnames (and, in a table of the same shape, the first names) that one open genealogy
// treats as one name, with the names that never take part in automatic equivalences. Both tables
// live in memory and reach the genealogy folder's "neq" and "preq" files only through Sauvegarde.
//
// An equivalence of two different names a and b is held as the two entries a -> b and b -> a;
// AjouteUneEquiv keeps every group it joins complete. Keys are ordered by UTF-16 code units and
// the entries of one key keep their order of insertion. Names are compared exactly: callers bring
// them to their normal form first.

#include "platform/StringList.h"
#include "platform/UnicodeString.h"

#include <map>
#include <set>

class TGestFichier;
class TPerson;

class TTabNomEquiv {
public:
    using TTableEquiv = std::multimap<UnicodeString, UnicodeString>;

    // Reads the surname file, then the first-name file, unless vide asks for empty tables.
    TTabNomEquiv(TGestFichier* owner, bool vide);
    TTabNomEquiv(const TTabNomEquiv&) = delete;
    TTabNomEquiv& operator=(const TTabNomEquiv&) = delete;

    // False, with nothing changed, for an empty name, an exception name or a pair already
    // equivalent. The table flag: true the surnames, false the first names; it becomes ModeNoms.
    bool AjouteUneEquiv(const UnicodeString& a, const UnicodeString& b, bool noms);
    bool AjouteUneEquiv(const UnicodeString& a, const UnicodeString& b) { return AjouteUneEquiv(a, b, ModeNoms); }
    void AjouteDoubleEntree(const UnicodeString& a, const UnicodeString& b);
    // Pairs every ';'-separated part of a with every part of b; stops, false, at the first pair
    // that is not added.
    bool AjouteUneEquivNomComplet(const UnicodeString& a, const UnicodeString& b);
    bool AjouteUneEquivNomComplet(const TPerson* p, const TPerson* q);

    bool IsEquiv(const UnicodeString& a, const UnicodeString& b, bool noms) const;
    bool IsNomPersonEquiv(const TPerson* p, const TPerson* q) const;
    // Two names of which one part of each is equal, equivalent or, from four characters on,
    // similar.
    bool IsNomProche(const UnicodeString& a, const UnicodeString& b) const;
    bool IsNomPersonProche(const TPerson* p, const TPerson* q) const;
    // The normalised names of the ';'-separated text with their equivalents, sorted and joined by
    // ';'; count receives how many (at least 1).
    UnicodeString GetNomEquiv(const UnicodeString& noms, int& count, bool table) const;

    void SupprimePair(const UnicodeString& a, const UnicodeString& b, bool noms);
    void SupprimePair(const UnicodeString& a, const UnicodeString& b) { SupprimePair(a, b, ModeNoms); }
    static void SupprimeEquivDirect(TTableEquiv& table, const UnicodeString& a, const UnicodeString& b);
    void SupprimeAll();
    void RempliNomsProteges(std::set<UnicodeString>& noms) const;

    // Writes both files whole, each through a temporary file; raises when one cannot be written.
    void Sauvegarde() const;

    TGestFichier* Owner;
    TTableEquiv EquivNoms;
    TTableEquiv EquivPrenoms;
    bool CreationAutoEquiv = true;
    // The table of the operations without a table flag.
    bool ModeNoms = true;
    // Split and joined on ',' only: blanks stay inside the names.
    TStringList ListeExceptions;

private:
    TTableEquiv& Table(bool noms) { return noms ? EquivNoms : EquivPrenoms; }
    const TTableEquiv& Table(bool noms) const { return noms ? EquivNoms : EquivPrenoms; }
    void Lecture(const UnicodeString& chemin, TTableEquiv& table, bool avecOptions);
    void LectureOptions(const UnicodeString& ligne);
    void Ecriture(const UnicodeString& chemin, const TTableEquiv& table, bool avecOptions) const;
};
