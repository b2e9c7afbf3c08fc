#pragma once
// Field definitions: what a genealogy's persons can carry beyond name, first names, sex and Sosa
// number. `TChpCs` is one definition, stored as one tab-separated line of the field-definition
// file; `TDefChpsCs` is the set of one genealogy, which owns its definitions.
//
// Texts are cp1252. Comparisons of internal labels are exact and case-sensitive, except that a
// label answers to a definition once every "#_EQ" has been taken out of it.

#include "corvane/affichage/ChampBase.h"
#include "corvane/fichier/Gest_fic_ChpsSimple.h"
#include "corvane/fichier/Gest_fic_Evenement.h"
#include "platform/AnsiString.h"
#include "platform/StringList.h"

#include <cstdint>
#include <memory>
#include <vector>

class TGestFichier;
class TDefChpsCs;
class TPerson;

// A field that stands for a main field when that one is missing: a baptism for a birth. The
// labels are internal labels; the display label may be empty.
struct TEquivChpCs {
    AnsiString asLibelleEquiv;
    AnsiString asChampPrincipal;
    AnsiString asChampEquivalent;

    // Three lines, in member order.
    void Sauv(TStringList& lignes) const;
    // Reads the three lines from the position when the list holds them all, leaving the position
    // on the last one read; otherwise changes nothing.
    void Rest(const TStringList& lignes, int& position);
    // The display label, else the main field's screen label in the set followed by " ou Donnée
    // équivalente".
    AnsiString RetourneLibelleEcran(const TDefChpsCs& defs) const;
};

// The members of a definition, apart so that the copy constructor of `TChpCs` can copy them all
// before it resets the few that a copy must not inherit.
struct TChpCsDonnees {
    int32_t NbMorceaux = 0;  // the four piece arrays have exactly this many entries
    int32_t IndiceModelNote = -1;
    AnsiString asCheminModelNote;
    AnsiString asLibelleInterne;
    AnsiString asLibelleEcran;
    AnsiString asLibelleAbrege;
    int32_t TypeChamp = 8;
    AnsiString asDescriptif;
    std::vector<int16_t> TailleMorceau;
    std::vector<AnsiString> NomMorceaux;  // for a choice list, the choices
    AnsiString asTagGedCom;               // alternatives joined by "/"
    std::vector<AnsiString> SousTagGedCom;
    std::vector<int32_t> IndexFicDupli;
    bool Repetable = false;
    bool PostMortem = false;
    bool EtatIndetermine = true;
    int32_t ValeurDefaut = 0;  // 0 no, 1 yes, -1 undetermined
    char Liaison = 'P';        // only 'C' (couple) is ever tested
    AnsiString asIntercalaire;
    bool SousChampSaisie = false;
    AnsiString asSymbole;
    AnsiString asMasculin;
    AnsiString asFeminin;
    int32_t CodeSousChamp = -1;
    int32_t ParamSousChamp = -1;
    AnsiString asEvenementsAssocies;  // internal labels joined by "|"
    bool EvenementPrincipal = false;
    TStringList Expressions;  // pre-written sentences, delimited by "$" strictly
    bool AttacheActe = false;
    int32_t AnneeLimiteAvant = 0;
    int32_t AnneeLimiteApres = 0;
    bool EvenementPartage = false;
    AnsiString asFormeNominale1;
    AnsiString asFormeNominale2;
};

class TChpCs : public TObject, public TChpCsDonnees {
public:
    enum TTypeChamp {
        tcNom = 1, tcPrenom = 2, tcSexe = 3, tcNoSosa = 4, tcEmail = 5, tcDDMF = 6, tcDCF = 7, tcES = 8,
        tcEC = 9, tcCPA = 10, tcCPN = 11, tcCPD = 12, tcDDNotif = 13, tcCPC = 14, tcCPB = 15, tcCPT = 16,
        tcSousChamp = 17, tcConfExp = 20
    };
    // The widest value a definition can cut into pieces: the piece sizes never add up to more.
    static constexpr int TailleMaxValeur = 300;

