#pragma once
// The database module of one genealogy: the connection to the genealogy's ".adb" database, one
// table component per table (and second components reserved for walks), the query components
// and the state shared by its operations. Used by one thread at a time; every other thread that
// needs the same database builds a module of its own on the same file.

#include "corvane/index/IndexPerson.h"
#include "corvane/personne/Person.h"
#include "platform/AnsiString.h"
#include "platform/DateTime.h"
#include "platform/UnicodeString.h"
#include "platform/acr/AcrDatabase.h"
#include "platform/acr/AcrQuery.h"
#include "platform/acr/AcrTable.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

class TGestFichier;
class TEvenement;
class TChpsSimple;
class TSource;
class TIllustration;
class TChpCs;
class TDefChpsCs;
class TProgress;
class TACRBulkInsert;
struct SAdresseEvenements;
struct SGeoChps;

// Makes the names of the modules of the process unique; never reset.
extern std::atomic<int32_t> IdBDD;

class TModuleBDD {
public:
    TModuleBDD(TGestFichier* owner, const UnicodeString& path, const AnsiString& version);
    ~TModuleBDD();
    TModuleBDD(const TModuleBDD&) = delete;
    TModuleBDD& operator=(const TModuleBDD&) = delete;

    // Lifecycle.
    AnsiString GetVersion() const { return Version; }
    bool CreateDataBase();
    void OpenDataBase(bool upgrade, bool databaseOnly);
    void UpdateOldBase();
    void DestroyDataBaseBDD();
    void DeleteLesTables();
    UnicodeString CopieADB();
    void RestoreOldADB(const UnicodeString& backupPath);
    void DeleteCopieADB();
    void SetNameBDD(const AnsiString& name);
    const AnsiString& GetNameBDD() const { return NameBDD; }
    bool Lock();
    bool Unlock();
    bool SetCancelRepair(bool cancel);
    bool IsCanceledRepair();
    // Import mode, around the writes of a bulk writer. Into a genealogy that the import is
    // creating (this module made the database and no person nor event has been written yet) the
    // database is written under a temporary name, without journal nor syncing, in one transaction,
    // with the indexes that order events by label, data, place or date, persons by parent and the
    // name index by name absent until EndImport: lookups by them are not available meanwhile. EndImport builds the indexes (the schema is then
    // the one CreateDataBase makes), puts the file in place and reopens it with the normal settings.
    // Into an existing genealogy the log is kept and the rows are committed every CommitInterval
    // posts. Either way the modification date of the genealogy is written once, at the end.
    // A failed import is signalled by AbandonImport (TImport calls it when an exception leaves its
    // scope; so does the destruction of the module): a genealogy being created is then removed
    // whole, an existing one keeps the batches already committed.
    void BeginImport(bool withIndexDrop);
    void EndImport(bool withIndexRebuild);
    void AbandonImport();
    bool ImportCreatesDatabase() const { return creation_.has_value(); }
    class TImport {
    public:
        TImport(TModuleBDD& module, bool withIndexDrop) : module_(module) { module_.BeginImport(withIndexDrop); }
        ~TImport()
        {
            if (!ended_)
                module_.AbandonImport();
        }
        TImport(const TImport&) = delete;
        TImport& operator=(const TImport&) = delete;
        void End(bool withIndexRebuild)
        {
            ended_ = true;
            module_.EndImport(withIndexRebuild);
        }

    private:
        TModuleBDD& module_;
        bool ended_ = false;
    };
    static bool IsFileAppear(const UnicodeString& text, const QStringList& list);

    // Schema of the event side and its upgrades.
    void CreerTableEven();
    void CreerTableIllustEven();
    void CreerTableSourcesEven();
    void CreerTablePersAssocieeEven();
    void CreerTableInformations();
    void AjouterTypeDateEven();
    void UpdateSizeColonneDonneesTableInformations();
    void UpdateTableIllsutration();
    void UpdateTableSources();
    // Tables of persons, name index and parents.
    void CreateTablePerson();
    void CreateTablePersonSuppr();
    void CreerTableIndexNomPrenoms();
    void UpdateTableIndexPers();
    void RemoveAllIndexPersonIndex();
    void AddAllIndexPersonIndex();
    void CreerTableIDParent();
    void RemoveIndexTablePersForImport();
    void AddIndexTablePers();

