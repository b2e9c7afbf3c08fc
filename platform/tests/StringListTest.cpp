#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/Streams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<UnicodeString>;

Texts Entries(const TStrings& list)
{
    Texts texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list[i]);
    return texts;
}

TStringList ListOf(const Texts& texts)
{
    TStringList list;
    for (const auto& text : texts) list.Add(text);
    return list;
}

struct TCountedObject : TObject {
    explicit TCountedObject(int value) : value(value) {}
    int value;
};

}  // namespace

TEST(StringList, CommaTextJoinsWithQuotesWhereNeeded)
{
    const std::vector<std::pair<Texts, UnicodeString>> cases = {
        {{}, u""},
        {{u""}, u"\"\""},
        {{u"", u""}, u","},
        {{u"a", u"", u"b"}, u"a,,b"},
        {{u"Dupont", u"Émile"}, u"Dupont,Émile"},
        {{u"Le Goff", u"x"}, u"\"Le Goff\",x"},
        {{u"a,b"}, u"\"a,b\""},
        {{u"dit \"le grand\""}, u"\"dit \"\"le grand\"\"\""},
        {{u"tab\there"}, u"\"tab\there\""},
    };
    for (const auto& [texts, expected] : cases) {
        const TStringList list = ListOf(texts);
        EXPECT_EQ(list.CommaText(), expected);
        TStringList back;
        back.SetCommaText(list.CommaText());
        EXPECT_EQ(Entries(back), texts) << "round trip of " << expected.q().toStdString();
    }
}

TEST(StringList, CommaTextSplitsAtCommasAndBlanks)
{
    const std::vector<std::pair<UnicodeString, Texts>> cases = {
        {u"", {}},
        {u"  ", {}},
        {u"a, b ,c", {u"a", u"b", u"c"}},
        {u"a b", {u"a", u"b"}},  // without StrictDelimiter a blank separates too
        {u"a,", {u"a", u""}},
        {u"a,,b", {u"a", u"", u"b"}},
        {u"\"\"", {u""}},
        {u"\"Le Goff\", \"x,y\"", {u"Le Goff", u"x,y"}},
        {u"\"dit \"\"le grand\"\"\"", {u"dit \"le grand\""}},
        {u"\"ab\"cd", {u"ab", u"cd"}},
        {u"\"non fermé", {u"non fermé"}},
        {u"\"a\"\"b", {u"a\"b"}},
        {u"x\"y", {u"x\"y"}},
    };
    for (const auto& [text, expected] : cases) {
        TStringList list;
        list.Add(u"précédent");
        list.SetCommaText(text);
        EXPECT_EQ(Entries(list), expected) << text.q().toStdString();
    }
}

TEST(StringList, DelimitedTextFollowsTheListsSettings)
{
    TStringList list;
    list.SetDelimiter(u';');
    list.SetStrictDelimiter(true);
    const Texts texts = {u"Le Goff", u" Jean", u"", u"x;y", u"dernier "};
    for (const auto& text : texts) list.Add(text);
    EXPECT_EQ(list.DelimitedText(), UnicodeString(u"Le Goff; Jean;;\"x;y\";dernier "));
    EXPECT_EQ(list.CommaText(), UnicodeString(u"\"Le Goff\",\" Jean\",,x;y,\"dernier \""));

    TStringList back;
    back.SetDelimiter(u';');
    back.SetStrictDelimiter(true);
    back.SetDelimitedText(list.DelimitedText());
    EXPECT_EQ(Entries(back), texts);
    back.SetDelimitedText(u"a;");
    EXPECT_EQ(Entries(back), (Texts{u"a", u""}));

    TStringList quoted;
    quoted.SetDelimiter(u'|');
    quoted.SetQuoteChar(u'\'');
    quoted.SetDelimitedText(u"'l''abbé'|b c");
    EXPECT_EQ(Entries(quoted), (Texts{u"l'abbé", u"b", u"c"}));
    EXPECT_EQ(quoted.DelimitedText(), UnicodeString(u"'l''abbé'|b|c"));
}

