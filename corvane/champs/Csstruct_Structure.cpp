// Changes of a genealogy's structure: another genealogy's definitions taken over or merged in,
// with the stored rows of a label converted and re-laid to the definition that wins, and the
// application of any change of the definitions.

#include "corvane/champs/Csstruct.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "ustrel/texte/Bo_chn1.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {

constexpr int kLongueurRacineLibelle = 17;
constexpr int kLongueurAbreviation = 3;

// The pieces of a stored value cut by a layout; the last ones are short or empty when the text
// ends first.
std::vector<UnicodeString> Decoupe(const UnicodeString& donnee, const std::vector<int16_t>& tailles)
{
    std::vector<UnicodeString> morceaux;
    int debut = 1;
    for (const int16_t taille : tailles) {
        morceaux.push_back(donnee.SubString(debut, std::max<int>(taille, 0)));
        debut += std::max<int>(taille, 0);
    }
    return morceaux;
}

UnicodeString Complete(const UnicodeString& texte, int taille)
{
    return texte.Length() >= taille ? texte : texte + UnicodeString(QString(taille - texte.Length(), u' '));
}

// The rows of the old layout are padded to the merged sizes; the pieces only one side has keep
// their text when the row's layout has them, and are blank otherwise.
UnicodeString Relaie(const UnicodeString& donnee, const std::vector<int16_t>& disposition,
                     const std::vector<int16_t>& fusion, size_t communs)
{
    const std::vector<UnicodeString> morceaux = Decoupe(donnee, disposition);
    UnicodeString resultat;
    for (size_t i = 0; i < fusion.size(); ++i) {
        if (i < communs)
            resultat += Complete(morceaux[i], fusion[i]);
        else if (i < morceaux.size())
            resultat += morceaux[i];
        else
            resultat += Complete(UnicodeString(), fusion[i]);
    }
    return resultat;
}

struct TDispositions {
    std::vector<int16_t> Anciennes;
    std::vector<int16_t> Fusion;
    size_t Communs = 0;
};

// Gives the target the larger piece count and tells the old, the merged and the common sizes.
TDispositions Fusionne(TChpCs& cible, const TChpCs& source)
{
    TDispositions d;
    d.Anciennes = cible.TailleMorceau;
    const size_t n = std::max(cible.TailleMorceau.size(), source.TailleMorceau.size());
    d.Communs = std::min(cible.TailleMorceau.size(), source.TailleMorceau.size());
    if (cible.TailleMorceau.size() < n)
        cible.SetNbMorceaux(static_cast<int>(n));
    const std::vector<int16_t>& longue =
        source.TailleMorceau.size() > d.Anciennes.size() ? source.TailleMorceau : d.Anciennes;
    for (size_t i = 0; i < n; ++i)
        d.Fusion.push_back(i < d.Communs ? std::max(d.Anciennes[i], source.TailleMorceau[i]) : longue[i]);
    return d;
}

// Reads, re-lays and writes back every stored row of the label, one record at a time.
template <class TLigne, class TFichier>
void RelaieLignes(TGestFichier* gest, TFichier* fichier, const AnsiString& libelle, bool evenement,
                  const std::vector<int16_t>& source, const TDispositions& d, int32_t seuil)
{
    if (!gest || !gest->ModuleBDD || !fichier)
        return;
    std::vector<int32_t> lignes;
    gest->ModuleBDD->GetListIdLibelle(libelle, evenement, lignes);
    for (const int32_t no : lignes) {
        TLigne ligne(fichier, no);
        const std::vector<int16_t>& disposition = no > seuil ? source : d.Anciennes;
        ligne.Enreg.SetDonnee(Relaie(ligne.Enreg.Donnee, disposition, d.Fusion, d.Communs));
        ligne.Enregistrement(no, nullptr, -1, -1);
    }
}

void RemplaceListe(TStringList& liste, const TStringList& autre)
{
    liste.Clear();
    liste.AddStrings(autre);
}

// The union, in the list's case-insensitive order, each text once.
void FusionneListe(TStringList& liste, const TStringList& autre)
{
    liste.SetDuplicates(dupIgnore);
    liste.SetSorted(true);
    liste.AddStrings(autre);
    liste.SetDuplicates(dupAccept);
    liste.SetSorted(false);
}

}  // namespace

