// Stream operators of library values.

#include "ustrel/texte/Flux_vcl.h"

#include "platform/Codepage.h"
#include "platform/StringList.h"
#include "ustrel/texte/Baseobjet.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <cstring>

namespace {

constexpr size_t kOctetsPolice = 60;

void EcritMot(std::array<uint8_t, kOctetsPolice>& octets, size_t& i, int32_t valeur)
{
    const auto v = static_cast<uint32_t>(valeur);
    for (int k = 0; k < 4; ++k)
        octets[i++] = static_cast<uint8_t>(v >> (8 * k));
}

int32_t LitMot(const std::array<uint8_t, kOctetsPolice>& octets, size_t& i)
{
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k)
        v |= uint32_t{octets[i++]} << (8 * k);
    return static_cast<int32_t>(v);
}

// The fields of the font record in their stored order (Police: const or not).
template <class Police, class Fonction>
void PourChaqueEntier(Police& p, Fonction f)
{
    for (auto* champ : {&p.lfHeight, &p.lfWidth, &p.lfEscapement, &p.lfOrientation, &p.lfWeight})
        f(*champ);
}

template <class Police, class Fonction>
void PourChaqueOctet(Police& p, Fonction f)
{
    for (auto* champ : {&p.lfItalic, &p.lfUnderline, &p.lfStrikeOut, &p.lfCharSet, &p.lfOutPrecision,
                           &p.lfClipPrecision, &p.lfQuality, &p.lfPitchAndFamily})
        f(*champ);
}

}  // namespace

opstream& operator<<(opstream& os, const AnsiString& texte)
{
    os.writeString(texte);
    return os;
}

ipstream& operator>>(ipstream& is, AnsiString& texte)
{
    texte = is.readAnsiString();
    return is;
}

opstream& operator<<(opstream& os, const UnicodeString& texte)
{
    os.writeUnicodeString(texte);
    return os;
}

ipstream& operator>>(ipstream& is, UnicodeString& texte)
{
    texte = is.readUnicodeString();
    return is;
}

UnicodeString LitUnicodeStringAnsi(ipstream& is)
{
    return ToUnicode(is.readAnsiString());
}

opstream& operator<<(opstream& os, const tagRECT& r)
{
    for (const int32_t v : {r.left, r.top, r.right, r.bottom})
        os.writeWord32(static_cast<uint32_t>(v));
    return os;
}

ipstream& operator>>(ipstream& is, tagRECT& r)
{
    for (int32_t* v : {&r.left, &r.top, &r.right, &r.bottom})
        *v = static_cast<int32_t>(is.readWord32());
    return is;
}

opstream& operator<<(opstream& os, const TPoint& p)
{
    os.writeWord32(static_cast<uint32_t>(p.x));
    os.writeWord32(static_cast<uint32_t>(p.y));
    return os;
}

ipstream& operator>>(ipstream& is, TPoint& p)
{
    p.x = static_cast<int32_t>(is.readWord32());
    p.y = static_cast<int32_t>(is.readWord32());
    return is;
}

opstream& operator<<(opstream& os, const TLogFontColor& police)
{
    std::array<uint8_t, kOctetsPolice> octets{};
    size_t i = 0;
    PourChaqueEntier(police, [&](int32_t v) { EcritMot(octets, i, v); });
    PourChaqueOctet(police, [&](uint8_t v) { octets[i++] = v; });
    std::memcpy(octets.data() + i, police.lfFaceName, sizeof police.lfFaceName);
    os.writeBytes(octets.data(), octets.size());
    os.writeWord32(static_cast<uint32_t>(police.Couleur));
    return os;
}

ipstream& operator>>(ipstream& is, TLogFontColor& police)
{
    std::array<uint8_t, kOctetsPolice> octets{};
    is.readBytes(octets.data(), octets.size());
    size_t i = 0;
    PourChaqueEntier(police, [&](int32_t& v) { v = LitMot(octets, i); });
    PourChaqueOctet(police, [&](uint8_t& v) { v = octets[i++]; });
    std::memcpy(police.lfFaceName, octets.data() + i, sizeof police.lfFaceName);
    // The name is a C text wherever it is used: a stored name without its terminator is cut.
    police.lfFaceName[sizeof police.lfFaceName - 1] = '\0';
    police.Couleur = static_cast<TColor>(is.readWord32());
    return is;
}

void SaveStringList(opstream& os, const TStringList* liste)
{
    const int nombre = liste ? liste->Count() : 0;
    os.writeWord32(static_cast<uint32_t>(nombre));
    for (int i = 0; i < nombre; ++i)
        os << liste->Strings(i);
}

void LoadStringList(ipstream& is, TStringList*& liste, bool ansi)
{
    if (liste)
        liste->Clear();
    else
        liste = new TStringList;
    const uint32_t nombre = is.readWord32();
    for (uint32_t i = 0; i < nombre && is.good(); ++i) {
        const UnicodeString texte = ansi ? LitUnicodeStringAnsi(is) : is.readUnicodeString();
        if (is.good())
            liste->Add(texte);
    }
}

ifpstream& operator>>(ifpstream& is, QLineEdit* edition)
{
    UnicodeString texte;
    is >> texte;
    edition->setText(texte);
    return is;
}

ifpstream& operator>>(ifpstream& is, QCheckBox* case_)
{
    case_->setChecked(is.readWord32() != 0);
    return is;
}

ifpstream& operator>>(ifpstream& is, QRadioButton* bouton)
{
    bouton->setChecked(is.readWord32() != 0);
    return is;
}

void DeleteItemsStringListe(TStrings* liste)
{
    const int nombre = liste->Count();
    for (int i = 0; i < nombre; ++i) {
        if (auto* objet = dynamic_cast<TObjectInt*>(liste->Objects(i))) {
            delete objet;
            liste->SetObjects(i, nullptr);
        }
    }
}