    // Persons.
    void ReadPerson(TPerson::TEnregPublic* record, int number);
    bool ReadPersonData(int* number, TPerson::TEnregPublic* record, TACRTable& table);
    // The number written, -1 on failure.
    int WritePerson(TPerson::TEnregPublic* record, int number);
    int BeginParcoursPerson(const AnsiString& filter, const AnsiString& indexName);
    bool ReadPersonParcours(TPerson* person);
    void EndParcoursPerson();
    void AddPersSuppr(int number);
    void RemovePersSuppr(int number);
    int CountPerson(bool byQuery);
    int CountPersonDelete();
    int GetMaxNoPers();
    int InsertPerson();
    bool PersonDeleted(int number);
    void GetListPersSuppr(std::set<int32_t>& numbers);

    // Name index.
    void GetIndexPerson(int number, std::vector<int32_t>& ids);
    // Ranks of -1 select the person's main row (rank 1, or 0 where the person has no name).
    void GetIndexEnreg(int number, TIndexPerson::TEnreg& record, int rgNom, int rgPrenom);
    bool ReadIndexPersonData(TEltIndex* element, TACRTable& table);
    bool ReadPersonIndex(TEltIndex* element, int id);
    int GetMaxIdRecordIndex();
    int CountPersonIndex();
    // Writes the record over the row of that id, or as a new row for id 0, its texts cut to the
    // columns; the id written, -1 when the row is missing or the post failed.
    int32_t WritePersonIndex(const TIndexPerson::TEnreg& record, int32_t id);
    // False when no row has that id.
    bool DeletePersonIndex(int32_t id);
    // The rows ahead: from the nearest row at or after the keys when keys are given without filter.
    int BeginParcoursIndexPerson(const QStringList& keys, const AnsiString& indexName, const AnsiString& filter);
    bool ReadIndexPersonParcours(TEltIndex* element);
    bool SauteNomIndexPersonParcours(TEltIndex* element);
    void SetPosRecNoIndexPersonParcours(int recNo);
    void EndParcoursIndexPerson();

    // Parents table.
    void UpdateTableIDParent();
    bool ReadNoParents(int number, TPerson::TNoParent* record);
    void WriteNoParents(int number, const TPerson::TNoParent* record);
    bool DeleteNoParents(int number);
    void DeletePersFromTableParent(int number);
    int GetNbChildAdopt(int number);

    // Geolocation.
    void CreerTableGeo();
    void AddColumnGeoAddress();
    // The row of the place and lieu-dit (empty for the place itself); none unless exactly one row
    // matches. Engine failures reach the caller.
    std::unique_ptr<SGeoChps> GetEltTableGeo(int32_t lieu, const UnicodeString& lieuDit);
    // The position as texts in the user's number format; false, the texts unchanged, without one.
    bool GetCoordonneeGPS(int32_t lieu, const UnicodeString& lieuDit, UnicodeString& latitude,
                          UnicodeString& longitude);
    // Adds the row unless its place and lieu-dit have one; an existing row is never replaced.
    int AjouterEltTableGeo(const SGeoChps& geo, bool recalculDistances);
    int AjouterEltTableGeo(const SGeoChps* geo, bool recalculDistances);
    // Engine failures read as no row.
    bool IsEltTableGeoExist(const SGeoChps* geo);
    // Position, address and status of the record's row; false on an engine failure.
    bool UpdateCoordGeo(const SGeoChps* geo, bool recalculDistances);
    // False on an engine failure; true without the table.
    bool DeleteCoordGeo(int32_t lieu, const UnicodeString& lieuDit);
    // A new spelling of a lieu-dit of the place; refused when the place has that lieu-dit already.
    void UpdateSpellingAddress(int32_t lieu, const UnicodeString& nouveau, const UnicodeString& ancien);