void TChpCs::AjusteMorceauxChpsSimple(const TChpCs& source, TGestFichier* genealogie, int32_t seuil)
{
    const TDispositions d = Fusionne(*this, source);
    RelaieLignes<TChpsSimple>(genealogie, genealogie ? genealogie->FicChpsSimple.get() : nullptr, asLibelleInterne,
                              false, source.TailleMorceau, d, seuil);
    TailleMorceau = d.Fusion;
}

void TChpCs::AjusteMorceauxEvens(const TChpCs& source, TGestFichier* genealogie, int32_t seuil)
{
    const TDispositions d = Fusionne(*this, source);
    RelaieLignes<TEvenement>(genealogie, genealogie ? genealogie->FicEvens.get() : nullptr, asLibelleInterne, true,
                             source.TailleMorceau, d, seuil);
    TailleMorceau = d.Fusion;
}

void TChpCs::ChangementType(const TChpCs& source, TGestFichier* genealogie, int32_t seuilChpsSimple,
                            int32_t seuilEvens)
{
    if (TypeChamp == source.TypeChamp)
        return;
    if (IsEvenement() && source.IsSimple()) {
        if (genealogie)
            genealogie->ConversionChpsSimpleEven(asLibelleInterne, nullptr);
        AjusteMorceauxEvens(source, genealogie, seuilEvens);
    } else if (IsPerso() && !IsEvenement() && source.IsEvenement()) {
        if (genealogie)
            genealogie->ConversionEvenChpsSimple(asLibelleInterne, nullptr);
        AjusteMorceauxChpsSimple(source, genealogie, seuilChpsSimple);
    } else {
        TypeChamp = tcCPA;
        AjusteMorceauxChpsSimple(source, genealogie, seuilChpsSimple);
    }
    if (!ChpNonModifiable())
        return;
    // The system's own fields keep their label and width whatever the other genealogy said.
    struct TFixe {
        int type;
        const char* libelle;
        int16_t taille;
        const char* ecran;
    };
    static constexpr TFixe kFixes[] = {
        {tcNom, "NOM", 100, nullptr},       {tcPrenom, "PRENOM", 70, nullptr}, {tcSexe, "SEXE", 0, nullptr},
        {tcNoSosa, "SOSA", 30, nullptr},    {tcEmail, "EMAIL", 70, nullptr},   {tcDDMF, "DDMF", 10, "Date Modif."},
        {tcDCF, "DCF", 10, "Date Cr\xE9" "at."}, {tcDDNotif, "DDNOTIF", 10, "Date Der Notif."},
    };
    for (const TFixe& f : kFixes) {
        if (f.type != TypeChamp)
            continue;
        asLibelleInterne = f.libelle;
        if (f.taille && !TailleMorceau.empty())
            TailleMorceau[0] = f.taille;
        if (f.ecran && asLibelleEcran.IsEmpty())
            asLibelleEcran = f.ecran;
    }
}

bool TDefChpsCs::AjusteStructureFichier(bool reprise, const TDefChpsCs& autre, int32_t seuilChpsSimple,
                                        int32_t seuilEvens)
{
    if (reprise) {
        VecChpCs.clear();
        for (const auto& chp : autre.VecChpCs)
            VecChpCs.push_back(std::make_unique<TChpCs>(*chp));
        EquivProfession = autre.EquivProfession;
        EquivNaissance = autre.EquivNaissance;
        EquivDeces = autre.EquivDeces;
        EquivUnion = autre.EquivUnion;
        RemplaceListe(CategoriesNotesPers, autre.CategoriesNotesPers);
        RemplaceListe(CategoriesNotesCouple, autre.CategoriesNotesCouple);
        RemplaceListe(CategoriesNotesEven, autre.CategoriesNotesEven);
        return true;
    }
    bool change = false;
    for (const auto& source : autre.VecChpCs) {
        TChpCs* cible = ChampInterneExact(source->asLibelleInterne);
        if (!cible) {
            VecChpCs.push_back(std::make_unique<TChpCs>(*source));
            continue;
        }
        if (cible->TypeChamp == source->TypeChamp && cible->NbMorceaux == source->NbMorceaux &&
            cible->IsLiaisonCouple() == source->IsLiaisonCouple())
            continue;
        if (cible->IsEvenement() && source->IsEvenement() && cible->IsLiaisonCouple() == source->IsLiaisonCouple())
            cible->AjusteMorceauxEvens(*source, Genealogie, seuilEvens);
        else
            cible->ChangementType(*source, Genealogie, seuilChpsSimple, seuilEvens);
        change = true;
    }
    FusionneListe(CategoriesNotesPers, autre.CategoriesNotesPers);
    FusionneListe(CategoriesNotesCouple, autre.CategoriesNotesCouple);
    FusionneListe(CategoriesNotesEven, autre.CategoriesNotesEven);
    if (change)
        PriseEnCompteModification();
    return change;
}

