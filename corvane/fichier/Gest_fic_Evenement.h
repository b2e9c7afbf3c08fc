#pragma once
// Events: the stored record TEvenement::TEnreg, the working object TEvenement, the element
// TEvenementTV of a person's sorted event vector, the events file TFicEvens and, for folders of
// the 2009 edition, the extended events TExtEvenement / TFicExtEvens.

#include "corvane/affichage/ChampBase.h"
#include "corvane/fichier/Gest_fic_FichierEnreg.h"
#include "corvane/fichier/Gest_fic_Liens.h"
#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"
#include "ustrel/dates/Bo_jours.h"

#include <cstdint>
#include <utility>

class TChpCs;
class TGestFichier;
class TPerson;
class TFicEvens;
class TExtEvenement;
class TFicExtEvens;

class TEvenement {
public:
    enum { MaxTableau = 50, TailleLibelle = 21, TailleDonnee = 300, TailleLieuDit = 50 };

    class TEnreg {
    public:
        TEnreg() = default;
        // Copies every field and slot as it is, the date's bytes included.
        TEnreg(const TEnreg& autre);
        TEnreg& operator=(const TEnreg& autre);
        ~TEnreg() = default;

        void Raz() { *this = TEnreg(); }
        bool Vide();
        bool LieuVide() const { return Lieu == 0 && LieuDit.IsEmpty(); }
        void ViderContenu(bool sources, bool citees);

        // Cited persons; every access fills the array from the database on first use.
        TPersAssociee& GetPersAssociee() { return PersAssociee(0); }
        TPersAssociee& PersAssociee(int rang);  // rank outside 0..49: "Dépassement dans le Tableau PersAssociee"
        void AjoutPersAssociee(const TPersAssociee& p);
        void ModifPersAssociee(int rang, const TPersAssociee& p);
        void SupprPersAssociee(int rang, TPersAssocieeSupp* supprimee);
        void SupprPersAssocieeNo(int32_t noPers, TPersAssocieeSupp* supprimee);
        int ChercheRgNoPersAssociee(int32_t noPers);
        int CountPersAssociee();

        // Sources; a rank outside 0..49 gives a shared slot that reads 0 and forgets writes.
        int32_t& GetSource() { return Source(0); }
        int32_t& Source(int rang);
        int32_t AjoutSource(int32_t no);
        void SupprSource(int rang);
        int ChercheRgNoSource(int32_t no);
        int CountSource();

        // Pictures; a picture is never listed twice.
        int32_t& Illustration() { return Illustration(0); }
        int32_t& Illustration(int rang);
        int32_t AjoutIllustration(int32_t no);
        void SupprIllustration(int rang);
        int ChercheRgNoIllustration(int32_t no);
        int CountIllustration();
        bool SetIllustration(bool enAvant, int32_t no, bool exact);

        void SetLoaded() { IllustrationsChargees = PersAssocieesChargees = SourcesChargees = true; }
        bool ErreurLecture() const { return ErreurLectureSource == 1 || ErreurLectureIllustration == 2; }
        void RAZErreurLecture() { ErreurLectureSource = ErreurLectureIllustration = 0; }

        bool IsCouple(int32_t a, int32_t b) const
        {
            return (NoPersA == a && NoPersB == b) || (NoPersA == b && NoPersB == a);
        }
        bool IsPersCouple(int32_t no) const { return no == NoPersA || no == NoPersB || (no <= 0 && NoPersB <= 0); }
        void SetNoConj(int32_t no, int32_t autre);
        int32_t NoConjoint(int32_t no) const { return no == NoPersA ? NoPersB : NoPersA; }

        bool IsLibelleChamps(const AnsiString& libelle) const { return LibelleChamps == libelle; }
        void SetLibelleChamps(const AnsiString& libelle);  // at most 21 characters kept
        void SetDonnee(const UnicodeString& texte);        // at most 300 characters kept
        void SetLieuDit(const UnicodeString& texte);       // at most 50 characters kept
        // One sub-field: 50 precision code, 51 calendar letter, 52 date text, 53 place number,
        // 56 lieu-dit, 61 adds a picture, 70 + i piece i + 1 of the data at the definition's
        // columns (nothing without a definition).
        void Set(const TChpCs* definition, TChampBase::TSousChamps partie, const UnicodeString& valeur);
        void Get(const TChpCs* definition, TChampBase::TSousChamps partie, UnicodeString& valeur) const;