TEST(StringList, TextLinesEndAtCrLfOrCrLf)
{
    const std::vector<std::pair<UnicodeString, Texts>> cases = {
        {u"", {}},
        {u"a\r\nb\nc\rd", {u"a", u"b", u"c", u"d"}},
        {u"a\r\n", {u"a"}},
        {u"a\r\n\r\n", {u"a", u""}},
        {u"\r\n", {u""}},
        {u"a\n\rb", {u"a", u"", u"b"}},  // LF then CR: two line ends
        {u" a \t", {u" a \t"}},
    };
    for (const auto& [text, expected] : cases) {
        TStringList list;
        list.SetText(text);
        EXPECT_EQ(Entries(list), expected) << text.q().toStdString();
    }
    EXPECT_EQ(ListOf({u"a", u"", u"b"}).Text(), UnicodeString(u"a\r\n\r\nb\r\n"));
    EXPECT_EQ(TStringList().Text(), UnicodeString());
}

TEST(StringList, NamesAndValues)
{
    TStringList list;
    list.SetText(u"Nom=Dupont\r\nvide=\r\nsans signe\r\nURL=a=b\r\n");
    EXPECT_EQ(list.Names(0), UnicodeString(u"Nom"));
    EXPECT_EQ(list.Names(2), UnicodeString());
    EXPECT_EQ(list.Values(u"nom"), UnicodeString(u"Dupont"));  // names compare without case
    EXPECT_EQ(list.Values(u"URL"), UnicodeString(u"a=b"));
    EXPECT_EQ(list.ValueFromIndex(2), UnicodeString());
    EXPECT_EQ(list.IndexOfName(u"vide"), 1);
    EXPECT_EQ(list.Values(u"absent"), UnicodeString());

    list.SetValues(u"Nom", u"Martin");
    list.SetValues(u"Prénom", u"Émile");
    list.SetValues(u"vide", u"");
    EXPECT_EQ(Entries(list), (Texts{u"Nom=Martin", u"sans signe", u"URL=a=b", u"Prénom=Émile"}));

    list.SetNameValueSeparator(u':');
    list.SetText(u"clé:valeur");
    EXPECT_EQ(list.Values(u"CLÉ"), UnicodeString(u"valeur"));
}

TEST(StringList, UnsortedListKeepsOrderAndFindsWithoutCase)
{
    TCountedObject first(1);
    TCountedObject second(2);
    TStringList list;
    EXPECT_EQ(list.AddObject(u"Émile", &first), 0);
    EXPECT_EQ(list.Add(u"boucher"), 1);
    list.Insert(0, u"Zoé");
    list.InsertObject(3, u"émile", &second);
    EXPECT_EQ(Entries(list), (Texts{u"Zoé", u"Émile", u"boucher", u"émile"}));
    EXPECT_EQ(list.IndexOf(u"ÉMILE"), 1);
    EXPECT_EQ(list.IndexOf(u"absent"), -1);
    EXPECT_EQ(list.IndexOfObject(&second), 3);
    EXPECT_EQ(list.Objects(1), &first);
    list.SetObjects(1, nullptr);
    EXPECT_EQ(list.Objects(1), nullptr);
    list.SetStrings(2, u"Boucher");
    list.Delete(0);
    EXPECT_EQ(Entries(list), (Texts{u"Émile", u"Boucher", u"émile"}));

    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf(u"émile"), 2);
    EXPECT_EQ(list.IndexOf(u"ÉMILE"), -1);
}

