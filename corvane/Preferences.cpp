// The user preferences of the product in the settings store.

#include "corvane/Preferences.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "ustrel/systeme/Baseregistre.h"

UnicodeString StringBaseReg = UnicodeString(u"Software\\VORZ\\Trovalinde2027\\");

AnsiString CleRegistrePreference() { return ToAnsi(StringBaseReg + u"Préférence Trovalinde"); }

std::unique_ptr<TRegistry> OuvreRegistrePreference(bool readOnly)
{
    try {
        auto registry = std::make_unique<TRegistry>();
        registry->SetRootKey(HKEY_CURRENT_USER);
        const UnicodeString key = ToUnicode(CleRegistrePreference());
        if (readOnly ? registry->OpenKeyReadOnly(key) : registry->OpenKey(key, true))
            return registry;
    } catch (const Exception&) {
    }
    return nullptr;
}

bool ReadValueRepare()
{
    const std::unique_ptr<TRegistry> registry = OuvreRegistrePreference(true);
    return registry && RegReadBool(*registry, UnicodeString(u"Conrole enregistrement BDD"), false);
}
