// Key/value text maps: abbreviation tables and other "key value" files, and their editing text.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/Streams.h"

#include <QFile>

#include <string>

using namespace bo_chn1;

namespace {

constexpr int kLongueurLigne = 998;
constexpr int kLongueurCle = 300;
constexpr int kLignesRefuseesMax = 10;

struct SPaire {
    AnsiString cle;
    AnsiString valeur;
};

SPaire Decoupe(const AnsiString& ligne, char separateur)
{
    char cle[kLongueurCle + 1];
    char valeur[kLongueurCle + 1];
    EltNo(1, ligne.c_str(), separateur, cle, sizeof cle, kLongueurCle);
    EltAPartirNo(2, ligne.c_str(), separateur, valeur, sizeof valeur, kLongueurCle);
    return {cle, valeur};
}

// Reads the accepted lines of the file in order; ten refused lines in a row, or a line too long
// to be whole, end the reading.
template <class Ajout>
void LitPaires(const AnsiString& fileName, char separateur, Ajout ajoute)
{
    QFile fichier(ToUnicode(fileName));
    if (!fichier.open(QIODevice::ReadOnly))
        return;
    int refusees = 0;
    while (refusees < kLignesRefuseesMax && !fichier.atEnd()) {
        const QByteArray lue = fichier.readLine(kLongueurLigne + 2);
        bool entiere = lue.endsWith('\n') || fichier.atEnd();
        std::string ligne = lue.toStdString();
        if (!ligne.empty() && ligne.back() == '\n')
            ligne.pop_back();
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (ligne.size() > kLongueurLigne) {
            ligne.resize(kLongueurLigne);
            entiere = false;
        }
        AnsiString texte(std::move(ligne));
        if (separateur == ' ')
            texte = RemplaceCar(texte, '\t', ' ');
        if (separateur == '\t' || NombreElts(texte, separateur) > 1) {
            const SPaire paire = Decoupe(texte, separateur);
            ajoute(paire.cle, paire.valeur);
            refusees = 0;
        } else {
            ++refusees;
        }
        if (!entiere)
            return;
    }
}

}  // namespace

void ChargeMas(TMapAnsi& map, const AnsiString& fileName, char separator)
{
    LitPaires(fileName, separator, [&map](const AnsiString& cle, const AnsiString& valeur) {
        map.emplace(cle, valeur.Trim());
    });
}

void ChargeMus(TMapUnicode& map, const AnsiString& fileName, char16_t separator)
{
    LitPaires(fileName, static_cast<char>(separator), [&map](const AnsiString& cle, const AnsiString& valeur) {
        map.emplace(ToUnicode(cle), FromUtf8(valeur.view()).Trim());
    });
}

void SauveMas(TMapAnsi map, const AnsiString& fileName)
{
    std::string contenu;
    for (const auto& [cle, valeur] : map)
        contenu += cle.str() + ' ' + valeur.str() + "\r\n";
    try {
        SaveBytesToFile(ToUnicode(fileName), contenu.data(), static_cast<int64_t>(contenu.size()));
    } catch (const EStreamError&) {
        // The tables are saved again at the next change; the old file stays whole meanwhile.
    }
}

AnsiString GetTextMas(TMapAnsi map)
{
    AnsiString texte;
    for (const auto& [cle, valeur] : map)
        texte += cle + " " + valeur + "\n";
    return texte;
}

void SetTextMas(TMapAnsi& map, const AnsiString& text)
{
    map.clear();
    const int lignes = NombreElts(text, '\n');
    for (int i = 1; i <= lignes; ++i) {
        const AnsiString ligne = ElimineMultiSeparateur(RemplaceCar(EltNo(i, text, '\n'), '\t', ' ').Trim(), ' ');
        const SPaire paire = Decoupe(ligne, ' ');
        if (!paire.cle.IsEmpty())
            map.emplace(paire.cle, paire.valeur);
    }
}
