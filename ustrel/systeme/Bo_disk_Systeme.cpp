// Small system queries and the settings of the count of recently modified persons.

#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Bo_disk_Interne.h"

#include "platform/Collation.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QWidget>

#include <unistd.h>

using namespace bo_disk;

namespace {

const char16_t* const kSection = u"Personne_Modif";

// The program file of a running process, or empty when it cannot be read (another user's).
QString ProgrammeDuProcessus(const QString& pid)
{
    const QString lien = QFile::symLinkTarget(QStringLiteral("/proc/") + pid + QStringLiteral("/exe"));
    if (!lien.isEmpty()) return lien;
    QFile ligne(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
    if (!ligne.open(QIODevice::ReadOnly)) return {};
    return QFile::decodeName(ligne.readAll().split('\0').value(0));
}

} // namespace

UnicodeString GetFileVersionExe(const UnicodeString&) { return UnicodeString(); }

TDateTime GetDateExeGenea() { return GetTimeModified(QCoreApplication::applicationFilePath()); }

int NbProcess(const UnicodeString& program)
{
    const UnicodeString nom = AnsiUpperCase(NomFichier(program));
    const QString moi = QString::number(::getpid());
    int nombre = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numero = false;
        pid.toInt(&numero);
        if (!numero || pid == moi) continue;
        const QString programme = ProgrammeDuProcessus(pid);
        if (!programme.isEmpty() && AnsiUpperCase(NomFichier(programme)) == nom) ++nombre;
    }
    return nombre;
}

int64_t MemoryUsedByProgram() { return 0; }

UnicodeString FindNubarelleMap()
{
    try {
        TRegistry registre(KEY_READ);
        registre.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!registre.OpenKeyReadOnly(NubarelleSettingsKey)) return UnicodeString();
        const UnicodeString identifiant = registre.ReadString(NubarelleSetupIdValue);
        if (identifiant.IsEmpty()) return UnicodeString();
        registre.CloseKey();
        if (!registre.OpenKeyReadOnly(UnicodeString(u"\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\")
                                      + identifiant + u"_is1"))
            return UnicodeString();
        return registre.ReadString(u"Inno Setup: App Path");
    } catch (...) {
        return UnicodeString();
    }
}

void GetParamSearchPersEdit(TSearchPersEdit* settings)
{
    const UnicodeString fichier = settings->Folder + u"searchpers.ini";
    if (!FichierExiste(fichier)) {
        settings->Activate = 1;
        settings->PersAdd = true;
        settings->PersEdit = true;
        settings->Periode = 1;
        settings->LastSearch = 0;
        return;
    }
    TIniFile ini(fichier);
    settings->Activate = ini.ReadBool(kSection, u"Activate", true) ? 1 : 0;
    settings->PersAdd = ini.ReadBool(kSection, u"Pers_Add", true);
    settings->PersEdit = ini.ReadBool(kSection, u"Pers_Edit", true);
    settings->Periode = ini.ReadInteger(kSection, u"Periode", 1);
    settings->LastSearch = ini.ReadDateTime(kSection, u"Last_search", 0);
}

void SetParamSearchPersEdit(const TSearchPersEdit* settings)
{
    TIniFile ini(settings->Folder + u"searchpers.ini");
    ini.WriteBool(kSection, u"Activate", settings->Activate != 0);
    ini.WriteBool(kSection, u"Pers_Add", settings->PersAdd);
    ini.WriteBool(kSection, u"Pers_Edit", settings->PersEdit);
    ini.WriteInteger(kSection, u"Periode", settings->Periode);
    ini.WriteDateTime(kSection, u"Last_search", settings->LastSearch);
}

void RealignChilds(QObject* owner)
{
    if (owner == nullptr) return;
    for (QObject* enfant : owner->children()) {
        if (auto* fenetre = qobject_cast<QWidget*>(enfant); fenetre != nullptr && fenetre->layout() != nullptr) {
            fenetre->layout()->invalidate();
            fenetre->layout()->activate();
        }
        RealignChilds(enfant);
    }
}

UnicodeString GetSerialNumberCertificat(const UnicodeString&) { return UnicodeString(); }
