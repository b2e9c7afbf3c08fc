#pragma once
// INI files with Windows' rules, read and written by us line by line:
// - "[section]" headers and "key=value" lines; names compare without case (locale-aware, as
//   Windows does) and keep their spelling; blanks around names and values are dropped, and so
//   are quotes around a whole value; lines starting with ';' or '#' are comments;
// - when a section or a key appears twice, the first one counts;
// - writing changes only the line concerned: comments, blank lines and lines we do not
//   understand stay as they were; a new key goes after the last line of its section, a new
//   section at the end of the file; a line break inside a written value becomes a blank;
// - files are read as UTF-8 when they are valid UTF-8 (or start with its byte-order mark), else as
//   Windows-1252, and written as UTF-8 (keeping a mark that was there and the file's line ends,
//   CR LF for a new file) through a temporary file renamed over the old one; a line that is not
//   UTF-8 in a file marked as UTF-8 is written back byte for byte until it is written to.
//
// TIniFile reads the file at each operation and writes it at each change, as Windows does;
// TMemIniFile reads it once and writes it on UpdateFile. A file that cannot be written raises
// EIniFileException ("Impossible d'écrire dans " and the file name). A missing file reads as empty.
//
// Readers of numbers fall back to the default on a missing or unreadable text. Booleans are
// written "1" and "0" and read as integers (non-zero is true); integers may be read in hex
// ("0x1F" or "$1F"); floats and date-times use the French text forms of FormatSettings
// ("07/03/2027 09:05:03").

#include "platform/DateTime.h"
#include "platform/UnicodeString.h"

#include <memory>

class TStrings;
class TIniLines;

class TCustomIniFile {
public:
    virtual ~TCustomIniFile();
    TCustomIniFile(const TCustomIniFile&) = delete;
    TCustomIniFile& operator=(const TCustomIniFile&) = delete;

    const UnicodeString& FileName() const { return fileName_; }

    UnicodeString ReadString(const UnicodeString& section, const UnicodeString& ident, const UnicodeString& defaultValue);
    void WriteString(const UnicodeString& section, const UnicodeString& ident, const UnicodeString& value);
    int ReadInteger(const UnicodeString& section, const UnicodeString& ident, int defaultValue);
    void WriteInteger(const UnicodeString& section, const UnicodeString& ident, int value);
    bool ReadBool(const UnicodeString& section, const UnicodeString& ident, bool defaultValue);
    void WriteBool(const UnicodeString& section, const UnicodeString& ident, bool value);
    double ReadFloat(const UnicodeString& section, const UnicodeString& ident, double defaultValue);
    void WriteFloat(const UnicodeString& section, const UnicodeString& ident, double value);
    TDateTime ReadDateTime(const UnicodeString& section, const UnicodeString& ident, TDateTime defaultValue);
    void WriteDateTime(const UnicodeString& section, const UnicodeString& ident, TDateTime value);

    // As the runtime has it, a section exists when it holds at least one key.
    bool SectionExists(const UnicodeString& section);
    bool ValueExists(const UnicodeString& section, const UnicodeString& ident);
    // Replace the list's entries: key names, section names, "key=value" entries.
    void ReadSection(const UnicodeString& section, TStrings* strings);
    void ReadSections(TStrings* strings);
    void ReadSectionValues(const UnicodeString& section, TStrings* strings);
    void EraseSection(const UnicodeString& section);
    void DeleteKey(const UnicodeString& section, const UnicodeString& ident);

    // Writes the file as it is in memory.
    void UpdateFile();

protected:
    TCustomIniFile(const UnicodeString& fileName, bool writeThrough);

private:
    // The lines the next operation works on.
    TIniLines& Lines();
    void Changed();

    UnicodeString fileName_;
    bool writeThrough_;
    std::unique_ptr<TIniLines> lines_;
};

class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(const UnicodeString& fileName) : TCustomIniFile(fileName, true) {}
};

class TMemIniFile : public TCustomIniFile {
public:
    explicit TMemIniFile(const UnicodeString& fileName) : TCustomIniFile(fileName, false) {}
};
