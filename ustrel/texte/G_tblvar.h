#pragma once
// TTableTV: a table of elements whose encodings differ in size. The encodings lie one after the
// other in one byte buffer and an index of 32-bit offsets places element i. Elements are work
// objects of classes derived from TEltBaseTV, owned by the caller: the table decodes element i
// into a work element and encodes a filled element into its buffer, and keeps no reference to
// either. Sorting, sorted insertion and removal move index entries only; element bytes move only
// when the buffer is compacted (ReorganiseTableChn). Bytes left by a replacement or a removal stay
// as dead bytes until then.
//
// A table belongs to one thread. Errors raise Exception with the table's French texts.
//
// Streamed as the class "TTableTV", version 2: element count, index capacity, initial count, used
// bytes, buffer size, mean element size, the first element-count offsets, the first used-bytes
// bytes of the buffer, the growth step (version 2 only), all little-endian 32-bit words. Reading
// checks these against each other and fails the stream (failbit) on any inconsistency, leaving an
// empty table; a damaged stream never yields a table whose offsets point outside its buffer.

#include "platform/PersistStream.h"
#include "ustrel/texte/Zz.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TProgress;

class TEltBaseTV : public virtual TStreamableBase {
public:
    ~TEltBaseTV() override = default;

    // Writes the encoding at p; returns the address just past it.
    virtual char* Ecrit(char* p) = 0;
    // Decodes the element at buffer + pos; returns the bytes consumed. Derived versions call this
    // first: it records pos as the element's position and consumes nothing.
    virtual int32_t Lit(char* buffer, int32_t pos);
    // The exact size of the current encoding.
    virtual int32_t GetTaille() = 0;
    // A bound such that any encoding of at most GetTailleMax() + 1 bytes fits once the table has
    // made room.
    virtual int32_t GetTailleMax() = 0;
    // Negative, 0 or positive.
    virtual int EltCmp(const TEltBaseTV& autre) const = 0;

    bool operator<(const TEltBaseTV& autre) const { return EltCmp(autre) < 0; }
    bool operator<=(const TEltBaseTV& autre) const { return EltCmp(autre) <= 0; }
    bool operator==(const TEltBaseTV& autre) const { return EltCmp(autre) == 0; }
    bool operator!=(const TEltBaseTV& autre) const { return EltCmp(autre) != 0; }

    // Offset of the element in the buffer of the table it was last read from or appended to.
    int32_t Position() const { return position_; }
    void SetPosition(int32_t position) { position_ = position; }

private:
    int32_t position_ = 0;
};

// Encoding of element fields. Each routine advances the position past what it wrote or read.
void EcritCar(char c, char*& p);
void LitCar(char& c, char*& p);
// n raw bytes; numbers little-endian.
void EcritMemoire(const void* donnees, int n, char*& p);
void LitMemoire(void* donnees, int n, char*& p);
void EcritEntier(int32_t valeur, char*& p);
int32_t LitEntier(char*& p);
// The 36-byte value image of a ZZ. An image that holds neither a number nor the maximum-Sosa
// marker reads as 0.
void EcritZZ(const ZZ& a, char*& p);
void LitZZ(ZZ& a, char*& p);
// The bytes of the text, then a zero byte; null is the zero byte alone.
void EcritChn(const char* texte, char*& p);
// Copies up to the stored zero or max bytes (-1: no limit) and ends dest with a zero (dest holds
// max + 1 bytes); p lands past the stored zero in any case.
void LitChn(char* dest, char*& p, int max);
// UTF-8 of the first max characters at most (never half a surrogate pair), then a zero byte.
void EcritChn(const char16_t* texte, char*& p, int max);
// The stored UTF-8 text decoded, cut to max code units (never half a surrogate pair), with its
// terminator (dest holds max + 1 units); p lands past the stored zero.
void LitChn(char16_t* dest, char*& p, int max);
// Bytes of the text's UTF-8 encoding, without the zero byte.
int32_t GetTailleChn(const char16_t* texte);

// Called once before index entries move, with the values each operation documents and false.
using TNotificationDeplacement = std::function<void(int, int, bool)>;

class TTableTV : public virtual TStreamableBase {
public:
    // Initial count and mean size of at least 1.
    TTableTV(int32_t nbInitial, int32_t pas, int32_t tailleMoyenne);
    explicit TTableTV(const TTableTV* source);
    explicit TTableTV(TStreamableInit);
    ~TTableTV() override = default;
    TTableTV(const TTableTV&) = delete;
    TTableTV& operator=(const TTableTV&) = delete;

