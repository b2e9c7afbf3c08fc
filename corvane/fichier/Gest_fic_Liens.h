#pragma once
// Links from one person to another: to a person, to a spouse or child, a person cited in an
// event, and the forms kept when a link or a citation is removed. Comparisons look at the
// person number only. The stored forms are read and written field by field.

#include "platform/RecordFields.h"

#include <cstdint>

class TLienPers {
public:
    enum { TailleStockee = 5 };

    TLienPers() = default;
    TLienPers(int32_t no, char niveau) : No(no), Niveau(niveau) {}

    int32_t operator()() const { return No; }
    bool operator!() const { return No == 0; }
    bool operator==(int32_t no) const { return No == no; }
    bool operator!=(int32_t no) const { return No != no; }
    bool operator==(const TLienPers& autre) const { return No == autre.No; }
    bool operator<(int32_t no) const { return No < no; }
    bool operator>(int32_t no) const { return No > no; }
    bool operator<(const TLienPers& autre) const { return No < autre.No; }
    bool operator>(const TLienPers& autre) const { return No > autre.No; }
    TLienPers& operator=(int32_t no)
    {
        No = no;
        Niveau = 0;
        return *this;
    }

    // 5 bytes: person number, level.
    void Lit(TRecordReader& r);
    void Ecrit(TRecordWriter& w) const;

    int32_t No = 0;
    char Niveau = 0;
};

class TLienConj : public TLienPers {
public:
    enum { TailleStockee = 9 };

    TLienConj() = default;
    TLienConj(int32_t no, char niveau, int32_t note) : TLienPers(no, niveau), Note(note) {}

    // 9 bytes: person number, level, note number.
    void Lit(TRecordReader& r);
    void Ecrit(TRecordWriter& w) const;

    int32_t Note = 0;
};

class TLienConjSupp : public TLienConj {
public:
    TLienConjSupp() = default;
    TLienConjSupp(int32_t no, char niveau, int32_t note, int32_t noPers)
        : TLienConj(no, niveau, note), NoPers(noPers) {}

    int32_t NoPers = 0;  // the person whose record held the link
};

class TPersAssociee {
public:
    enum { TailleStockee = 16 };

    TPersAssociee() = default;
    TPersAssociee(const TLienPers& lien, int32_t qualite, int32_t parente)
        : Lien(lien), Qualite(qualite), Parente(parente) {}
    TPersAssociee(const TPersAssociee&) = default;
    TPersAssociee& operator=(const TPersAssociee&) = default;

    bool operator==(int32_t no) const { return Lien.No == no; }
    bool operator!=(int32_t no) const { return Lien.No != no; }

    // 16 bytes: person number, level, 3 unused bytes, quality, kinship.
    void Lit(TRecordReader& r);
    void Ecrit(TRecordWriter& w) const;

    TLienPers Lien;
    int32_t Qualite = 0;  // record of the qualities value list, 0 = none
    int32_t Parente = 0;  // record of the kinships value list, 0 = none
};

class TPersAssocieeSupp : public TPersAssociee {
public:
    TPersAssocieeSupp& operator=(const TPersAssociee& p)
    {
        TPersAssociee::operator=(p);
        return *this;
    }
};
