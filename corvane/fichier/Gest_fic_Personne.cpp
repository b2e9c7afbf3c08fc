// A person seen as a whole: its identity line, and whether two persons are certainly different.
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/StylesValeurs.h"
#include "corvane/index/TabNomEquiv.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QStringList>

#include <limits>
#include <memory>
#include <vector>

namespace {

// What the line and the comparison read of a person: its stored record, and its birth and death
// (each with its equivalent) when it has them.
struct TFichePersonne {
    TFichePersonne(TGestFichier& gest, int32_t no) : Naissance(gest.FicEvens.get(), 0), Deces(gest.FicEvens.get(), 0)
    {
        if (gest.ModuleBDD)
            gest.ModuleBDD->ReadPerson(Enreg.get(), no);
        if (gest.FicEvens) {
            AvecNaissance = gest.FicEvens->FindEvenNaissOfPerson(&Naissance, no);
            AvecDeces = gest.FicEvens->FindEvenDecesOfPerson(&Deces, no);
        }
    }
    UnicodeString Nom() const { return UnicodeString(QString::fromUtf16(Enreg->Nom)); }
    UnicodeString Prenoms() const { return UnicodeString(QString::fromUtf16(Enreg->Prenoms)); }

    std::unique_ptr<TPerson::TEnregPublic> Enreg = std::make_unique<TPerson::TEnregPublic>();
    TEvenement Naissance;
    TEvenement Deces;
    bool AvecNaissance = false;
    bool AvecDeces = false;
};

// The converted year of an event's date, preceded by its precision code when asked.
UnicodeString TexteAnnee(const TEvenement& even, bool present, bool avecPrecision)
{
    if (!present)
        return UnicodeString();
    const AnsiString annee = ChargeDate(even.Enreg.Date, false, 2, false, true, false);
    if (annee.IsEmpty() || !avecPrecision)
        return ToUnicode(annee);
    return ToUnicode(even.Enreg.Date.GetActe() + " " + annee);
}

// A range of years; an unknown bound reaches without limit.
struct TPlageAnnees {
    static constexpr int Inconnue = 1000000;
    int Bas = Inconnue;
    int Haut = Inconnue;

    // The years of a dated event: a date before a year leaves the lower bound unknown, a date
    // after a year the upper one. Widened by five years on each known side.
    static TPlageAnnees DeDate(const TEvenement& even, bool present)
    {
        TPlageAnnees plage;
        if (!present || even.Enreg.Date.DateVide())
            return plage;
        int premiere = 0, derniere = 0;
        even.Enreg.Date.RecupAnneeChn(true, &premiere, &derniere);
        if (premiere != 0 && !even.Enreg.Date.IsActeInferieur())
            plage.Bas = premiere - 5;
        if (derniere != 0 && !even.Enreg.Date.IsActeSuperieur())
            plage.Haut = derniere + 5;
        return plage;
    }
    bool Disjointe(const TPlageAnnees& autre) const
    {
        const auto bas = [](int b) { return b == Inconnue ? std::numeric_limits<int>::min() : b; };
        const auto haut = [](int h) { return h == Inconnue ? std::numeric_limits<int>::max() : h; };
        return bas(Bas) > haut(autre.Haut) || bas(autre.Bas) > haut(Haut);
    }
};

// First names as compared: upper case without accents, one by one.
std::vector<UnicodeString> Prenoms(const UnicodeString& texte)
{
    std::vector<UnicodeString> liste;
    // Several blanks in a row make no empty first name, which would match any other.
    for (const QString& mot : UpperANSIChaineAS(texte.Trim(), 2).q().split(u' ', Qt::SkipEmptyParts))
        liste.push_back(UnicodeString(mot));
    return liste;
}

// Of two Soundex codes, the longer loses its last character; of two of the same length, both.
void RaccourcitSoundex(UnicodeString& a, UnicodeString& b)
{
    const int la = a.Length();
    const int lb = b.Length();
    if (la >= lb && la > 0)
        a.Delete(la, 1);
    if (lb >= la && lb > 0)
        b.Delete(lb, 1);
}

// Some pair matches, the element of the first list taken as a mask; an empty element or an empty
// list matches anything.
bool Correspondent(const std::vector<UnicodeString>& liste1, const std::vector<UnicodeString>& liste2, bool soundex)
{
    if (liste1.empty() || liste2.empty())
        return true;
    for (const UnicodeString& e1 : liste1)
        for (const UnicodeString& e2 : liste2) {
            UnicodeString s1 = soundex ? strSoundex(e1) : e1;
            UnicodeString s2 = soundex ? strSoundex(e2) : e2;
            if (soundex)
                RaccourcitSoundex(s1, s2);
            if (s1.IsEmpty() || s2.IsEmpty() || StrCmpMasque(s1.c_str(), s2.c_str()))
                return true;
        }
    return false;
}

// A person's surname with the surnames its genealogy holds for equivalent.
std::vector<UnicodeString> NomsEquivalents(const TTabNomEquiv& equivalences, const UnicodeString& nom)
{
    int nombre = 0;
    std::vector<UnicodeString> liste;
    for (const QString& equivalent : equivalences.GetNomEquiv(nom, nombre, true).q().split(u';', Qt::SkipEmptyParts))
        liste.push_back(UnicodeString(equivalent));
    return liste;
}

// Each genealogy's surname equivalences: its own table, or, for a genealogy opened without its
// stores, the table read at most once for a comparison, and only when a surname is compared.
class TEquivalencesComparees {
public:
    TEquivalencesComparees(TGestFichier& g1, TGestFichier& g2) : g1_(g1), g2_(g2) {}

