// The general log.

#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Bo_disk_Interne.h"

#include "platform/Codepage.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QFile>

#include <mutex>

using namespace bo_disk;

bool IsLogCategoryOn(const UnicodeString& category, const QStringList& arguments)
{
    if (category.IsEmpty()) return true;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments[i] == category.q()) return true;
    return false;
}

UnicodeString DefaultLogFile()
{
    return AppDataFolder() + u"/2027/LogGeneral" + UnicodeString::IntToStr(QCoreApplication::applicationPid())
         + u".log";
}

void AddLog(const UnicodeString& text, const UnicodeString& fileName, const UnicodeString& category)
{
    static std::mutex ecriture;
    try {
        if (!category.IsEmpty() && !IsLogCategoryOn(category, QCoreApplication::arguments())) return;
        const UnicodeString fichier = fileName.IsEmpty() ? DefaultLogFile() : fileName;
        const std::string ligne =
            ToUtf8(FormatDateTime(u"d mmmm yyyy hh:mm:ss.zzz", Now()) + u" : " + text + u"\r\n");
        const std::lock_guard<std::mutex> verrou(ecriture);
        CreeDossiers(DossierDe(fichier));
        QFile log(fichier);
        if (log.open(QIODevice::WriteOnly | QIODevice::Append))
            log.write(ligne.data(), static_cast<qint64>(ligne.size()));
    } catch (...) {
        // Logging is a witness: it never stops the work it reports on.
    }
}
