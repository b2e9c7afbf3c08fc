// The distinct values that the value lists are rebuilt from, and the rows of one field's label.

#include "corvane/bdd/ModuleBDD.h"

#include "platform/Codepage.h"

namespace {

// Texts of the first column, each split at the separator; empty pieces are left out.
void AjouteMorceaux(TACRQuery& requete, const QString& sql, QChar separateur, bool sansBlancs,
                    std::vector<UnicodeString>& texts)
{
    requete.SetSQL(sql);
    requete.Open();
    for (requete.First(); !requete.Eof(); requete.Next())
        for (QString morceau : requete.Fields(0).AsWideString().q().split(separateur)) {
            if (sansBlancs)
                morceau = morceau.trimmed();
            if (!morceau.isEmpty())
                texts.push_back(UnicodeString(morceau));
        }
    requete.Close();
}

void AjouteTextes(TACRQuery& requete, const QString& sql, std::vector<UnicodeString>& texts)
{
    requete.SetSQL(sql);
    requete.Open();
    for (requete.First(); !requete.Eof(); requete.Next())
        texts.push_back(requete.Fields(0).AsWideString());
    requete.Close();
}

void AjouteNombres(TACRQuery& requete, const QString& sql, std::vector<long>& numbers)
{
    requete.SetSQL(sql);
    requete.Open();
    for (requete.First(); !requete.Eof(); requete.Next())
        numbers.push_back(requete.Fields(0).AsInteger());
    requete.Close();
}

}  // namespace

void TModuleBDD::GetListPersNom(std::vector<UnicodeString>& texts)
{
    AjouteMorceaux(ACRQuerySelect, QStringLiteral("SELECT Distinct Nom From Personnes Order By Nom"), u';', true,
                   texts);
}

void TModuleBDD::GetListPersPrenoms(std::vector<UnicodeString>& texts)
{
    AjouteMorceaux(ACRQuerySelect,
                   QStringLiteral("SELECT Distinct Prenoms From Personnes WHERE ID > 0 Order By Prenoms"), u' ',
                   false, texts);
}

void TModuleBDD::GetListIdQualites(std::vector<long>& numbers)
{
    AjouteNombres(ACRQuerySelect,
                  QStringLiteral("SELECT Distinct LienQualite From PersAssociees Order By LienQualite"), numbers);
}

void TModuleBDD::GetListIdParentes(std::vector<long>& numbers)
{
    AjouteNombres(ACRQuerySelect,
                  QStringLiteral("SELECT Distinct LienParente From PersAssociees Order By LienParente"), numbers);
}

void TModuleBDD::GetListLieuDitEvent(std::vector<UnicodeString>& texts)
{
    AjouteTextes(ACRQuerySelect,
                 QStringLiteral("SELECT Distinct LieuDit From Evenements WHERE NoPersA > 0 AND LieuDit <> '' "
                                "Order By LieuDit"),
                 texts);
}

void TModuleBDD::GetListIdLieuEvent(std::vector<long>& numbers)
{
    AjouteNombres(ACRQuerySelect,
                  QStringLiteral("SELECT Distinct IFNULL(Lieu, 0) From Evenements WHERE NoPersA > 0 Order By 1"),
                  numbers);
}

void TModuleBDD::GetListTypeSource(std::vector<UnicodeString>& texts)
{
    AjouteTextes(ACRQuerySelect, QStringLiteral("SELECT Distinct TYPE From Sources Order By TYPE"), texts);
}

void TModuleBDD::GetListDescrSources(std::vector<UnicodeString>& texts)
{
    AjouteTextes(ACRQuerySelect, QStringLiteral("SELECT Distinct DESCRIPTIF From Sources Order By DESCRIPTIF"), texts);
}

void TModuleBDD::GetListNumSources(std::vector<UnicodeString>& texts)
{
    AjouteTextes(ACRQuerySelect, QStringLiteral("SELECT Distinct NUMERO From Sources Order By NUMERO"), texts);
}

void TModuleBDD::GetListUrlSources(std::vector<UnicodeString>& texts)
{
    AjouteTextes(ACRQuerySelect, QStringLiteral("SELECT Distinct URL_SRC From Sources"), texts);
}

void TModuleBDD::GetListIdLibelle(const AnsiString& label, bool event, std::vector<int32_t>& ids)
{
    // Events are the rows of type 0; simple fields have any other type.
    ACRQuerySelect.SetSQL(event ? QStringLiteral("SELECT ID From Evenements WHERE LibelleChamps = :libelle AND Type = 0 "
                                                 "Order By ID")
                                : QStringLiteral("SELECT ID From Evenements WHERE LibelleChamps = :libelle AND Type <> 0 "
                                                 "Order By ID"));
    ACRQuerySelect.SetParam(QStringLiteral("libelle"), ToUnicode(label).q());
    ACRQuerySelect.Open();
    for (ACRQuerySelect.First(); !ACRQuerySelect.Eof(); ACRQuerySelect.Next())
        ids.push_back(ACRQuerySelect.Fields(0).AsInteger());
    ACRQuerySelect.Close();
}
