// The distinct values that the value lists are rebuilt from, and the rows of one field's label.

#include "corvane/bdd/ModuleBDD.h"

#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic_Evenement.h"
#include "platform/Codepage.h"

#include <QStringList>

#include <algorithm>

namespace {

// Runs the statement and hands every row to the reader, which appends what it takes of it.
template <class TValeur, class TLecteur>
void AjouteLignes(TACRQuery& requete, const QString& sql, std::vector<TValeur>& valeurs, TLecteur lecteur)
{
    requete.SetSQL(sql);
    requete.Open();
    for (requete.First(); !requete.Eof(); requete.Next())
        lecteur(requete, valeurs);
    requete.Close();
}

// Texts of the first column, each split at the separator; empty pieces are left out.
void AjouteMorceaux(TACRQuery& requete, const QString& sql, QChar separateur, bool sansBlancs,
                    std::vector<UnicodeString>& texts)
{
    AjouteLignes(requete, sql, texts, [separateur, sansBlancs](TACRQuery& ligne, std::vector<UnicodeString>& v) {
        for (QString morceau : ligne.Fields(0).AsWideString().q().split(separateur)) {
            if (sansBlancs)
                morceau = morceau.trimmed();
            if (!morceau.isEmpty())
                v.push_back(UnicodeString(morceau));
        }
    });
}

void AjouteTextes(TACRQuery& requete, const QString& sql, std::vector<UnicodeString>& texts)
{
    AjouteLignes(requete, sql, texts,
                 [](TACRQuery& ligne, std::vector<UnicodeString>& v) { v.push_back(ligne.Fields(0).AsWideString()); });
}

void AjouteNombres(TACRQuery& requete, const QString& sql, std::vector<long>& numbers)
{
    AjouteLignes(requete, sql, numbers,
                 [](TACRQuery& ligne, std::vector<long>& v) { v.push_back(ligne.Fields(0).AsInteger()); });
}

// Size n (from 1) of a sizes text; a missing or empty one stands for 15, a text for 0.
int TailleNo(const AnsiString& tailles, int n)
{
    const QStringList liste = ToUnicode(tailles).q().split(u',');
    const QString taille = n - 1 < liste.size() ? liste[n - 1].simplified().remove(u' ') : QString();
    return taille.isEmpty() ? 15 : taille.toInt();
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

UnicodeString TModuleBDD::RelaieDonnee(const UnicodeString& data, int pieces, const AnsiString& oldSizes,
                                       const AnsiString& newSizes)
{
    QString texte = data.q();
    int decalage = 0;
    for (int i = 1; i < pieces; ++i) {
        const int ancienne = TailleNo(oldSizes, i);
        const int nouvelle = TailleNo(newSizes, i);
        if (nouvelle > ancienne) {
            texte.insert(std::min<qsizetype>(ancienne + decalage, texte.size()), QString(nouvelle - ancienne, u' '));
        } else if (nouvelle < ancienne) {
            const qsizetype debut = std::min<qsizetype>(nouvelle + decalage, texte.size());
            const QString retire = texte.mid(debut, ancienne - nouvelle);
            if (retire.trimmed().isEmpty())
                texte.remove(debut, retire.size());
        }
        decalage += nouvelle;
    }
    while (texte.endsWith(u' '))
        texte.chop(1);
    return UnicodeString(texte.left(TEvenement::TailleDonnee));
}

void TModuleBDD::ModifChampsAvecLeLibelle(const TChpCs* field, const AnsiString& oldSizes, const AnsiString& newSizes)
{
    if (!field)
        return;
    ACRQuerySelect.SetSQL(QStringLiteral("SELECT ID, Donnee From Evenements WHERE LibelleChamps = :libelle"));
    ACRQuerySelect.SetParam(QStringLiteral("libelle"), ToUnicode(field->asLibelleInterne).q());
    ACRQuerySelect.Open();
    std::vector<std::pair<int32_t, UnicodeString>> changees;
    for (ACRQuerySelect.First(); !ACRQuerySelect.Eof(); ACRQuerySelect.Next()) {
        const UnicodeString avant = ACRQuerySelect.Fields(1).AsWideString();
        const UnicodeString apres = RelaieDonnee(avant, field->NbMorceaux, oldSizes, newSizes);
        if (apres != avant)
            changees.emplace_back(ACRQuerySelect.Fields(0).AsInteger(), apres);
    }
    ACRQuerySelect.Close();
    TACRTable& t = ACRTAbleEven;
    t.SetIndexName(QStringLiteral("ParID"));
    for (const auto& [id, donnee] : changees) {
        if (!t.FindKey({id}))
            continue;
        EditInTable(t);
        t.FieldByName(QStringLiteral("Donnee")).SetAsWideString(donnee);
        t.FieldByName(QStringLiteral("_DONNEE")).SetAsWideString(FormatChaine_Donnee(donnee, false));
        PostInTable(t);
    }
}

void TModuleBDD::RenommeLibelleLignes(const AnsiString& oldLabel, const AnsiString& newLabel)
{
    ACRQuery.SetSQL(QStringLiteral("UPDATE Evenements SET LibelleChamps = :nouveau WHERE LibelleChamps = :ancien"));
    ACRQuery.SetParam(QStringLiteral("nouveau"), ToUnicode(newLabel).q());
    ACRQuery.SetParam(QStringLiteral("ancien"), ToUnicode(oldLabel).q());
    ACRQuery.ExecSQL();
}
