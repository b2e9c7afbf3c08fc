#pragma once
// The in-memory person as the database module reads and writes it: its number, its stored record,
// its parent record, and its events and simple fields loaded from the database on first use. The
// person file grows around it later.

#include "corvane/affichage/ChampBase.h"
#include "corvane/fichier/Gest_fic_ChpsSimple.h"
#include "corvane/fichier/Gest_fic_Evenement.h"
#include "corvane/fichier/Gest_fic_Liens.h"
#include "corvane/fichier/Gest_fic_PersExt.h"
#include "corvane/fichier/VectorTV.h"
#include "ustrel/texte/Zz.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class TChpCs;
class TDefChpsCs;
class TFicPersons;
class TGestFichier;
class TModuleBDD;
struct TEquivChpCs;

class TPerson {
public:
    enum { NbConjoints = 150, NbEnfants = 150, TailleNom = 100, TaillePrenoms = 70, NbLiens = 100, NbIdIndex = 10 };

    // The stored person.
    struct TEnregPublic {
        // Row identifiers of the person's events, of its simple fields and of the events in which
        // it is cited, 0 where there is none, each table with the flag telling that it was loaded.
        bool LienEvenementCharge = false;
        int32_t TabLienEvenement[NbLiens] = {};
        bool LienChpsSimpleCharge = false;
        int32_t TabLienChpsSimple[NbLiens] = {};
        bool LienCitationCharge = false;
        int32_t TabLienCitation[NbLiens] = {};
        char TypePersonne = 'P';    // 'P' person, 'T' witness-only record
        char FicheSupprimee = 'N';  // 'O' deleted, 'N' not deleted
        char Sexe = '?';            // 'M', 'F' or '?'
        TLienPers Pere;
        TLienPers Mere;
        TLienConj Conjoints[NbConjoints];  // a link whose number is 0 or less is free
        TLienPers Enfants[NbEnfants];
        char16_t Nom[TailleNom + 1] = {};
        char16_t Prenoms[TaillePrenoms + 1] = {};
        uint8_t OrdrePU = 0;              // rank of the usual first name, 0 when none
        int32_t IdIndex[NbIdIndex] = {};  // the person's name-index rows, 0 where there is none
        int32_t Note = 0;                 // first record of the person's note, 0 when none
        int32_t NoExtPerson = 0;          // extended-person record of the old format, 0 when none
        int32_t Reserve = 0;
        int32_t DonneeEntete = 0;  // the header record's own value
        // Working values of documents and trees, carried and never read here.
        AnsiString Indice;
        int32_t NoGeneration = 0;
        AnsiString NoDescRel;
        ZZ NoSosaDoc;
        AnsiString NoDescendant = AnsiString("!!--!!");
        AnsiString NoCase;
    };

    // The two pairs of parents: B the first, A the additional one; a selector of 2 makes the A
    // parent the main one.
    struct TNoParent {
        int32_t NoPereB = 0;
        int32_t NoMereB = 0;
        int32_t NoPereA = 0;
        int32_t NoMereA = 0;
        int32_t PerePrinc = 0;
        int32_t MerePrinc = 0;
    };

    // The person file the person belongs to; null: the current genealogy's.
    TFicPersons* FicPers = nullptr;
    int32_t NoPers = 0;
    TEnregPublic Enreg;
    TNoParent NoParent;
    // The loaded events and simple fields; absent until the first load or emptying.
    std::unique_ptr<TVectorTV<TEvenementTV>> Evenements;
    std::unique_ptr<TVectorTV<TChpsSimpleTV>> ChpsSimples;
    // While a genealogy is converted from its old record files, the converting caller attaches the
    // maps it keeps over all persons: an event or simple field shared by several persons is
    // written once, and a citation gets its rank whichever of its event and its cited person is
    // converted second. Null outside a conversion.
    struct TCartesConversion {
        // A citation whose event is not converted yet: its rank and the event's old number.
        struct SRangEnAttente {
            int Rang = 0;
            int32_t AncienNoEven = 0;
        };
        // Old number to new row identifier; 0: not written yet.
        std::map<int32_t, int32_t> Evenements;
        std::map<int32_t, int32_t> ChpsSimples;
        // Keyed by the cited person's number, in the order the citations were met.
        std::multimap<int32_t, SRangEnAttente> RangsEnAttente;
    };
    TCartesConversion* Conversion = nullptr;
    // The rows of the person that its lists hold since the last load or save. A save detaches only
    // those of them that left the lists: rows the lists never held (beyond the hundred a load
    // keeps, or left out by a year limit) stay the person's.
    std::set<int32_t> IdEvenementsCharges;
    std::set<int32_t> IdChpsSimplesCharges;

