// The few operations through which every row change passes (insert, edit, cancel, post, delete),
// the batching of posts into transactions, and the text routines of the SQL texts and data keys.

#include "corvane/bdd/ModuleBDD.h"

#include "platform/acr/AcrBulkInsert.h"
#include "platform/acr/AcrError.h"

#include <QDateTime>

UnicodeString TModuleBDD::ConvertirChaineFormatSQL(const UnicodeString& text)
{
    QString s = text.q();
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(QChar(u'\0'), QStringLiteral("\\0"));
    s.replace(QChar(u'\b'), QStringLiteral("\\b"));
    s.replace(QChar(u'\n'), QStringLiteral("\\n"));
    s.replace(QChar(u'\r'), QStringLiteral("\\r"));
    s.replace(QChar(u'\t'), QStringLiteral("\\t"));
    s.replace(u'\'', QStringLiteral("''"));
    return s.normalized(QString::NormalizationForm_C);
}

QString TModuleBDD::EffControles(const QString& s)
{
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && s[start].unicode() <= 0x20)
        ++start;
    while (end > start && s[end - 1].unicode() <= 0x20)
        --end;
    return s.mid(start, end - start);
}

UnicodeString TModuleBDD::FormatChaine_Donnee(const UnicodeString& text, bool sqlForm)
{
    const QString key = EffControles(text.q()).left(20);
    return sqlForm ? ConvertirChaineFormatSQL(key) : UnicodeString(key.normalized(QString::NormalizationForm_C));
}

void TModuleBDD::InsertInTable(TACRTable& table)
{
    // No move to the last row first: here the post places the cursor on the new row, and a
    // cancelled insert leaves it where it was, so the move would only cost a read per row.
    table.Insert();
}

void TModuleBDD::EditInTable(TACRTable& table) { table.Edit(); }

void TModuleBDD::Cancel(TACRTable& table) { table.Cancel(); }

bool TModuleBDD::PostInTable(TACRTable& table)
{
    // On failure the table's handler has reported the error and the layer cancelled the row.
    return Poste([&] { table.Post(); });
}

TACRBulkInsert& TModuleBDD::EnMasse(TACRTable& table) { return ACRDatabase.Connection().BulkInsert(table.Def()); }

bool TModuleBDD::PostEnMasse(TACRBulkInsert& rows)
{
    // On failure the rows of the group are lost to the import's transaction, which can then no
    // longer commit: the import fails at its end.
    return Poste([&] { rows.Post(); });
}

bool TModuleBDD::Poste(const std::function<void()>& post)
{
    try {
        post();
    } catch (const Exception&) {
        return false;
    }
    CompteEcriture();
    return true;
}

void TModuleBDD::CompteEcriture()
{
    if (BatchPostCount != 0 && BatchPostCount % CommitInterval == 0) {
        ForceCommit();
    } else if (BatchPostCount != 0) {
        ++BatchPostCount;
    }
}

void TModuleBDD::ForceCommit()
{
    if (BatchPostCount == 0)
        return;
    BatchPostCount = 1;
    heureLot_.reset();
    // A genealogy being created by an import has no committed state worth keeping before its end.
    if (creation_)
        return;
    ACRDatabase.Commit();
    ACRDatabase.StartTransaction();
}

void TModuleBDD::StartBatch()
{
    if (BatchPostCount != 0)
        EndBatch(true);
    ACRDatabase.Connection().SetBulkWrites(true);
    ACRDatabase.StartTransaction();
    BatchPostCount = 1;
    heureLot_.reset();
}

void TModuleBDD::EndBatch(bool commit)
{
    heureLot_.reset();
    if (BatchPostCount == 0 && !ACRDatabase.InTransaction()) {
        dateModifEnAttente_ = false;
        return;
    }
    if (commit)
        EcritDateModifEnAttente();
    dateModifEnAttente_ = false;
    BatchPostCount = 0;
    if (commit)
        ACRDatabase.Commit();
    else
        ACRDatabase.Rollback();
    ACRDatabase.Connection().SetBulkWrites(false);
}

void TModuleBDD::DeleteInTable(TACRTable& table) { table.Delete(); }

namespace {

AnsiString Maintenant()
{
    return AnsiString(
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")).toLatin1().toStdString());
}

}  // namespace

void TModuleBDD::UpdateDateModifGenea()
{
    if (BatchPostCount != 0)
        dateModifEnAttente_ = true;
    else
        MAJInfoChps("Date_Modif_Genea", Maintenant());
}

void TModuleBDD::EcritDateModifEnAttente()
{
    if (!dateModifEnAttente_)
        return;
    dateModifEnAttente_ = false;
    MAJInfoChps("Date_Modif_Genea", Maintenant());
}

TACRValue TModuleBDD::HeureEcritureTexte()
{
    if (BatchPostCount == 0 || !heureLot_)
        heureLot_ = TACRValue(FormatACRDateTime(QDateTime::currentDateTime()));
    return *heureLot_;
}
