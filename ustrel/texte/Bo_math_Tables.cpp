// Fixed arrays of record numbers in which 0 marks a free slot.

#include "ustrel/texte/Bo_math.h"

#include <algorithm>
#include <utility>

void InitNoTableInt(int* table, int n, int valeur)
{
    std::fill(table, table + std::max(n, 0), valeur);
}

void InitNoTableLong(int32_t* table, int n, int32_t valeur)
{
    std::fill(table, table + std::max(n, 0), valeur);
}

bool ExisteNoTableLong(const int32_t* table, int n, int32_t no)
{
    return std::find(table, table + std::max(n, 0), no) != table + std::max(n, 0);
}

bool MetAZeroNoTableLong(int32_t* table, int n, int32_t no)
{
    for (int i = n - 1; i >= 0; --i) {
        if (table[i] == no) {
            table[i] = 0;
            return true;
        }
    }
    return false;
}

bool AjouteNoTableLong(int32_t* table, int n, int32_t no)
{
    for (int i = 0; i < n; ++i) {
        if (table[i] == no)
            return true;
        if (table[i] == 0) {
            table[i] = no;
            return true;
        }
    }
    return false;
}

void InsereNoTableLong(int32_t* table, int n, int32_t no, int indice)
{
    if (n <= 0 || table[n - 1] != 0 || indice < 0 || indice >= n)
        return;
    std::move_backward(table + indice, table + n - 1, table + n);
    table[indice] = no;
}

int32_t PremierNonNulTableLong(int32_t* table, int n, bool efface)
{
    for (int i = 0; i < n; ++i) {
        if (table[i] != 0) {
            const int32_t no = table[i];
            if (efface)
                table[i] = 0;
            return no;
        }
    }
    return 0;
}

bool RecompactTableLong(int32_t* table, int n)
{
    int32_t* fin = std::stable_partition(table, table + std::max(n, 0), [](int32_t v) { return v != 0; });
    return fin != table;
}

int32_t PremierNonNulVecLong(std::vector<int32_t>& vecteur, bool efface)
{
    const auto it = std::find_if(vecteur.begin(), vecteur.end(), [](int32_t v) { return v != 0; });
    if (it == vecteur.end())
        return 0;
    const int32_t no = *it;
    if (efface)
        vecteur.erase(it);
    return no;
}

int CompteNoTableLong(const int32_t* table, int n)
{
    return static_cast<int>(std::count_if(table, table + std::max(n, 0), [](int32_t v) { return v != 0; }));
}

bool DeplaceNoVersPosTableLong(int32_t* table, int n, int32_t no, int position)
{
    if (position >= n || position < 1)
        return false;
    const int cible = position - 1;
    for (int i = 0; i < n; ++i) {
        if (table[i] == no) {
            for (int k = i; k < cible; ++k)
                std::swap(table[k], table[k + 1]);
            return i != cible;
        }
        if (i == cible) {
            for (int k = n - 1; k > cible; --k) {
                if (table[k] == no) {
                    for (int m = k; m > cible; --m)
                        std::swap(table[m], table[m - 1]);
                    return true;
                }
            }
            return false;
        }
    }
    return false;
}
