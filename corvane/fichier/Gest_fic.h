#pragma once
// The open genealogy: one TGestFichier per genealogy folder open in the process. It names every
// file of the folder by kind, knows the format the folder holds and whether it may be written,
// and owns every store of the folder. The main window keeps its own in the global GestFichier;
// dialogs and worker threads build short-lived ones for other folders. The object has no lock:
// a worker thread that reads a genealogy builds its own object.

#include "corvane/affichage/GestBufferChamps.h"
#include "corvane/fichier/Gest_fic_ChpsSimple.h"
#include "corvane/fichier/Gest_fic_Dupli.h"
#include "corvane/fichier/Gest_fic_Evenement.h"
#include "corvane/fichier/Gest_fic_FichierEnreg.h"
#include "corvane/fichier/Gest_fic_Illustration.h"
#include "corvane/fichier/Gest_fic_Liens.h"
#include "corvane/fichier/Gest_fic_Lieux.h"
#include "corvane/fichier/Gest_fic_Note.h"
#include "corvane/fichier/Gest_fic_Notices.h"
#include "corvane/fichier/Gest_fic_PersExt.h"
#include "corvane/fichier/Gest_fic_Services.h"
#include "corvane/fichier/Gest_fic_Source.h"
#include "corvane/fichier/Gest_fic_Xml.h"
#include "corvane/index/FicSosas.h"
#include "platform/AnsiString.h"
#include "platform/DateTime.h"
#include "platform/UnicodeString.h"

#include <QChar>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>

class QObject;
class TDefChpsCs;
class TFicIndexPerson;
class TFicPersons;
class TModuleBDD;
class TTabNomEquiv;
class TProgress;

// Path of a file of a genealogy: folder / name + folder extension / name + suffix.
UnicodeString ConstruitAccesGenealogie(const UnicodeString& dossierGenealogies, const UnicodeString& nom,
                                       const UnicodeString& suffixe);
// Opens the record file of a kind of the old format (never created) and reads its header
// record, the size of the buffer; false when the file is missing or the header unreadable.
bool OuvreFichierAncien(TGestFichier& gest, int type, PFichierEnreg& fichier, std::vector<uint8_t>& entete);
// Clears the read-only attribute of the files of a folder; false when the folder is missing.
bool PutFilesInReadWrite(const UnicodeString& dossier);
// An event rank kept as a signed character brought back into 0..255.
int AjusteRang(int rang);

// The folder (or a file inside it) of the delivered default field-definition and tag files.
extern UnicodeString asStructFilenameNew;

// A town being shortened: its words and the delimiter that joins them.
struct TListeMots {
    std::vector<UnicodeString> Mots;
    QChar Delimiteur = u' ';
    UnicodeString Texte() const;
};

class TGestFichier {
public:
    enum TTypeFichier {
        tfPersonnes, tfQualites, tfQux, tfParentes, tfPax, tfLieux, tfLix, tfIllustrations,
        tfPersonnesExt, tfPersonnesSuppr, tfSources, tfChpsSimples, tfEvensExt, tfEvens, tfSosas,
        tfNotes, tfSansExtension, tfEin, tfPrx, tfBlocNotes, tfStructure, tfNomsEquiv, tfPreq,
        tfListeValeurs, tfNotices, tfLienIdPersDbf, tfLienIdPersCpt, tfXml, tfBase, tfUndo,
        tfIndexNotices, tfSyn, tfEvenEq, tfAnniversaires, tfGeneTp, tfIndexPersonnes, tfTags
    };

    // 0 as found; 1 offer the conversion; 2 and 3 opened by the conversion (2 restructures places).
    enum TModeConversion { mcAucune = 0, mcProposer = 1, mcConversionLieux = 2, mcConversion = 3 };

    TGestFichier(const UnicodeString& chemin, bool creation, bool leger, bool toutEnUneFois, bool neRienOuvrir,
                 int32_t premierePersonne, TModeConversion modeConversion, bool lectureSeule,
                 bool sansListeValeurs, QObject* owner);
    ~TGestFichier();
    TGestFichier(const TGestFichier&) = delete;
    TGestFichier& operator=(const TGestFichier&) = delete;

