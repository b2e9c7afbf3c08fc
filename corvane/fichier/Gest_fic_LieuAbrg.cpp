// Town names shortened to a length for the narrow place styles: exception forms first, then
// particles, small words and word-by-word abbreviation.
#include "corvane/fichier/Gest_fic.h"

#include "platform/Codepage.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QStringList>

namespace {

int Position(const std::vector<UnicodeString>& liste, const UnicodeString& mot)
{
    for (size_t i = 0; i < liste.size(); ++i)
        if (SameText(liste[i], mot))
            return static_cast<int>(i);
    return -1;
}

}  // namespace

UnicodeString TListeMots::Texte() const
{
    QStringList mots;
    for (const UnicodeString& m : Mots)
        mots << m.q();
    return mots.join(Delimiteur);
}

void TGestFichier::ResumFirstParticule(TListeMots& liste)
{
    for (UnicodeString& mot : liste.Mots) {
        const int i = Position(ListParticule, mot);
        if (i >= 0 && i < static_cast<int>(ListParticuleResum.size())) {
            mot = ListParticuleResum[static_cast<size_t>(i)];
            return;
        }
    }
}

void TGestFichier::ResumFirstSmallWord(TListeMots& liste)
{
    for (auto it = liste.Mots.begin(); it != liste.Mots.end(); ++it)
        if (Position(ListPetitMot, *it) >= 0) {
            liste.Mots.erase(it);
            return;
        }
}

void TGestFichier::DeleteLastResumParticule(TListeMots& liste)
{
    while (!liste.Mots.empty() && Position(ListParticuleResum, liste.Mots.back()) >= 0)
        liste.Mots.pop_back();
}

void TGestFichier::ResumWordByWord(TListeMots& liste, int n)
{
    if (liste.Mots.empty())
        return;
    const UnicodeString dernier = liste.Mots.back();
    if (dernier.Length() == 2 && dernier[2] == u'.') {
        liste.Mots.pop_back();
        DeleteLastResumParticule(liste);
    }
    if (liste.Mots.empty() || liste.Texte().Length() <= n)
        return;
    UnicodeString& mot = liste.Mots.back();
    if (liste.Mots.size() == 1) {
        mot = AbregeChn(mot, n);
        return;
    }
    const int place = n - liste.Texte().Length() + mot.Length();
    mot = place >= 1 ? AbregeChn(mot, place) : mot.SubString(1, 1) + u".";
}

UnicodeString TGestFichier::CleanResumPlace(const TListeMots& liste)
{
    UnicodeString texte = liste.Texte();
    if (liste.Delimiteur == u'-' && Position(liste.Mots, u"/") >= 0)
        texte = texte.q().replace(QStringLiteral("-/-"), QStringLiteral("/"));
    return texte;
}

UnicodeString TGestFichier::GetResumCommuneExeptions(const UnicodeString& commune, int longueur)
{
    UnicodeString resultat = commune;
    const auto formes = ListFormAbrgCom.find(commune);
    if (formes == ListFormAbrgCom.end())
        return resultat;
    for (const QString& brute : formes->second.q().split(u';')) {
        const UnicodeString forme = UnicodeString(brute).Trim();
        if (!forme.IsEmpty() && forme.Length() < resultat.Length() && resultat.Length() > longueur)
            resultat = forme;
        else if (forme.Length() <= longueur && forme.Length() > resultat.Length())
            resultat = forme;
    }
    return resultat;
}

UnicodeString TGestFichier::GetResumCommune(const UnicodeString& commune, int longueur)
{
    if (longueur <= 0 || commune.IsEmpty())
        return commune.IsEmpty() ? UnicodeString() : commune.SubString(1, 1) + u".";
    const UnicodeString exception = GetResumCommuneExeptions(commune, longueur);
    if (exception.Length() <= longueur)
        return exception;
    TListeMots liste;
    liste.Delimiteur = commune.Pos(u"-") > 0 ? u'-' : u' ';
    for (const QString& mot : exception.q().split(liste.Delimiteur))
        liste.Mots.push_back(UnicodeString(mot));

    // Each step goes on while it shortens the text.
    const auto reduit = [&liste, longueur](void (*etape)(TListeMots&)) {
        UnicodeString texte = liste.Texte();
        while (texte.Length() > longueur) {
            etape(liste);
            const UnicodeString nouveau = liste.Texte();
            if (nouveau == texte)
                break;
            texte = nouveau;
        }
    };
    reduit(&ResumFirstParticule);
    reduit(&ResumFirstSmallWord);
    while (liste.Texte().Length() > longueur && liste.Texte().Length() > 2) {
        const UnicodeString avant = liste.Texte();
        ResumWordByWord(liste, longueur - 1);
        if (liste.Texte() == avant)
            break;
    }
    return CleanResumPlace(liste);
}

UnicodeString TGestFichier::GetLieuAbrgPar(const UnicodeString& commune, const UnicodeString& code, int longueur)
{
    const UnicodeString partieCode
        = !commune.IsEmpty() && !code.IsEmpty() ? UnicodeString(u" (") + code + u")" : code;
    if (commune.IsEmpty())
        return partieCode;
    if (longueur != 10)
        return UnicodeString();
    return GetResumCommune(commune, 10 - partieCode.Length()) + partieCode;
}