TEST(StringList, IndexesOutOfRangeRaise)
{
    TStringList list = ListOf({u"a"});
    try {
        (void)list.Strings(5);
        FAIL() << "no error for index 5";
    } catch (const EListError& error) {
        EXPECT_EQ(error.Message(), UnicodeString(u"Index de liste hors limites (5)"));
    }
    EXPECT_THROW((void)list.Objects(-1), EListError);
    EXPECT_THROW(list.Delete(1), EListError);
    EXPECT_THROW(list.Insert(2, u"x"), EListError);
    EXPECT_THROW(list.SetStrings(1, u"x"), EListError);
    list.Insert(1, u"b");  // at the end is allowed
    EXPECT_EQ(list.Count(), 2);
}

TEST(StringList, SortedListsKeepTheLocaleOrder)
{
    TStringList list;
    list.SetSorted(true);
    for (const auto* name : {u"Eric", u"Émile", u"boucher", u"Bernard", u"Edgar", u"Bzz"}) list.Add(name);
    EXPECT_EQ(Entries(list), (Texts{u"Bernard", u"boucher", u"Bzz", u"Edgar", u"Émile", u"Eric"}));

    int index = -1;
    EXPECT_TRUE(list.Find(u"ÉMILE", index));  // case is ignored, accents are not
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(list.Find(u"Emile", index));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(list.Find(u"Catherine", index));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(list.IndexOf(u"BOUCHER"), 1);
    EXPECT_THROW(list.Insert(0, u"x"), EListError);
    EXPECT_THROW(list.SetStrings(0, u"x"), EListError);
}

TEST(StringList, DuplicatesOfASortedList)
{
    TCountedObject object(1);
    TStringList ignore;
    ignore.SetSorted(true);
    ignore.Add(u"b");
    ignore.Add(u"a");
    EXPECT_EQ(ignore.AddObject(u"B", &object), 1);  // the existing entry, unchanged
    EXPECT_EQ(Entries(ignore), (Texts{u"a", u"b"}));
    EXPECT_EQ(ignore.Objects(1), nullptr);

    TStringList error;
    error.SetSorted(true);
    error.SetDuplicates(dupError);
    error.Add(u"a");
    try {
        error.Add(u"A");
        FAIL() << "a duplicate was accepted";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), UnicodeString(u"La liste de chaînes n'autorise pas les doublons"));
    }
    EXPECT_EQ(error.Count(), 1);

    TStringList accept;
    accept.SetSorted(true);
    accept.SetDuplicates(dupAccept);
    for (const auto* text : {u"b", u"a", u"B", u"b"}) accept.Add(text);
    EXPECT_EQ(accept.Count(), 4);
    int index = -1;
    EXPECT_TRUE(accept.Find(u"b", index));
    EXPECT_EQ(index, 1);  // the first of the equal entries

    TStringList unsorted;
    unsorted.SetDuplicates(dupError);  // no effect without Sorted
    unsorted.Add(u"a");
    unsorted.Add(u"a");
    EXPECT_EQ(unsorted.Count(), 2);
}

TEST(StringList, SortIsStableAndCarriesTheObjects)
{
    TCountedObject objects[] = {TCountedObject(0), TCountedObject(1), TCountedObject(2), TCountedObject(3)};
    TStringList list;
    const Texts texts = {u"b", u"A", u"a", u"B"};
    for (size_t i = 0; i < texts.size(); ++i) list.AddObject(texts[i], &objects[i]);
    list.Sort();
    // Without case "A" and "a" are equal and keep their order; with case small comes first.
    EXPECT_EQ(Entries(list), (Texts{u"A", u"a", u"b", u"B"}));
    EXPECT_EQ(list.Objects(0), &objects[1]);
    EXPECT_EQ(list.Objects(3), &objects[3]);

    list.SetSorted(true);
    list.SetCaseSensitive(true);  // a sorted list sorts again
    EXPECT_EQ(Entries(list), (Texts{u"a", u"A", u"b", u"B"}));
    EXPECT_EQ(list.IndexOf(u"B"), 3);
}