    // --- The person as the person file reads and writes it.

    // The 644-byte record of a folder of the old format; what does not fit lives in the
    // extended-person record. The names are the stored bytes, terminator and all.
    struct TEnreg {
        enum {
            Taille = 644,
            NbConjoints = 10,
            NbEnfants = 30,
            TailleNom = TPerson::TailleNom + 1,
            TaillePrenoms = TPerson::TaillePrenoms + 1,
            NbChpsSimples = 15,
            NbEvens = 15,
            NbCitations = 10
        };
        char TypePersonne = 'P';
        char FicheSupprimee = 'N';
        char Sexe = '?';
        TLienPers Pere;
        TLienPers Mere;
        TLienConj Conjoints[NbConjoints];
        TLienPers Enfants[NbEnfants];
        uint8_t Nom[TailleNom] = {};
        uint8_t Prenoms[TaillePrenoms] = {};
        uint8_t OrdrePU = 0;
        int32_t ChpsSimples[NbChpsSimples] = {};
        int32_t Evens[NbEvens] = {};
        int32_t Citations[NbCitations] = {};
        int32_t IdIndex[NbIdIndex] = {};
        int32_t Note = 0;
        int32_t NoExtPerson = 0;
        int32_t Reserve = 0;
        int32_t DonneeEntete = 0;

        void Lit(TRecordReader& r);
        void Ecrit(TRecordWriter& w) const;
    };

