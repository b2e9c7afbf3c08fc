#include "platform/IniFile.h"

#include "platform/Codepage.h"
#include "platform/Collation.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/StringList.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

// The file as lines, with what is needed to write it back the way it was.
class TIniLines {
public:
    bool byteOrderMark = false;
    QString lineEnd = QStringLiteral("\r\n");

    static TIniLines Load(const QString& path)
    {
        TIniLines ini;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return ini;
        QByteArray data = file.readAll();
        ini.byteOrderMark = data.startsWith("\xEF\xBB\xBF");
        if (ini.byteOrderMark) data.remove(0, 3);
        if (!data.contains("\r\n") && data.contains('\n')) ini.lineEnd = QStringLiteral("\n");
        const bool utf8 = ini.byteOrderMark || QUtf8StringView(data).isValidUtf8();
        for (const QByteArray& line : SplitLines(data)) {
            if (!utf8) {
                ini.Insert(ini.Text().size(), ToUnicode(AnsiString(line.toStdString())));
                continue;
            }
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            ini.Insert(ini.Text().size(), decoder(line));
            // A line the mark wrongly vouches for is kept as it came, to be written back unchanged.
            if (decoder.hasError()) ini.undecoded_.back() = line;
        }
        return ini;
    }

    bool Save(const QString& path) const
    {
        QByteArray data;
        if (byteOrderMark) data = "\xEF\xBB\xBF";
        const QByteArray end = lineEnd.toUtf8();
        for (qsizetype i = 0; i < lines.size(); ++i) data += (undecoded_[i].isNull() ? lines[i].toUtf8() : undecoded_[i]) + end;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write(data);
        return file.commit();
    }

    const QStringList& Text() const { return lines; }

    // Every change of the lines goes through these, so that a line changed is written anew.
    void Insert(qsizetype at, const QString& line)
    {
        lines.insert(at, line);
        undecoded_.insert(at, QByteArray());
    }
    void Replace(qsizetype at, const QString& line)
    {
        lines[at] = line;
        undecoded_[at] = QByteArray();
    }
    void Remove(qsizetype at, qsizetype count = 1)
    {
        lines.remove(at, count);
        undecoded_.remove(at, count);
    }

    static bool SameName(const QString& a, const QString& b) { return AnsiUpperCase(UnicodeString(a)) == AnsiUpperCase(UnicodeString(b)); }

    static bool IsHeader(const QString& line, QString& name)
    {
        const QString t = line.trimmed();
        if (!t.startsWith(u'[')) return false;
        const qsizetype close = t.indexOf(u']');
        name = t.mid(1, close < 0 ? -1 : close - 1).trimmed();
        return true;
    }

    static bool IsKey(const QString& line, QString& name, QString& value)
    {
        const QString t = line.trimmed();
        if (t.isEmpty() || t[0] == u';' || t[0] == u'#' || t[0] == u'[') return false;
        const qsizetype equal = t.indexOf(u'=');
        if (equal < 0) return false;
        name = t.left(equal).trimmed();
        value = t.mid(equal + 1).trimmed();
        if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'') && value.back() == value[0]) value = value.mid(1, value.size() - 2);
        return true;
    }

    // Index of the first header of the section, -1 when there is none.
    int Header(const QString& section) const
    {
        QString name;
        for (int i = 0; i < lines.size(); ++i)
            if (IsHeader(lines[i], name) && SameName(name, section)) return i;
        return -1;
    }

    // Index of the line after the section that starts at header.
    int End(int header) const
    {
        QString name;
        int i = header + 1;
        while (i < lines.size() && !IsHeader(lines[i], name)) ++i;
        return i;
    }

    // Runs visit(index, name, value) on each key line of the section, until it returns true.
    template <typename Visit>
    void ForEachKey(const QString& section, Visit visit) const
    {
        const int header = Header(section);
        if (header < 0) return;
        QString name, value;
        for (int i = header + 1, end = End(header); i < end; ++i)
            if (IsKey(lines[i], name, value) && visit(i, name, value)) return;
    }

    // Index of the key's first line in the section, -1 when there is none.
    int Key(const QString& section, const QString& ident, QString* name = nullptr, QString* value = nullptr) const
    {
        int found = -1;
        ForEachKey(section, [&](int i, const QString& n, const QString& v) {
            if (!SameName(n, ident)) return false;
            found = i;
            if (name) *name = n;
            if (value) *value = v;
            return true;
        });
        return found;
    }

private:
    QStringList lines;
    // The bytes of each line that is not UTF-8 in a file marked as such; null for the others.
    QList<QByteArray> undecoded_;

    // At "\r\n", "\n" or "\r", without the end of the last line.
    static QList<QByteArray> SplitLines(const QByteArray& data)
    {
        QList<QByteArray> split;
        qsizetype start = 0;
        for (qsizetype i = 0; i < data.size(); ++i) {
            if (data[i] != '\r' && data[i] != '\n') continue;
            split << data.sliced(start, i - start);
            if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (start < data.size()) split << data.sliced(start);
        return split;
    }
};

TCustomIniFile::TCustomIniFile(const UnicodeString& fileName, bool writeThrough)
    : fileName_(fileName), writeThrough_(writeThrough), lines_(std::make_unique<TIniLines>(TIniLines::Load(fileName)))
{
}

TCustomIniFile::~TCustomIniFile() = default;

TIniLines& TCustomIniFile::Lines()
{
    if (writeThrough_) *lines_ = TIniLines::Load(fileName_);
    return *lines_;
}