TEST(StringList, CustomSortToleratesAnInconsistentComparison)
{
    TStringList list = ListOf({u"c", u"a", u"d", u"b", u"e"});
    list.CustomSort([](TStringList*, int, int) { return -1; });  // "less" both ways
    Texts sorted = Entries(list);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Texts{u"a", u"b", u"c", u"d", u"e"}));

    list.CustomSort([](TStringList* l, int a, int b) { return -CompareText(l->Strings(a), l->Strings(b)); });
    EXPECT_EQ(Entries(list), (Texts{u"e", u"d", u"c", u"b", u"a"}));
}

class StringListFiles : public ::testing::Test {
protected:
    UnicodeString PathOf(const char16_t* name) const { return dir_.filePath(QString::fromUtf16(name)); }

    void Write(const UnicodeString& path, const std::string& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    static std::string Read(const UnicodeString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return "<absent>";
        return file.readAll().toStdString();
    }

    QTemporaryDir dir_;
};

TEST_F(StringListFiles, EncodingComesFromTheByteOrderMark)
{
    struct Case {
        const char* name;
        std::string bytes;
        TTextEncoding encoding;
    };
    const Case cases[] = {
        {"ANSI", "\xC9mile\r\n\x80 5\r\n", TTextEncoding::Ansi},
        {"UTF-8", "\xEF\xBB\xBF\xC3\x89mile\r\n\xE2\x82\xAC 5\r\n", TTextEncoding::Utf8},
        {"UTF-16LE", std::string("\xFF\xFE\xC9\0m\0i\0l\0e\0\r\0\n\0\xAC\x20 \0" "5\0\r\0\n\0", 26), TTextEncoding::Utf16LE},
        {"UTF-16BE", std::string("\xFE\xFF\0\xC9\0m\0i\0l\0e\0\r\0\n\x20\xAC\0 \0" "5\0\r\0\n", 26), TTextEncoding::Utf16BE},
    };
    for (const Case& c : cases) {
        const UnicodeString path = PathOf(u"liste.txt");
        Write(path, c.bytes);
        TStringList list;
        list.LoadFromFile(path);
        EXPECT_EQ(Entries(list), (Texts{u"Émile", u"€ 5"})) << c.name;
        EXPECT_EQ(list.Encoding(), c.encoding) << c.name;

        const UnicodeString copy = PathOf(u"copie.txt");
        list.SaveToFile(copy);  // in the encoding it was read in
        EXPECT_EQ(Read(copy), c.bytes) << c.name;
    }
}

TEST_F(StringListFiles, SavingAsAnsiOrUtf8)
{
    const TStringList list = ListOf({u"Łódź", u"été"});
    const UnicodeString path = PathOf(u"lieux.txt");
    list.SaveToFile(path);
    EXPECT_EQ(Read(path), "L\xF3" "dz\r\n\xE9t\xE9\r\n");  // best fit on the way to 8 bits
    list.SaveToFile(path, TTextEncoding::Utf8);
    EXPECT_EQ(Read(path), "\xEF\xBB\xBF\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n\xC3\xA9t\xC3\xA9\r\n");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("lieux.txt")});

    EXPECT_THROW(list.SaveToFile(PathOf(u"absent/lieux.txt")), EFCreateError);
    TStringList missing;
    EXPECT_THROW(missing.LoadFromFile(PathOf(u"absent.txt")), EFOpenError);
}

TEST_F(StringListFiles, StreamsReadFromTheirPosition)
{
    TMemoryStream stream;
    stream.WriteBuffer("en-t\xEAte|un\r\ndeux", 16);
    stream.SetPosition(8);
    TStringList list;
    list.LoadFromStream(stream);
    EXPECT_EQ(Entries(list), (Texts{u"un", u"deux"}));
    EXPECT_EQ(stream.Position(), 16);

    TMemoryStream out;
    out.WriteBuffer(">", 1);
    list.SaveToStream(out);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.Memory()), static_cast<size_t>(out.Size())), ">un\r\ndeux\r\n");
}
