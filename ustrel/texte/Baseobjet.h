#pragma once
// Item data of list, combo box, grid and tree entries: the person, event, field or row an entry
// stands for. The code that fills a list creates them and frees them with the entries
// (DeleteItemsStringListe, Flux_vcl.h).

#include "platform/StringList.h"

#include <cstdint>

// The comparisons of an item-data object with a plain number: on its main value, Valeur1.
template <class T>
class TValeurPrincipale {
public:
    int32_t operator()() const { return Valeur(); }
    bool operator!() const { return Valeur() == 0; }
    bool operator==(int32_t n) const { return Valeur() == n; }
    bool operator!=(int32_t n) const { return Valeur() != n; }
    bool operator<(int32_t n) const { return Valeur() < n; }
    bool operator>(int32_t n) const { return Valeur() > n; }

private:
    int32_t Valeur() const { return static_cast<const T&>(*this).Valeur1; }
};

class TObjectInt : public TObject, public TValeurPrincipale<TObjectInt> {
public:
    int32_t Valeur1;  // the main value: every comparison with a plain number uses it
    int32_t Valeur2;  // first key of the ordering
    int32_t Valeur3;
    int32_t Valeur4;  // free, -1 when not set
    int32_t Valeur5;  // free, 0 when not set

    TObjectInt(int32_t valeur1, int32_t valeur2, int32_t valeur3, int32_t valeur4, int32_t valeur5)
        : Valeur1(valeur1), Valeur2(valeur2), Valeur3(valeur3), Valeur4(valeur4), Valeur5(valeur5) {}
    TObjectInt(const TObjectInt&) = default;

    using TValeurPrincipale::operator==;
    using TValeurPrincipale::operator!=;
    using TValeurPrincipale::operator<;
    bool operator==(const TObjectInt& autre) const
    {
        return Valeur1 == autre.Valeur1 && Valeur2 == autre.Valeur2 && Valeur3 == autre.Valeur3;
    }
    bool operator!=(const TObjectInt& autre) const { return !(*this == autre); }
    // Ordered by the second value first, so that entries group by their key before their number.
    bool operator<(const TObjectInt& autre) const;

    // The identity (values 1 to 3) only: values 4 and 5 belong to the entry that carries the object.
    TObjectInt& operator=(const TObjectInt& autre);
};

class TObjectLong : public TObject, public TValeurPrincipale<TObjectLong> {
public:
    int32_t Valeur1;

    explicit TObjectLong(int32_t valeur1) : Valeur1(valeur1) {}
    TObjectLong(const TObjectLong&) = default;
    TObjectLong& operator=(const TObjectLong&) = default;
};