    // Pick lists of the value lists, appended to what the vector holds: surnames split at ";"
    // and trimmed, first names split at blanks (persons above 0), the qualities and kinships
    // that cited persons use.
    void GetListPersNom(std::vector<UnicodeString>& texts);
    void GetListPersPrenoms(std::vector<UnicodeString>& texts);
    void GetListIdQualites(std::vector<long>& numbers);
    void GetListIdParentes(std::vector<long>& numbers);
    // Lieux-dits and place numbers of the rows of persons (NoPersA above 0), each once in
    // ascending order; rows without a place give 0.
    void GetListLieuDitEvent(std::vector<UnicodeString>& texts);
    void GetListIdLieuEvent(std::vector<long>& numbers);
    // The distinct texts of the sources, empty ones included; the addresses in the engine's order.
    void GetListTypeSource(std::vector<UnicodeString>& texts);
    void GetListDescrSources(std::vector<UnicodeString>& texts);
    void GetListNumSources(std::vector<UnicodeString>& texts);
    void GetListUrlSources(std::vector<UnicodeString>& texts);
    // The rows of events (or of simple fields) of a label, in number order; the label is bound
    // as a value, whatever characters it holds.
    void GetListIdLibelle(const AnsiString& label, bool event, std::vector<int32_t>& ids);
    // Every row of the field's label, events and simple fields alike, re-laid from the old piece
    // sizes ("100, 200") to the new ones; the last piece is never resized. A narrower piece
    // loses only blanks: a row whose text fills the removed columns keeps it, in the next piece.
    void ModifChampsAvecLeLibelle(const TChpCs* field, const AnsiString& oldSizes, const AnsiString& newSizes);
    static UnicodeString RelaieDonnee(const UnicodeString& data, int pieces, const AnsiString& oldSizes,
                                      const AnsiString& newSizes);
    // Every row of the old label takes the new one, in one statement.
    void RenommeLibelleLignes(const AnsiString& oldLabel, const AnsiString& newLabel);

    // Information table.
    void MAJInfoChps(const AnsiString& key, const AnsiString& value);
    AnsiString GetInfoChps(const AnsiString& key);
    void MAJTabInformation();
    AnsiString GetVersionBDD();
    void InitFieldCopy();

    // Table primitives and SQL texts.
    static UnicodeString ConvertirChaineFormatSQL(const UnicodeString& text);
    static UnicodeString FormatChaine_Donnee(const UnicodeString& text, bool sqlForm);
    // The text without the blanks and control characters at both ends.
    static QString EffControles(const QString& text);
    void InsertInTable(TACRTable& table);
    void EditInTable(TACRTable& table);
    void Cancel(TACRTable& table);
    // Never raises; false when the post failed (the pending row is then cancelled).
    bool PostInTable(TACRTable& table);
    bool PostInTableIndex() { return PostInTable(ACRTableIndexNomPrenoms); }
    void ForceCommit();
    void DeleteInTable(TACRTable& table);
    // Within a batch the date is written once, when the batch ends.
    void UpdateDateModifGenea();
    // The time stamped on rows, as a date-time column holds it: read once per batch of posts, not
    // per row.
    TACRValue HeureEcritureTexte();
    // Opens a batch transaction committed every CommitInterval posts, after committing any open one.
    void StartBatch();
    void EndBatch(bool commit);

