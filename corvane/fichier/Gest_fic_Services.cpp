#include "corvane/fichier/Gest_fic_Services.h"

UnicodeString ChargeSep(int style)
{
    if (style == 180)
        return u"\n";
    if (style == 181 || (style >= 260 && style <= 264))
        return u", ";
    return u"\t";
}

#include "platform/Collation.h"

#include <QStringList>

std::vector<UnicodeString> ListParticule;
std::vector<UnicodeString> ListParticuleResum;
std::vector<UnicodeString> ListPetitMot;
std::map<UnicodeString, UnicodeString, TOrdreSansCasse> ListFormAbrgCom;

bool TOrdreSansCasse::operator()(const UnicodeString& a, const UnicodeString& b) const
{
    return AnsiCompareText(a, b) < 0;
}

namespace {

// The words of a text separated by LF CR: an empty entry stands between two words.
std::vector<UnicodeString> Mots(const char16_t* texte)
{
    std::vector<UnicodeString> liste;
    // A lone CR ends a line as a LF does.
    for (const QString& ligne : QString::fromUtf16(texte).replace(u'\r', u'\n').split(u'\n'))
        liste.push_back(UnicodeString(ligne));
    return liste;
}

}  // namespace

void InitialiseListLieux()
{
    ListParticule = Mots(u"saint\n\rsainte\n\rhaut\n\rhaute\n\rSous\n\rSur");
    ListParticuleResum = Mots(u"St\n\rSte\n\rHt\n\rHte\n\rSs\n\r/");
    ListPetitMot = Mots(u"Apr\u00e8s\n\rau\n\ren\n\rde\n\rdes\n\rde l'\n\rdu\n\rle\n\rles\n\rl\u00e8s\n\rla");
}
