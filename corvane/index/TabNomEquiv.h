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
#include <utility>
#include <vector>

class TGestFichier;
class TPerson;
class TProgress;

class TTabNomEquiv {
public:
    using TTableEquiv = std::multimap<UnicodeString, UnicodeString>;
    // Two surnames, the smaller (by code units) first when the table makes the pair.
    using TPaireNoms = std::pair<UnicodeString, UnicodeString>;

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

    // Writes the suggestion files and both equivalence files, each whole through a temporary
    // file; raises when one cannot be written.
    void Sauvegarde() const;

    // Suggested surname pairs wait in Suggestions until the user accepts or refuses them; a
    // handled pair is never suggested again. Every change writes the two suggestion files, but
    // for AjouterSuggestion while SauvegardeDifferee is set.
    void LoadSuggestions();
    void SaveSuggestions() const;
    // Suggestions that became equivalences count as handled.
    void PurgerSuggestionsEquivalentes(bool save);
    void AjouterSuggestion(const UnicodeString& a, const UnicodeString& b);
    void MarquerSuggestionTraitee(const UnicodeString& a, const UnicodeString& b);
    void MarquerSuggestionsTraitees(const std::vector<TPaireNoms>& paires);
    // Suggests the similar pairs of parts of two surnames; true when one was suggested.
    bool VerifierSuggestionEquivalence(const UnicodeString& a, const UnicodeString& b);
    // Suggests the similar parts of a person's own surname, then the closest of its surname to
    // its father's or mother's; false as soon as the person bears a parent's name.
    bool VerifierSuggestionEquivalence(const TPerson* person, const TPerson* pere, const TPerson* mere);
    // Surname equivalences of names too unlike each other go back to the suggestions; returns
    // how many. Writes nothing: the caller saves.
    int AuditEquivalencesDouteuses(TProgress* progression);
    // Checks every person with parents against its parents; returns the number of new
    // suggestions, written once at the end.
    int ParcourtGenealogiePourSuggestions(TProgress* progression);
    // The audit, then, unless it was cancelled, the walk, behind the module's progress window;
    // saves what changed and, when asked and anything changed, tells the user. The counters
    // receive what was removed and created when given.
    void AuditEtSuggestionsGlobales(bool afficherMessage, int* retirees, int* creees);

    TGestFichier* Owner;
    TTableEquiv EquivNoms;
    TTableEquiv EquivPrenoms;
    bool CreationAutoEquiv = true;
    // The table of the operations without a table flag.
    bool ModeNoms = true;
    // Split and joined on ',' only: blanks stay inside the names.
    TStringList ListeExceptions;
    std::set<TPaireNoms> Suggestions;
    std::set<TPaireNoms> SuggestionsTraitees;
    bool SauvegardeDifferee = false;

private:
    TTableEquiv& Table(bool noms) { return noms ? EquivNoms : EquivPrenoms; }
    const TTableEquiv& Table(bool noms) const { return noms ? EquivNoms : EquivPrenoms; }
    void Lecture(const UnicodeString& chemin, TTableEquiv& table, bool avecOptions);
    void LectureOptions(const UnicodeString& ligne);
    void Ecriture(const UnicodeString& chemin, const TTableEquiv& table, bool avecOptions) const;
    UnicodeString CheminSuggestions(const char16_t* nomFichier) const;
    // Puts the pair in order and suggests it unless it was handled or is an equivalence.
    bool ProposeSiNouvelle(const UnicodeString& a, const UnicodeString& b);
};
