// Regular-expression tests and searches: web addresses and e-mail addresses found in texts.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"

#include "platform/Codepage.h"

#include <boost/cregex.hpp>

#include <string_view>
#include <vector>

using namespace bo_chn1;

namespace {

constexpr const char* kMotifUrl =
    "((https?|ftp|ssh|mailto)://[][A-Za-z0-9!$&'()*+,;=:/?#@%._~-]+)"
    "|(www\\.[-_[:alnum:]]+\\.[[:lower:]]{2,4}(/[][A-Za-z0-9!$&'()*+,;=:/?#@%._~-]*)?)";
constexpr const char* kMotifEmail = "(^[a-zA-Z0-9._-]+@[a-zA-Z0-9.-]{2,}[.][a-zA-Z]{2,4}$)";

// A pattern compiled for one call, freed with it.
class TMotif {
public:
    TMotif(const char* pattern, int flags) : compile_(boost::regcompA(&motif_, pattern, flags) == 0) {}
    ~TMotif()
    {
        if (compile_)
            boost::regfreeA(&motif_);
    }
    TMotif(const TMotif&) = delete;
    TMotif& operator=(const TMotif&) = delete;

    bool Compile() const { return compile_; }
    const boost::regex_tA* Motif() const { return &motif_; }

private:
    boost::regex_tA motif_{};
    bool compile_;
};

}  // namespace

int ExpressionReguliere(const char* text, const char* pattern)
{
    if (!text || !pattern)
        return -1;
    const TMotif motif(pattern, boost::REG_EXTENDED | boost::REG_NOSUB);
    if (!motif.Compile())
        return 0;
    return boost::regexecA(motif.Motif(), text, 0, nullptr, 0) == 0 ? 1 : 0;
}

bool MatchRegex(const AnsiString& pattern, const AnsiString& text, AnsiString& match)
{
    const TMotif motif(pattern.c_str(), boost::REG_EXTENDED);
    if (!motif.Compile())
        return false;
    std::vector<boost::regmatch_t> positions(motif.Motif()->re_nsub + 1);
    if (boost::regexecA(motif.Motif(), text.c_str(), positions.size(), positions.data(), 0) != 0)
        return false;
    const auto debut = static_cast<std::size_t>(positions[0].rm_so);
    const auto fin = static_cast<std::size_t>(positions[0].rm_eo);
    match = AnsiString(text.view().substr(debut, fin - debut));
    return true;
}

bool MatchRegex(const UnicodeString& pattern, const UnicodeString& text, UnicodeString& match)
{
    AnsiString octets;
    if (!MatchRegex(AnsiString(ToUtf8(pattern)), AnsiString(ToUtf8(text)), octets))
        return false;
    match = FromUtf8(octets.view());
    return true;
}

bool SearchUrl(const UnicodeString& text, UnicodeString& address)
{
    UnicodeString trouvee;
    if (!MatchRegex(UnicodeString(QString::fromLatin1(kMotifUrl)), text.Trim(), trouvee))
        return false;
    while (!trouvee.IsEmpty()) {
        const QChar dernier = trouvee[trouvee.Length()];
        const bool ponctuation = std::u16string_view(u".,;:!?").find(dernier.unicode()) != std::u16string_view::npos;
        if (!ponctuation && !(dernier == u')' && trouvee.Pos(u"(") == 0))
            break;
        trouvee.SetLength(trouvee.Length() - 1);
    }
    address = trouvee;
    return true;
}

bool SearchEmail(const AnsiString& text, AnsiString& address)
{
    return MatchRegex(AnsiString(kMotifEmail), text.Trim(), address);
}
