// Opening, creating and closing a genealogy: its database, its side file and its stores in
// their fixed order. Closing never raises.
#include "corvane/CorvaneStrings.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/champs/Csstruct.h"
#include "corvane/index/FicPersons.h"
#include "corvane/index/IndexPerson.h"
#include "corvane/index/TabNomEquiv.h"
#include "corvane/personne/Person.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"
#include "ustrel/systeme/Bo_disk.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

const char* const VersionModule = "5.90";

// One step of closing: a failure never stops the closing of the others.
template <class F>
void SansException(F&& etape)
{
    try {
        etape();
    } catch (...) {
    }
}

template <class T>
void Detruit(std::unique_ptr<T>& magasin)
{
    SansException([&magasin] { magasin.reset(); });
    magasin.release();
}

}  // namespace

bool TGestFichier::OuvreBaseDonnees(bool leger)
{
    try {
        ModuleBDD = new TModuleBDD(this, CheminBase(), VersionModule);
        const bool existe = QFileInfo::exists(CheminBase());
        if (existe && !IsFileLocked(CheminBase()) && !ReadOnly && !leger)
            ModuleBDD->CreateDataBase();
        if (!existe) {
            delete ModuleBDD;
            ModuleBDD = nullptr;
            Erreur = true;
            CodeErreurBDD = 1;
            return false;
        }
        ModuleBDD->OpenDataBase(!ReadOnly && !leger, false);
        return true;
    } catch (const EDatabaseError& e) {
        delete ModuleBDD;
        ModuleBDD = nullptr;
        Erreur = true;
        CodeErreurBDD = 2;
        SignaleErreurBDD(UnicodeString(), e.Message());
        return false;
    }
}

void TGestFichier::LitIdGenea()
{
    FicXml = std::make_unique<TFicXml>(this, false);
    IdGenea = FicXml->ReadString("LienIdPers", "IdGenea", "");
    if (IdGenea.IsEmpty() || !QFileInfo::exists(FabriqueNomFichier(tfLienIdPersCpt))) {
        IdGenea = GenereIdGenea();
        FicXml->WriteString("LienIdPers", "IdGenea", IdGenea);
    }
}

AnsiString TGestFichier::GenereIdGenea() const
{
    const TDateTime maintenant = Now();
    unsigned char octets[sizeof maintenant];
    std::memcpy(octets, &maintenant, sizeof maintenant);
    char texte[64] = {};
    for (size_t i = 0; i < sizeof octets; ++i)
        std::snprintf(texte + 2 * i, 3, "%02X", octets[i]);

    const AnsiString chemin = ToAnsi(FabriqueNomFichier(tfPersonnes));
    md5_state_t etat;
    md5_init(&etat);
    md5_append(&etat, reinterpret_cast<const md5_byte_t*>(chemin.c_str()), chemin.Length());
    md5_byte_t empreinte[16];
    md5_finish(&etat, empreinte);
    char debut[8] = {};
    std::snprintf(debut, sizeof debut, "%02X%02X", empreinte[0], empreinte[1]);
    return AnsiString(texte) + AnsiString(debut);
}

void TGestFichier::CreeMagasins(bool creation)
{
    // The order of the stores is fixed; a store that fails stops the ones after it.
    const auto cree = [this](auto& magasin, bool creer) {
        using T = typename std::remove_reference_t<decltype(magasin)>::element_type;
        if (!Erreur)
            magasin = std::make_unique<T>(this, creer);
    };
    if (!Erreur)
        FicQualites = std::make_unique<TFicDupli>(this, tfQualites, creation);
    if (!Erreur)
        FicParentes = std::make_unique<TFicDupli>(this, tfParentes, creation);
    cree(FicIllustrations, creation);
    if (AncienFormat)
        cree(FicExtPersons, creation);
    if (AncienFormat && creation)
        cree(FicPersSuppr, creation);
    cree(FicSources, creation);
    cree(FicChpsSimple, creation);
    cree(FicExtEvens, creation);
    cree(FicEvens, creation);
    cree(FicSosas, creation);
    // The person file's descendant numbers read the Sosa numbers of this genealogy's own file.
    if (FicPersons)
        FicPersons->LectureSosa = [this](int32_t noPers) { return FicSosas ? FicSosas->LectureNoStrado(noPers) : ZZ(); };
    cree(FicNotes, creation);
    if (!Erreur)
        FicIndexPerson = std::make_unique<TFicIndexPerson>(this, creation, nullptr);
    cree(FicNoticesPat, creation);
    if (!Erreur)
        FicLieux = std::make_unique<TFicLieux>(this);
    CreeDefinitions(creation);
}

