// The information table: named values of the genealogy (version marks, flags of one-time
// upgrades, dates, folders, tokens), one row per key.

#include "corvane/bdd/ModuleBDD.h"

#include "corvane/fichier/Gest_fic.h"
#include "platform/Codepage.h"

#include <sqlite3.h>

void TModuleBDD::MAJInfoChps(const AnsiString& key, const AnsiString& value)
{
    TACRTable& t = ACRTableInformations;
    if (!t.Active())
        t.Open();
    t.SetIndexName(QStringLiteral("ParChamps"));
    if (t.FindKey({ToUnicode(key).q()}))
        EditInTable(t);
    else
        InsertInTable(t);
    t.FieldByName(QStringLiteral("Champs")).SetAsAnsiString(key);
    t.FieldByName(QStringLiteral("Donnees")).SetAsAnsiString(value);
    PostInTable(t);
}

AnsiString TModuleBDD::GetInfoChps(const AnsiString& key)
{
    TACRTable& t = ACRTableInformations;
    if (!t.Active())
        t.Open();
    if (t.State() == TACRState::Edit || t.State() == TACRState::Insert)
        t.Cancel();
    t.SetIndexName(QStringLiteral("ParChamps"));
    if (t.FindKey({ToUnicode(key).q()}))
        return t.FieldByName(QStringLiteral("Donnees")).AsAnsiString();
    return "0";
}

void TModuleBDD::MAJTabInformation() { MAJInfoChps("Vers", AnsiString(sqlite3_libversion())); }

AnsiString TModuleBDD::GetVersionBDD() { return GetInfoChps("Vers"); }

void TModuleBDD::InitFieldCopy()
{
    if (GetInfoChps("Version-G") == AnsiString("2021.3.7"))
        return;
    if (!(GetInfoChps("LAST_DATE_CONTROL_IMG") == AnsiString("0")) && Owner && Owner->ModeImport == 1)
        Owner->ModeImport = 5;
    MAJInfoChps("Version-G", "2021.3.7");
}