    TPerson() = default;
    // Number -3 gives an empty person on that file; another number reads that person.
    TPerson(TFicPersons* fichier, int32_t noPers, bool complementaire = false, int anneeMax = 0, bool cache = true);
    // Reads a person (-2: the header; -3: the current number) from the database, or from the old
    // person file; through the person cache when asked, except the header. A person beyond the
    // file reads as an empty record; one without its row, or corrupt, as deleted.
    void Lecture(int32_t noPers, bool complementaire = false, int anneeMax = 0, bool cache = false,
                 bool forceLiens = false);
    // Writes the person under the number (-3: its own; -2: the header) to the file (null: its
    // own): its loaded fields and events first (sorted by date with triChrono, left alone with
    // sansChamps), then its record; every number but -2 notes the genealogy's last write. False
    // when nothing was written: no number, a read-only genealogy, or its error flag set. The
    // index flags are the name index's, which is rewritten elsewhere.
    bool Enregistrement(int32_t noPers, TFicPersons* fichier = nullptr, bool majIndex = true, bool triChrono = true,
                        bool sansIndex = false, bool sansChamps = false, bool neutre = true,
                        bool reutiliseIndex = true, bool sansControle = false);
    // Between the public record and the stored records. The identifier tables are taken from the
    // records when forced or in a 2009 folder, and never written to them.
    void TransfertVersPublic(const TEnreg& enreg, bool forceLiens);
    void TransfertVersPublic(const TExtPerson::TEnreg& enreg, bool forceLiens);
    void TransfertDepuisPublic(TEnreg& enreg) const;
    void TransfertDepuisPublic(TExtPerson::TEnreg& enreg) const;
    // A record whose parents lie outside the person file, or whose names have no terminator
    // inside their fields, is corrupt: the person then reads as deleted.
    bool EnregFoireux(const TEnreg& enreg);
    // The genealogy of the person file, or the current one.
    TGestFichier* Genealogie() const;
    bool EstHomme() const { return Enreg.Sexe == 'M'; }
    bool EstFemme() const { return Enreg.Sexe == 'F'; }
    // 1 man, 2 woman, 0 unknown.
    int RgSexe() const { return EstHomme() ? 1 : EstFemme() ? 2 : 0; }
    // Texts longer than the record holds are cut.
    void SetNom(const UnicodeString& nom);
    void SetPrenoms(const UnicodeString& prenoms);
    void SetSexe(char sexe) { Enreg.Sexe = sexe; }
    // Whether the person, a man or a woman, has a spouse of its own sex.
    bool IsCouplesHomosexuel() const;
    // Swaps the links of the children (not yet done) whose recorded mother is a man or father a
    // woman, and saves them; true when one changed.
    bool InverserPereEtMereDesEnfants(std::set<int32_t>* enfantsFaits);
    // Inverts the sex of the spouses not yet done, union after union, and fixes their children.
    void InverserSexeConjoints(std::set<int32_t>* conjointsFaits, std::set<int32_t>* enfantsFaits);
    // After the person's sex changed from sexeAvant: with a spouse of the same sex, asks whether
    // every spouse changes sex too (Cancel restores sexeAvant); the children's links are fixed and
    // the person saved. The answer (mrYes, mrNo, mrCancel) goes to reponse; false on Cancel.
    bool GestionCoupleHomoSexuel(char sexeAvant, int* reponse);
    // Appends the children in slot order; the slots take the numbers in order, the rest emptied.
    void GetVectorEnfants(std::vector<int32_t>& enfants) const;
    void SetVectorEnfants(const std::vector<int32_t>& enfants);
    int CompteNbConjoint() const;
    // Whether n is a child: the scan runs from slot i and stops on n (true) or on the first empty
    // slot (false), leaving i there; 150 at the end, and false for a slot outside the table.
    bool IsParentOf(const int32_t& n, int& i) const;
    bool IsParentOf(const int32_t& n) const;
    // No father, mother, spouse or child.
    bool AucunLien() const;

    bool FicheSupprimee() const { return Enreg.FicheSupprimee == 'O'; }
    // Clears the record before a read of that person; the identifier tables are another person's.
    // -3 takes a new number from the person file.
    void NouvelleFiche(int32_t noPers);

    // Empty the list, creating it when absent; the identifier tables are left alone.
    void NouvelleFicheComplementaireEvenement();
    void NouvelleFicheComplementaireChpsSimple();
    // One row read from the database into the lists: appended when the rank is negative, else
    // inserted at it. False for an empty record, and for an event left out by the year limit (0:
    // none); the first event left out sets filtre and drops the undated events loaded so far.
    bool AddEvenInTV(TEvenement& even, int anneeMax, int rang, bool& filtre);
    bool AddChpSimpleInTV(TChpsSimple& chps, int rang);
    // Appends the events of other persons that cite this one and whose field definition marks
    // them as shared.
    void AddEventPartager(int anneeMax);
    // The end of a load that left events out: the person keeps no note, no union notes and no
    // simple fields in memory.
    void TermineRecompacter();
    // Orders the dated events by date, the others keeping their places; both options have no effect.
    void ClassementChronoEven(bool, bool);
    void ClassementTypeEven();
    // A converted event's pictures and sources written as records of their own, attached to the
    // event's new row.
    void ConversionTables(TEvenementTV& even);
    // 1-based rank of the last spouse link holding the person, 0 when none.
    int RetourneRgConj(int32_t no) const;

    // Identifier tables, loaded on first use; an index of 100 or more gives a cell that holds 0
    // and forgets what is written to it.
    int32_t* GetLienEvenement();
    int32_t* GetLienChpsSimple();
    int32_t& LienEvenement(int i);
    int32_t& LienChpsSimple(int i);
    int32_t& LienCitation(int i);