    explicit TChpCs(bool sousChampSaisie);
    // A new field modelled on another: the template path, media section, associations and
    // main-event flag stay the original's own.
    TChpCs(const TChpCs& modele);
    TChpCs& operator=(const TChpCs&) = delete;

    void SetNbMorceaux(int nombre);

    // Comma lists of the pieces, as the definition line holds them.
    void DecompTailleMorceau(const char* texte);
    void DecompNomMorceaux(const char* texte);
    void DecompSousTagGedCom(const char* texte);
    void DecompIndexFicDupli(const char* texte);
    AnsiString RetTailleMorceauChn() const;
    AnsiString RetNomMorceauxChn() const;
    AnsiString RetSousTagGedComChn() const;
    AnsiString RetIndexFicDupliChn() const;

    // The definition line: `Code` always writes the newest form, `Decode` reads every older one
    // into a freshly constructed definition.
    void Decode(const char* ligne);
    AnsiString Code() const;

    bool IsLibelleInterne(const AnsiString& libelle) const;
    bool IsLibelleEcran(const AnsiString& libelle) const { return libelle == asLibelleEcran; }
    int GetNbTagGedCom() const;
    AnsiString GetTagGedCom(int n) const;
    bool IsTagGedCom(const AnsiString& tag) const;
    bool IsSousTagGedCom(const AnsiString& tag) const;

    bool IsLiaisonCouple() const { return Liaison == 'C'; }
    void SetLiaisonCouple() { Liaison = 'C'; }
    void SetLiaisonPersonne() { Liaison = 'P'; }

    bool IsEvenement() const;
    bool IsSimple() const;
    bool IsBase() const;
    bool IsDateGestSys() const;
    bool IsPerso() const { return IsEvenement() || IsSimple() || IsDateGestSys(); }
    bool IsSelectionChampRepete() const { return Repetable || IsSimple(); }
    int RetStyleDonnee() const;
    bool ChpNonModifiable() const;
    AnsiString RetTypeString() const;
    AnsiString RetourneChn() const;
    // The short label of fields whose line does not give one.
    AnsiString LibelleAbregeCalcule() const;

    // The note template of the field: its own file, by default beside the field-definition file
    // of the genealogy, and else the built-in text of the few fields that have one.
    UnicodeString GetPathModelNote(const TGestFichier& fichier) const;
    bool ExistModelNote(const TGestFichier& fichier) const;
    UnicodeString GetModelNote(const TGestFichier& fichier) const;
    void SaveModelNote(const TGestFichier& fichier, const UnicodeString& texte) const;

    // Lookups and equivalences; those that read other definitions take the set this one belongs to.
    bool IsCache() const;
    bool IsIgnored() const;
    bool IsEvenementUnion(const TDefChpsCs& defs) const;
    bool HasSousChamps() const;
    // The associated events, each once (without regard to case), followed in cascade when asked;
    // null when there are none.
    std::unique_ptr<TStringList> GetEquivalences(const TDefChpsCs& defs, bool cascade) const;
    // Appends to the result the labels it lacks, following each appended one in cascade when asked;
    // the number of labels given.
    static int GetEquivalencesCascades(const TDefChpsCs& defs, TStringList& resultat,
                                       const TStringList& libelles, bool cascade);

    // --- Summaries of stored values, summary sentences, and the field's values in a person.
    // Persons, places, sources and pictures are read from the genealogy passed in, afresh on every
    // call; a null genealogy leaves their texts empty.
    enum EnumIdentifEvts {
        IdentLibelleAbrege = 0, IdentSymbole = 1, IdentWingdings = 2, IdentLibelleEcran = 3, IdentFormeRedigee = 4
    };
    enum TTypeFields { FieldNone = 0, FieldSubject = 1, FieldPlace = 2, FieldDate = 3 };

