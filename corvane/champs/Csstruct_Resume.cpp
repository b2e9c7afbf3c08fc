// Short texts of a field's stored values: the identification put in front of a date, the summary
// of a value cut into its pieces, of an event under display options and of a simple field.
#include "corvane/champs/Csstruct.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/fichier/StylesValeurs.h"
#include "corvane/personne/Person.h"
#include "platform/Codepage.h"
#include "ustrel/texte/Bo_chn1.h"

#include <algorithm>
#include <numeric>

namespace {

struct TLibelleIntegre {
    const char* Interne;
    const char* Texte;  // UTF-8
};

// The abbreviations of the main fields, for definitions that have no abbreviated label.
constexpr TLibelleIntegre AbregesIntegres[] = {
    {"UNION", "X"},         {"NAISSANCE", "N"}, {"BAPTEME", "B"},   {"DECES", "D"},
    {"INHUMATION", "Inhum"}, {"CTR-MARIAGE", "cm"}, {"IMAGE", "Img"}, {"PROFESSION", "Prof"},
    {"RESIDENCE", "Résid"}, {"IMAGE_SIGNATURE", "ImgS"},
};

// Glyphs of the "Wingdings" font, as 8-bit codes.
constexpr TLibelleIntegre GlyphesWingdings[] = {
    {"NAISSANCE", "\xA1"}, {"BAPTEME", "\xA6"}, {"UNION", "\xFB"},
    {"CTR-MARIAGE", "z"},  {"DECES", "V"},      {"INHUMATION", "U"},
};

template <size_t N>
const TLibelleIntegre* Cherche(const TLibelleIntegre (&table)[N], const AnsiString& interne)
{
    const auto it = std::find_if(std::begin(table), std::end(table),
                                 [&](const TLibelleIntegre& l) { return interne == l.Interne; });
    return it == std::end(table) ? nullptr : it;
}

bool EstFiliation(const AnsiString& interne) { return interne == "FILIATION_PERE" || interne == "FILIATION_MERE"; }

// The full name of a person of the genealogy, as summaries write it.
UnicodeString NomComplet(TGestFichier* gest, int32_t noPers)
{
    const TPerson personne(gest ? gest->FicPersons.get() : nullptr, noPers);
    return personne.ChargeNomPrenom(false, TChampBase::scNomComplet, TChampBase::scNomComplet, TChampBase::stNormal,
                                    TChampBase::stNormal, TChampBase::caSaisie);
}

UnicodeString NomsDuCouple(TGestFichier* gest, int32_t a, int32_t b)
{
    return u" - " + NomComplet(gest, a) + u" & " + NomComplet(gest, b);
}

void AjouteListe(UnicodeString& texte, const UnicodeString& element)
{
    if (!texte.IsEmpty())
        texte += u", ";
    texte += element;
}

UnicodeString ListeSources(TEvenement::TEnreg& even, TGestFichier* gest)
{
    UnicodeString texte;
    if (!gest || !gest->FicSources)
        return texte;
    for (int i = 0; i < TEvenement::MaxTableau && even.Source(i) != 0; ++i) {
        const TSource source(gest->FicSources.get(), even.Source(i));
        AjouteListe(texte, source.LibelleComplet(u" : ", false));
    }
    return texte;
}

UnicodeString ListePersonnesCitees(TEvenement::TEnreg& even, TGestFichier* gest)
{
    UnicodeString texte;
    for (int i = 0; i < TEvenement::MaxTableau && even.PersAssociee(i).Lien.No != 0; ++i) {
        const TPersAssociee& citee = even.PersAssociee(i);
        const UnicodeString qualite = citee.Qualite > 0 ? TexteQualite(gest, citee.Qualite) : UnicodeString();
        const UnicodeString parente = citee.Parente > 0 ? TexteParente(gest, citee.Parente) : UnicodeString();
        UnicodeString remarque = qualite;
        if (!qualite.IsEmpty() && !parente.IsEmpty())
            remarque += u" - ";
        remarque += parente;
        if (!remarque.IsEmpty())
            remarque = u" (" + remarque + u")";
        AjouteListe(texte, NomComplet(gest, citee.Lien.No) + remarque);
    }
    return texte;
}

}  // namespace

const TDefChpsCs* DefChpsCsGenealogie(const TGestFichier* gest)
{
    return gest ? gest->GetDefChpsCs() : nullptr;
}