    // Event and simple-field rows: reading and walks.
    void GetEvenement(TEvenement& even, TACRDataSet& row);
    void GetChpsSimple(TChpsSimple& chps, TACRDataSet& row);
    void LectureEven(TEvenement& even);
    void LectureChpsSimple(TChpsSimple& chps);
    // The person's (or the couple's) row of the label; false when there is none.
    bool LectureEven(const AnsiString& libelle, TEvenement& even, int32_t noPers, int32_t autre);
    bool LectureChpsSimple(const AnsiString& libelle, int32_t noPers, TChpsSimple& chps);
    bool GetEventByID(int32_t id, TEvenement& even);
    AnsiString GetLibelleEvent(int32_t id);
    AnsiString GetDateEvent(int32_t id);
    bool NoEvenExists(int32_t id);
    bool NoChpsSimpleExists(int32_t id);
    int BeginParcoursEvens(const AnsiString& filter, const AnsiString& indexName,
                           const std::vector<TACRValue>* key = nullptr, bool countBefore = false);
    int BeginParcoursChpsSimple(const AnsiString& filter, const AnsiString& indexName);
    bool EofParcoursEvens() { return ACRTableEvenPrc.Eof(); }
    bool EofParcoursChpsSimple() { return ACRTableEvenPrc.Eof(); }
    void GetEvenParcours(TEvenement& even, int recNo = -1);
    void GetChpsSimpleParcours(TChpsSimple& chps);
    bool GetDataParcours(TEvenement& even, TChpsSimple& chps);
    void EndParcoursEvens();
    void EndParcoursChpsSimple() { EndParcoursEvens(); }
    void GetAdresseEvenParcours(AnsiString& libelle, UnicodeString& donnee, UnicodeString& lieuDit);
    // The distinct addresses of the rows of a place; false (and an empty list) when stopped or failed.
    bool LireAdressesEvenementsLieu(TACRTable* table, int32_t lieu, const AnsiString& libelle,
                                    const std::atomic<bool>* stop, std::vector<SAdresseEvenements>& adresses);
    void ListerAdressesEvenementsLieu(int32_t lieu, const AnsiString& libelle,
                                      std::vector<SAdresseEvenements>& adresses);
    void GetMostUseEvenements(std::vector<AnsiString>& libelles, int maximum, bool couples);
    // The genealogy's field definitions, which mark the shared events; none until given.
    const TDefChpsCs* DefChpsCs = nullptr;
    void SetDefChpsCs(const TDefChpsCs* definitions) { DefChpsCs = definitions; }

    // Event and simple-field rows: writing and identifiers.
    int32_t SetEvenement(TEvenement& even, bool noDependents);
    int32_t SetChpsSimple(TChpsSimple& chps);
    void EnregistrementEven(TEvenement& even);
    int32_t EnregistrementChpsSimple(TChpsSimple& chps);
    int32_t ReturnNewNumEven();
    int32_t ReturnNewNumChpsSimple();
    static bool IsReserved(int32_t id, std::set<int32_t>& reserved);
    // Turns the simple fields of the label into events, all or none.
    void ChpsSimpleEven(const AnsiString& libelle);
    void UpdateResidence();
    void RenameEven(const AnsiString& ancien, const AnsiString& nouveau);

    // A person's rows.
    // Empties the person's lists and identifier tables and loads its rows, at most 100 events and
    // 100 simple fields; anneeMax is the year limit of the events, 0 for none.
    void ChargerLienChpsOfPerson(TPerson& person, int anneeMax);
    // The reading half of the load in a worker's module; filtre tells that an event was left out.
    void ChargerLienChpsOfPersonThread(TPerson& person, int anneeMax, bool& filtre);
    // The events alone, every one appended in the order of the person's two sides.
    void RechargerTableEvenementTV(TPerson& person, int anneeMax);
    // Writes the person's lists back; triChrono orders the events by date first. In conversion
    // mode the elements carry the numbers of the old record files: each becomes a new row once
    // over all persons (TPerson::Conversion), with its cited persons, pictures and sources.
    void EnregistrerChpsOfPerson(TPerson& person, bool triChrono, bool conversion);
    void ChargerLienCitationOfPerson(TPerson& person);
    // Detaches every row of the couple, events and simple fields, in either order of the two.
    void SupprimeChpsSimpleCouple(int32_t a, int32_t b);
    void SupprimeIDOfTableEven(int32_t id);

    // Cited persons of events.
    void ChargerPersAssocieeOfEven(TEvenement& even);
    // sansLignes: the event's identifier was never handed out before, so no row hangs on it yet.
    void EnregistrementPersAssociees(TEvenement& even, bool sansLignes = false);
    void EnregistreOrdreCitations(TPerson& person);
    // The rank of the person's citation in the event, when there is one.
    void ConversionSetRangCitation(int32_t idEven, int32_t noPers, int rang);
    // Conversion: the cited persons of an event just written, each taking the rank its person
    // left waiting for that old event number.
    void ConversionAddPersAssociee(TEvenement& even, TPerson& person, int32_t ancienNoEven);
    // Conversion: the ranks of the person's citations, its table holding old event numbers; a
    // citation of an event not converted yet waits for it.
    void ConversionRangCitation(TPerson& person);
    // Hides (restore false) or shows again every row of the person and its citations.
    void MasquerChpsOfPerson(TPerson& person, bool restore);
    void MasquerPersAssociee(int32_t idEven, bool restore);
    void MasquerCitationsOfPerson(int32_t noPers, bool restore);