        AnsiString ChargeActe(int style) const;
        // Precision code, date and place on one line: 210 town and year, 211 town and full date,
        // 212 the place with its lieu-dit and the date in words; other styles the year and town.
        AnsiString ChargeAvecStyle(int style) const;
        UnicodeString GetLieuDitOuResidence() const;
        // Latitude and longitude of the place and lieu-dit in the owner's genealogy, with a
        // decimal point; empty when unknown.
        std::pair<AnsiString, AnsiString> GetCoordToAS() const;
        // The place and lieu-dit have no position yet; false when no genealogy of the database
        // editions can be reached.
        bool GeoCoordEmpty() const;
        // Forgets the position of the place and lieu-dit in the owner's genealogy.
        void DeleteCoord() const;

        // Summaries through the definition the label answers to in the genealogy's field
        // definitions, which is handed back when asked; empty when none answers.
        UnicodeString ResumeEven(TGestFichier* gest, char sexe, const TChpCs** definition, TChampBase::TStyle styleDate,
                                 TChampBase::TStyle styleLieu, bool redige, bool image, bool sansLibelle, bool couple,
                                 bool attribut, bool sources, bool persAssociees, bool donneeEnPremier);
        UnicodeString GetResumEvenExpression(const TChampBase::TResumEven& options, TGestFichier* gest, int relation,
                                             const TPerson& personne, bool avecSujet);

        // Equality of what two events say (sources, notes, cited persons and pictures included).
        bool operator==(TEnreg autre);

        // The genealogy the record belongs to: its file's, else the current one on the main thread.
        TGestFichier* Genealogie() const;

        bool IllustrationsChargees = false;
        int32_t TabIllustration[MaxTableau] = {};
        bool PersAssocieesChargees = false;
        TPersAssociee TabPersAssociee[MaxTableau];
        bool SourcesChargees = false;
        int32_t TabSource[MaxTableau] = {};
        int32_t ID = 0;
        TFicEvens* Owner = nullptr;
        int32_t NoEven = 0;
        AnsiString LibelleChamps;
        UnicodeString Donnee;
        int32_t NoPersA = 0;
        int32_t NoPersB = 0;
        TDateZK Date;
        int32_t Lieu = 0;
        UnicodeString LieuDit;
        int32_t Note = 0;
        int32_t NoIllustrationParDefaut = 0;
        int32_t ErreurLectureSource = 0;
        int32_t ErreurLectureIllustration = 0;
        int32_t Type = 0;
        int32_t LienExtEven = 0;

    private:
        void ChargePersAssociees();
        void ChargeSources();
        void ChargeIllustrations();
        // The transcription notes kept for this event and a picture it no longer shows.
        void SupprimeTranscription(int32_t illustration);
    };

    // The 204-byte event record of the 2009 edition.
    struct TEnregPrive {
        enum { Taille = 204 };
        AnsiString LibelleChamps;
        int32_t NoPersA = 0;
        int32_t NoPersB = 0;
        TDateZK Date;
        int32_t Lieu = 0;
        AnsiString LieuDit;
        int32_t Note = 0;
        int32_t NoIllustrationParDefaut = 0;
        TPersAssociee PersAssociee[4];
        int32_t Illustration[2] = {};
        int32_t Source[4] = {};
        int32_t LienExtEven = 0;

        void Lit(TRecordReader& r);
        bool Ecrit(TRecordWriter& w) const;
    };

    // Orders two event numbers by whether their dates differ (equality predicate only).
    struct TDateCompare {
        bool operator()(const int32_t& a, const int32_t& b) const;
        TGestFichier* Gest = nullptr;  // the genealogy the numbers belong to; null: the current one
    };

    TEvenement(TFicEvens* fichier, int32_t no);

    void NouvelleFiche(int32_t no);
    void Lecture(int32_t no);
    void LectureAncien();
    void Enregistrement(int32_t no, TFicEvens* fichier, int32_t noPersRang, int rang);
    bool SetNoPersRang(int noPersRang, int rang);
    bool InfoRangValide() const { return NoPersRang != -1 && Rang != -1; }
    void TransfertVersPublic(const TEnregPrive& e);
    void TransfertVersPublic(const TExtEvenement& e);
    void ChargerTableauxBDD();