    // Allocates both blocks, zero-filled; returns the byte size of the index.
    int32_t CreateTable();

    int32_t GetNbElt() const { return nbElt_; }
    int32_t GetTailleUtilisee() const { return utilise_; }
    int32_t GetCapaciteIndex() const { return capacite_; }
    int32_t GetTailleTampon() const { return tailleTampon_; }
    int32_t GetPas() const { return pas_; }

    // i at or above the index capacity raises "Indice alloc erreur : i capacity"; a negative i
    // reads nothing. Returns work.
    TEltBaseTV* Lit(int32_t i, TEltBaseTV* work) const;
    // Binary search among start to count - 1; -1 when absent (approx: the place of the key, the
    // last index when it is above every element). work holds the element returned.
    int32_t RechercheDicoth(TEltBaseTV* work, const TEltBaseTV* cle, bool approx, int32_t debut) const;
    // Place of the key among 0 to last (-1: all). Leaves the outputs alone on an empty table.
    void RechercheDichotomiqueApprochee(int32_t dernier, int32_t& pos, bool& avantOuEgal, const TEltBaseTV* cle,
                                        TEltBaseTV* work, bool* egal) const;

    int32_t Ajoute(TEltBaseTV* elt);
    int32_t AjouteClasse(TEltBaseTV* elt, TEltBaseTV* work, const TNotificationDeplacement& notification = {});
    // Returns i, or 0 when i was refused (the element then stays last).
    int32_t Insere(int32_t i, TEltBaseTV* elt, const TNotificationDeplacement& notification = {});
    // The operations below ignore an index outside the elements (Change and ChangeClasse then
    // return -1).
    int32_t Change(int32_t i, TEltBaseTV* work, TEltBaseTV* elt);
    int32_t ChangeClasse(int32_t i, TEltBaseTV* elt, TEltBaseTV* work, const TNotificationDeplacement& notification = {});
    // The filler is written over the removed bytes only when it fits in them.
    void Supprime(int32_t i, TEltBaseTV* filler);
    void Echange(int32_t i, int32_t j);
    // Entry i takes the position of elt, read from or appended to this table.
    void ChangePtr(int32_t i, const TEltBaseTV* elt);
    // Empty again; the blocks keep their size and content.
    void Raz();
    void AggrandiTableIndex();
    void AggrandiTableChn(TEltBaseTV* elt);
    void ReorganiseTableChn(TEltBaseTV* work);
    // a and b: two work elements of the table's element class. The progress, when given, goes
    // from 0 to 100 pass by pass.
    void Classement(TEltBaseTV* a, TEltBaseTV* b, TProgress* progression);
    bool TriShell(int32_t premier, int32_t dernier, TEltBaseTV* a, TEltBaseTV* b, TProgress* progression);

    static const TStreamableClass Streamer;

protected:
    void Sauvegarde(opstream& os) const;
    void Restauration(ipstream& is, uint32_t version);

private:
    char* Tampon() const { return const_cast<char*>(tampon_.data()); }
    bool Valide(int32_t i) const { return i >= 0 && i < nbElt_; }
    // Makes room and writes elt at the end of the used bytes; returns its offset.
    int32_t EcritALaFin(TEltBaseTV* elt);
    // Moves entry n to i, entries i to n - 1 one place up.
    void RemonteEntree(int32_t n, int32_t i);
    void RedimensionneTampon(int32_t taille);

    int32_t nbInitial_ = 0;
    int32_t pas_ = 0;
    int32_t nbElt_ = 0;
    int32_t utilise_ = 0;
    int32_t tailleMoyenne_ = 0;
    int32_t capacite_ = 0;
    std::vector<int32_t> index_;
    int32_t tailleTampon_ = 0;
    // tailleTampon_ bytes, then a guard of zeros that no write reaches, so that decoding a damaged
    // element stops in it.
    std::vector<char> tampon_;
};

// A table as an object of the stream: by reference, or by pointer (null allowed; reading gives a
// new table or null).
opstream& operator<<(opstream& os, const TTableTV& table);
opstream& operator<<(opstream& os, const TTableTV* table);
ipstream& operator>>(ipstream& is, TTableTV& table);
ipstream& operator>>(ipstream& is, std::unique_ptr<TTableTV>& table);
