// Bit table of marked numbers.

#include "ustrel/texte/G_bit.h"

#include <algorithm>
#include <bit>
#include <new>

namespace {

constexpr int32_t kBitsMot = 64;

size_t MotsPourBits(int64_t bits)
{
    return bits > 0 ? static_cast<size_t>((bits + kBitsMot - 1) / kBitsMot) : 0;
}

uint64_t Masque(int32_t k)
{
    return uint64_t{1} << (k % kBitsMot);
}

}  // namespace

TableBinaire::TableBinaire(int32_t n, int16_t m) : n_(n), m_(m)
{
    try {
        lignes_.assign(static_cast<size_t>(std::max<int16_t>(m, 0)), TLigne(MotsPourBits(int64_t{n} + 1), 0));
    } catch (const std::bad_alloc&) {
        lignes_.clear();
        bloque_ = true;
    }
}

TableBinaire::TLigne* TableBinaire::Ligne(int16_t ligne)
{
    if (bloque_ || ligne < 0 || ligne >= m_)
        return nullptr;
    return &lignes_[static_cast<size_t>(ligne)];
}

const TableBinaire::TLigne* TableBinaire::Ligne(int16_t ligne) const
{
    return const_cast<TableBinaire*>(this)->Ligne(ligne);
}

void TableBinaire::Raz(int16_t ligne)
{
    if (TLigne* l = Ligne(ligne))
        std::fill(l->begin(), l->end(), 0);
}

void TableBinaire::Set(int32_t k, int16_t ligne)
{
    TLigne* l = Ligne(ligne);
    if (l && DansLigne(k))
        (*l)[static_cast<size_t>(k / kBitsMot)] |= Masque(k);
}

void TableBinaire::UnSet(int32_t k, int16_t ligne)
{
    TLigne* l = Ligne(ligne);
    if (l && DansLigne(k))
        (*l)[static_cast<size_t>(k / kBitsMot)] &= ~Masque(k);
}

bool TableBinaire::IsSet(int32_t k, int16_t ligne) const
{
    const TLigne* l = Ligne(ligne);
    return l && DansLigne(k) && ((*l)[static_cast<size_t>(k / kBitsMot)] & Masque(k)) != 0;
}

int32_t TableBinaire::NbSet(int16_t ligne) const
{
    return NbSetPartiel(0, ligne);
}

int32_t TableBinaire::NbSetPartiel(int32_t count, int16_t ligne) const
{
    const TLigne* l = Ligne(ligne);
    if (!l)
        return -1;
    if (count == 0)
        count = n_;
    const int64_t bits = std::clamp<int64_t>(count, 0, int64_t{n_} + 1);
    const size_t pleins = static_cast<size_t>(bits / kBitsMot);
    int32_t total = 0;
    for (size_t i = 0; i < pleins; ++i)
        total += std::popcount((*l)[i]);
    if (const int32_t reste = static_cast<int32_t>(bits % kBitsMot))
        total += std::popcount((*l)[pleins] & ((uint64_t{1} << reste) - 1));
    return total;
}
