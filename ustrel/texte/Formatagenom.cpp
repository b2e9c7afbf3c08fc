#include "ustrel/texte/Formatagenom.h"

#include "platform/Codepage.h"
#include "platform/Collation.h"
#include "platform/StringList.h"
#include "ustrel/texte/Bo_chn1.h"

UnicodeString FormatageNomAvecSep(const UnicodeString& text, const AnsiString& delimiters, int keyPosition,
                                  int count)
{
    const QString separateurs = ToUnicode(delimiters);
    const auto estDelimiteur = [&](QChar c) { return separateurs.contains(c); };
    const int k = keyPosition - count + 1;
    UnicodeString s = text;
    int debut = 1;
    for (int i = 1; i <= s.Length(); ++i) {
        if (estDelimiteur(s[i])) {
            debut = i + 1;
            continue;
        }
        if (i != k)
            continue;
        int fin = debut;
        while (fin <= s.Length() && !estDelimiteur(s[fin]))
            ++fin;
        const UnicodeString mot = s.SubString(debut, fin - debut);
        if (EstCeUneParticule(ToAnsi(mot)) > 0)
            continue;
        if (keyPosition != -1) {
            UnicodeString sansLaTouche = mot;
            sansLaTouche.Delete(k - debut + 1, 1);
            if (EstCeUneParticule(ToAnsi(sansLaTouche)) > 0)
                s.q().replace(debut - 1, mot.Length(), AnsiUpperCase(mot).q());
        }
        s[k] = QChar(LocaleUpperChar(s[k].unicode()));
    }
    return s;
}

void DecoupageDelimiteurs(const UnicodeString& text, TStringList* list, bool noBlank, bool keepEmpty)
{
    if (!list)
        return;
    const auto ajoute = [&](int debut, int longueur) {
        const UnicodeString piece = text.SubString(debut, longueur).Trim();
        if (!piece.IsEmpty() || keepEmpty)
            list->Add(piece);
    };
    int debut = 1;
    for (int i = 1; i <= text.Length(); ++i) {
        if (!IsCharSeparator(text[i].unicode(), !noBlank))
            continue;
        if (i != debut || keepEmpty)
            ajoute(debut, i - debut);
        debut = i + 1;
    }
    if (debut != text.Length() + 1)
        ajoute(debut, text.Length() - debut + 1);
}

UnicodeString AssemblerTexte(const TStringList* list)
{
    QString s;
    for (int i = 0; list && i < list->Count(); ++i) {
        if (i > 0)
            s += u" ; ";
        s += list->Strings(i).q();
    }
    return s;
}

bool IsCharSeparator(char16_t c, bool blank)
{
    return c == u';' || c == u',' || (blank && c == u' ');
}