    // Sources and illustrations of events.
    void ChargerSourceOfEven(TEvenement& even);
    void UpdaterSourceOfEven(TEvenement& even, bool sansLignes = false);
    void LectureSource(TSource& source);
    void GetSource(TSource& source, TACRTable& table);
    void EnregistrementSource(TSource& source);
    int32_t AjouterEltTableSource(TSource& source);
    bool NoSourceExists(int32_t no);
    void UpdateRang(TACRTable& table, int32_t idEven, const AnsiString& keyIndex);
    void ChargerIllustrationOfEven(TEvenement& even);
    void UpdaterIllustrationOfEven(TEvenement& even, bool sansLignes = false);
    void LectureIllustration(TIllustration& illustration);
    void EnregistrementIllustration(TIllustration& illustration);
    int32_t AjouterEltTableIllustration(TIllustration& illustration);
    void UpdatePathIllustrations(const AnsiString& oldPath, const AnsiString& newPath);
    void SwapSources(int32_t no1, int32_t no2);
    int32_t ReturnNewNumSource();
    int BeginParcoursSources(const AnsiString& filter, const AnsiString& indexName);
    // Without both person outputs no row is skipped.
    bool GetSourceParcours(TSource& source, int& skipped, int32_t* persA, int32_t* persB);
    void EndParcoursSources();
    void UpdateEventsSources(int32_t idEven, int rank);
    void GetIllustration(TIllustration& illustration, TACRTable& table);
    void SwapIllustrations(int32_t no1, int32_t no2);
    bool NoIllustrationExists(int32_t no);
    int32_t ReturnNewNumIllustration();
    int BeginParcoursIllustrations(const AnsiString& filter, const AnsiString& indexName);
    bool GetIllustrationParcours(TIllustration& illustration, int& skipped, int32_t* persA, int32_t* persB);
    void EndParcoursIllustrations();
    void SetIllustrationDefault(int32_t noPers, int32_t idEven, int32_t noIllustration);
    int32_t RecupereNoPersbyIDEven(int32_t idEven);
    int GetNbIllustration(int32_t idEven);
    // The files of the pictures folder and its subfolders that no event of a living person uses,
    // in byte order of their paths.
    std::vector<UnicodeString> ChargeIllustrationsNonUtilisees(TProgress& progression, int& count);
    // Deletes the files of the top of the pictures folder that no attached picture names.
    void CleanIllustrationsNonUtilisees(TProgress& progression, int& deleted);

    // Date index of events.
    static int32_t ConvDateEnDateIndex(const AnsiString& date);
    static AnsiString ConvJourOuMoisEntierEnAnsiString(int n);
    static AnsiString ConvAnneeEntierEnAnsiString(int n);
    // The current date and time for a text that cannot be read.
    static TDateTime StrVersDateTime(const AnsiString& text);

    // Engine errors, repair and compaction.
    void ACRTAbleEvenPostError(TACRTable& table, const EACRError& error, TACRDataAction& action);
    int BDDError(TACRTable& table, const UnicodeString& message);
    bool RepairDatabase(bool level2, UnicodeString& log);
    bool RepairDatabaseNiv1(UnicodeString& log) { return RepairDatabase(false, log); }
    bool RepairDatabaseNiv2(UnicodeString& log) { return RepairDatabase(true, log); }
    bool RepairTable(TACRTable& table);
    bool RepairTable(int tableCode);
    void CompactBDD();
    bool ControleLectureTable(const AnsiString& tableName);
    // An error of the database engine or of the data-access layer.
    static bool EstErreurBDD(const std::exception& e);
    // Removes the rows of Evenements whose identifier another row holds too, keeping one.
    void RepaireIndexUnique();
    // Posts every row of Evenements (1) or Sources (2) unchanged and tells the rows that fail.
    void AnalyseBDD(int table, TProgress* bar);

