// Family-sheet sentences: one of a field's pre-written sentences drawn for an event, its groups,
// alternatives and masculine/feminine variants resolved, then its subject, date and place filled.
#include "corvane/champs/Csstruct.h"

#include "corvane/fichier/Gest_fic.h"
#include "corvane/fichier/StylesValeurs.h"
#include "corvane/personne/Person.h"
#include "platform/Codepage.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QStringList>

#include <random>

namespace {

// Each thread draws from its own generator, so that a thread that seeds it gets its own sequence.
std::mt19937& Generateur()
{
    thread_local std::mt19937 generateur{std::random_device{}()};
    return generateur;
}

// An index in 0 .. nombre - 1, with equal chances.
int Tirage(int nombre)
{
    return std::uniform_int_distribution<int>(0, nombre - 1)(Generateur());
}

const char* const Relations[] = {
    "son père",       "sa mère",         "ses parents",   "son frère",
    "sa soeur",       "sa fille",        "son fils",      "son demi frère",
    "sa demi soeur",  "son père et sa belle mère",        "son beau père et sa mère",
    "son grand-père", "sa grand-mère",   "son arrière-grand-père",
    "son arrière-grand-mère",            "son épouse",    "son époux",
};

TPerson Personne(TGestFichier* gest, int32_t noPers)
{
    return TPerson(gest ? gest->FicPersons.get() : nullptr, noPers);
}

UnicodeString PrenomsNom(const TPerson& personne)
{
    return personne.ChargePrenom(TChampBase::scNomComplet, TChampBase::stNormal, TChampBase::caSaisie) + u" " +
           personne.ChargeNom(TChampBase::scNomComplet, TChampBase::stNormal, TChampBase::caSaisie);
}

UnicodeString Remplace(const UnicodeString& texte, const char16_t* marque, const UnicodeString& par)
{
    QString resultat = texte.q();
    resultat.replace(QString::fromUtf16(marque), par.q());
    return resultat;
}

// The text with its first character upper-cased the way the code page does it, accent kept.
UnicodeString Capitale(const UnicodeString& texte)
{
    return UpperANSIChaineAS(texte.SubString(1, 1), 1) + texte.SubString(2, texte.Length());
}

// The position (0-based) of the ")" that closes the "(" at debut; -1 when none does.
qsizetype FinDeGroupe(const QString& texte, qsizetype debut)
{
    int profondeur = 0;
    for (qsizetype i = debut + 1; i < texte.size(); ++i) {
        if (texte[i] == u'(')
            ++profondeur;
        else if (texte[i] == u')' && profondeur-- == 0)
            return i;
    }
    return -1;
}

}  // namespace

void TChpCs::InitHasardPhrases(uint32_t graine) { Generateur().seed(graine); }

AnsiString TChpCs::GetRelationType(int relation)
{
    return relation >= 1 && relation <= static_cast<int>(std::size(Relations)) ? ANSI(Relations[relation - 1])
                                                                                 : AnsiString();
}

UnicodeString TChpCs::GetFieldStr(int genre)
{
    switch (genre) {
    case FieldSubject: return UnicodeString(u"#S");
    case FieldPlace: return UnicodeString(u"#L");
    case FieldDate: return UnicodeString(u"#D");
    default: return UnicodeString();
    }
}

TChpCs::TTypeFields TChpCs::GetFieldCode(const UnicodeString& texte)
{
    for (const TTypeFields genre : {FieldDate, FieldPlace, FieldSubject})
        if (texte == GetFieldStr(genre))
            return genre;
    return FieldNone;
}

TChpCs::TTypeFields TChpCs::GetFirstField(const UnicodeString& phrase)
{
    return GetFieldCode(phrase.Trim().SubString(1, 2));
}

bool TChpCs::HasField(int genre, const UnicodeString& phrase)
{
    const UnicodeString marque = GetFieldStr(genre);
    return !marque.IsEmpty() && phrase.Pos(marque) > 0;
}

UnicodeString TChpCs::GetResumEvenExpression(const TChampBase::TResumEven& options, TEvenement::TEnreg& even,
                                             TGestFichier* gest, int relation, const TPerson& personne,
                                             bool avecSujet) const
{
    std::vector<UnicodeString> candidates;
    for (int i = 0; i < Expressions.Count(); ++i) {
        const UnicodeString phrase = Expressions[i];
        if (phrase.IsEmpty() || phrase.q().count(u'(') != phrase.q().count(u')') ||
            HasField(FieldSubject, phrase) != avecSujet)
            continue;
        const TTypeFields premier = GetFirstField(phrase);
        if ((premier == FieldDate && even.Date.DateVide()) || (premier == FieldPlace && even.Lieu == 0))
            continue;
        candidates.push_back(phrase);
    }
    if (candidates.empty())
        return ResumeEven(even, gest, personne.Enreg.Sexe, options.StyleDate, options.StyleLieu, options.Redige, false,
                          false, false, options.Attribut, options.Sources, options.PersAssociees, false);
    const UnicodeString& phrase = candidates[static_cast<size_t>(Tirage(static_cast<int>(candidates.size())))];
    return ReplaceFieldByData(phrase, options, even, gest, relation, personne);
}