void TCustomIniFile::Changed()
{
    if (writeThrough_) UpdateFile();
}

void TCustomIniFile::UpdateFile()
{
    if (!lines_->Save(fileName_)) throw EIniFileException(u"Impossible d'écrire dans " + fileName_);
}

UnicodeString TCustomIniFile::ReadString(const UnicodeString& section, const UnicodeString& ident, const UnicodeString& defaultValue)
{
    QString value;
    return Lines().Key(section, ident, nullptr, &value) < 0 ? defaultValue : UnicodeString(value);
}

void TCustomIniFile::WriteString(const UnicodeString& section, const UnicodeString& ident, const UnicodeString& value)
{
    TIniLines& ini = Lines();
    QString text = value.q();
    text.replace(QRegularExpression(QStringLiteral("\r\n|\n|\r")), QStringLiteral(" "));
    QString name;
    const int header = ini.Header(section);
    const int key = ini.Key(section, ident, &name);
    if (header < 0) {
        ini.Insert(ini.Text().size(), u'[' + section.q() + u']');
        ini.Insert(ini.Text().size(), ident.q() + u'=' + text);
    } else if (key >= 0) {
        ini.Replace(key, name + u'=' + text);
    } else {
        int at = ini.End(header);
        while (at > header + 1 && ini.Text()[at - 1].trimmed().isEmpty()) --at;
        ini.Insert(at, ident.q() + u'=' + text);
    }
    Changed();
}

int TCustomIniFile::ReadInteger(const UnicodeString& section, const UnicodeString& ident, int defaultValue)
{
    const QString text = ReadString(section, ident, UnicodeString()).q();
    const bool hex = text.startsWith(u'$') || text.startsWith(u"0x", Qt::CaseInsensitive);
    if (!hex) return StrToIntDef(text, defaultValue);
    bool ok = false;
    const uint value = text.mid(text.startsWith(u'$') ? 1 : 2).toUInt(&ok, 16);
    return ok ? static_cast<int>(value) : defaultValue;
}

void TCustomIniFile::WriteInteger(const UnicodeString& section, const UnicodeString& ident, int value)
{
    WriteString(section, ident, UnicodeString::IntToStr(value));
}

bool TCustomIniFile::ReadBool(const UnicodeString& section, const UnicodeString& ident, bool defaultValue)
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const UnicodeString& section, const UnicodeString& ident, bool value)
{
    WriteString(section, ident, value ? u"1" : u"0");
}

double TCustomIniFile::ReadFloat(const UnicodeString& section, const UnicodeString& ident, double defaultValue)
{
    double value;
    return TryStrToFloat(ReadString(section, ident, UnicodeString()), value) ? value : defaultValue;
}

void TCustomIniFile::WriteFloat(const UnicodeString& section, const UnicodeString& ident, double value)
{
    WriteString(section, ident, FloatToStr(value));
}

TDateTime TCustomIniFile::ReadDateTime(const UnicodeString& section, const UnicodeString& ident, TDateTime defaultValue)
{
    TDateTime value;
    return TryStrToDateTime(ReadString(section, ident, UnicodeString()), value) ? value : defaultValue;
}

void TCustomIniFile::WriteDateTime(const UnicodeString& section, const UnicodeString& ident, TDateTime value)
{
    WriteString(section, ident, DateTimeToStr(value));
}

bool TCustomIniFile::SectionExists(const UnicodeString& section)
{
    bool any = false;
    Lines().ForEachKey(section, [&](int, const QString&, const QString&) { return any = true; });
    return any;
}

bool TCustomIniFile::ValueExists(const UnicodeString& section, const UnicodeString& ident) { return Lines().Key(section, ident) >= 0; }

namespace {

// False when a name of the list equals this one (first occurrences win); else adds it.
bool FirstOccurrence(QStringList& seen, const QString& name)
{
    if (std::any_of(seen.begin(), seen.end(), [&](const QString& s) { return TIniLines::SameName(s, name); })) return false;
    seen << name;
    return true;
}

void ListKeys(const TIniLines& ini, const UnicodeString& section, TStrings* strings, bool withValues)
{
    strings->Clear();
    QStringList seen;
    ini.ForEachKey(section, [&](int, const QString& name, const QString& value) {
        if (FirstOccurrence(seen, name)) strings->Add(withValues ? name + u'=' + value : name);
        return false;
    });
}

} // namespace

void TCustomIniFile::ReadSection(const UnicodeString& section, TStrings* strings) { ListKeys(Lines(), section, strings, false); }

void TCustomIniFile::ReadSectionValues(const UnicodeString& section, TStrings* strings) { ListKeys(Lines(), section, strings, true); }

void TCustomIniFile::ReadSections(TStrings* strings)
{
    strings->Clear();
    QStringList seen;
    QString name;
    for (const QString& line : Lines().Text())
        if (TIniLines::IsHeader(line, name) && FirstOccurrence(seen, name)) strings->Add(name);
}

void TCustomIniFile::EraseSection(const UnicodeString& section)
{
    TIniLines& ini = Lines();
    const int header = ini.Header(section);
    if (header < 0) return;
    ini.Remove(header, ini.End(header) - header);
    Changed();
}

void TCustomIniFile::DeleteKey(const UnicodeString& section, const UnicodeString& ident)
{
    TIniLines& ini = Lines();
    const int key = ini.Key(section, ident);
    if (key < 0) return;
    ini.Remove(key);
    Changed();
}