    // Loads what is missing; with recharger, a loaded person has its events read again.
    void LectureComplementaire(int anneeMax, bool recharger);
    void LectureComplementaireEvenement(int anneeMax, bool recharger);
    void LectureComplementaireChpsSimple();
    // Forgets every loaded row: the next access reads the database again.
    void ViderCachesChps();
    // Notes the rows the lists hold now, once a load or a save has ended; the simple fields only
    // when asked.
    void MemoriseLignesChargees(bool chpsSimples);

    // The database module of the person's genealogy, or none.
    TModuleBDD* ModuleBDD() const;

    // --- Names, sex and the fields of the person by rank, as field definitions and texts read and
    // write them. Ranks are 1-based positions in the loaded lists; a rank list is an 8-bit text
    // whose character codes are ranks. A couple number is the 1-based spouse slot of a couple
    // field's other person, 0 for none.

    // Simple fields. Each operation but the Bis count and the changes by rank loads the list first.
    int GetNbChpsSimple();
    int GetNbChpsSimpleBis() const { return ChpsSimples ? ChpsSimples->GetNbElt() : 0; }
    // One character per simple field of that label and couple number, whose code is its rank.
    void InfoChpsSimple(const AnsiString& libelle, AnsiString& rangs, int coupleNo);
    // The numbers of those rows, and the rank list of the rows of some numbers.
    bool InfoChpsSimpleEnreg(const AnsiString& libelle, std::vector<long>& nos, int coupleNo);
    AnsiString CalcPosChampsChpSimple(const std::vector<long>& nos);
    // The rank of the first row of that number, its record copied when asked; -1 when none.
    int ChpsSimpleNoEnreg(int32_t no, TChpsSimple::TEnreg* chps);
    // The record of a rank; a rank the list does not hold gives an empty record and false.
    bool ChpsSimpleNo(int rang, TChpsSimple::TEnreg& chps);
    // The summary of the field by its definition (handed back when asked), after its screen label
    // when asked; without definition its internal label unless sansRepli.
    AnsiString ResumChpsSimpleNo(int rang, TChpsSimple::TEnreg* chps, const TChpCs** definition, bool avecLibelle,
                                 bool sansRepli, bool resume);
    // A rank the list does not hold changes nothing and answers false.
    bool MajChpsSimpleNo(int rang, const TChpsSimple::TEnreg& chps);
    // Replaces the first row of the same number; false when none has it.
    bool ChangeChpsSimpleTV(const TChpsSimpleTV& chps);
    // Adds the row after the last one of its label (at the end when none) and answers its rank;
    // -1, nothing changed, for a second data origin or beyond the hundred fields a load keeps.
    int AjoutChpsSimple(const TChpsSimple::TEnreg& chps, int32_t no);
    // An empty field of this person and the other (0: none), not stored; its rank or -1.
    int AjoutChpsSimpleVierge(const AnsiString& libelle, int32_t autre);
    // An empty simple field of that label and couple number, stored at once when the person
    // belongs to a genealogy.
    void AjoutChpsSimpleViergeImmediatDisque(const AnsiString& libelle, int coupleNo);
    // The stored field stays: the next save detaches what the lists no longer hold.
    void SupprChpsSimpleNo(int rang, bool enregistrer);
    void SupprChampsMatchLibelle(const AnsiString& libelle);
    // The value of the first (last) field of the label, and every non-blank value joined by ", ".
    UnicodeString ChargePremChpsSimple(const AnsiString& libelle);
    UnicodeString ChargeDernChpsSimple(const AnsiString& libelle);
    UnicodeString ChargeChpsSimple(const AnsiString& libelle);
    // The creation ("DCF") or modification ("DDMF") stamp, as stored or as a date in the style.
    AnsiString ChargeDCFDDMF(const AnsiString& libelle, bool formate, TChampBase::TStyle style);
    AnsiString ChargeDDNotif();

