// Variable-length element table: index and buffer, searches, changes, sort and streaming.

#include "ustrel/texte/G_tblvar.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/Progress.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>

namespace {

// Zeros kept after the buffer: a damaged element's text or field read runs into them and stops.
constexpr size_t kGarde = 4096;
// Streams are written and read in pieces of this size.
constexpr int32_t kMorceau = 32768;
constexpr int32_t kPasMaxLu = 5000;
constexpr int32_t kPasVersion1 = 50;
// Free room a stored table may claim beyond what its data shows: larger claims are damage.
constexpr int64_t kMargeIndex = 1 << 20;
constexpr int64_t kMargeTampon = 1 << 24;
constexpr int64_t kTailleMax = std::numeric_limits<int32_t>::max() - static_cast<int64_t>(kGarde);

// The stored mean size sizes the buffer growth until elements can be measured: the growth it
// implies gets the same margin over the bytes read as the stored buffer size.
int32_t TailleMoyenneBornee(int32_t tailleMoyenne, int32_t pas, int32_t capacite, int32_t utilise)
{
    const int64_t croissance = std::max({int64_t{pas}, int64_t{capacite} / 2, int64_t{1}});
    const int64_t plafond = std::max<int64_t>(std::max<int64_t>(utilise, kMargeTampon) / croissance, 1);
    return static_cast<int32_t>(std::clamp<int64_t>(tailleMoyenne, 1, plafond));
}

[[noreturn]] void ErreurTable(const char16_t* texte)
{
    throw Exception(UnicodeString(texte));
}

// Length of a UTF-16 text cut to at most max units without splitting a surrogate pair.
int LongueurCoupee(const char16_t* texte, int longueur, int max)
{
    if (max < 0 || longueur <= max)
        return longueur;
    if (max > 0 && QChar::isHighSurrogate(texte[max - 1]))
        return max - 1;
    return max;
}

int LongueurTexte(const char16_t* texte)
{
    int n = 0;
    while (texte && texte[n])
        ++n;
    return n;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Elements and their encoding

int32_t TEltBaseTV::Lit(char*, int32_t pos)
{
    position_ = pos;
    return 0;
}

void EcritCar(char c, char*& p)
{
    *p++ = c;
}

void LitCar(char& c, char*& p)
{
    c = *p++;
}

void EcritMemoire(const void* donnees, int n, char*& p)
{
    std::memcpy(p, donnees, static_cast<size_t>(n));
    p += n;
}

void LitMemoire(void* donnees, int n, char*& p)
{
    std::memcpy(donnees, p, static_cast<size_t>(n));
    p += n;
}

void EcritEntier(int32_t valeur, char*& p)
{
    const auto v = static_cast<uint32_t>(valeur);
    for (int i = 0; i < 4; ++i)
        *p++ = static_cast<char>((v >> (8 * i)) & 0xFF);
}

int32_t LitEntier(char*& p)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t{static_cast<uint8_t>(*p++)} << (8 * i);
    return static_cast<int32_t>(v);
}

void EcritZZ(const ZZ& a, char*& p)
{
    for (const int32_t mot : a.Image())
        EcritEntier(mot, p);
}

void LitZZ(ZZ& a, char*& p)
{
    ZZ::TImage mots;
    for (int32_t& mot : mots)
        mot = LitEntier(p);
    if (!a.PoseImage(mots))
        a.Init();
}

void EcritChn(const char* texte, char*& p)
{
    const size_t n = texte ? std::strlen(texte) : 0;
    if (n)
        std::memcpy(p, texte, n);
    p += n;
    *p++ = '\0';
}

void LitChn(char* dest, char*& p, int max)
{
    const size_t stocke = std::strlen(p);
    const size_t n = max < 0 ? stocke : std::min(stocke, static_cast<size_t>(max));
    std::memcpy(dest, p, n);
    dest[n] = '\0';
    p += stocke + 1;
}

void EcritChn(const char16_t* texte, char*& p, int max)
{
    const int longueur = LongueurCoupee(texte, LongueurTexte(texte), max);
    const std::string utf8 = ToUtf8(UnicodeString(texte ? texte : u"", longueur));
    std::memcpy(p, utf8.data(), utf8.size());
    p += utf8.size();
    *p++ = '\0';
}

void LitChn(char16_t* dest, char*& p, int max)
{
    const size_t stocke = std::strlen(p);
    const size_t lus = max < 0 ? stocke : std::min(stocke, static_cast<size_t>(max) * 4);
    const UnicodeString texte = FromUtf8(std::string_view(p, lus));
    const int n = LongueurCoupee(texte.c_str(), texte.Length(), max);
    std::copy(texte.c_str(), texte.c_str() + n, dest);
    dest[n] = u'\0';
    p += stocke + 1;
}

int32_t GetTailleChn(const char16_t* texte)
{
    return static_cast<int32_t>(ToUtf8(UnicodeString(texte)).size());
}

// ---------------------------------------------------------------------------------------------
// Construction

const TStreamableClass TTableTV::Streamer(std::type_identity<TTableTV>(), "TTableTV", 2, &TTableTV::Sauvegarde,
                                          &TTableTV::Restauration);

TTableTV::TTableTV(int32_t nbInitial, int32_t pas, int32_t tailleMoyenne)
    : nbInitial_(nbInitial), pas_(pas), tailleMoyenne_(tailleMoyenne), capacite_(nbInitial)
{
    if (nbInitial < 1)
        ErreurTable(u"Erreur allocation mémoire GL DI");
    const int64_t taille = int64_t{tailleMoyenne} * nbInitial;
    if (tailleMoyenne < 1 || taille > kTailleMax)
        ErreurTable(u"Erreur allocation mémoire GL DC");
    tailleTampon_ = static_cast<int32_t>(taille);
    CreateTable();
}

TTableTV::TTableTV(const TTableTV* source)
    : nbInitial_(source->nbInitial_), pas_(source->pas_), nbElt_(source->nbElt_), utilise_(source->utilise_),
      tailleMoyenne_(source->tailleMoyenne_), capacite_(source->capacite_), index_(source->index_),
      tailleTampon_(source->tailleTampon_), tampon_(source->tampon_)
{
}

TTableTV::TTableTV(TStreamableInit) {}

int32_t TTableTV::CreateTable()
{
    try {
        index_.assign(static_cast<size_t>(std::max(capacite_, 0)), 0);
    } catch (const std::bad_alloc&) {
        ErreurTable(u"Erreur allocation mémoire GL DI");
    }
    try {
        tampon_.assign(static_cast<size_t>(std::max(tailleTampon_, 0)) + kGarde, '\0');
    } catch (const std::bad_alloc&) {
        ErreurTable(u"Erreur allocation mémoire GL DC");
    }
    return capacite_ * 4;
}

// ---------------------------------------------------------------------------------------------
// Reading and searching

TEltBaseTV* TTableTV::Lit(int32_t i, TEltBaseTV* work) const
{
    if (i >= capacite_) {
        throw Exception(UnicodeString(u"Indice alloc erreur : ") + UnicodeString(QString::number(i)) + u" " +
                        UnicodeString(QString::number(capacite_)));
    }
    if (i >= 0)
        work->Lit(Tampon(), index_[static_cast<size_t>(i)]);
    return work;
}

int32_t TTableTV::RechercheDicoth(TEltBaseTV* work, const TEltBaseTV* cle, bool approx, int32_t debut) const
{
    if (nbElt_ == 0 || debut >= nbElt_)
        return -1;
    int32_t bas = std::max(debut, 0);
    int32_t haut = nbElt_ - 1;
    while (haut - bas > 1) {
        const int32_t milieu = (bas + haut) / 2;
        Lit(milieu, work);
        if (cle->EltCmp(*work) > 0)
            bas = milieu;
        else
            haut = milieu;
    }
    if (*cle == *Lit(bas, work))
        return bas;
    if (*cle == *Lit(haut, work))
        return haut;
    if (!approx)
        return -1;
    if (cle->EltCmp(*Lit(bas, work)) <= 0)
        return bas;
    Lit(haut, work);
    return haut;
}

void TTableTV::RechercheDichotomiqueApprochee(int32_t dernier, int32_t& pos, bool& avantOuEgal,
                                              const TEltBaseTV* cle, TEltBaseTV* work, bool* egal) const
{
    if (nbElt_ == 0)
        return;
    if (dernier == -1)
        dernier = nbElt_ - 1;
    int32_t bas = 0;
    int32_t haut = dernier;
    pos = 0;
    avantOuEgal = false;
    // pos = 0 doubles as "no match met yet": a midpoint is never 0.
    while (haut - bas > 1 && pos == 0) {
        const int32_t milieu = (bas + haut) / 2;
        const int c = cle->EltCmp(*Lit(milieu, work));
        if (c == 0)
            pos = milieu;
        else if (c < 0)
            haut = milieu;
        else
            bas = milieu;
    }
    if (pos == 0) {
        if (cle->EltCmp(*Lit(bas, work)) <= 0)
            pos = bas;
        else if (haut == bas)
            pos = std::min(haut + 1, dernier);
        else
            pos = cle->EltCmp(*Lit(haut, work)) <= 0 ? haut : std::min(haut + 1, dernier);
    }
    Lit(pos, work);
    avantOuEgal = *cle <= *work;
    if (egal)
        *egal = *cle == *work;
}

// ---------------------------------------------------------------------------------------------
// Changes

void TTableTV::AggrandiTableIndex()
{
    if (capacite_ > nbElt_)
        return;
    const int64_t nouvelle = int64_t{capacite_} + std::max({pas_, capacite_ / 2, 1});
    if (nouvelle > std::numeric_limits<int32_t>::max())
        ErreurTable(u"Erreur allocation mémoire GRA DI ATI");
    try {
        index_.resize(static_cast<size_t>(nouvelle), 0);
    } catch (const std::bad_alloc&) {
        ErreurTable(u"Erreur allocation mémoire GRA DI ATI");
    }
    capacite_ = static_cast<int32_t>(nouvelle);
}

void TTableTV::AggrandiTableChn(TEltBaseTV* elt)
{
    const int64_t besoin = elt->GetTailleMax();
    if (utilise_ + besoin < tailleTampon_)
        return;
    const int32_t moyenne = nbElt_ != 0 && utilise_ / nbElt_ != 0 ? utilise_ / nbElt_ : tailleMoyenne_;
    const int64_t pas = std::max<int64_t>(int64_t{std::max(pas_, capacite_ / 2)} * moyenne, 1);
    // As many steps as it takes for the free room to pass the element's bound.
    const int64_t manque = utilise_ + besoin - tailleTampon_ + 1;
    const int64_t nouvelle = tailleTampon_ + (manque + pas - 1) / pas * pas;
    if (nouvelle > kTailleMax)
        ErreurTable(u"Erreur allocation mémoire ATC");
    RedimensionneTampon(static_cast<int32_t>(nouvelle));
}

void TTableTV::RedimensionneTampon(int32_t taille)
{
    try {
        tampon_.resize(static_cast<size_t>(taille) + kGarde, '\0');
    } catch (const std::bad_alloc&) {
        ErreurTable(u"Erreur allocation mémoire ATC");
    }
    tailleTampon_ = taille;
}

int32_t TTableTV::EcritALaFin(TEltBaseTV* elt)
{
    AggrandiTableChn(elt);
    const int32_t position = utilise_;
    elt->SetPosition(position);
    char* fin = elt->Ecrit(Tampon() + position);
    utilise_ = static_cast<int32_t>(fin - Tampon());
    return position;
}

int32_t TTableTV::Ajoute(TEltBaseTV* elt)
{
    AggrandiTableIndex();
    index_[static_cast<size_t>(nbElt_)] = EcritALaFin(elt);
    return nbElt_++;
}

void TTableTV::RemonteEntree(int32_t n, int32_t i)
{
    const int32_t entree = index_[static_cast<size_t>(n)];
    std::move_backward(index_.begin() + i, index_.begin() + n, index_.begin() + n + 1);
    index_[static_cast<size_t>(i)] = entree;
}

int32_t TTableTV::AjouteClasse(TEltBaseTV* elt, TEltBaseTV* work, const TNotificationDeplacement& notification)
{
    const int32_t n = Ajoute(elt);
    if (n == 0)
        return 0;
    int32_t pos = 0;
    bool avantOuEgal = false;
    RechercheDichotomiqueApprochee(n - 1, pos, avantOuEgal, elt, work, nullptr);
    if (!avantOuEgal || pos == n)
        return n;
    if (notification)
        notification(n - 1, pos - 1, false);
    RemonteEntree(n, pos);
    return pos;
}

int32_t TTableTV::Insere(int32_t i, TEltBaseTV* elt, const TNotificationDeplacement& notification)
{
    const int32_t n = Ajoute(elt);
    if (n == 0 || i < 0 || i > n)
        return 0;
    if (i == n)
        return i;
    if (notification)
        notification(n - 1, i - 1, false);
    RemonteEntree(n, i);
    return i;
}

int32_t TTableTV::Change(int32_t i, TEltBaseTV* work, TEltBaseTV* elt)
{
    if (!Valide(i))
        return -1;
    const int32_t position = index_[static_cast<size_t>(i)];
    const int32_t ancienne = work->Lit(Tampon(), position);
    if (ancienne >= elt->GetTaille()) {
        elt->SetPosition(position);
        elt->Ecrit(Tampon() + position);
        return i;
    }
    AggrandiTableIndex();
    index_[static_cast<size_t>(i)] = EcritALaFin(elt);
    return i;
}

int32_t TTableTV::ChangeClasse(int32_t i, TEltBaseTV* elt, TEltBaseTV* work, const TNotificationDeplacement& notification)
{
    if (!Valide(i))
        return -1;
    int32_t pos = 0;
    bool avantOuEgal = false;
    RechercheDichotomiqueApprochee(-1, pos, avantOuEgal, elt, work, nullptr);
    if (nbElt_ <= 1 || pos == i)
        return Change(i, work, elt);
    const int32_t d = i < pos ? 1 : -1;
    if (notification)
        notification(i + d, pos + d, false);
    int32_t fin = i < pos ? pos : pos - 1;
    if (!avantOuEgal)
        fin += 1;
    const int32_t entree = index_[static_cast<size_t>(i)];
    for (int32_t j = i + d; j != fin; j += d)
        index_[static_cast<size_t>(j - d)] = index_[static_cast<size_t>(j)];
    const int32_t k = fin - d;
    index_[static_cast<size_t>(k)] = entree;
    return Change(k, work, elt);
}

void TTableTV::Supprime(int32_t i, TEltBaseTV* filler)
{
    if (!Valide(i))
        return;
    // The removed bytes end where the next live element begins, or at the used bytes; another
    // entry on the same bytes keeps them.
    const int32_t debut = index_[static_cast<size_t>(i)];
    int32_t limite = utilise_;
    bool partage = false;
    for (int32_t j = 0; j < nbElt_; ++j) {
        const int32_t o = index_[static_cast<size_t>(j)];
        if (j != i && o == debut)
            partage = true;
        else if (o > debut)
            limite = std::min(limite, o);
    }
    if (filler && !partage && filler->GetTaille() <= limite - debut)
        filler->Ecrit(Tampon() + debut);
    std::move(index_.begin() + i + 1, index_.begin() + nbElt_, index_.begin() + i);
    --nbElt_;
    index_[static_cast<size_t>(nbElt_)] = 0;
}

void TTableTV::Echange(int32_t i, int32_t j)
{
    if (Valide(i) && Valide(j))
        std::swap(index_[static_cast<size_t>(i)], index_[static_cast<size_t>(j)]);
}

void TTableTV::ChangePtr(int32_t i, const TEltBaseTV* elt)
{
    if (Valide(i) && elt->Position() >= 0 && elt->Position() <= utilise_)
        index_[static_cast<size_t>(i)] = elt->Position();
}

void TTableTV::Raz()
{
    nbElt_ = 0;
    utilise_ = 0;
}

void TTableTV::ReorganiseTableChn(TEltBaseTV* work)
{
    std::vector<char> nouveau;
    try {
        nouveau.assign(tampon_.size(), '\0');
    } catch (const std::bad_alloc&) {
        ErreurTable(u"Erreur allocation mémoire GL DC RTC");
    }
    int32_t decalage = 0;
    for (int32_t i = 0; i < nbElt_; ++i) {
        Lit(i, work);
        // Entries sharing bytes are written once each, which may need more than the old buffer.
        const int64_t fin = int64_t{decalage} + work->GetTaille();
        if (fin > tailleTampon_) {
            if (fin > kTailleMax)
                ErreurTable(u"Erreur allocation mémoire GL DC RTC");
            nouveau.resize(static_cast<size_t>(fin) + kGarde, '\0');
            tailleTampon_ = static_cast<int32_t>(fin);
        }
        work->SetPosition(decalage);
        char* suite = work->Ecrit(nouveau.data() + decalage);
        index_[static_cast<size_t>(i)] = decalage;
        decalage = static_cast<int32_t>(suite - nouveau.data());
    }
    tampon_.swap(nouveau);
    utilise_ = decalage;
}

// ---------------------------------------------------------------------------------------------
// Sorting

void TTableTV::Classement(TEltBaseTV* a, TEltBaseTV* b, TProgress* progression)
{
    TriShell(0, nbElt_ - 1, a, b, progression);
}

bool TTableTV::TriShell(int32_t premier, int32_t dernier, TEltBaseTV* a, TEltBaseTV* b, TProgress* progression)
{
    if (progression)
        progression->SetPosition(0);
    int32_t h = 1;
    int32_t passes = 1;
    while (h < (dernier - premier + 1) / 9) {
        h = 3 * h + 1;
        ++passes;
    }
    auto entree = [this](int32_t i) -> int32_t& { return index_[static_cast<size_t>(i)]; };
    int32_t k = 1;
    do {
        for (int32_t c = premier; c <= std::max(premier, h); ++c) {
            for (int32_t j = c + h; j <= dernier; j += h) {
                Lit(j, a);
                int32_t m = j - h;
                bool arrete = false;
                while (m >= c + h) {
                    Lit(m, b);
                    if (!(*a < *b)) {
                        arrete = true;
                        break;
                    }
                    entree(m + h) = b->Position();
                    m -= h;
                }
                // The head of the chain is compared only when the walk reached it, so that a
                // comparison that is not a strict order never drops an entry.
                if (!arrete && m == c && *a < *Lit(c, b)) {
                    entree(c + h) = b->Position();
                    m = c - h;
                }
                entree(m + h) = a->Position();
            }
        }
        h /= 3;
        if (progression)
            progression->SetPosition(k * 100 / passes);
        ++k;
    } while (h != 0);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Streaming

void TTableTV::Sauvegarde(opstream& os) const
{
    os.writeWord32(static_cast<uint32_t>(nbElt_));
    os.writeWord32(static_cast<uint32_t>(capacite_));
    os.writeWord32(static_cast<uint32_t>(nbInitial_));
    os.writeWord32(static_cast<uint32_t>(utilise_));
    os.writeWord32(static_cast<uint32_t>(tailleTampon_));
    os.writeWord32(static_cast<uint32_t>(tailleMoyenne_));
    for (int32_t i = 0; i < nbElt_; ++i)
        os.writeWord32(static_cast<uint32_t>(index_[static_cast<size_t>(i)]));
    for (int32_t fait = 0; fait < utilise_; fait += kMorceau)
        os.writeBytes(tampon_.data() + fait, static_cast<size_t>(std::min(kMorceau, utilise_ - fait)));
    os.writeWord32(static_cast<uint32_t>(pas_));
}

void TTableTV::Restauration(ipstream& is, uint32_t version)
{
    const auto lu = [&is] { return static_cast<int32_t>(is.readWord32()); };
    const int32_t nbElt = lu();
    const int32_t capacite = lu();
    const int32_t nbInitial = lu();
    const int32_t utilise = lu();
    const int32_t tailleTampon = lu();
    const int32_t tailleMoyenne = lu();
    const bool coherent = nbElt >= 0 && capacite >= nbElt && utilise >= 0 && tailleTampon >= utilise &&
                          int64_t{capacite} - nbElt <= std::max<int64_t>(nbElt, kMargeIndex) &&
                          int64_t{tailleTampon} - utilise <= std::max<int64_t>(utilise, kMargeTampon) &&
                          tailleTampon <= kTailleMax;
    if (!is.good() || !coherent) {
        is.setstate(pstream::failbit);
        return;
    }
    // The data is gathered as it arrives, so that a stored count larger than the stream never
    // allocates more than the stream holds.
    std::vector<int32_t> index;
    for (int32_t i = 0; i < nbElt && is.good(); ++i) {
        const int32_t position = lu();
        if (position < 0 || position > utilise)
            is.setstate(pstream::failbit);
        index.push_back(position);
    }
    std::vector<char> tampon;
    for (int32_t fait = 0; fait < utilise && is.good(); fait += kMorceau) {
        const size_t morceau = static_cast<size_t>(std::min(kMorceau, utilise - fait));
        tampon.resize(tampon.size() + morceau);
        is.readBytes(tampon.data() + fait, morceau);
    }
    int32_t pas = kPasVersion1;
    if (version >= 2)
        pas = std::clamp(lu(), 1, kPasMaxLu);
    if (!is.good()) {
        is.setstate(pstream::failbit);
        return;
    }
    index.resize(static_cast<size_t>(capacite), 0);
    tampon.resize(static_cast<size_t>(tailleTampon) + kGarde, '\0');
    nbElt_ = nbElt;
    capacite_ = capacite;
    nbInitial_ = nbInitial;
    utilise_ = utilise;
    tailleTampon_ = tailleTampon;
    tailleMoyenne_ = TailleMoyenneBornee(tailleMoyenne, pas, capacite, utilise);
    pas_ = pas;
    index_.swap(index);
    tampon_.swap(tampon);
}

opstream& operator<<(opstream& os, const TTableTV& table)
{
    os.writeRef(table);
    return os;
}

opstream& operator<<(opstream& os, const TTableTV* table)
{
    os.writePtr(table);
    return os;
}

ipstream& operator>>(ipstream& is, TTableTV& table)
{
    is.readRef(table);
    return is;
}

ipstream& operator>>(ipstream& is, std::unique_ptr<TTableTV>& table)
{
    table = is.readPtr<TTableTV>();
    return is;
}