bool TDefChpsCs::MajStruct(bool reprise, const TDefChpsCs& autre)
{
    bool elargi = false;
    if (reprise) {
        AjusteStructureFichier(true, autre, 0, 0);
    } else {
        for (const auto& source : autre.VecChpCs) {
            TChpCs* cible = ChampInterneExact(source->asLibelleInterne);
            if (cible && cible->TypeChamp == source->TypeChamp && cible->NbMorceaux == source->NbMorceaux &&
                cible->IsLiaisonCouple() == source->IsLiaisonCouple())
                continue;
            if (cible && cible->IsEvenement() && source->IsEvenement() &&
                cible->IsLiaisonCouple() == source->IsLiaisonCouple()) {
                if (source->TypeChamp == TChpCs::tcEC)
                    cible->TypeChamp = TChpCs::tcEC;
                if (cible->NbMorceaux < source->NbMorceaux) {
                    cible->SetNbMorceaux(source->NbMorceaux);
                    cible->TailleMorceau = source->TailleMorceau;
                }
                elargi = true;
                continue;
            }
            if (cible) {
                const AnsiString ancien = cible->asLibelleInterne;
                cible->asLibelleInterne = NouveauLibelleInterne(ancien, autre);
                if (Genealogie)
                    Genealogie->RenommeLibelleInterne(ancien, cible->asLibelleInterne, cible->IsEvenement(), nullptr);
            }
            VecChpCs.push_back(std::make_unique<TChpCs>(*source));
        }
        FusionneListe(CategoriesNotesPers, autre.CategoriesNotesPers);
        FusionneListe(CategoriesNotesCouple, autre.CategoriesNotesCouple);
        FusionneListe(CategoriesNotesEven, autre.CategoriesNotesEven);
    }
    Sauvegarde();
    return elargi;
}

AnsiString TDefChpsCs::NouveauLibelleInterne(const AnsiString& libelle, const TDefChpsCs& autre) const
{
    const AnsiString racine = libelle.SubString(1, kLongueurRacineLibelle);
    for (int k = 0;; ++k) {
        const AnsiString candidat = racine + AnsiString(std::to_string(k));
        if (!ChampInterneExact(candidat) && !autre.ChampInterneExact(candidat))
            return candidat;
    }
}

void TDefChpsCs::PriseEnCompteModification()
{
    // The lists are read again from their files: what was typed since they were last written
    // would be lost otherwise.
    try {
        SaveMapGestDupAll();
    } catch (const std::exception&) {
        // A list that could not be written comes back as its file last held it.
    }
    DeleteMapGestDupAll();
    NumeroteIndiceIndexDupli();
    Sauvegarde();
    if (Genealogie && !Genealogie->SansListeValeurs)
        OpenMapGestDupAll();
}

AnsiString TDefChpsCs::AbbreviationIntitule(const AnsiString& libelle) const
{
    const TChpCs* chp = RechercheChampsInternePtr(libelle, false);
    return chp ? AbregeChn(chp->asLibelleEcran, kLongueurAbreviation) : AnsiString();
}

bool TDefChpsCs::IsSignatureExist() const
{
    return std::any_of(VecChpCs.begin(), VecChpCs.end(), [](const auto& chp) {
        return chp->TypeChamp == TChpCs::tcCPA && chp->asLibelleInterne == "SIGNATURE";
    });
}

void TDefChpsCs::AjoutSignature()
{
    if (RechercheChampsInternePtr("SIGNATURE", false))
        return;
    auto signature = std::make_unique<TChpCs>(false);
    signature->asLibelleInterne = "SIGNATURE";
    signature->asLibelleEcran = "Signature";
    signature->SetLiaisonPersonne();
    signature->TypeChamp = TChpCs::tcCPA;
    signature->asTagGedCom = "_SIG";
    signature->SetNbMorceaux(1);
    signature->TailleMorceau[0] = 1;
    VecChpCs.push_back(std::move(signature));
}