void TGestFichier::CreeDefinitions(bool creation)
{
    if (Erreur)
        return;
    try {
        DefChpsCs = std::make_unique<TDefChpsCs>(FabriqueNomFichier(tfStructure), GetDefaultFile(tfStructure), creation);
    } catch (const std::exception&) {
        // The field-definition file could not be written: the genealogy has no structure.
        Erreur = true;
        return;
    }
    if (ModuleBDD)
        ModuleBDD->SetDefChpsCs(DefChpsCs.get());
    DefChpsCs->AttacheGenealogie(*this);
    TabNomEquiv = std::make_unique<TTabNomEquiv>(this, false);
}

void TGestFichier::CreePremierePersonne(int32_t noPers)
{
    TPerson premiere(FicPersons.get(), -3);
    premiere.SetNom(u"X");
    premiere.NouvelleFicheComplementaireChpsSimple();
    premiere.Enregistrement(noPers, nullptr, false);
    asNoStradoCujus = 1;
    if (FicSosas)
        FicSosas->EcritureNoStrado(noPers, ZZ::ZZun());
}

namespace {

template <typename T, typename... Args>
void CreeSiAbsent(std::unique_ptr<T>& magasin, Args&&... args)
{
    if (!magasin)
        magasin = std::make_unique<T>(std::forward<Args>(args)...);
}

}  // namespace

void TGestFichier::InitInfoResume()
{
    CreeSiAbsent(FicQualites, this, tfQualites, false);
    CreeSiAbsent(FicParentes, this, tfParentes, false);
    CreeSiAbsent(FicLieux, this);
    CreeSiAbsent(FicIllustrations, this, false);
    if (AncienFormat)
        CreeSiAbsent(FicExtPersons, this, false);
    CreeSiAbsent(FicSources, this, false);
    CreeSiAbsent(FicChpsSimple, this, false);
    CreeSiAbsent(FicExtEvens, this, false);
    CreeSiAbsent(FicEvens, this, false);
    CreeSiAbsent(FicNotes, this, false);
    CreeSiAbsent(FicNoticesPat, this, false);
}

void TGestFichier::InitInfoResumeEvent()
{
    CreeSiAbsent(FicNotes, this, false);
    CreeSiAbsent(FicLieux, this);
    CreeSiAbsent(FicEvens, this, false);
}

void TGestFichier::InitInfoResumeIllust()
{
    CreeSiAbsent(FicNotes, this, false);
    CreeSiAbsent(FicLieux, this);
    CreeSiAbsent(FicIllustrations, this, false);
    CreeSiAbsent(FicEvens, this, false);
}

void TGestFichier::OuvrirFichier(bool leger, bool toutEnUneFois)
{
    if (Erreur)
        return;
    if (!(AncienFormat && leger && !toutEnUneFois) && !OuvreBaseDonnees(leger))
        return;
    FicPersons = std::make_unique<TFicPersons>(this, false);
    if (AncienFormat)
        FicPersSuppr = std::make_unique<TFicPersSuppr>(this, false);
    LitIdGenea();
    if (leger)
        return;
    CreeMagasins(false);
}

