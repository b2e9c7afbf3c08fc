// File names checked, numbered paths and temporary files made, MD5 digests of texts and files.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"
#include "ustrel/systeme/Bo_disk.h"

#include "platform/Codepage.h"
#include "platform/Collation.h"
#include "platform/Exceptions.h"
#include "platform/Folders.h"
#include "platform/Streams.h"

#include <QByteArray>
#include <QFileInfo>
#include <QTemporaryFile>

#include <string_view>

using namespace bo_chn1;

namespace {

constexpr std::string_view kRefusesNomSansExtension = "*+,./:\\";
constexpr std::u16string_view kInterditsNomFichier = u"\\/:*?\"<>|";

// Where the extension of the path's last component begins (the position of its dot, from 1), or
// 0 when that component has none.
int DebutExtension(const AnsiString& path)
{
    const int dernier = path.LastDelimiter("/\\:.");
    return dernier > 0 && path[dernier] == '.' ? dernier : 0;
}

bool FichierExistant(const AnsiString& path)
{
    return QFileInfo::exists(ToUnicode(path));
}

UnicodeString Hexadecimal(const md5_byte_t (&digest)[16])
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), sizeof digest).toHex());
}

}  // namespace

int NomFichierIncorrect(const char* name)
{
    const std::string_view nom = VueZ(name);
    if (nom.empty())
        return -3;
    return nom.find_first_of(kRefusesNomSansExtension) == std::string_view::npos ? 0 : -1;
}

bool NomFichierCorrect(UnicodeString& name)
{
    name = name.Trim();
    return !name.IsEmpty() && VueU(name).find_first_of(kInterditsNomFichier) == std::u16string_view::npos;
}

// The prefix cannot lead the file out of the temporary folder: separators and dots become "_".
AnsiString GetTempFileNameA(const char* prefix)
{
    UnicodeString debut = ToUnicode(AnsiString(VueZ(prefix).substr(0, 3)));
    for (QChar& c : debut.q())
        if (kInterditsNomFichier.find(c.unicode()) != std::u16string_view::npos || c == u'.')
            c = u'_';
    QTemporaryFile fichier(TempFolder() + u"/" + debut + u"XXXXXX.tmp");
    fichier.setAutoRemove(false);
    if (!fichier.open())
        return AnsiString();
    const UnicodeString nom = fichier.fileName();
    if (!IsAnsiRepresentable(nom)) {
        fichier.remove();
        return AnsiString();
    }
    return ToAnsi(nom);
}

AnsiString GetPathFileIndex(const AnsiString& path, int number)
{
    const int point = DebutExtension(path);
    const AnsiString racine = point ? path.SubString(1, point - 1) : path;
    const AnsiString extension = point ? path.SubString(point, path.Length() - point + 1) : AnsiString();
    return racine + " (" + IntToStr(number) + ")" + extension;
}

AnsiString GetUniquePathFile(const AnsiString& path, int& number, const UnicodeString& keptPath)
{
    if (number == 0 && !FichierExistant(path))
        return path;
    int i = number > 0 ? number : 1;
    const UnicodeString garde = AnsiUpperCase(keptPath);
    AnsiString candidat = GetPathFileIndex(path, i);
    while (FichierExistant(candidat) && (keptPath.IsEmpty() || AnsiUpperCase(ToUnicode(candidat)) != garde))
        candidat = GetPathFileIndex(path, ++i);
    number = i;
    return candidat;
}

// UTF-8, so that a path or an address hashes alike on every machine and keeps every letter apart.
UnicodeString CalculateMD5(const UnicodeString& text)
{
    const std::string octets = ToUtf8(text);
    md5_state_t etat;
    md5_init(&etat);
    md5_append(&etat, reinterpret_cast<const md5_byte_t*>(octets.data()), static_cast<int>(octets.size()));
    md5_byte_t digest[16];
    md5_finish(&etat, digest);
    return Hexadecimal(digest);
}

UnicodeString CalculateMD5File(const UnicodeString& fileName)
{
    TFileStream fichier(fileName, fmOpenRead | fmShareDenyWrite);
    const int64_t taille = fichier.Size();
    int64_t total = 0;
    md5_state_t etat;
    md5_init(&etat);
    char morceau[65536];
    for (int64_t lus; (lus = fichier.Read(morceau, sizeof morceau)) > 0; total += lus)
        md5_append(&etat, reinterpret_cast<const md5_byte_t*>(morceau), static_cast<int>(lus));
    md5_byte_t digest[16];
    md5_finish(&etat, digest);
    // A digest of part of the file would pass for the file's own.
    if (total < taille)
        throw EReadError(u"Erreur de lecture du flux");
    return Hexadecimal(digest);
}
