#include "platform/acr/AcrCollation.h"

#include "platform/Collation.h"

#include <sqlite3.h>

#include <array>
#include <cstring>

namespace {

// Decodes UTF-8 into a caller's buffer; a malformed or cut sequence gives U+FFFD. Returns the
// UTF-16 length, or -1 when the buffer is too small.
int DecodeUtf8(const unsigned char* s, int n, char16_t* out, int capacity)
{
    int len = 0;
    for (int i = 0; i < n;) {
        uint32_t c = s[i];
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= n) {
            c = 0xFFFD;
            i += 1;
        } else {
            c &= extra == 0 ? 0x7Fu : 0x3Fu >> extra;
            for (int k = 1; k <= extra; ++k)
                c = (c << 6) | (s[i + k] & 0x3Fu);
            i += extra + 1;
        }
        if (c >= 0x10000) {
            if (len + 2 > capacity)
                return -1;
            c -= 0x10000;
            out[len++] = static_cast<char16_t>(0xD800 + (c >> 10));
            out[len++] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            if (len + 1 > capacity)
                return -1;
            out[len++] = static_cast<char16_t>(c);
        }
    }
    return len;
}

int Compare(int n1, const void* p1, int n2, const void* p2, bool caseSensitive)
{
    const auto* a = static_cast<const unsigned char*>(p1);
    const auto* b = static_cast<const unsigned char*>(p2);
    // Identical texts are equal under both collations, whatever their letters.
    if (n1 == n2 && std::memcmp(a, b, static_cast<size_t>(n1)) == 0)
        return 0;
    std::array<char16_t, 256> ba;
    std::array<char16_t, 256> bb;
    QString qa;
    QString qb;
    QStringView va;
    QStringView vb;
    const int la = DecodeUtf8(a, n1, ba.data(), static_cast<int>(ba.size()));
    if (la >= 0) {
        va = QStringView(ba.data(), la);
    } else {
        qa = QString::fromUtf8(reinterpret_cast<const char*>(a), n1);
        va = qa;
    }
    const int lb = DecodeUtf8(b, n2, bb.data(), static_cast<int>(bb.size()));
    if (lb >= 0) {
        vb = QStringView(bb.data(), lb);
    } else {
        qb = QString::fromUtf8(reinterpret_cast<const char*>(b), n2);
        vb = qb;
    }
    const int c = LocaleCompare(va, vb, caseSensitive);
    if (c != 0 || !caseSensitive)
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    // Under the case-sensitive order only identical texts are equal: code units break the tie.
    const int d = va.compare(vb);
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

int CompareCS(void*, int n1, const void* p1, int n2, const void* p2)
{
    return Compare(n1, p1, n2, p2, true);
}

int CompareCI(void*, int n1, const void* p1, int n2, const void* p2)
{
    return Compare(n1, p1, n2, p2, false);
}

}  // namespace

void RegisterACRCollations(sqlite3* db)
{
    sqlite3_create_collation(db, kCollationCS, SQLITE_UTF8, nullptr, &CompareCS);
    sqlite3_create_collation(db, kCollationCI, SQLITE_UTF8, nullptr, &CompareCI);
}