void TGestFichier::NouveauFichier(int32_t premierePersonne)
{
    EnCreation = true;
    if (QFileInfo::exists(Repertoire)) {
        // The existing folder is never touched: the user is asked for another name.
        DemandeAutreNom();
        Erreur = true;
        EnCreation = false;
        return;
    }
    if (!QDir().mkpath(Repertoire + u"Notices")) {
        Erreur = true;
        EnCreation = false;
        return;
    }
    try {
        ModuleBDD = new TModuleBDD(this, CheminBase(), VersionModule);
        ModuleBDD->CreateDataBase();
        ModuleBDD->OpenDataBase(true, false);
    } catch (const EDatabaseError&) {
        CodeErreurBDD = 2;
        Erreur = true;
        EnCreation = false;
        return;
    }
    FicPersons = std::make_unique<TFicPersons>(this, true);
    CreeMagasins(true);
    FicXml = std::make_unique<TFicXml>(this, true);
    const int32_t noPers = FicPersons->ReturnNewNum();
    FicPersons->NoPersCujus = FicPersons->NoPersBaseArbre = noPers;
    if (premierePersonne == 1 && noPers > 0)
        CreePremierePersonne(noPers);
    SetStateCum(2);
    EcritureEntete();
    EnCreation = false;
}

void TGestFichier::DemandeAutreNom()
{
    UnicodeString nombre = u"plusieurs";
    try {
        OuvrirFichier(true, false);
        nombre = QString::number(NombrePersonnes(false));
        FermerFichiers();
    } catch (const std::exception&) {
        // The stores opened so far are left to the destructor.
    }
    QString question = LoadStr(6200).q();
    question.replace(u"#2"_qs, nombre.q());
    question.replace(u"#1"_qs, u'"' + SupprimeSlashSiNecessaire(Repertoire).q() + u'"');
    TMessageBoxRequest demande;
    demande.Message = question;
    demande.Caption = LoadStr(6201);
    demande.Type = mtConfirmation;
    demande.Buttons = mbYes | mbNo | mbCancel;
    ReponseDossierExistant = ShowMessageRequest(demande);
}

int32_t TGestFichier::NombrePersonnes(bool exact)
{
    if (Erreur)
        return 0;
    if (FicPersons && FicPersons->HandleFichier)
        return std::max(FicPersons->NbPers - (FicPersSuppr ? FicPersSuppr->GetNbPersSuppr() : 0), 0);
    if (!ModuleBDD)
        return 0;
    return std::max(ModuleBDD->CountPerson(exact), 0);
}

void TGestFichier::FermerFichiers()
{
    SansException([this] { delete ModuleBDD; });
    ModuleBDD = nullptr;
    Detruit(FicPersons);
    Detruit(FicQualites);
    Detruit(FicParentes);
    Detruit(FicIllustrations);
    Detruit(FicExtPersons);
    Detruit(FicPersSuppr);
    Detruit(FicSources);
    Detruit(FicChpsSimple);
    Detruit(FicExtEvens);
    Detruit(FicEvens);
    Detruit(FicSosas);
    Detruit(FicNotes);
    Detruit(FicIndexPerson);
    Detruit(FicNoticesPat);
    Detruit(FicLieux);
    Detruit(DefChpsCs);
    Detruit(TabNomEquiv);
    Detruit(FicXml);
}

void TGestFichier::EcritureEntete()
{
    try {
        if (FicPersons)
            FicPersons->EcritureEntete();
        if (FicQualites)
            FicQualites->EcritureEntete();
        if (FicParentes)
            FicParentes->EcritureEntete();
        if (FicExtPersons)
            FicExtPersons->EcritureEntete();
        if (FicPersSuppr)
            FicPersSuppr->EcritureEntete();
        if (FicNotes)
            FicNotes->EcritureEntete();
    } catch (...) {
    }
    Flush();
}

void TGestFichier::Flush()
{
    try {
        for (TFichierEnreg* f : {FicPersons ? FicPersons->HandleFichier.get() : nullptr,
                                 FicQualites ? FicQualites->Fichier.get() : nullptr,
                                 FicParentes ? FicParentes->Fichier.get() : nullptr,
                                 FicExtPersons ? FicExtPersons->Fichier.get() : nullptr,
                                 FicPersSuppr ? FicPersSuppr->Fichier.get() : nullptr,
                                 FicNotes ? FicNotes->Fichier.get() : nullptr})
            if (f)
                f->Flush();
    } catch (...) {
    }
}