    // File names (the composed path must stay below 260 characters: "Nom de fichier trop long !").
    UnicodeString FabriqueNomFichier(TTypeFichier type, int32_t n = 0, bool flag = false) const;
    static UnicodeString ComposeNomFichierGenealogie(TTypeFichier type, int32_t n, const UnicodeString& nom,
                                                     const UnicodeString& dossier, bool flag);
    static UnicodeString GetDefaultFile(TTypeFichier type);
    PFichierEnreg OuvertureFichier(const UnicodeString& chemin, bool creation);
    void RenommeFichier(TTypeFichier type, const UnicodeString& nouveauNom, int32_t n = 0);
    void DupliqueFichier(TTypeFichier type, const UnicodeString& nouveauNom, const UnicodeString& nouveauDossier,
                         int32_t n = 0);
    void DupliqueFichierNP(const UnicodeString& nouveauDossier);

    // Opening, creating, closing.
    void OuvrirFichier(bool leger, bool toutEnUneFois);
    void NouveauFichier(int32_t premierePersonne);
    void FermerFichiers();
    // On an object opened light: the stores that summaries of persons, of events or of pictures
    // read, each created when missing, without creating files.
    void InitInfoResume();
    void InitInfoResumeEvent();
    void InitInfoResumeIllust();
    // Persons of the genealogy, less the deleted ones; 0 on an object in error.
    int32_t NombrePersonnes(bool exact);
    // The highest person number; with the persons in the older person file, the largest number
    // there is, so that nothing is taken as out of range.
    int32_t NoPersonneMax() const;
    void EcritureEntete();
    void Flush();
    AnsiString GenereIdGenea() const;

    // Queries.
    bool IsReadOnly() const { return ReadOnly; }
    int GetVersionGF() const;
    bool IsVersion2009() const { return VersionDonnees == 2009; }
    bool IsExt2009() const;
    bool NeedConvertion() const;
    bool IsOldVersion() const;
    // The folder lies on an optical disc.
    bool IsCDROM() const;
    // The folder holds a database of the first database edition and no simple-field file.
    bool isVersion10() const;
    // A person identifier given out by this genealogy.
    bool VerifIdPersOk(const AnsiString& idPers) const;
    bool IsModeImport() const { return ModeImport == 1 || ModeImport == 4 || ModeImport == 5; }
    bool IsModeImportR() const { return ModeImport == 4 || ModeImport == 5; }
    bool IsModeImportInterne() const { return ModeImport == 1 || ModeImport == 5; }
    bool IsSameGenea(const TGestFichier& autre) const;
    int GetTypeClassementEven() const { return 0; }
    // Events keep one order in every edition: there is nothing to convert.
    void ConvertTableEven() {}
    void SetError(bool erreur) { Erreur = erreur; }
    void SignaleErreurBDD(const UnicodeString& table, const UnicodeString& message);
    TGestDupChn* FindInMapGestDupAll(int numero) const;

    // Picture folders, remembered in the database's information table.
    UnicodeString GetDirImagesExt();
    void SetDirImagesExt(const UnicodeString& chemin);
    UnicodeString GetDirImagesRep();
    UnicodeString GetDirImages();
    UnicodeString GetDirImagesPriv();
    void SetDirImagesPriv(const UnicodeString& chemin, bool actif);
    bool IsDirImagesPrivActive();
    bool IsInDirImagesPriv(const UnicodeString& chemin);

    // State of the cumulative-distance computation; modification date of the genealogy.
    int32_t GetStateDistCum();
    void SetStateCum(int32_t etat);
    int32_t GetNoFicheDsitCaum();
    void SetNoFicheDsitCaum(int32_t no);
    void GetDateFile(TDateTime& date, TDateTime& heure);

    // The field-value cache, kept while a tree is built; starting it again keeps the first one.
    void StartBufferChamps();
    // The person index gets a new search object (the size is the index's own).
    void InitTailleIndex(int32_t taille);
    void StopBufferChamps();

    // Event and person identifiers, answered by the database module (nothing without one).
    int32_t GetIDEventMax(bool choix);
    int32_t ShiftIDEvent(int32_t id);
    bool IsIdEventExistBDD(int32_t id);
    void EvenChangeNoPersA(int32_t id, int32_t noPers, bool evenement);
    bool EvenChangeID(int32_t ancien, int32_t nouveau);
    bool IsIDevenAssocieNoPers(int32_t id, int32_t noPers);
    bool IsIDPersExists(const AnsiString& idPers);
    void AnalyzeIdPersTrovalinde(std::map<int32_t, AnsiString>& doublons, TProgress* barre);
    void DeleteDuplicatedIdPersTrovalinde(std::map<int32_t, AnsiString> doublons, TProgress* barre);

