#pragma once
// Lists of texts with an item-data slot, as the runtime's TStrings and TStringList.
//
// Properties follow one rule: property P is read by P() and written by SetP(...) (Strings(i)
// and SetStrings(i, s), Objects(i) and SetObjects(i, o), Text() and SetText(s)...).
//
// - Objects: each text carries a TObject pointer that the list does not own; owners free
//   their item data themselves (a dynamic type test tells their own objects apart).
// - Comparisons (IndexOf, Find, sorting, names) use the locale comparison of Collation.h,
//   ignoring case unless CaseSensitive is set.
// - Text joins the lines with CR LF, each line ended by it; setting Text ends a line at CR,
//   LF or CR LF.
// - Files: loading takes the encoding from the byte-order mark (UTF-8, UTF-16 LE or BE),
//   Windows-1252 without one, and remembers it; saving writes that encoding (Windows-1252 for
//   a list not loaded), or the one asked for, with its mark, through a temporary file.
// - An index out of range raises EListError ("Index de liste hors limites (n)").

#include "platform/UnicodeString.h"

#include <functional>
#include <vector>

class TStream;

// Base of the objects attached to list entries.
class TObject {
public:
    virtual ~TObject() = default;
};

enum class TTextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

class TStrings {
public:
    TStrings() = default;
    TStrings(const TStrings&) = default;
    TStrings& operator=(const TStrings&) = default;
    virtual ~TStrings() = default;

    virtual int Count() const = 0;
    virtual UnicodeString Strings(int index) const = 0;
    virtual void SetStrings(int index, const UnicodeString& text) = 0;
    virtual TObject* Objects(int index) const = 0;
    virtual void SetObjects(int index, TObject* object) = 0;
    UnicodeString operator[](int index) const { return Strings(index); }

    // Index of the new entry.
    virtual int AddObject(const UnicodeString& text, TObject* object);
    int Add(const UnicodeString& text) { return AddObject(text, nullptr); }
    virtual void InsertObject(int index, const UnicodeString& text, TObject* object) = 0;
    void Insert(int index, const UnicodeString& text) { InsertObject(index, text, nullptr); }
    void AddStrings(const TStrings& other);
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    // First entry equal to text by the list's comparison, or -1.
    virtual int IndexOf(const UnicodeString& text) const;
    int IndexOfObject(const TObject* object) const;

    // Each entry ended by CR LF.
    UnicodeString Text() const;
    void SetText(const UnicodeString& text);

    // Entries separated by Delimiter; an entry is quoted with QuoteChar (inner quotes doubled)
    // when it holds the delimiter or the quote, or, without StrictDelimiter, a blank or a
    // control character. Reading back, without StrictDelimiter blanks also separate entries.
    UnicodeString DelimitedText() const;
    void SetDelimitedText(const UnicodeString& text);
    // DelimitedText with ',' and '"', without StrictDelimiter, whatever the list's settings.
    UnicodeString CommaText() const;
    void SetCommaText(const UnicodeString& text);
    char16_t Delimiter() const { return delimiter_; }
    void SetDelimiter(char16_t delimiter) { delimiter_ = delimiter; }
    char16_t QuoteChar() const { return quoteChar_; }
    void SetQuoteChar(char16_t quoteChar) { quoteChar_ = quoteChar; }
    bool StrictDelimiter() const { return strictDelimiter_; }
    void SetStrictDelimiter(bool strict) { strictDelimiter_ = strict; }

    // "name=value" entries: the name is what comes before the first separator (empty when there
    // is none); setting an empty value deletes the entry, setting a new name adds one.
    UnicodeString Names(int index) const;
    UnicodeString ValueFromIndex(int index) const;
    UnicodeString Values(const UnicodeString& name) const;
    void SetValues(const UnicodeString& name, const UnicodeString& value);
    int IndexOfName(const UnicodeString& name) const;
    char16_t NameValueSeparator() const { return nameValueSeparator_; }
    void SetNameValueSeparator(char16_t separator) { nameValueSeparator_ = separator; }

    // Reads from the stream's position to its end, replacing the entries.
    void LoadFromStream(TStream& stream);
    void LoadFromFile(const UnicodeString& fileName);
    void SaveToStream(TStream& stream) const { SaveToStream(stream, encoding_); }
    void SaveToStream(TStream& stream, TTextEncoding encoding) const;
    void SaveToFile(const UnicodeString& fileName) const { SaveToFile(fileName, encoding_); }
    void SaveToFile(const UnicodeString& fileName, TTextEncoding encoding) const;
    TTextEncoding Encoding() const { return encoding_; }

protected:
    // <0, 0, >0 by the list's comparison; the base compares without case.
    virtual int CompareStrings(const UnicodeString& a, const UnicodeString& b) const;
    [[noreturn]] static void RaiseIndexError(int index);

private:
    char16_t delimiter_ = u',';
    char16_t quoteChar_ = u'"';
    bool strictDelimiter_ = false;
    char16_t nameValueSeparator_ = u'=';
    TTextEncoding encoding_ = TTextEncoding::Ansi;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
// <0 when the entry at index1 goes before the one at index2.
using TStringListSortCompare = int (*)(TStringList* list, int index1, int index2);

// A sorted list keeps its entries in order: Add puts a text in its place, Insert and SetStrings
// raise EListError ("Opération non autorisée sur une liste triée"), and Duplicates decides
// what adding an equal text does (dupError raises EListError "La liste de chaînes n'autorise
// pas les doublons"). Duplicates has no effect on an unsorted list.
class TStringList : public TStrings {
public:
    int Count() const override { return static_cast<int>(items_.size()); }
    UnicodeString Strings(int index) const override { return Item(index).text; }
    void SetStrings(int index, const UnicodeString& text) override;
    TObject* Objects(int index) const override { return Item(index).object; }
    void SetObjects(int index, TObject* object) override { Item(index).object = object; }

    int AddObject(const UnicodeString& text, TObject* object) override;
    void InsertObject(int index, const UnicodeString& text, TObject* object) override;
    void Delete(int index) override;
    void Clear() override { items_.clear(); }
    int IndexOf(const UnicodeString& text) const override;

    // Binary search of a sorted list: true when found; index receives the entry's position
    // (the first of equal entries with dupAccept, one of them otherwise), else where text would
    // go.
    bool Find(const UnicodeString& text, int& index) const;
    // Stable sorts of an unsorted list (a sorted list is already in order).
    void Sort();
    void CustomSort(TStringListSortCompare compare);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool caseSensitive);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }

protected:
    int CompareStrings(const UnicodeString& a, const UnicodeString& b) const override;

private:
    struct TItem {
        UnicodeString text;
        TObject* object = nullptr;
    };
    TItem& Item(int index);
    const TItem& Item(int index) const;
    void RaiseIfSorted() const;
    // Reorders the entries by less(i, j) on their current indices, stably.
    void SortItems(const std::function<bool(int, int)>& less);

    std::vector<TItem> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    TDuplicates duplicates_ = dupIgnore;
};
