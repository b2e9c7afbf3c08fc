#include "corvane/index/InfoFileGenea.h"

#include "platform/acr/AcrDatabase.h"
#include "platform/acr/AcrError.h"
#include "platform/acr/AcrQuery.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

struct TDisposition {
    char16_t separateur;
    const char16_t* format;
};

constexpr TDisposition kDispositions[] = {
    {u'/', u"dd/mm/yyyy"}, {u'/', u"yyyy/mm/dd"}, {u'-', u"dd-mm-yyyy"},
    {u'-', u"yyyy-mm-dd"}, {u'.', u"dd.mm.yyyy"}, {u'.', u"yyyy.mm.dd"},
};

UnicodeString NomAuHasard(const char16_t* prefixe)
{
    return UnicodeString(prefixe) + UnicodeString::IntToStr(static_cast<int>(QRandomGenerator::global()->bounded(100000)));
}

int Compte(TACRQuery& query, const QString& sql)
{
    query.SetSQL(sql);
    query.Open();
    const int count = query.Eof() ? 0 : query.Fields(0).AsInteger();
    query.Close();
    return count;
}

// The database left under its temporary name takes back its own.
void ReprendNomTemporaire(const QString& path)
{
    if (QFileInfo::exists(path))
        return;
    const QFileInfo info(path);
    const QString temporaire = info.path() + u'/' + info.completeBaseName() + QStringLiteral(".~adb");
    if (QFileInfo(temporaire).isFile())
        QFile::rename(temporaire, path);
}

}  // namespace

bool GetDateTime(const UnicodeString& text, TDateTime& value)
{
    TFormatSettings settings = FormatSettings;
    settings.TimeSeparator = u':';
    settings.ShortTimeFormat = u"hh:mm:ss";
    for (const TDisposition& d : kDispositions) {
        settings.DateSeparator = d.separateur;
        settings.ShortDateFormat = d.format;
        if (TryStrToDateTime(text, value, settings))
            return true;
    }
    value = 0;
    return false;
}

bool GetInfoFileGenea(const UnicodeString& path, TDateTime& modified, int32_t& persons)
{
    bool result = false;
    try {
        // The extension first: a database under its temporary name never takes another one.
        if (QFileInfo(path.q()).suffix().compare(QStringLiteral("adb"), Qt::CaseInsensitive) != 0)
            return false;
        ReprendNomTemporaire(path.q());
        if (!QFileInfo(path.q()).isFile())
            return false;
        TACRDatabase database(path);
        database.ReadOnly = true;
        database.SessionName = NomAuHasard(u"ses");
        database.DatabaseName = NomAuHasard(u"db");
        database.Connect();
        TACRQuery query(&database);
        int supprimees;
        try {
            supprimees = Compte(query, QStringLiteral("SELECT count(*) From PersonnesSuppr"));
        } catch (const EACRError&) {
            // Older databases mark their deleted persons only in their rows.
            supprimees = Compte(query, QStringLiteral("SELECT count(*) From Personnes where FicheSupprimee == 79"));
        }
        // The header row of the person file is no person.
        const int lignes = Compte(query, QStringLiteral("SELECT count(*) From Personnes"));
        persons = supprimees < lignes ? lignes - supprimees - 1 : 0;
        query.SetSQL(QStringLiteral("SELECT Donnees From TabInformations Where Champs = 'Date_Modif_Genea'"));
        query.Open();
        if (!query.Eof())
            result = GetDateTime(query.Fields(0).AsWideString(), modified);
        query.Close();
        if (!result && FileAge(path, modified))
            result = modified != 0;
        if (!result) {
            modified = Now();
            result = true;
        }
    } catch (const std::exception&) {
    }
    return result;
}
