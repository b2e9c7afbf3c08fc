#pragma once
// A year interval whose bounds may be undefined (open). The value 1000000 stands for a year that
// is not known: a bound set from it is undefined, and an undefined bound stores 0, so an unknown
// year can be passed straight into a bound. Plain values, copied freely.

template <typename T>
struct TBorneInterval {
    static constexpr T Inconnu = T(1000000);

    T valeur = 0;
    bool indefini = true;

    TBorneInterval() = default;
    TBorneInterval(T v, bool undefinedFlag)
        : valeur(undefinedFlag || v == Inconnu ? T(0) : v), indefini(undefinedFlag || v == Inconnu) {}

    T Valeur() const { return indefini ? Inconnu : valeur; }
};

template <typename T>
struct TInterval {
    TBorneInterval<T> Inf;
    TBorneInterval<T> Sup;

    TInterval() = default;
    TInterval(T inf, T sup, bool infIndefini, bool supIndefini) : Inf(inf, infIndefini), Sup(sup, supIndefini) {}

    void Set(bool infIndefini, bool supIndefini, T inf, T sup)
    {
        Inf = TBorneInterval<T>(inf, infIndefini);
        Sup = TBorneInterval<T>(sup, supIndefini);
    }

    bool EstOuvert() const { return Inf.indefini || Sup.indefini; }
    bool EstIndefini() const { return Inf.indefini && Sup.indefini; }
    T Largeur() const { return EstOuvert() ? TBorneInterval<T>::Inconnu : Sup.valeur - Inf.valeur; }
    T Milieu() const { return EstOuvert() ? TBorneInterval<T>::Inconnu : (Sup.valeur + Inf.valeur) / 2; }

    // Only defined bounds move: an open side stays open.
    TInterval& Decale(T decalInf, T decalSup)
    {
        if (!Inf.indefini) Inf.valeur += decalInf;
        if (!Sup.indefini) Sup.valeur += decalSup;
        return *this;
    }
};