    // The text put in front of a date: abbreviation, symbol, Wingdings glyph, screen label or
    // written form; a single blank for a kind that has none.
    AnsiString RetourneIdentEven(int genre, bool feminin, bool deuxPoints) const;
    // The pieces of a stored value, each cut at its end, joined by " - ".
    UnicodeString ResumeDonnee(const UnicodeString& donnee) const;
    // Certainty word of a filiation value; a value other than "N", "O" and "?" reads as the default.
    AnsiString FormatChaine(const AnsiString& valeur) const;
    AnsiString GetValParDefaut() const;
    // Piece n (1-based) of a value, cut at its end; a number above the piece count reads piece 1.
    UnicodeString GetMorceauNo(int n, const UnicodeString& valeur) const;
    // Writes piece n into the value at its columns, blank-padded; the result is cut to capacity.
    void SetMorceauNo(int n, const UnicodeString& morceau, UnicodeString& valeur, int capacite) const;
    UnicodeString ChargeResumeEven(TEvenement::TEnreg& even, TGestFichier* gest, const TChampBase::TResumEven& options,
                                   char sexe) const;
    // The one-line summary of an event; the switches in order: written style, picture file name,
    // no label, couple names, date qualifier, sources, cited persons, data first.
    UnicodeString ResumeEven(TEvenement::TEnreg& even, TGestFichier* gest, char sexe, TChampBase::TStyle styleDate,
                             TChampBase::TStyle styleLieu, bool redige, bool image, bool sansLibelle, bool couple,
                             bool attribut, bool sources, bool persAssociees, bool donneeEnPremier) const;
    UnicodeString ResumeChpSimple(const TChpsSimple::TEnreg& chps, TGestFichier* gest, bool couple) const;

    // A French sentence for the event drawn from the field's pre-written ones ("#S" subject, "#D"
    // date, "#L" place, groups of alternatives "|" and masculine/feminine variants "/"); the
    // summary line when none fits. The relation tells whose event it is for the sheet's person.
    UnicodeString GetResumEvenExpression(const TChampBase::TResumEven& options, TEvenement::TEnreg& even,
                                         TGestFichier* gest, int relation, const TPerson& personne,
                                         bool avecSujet) const;
    UnicodeString ReplaceFieldByData(const UnicodeString& phrase, const TChampBase::TResumEven& options,
                                     TEvenement::TEnreg& even, TGestFichier* gest, int relation,
                                     const TPerson& personne) const;
    static UnicodeString ReplaceAllSeparator(const UnicodeString& texte, const TEvenement::TEnreg& even,
                                             TGestFichier* gest);
    UnicodeString ReplaceFieldSubject(const UnicodeString& texte, const TEvenement::TEnreg& even, TGestFichier* gest,
                                      int relation, const TPerson& personne) const;
    static UnicodeString ReplaceFieldDate(const UnicodeString& texte, const TChampBase::TResumEven& options,
                                          const TEvenement::TEnreg& even);
    static UnicodeString ReplaceFieldPlace(const UnicodeString& texte, const TChampBase::TResumEven& options,
                                           const TEvenement::TEnreg& even, TGestFichier* gest);
    static UnicodeString AddBrothersParents(const TEvenement::TEnreg& even, TGestFichier* gest);
    static AnsiString GetRelationType(int relation);
    static UnicodeString GetFieldStr(int genre);
    static TTypeFields GetFieldCode(const UnicodeString& texte);
    static TTypeFields GetFirstField(const UnicodeString& phrase);
    static bool HasField(int genre, const UnicodeString& phrase);
    // Restarts this thread's draws of sentences, alternatives and subject forms from a seed.
    static void InitHasardPhrases(uint32_t graine);