AnsiString TChpCs::RetourneIdentEven(int genre, bool feminin, bool deuxPoints) const
{
    const AnsiString& libelle = asLibelleEcran.IsEmpty() ? asLibelleInterne : asLibelleEcran;
    switch (genre) {
    case IdentLibelleAbrege: {
        AnsiString texte = asLibelleAbrege;
        if (texte.IsEmpty()) {
            if (const TLibelleIntegre* integre = Cherche(AbregesIntegres, asLibelleInterne)) {
                texte = ANSI(integre->Texte);
            } else {
                texte = libelle.SubString(1, 4);
                if (!texte.IsEmpty() && texte[1] >= 'a' && texte[1] <= 'z')
                    texte[1] = static_cast<char>(texte[1] - 'a' + 'A');
            }
        }
        return deuxPoints ? texte + " :" : texte;
    }
    case IdentSymbole:
        return asSymbole;
    case IdentWingdings: {
        const TLibelleIntegre* glyphe = Cherche(GlyphesWingdings, asLibelleInterne);
        return glyphe ? AnsiString(glyphe->Texte) : AnsiString(" ");
    }
    case IdentLibelleEcran:
        return libelle + " :";
    case IdentFormeRedigee:
        return feminin ? asFeminin : asMasculin;
    default:
        return AnsiString(" ");
    }
}

UnicodeString TChpCs::Morceau(int i, const UnicodeString& valeur) const
{
    if (i < 0 || i >= NbMorceaux)
        return UnicodeString();
    const int debut = 1 + std::accumulate(TailleMorceau.begin(), TailleMorceau.begin() + i, 0);
    return valeur.SubString(debut, TailleMorceau[static_cast<size_t>(i)]).TrimRight();
}

UnicodeString TChpCs::ResumeDonnee(const UnicodeString& donnee) const
{
    const int nombre = TypeChamp == tcCPC ? std::min(NbMorceaux, 1) : NbMorceaux;
    const bool ouiNon = (TypeChamp == tcCPB || TypeChamp == tcConfExp) && EtatIndetermine;
    UnicodeString resume;
    for (int i = 0; i < nombre; ++i) {
        UnicodeString morceau = Morceau(i, donnee);
        if (EstFiliation(asLibelleInterne))
            morceau = ToUnicode(FormatChaine(ToAnsi(morceau)));
        else if (ouiNon && morceau == u"N")
            morceau = u"Non";
        else if (ouiNon && morceau == u"O")
            morceau = u"Oui";
        if (i > 0)
            resume += u" - ";
        resume += morceau;
    }
    return resume.Trim();
}

AnsiString TChpCs::FormatChaine(const AnsiString& valeur) const
{
    const AnsiString v = valeur == "N" || valeur == "O" || valeur == "?" ? valeur : GetValParDefaut();
    if (v == "N")
        return AnsiString("Incertaine");
    if (v == "O")
        return AnsiString("Certaine");
    return ANSI("Indéterminée");
}

AnsiString TChpCs::GetValParDefaut() const
{
    return AnsiString(ValeurDefaut == 0 ? "N" : ValeurDefaut == 1 ? "O" : "?");
}

UnicodeString TChpCs::GetMorceauNo(int n, const UnicodeString& valeur) const
{
    if (TypeChamp == tcCPB)
        return valeur.Trim();
    return Morceau(n > NbMorceaux ? 0 : n - 1, valeur);
}

void TChpCs::SetMorceauNo(int n, const UnicodeString& morceau, UnicodeString& valeur, int capacite) const
{
    if (TypeChamp == tcCPB) {
        valeur = morceau.Trim();
    } else if (n >= 1 && n <= NbMorceaux) {
        const int i = n - 1;
        const int largeur = TailleMorceau[static_cast<size_t>(i)];
        const int debut = 1 + std::accumulate(TailleMorceau.begin(), TailleMorceau.begin() + i, 0);
        UnicodeString avant = valeur.SubString(1, debut - 1);
        avant += UnicodeString(debut - 1 - avant.Length(), u' ');
        const UnicodeString reste =
            NbMorceaux == 1 ? UnicodeString() : valeur.SubString(debut + largeur, valeur.Length());
        const UnicodeString p = n == 1 && NbMorceaux == 1 ? morceau : morceau.SubString(1, largeur);
        valeur = avant + p + UnicodeString(largeur - p.Length(), u' ') + reste;
    }
    valeur = valeur.SubString(1, capacite);
}

UnicodeString TChpCs::LibelleRedige(char sexe) const
{
    return ToUnicode(RetourneIdentEven(IdentFormeRedigee, sexe == 'F', false));
}

