#pragma once
// The element of every value list: a value with, for a place, its code and its country; and
// its upper-case keys, through which every comparison goes first.

#include "platform/UnicodeString.h"

#include <cstdint>

class TStream;

class TEltDupWideChn {
public:
    TEltDupWideChn() = default;
    TEltDupWideChn(int32_t no, const UnicodeString& valeur, const UnicodeString& code = UnicodeString(),
                   const UnicodeString& complement = UnicodeString());
    void Raz() { *this = TEltDupWideChn(); }
    void CalcMaj();
    UnicodeString Charge() const { return Valeur; }
    bool IsFicheSupprimee() const { return Etat == 'O'; }
    // No text at all; the number and the deleted flag are not looked at.
    bool Vide() const { return Valeur.IsEmpty() && Code.IsEmpty() && Complement.IsEmpty(); }
    int EltCmp(const TEltDupWideChn& autre) const;
    int EltCmpAppro(const TEltDupWideChn& autre) const;
    bool operator<(const TEltDupWideChn& autre) const { return EltCmp(autre) < 0; }

    // Number, flag and the three texts, as the value-list files hold them; the keys are not
    // stored. An empty stored text leaves the member as it was; the keys are the caller's.
    void Sauvegarde(TStream& flux) const;
    void Restauration(TStream& flux);

    int32_t No = 0;
    char Etat = 'N';
    UnicodeString Valeur, Code, Complement;
    UnicodeString ValeurMaj, CodeMaj, ComplementMaj;
};