    // The field's text in a person (or one sub-field of it); unchanged for a rank of -1 and for
    // kinds that hold nothing in a person.
    void GetDonPerson(TPerson& personne, UnicodeString& texte, TChampBase::TSousChamps sousChamp, long coupleNo,
                      int rang) const;
    // Stores an entered value, creating the field when the person lacks it; a rank of -1 finds the
    // only one of the label, and several leave the person unchanged. A non-empty data text replaces
    // an event's data. With sauve, the person is written.
    void MajPerson(TPerson& personne, const UnicodeString& valeur, TChampBase::TSousChamps sousChamp, long coupleNo,
                   int rang, bool sauve, const UnicodeString& donnee) const;

private:
    // Piece i (0-based) at its columns, cut at its end; empty past the end of the value.
    UnicodeString Morceau(int i, const UnicodeString& valeur) const;
    UnicodeString LibelleRedige(char sexe) const;
};

class TDefChpsCs {
public:
    TDefChpsCs() = default;
    TDefChpsCs(const TDefChpsCs&) = delete;
    TDefChpsCs& operator=(const TDefChpsCs&) = delete;

    // Builds a definition from its line and appends it; the set keeps it.
    TChpCs* CreatChpCs(const char* ligne);
    TChpCs* CreatSecondaryChpCs(const char* ligne);

    // The first main definition the label answers to; with the flag, then the first secondary
    // one; null when none. Borrowed: it lives as long as the set.
    TChpCs* RechercheChampsInternePtr(const AnsiString& libelle, bool aussiSecondaires) const;

    // Lookups, event predicates and choosers. Lookups scan the main definitions in their order and
    // stop at the first hit; definitions handed out are borrowed.
    int RechercheChampsInterneRg(const AnsiString& libelle) const;
    int RechercheChampsInterneRgEven(const AnsiString& libelle) const;
    // The n-th event (respectively user) definition; with the flag the main labels of birth, union
    // and death are not counted. Null past the end.
    TChpCs* RetChpCsRgEven(int n, bool sansStandard) const;
    TChpCs* RetChpCsRgPerso(int n, bool sansStandard) const;
    TChpCs* RechercheChampsLibelleEcranPtr(const AnsiString& libelleEcran) const;
    AnsiString RetourneLibelleEcran(const AnsiString& libelle) const;
    // From a chooser's entry "screen label|#internal label".
    TChpCs* RetChpCsChnLibelEcranLibelInterne(const AnsiString& entree) const;
    // The other label of the birth, union or death equivalence; empty when none.
    AnsiString RetLibChpEquiv(const AnsiString& libelle) const;
    bool IsChampExist(const UnicodeString& libelle) const;
    bool IsLibelleExiste(const AnsiString& libelle) const;
    // 1 base items and system dates, 2 simple fields, 3 events; 0 with a message when no field
    // answers.
    int RetStyleDonnee(const AnsiString& libelle, int sousChamp) const;
    UnicodeString GetEventIntercalaire(const UnicodeString& intercalaire) const;
    // A computed entry field ("#NBENF", or "#NBENF+" with its screen label); null for any other
    // label. The caller owns it.
    std::unique_ptr<TChpCs> RechercheSousChampsSaisie(const AnsiString& libelle) const;

    bool IsEvenNaissance(const TChpCs* chp) const;
    bool IsEvenNaissanceUniquement(const TChpCs* chp) const;
    bool IsEvenDeces(const TChpCs* chp) const;
    bool IsEvenUnion(const TChpCs* chp) const;
    bool IsDateNaissance(const TChpCs* chp, int sousChamp) const;
    bool IsDateUnion(const TChpCs* chp, int sousChamp) const;
    bool IsEvenStandard(const AnsiString& libelle) const;

    void AjouteEvenement(TStrings& liste, bool sansStandard) const;
    // Every user field, as its screen label (with "|#" and its internal label when asked) or, with
    // the position flag, as its position; into the vector when one is given.
    void AjoutePerso(TStrings& liste, bool sansStandard, bool sansCouple, bool avecLibelleInterne, bool position,
                     std::vector<AnsiString>* vecteur) const;
    void AjouteTous(TStrings& liste) const;
    // By screen label in the locale's alphabetical order, ignoring case.
    void SortChpCs();