UnicodeString TChpCs::ChargeResumeEven(TEvenement::TEnreg& even, TGestFichier* gest,
                                       const TChampBase::TResumEven& options, char sexe) const
{
    UnicodeString libelle;
    if (options.Affichage == 0) {
        libelle = ToUnicode(asSymbole);
    } else if (options.Affichage == 1) {
        if (!asLibelleEcran.IsEmpty())
            libelle = ToUnicode(asLibelleEcran) + u" :";
    } else if (options.Affichage == 2) {
        libelle = LibelleRedige(sexe);
        if (libelle.IsEmpty())
            libelle = ToUnicode(asLibelleEcran);
    }

    UnicodeString corps;
    if (options.Date) {
        const UnicodeString date =
            ToUnicode(ChargeDate(even.Date, options.Redige, options.StyleDate, options.Attribut, true, false));
        if (!date.IsEmpty())
            corps = date + (options.SautLigne ? u"\n" : u" ");
    }
    if (options.Lieu && gest) {
        const UnicodeString lieu = gest->ChargeLieu(even, options.StyleLieu, true);
        if (!lieu.IsEmpty()) {
            if (options.Redige)
                corps += ArrangePourLiaisonLieu(lieu);
            else {
                if (!corps.IsEmpty() && corps[corps.Length()] != u' ')
                    corps += u" ";
                corps += lieu;
            }
        }
    }

    const bool sources = options.Sources && even.Source(0) != 0;
    const bool citees = options.PersAssociees && even.PersAssociee(0).Lien.No != 0;
    UnicodeString resume = corps;
    if ((!corps.IsEmpty() && !libelle.IsEmpty()) || sources || citees) {
        if (!corps.IsEmpty() && corps[1] != u' ') {
            resume = libelle + u" " + corps;
        } else {
            resume = libelle + corps;
            if (resume.IsEmpty()) {
                if (sources)
                    resume = ListeSources(even, gest);
                if (citees)
                    AjouteListe(resume, ListePersonnesCitees(even, gest));
            }
        }
    }
    return EffacerMultiBlanc(resume);
}

UnicodeString TChpCs::ResumeEven(TEvenement::TEnreg& even, TGestFichier* gest, char sexe,
                                 TChampBase::TStyle styleDate, TChampBase::TStyle styleLieu, bool redige, bool image,
                                 bool sansLibelle, bool couple, bool attribut, bool sources, bool persAssociees,
                                 bool donneeEnPremier) const
{
    TChampBase::TResumEven options;
    options.Affichage = sansLibelle ? -1 : (redige ? 2 : 0);
    options.Attribut = attribut;
    options.Redige = redige;
    options.Sources = sources;
    options.PersAssociees = persAssociees;
    options.StyleAttribut = 1;
    options.StyleDate = styleDate;
    options.StyleLieu = styleLieu;
    UnicodeString resume = ChargeResumeEven(even, gest, options, sexe);
    const UnicodeString libelleEcran = ToUnicode(asLibelleEcran) + u" :";

    if (TypeChamp == tcEC) {
        if (resume.IsEmpty()) {
            if (options.Affichage == 0)
                resume = ToUnicode(asSymbole);
            else if (options.Affichage == 2) {
                resume = LibelleRedige(sexe);
                if (resume.IsEmpty())
                    resume = libelleEcran;
            }
        } else if (!donneeEnPremier) {
            resume += u",";
        }
        const UnicodeString donnee = ResumeDonnee(even.Donnee);
        if (!donnee.IsEmpty()) {
            if (donneeEnPremier)
                resume = donnee + (resume.IsEmpty() ? u" " : u", ") + resume + u" ";
            else
                resume += u" " + donnee + u" ";
        }
    }
    if (couple && IsLiaisonCouple())
        resume += NomsDuCouple(gest, even.NoPersA, even.NoPersB);
    if (image && even.Illustration(0) != 0 && gest && gest->FicIllustrations) {
        const TIllustration illustration(gest->FicIllustrations.get(), even.Illustration(0));
        resume += u" " + illustration.Enreg.Chemin;
    }
    resume = resume.Trim();
    return resume == libelleEcran ? UnicodeString() : resume;
}

UnicodeString TChpCs::ResumeChpSimple(const TChpsSimple::TEnreg& chps, TGestFichier* gest, bool couple) const
{
    UnicodeString resume = ResumeDonnee(chps.Donnee);
    if (couple && IsLiaisonCouple())
        resume += NomsDuCouple(gest, chps.NoPersA, chps.NoPersB);
    return resume;
}
