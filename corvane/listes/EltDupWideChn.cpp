#include "corvane/listes/EltDupWideChn.h"

#include "platform/Streams.h"
#include "ustrel/texte/Bo_chn1.h"

#include <utility>

TEltDupWideChn::TEltDupWideChn(int32_t no, const UnicodeString& valeur, const UnicodeString& code,
                               const UnicodeString& complement)
    : No(no), Valeur(valeur), Code(code), Complement(complement)
{
    CalcMaj();
}

void TEltDupWideChn::CalcMaj()
{
    ValeurMaj = UpperANSIChaineAS(Valeur, 2);
    CodeMaj = UpperANSIChaineAS(Code, 2);
    ComplementMaj = UpperANSIChaineAS(Complement, 2);
}

int TEltDupWideChn::EltCmpAppro(const TEltDupWideChn& autre) const
{
    for (auto [a, b] : {std::pair{&ValeurMaj, &autre.ValeurMaj}, std::pair{&CodeMaj, &autre.CodeMaj},
                        std::pair{&ComplementMaj, &autre.ComplementMaj}})
        if (const int c = a->q().compare(b->q()))
            return c < 0 ? -1 : 1;
    return 0;
}

int TEltDupWideChn::EltCmp(const TEltDupWideChn& autre) const
{
    if (const int c = EltCmpAppro(autre))
        return c;
    for (auto [a, b] : {std::pair{&Valeur, &autre.Valeur}, std::pair{&Code, &autre.Code},
                        std::pair{&Complement, &autre.Complement}})
        if (const int c = a->q().compare(b->q()))
            return c < 0 ? -1 : 1;
    return 0;
}

void TEltDupWideChn::Sauvegarde(TStream& flux) const
{
    uint8_t entete[5] = {static_cast<uint8_t>(No), static_cast<uint8_t>(No >> 8), static_cast<uint8_t>(No >> 16),
                         static_cast<uint8_t>(static_cast<uint32_t>(No) >> 24), static_cast<uint8_t>(Etat)};
    flux.WriteBuffer(entete, sizeof entete);
    for (const UnicodeString* texte : {&Valeur, &Code, &Complement})
        WriteUnicodeString(*texte, &flux);
}

void TEltDupWideChn::Restauration(TStream& flux)
{
    uint8_t entete[5] = {};
    flux.ReadBuffer(entete, sizeof entete);
    No = static_cast<int32_t>(entete[0] | entete[1] << 8 | entete[2] << 16 | static_cast<uint32_t>(entete[3]) << 24);
    Etat = entete[4] == 'O' ? 'O' : 'N';
    for (UnicodeString* texte : {&Valeur, &Code, &Complement})
        if (UnicodeString lu = ReadUnicodeString(&flux); !lu.IsEmpty())
            *texte = std::move(lu);
}
