#pragma once
// The database module of one genealogy: the connection to the genealogy's ".adb" database, one
// table component per table (and second components reserved for walks), the query components
// and the state shared by its operations. Used by one thread at a time; every other thread that
// needs the same database builds a module of its own on the same file.

#include "corvane/IndexPerson.h"
#include "corvane/Person.h"
#include "platform/AnsiString.h"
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
#include <set>
#include <vector>

class TGestFichier;
class TEvenement;
class TChpsSimple;
class TSource;
class TIllustration;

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
    void BeginImport(bool withIndexDrop);
    void EndImport(bool withIndexRebuild);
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
    void UpdateDateModifGenea();
    // Opens a batch transaction committed every CommitInterval posts, after committing any open one.
    void StartBatch();
    void EndBatch(bool commit);

    // Event and simple-field rows: reading and walks.
    void GetEvenement(TEvenement& even, TACRDataSet& row);
    void GetChpsSimple(TChpsSimple& chps, TACRDataSet& row);
    void LectureEven(TEvenement& even);
    void LectureChpsSimple(TChpsSimple& chps);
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

    // Event and simple-field rows: writing and identifiers.
    int32_t SetEvenement(TEvenement& even, bool noDependents);
    int32_t SetChpsSimple(TChpsSimple& chps);
    void EnregistrementEven(TEvenement& even);
    int32_t EnregistrementChpsSimple(TChpsSimple& chps);
    int32_t ReturnNewNumEven();
    int32_t ReturnNewNumChpsSimple();
    static bool IsReserved(int32_t id, std::set<int32_t>& reserved);

    // A person's rows.
    void ChargerLienCitationOfPerson(TPerson& person);
    // Detaches every row of the couple, events and simple fields, in either order of the two.
    void SupprimeChpsSimpleCouple(int32_t a, int32_t b);
    void SupprimeIDOfTableEven(int32_t id);

    // Cited persons of events.
    void ChargerPersAssocieeOfEven(TEvenement& even);
    void EnregistrementPersAssociees(TEvenement& even);

    // Sources and illustrations of events.
    void ChargerSourceOfEven(TEvenement& even);
    void UpdaterSourceOfEven(TEvenement& even);
    void LectureSource(TSource& source);
    void GetSource(TSource& source, TACRTable& table);
    void EnregistrementSource(TSource& source);
    int32_t AjouterEltTableSource(TSource& source);
    bool NoSourceExists(int32_t no);
    void UpdateRang(TACRTable& table, int32_t idEven, const AnsiString& keyIndex);
    void ChargerIllustrationOfEven(TEvenement& even);
    void UpdaterIllustrationOfEven(TEvenement& even);
    void LectureIllustration(TIllustration& illustration);
    void EnregistrementIllustration(TIllustration& illustration);
    int32_t AjouterEltTableIllustration(TIllustration& illustration);
    void UpdatePathIllustrations(const AnsiString& oldPath, const AnsiString& newPath);

    // Date index of events.
    static int32_t ConvDateEnDateIndex(const AnsiString& date);
    static AnsiString ConvJourOuMoisEntierEnAnsiString(int n);
    static AnsiString ConvAnneeEntierEnAnsiString(int n);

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
    // The repair question; the main program installs the window. Returns 1 "Continuer",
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
    // The name-index walks, the innermost last.
    std::vector<std::unique_ptr<TACRTable>> ParcoursIndex;

private:
    void OpenTableIfExists(TACRTable& table);
    // Adds the number to the deleted persons, or removes it; errors are swallowed.
    void ChangePersSuppr(int number, bool deleted);
    void BindErrorHandlers();
    int TableCode(const TACRTable& table) const;
    TACRTable* TableOfCode(int code);
    UnicodeString UniqueBackupPath() const;
    int32_t ReserveNextIdEven();
    // The identifiers of the rows attached to an event, in rank order; false on a read error.
    bool LoadAttachedIds(TACRTable& table, int32_t idEven, int32_t* ids);
    // Detaches the event's rows missing from the list and attaches the listed rows.
    void AttachRows(TACRTable& table, const QString& keyIndex, int32_t idEven, const int32_t* ids);
    UnicodeString LogFolder() const;
    void Trace(const UnicodeString& text) const;
    // The thirteen tables in the order in which CreateDataBase creates them.
    std::vector<TACRTable*> MainTables();

    std::timed_mutex mutex_;
    bool cancelRepair_ = false;
};
