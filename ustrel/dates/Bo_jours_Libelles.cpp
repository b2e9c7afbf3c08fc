#include "ustrel/dates/Bo_jours.h"

#include "platform/Codepage.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

bool QueDesPoints(const AnsiString& annee) { return annee.view().find_first_not_of('.') == std::string_view::npos; }

}  // namespace

AnsiString TDateZK::RedigeFourchette() const
{
    if (!DateFormatFourchette()) return {};
    AnsiString premiere, derniere;
    RecupAnneeFourchette(false, &premiere, &derniere, nullptr, nullptr, nullptr);
    const bool sansPremiere = QueDesPoints(premiere);
    const bool sansDerniere = QueDesPoints(derniere);
    if (sansPremiere && sansDerniere) return {};
    if (sansPremiere) return PreciseDate(PrecisionAvant) + derniere;
    if (sansDerniere) return PreciseDate(PrecisionApres) + premiere;
    if (premiere == derniere) return PreciseDate(PrecisionVers) + premiere;
    return PreciseDate(PrecisionEntre) + premiere + PreciseDate(PrecisionEt) + derniere;
}

AnsiString TDateZK::RedigeAnnee(bool afficheActe) const
{
    AnsiString annee;
    if (AnneeDateVide(&annee)) return {};
    return PrefixeActe(GetActe(), true, afficheActe) + (DateFormatRepublicain() ? "l'an " : "") + annee;
}

AnsiString TDateZK::PlaceJour(bool ajouteBlanc) const
{
    if (DateVide()) return {};
    AnsiString jour = GetDate().SubString(1, 2);
    if (jour.Length() > 0 && jour[1] == '0') jour.Delete(1, 1);
    if (jour == "1")
        jour = "1er";
    else if (jour == "..")
        jour = AnsiString();
    if (ajouteBlanc && !jour.IsEmpty()) jour += ' ';
    return jour;
}

AnsiString TDateZK::FormatDateTilde() const
{
    int premiere = 0, derniere = 0;
    const AnsiString annee = RecupAnneeChn(true, &premiere, &derniere, nullptr, nullptr, false);
    if (!annee.IsEmpty()) return " ~ " + annee;
    const auto borne = [](int a) { return a ? IntToStr(a) : AnsiString("...."); };
    return borne(premiere) + " ~ " + borne(derniere);
}

AnsiString TDateZK::GetDateNomFichier() const
{
    if (Vide()) return {};
    QString texte = ToUnicode(GetDate());
    texte.remove(QStringLiteral(".."));
    texte.replace(u'/', u'-');
    while (texte.startsWith(u'-')) texte.remove(0, 1);
    if (!DateFormatFourchette()) {
        // The year first, so that the names sort in date order.
        QStringList parties = texte.split(u'-');
        std::reverse(parties.begin(), parties.end());
        texte = parties.join(u'-');
    }
    return ToAnsi(texte);
}

bool TDateZK::DateIncomplete(AnsiString* moisCourt, AnsiString* nomMois, bool ajouteBlanc) const
{
    AnsiString court, nom;
    if (!moisCourt) moisCourt = &court;
    if (!nomMois) nomMois = &nom;
    *moisCourt = *nomMois = AnsiString();
    const AnsiString texte = GetDate();
    const bool avecJour = ToIntInString(texte.SubString(1, 2), 1) != 0;
    bool incomplete = false;
    if (DateFormatRepublicain()) {
        const AnsiString code = texte.SubString(4, 4);
        *moisCourt = code.LowerCase();
        const bool moisConnu = RetourneMoisRepublicain(code, *nomMois) != 0;
        incomplete = !(moisConnu && avecJour && ToIntInString(texte.SubString(9, 2), 1) != 0);
    } else if (DateFormatGregorien() || DateFormatHebraique()) {
        const int mois = ToIntInString(texte.SubString(4, 2), 1);
        const bool moisValide = DateFormatGregorien() ? RetourneMoisGregorien(mois, *moisCourt, *nomMois, true) != 0
                                                      : RetourneMoisHebraique(mois, *moisCourt, *nomMois, true) != 0;
        incomplete = !(moisValide && avecJour && ToIntInString(texte.SubString(7, 4), 1) != 0);
    }
    if (ajouteBlanc) {
        for (AnsiString* sortie : {moisCourt, nomMois})
            if (!sortie->IsEmpty()) *sortie += ' ';
    }
    return incomplete;
}
