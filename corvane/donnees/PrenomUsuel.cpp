#include "corvane/donnees/PrenomUsuel.h"

#include <QStringList>

UnicodeString NoCotePrenomUsuel(const UnicodeString& prenoms, int rang)
{
    QStringList noms = prenoms.q().split(u' ');
    int n = 0;
    for (QString& nom : noms) {
        if (nom.isEmpty())
            continue;
        if (++n == rang) {
            nom = u'"' + nom + u'"';
            return noms.join(u' ');
        }
    }
    return prenoms;
}

int CoteNoPrenomUsuel(UnicodeString& prenoms)
{
    const QString& texte = prenoms.q();
    const qsizetype debut = texte.indexOf(u'"');
    if (debut < 0)
        return 0;
    int rang = 0;
    bool dansNom = false;
    for (qsizetype i = 0; i <= debut; ++i) {
        const bool blanc = texte[i] == u' ';
        if (!blanc && !dansNom)
            ++rang;
        dansNom = !blanc;
    }
    QString nettoye = texte;
    nettoye.remove(u'"');
    prenoms = nettoye;
    return rang;
}
