// Comparing events: equality of two records, the date comparisons and the order of the
// elements of a person's event vector.
#include "corvane/fichier/Gest_fic.h"

#include <cstring>

namespace {

// Both notes say the same under every heading of the first.
bool NotesEgales(TFicNotes* notes, int32_t a, int32_t b)
{
    TNote noteA(notes, a);
    TNote noteB(notes, b);
    if (noteA.Lignes.size() != noteB.Lignes.size())
        return false;
    for (size_t i = 0; i < noteA.Lignes.size(); i += 2) {
        const AnsiString& titre = noteA.Lignes[i];
        bool trouve = false;
        for (size_t j = 0; j < noteB.Lignes.size() && !trouve; j += 2)
            trouve = noteB.Lignes[j] == titre;
        if (!trouve || notes->ChargeNote(a, titre, 151, true) != notes->ChargeNote(b, titre, 151, true))
            return false;
    }
    return true;
}

bool SourcesEgales(const TSource& a, const TSource& b)
{
    return a.Enreg.Type == b.Enreg.Type && a.Enreg.Descriptif == b.Enreg.Descriptif
        && a.Enreg.Numero == b.Enreg.Numero && a.Enreg.Url == b.Enreg.Url;
}

int CompareLibelles(const AnsiString& a, const AnsiString& b)
{
    const int c = std::strcmp(a.c_str(), b.c_str());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int32_t NumeroOrdre(int32_t no)
{
    return no == 0 ? 0xFFFFF : no;
}

}  // namespace

bool TEvenement::TEnreg::operator==(TEnreg autre)
{
    if (LibelleChamps != autre.LibelleChamps || Donnee != autre.Donnee || NoPersB != autre.NoPersB
        || CompareDate(Date, autre.Date, 0, 0, false) != 0 || Lieu != autre.Lieu || LieuDit != autre.LieuDit
        || (Note > 0) != (autre.Note > 0))
        return false;
    // Notes, sources and pictures are read from this record's own genealogy.
    TGestFichier* gest = Genealogie();
    if (Note > 0 && !(gest && gest->FicNotes && NotesEgales(gest->FicNotes.get(), Note, autre.Note)))
        return false;

    const int nbSources = CountSource();
    if (nbSources != autre.CountSource())
        return false;
    for (int i = 0; i < nbSources; ++i) {
        if (!gest || !gest->FicSources)
            return false;
        const TSource source(gest->FicSources.get(), Source(i));
        bool trouve = false;
        for (int j = 0; j < nbSources && !trouve; ++j)
            trouve = SourcesEgales(source, TSource(gest->FicSources.get(), autre.Source(j)));
        if (!trouve)
            return false;
    }

    // Cited persons are compared by what their quality and kinship say.
    const int nbCitees = CountPersAssociee();
    if (nbCitees != autre.CountPersAssociee())
        return false;
    for (int i = 0; i < nbCitees; ++i) {
        const TPersAssociee& p = PersAssociee(i);
        const UnicodeString qualite = TexteQualite(gest, p.Qualite);
        const UnicodeString parente = TexteParente(gest, p.Parente);
        bool trouve = false;
        for (int j = 0; j < nbCitees && !trouve; ++j) {
            const TPersAssociee& q = autre.PersAssociee(j);
            trouve = q.Lien.No == p.Lien.No && TexteQualite(gest, q.Qualite) == qualite
                && TexteParente(gest, q.Parente) == parente;
        }
        if (!trouve)
            return false;
    }

    const int nbIllustrations = CountIllustration();
    if (nbIllustrations != autre.CountIllustration())
        return false;
    for (int i = 0; i < nbIllustrations; ++i) {
        if (!gest || !gest->FicIllustrations)
            return false;
        const TIllustration illustration(gest->FicIllustrations.get(), Illustration(i));
        bool trouve = false;
        for (int j = 0; j < nbIllustrations && !trouve; ++j)
            trouve = TIllustration(gest->FicIllustrations.get(), autre.Illustration(j)).Enreg.Chemin
                == illustration.Enreg.Chemin;
        if (!trouve)
            return false;
    }
    return true;
}

bool TEvenement::TDateCompare::operator()(const int32_t& a, const int32_t& b) const
{
    TGestFichier* gest = Gest ? Gest : GenealogieCourante();
    if (a < -1 || b < -1 || !gest || !gest->FicEvens)
        return false;
    const TEvenement evenA(gest->FicEvens.get(), a);
    const TEvenement evenB(gest->FicEvens.get(), b);
    return CompareDate(evenA.Enreg.Date, evenB.Enreg.Date, 0, 0, false) != 0;
}

bool SortEventByDate(TEvenement a, TEvenement b)
{
    TDateZK dateA = a.Enreg.Date;
    TDateZK dateB = b.Enreg.Date;
    int c = CompareDate(dateA, dateB, 0, 0, false);
    if (c == 0) {
        dateA.CalculDateMoyenneFourchette(false);
        dateB.CalculDateMoyenneFourchette(false);
        c = CompareDate(dateA, dateB, 0, 0, false);
    }
    return c < 0;
}

TEvenementTV::TEvenementTV(const TEvenement::TEnreg* enreg, int32_t, int rangConjoint) : RangConjoint(rangConjoint)
{
    if (enreg)
        Enreg = *enreg;
}

int TEvenementTV::EltCmp(const TEvenementTV& autre) const
{
    if (const int c = CompareLibelles(Enreg.LibelleChamps, autre.Enreg.LibelleChamps))
        return c;
    if (RangConjoint != autre.RangConjoint)
        return RangConjoint < autre.RangConjoint ? -1 : 1;
    return NumeroOrdre(Enreg.NoEven) < NumeroOrdre(autre.Enreg.NoEven) ? -1 : 1;
}