    // The folder as a whole; the stores stay closed afterwards. Renaming gives 0 on success and
    // never replaces an existing folder; duplicating never copies over another genealogy.
    void SuppressionGenealogie();
    int RenommeGenealogie(const UnicodeString& nouveauNom);
    bool DupliqueGenealogie(const UnicodeString& nouveauNom, const UnicodeString& nouveauDossier,
                            TProgress* progression = nullptr);
    // Every picture with a path outside the folder points into it; no file is moved.
    void ChangeCheminsIllustrations(const UnicodeString& nouveauDossier);
    // Pictures kept in an external folder only: their files there go to the trash.
    void RemoveIllustrationsExternFiles();

    // Field maintenance over every stored event (evenement) or simple field.
    void RenommeLibelleInterne(const AnsiString& ancien, const AnsiString& nouveau, bool evenement,
                               TProgress* barre);
    // Every person loses its events (evenement) or simple fields of the label: the rows are
    // detached, as saving a person detaches the rows it no longer holds.
    void SupprimeChampsFichier(const AnsiString& libelle, bool evenement, TProgress* barre);
    // The persons' rows of the label change kind; they keep identifiers, labels, data and persons.
    void ConversionChpsSimpleEven(const AnsiString& libelle, TProgress* barre);
    void ConversionEvenChpsSimple(const AnsiString& libelle, TProgress* barre);
    // Once per genealogy: the profession, title and decoration fields of older genealogies become
    // events with data, their stored values with them. Nothing without field definitions.
    void UpdateChpsProfession(TDefChpsCs* definitions);
    void UpdateChpsTitre(TDefChpsCs* definitions);
    void UpdateChpsDecoration(TDefChpsCs* definitions);

    // The place of an event by place display style; the country shown (empty for the default one).
    UnicodeString ChargeLieu(const TEvenement::TEnreg& even, int style, bool avecLieuDit) const;
    UnicodeString GetPaysAffiche(const UnicodeString& pays, const UnicodeString& codePays) const;

    // Town names shortened to a length.
    UnicodeString GetLieuAbrg(const UnicodeString& commune, const UnicodeString& code, const UnicodeString& pays,
                              int longueur, const UnicodeString& codePays) const;
    static UnicodeString GetLieuAbrgPar(const UnicodeString& commune, const UnicodeString& code, int longueur);
    static UnicodeString GetResumCommune(const UnicodeString& commune, int longueur);
    static UnicodeString GetResumCommuneExeptions(const UnicodeString& commune, int longueur);
    static void ResumFirstParticule(TListeMots& liste);
    static void ResumFirstSmallWord(TListeMots& liste);
    static void ResumWordByWord(TListeMots& liste, int n);
    static void DeleteLastResumParticule(TListeMots& liste);
    static UnicodeString CleanResumPlace(const TListeMots& liste);

    // A full Sosa numbering from the person, bearing 1 or the given number, under its progress
    // window; the person becomes the root.
    void ReInitialisationFichierSosa(QObject* owner, int32_t noPers);
    void ReInitialisationFichierSosa(QObject* owner, int32_t noPers, int32_t numero);

    // The short identity line of a person: names, then the years of birth and death, then a tab
    // and ">" with the mark of a Sosa number when asked.
    UnicodeString RetourneChnMinPers(int32_t noPers, bool marqueSosa, bool avecPrecision, bool nomEnPremier,
                                     bool compact);
    // True when a difference proves that the two persons (each of this genealogy, or of the one
    // given when it lives elsewhere) are not the same person.
    bool CompareFichePers(int32_t noPers1, int32_t noPers2, bool compareNoms, bool pers1Ailleurs, bool pers2Ailleurs,
                          TGestFichier* genealogie1, TGestFichier* genealogie2, bool compareDates);

    // Another thread wrote or read a person less than 1000 ms ago.
    bool CheckIfIsWriting() const;
    bool CheckIfIsReading() const;
    void NoteEcriturePersonne();
    void NoteLecturePersonne();