    // Events. The same loading rule; a person holds at most NbLiens events.
    int GetNbInfoEven();
    int GetNbInfoEvenBis() const { return Evenements ? Evenements->GetNbElt() : 0; }
    void InfoEven(const AnsiString& libelle, AnsiString& rangs, int coupleNo);
    bool InfoEvenEnreg(const AnsiString& libelle, std::vector<long>& nos, int coupleNo);
    AnsiString CalcPosChampsEven(const std::vector<long>& nos);
    bool ExisteEvenDansCeLieu(int32_t lieu);
    // Whether an event shows a picture.
    bool ExisteIllustrations();
    // The date of the first event of the label in the long style; an empty date's text without one.
    AnsiString ChargeChpDate(const AnsiString& libelle);
    // Birth and death, each with its field's identification in that kind and its precision code.
    AnsiString InfoNaisDecSymb(int genre);
    // The record of a rank; a rank the list does not hold gives an empty record and false.
    bool EvenNo(int rang, TEvenement::TEnreg& even);
    // The rank of the first row of that event number, its record copied when asked; -1 when none.
    int EvenNoEnreg(int32_t no, TEvenement::TEnreg* even);
    // The first event of the label (and of the other person when not 0): its number, 0 with an
    // empty record when there is none; the label's definition when asked.
    int32_t InfoPremEven(const AnsiString& libelle, TEvenement::TEnreg* even, int32_t autre,
                         const TChpCs** definition);
    bool MajEvenNo(int rang, const TEvenement::TEnreg& even);
    bool ChangeEvenTV(const TEvenementTV& even);
    bool CanAddEvent();
    // Places the event after the last one of its label, else after the events of the kinds the
    // definitions order before it; with a new number it is stored, and the person and its spouse
    // for a couple event are written when asked. Refused with a message past NbLiens events.
    void AjoutEven(TEvenement& even, bool nouveauNumero, bool enregistrer, bool versConjoint);
    // Places a row that comes from another person, unless the list holds its number already.
    void InsertEvenTV(const TEvenementTV& even);
    // An empty event of that label and couple number, written with the person.
    void AjoutEvenVierge(const AnsiString& libelle, int coupleNo);
    // Rank -1 (not found) and ranks outside the list change nothing.
    void SupprEvenNo(int rang, bool enregistrer);
    // The event's summary by its definition, with its screen label when asked; a rank the list
    // does not hold summarises an empty event.
    UnicodeString ResumEvenNo(int rang, TEvenement::TEnreg* even, const TChpCs** definition, bool avecLibelle,
                              bool sansRepli, TChampBase::TStyle styleDate, TChampBase::TStyle styleLieu, bool redige,
                              bool image, bool couple, bool attribut, bool sources, bool persAssociees,
                              bool donneeEnPremier);
    // Ranks of the loaded events whose place or lieu-dit changed in memory.
    std::set<int> RgEvenLieuModifie;

    // Key events: a missing one is replaced by its equivalent field's (a baptism for a birth).
    // The event's number, 0 with an empty record when none; the definition that stood when asked.
    // With dateSeule an undated event counts as missing, else only an empty one.
    int32_t RetEvenEquiv(const AnsiString& libelle, TEvenement::TEnreg* even, int32_t autre,
                         const TChpCs** definition, bool sansEquivalent, bool dateSeule);
    int32_t RetEvenEquiv(const TEquivChpCs& equiv, TEvenement::TEnreg* even, int32_t autre,
                         const TChpCs** definition, bool sansEquivalent, bool dateSeule);
    int32_t RetEvenNaissance(TEvenement::TEnreg* even, const TChpCs** definition, bool sansEquivalent);
    int32_t RetEvenDeces(TEvenement::TEnreg* even, const TChpCs** definition, bool sansEquivalent);
    int32_t RetEvenUnion(TEvenement::TEnreg* even, int32_t conjoint, const TChpCs** definition);
    int32_t RetEvenBapteme(TEvenement::TEnreg* even, const TChpCs** definition);
    int32_t RetEvenInhumation(TEvenement::TEnreg* even, const TChpCs** definition);
    // The definition of the equivalence's field when the person has it, else of its equivalent.
    const TChpCs* RetourneChpCsEquiv(const TEquivChpCs& equiv, int32_t autre);
    // The years of birth and death of a person line, each with its precision code, or the bound of
    // a range, or the estimated year (the flag then tells whether that is more than a guess).
    void GetTousLesEvensPerson2Bornes(int anneeNaissance, int anneeDeces, AnsiString& naissance, AnsiString& deces,
                                      bool& naissanceDatee, bool& decesDate, bool avecPrefixe);
    // The towns (counties, places in a style) of every event, then of each child's birth and
    // baptism, joined by ", ", a repeated one as often as it comes.
    UnicodeString ListeComEven();
    UnicodeString ListeDepEven();
    UnicodeString ListeLieuEven(TChampBase::TStyle style);
    // The first place found among the birth, the unions, the death and the other events.
    UnicodeString GetPlacePrior(TChampBase::TStyle style);
    bool HasPlace();
    AnsiString GetEmail();
    // Keeps in memory only the events up to that year.
    void FiltreEvenApres(int anneeMax);
    // The field definitions of the person's genealogy, null when there are none.
    const TDefChpsCs* DefinitionsChamps() const;

