#pragma once
// TableBinaire: M rows of bits numbered 0 to N, used as sets of visited or marked numbers. Never
// stored. A table whose rows could not be allocated is blocked: every operation then does
// nothing, IsSet answers false and the counts -1. A row number outside [0, M) is treated the same
// way for that call, so a caller's slip never writes outside the table.

#include <cstdint>
#include <vector>

class TableBinaire {
public:
    TableBinaire(int32_t n, int16_t m);

    void Raz(int16_t ligne);
    void Set(int32_t k, int16_t ligne);
    void UnSet(int32_t k, int16_t ligne);
    bool IsSet(int32_t k, int16_t ligne) const;
    // Set bits among 0 to N - 1: bit N is not counted.
    int32_t NbSet(int16_t ligne) const;
    // Set bits among 0 to count - 1; 0 means N. A count above N + 1 counts the whole row.
    int32_t NbSetPartiel(int32_t count, int16_t ligne) const;

private:
    using TLigne = std::vector<uint64_t>;

    TLigne* Ligne(int16_t ligne);
    const TLigne* Ligne(int16_t ligne) const;
    bool DansLigne(int32_t k) const { return k >= 0 && k <= n_; }

    std::vector<TLigne> lignes_;
    int32_t n_;
    int16_t m_;
    bool bloque_ = false;
};
