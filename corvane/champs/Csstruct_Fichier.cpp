// The field-definition file of a genealogy: the count of main definitions, their lines, then
// the equivalences and the settings. Older editions stopped after fewer lines; every missing
// line leaves its member at its default.

#include "corvane/champs/Csstruct.h"

#include "platform/Collation.h"
#include "platform/Codepage.h"
#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QFileInfo>

#include <algorithm>
#include <string>

namespace {

constexpr const char* kVersion = "ZK2027";

AnsiString ListeActesParDefaut()
{
    return ANSI("al  : Archive en ligne,p   : Photocopie,c   : copie,e   : extrait,ca  : environ,<   : avant, >   : "
                "après, rc  : recherche en cours, nt  : non trouvé");
}

UnicodeString Generale()
{
    return FromUtf8("Générale");
}

// The lines of the file, read one after the other; a line past the end reads as missing.
class TLecteur {
public:
    explicit TLecteur(const UnicodeString& source) { lignes_.LoadFromFile(source); }
    bool Reste() const { return position_ < lignes_.Count(); }
    UnicodeString Suivante() { return lignes_[position_++]; }
    void Saute() { ++position_; }

    // The three texts are taken only when all three lines exist.
    void LitEquivalence(TEquivChpCs& equiv)
    {
        int derniere = position_;
        equiv.Rest(lignes_, derniere);
        if (derniere != position_)
            position_ = derniere + 1;
    }

    // A comma text; `siVide` when it leaves the list empty.
    void LitCategories(TStringList& liste, const UnicodeString& siVide)
    {
        if (!Reste())
            return;
        liste.SetCommaText(Suivante());
        if (liste.CommaText().IsEmpty() && !siVide.IsEmpty())
            liste.Add(siVide);
    }

private:
    TStringList lignes_;
    int position_ = 0;
};

}  // namespace

TDefChpsCs::TDefChpsCs(const UnicodeString& fichier, const UnicodeString& fichierDefaut, bool nouvelle)
    : asFichier(fichier), asListeActes(ListeActesParDefaut())
{
    const bool depuisDefaut = nouvelle && !fichierDefaut.IsEmpty() && FichierExiste(fichierDefaut) &&
                              QFileInfo(fichierDefaut).suffix().toUpper() == u"DCH";
    bool ancienneDisposition = false;
    if (depuisDefaut || (!nouvelle && FichierExiste(asFichier)))
        ancienneDisposition = Lit(depuisDefaut ? fichierDefaut : asFichier);
    if (depuisDefaut)
        Sauvegarde();
    if ((!nouvelle || depuisDefaut) && FichierExiste(asFichier)) {
        if (Complete(depuisDefaut, ancienneDisposition)) {
            SortChpCs();
            try {
                Sauvegarde();
            } catch (const std::exception&) {
                // The completed set stays in memory; the next save writes it.
            }
        }
    } else {
        CreeStandard();
    }
    if (!FormesRedigees)
        MetEnPlaceFormesParDefaut();
}

bool TDefChpsCs::Lit(const UnicodeString& source)
{
    TLecteur lecteur(source);
    int nombre = lecteur.Reste() ? ToIntInString(ToAnsi(lecteur.Suivante()), 1) : 0;
    for (; nombre > 0 && lecteur.Reste(); --nombre)
        CreatChpCs(ToAnsi(lecteur.Suivante()).c_str());
    SortChpCs();
    for (TEquivChpCs* equiv : {&EquivProfession, &EquivNaissance, &EquivDeces, &EquivUnion})
        lecteur.LitEquivalence(*equiv);
    lecteur.LitCategories(CategoriesNotesPers, Generale());
    lecteur.LitCategories(CategoriesNotesCouple, Generale());
    lecteur.LitEquivalence(EquivResidence);
    const bool ancienneDisposition = !lecteur.Reste();
    lecteur.Saute();
    if (lecteur.Reste())
        asListeActes = ToAnsi(lecteur.Suivante());
    lecteur.LitCategories(CategoriesNotesEven, Generale());
    if (CategoriesNotesEven.Count() == 0)
        CategoriesNotesEven.SetCommaText(Generale() + u",Transcription");
    lecteur.LitCategories(Intercalaires, UnicodeString());
    CompleteIntercalaires();
    return ancienneDisposition;
}

void TDefChpsCs::CompleteIntercalaires()
{
    if (Intercalaires.CommaText().IsEmpty()) {
        Intercalaires.Clear();
        Intercalaires.Add(u"PHOTOS$ET PORTRAITS");
    } else {
        for (int i = 0; i < Intercalaires.Count(); ++i)
            if (AnsiUpperCase(Intercalaires[i]).Pos(u"AUTRES$") > 0)
                return;
    }
    Intercalaires.Add(UnicodeString(u"AUTRES") + u'$' + FromUtf8("ÉVÈNEMENTS"));
}

void TDefChpsCs::Sauvegarde() const
{
    TStringList lignes;
    lignes.Add(ToUnicode(AnsiString(std::to_string(VecChpCs.size()))));
    for (const auto& chp : VecChpCs)
        lignes.Add(ToUnicode(chp->Code()));
    for (const TEquivChpCs* equiv : {&EquivProfession, &EquivNaissance, &EquivDeces, &EquivUnion})
        equiv->Sauv(lignes);
    lignes.Add(CategoriesNotesPers.CommaText());
    lignes.Add(CategoriesNotesCouple.CommaText());
    EquivResidence.Sauv(lignes);
    lignes.Add(ToUnicode(kVersion));
    lignes.Add(ToUnicode(asListeActes));
    lignes.Add(CategoriesNotesEven.CommaText());
    lignes.Add(Intercalaires.CommaText());
    lignes.SaveToFile(asFichier, TTextEncoding::Ansi);
}

void TDefChpsCs::MiseEnPlaceAbbrevation(const AnsiString& libelle, const AnsiString& symbole,
                                        const AnsiString& masculin, const AnsiString& feminin)
{
    if (TChpCs* chp = RechercheChampsInternePtr(libelle, false)) {
        chp->asSymbole = symbole;
        chp->asMasculin = masculin;
        chp->asFeminin = feminin;
    }
}

// Files older than the written forms get those of the main events.
void TDefChpsCs::MetEnPlaceFormesParDefaut()
{
    static constexpr const char* kFormes[][4] = {
        {"NAISSANCE", "°", "Né", "Née"},
        {"BAPTEME", "b.", "Baptisé", "Baptisée"},
        {"UNION", "x", "Marié", "Mariée"},
        {"CTR-MARIAGE", "cm", "Contrat de mariage", "Contrat de mariage"},
        {"DIVORCE", ")(", "Divorcé", "Divorcée"},
        {"DECES", "+", "Décédé", "Décédée"},
        {"INHUMATION", "(+)", "Inhumé", "Inhumée"},
    };
    for (const auto& forme : kFormes)
        MiseEnPlaceAbbrevation(forme[0], ANSI(forme[1]), ANSI(forme[2]), ANSI(forme[3]));
}