    // Names and sex for display. Sub-field 1 is the whole name; the others pick elements (";"
    // between surnames, blanks between first names), add years, or the equivalents. Style 110
    // takes the particles off a surname; case 0 gives upper case, 1 lower case, 2 as entered.
    UnicodeString ChargeNom(TChampBase::TSousChamps sousChamp, TChampBase::TStyle style, TChampBase::TCasse casse,
                            bool sansParticule = false, const AnsiString& extra = AnsiString()) const;
    UnicodeString ChargePrenom(TChampBase::TSousChamps sousChamp, TChampBase::TStyle style,
                               TChampBase::TCasse casse) const;
    // First names and surname, or surname and first names, joined by a blank.
    UnicodeString ChargeNomPrenom(bool nomEnPremier, TChampBase::TSousChamps sousChampNom,
                                  TChampBase::TSousChamps sousChampPrenom, TChampBase::TStyle styleNom,
                                  TChampBase::TStyle stylePrenom, TChampBase::TCasse casse) const;
    // Style 100 the letter, 101 the word; other styles nothing.
    AnsiString ChargeSexe(TChampBase::TStyle style) const;

    // Field lookups. By label: the 0-based index of the first row from start on, of that couple
    // when the spouse is not 0; by number: a 1-based rank. -1 when none.
    int GetRgEven(const AnsiString& libelle, int32_t conjoint, int debut);
    bool IsExistEven(const AnsiString& libelle, int32_t conjoint);
    int GetRgChpsSimple(const AnsiString& libelle, int32_t conjoint, int debut);
    bool IsExistChpsSimple(const AnsiString& libelle, int32_t conjoint);
    // The event of that row or event number, else the simple field of that number among those
    // already loaded: the caller knows which it asked for.
    int GetRgEvenByID(int32_t no);
    int GetRgChpsSimpleByID(int32_t no);
    // Pixels taken by the widest screen label of the person's fields in the entry form's bold
    // font; the simple fields count only when loaded already.
    int GetMaxWidthScreenLabel();

    // Sosa numbers.
    // The smallest Sosa number among the children, read up to the first empty child slot; a
    // child without a number or waiting for one does not count; 0 when no child has one.
    ZZ InfNoStradoEnf() const;

private:
    // The stored record of the old format and its extended-person record; false when nothing was
    // read (error flag set, or a corrupt record now marked deleted) or nothing written.
    bool LitAncien(TGestFichier& gest, bool forceLiens);
    bool EcritAncien(TGestFichier& gest);
    UnicodeString ListeLieux(const std::function<UnicodeString(const TEvenement::TEnreg&)>& lieu);
    // Drops the loaded events without a year.
    void RecompacterEvenement();
    void ChargeTout(int anneeMax);
    void ViderTables();
    int32_t& CaseHorsTable();

    int32_t caseHorsTable_ = 0;
};