    // The progress window of the module's long operations as the module drives it. The main
    // program installs the factory; without one, and on a worker thread, nothing is shown and
    // progress goes to OnRepairProgress.
    class TFormProgress {
    public:
        virtual ~TFormProgress() = default;
        virtual void SetCaption(const UnicodeString& caption) = 0;
        virtual void SetMessage(const UnicodeString& message) = 0;
        virtual void SetMax(int max) = 0;
        virtual void SetPosition(int position) = 0;
        virtual void SetCancelVisible(bool visible) = 0;
        virtual void Show() = 0;
        virtual void Close() = 0;
        // Lets the user interface handle what is pending, the cancel button's click included.
        virtual void ProcessMessages() = 0;
        // The cancel button's click; the module answers it with GestionAnnulation.
        std::function<void()> OnCancel;
        // Set once the user confirmed stopping; the handlers hand it to the engine.
        bool Abandon = false;
    };
    // Set by the main program at start, before any module exists; called on the main thread only.
    static std::function<std::unique_ptr<TFormProgress>()> CreateFormProgress;
    // Handlers of the engine's progress events (percent -1: no percentage known, only a poll);
    // setting abort asks the engine to stop.
    void ACRDatabaseProgress(TACRProgressOperation operation, int percent, bool& abort);
    void ACRTableDatabaseProgress(int percent, bool& abort);
    void ACRTableProgressMAJ(const QString& tableName, int percent, bool& abort);
    void GestionAnnulation();
    TFormProgress* GetFormProgress() const { return FormProgress.get(); }

    // Components, named as the module's form names them.
    TACRDatabase ACRDatabase;
    TACRTable ACRTAbleEven;
    TACRTable ACRTAbleIllust;
    TACRTable ACRTableSources;
    TACRTable ACRTablePersAssociee;
    TACRTable ACRTableInformations;
    TACRTable ACRTableGeo;
    TACRTable ACRTableIndexNomPrenoms;
    TACRTable ACRTableTranscription;
    TACRTable ACRTableParents;
    TACRTable ACRTableRechercheFrondelis;
    TACRTable ACRTablePers;
    TACRTable ACRTableLieuxGenealogie;
    TACRTable ACRTablePersSup;
    TACRTable ACRTableEvenPrc;
    TACRTable ACRTableSourcesPrc;
    TACRTable ACRTableIllustPrc;
    TACRTable ACRTablePersPrc;
    TACRTable ACRTableIndexPersPrc;
    TACRTable ACR5Table;
    TACRQuery ACRQuery;
    TACRQuery ACRQueryIndex;
    TACRQuery ACRQuerySearch;
    TACRQuery ACRQuerySelect;

    // Shared state.
    TGestFichier* Owner;
    AnsiString Version;
    AnsiString NameBDD;
    AnsiString DatabaseName;
    AnsiString SessionName;
    bool WriteCheckEnabled = false;
    bool RepairQuestionOff = false;
    std::function<void(int tableCode)> OnRepairRequest;
    std::function<void(const UnicodeString& text, int overall, int engine)> OnRepairProgress;
    // The repair question, asked through its window unless replaced. Returns 1 "Continuer",
    // 2 "Restructurer", 0 closed; sets the check box state "Ne plus afficher le message".
    std::function<int(const UnicodeString& message, bool offerRestructure, bool& dontAskAgain)> AskRepair;
    int32_t NextIdEven = 0;
    int32_t NextIdSource = 0;
    int32_t NextIdIllustration = 0;
    int32_t BatchPostCount = 0;
    int32_t CommitInterval = 1000;
    std::set<int32_t> ReservedIllustrations;
    std::set<int32_t> ReservedSources;
    std::set<int32_t> ReservedEvens;
    std::map<int32_t, int32_t> MapIdEventV4;
    // One walk of the name index. Its cursor places it (start, skips, row numbers); in the orders
    // of the searches its rows are then read a page at a time by seeks of the index from the
    // last row read (key Debut, row IdDebut, that row itself included only at the cursor's row),
    // each statement reset at once, so that a walk reads at the engine's pace and holds nothing
    // open between two reads.
    struct TParcoursIndex {
        std::unique_ptr<TACRTable> Curseur;
        QStringList Ordre;  // the key columns of the order; none: rows read by the cursor
        bool Depart = true;  // the next page starts at the cursor's row
        std::vector<TACRValue> Debut;
        int64_t IdDebut = 0;
        bool Inclus = true;
        std::vector<TEltIndex> Page;
        size_t Lu = 0;
        size_t Taille = 32;
        bool Fin = false;
    };
    // The name-index walks, the innermost last.
    std::vector<std::unique_ptr<TParcoursIndex>> ParcoursIndex;
    void ReplaceParcoursIndex(TParcoursIndex& parcours);
    void ChargePageParcoursIndex(TParcoursIndex& parcours);

