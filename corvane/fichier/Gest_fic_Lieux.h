#pragma once
// The places of an open genealogy: every place read once from the database into memory, sorted,
// indexed by number, with a second order that leaves out the places marked deleted.

#include "corvane/fichier/Gest_fic_Liens.h"
#include "platform/UnicodeString.h"
#include "quorlane/saisie/Separateurlieu.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

class TGestFichier;
class TModuleBDD;

// What the place settings and entry controls provide to the places file and the place texts:
// declared here until their own units land.

// Default county code and default country of places.
extern UnicodeString asDepParDefaut;
extern UnicodeString asPaysParDefaut;
// Upper case without accents, without 'ß' and without blanks, cut to n characters.
UnicodeString ToUpperNonAccEtSansBlanc(const UnicodeString& texte, int n);

// A country's place configuration: the components shown, by code (10 town, 12 postcode,
// 13 official code, 30 county, 31 county code, 40 sub-region, 41 region, 50 country,
// 51 country code).
struct SLieuConfig {
    std::vector<int> Champs;
};

struct SLieuData {
    enum { NbCles = 10 };

    int32_t No = 0;
    UnicodeString Commune;
    UnicodeString CodePostal;
    UnicodeString CodeOfficiel;
    UnicodeString Departement;
    UnicodeString CodeDepartement;
    UnicodeString SousRegion;
    UnicodeString Region;
    UnicodeString Pays;
    UnicodeString CodePays;
    UnicodeString CommuneRattachement;
    UnicodeString DonneeOrigine;  // as typed or imported
    char16_t FicheSupprimee = u'N';  // 'O' for a deleted place
    // Upper case without accents, from the town to the attached town.
    std::array<UnicodeString, NbCles> Cles;

    void CalcMaj();
    // The components listed by the configuration (null: town, postcode, county, sub-region and
    // country), trimmed, the non-empty ones joined by the display separator.
    UnicodeString Charge(const SLieuConfig* config) const;
    // The component of a configuration code; empty for an unknown code.
    const UnicodeString& Composant(int code) const;
    bool IsFicheSupprimee() const { return FicheSupprimee == u'O'; }
    bool operator<(const SLieuData& autre) const;

private:
    std::array<const UnicodeString*, NbCles> Textes() const;
};

class TFicLieux {
public:
    explicit TFicLieux(TGestFichier* owner);

    void ChargerEnMemoire();
    void Classement();
    void CalculIndex();
    void CalculClassementSansSuppr();
    int InsereDansClassementSansSuppr(unsigned position);

    SLieuData* Lit(long no);
    bool NoFicheValide(long no) const;
    void RechercheIdLieux(const UnicodeString& texte, std::set<int32_t>& nos) const;
    long ChercheApproche(const SLieuData* lieu, int* positionVisible) const;
    long Cherche(SLieuData* lieu, bool ajout, const UnicodeString& texteFormate, int* positionVisible);
    int PositionVisible(unsigned position) const;
    void SupprimeElt(long no);
    void MajElementMemoire(long no, const SLieuData* lieu);
    void DeactivateAll();

    // The highest place number in use: places deleted from the database leave gaps in the numbers.
    int32_t NoLieuMax() const { return IndexNo.empty() ? NbLieux : std::max(NbLieux, IndexNo.rbegin()->first); }

    // An event of a person not deleted takes place there.
    bool EstUtiliseParEvenementActif(long no) const;

    UnicodeString RetCommune(long no) const;
    UnicodeString RetCodeDepartement(long no) const;
    // The county code for styles 0 and 62, else the place code (official code, else postcode)
    // in the text style.
    UnicodeString RetDepartement(long no, int style) const;
    UnicodeString RetPays(long no) const;
    UnicodeString RetRegion(long no) const;

    TGestFichier* Owner = nullptr;
    std::vector<SLieuData> Lieux;
    std::map<int32_t, unsigned> IndexNo;
    std::vector<unsigned> ClassementSansSuppr;
    int32_t NbLieux = 0;

private:
    const SLieuData* Trouve(long no) const;
    TModuleBDD* Module() const;
};

class TFicheLieu {
public:
    TFicheLieu(TFicLieux* fichier, long no);
    void Lecture(long no);
    void Enregistrement();

    TFicLieux* Fichier = nullptr;
    int32_t No = 0;
    SLieuData Lieu;
};

// A place row of the genealogy database: read by number (false when absent), written by number
// (updated, or inserted when the number is negative or absent); the number written, 0 on failure.
bool ReadPlace(TModuleBDD& module, int32_t no, SLieuData& lieu);
int32_t WritePlace(TModuleBDD& module, const SLieuData& lieu, int32_t no);

// One of the first count links names the person.
bool ExisteNoTableLienPers(const TLienPers* liens, int count, long noPers);