UnicodeString TChpCs::ReplaceFieldByData(const UnicodeString& phrase, const TChampBase::TResumEven& options,
                                         TEvenement::TEnreg& even, TGestFichier* gest, int relation,
                                         const TPerson& personne) const
{
    UnicodeString texte = ReplaceAllSeparator(phrase, even, gest);
    if (HasField(FieldSubject, phrase))
        texte = ReplaceFieldSubject(texte, even, gest, relation, personne);
    if (HasField(FieldDate, phrase))
        texte = ReplaceFieldDate(texte, options, even);
    if (HasField(FieldPlace, phrase))
        texte = ReplaceFieldPlace(texte, options, even, gest);
    if (relation == 8 || relation == 9)
        texte += u", " + AddBrothersParents(even, gest);
    return texte;
}

UnicodeString TChpCs::ReplaceAllSeparator(const UnicodeString& texte, const TEvenement::TEnreg& even,
                                          TGestFichier* gest)
{
    QString x = texte.q();
    // Each pass replaces a group by a text no longer than its inside, so the walk ends; a "("
    // that nothing closes is left as written.
    for (qsizetype debut = x.indexOf(u'('); debut >= 0; debut = x.indexOf(u'(')) {
        const qsizetype fin = FinDeGroupe(x, debut);
        if (fin < 0)
            break;
        const QString interieur = x.mid(debut + 1, fin - debut - 1);
        x.replace(u'(' + interieur + u')', ReplaceAllSeparator(interieur, even, gest).q());
    }
    if (x.contains(u'|')) {
        const QStringList alternatives = x.split(u'|');
        x = alternatives[Tirage(static_cast<int>(alternatives.size()))];
    }
    if (x.contains(u'/')) {
        const QStringList variantes = x.split(u'/');
        if (variantes.size() == 2)
            x = variantes[Personne(gest, even.NoPersA).EstHomme() ? 0 : 1];
    }
    return x;
}

UnicodeString TChpCs::ReplaceFieldSubject(const UnicodeString& texte, const TEvenement::TEnreg& even,
                                          TGestFichier* gest, int relation, const TPerson& personne) const
{
    const bool prenomsSeuls = relation <= 0 && !IsLiaisonCouple() && Tirage(2) == 1;
    const int32_t noSujet = relation <= 0 ? personne.NoPers : even.NoPersA;
    const TPerson sujet = Personne(gest, noSujet);
    UnicodeString sujetTexte;
    if (prenomsSeuls) {
        sujetTexte = sujet.ChargePrenom(TChampBase::scNomComplet, TChampBase::stNormal, TChampBase::caSaisie);
    } else if (IsLiaisonCouple() && even.NoPersB != 0) {
        const TPerson partenaire = Personne(gest, noSujet == even.NoPersA ? even.NoPersB : even.NoPersA);
        sujetTexte = sujet.EstHomme() ? PrenomsNom(sujet) + u" & " + PrenomsNom(partenaire)
                                      : PrenomsNom(partenaire) + u" & " + PrenomsNom(sujet);
    } else {
        sujetTexte = PrenomsNom(sujet);
    }
    if (relation > 0)
        sujetTexte += u", " + ToUnicode(GetRelationType(relation)) + u",";
    return Remplace(texte, u"#S", sujetTexte);
}

UnicodeString TChpCs::ReplaceFieldDate(const UnicodeString& texte, const TChampBase::TResumEven& options,
                                       const TEvenement::TEnreg& even)
{
    UnicodeString date =
        ToUnicode(ChargeDate(even.Date, options.Redige, options.StyleDate, options.Attribut, true, false)).Trim();
    if (GetFirstField(texte) == FieldDate && date.Length() > 2)
        date = Capitale(date);
    return Remplace(texte, u"#D", date);
}

UnicodeString TChpCs::ReplaceFieldPlace(const UnicodeString& texte, const TChampBase::TResumEven& options,
                                        const TEvenement::TEnreg& even, TGestFichier* gest)
{
    UnicodeString lieu = gest ? gest->ChargeLieu(even, options.StyleLieu, true) : UnicodeString();
    if (!lieu.IsEmpty()) {
        lieu = ArrangePourLiaisonLieu(lieu).Trim();
        if (GetFirstField(texte) == FieldPlace)
            lieu = Capitale(lieu);
    }
    return Remplace(texte, u"#L", lieu);
}

UnicodeString TChpCs::AddBrothersParents(const TEvenement::TEnreg& even, TGestFichier* gest)
{
    const TPerson enfant = Personne(gest, even.NoPersA);
    UnicodeString texte = enfant.EstFemme() ? u"fille de " : u"fils de ";
    const int32_t pere = enfant.Enreg.Pere.No;
    const int32_t mere = enfant.Enreg.Mere.No;
    texte += pere != 0 ? PrenomsNom(Personne(gest, pere)) + u" & " : UnicodeString(u"Inconnu & ");
    texte += mere != 0 ? PrenomsNom(Personne(gest, mere)) : UnicodeString(u"Inconnu.");
    return texte;
}