    // The labels associated with the label's field that the result lacks, followed in cascade
    // when asked; how many were appended.
    int GetEventAssociated(const UnicodeString& libelle, TStringList& resultat, bool cascade) const;

    // The sub-field that holds an event's date.
    static constexpr int SousChampDate = 52;

    // The built-in equivalences, until the set's file gives its own.
    TEquivChpCs EquivProfession{AnsiString(), "PROFESSION", AnsiString()};
    TEquivChpCs EquivResidence{AnsiString(), "RESIDENCE", AnsiString()};
    TEquivChpCs EquivNaissance{AnsiString(), "NAISSANCE", "BAPTEME"};
    TEquivChpCs EquivDeces{AnsiString(), "DECES", "INHUMATION"};
    TEquivChpCs EquivUnion{AnsiString(), "UNION", "CTR-MARIAGE"};

    bool FormesRedigees = false;
    std::vector<std::unique_ptr<TChpCs>> VecChpCs;
    std::vector<std::unique_ptr<TChpCs>> VecChpCsSecondaires;

    // --- The set of one genealogy and its field-definition file.
    // A new genealogy starts from the default structure when `fichierDefaut` names an existing
    // ".dch" file, and gets its own copy of it; an existing genealogy reads its own `fichier`.
    // An older file is completed and rewritten; without any file the set is the built-in one,
    // written at once.
    TDefChpsCs(const UnicodeString& fichier, const UnicodeString& fichierDefaut, bool nouvelle);
    // Writes the whole set to its file, atomically; raises when the file cannot be written.
    void Sauvegarde() const;
    // Symbol and written forms of a field; nothing when no field answers to the label.
    void MiseEnPlaceAbbrevation(const AnsiString& libelle, const AnsiString& symbole, const AnsiString& masculin,
                                const AnsiString& feminin);
    // Once, when ADRL1 is still 100 wide: the last piece of every event with data and of every
    // text field takes up the whole width of a value. True when that was done.
    bool UpdateAllSizeChamps();
    // The standard sentences of the main events that have none; true when any was given.
    bool UpdateAllExpressionsField();
    // True when the field exists and had no sentence; it then gets the '$'-separated ones.
    bool UpdateExpressionsField(const AnsiString& libelle, const AnsiString& phrases);

    UnicodeString asFichier;
    AnsiString asListeActes;
    TStringList CategoriesNotesPers;
    TStringList CategoriesNotesCouple;
    TStringList CategoriesNotesEven;
    TStringList Intercalaires;  // "title$subtitle" of each media section

private:
    // The main definition whose internal label is exactly this one, without "#_EQ" matching.
    TChpCs* ChampInterneExact(const AnsiString& interne) const;
    // With the flag, a definition that the main label of birth, union or death answers to.
    bool IsStandardSaute(const TChpCs& chp, bool sansStandard) const;
    // The n-th definition of the kind the predicate tells, the standard ones left out when asked.
    TChpCs* RetChpCsRg(int n, bool sansStandard, bool (TChpCs::*genre)() const) const;
    // True when the file ends after the residence equivalence, as the oldest files do.
    bool Lit(const UnicodeString& source);
    void CreeStandard();
    // Adds what later editions brought; true when the set changed.
    bool Complete(bool depuisDefaut, bool ancienneDisposition);
    void CreeSecondairesStandard();
    void MetEnPlaceFormesParDefaut();
    // Every set has the media section AUTRES; an empty list also gets the photos.
    void CompleteIntercalaires();
};

// The field definitions of a genealogy; null when it has none.
const TDefChpsCs* DefChpsCsGenealogie(const TGestFichier* gest);
