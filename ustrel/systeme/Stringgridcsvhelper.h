#pragma once
// Loads a delimited text file (CSV) into a grid. The grid is a QTableWidget whose rows are all
// the grid's rows: the first FixedRows of them are its fixed rows (titles), as in the system's
// string grids. The file is read whole; UTF-16 (with or without byte-order mark) and UTF-8 (with
// its mark, or valid UTF-8 holding accented letters) are decoded as such, anything else as
// Windows-1252; the file is decoded whole before it is cut, so a U+FEFF starting a field stays and
// the delimiter is a Windows-1252 character. Fields are separated by the delimiter, records by CR,
// LF or CR LF; a field that starts with a double quote runs to its closing quote (line ends
// included, a doubled quote gives one quote, blanks around it dropped); unquoted fields keep their
// blanks.
//
// The load state belongs to one helper, so loads into different grids never mix. Main thread.

#include "platform/UnicodeString.h"

class QTableWidget;
class TStream;
class TStringList;

class TStringGridCSVHelper {
public:
    explicit TStringGridCSVHelper(QTableWidget& grid, int fixedRows = 1);

    // EFOpenError when the file does not open; closed in every case.
    void LoadFromCSVFile(const UnicodeString& AFilename, char ADelimiter, bool UseTitles, int FromLine,
                         bool SkipEmptyLines);
    // Records before FromLine (counting from 0, empty lines included) are ignored; with
    // UseTitles the first record placed fills row 0. The grid ends with as many columns as the
    // widest record and one row past the last record.
    void LoadFromCSVStream(TStream& AStream, char ADelimiter, bool UseTitles, int FromLine, bool SkipEmptyLines);
    void NewRecord(const TStringList& fields, bool UseTitles, int FromLine, bool SkipEmptyLines);
    // The row of the record placed last: below the title row with titles, below the fixed rows
    // without.
    int RowOffset(bool UseTitles) const;

private:
    QTableWidget& grid_;
    int fixedRows_;
    int plusLarge_ = 0;
    int places_ = 0;
    int courant_ = -1;
};

// LoadFromCSVFile from the first record, empty lines skipped, on a grid with one fixed row.
void LoadCSVFileToGrid(QTableWidget& grid, const UnicodeString& fileName, char delimiter, bool useTitles);