    // Field maintenance.
    // Whether the person (b 0) or the couple, in either order, has a row with exactly that label;
    // the shared component stays on the row found.
    bool DataExists(const AnsiString& label, int a, int b);
    void ChangeTypeEvenement(int32_t id, int type);
    // The highest event identifier, -1 when it cannot be read.
    int32_t GetIDEventMax(bool fallback);
    // Moves the event and its attachments to a new identifier; 0 when there is no such row.
    int32_t ShiftIDEvent(int32_t id);
    bool IsIdEventExists(int32_t id);
    void EvenChangeNoPersA(int32_t id, int32_t person, bool isEvent);
    int32_t GetNextRangEven(int32_t person, bool sideA, int type);
    // Renumbers a row with its attachments; false when the row is missing or the number refused.
    bool EvenChangeID(int32_t oldId, int32_t wantedId);
    bool IsIDevenAssocieNoPers(int32_t id, int32_t person);
    bool IsIDPersExists(const AnsiString& idPers);
    // The living persons whose identifier another living person holds too, with that identifier.
    void AnalyzeIdPers(std::map<int32_t, AnsiString>& duplicates, TProgress* progress);
    // The lowest-numbered holder of each identifier keeps it; the others' values are emptied.
    void DeleteDuplicatedIdPers(std::map<int32_t, AnsiString> duplicates, TProgress* progress);

private:
    void OpenTableIfExists(TACRTable& table);
    // Adds the number to the deleted persons, or removes it; errors are swallowed.
    void ChangePersSuppr(int number, bool deleted);
    void BindErrorHandlers();
    int TableCode(const TACRTable& table) const;
    TACRTable* TableOfCode(int code);
    UnicodeString UniqueBackupPath() const;
    int32_t ReserveNextIdEven();
    // Places the shared component on the row of an identifier that may have one.
    bool TrouveLigneEven(int32_t id);
    // The save's pass over the rows the person has: each row its lists hold is written from them,
    // and leaves the maps; a row they held once and no longer hold is detached.
    void EcritLignesExistantes(TPerson& person, std::multimap<int32_t, int>& carteEvens,
                               std::multimap<int32_t, int>& carteChps, TEvenement& even, TChpsSimple& chps);
    // Starts the insert of a row of Evenements: the given identifier, else the import counter's
    // next one, else the engine's.
    void InsereLigneEven(int32_t id);
    // The row of Evenements that SetEvenement and SetChpsSimple write: the new row of the import's
    // bulk writes that InsereLigneEven started, else the shared component's.
    TACRDataSet& LigneEven();
    int32_t FinitLigneEven(bool changed);
    void AbandonneLigneEven();
    // The identifiers of the rows attached to an event, in rank order; false on a read error.
    bool LoadAttachedIds(TACRTable& table, int32_t idEven, int32_t* ids);
    // Detaches the event's rows missing from the list and attaches the listed rows.
    void AttachRows(TACRTable& table, const QString& keyIndex, int32_t idEven, const int32_t* ids,
                    bool sansLignes);
    UnicodeString LogFolder() const;
    void Trace(const UnicodeString& text) const;
    // The thirteen tables in the order in which CreateDataBase creates them.
    std::vector<TACRTable*> MainTables();