    UnicodeString ChargeSources(int style, bool avecUrl);
    // The event's note, heading by heading, each heading followed by "," and its text and ",".
    UnicodeString ChargeNotes(int style);
    // The record's summaries in the event's own genealogy.
    UnicodeString ResumeEven(char sexe, const TChpCs** definition, TChampBase::TStyle styleDate,
                             TChampBase::TStyle styleLieu, bool redige, bool image, bool sansLibelle, bool couple,
                             bool attribut, bool sources, bool persAssociees, bool donneeEnPremier);
    UnicodeString GetResumEvenExpression(const TChampBase::TResumEven& options, int relation, const TPerson& personne,
                                         bool avecSujet);
    // Each cited person with its quality and kinship, then its identity line.
    UnicodeString ChargePersonnesCitees(int style);
    bool ExistSource(const UnicodeString& type, const UnicodeString& descriptif, bool exact,
                     const UnicodeString& numero, const UnicodeString& url);
    int CherchePersAssociee(int32_t noPers);
    // Numbers that point outside the genealogy reset, a blank or ownerless event cleared; true
    // when something changed.
    bool VerifLienHorsFichier();
    UnicodeString RetParenteQualitePourNoPers(int32_t noPers);

    TGestFichier* Genealogie() const;

    TFicEvens* Owner = nullptr;
    int32_t NoPersRang = -1;
    int32_t Rang = -1;
    TEnreg Enreg;

private:
    void LectureBDD();
    void EnregistrementBDD();
};

// Texts of the genealogy's qualities and kinships value lists; empty without the list.
UnicodeString TexteQualite(TGestFichier* gest, int32_t no);
UnicodeString TexteParente(TGestFichier* gest, int32_t no);

// Chronological order of two events (the order of the date sorts; ties stay unordered).
bool SortEventByDate(TEvenement a, TEvenement b);

class TEvenementTV {
public:
    TEvenementTV() = default;
    TEvenementTV(const TEvenement::TEnreg* enreg, int32_t no, int rangConjoint);
    virtual bool operator<(const TEvenementTV& autre) const { return EltCmp(autre) < 0; }
    virtual bool operator<=(const TEvenementTV& autre) const { return EltCmp(autre) < 1; }
    virtual bool operator==(const TEvenementTV& autre) const { return EltCmp(autre) == 0; }
    virtual int EltCmp(const TEvenementTV& autre) const;

    int32_t RangConjoint = 0;
    TEvenement::TEnreg Enreg;
};

class TExtEvenement {
public:
    enum { Taille = 420, TailleDonnee = 100, NbPersAssociees = 16, NbIllustrations = 8, NbSources = 6 };

    TExtEvenement(TFicExtEvens* fichier, int32_t no);
    void Lecture(int32_t no);
    void Enregistrement(int32_t no, TFicExtEvens* fichier);

    void Lit(TRecordReader& r);
    bool Ecrit(TRecordWriter& w) const;
    void Raz();

    TFicExtEvens* Owner = nullptr;
    int32_t No = 0;
    // The 420-byte record.
    int32_t Compte = 0;  // header record only: the record count
    AnsiString Donnee;
    TPersAssociee PersAssociee[NbPersAssociees];
    int32_t Illustration[NbIllustrations] = {};
    int32_t Source[NbSources] = {};
};

class TFicExtEvens {
public:
    TFicExtEvens(TGestFichier* gest, bool creation);
    void LectureEntete();
    void EcritureEntete();
    int32_t ReturnNewNum();

    PFichierEnreg Fichier;
    int32_t NbEnreg = 0;
    TGestFichier* Gest = nullptr;
};

class TFicEvens {
public:
    TFicEvens(TGestFichier* gest, bool creation);
    void LectureEntete();
    int32_t GetNbEnreg() const;
    int32_t ReturnNewNum();
    bool NoEvenValide(int32_t no);
    bool AnnuleSiInconnu(int32_t& no, int* compteur);
    int PreProcessSearch(const AnsiString& filtre, const AnsiString& index);
    void PostProcessSearch();
    bool EofParcoursEvens();
    void GetEvenParcours(TEvenement* even, int32_t no);
    bool EvenExistsForPerson(const AnsiString& libelle, int pers, int autre);
    bool FindEvenOfPerson(const AnsiString& libelle, TEvenement* even, int pers, int autre);
    // The birth (else the baptism) and the death (else the burial) of a person.
    bool FindEvenNaissOfPerson(TEvenement* even, int pers);
    bool FindEvenDecesOfPerson(TEvenement* even, int pers);

    int32_t NbEnreg = 0;
    PFichierEnreg Fichier;
    TGestFichier* Gest = nullptr;

private:
    bool FindEvenOuEquivalent(const AnsiString& libelle, const AnsiString& equivalent, TEvenement* even, int pers);
};
