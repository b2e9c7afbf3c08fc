#pragma once
// Helpers of the tests of ZZ and of the functions built on it.

#include "platform/Exceptions.h"

#include <string>

// "EMathError: text", "Exception: text" (a general exception that is not a math error) or what
// happened instead.
template <class F>
std::string Erreur(F&& f)
{
    try {
        f();
    } catch (const EMathError& e) {
        return std::string("EMathError: ") + e.what();
    } catch (const Exception& e) {
        return std::string("Exception: ") + e.what();
    }
    return "aucune exception";
}

inline const char* const kCapacite = "EMathError: internal error: can't grow this verylong";
