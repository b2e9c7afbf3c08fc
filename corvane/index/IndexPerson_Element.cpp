// The index element as a value: its copy from a row, its stream record and its order.

#include "corvane/index/IndexPerson.h"

#include "platform/Collation.h"
#include "platform/Streams.h"
#include "ustrel/texte/Bo_chn1.h"

namespace {

// A blank sex is kept as no sex at all.
char SexeStocke(char sexe) { return sexe == ' ' ? char{0} : sexe; }

template <class T>
void Ecrit(TStream* stream, T valeur)
{
    stream->WriteBuffer(&valeur, sizeof valeur);
}

template <class T>
void Lit(TStream* stream, T& valeur)
{
    stream->ReadBuffer(&valeur, sizeof valeur);
}

}  // namespace

TEltIndex::TEltIndex(const TIndexPerson::TEnreg* record, int32_t id) : ID(id)
{
    if (record)
        static_cast<TIndexPerson::TEnreg&>(*this) = *record;
}

void TEltIndex::Sauvegarde(TStream* stream) const
{
    for (const UnicodeString* texte : {&Nom, &Prenom, &NomSoundex, &PrenomSoundex})
        WriteUnicodeString(*texte, stream);
    Ecrit(stream, AnneeMin);
    Ecrit(stream, AnneeMax);
    Ecrit(stream, NoPers);
    Ecrit(stream, RgNom);
    Ecrit(stream, RgPrenom);
    Ecrit(stream, RgPrenomUsuel);
    Ecrit(stream, TypePersonne);
    Ecrit(stream, SexeStocke(Sexe));
    Ecrit(stream, FicheSupprimee);
}

void TEltIndex::Restauration(TStream* stream)
{
    TIndexPerson::TEnreg lu;
    for (UnicodeString* texte : {&lu.Nom, &lu.Prenom, &lu.NomSoundex, &lu.PrenomSoundex})
        *texte = ReadUnicodeString(stream);
    Lit(stream, lu.AnneeMin);
    Lit(stream, lu.AnneeMax);
    Lit(stream, lu.NoPers);
    Lit(stream, lu.RgNom);
    Lit(stream, lu.RgPrenom);
    Lit(stream, lu.RgPrenomUsuel);
    Lit(stream, lu.TypePersonne);
    Lit(stream, lu.Sexe);
    Lit(stream, lu.FicheSupprimee);
    lu.Sexe = SexeStocke(lu.Sexe);
    static_cast<TIndexPerson::TEnreg&>(*this) = lu;
}

UnicodeString TEltIndex::CleTri() const
{
    constexpr char16_t sep = u'\x0001';
    return Nom + sep + Prenom + sep + UnicodeString::IntToStr(AnneeMin) + sep + UnicodeString::IntToStr(AnneeMax) +
           static_cast<char16_t>(static_cast<unsigned char>(Sexe)) + UnicodeString::IntToStr(NoPers);
}

int TEltIndex::EltCmp(const TEltIndex& other) const { return WideCompareStr(CleTri(), other.CleTri()); }