    // State read by the other deliverables.
    bool Erreur = false;
    bool EnCreation = false;
    AnsiString IdGenea;
    UnicodeString RepImagesExterne;
    bool RepImagesPrivActif = false;
    UnicodeString RepImagesPriv;
    QObject* Owner = nullptr;
    int ReponseDossierExistant = 0;
    bool ReadOnly = false;
    UnicodeString NomFichier;   // the genealogy name, without folder extension
    UnicodeString Repertoire;   // the genealogy folder, ending with "/"
    TDateTime DateCreation;
    TDateTime DateDerniereEcriture;
    std::atomic<uint64_t> DernierEcrivain{0};  // thread of the last person write
    std::atomic<uint64_t> DernierLecteur{0};   // thread of the last person read
    std::atomic<int64_t> DateDerniereLectureMs{0};
    std::atomic<int64_t> DateDerniereEcritureMs{0};
    TDateTime DateDerniereSynchro;
    int32_t NoGenealogieEnLigne = -1;
    int32_t NoEntete2 = -1;
    QChar LecteurDisque;
    int CodeErreurBDD = 0;  // 1 database file missing or a record read failed, 2 engine error
    bool ConversionAnnulee = false;
    int32_t ModeImport = 1;
    int32_t VersionDonnees = 2009;
    bool AncienFormat = false;
    bool AncienFormatForce = false;
    bool SansListeValeurs = false;
    bool GestionEvenPartages = true;
    bool ErreurBDDSignalee = false;
    UnicodeString TableErreurBDD;
    UnicodeString MessageErreurBDD;
    bool OuvertPourConversion = false;
    bool RestructureLieux = false;
    int TypeClassementEven = 0;

    // Stores, created by OuvrirFichier / NouveauFichier and destroyed by FermerFichiers.
    std::unique_ptr<TFicDupli> FicQualites;
    std::unique_ptr<TFicDupli> FicParentes;
    std::unique_ptr<TFicIllustrations> FicIllustrations;
    std::unique_ptr<TFicSources> FicSources;
    std::unique_ptr<TFicChpsSimple> FicChpsSimple;
    std::unique_ptr<TFicExtEvens> FicExtEvens;
    std::unique_ptr<TFicEvens> FicEvens;
    std::unique_ptr<TFicSosas> FicSosas;
    std::unique_ptr<TFicNotes> FicNotes;
    std::unique_ptr<TFicNoticesPat> FicNoticesPat;
    std::unique_ptr<TFicLieux> FicLieux;
    std::unique_ptr<TFicXml> FicXml;
    // The person file comes first: the stores after it read persons.
    std::unique_ptr<TFicPersons> FicPersons;
    std::unique_ptr<TFicIndexPerson> FicIndexPerson;
    std::unique_ptr<TDefChpsCs> DefChpsCs;
    std::unique_ptr<TTabNomEquiv> TabNomEquiv;
    TDefChpsCs* GetDefChpsCs() const { return DefChpsCs.get(); }
    // Old format only.
    std::unique_ptr<TFicExtPersons> FicExtPersons;
    std::unique_ptr<TFicPersSuppr> FicPersSuppr;
    // The genealogy's database module: created by OuvrirFichier / NouveauFichier, destroyed by
    // FermerFichiers.
    TModuleBDD* ModuleBDD = nullptr;
    // Value lists of the fields, filled and emptied by the field definitions.
    std::map<int32_t, TGestDupChn*> MapGestDupAll;
    // Created by StartBufferChamps, destroyed by StopBufferChamps or with the object, never by
    // FermerFichiers.
    std::unique_ptr<TGestBufferChamps> BufferChamps;

private:
    void DecoupeChemin(const UnicodeString& chemin);
    // Creating over an existing folder: asks for another name, keeps the answer.
    void DemandeAutreNom();
    // The folder beside this genealogy's that a genealogy of that name would have.
    UnicodeString DossierVoisin(const UnicodeString& nom) const;
    UnicodeString CheminBase() const { return Repertoire + NomFichier + u".adb"; }
    bool OuvreBaseDonnees(bool leger);
    void CreeBaseDonnees();
    void LitIdGenea();
    void CreeMagasins(bool creation);
    // The field definitions and the surname equivalences, handed to the database module.
    void CreeDefinitions(bool creation);
    // The first person of a new genealogy, "X".
    void CreePremierePersonne(int32_t noPers);
    int32_t VersionDossier() const;
};

// The current genealogy of the main window (set and freed by the main program); read only on
// the main thread.
extern TGestFichier* GestFichier;
// GestFichier on the main thread; null on any other, where records reach their own genealogy.
TGestFichier* GenealogieCourante();