    std::vector<UnicodeString> Noms1(const UnicodeString& nom) { return NomsEquivalents(Table(g1_, equiv1_), nom); }
    std::vector<UnicodeString> Noms2(const UnicodeString& nom)
    {
        return NomsEquivalents(&g2_ == &g1_ ? Table(g1_, equiv1_) : Table(g2_, equiv2_), nom);
    }

private:
    static const TTabNomEquiv& Table(TGestFichier& g, std::unique_ptr<TTabNomEquiv>& lue)
    {
        if (g.TabNomEquiv)
            return *g.TabNomEquiv;
        if (!lue)
            lue = std::make_unique<TTabNomEquiv>(&g, false);
        return *lue;
    }

    TGestFichier& g1_;
    TGestFichier& g2_;
    std::unique_ptr<TTabNomEquiv> equiv1_;
    std::unique_ptr<TTabNomEquiv> equiv2_;
};

bool NomsDifferents(const TFichePersonne& p1, const TFichePersonne& p2, TEquivalencesComparees& equiv, bool soundex)
{
    return !Correspondent(equiv.Noms1(p1.Nom()), equiv.Noms2(p2.Nom()), soundex)
        || !Correspondent(Prenoms(p1.Prenoms()), Prenoms(p2.Prenoms()), soundex);
}

// The parents of both persons, when both have one, compared by the sound of their names.
bool ParentsDifferents(TGestFichier& g1, const TLienPers& parent1, TGestFichier& g2, const TLienPers& parent2,
                       TEquivalencesComparees& equiv)
{
    if (parent1.No <= 0 || parent2.No <= 0)
        return false;
    return NomsDifferents(TFichePersonne(g1, parent1.No), TFichePersonne(g2, parent2.No), equiv, true);
}

}  // namespace

UnicodeString TGestFichier::RetourneChnMinPers(int32_t noPers, bool marqueSosa, bool avecPrecision,
                                               bool nomEnPremier, bool compact)
{
    if (noPers == 0)
        return UnicodeString();
    const TFichePersonne p(*this, noPers);
    UnicodeString ligne = nomEnPremier ? p.Nom() + u" " + p.Prenoms() : p.Prenoms() + u" " + p.Nom();
    const UnicodeString naissance = TexteAnnee(p.Naissance, p.AvecNaissance, avecPrecision);
    const UnicodeString deces = TexteAnnee(p.Deces, p.AvecDeces, avecPrecision);
    if (!naissance.IsEmpty() || !deces.IsEmpty()) {
        ligne += compact ? u" " : u" (";
        if (!naissance.IsEmpty())
            ligne += (compact ? u"o" : u"o ") + naissance;
        if (!naissance.IsEmpty() && !deces.IsEmpty())
            ligne += compact ? u" " : u", ";
        if (!deces.IsEmpty())
            ligne += (compact ? u"+" : u"+ ") + deces;
        if (!compact)
            ligne += u")";
    }
    if (marqueSosa && FicSosas && FicSosas->IsExist(noPers))
        ligne += u"\t>";
    return ligne;
}

bool TGestFichier::CompareFichePers(int32_t noPers1, int32_t noPers2, bool compareNoms, bool pers1Ailleurs,
                                    bool pers2Ailleurs, TGestFichier* genealogie1, TGestFichier* genealogie2,
                                    bool compareDates)
{
    if (noPers1 < 1 || noPers2 < 1)
        return false;
    TGestFichier* g1 = pers1Ailleurs ? genealogie1 : this;
    TGestFichier* g2 = pers2Ailleurs ? genealogie2 : this;
    if (!g1 || !g2)
        throw Exception(u"Erreur d'adressage du dossier de Ref");
    const TFichePersonne p1(*g1, noPers1);
    const TFichePersonne p2(*g2, noPers2);
    if (compareDates
        && (TPlageAnnees::DeDate(p1.Naissance, p1.AvecNaissance)
                .Disjointe(TPlageAnnees::DeDate(p2.Naissance, p2.AvecNaissance))
            || TPlageAnnees::DeDate(p1.Deces, p1.AvecDeces).Disjointe(TPlageAnnees::DeDate(p2.Deces, p2.AvecDeces))))
        return true;
    TEquivalencesComparees equiv(*g1, *g2);
    if (compareNoms && NomsDifferents(p1, p2, equiv, false))
        return true;
    return ParentsDifferents(*g1, p1.Enreg->Pere, *g2, p2.Enreg->Pere, equiv)
        || ParentsDifferents(*g1, p1.Enreg->Mere, *g2, p2.Enreg->Mere, equiv);
}
