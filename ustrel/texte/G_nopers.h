#pragma once
// Numbering tables.
//
// TGestNoPers gives sequential numbers to text identifiers (1, 2, 3... in creation order), kept
// in a sorted variable-length element table. Identifiers are 8-bit texts of at most 255
// characters; longer ones are cut. They sort as if filled on the left with blanks to 254
// characters, so that identifiers made of digits sort by value (9 before 10, 10 before 9A).
//
// TGestNoPersSosa records the persons met during a walk through someone's ancestors with their
// Sosa numbers (a person may carry several, a Sosa number names one person) and finds persons by
// Sosa number, fathers and mothers included, with two reading cursors.
//
// The maximum-Sosa marker stands for a Sosa number that outgrew a ZZ; it is not a value. Given to
// TGestNoPersSosa it is kept with the person but never found by Sosa number.
//
// Tables belong to one thread.

#include "platform/AnsiString.h"
#include "ustrel/texte/G_tblvar.h"
#include "ustrel/texte/Zz.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Identifier numbering

class TEltNoPers : public TEltBaseTV {
public:
    static constexpr int kLongueurMax = 255;

    explicit TEltNoPers(const AnsiString& identifiant = AnsiString(), int32_t no = 0);

    int32_t No() const { return no_; }
    const AnsiString& Identifiant() const { return identifiant_; }

    // The number as 4 bytes little-endian, then the identifier and a zero byte.
    char* Ecrit(char* p) override;
    int32_t Lit(char* buffer, int32_t pos) override;
    int32_t GetTaille() override { return identifiant_.Length() + 5; }
    int32_t GetTailleMax() override { return kLongueurMax + 4; }
    int EltCmp(const TEltBaseTV& autre) const override;

private:
    int32_t no_;
    AnsiString identifiant_;
};

class TGestNoPers : public TTableTV {
public:
    explicit TGestNoPers(int32_t nbInitial);

    // 0 when absent, or when refuseZero is set and the identifier is "0".
    int32_t ChercheNoPers(const AnsiString& identifiant, bool refuseZero) const;
    void SupprimeNoPers(const AnsiString& identifiant, bool refuseZero);
    // A new entry numbered count + 1; returns that number. A known identifier gets a second entry.
    int32_t CreerNoPers(const AnsiString& identifiant);
    // A new entry with the given number; returns the index where it landed.
    int32_t CreerNoPers(const AnsiString& identifiant, int32_t no);
    // The number of the identifier (its at signs removed), created when absent. With generate, an
    // empty or "0" identifier gets a new one, "~#n#" from the counter of generated identifiers.
    int32_t ChercheNoPersEtCreer(const AnsiString& identifiant, bool refuseZero, bool generer);

private:
    int32_t compteurGeneres_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Sosa numbers

// The maximum-Sosa marker: nine words of 0x7FFFFFFF.
void SetSosaMax(ZZ& s);
bool IsSosaMax(const ZZ& s);
// 2n for the father, 2n + 1 for the mother; the marker when n is the marker or the result
// outgrows a ZZ.
ZZ RetSosaDuParent(const ZZ& n, bool pere);

struct TEltNoPersSosa {
    int32_t NoPers = 0;
    ZZ Sosa;

    TEltNoPersSosa() = default;
    TEltNoPersSosa(const ZZ& sosa, int32_t noPers) : NoPers(noPers), Sosa(sosa) {}
    bool operator<(const TEltNoPersSosa& autre) const { return NoPers < autre.NoPers; }
};

class TGestNoPersSosa {
public:
    using TOrdrePers = std::multimap<int32_t, ZZ>;
    using TPosMLZ = TOrdrePers::const_iterator;
    // An index in the order of addition; the end is the element count.
    using TPosVLZ = std::size_t;

    TGestNoPersSosa() = default;
    // The containers; both cursors at their ends.
    TGestNoPersSosa(const TGestNoPersSosa& source);
    TGestNoPersSosa& operator=(const TGestNoPersSosa&) = delete;

    void CreerNoPers(ZZ sosa, int32_t noPers);
    // The person's first entry, or the end; its Sosa number copied when found and asked for.
    // With setCurrent the person-order cursor goes there.
    TPosMLZ ChercheNoPers(int32_t noPers, ZZ* sosa, bool setCurrent);
    // -1 when no person has that Sosa number.
    int32_t CherchePersNoParSosa(ZZ sosa) const;
    int32_t CherchePere(int32_t noPers);
    int32_t ChercheMere(int32_t noPers);
    // Element i in the order of addition (i below GetSizeVect).
    void Lit(int i, TEltNoPersSosa* out) const;
    int GetSizeVect() const { return static_cast<int>(elements_.size()); }
    // Empties the table; both cursors at their ends.
    void Raz();

    void RazPosCourante();
    TPosMLZ LastMLZ() const { return ordrePers_.end(); }
    TPosVLZ LastVLZ() const { return elements_.size(); }
    bool IsLastPosCouranteMLZ() const { return courantMLZ_ == ordrePers_.end(); }
    bool IsLastPosCouranteVLZ() const { return courantVLZ_ >= elements_.size(); }
    // Stays at the end.
    TPosMLZ NextMLZ();
    // From the end, back to the first element.
    TPosVLZ NextVLZ();
    // At the end: Exception "GestNoPersSosa : B - lecture en dehors !" (C for the other cursor).
    void LitPosCouranteMLZ(TEltNoPersSosa* out) const;
    void LitPosCouranteVLZ(TEltNoPersSosa* out) const;

private:
    struct TOrdreSosa {
        bool operator()(const ZZ& a, const ZZ& b) const;
    };

    int32_t CherchePersParent(int32_t noPers, bool pere);

    std::vector<TEltNoPersSosa> elements_;
    TOrdrePers ordrePers_;
    std::map<ZZ, int32_t, TOrdreSosa> ordreSosa_;
    TPosMLZ courantMLZ_ = ordrePers_.end();
    TPosVLZ courantVLZ_ = 0;
};
