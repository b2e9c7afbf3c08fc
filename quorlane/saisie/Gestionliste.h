#pragma once
// The interface through which the entry fields and the value-list window reach a field's lists of
// remembered values: the global list of every value known, the list of the values entered most
// recently (element 0 the most recent) and, for places, a search in the reference places.
//
// Loading with index -1 gives the number of elements back in index. A place element carries
// three further texts (the extras), any of which may be null. A tag names an element outside
// the list; RetourneTag(-1) is the tag of no value.

#include "platform/StringList.h"
#include "platform/UnicodeString.h"

#include <functional>

class TEditDivers;
class QListWidget;

// The components of a place text, numbered as the place reference codes.
enum ELieuField { elfVille = 10, elfCodePostal = 12 };

// A list row may carry an object whose text form is the full place.
class TObjetTexte : public TObject {
public:
    virtual UnicodeString ToString() const = 0;
};

// The text form of a row's object, empty when the row carries none that has one.
UnicodeString TexteObjet(const TObject* objet);

class TGestionListe {
public:
    using TFinRecherche = std::function<void(TObject* sender)>;

    TGestionListe() = default;
    virtual ~TGestionListe();
    TGestionListe(const TGestionListe&) = delete;
    TGestionListe& operator=(const TGestionListe&) = delete;

    virtual void ChargeElementListeGlobale(int& index, UnicodeString& text, UnicodeString* a = nullptr,
                                           UnicodeString* b = nullptr, UnicodeString* c = nullptr) = 0;
    virtual void ChargeElementListeMRU(int& index, UnicodeString& text, UnicodeString* a = nullptr,
                                       UnicodeString* b = nullptr, UnicodeString* c = nullptr) = 0;
    virtual int AjoutElementListeGlobale(UnicodeString text, UnicodeString* a = nullptr, UnicodeString* b = nullptr,
                                         UnicodeString* c = nullptr) = 0;
    virtual int AjoutElementListeMRU(UnicodeString text, UnicodeString* a = nullptr, UnicodeString* b = nullptr,
                                     UnicodeString* c = nullptr) = 0;
    // False when the element may not be deleted.
    virtual bool SuppressionElementListeGlobale(int index) = 0;
    virtual void SuppressionElementListeMRU(int index) = 0;
    virtual bool SuppressionAutorisee();
    virtual void EnregistrementListes(UnicodeString name);
    virtual void ChargementListes(UnicodeString name);
    virtual int ElementExistantDansBDD(UnicodeString& text, UnicodeString* a, UnicodeString* b, UnicodeString* c) = 0;
    // The list may rewrite text; the caller goes on with the rewritten text.
    virtual int ElementExistant(UnicodeString& text, UnicodeString* a, UnicodeString* b, UnicodeString* c,
                                bool flag) = 0;
    virtual int IndiceElement(UnicodeString text, UnicodeString* a = nullptr, UnicodeString* b = nullptr,
                              UnicodeString* c = nullptr) = 0;
    virtual int RetourneTag(int index);
    virtual void InitCheckListBox(QListWidget* box) = 0;
    virtual void UpdatePaysSelected(int index, bool selected) = 0;
    virtual void ListerChampsDispo(TStrings* into, int country) = 0;
    virtual void ListerChampsDispo(TStrings* into, UnicodeString country) = 0;
    virtual UnicodeString FormatPlace(UnicodeString text) = 0;
    virtual int GetPaysCourant() = 0;
    virtual bool NouveauPays(int country) = 0;
    virtual void SetNewChamps(TStringList* fields) = 0;
    virtual void SetShowPays(bool show) = 0;
    virtual void SetNewChamps(TStringList* fields, int country) = 0;
    // Fills into with at most count reference values matching text, in country when it is not
    // empty; a row may carry a TObjetTexte, which the caller then owns.
    virtual void RechercheBDD(TStrings* into, UnicodeString text, UnicodeString country, int count,
                              bool townOnly) = 0;
    virtual void StopRecherche() = 0;
    // True: into is filled by a worker and done is called on the main thread once it is; into is
    // then not touched again. False: nothing started, the caller searches with RechercheBDD.
    virtual bool RechercheBDDAsync(TStrings* into, UnicodeString text, UnicodeString country, int count,
                                   bool townOnly, TFinRecherche done);
    virtual void AnnuleRechercheBDDAsync();
    virtual void MemoriserLieuPreResolu(UnicodeString text, TObject* place);
    virtual void MemoriserLieuPreResoluDepuisListe(UnicodeString text, int index, bool fromMRU);
    virtual void OublierLieuPreResolu();
    // key is already in search form (NormaliserPourRechercheSansAccent).
    virtual int IndiceListeGlobaleCommencantPar(UnicodeString key);
    virtual bool PaysPresent() = 0;
    virtual UnicodeString GetValueFromTag(int tag) = 0;
    virtual UnicodeString ListerPaysDispo() = 0;
    virtual UnicodeString NouveauPays(UnicodeString country) = 0;
    virtual UnicodeString ExtraireVilleSeule(UnicodeString place);
    virtual bool LieuPreResoluPour(UnicodeString text);
    virtual UnicodeString LibelleVilleSeule(int index, bool fromMRU);
    virtual UnicodeString LibelleVilleSeule(TObject* place);
    // A running search finishes without delivering its rows.
    virtual void IgnorerRechercheBDDAsync();
    virtual void RemonterEnTeteMRU(int tag);

    UnicodeString ExtraireCodePostal(UnicodeString place);
    // Always empty: the components of a place are the implementing lists' business.
    UnicodeString ExtraireChamp(UnicodeString place, ELieuField field);

    // The field that uses the list, not owned.
    TEditDivers* EditActif = nullptr;
};