    // The shared-event rule applied to a record just read.
    void AppliqueEvenPartage(TEvenement& even);
    // A cited person that may be loaded: a person of the genealogy that is not deleted.
    bool IsNoPersOk(int32_t no);
    int32_t LieuValide(int32_t lieu) const;
    int32_t NoteValide(int32_t note) const;
    // Walks over Sources or Illustrations on their walk table.
    int BeginParcoursRattachements(TACRTable& walk, const AnsiString& filter, const AnsiString& indexName,
                                   const QString& keyIndex);
    // Passes over the rows whose event is missing or belongs to a deleted person, counting them;
    // then gives the event's persons when asked. False at the end.
    bool SauteRattachementsMasques(TACRTable& walk, int& skipped, int32_t* persA, int32_t* persB);
    void EndParcoursRattachements(TACRTable& walk);
    void SwapRangs(TACRTable& table, const QString& keyIndex, int32_t no1, int32_t no2);
    // A new number: the import counter's next one, else that of an empty row inserted to hold it.
    int32_t ReserveNumero(TACRTable& table, int32_t& counter, int tag);

    // The import into a genealogy being created: the file's final name while the import writes
    // under a temporary one, and the indexes to build at the end.
    struct TCreationParImport {
        QString chemin;
        std::vector<std::pair<QString, TACRIndexDef>> index;
    };
    bool ImportPeutCreerLaBase();
    void EcritDateModifEnAttente();
    void CommenceCreationParImport();
    void TermineCreationParImport();
    void ReouvreLaBase(const QString& chemin);
    bool baseCreee_ = false;  // CreateDataBase made the file
    std::optional<TCreationParImport> creation_;
    bool dateModifEnAttente_ = false;
    std::optional<TACRValue> heureLot_;

    // During an import, the new rows whose numbers are known (persons, events and simple fields
    // numbered by the counter, their cited persons) are written 64 to a statement; any other
    // statement writes those held first.
    bool ecritureEnMasse_ = false;
    // The person numbers that may have a row: those present when the import began and those
    // written since. Any other number is a new person.
    std::vector<bool> personnesConnues_;
    TACRBulkInsert* evenEnMasse_ = nullptr;
    bool evenNeuve_ = false;  // the row that InsereLigneEven started took a fresh counter number
    TACRBulkInsert& EnMasse(TACRTable& table);
    bool PostEnMasse(TACRBulkInsert& rows);
    // Runs the post; false when it raised, else the post counts in the batch.
    bool Poste(const std::function<void()>& post);
    // Counts a post of a batch, committing every CommitInterval.
    void CompteEcriture();
    void CommenceEcritureEnMasse();
    // During an import: whether the number has no row yet; it counts as having one from now on.
    bool PersonneNouvelle(int number);

    std::timed_mutex mutex_;
    bool cancelRepair_ = false;

    // The module's progress window for one operation: shown on construction where a window may
    // be shown, closed and freed with the database's progress routing on destruction.
    class TProgressSession {
    public:
        TProgressSession(TModuleBDD& module, const UnicodeString& caption, const UnicodeString& message,
                         bool cancelVisible);
        ~TProgressSession();
        TProgressSession(const TProgressSession&) = delete;
        TProgressSession& operator=(const TProgressSession&) = delete;

    private:
        TModuleBDD& module_;
    };
    // Restructures the table under the window "Mise à jour de la base de données..."; false
    // when the user stopped it.
    bool RestructureMAJ(const TACRTableDef& def);
    // Progress without a window: to OnRepairProgress, stopped by the cancel flag of repairs.
    void ProgressWithoutWindow(int percent, bool& abort);
    // Whether the persons of the genealogy live in the tables Personnes and PersonnesSuppr.
    bool PersonsInDatabase() const;
    // Moves the web addresses written in the descriptions of sources to their own column.
    void DeplaceAdressesSources();
    std::unique_ptr<TFormProgress> FormProgress;
    int lastMessagePercent_ = -1;
    int lastBarPercent_ = -1;
};
