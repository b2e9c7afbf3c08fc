// The second pair of parents of a person and the selectors of the main ones: one row of
// IDParents per person who has more than the default values.

#include "corvane/bdd/ModuleBDD.h"

namespace {

enum ColonneParent { ColNoPers, ColNoPersB, ColNoMersB, ColNoPersA, ColNoMersA, ColPerePrinc, ColMerePrinc };

int32_t* Values(TPerson::TNoParent& r)
{
    static_assert(sizeof(TPerson::TNoParent) == 6 * sizeof(int32_t));
    return &r.NoPereB;
}

bool ValidSelector(int32_t s) { return s >= 0 && s <= 2; }

}  // namespace

bool TModuleBDD::ReadNoParents(int number, TPerson::TNoParent* record)
{
    if (!record || !ACRTableParents.Active())
        return false;
    ACRTableParents.SetIndexName(QStringLiteral("ParNoPers"));
    if (!ACRTableParents.FindKey({number})) {
        *record = TPerson::TNoParent();
        return false;
    }
    TPerson::TNoParent read;
    int32_t* v = Values(read);
    for (int i = 0; i < 6; ++i) {
        const int n = ACRTableParents.Fields(ColNoPersB + i).AsInteger();
        v[i] = n == -1 ? 0 : n;
    }
    *record = read;
    return true;
}

void TModuleBDD::WriteNoParents(int number, const TPerson::TNoParent* record)
{
    if (!ACRTableParents.Active())
        return;
    if (!record || number <= 0 || !ValidSelector(record->PerePrinc) || !ValidSelector(record->MerePrinc) ||
        (record->NoPereA <= 0 && record->NoMereA <= 0 && record->PerePrinc <= 0 && record->MerePrinc <= 0)) {
        DeleteNoParents(number);
        return;
    }
    TACRTable& t = ACRTableParents;
    t.SetIndexName(QStringLiteral("ParNoPers"));
    if (t.FindKey({number}))
        EditInTable(t);
    else
        InsertInTable(t);
    TPerson::TNoParent copy = *record;
    const int32_t* v = Values(copy);
    t.Fields(ColNoPers).SetAsInteger(number);
    for (int i = 0; i < 6; ++i)
        t.Fields(ColNoPersB + i).SetAsInteger(v[i]);
    PostInTable(t);
}

bool TModuleBDD::DeleteNoParents(int number)
{
    if (!ACRTableParents.Active())
        return false;
    ACRTableParents.SetIndexName(QStringLiteral("ParNoPers"));
    if (!ACRTableParents.FindKey({number}))
        return false;
    DeleteInTable(ACRTableParents);
    return true;
}

void TModuleBDD::DeletePersFromTableParent(int number)
{
    DeleteNoParents(number);
    ACRTableParents.Close();
    for (const char16_t* column : {u"NoPersB", u"NoMersB", u"NoPersA", u"NoMersA"}) {
        const QString c = QString::fromUtf16(column);
        ACRQuery.SetSQL(QStringLiteral("UPDATE IDParents SET ") + c + QStringLiteral(" = 0 WHERE ") + c +
                        QStringLiteral(" = :no"));
        ACRQuery.SetParam(QStringLiteral("no"), number);
        ACRQuery.ExecSQL();
    }
    OpenTableIfExists(ACRTableParents);
}

int TModuleBDD::GetNbChildAdopt(int number)
{
    if (!ACRTableParents.Active())
        return 0;
    int count = 0;
    const std::pair<const char16_t*, int> sides[] = {{u"ParNoMereA", ColNoMersA}, {u"ParNoPereA", ColNoPersA}};
    for (const auto& [index, column] : sides) {
        ACRTableParents.SetIndexName(QString::fromUtf16(index));
        if (!ACRTableParents.FindKey({number}))
            continue;
        for (; !ACRTableParents.Eof() && ACRTableParents.Fields(column).AsInteger() == number; ACRTableParents.Next())
            ++count;
    }
    return count;
}
