// The accent variants of typed names, taken from the genealogy's lists of surnames and first
// names through a cache of each list in search form.
#include "corvane/index/GestEltIndex.h"

#include "corvane/fichier/Gest_fic.h"
#include "corvane/listes/GestDupChn.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QStringList>

#include <set>

namespace {

constexpr int kListeNoms = 5;
constexpr int kListePrenoms = 6;

QStringList Elements(const UnicodeString& texte)
{
    return texte.q().split(u';');
}

}  // namespace

TGestEltIndex::TCacheAideSaisie* TGestEltIndex::ChargeCacheAideSaisie(TGestDupChn* liste, bool noms)
{
    int nombre = -1;
    UnicodeString texte;
    liste->ChargeElementListeGlobale(nombre, texte);
    TCacheAideSaisie& cache = CachesAideSaisie[noms ? 1 : 0];
    if (cache.Source == liste && cache.NbElements == nombre) return &cache;

    cache = TCacheAideSaisie{liste, nombre, {}, {}, {}};
    std::set<UnicodeString> vues;
    for (int position = 0; position < nombre; ++position) {
        int lue = position;
        liste->ChargeElementListeGlobale(lue, texte);
        UnicodeString valeur = FormeRechercheNom(texte, false);
        if (valeur.IsEmpty() || !vues.insert(valeur).second) continue;
        UnicodeString cle = SupprimerAccents(valeur);
        cache.IndexCles[cle].push_back(static_cast<int>(cache.Valeurs.size()));
        cache.Valeurs.push_back(std::move(valeur));
        cache.Cles.push_back(std::move(cle));
    }
    return &cache;
}

void TGestEltIndex::AjouteEquivAideSaisie(const UnicodeString& saisie, UnicodeString& resultat, int& count, bool noms)
{
    if (!Fichier || ModeDoublons) return;
    TGestDupChn* liste = Fichier->FindInMapGestDupAll(noms ? kListeNoms : kListePrenoms);
    if (!liste) return;

    std::vector<UnicodeString> termes;
    for (const QString& element : Elements(saisie)) {
        UnicodeString terme = FormeRechercheNom(UnicodeString(element), true);
        if (!terme.IsEmpty() && terme != u"*") termes.push_back(std::move(terme));
    }
    if (termes.empty()) return;

    std::set<UnicodeString> presents;
    if (!resultat.IsEmpty())
        for (const QString& element : Elements(resultat)) presents.insert(UnicodeString(element.trimmed()));

    const TCacheAideSaisie& cache = *ChargeCacheAideSaisie(liste, noms);
    std::set<int> positions;
    for (const UnicodeString& terme : termes) {
        const UnicodeString cle = SupprimerAccents(terme);
        if (!terme.q().contains(u'*')) {
            const auto trouvee = cache.IndexCles.find(cle);
            if (trouvee == cache.IndexCles.end()) continue;
            for (int position : trouvee->second)
                if (cache.Valeurs[position] != terme) positions.insert(position);
            continue;
        }
        // A mask cannot be looked up: every value is tried, and only those the mask finds
        // through their key alone are variants the search would miss.
        for (size_t position = 0; position < cache.Valeurs.size(); ++position)
            if (!StrCmpMasque(terme.c_str(), cache.Valeurs[position].c_str()) &&
                StrCmpMasque(cle.c_str(), cache.Cles[position].c_str()))
                positions.insert(static_cast<int>(position));
    }

    bool ajoute = false;
    for (int position : positions) {
        const UnicodeString& valeur = cache.Valeurs[position];
        if (!presents.insert(valeur).second) continue;
        if (!resultat.IsEmpty()) resultat += u";";
        resultat += valeur;
        ajoute = true;
    }
    if (ajoute) count = std::max(1, static_cast<int>(Elements(resultat).size()));
}
