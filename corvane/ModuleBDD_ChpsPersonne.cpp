// A person's rows of Evenements: the events in which it is cited, and the detaching of a
// couple's rows or of one row. Rows are never deleted here: a detached row keeps its content with
// no person A and no person B.

#include "corvane/ModuleBDD.h"

#include "platform/Exceptions.h"

void TModuleBDD::ChargerLienCitationOfPerson(TPerson& person)
{
    std::fill(std::begin(person.LiensCitation), std::end(person.LiensCitation), 0);
    if (person.NoPers == 0)
        return;
    TACRTable& cited = ACRTablePersAssociee;
    cited.SetIndexName(QStringLiteral("ParLienPers_No"));
    if (!cited.FindKey({person.NoPers}))
        return;
    ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    int n = 0;
    try {
        while (!cited.Eof() && n < TPerson::NbLiens &&
               cited.FieldByName(QStringLiteral("LienPers_No")).AsInteger() == person.NoPers) {
            const int idEven = cited.FieldByName(QStringLiteral("ID_EVEN")).AsInteger();
            if (ACRTAbleEven.FindKey({idEven}) && (ACRTAbleEven.FieldByName(QStringLiteral("NoPersA")).AsInteger() > 0 ||
                                                   ACRTAbleEven.FieldByName(QStringLiteral("NoPersB")).AsInteger() > 0))
                person.LiensCitation[n++] = idEven;
            cited.Next();
        }
    } catch (const Exception&) {
        // A row that cannot be reached ends the list.
    }
}

void TModuleBDD::SupprimeChpsSimpleCouple(int32_t a, int32_t b)
{
    TACRTable& t = ACRTAbleEven;
    t.SetIndexName(QStringLiteral("ParID"));
    // The filter is live: each detached row leaves it and the next one becomes current.
    const QString passes[] = {QStringLiteral("(NoPersA=%1 and NoPersB=%2)").arg(a).arg(b),
                              QStringLiteral("(NoPersB=%1 and NoPersA=%2)").arg(a).arg(b)};
    for (const QString& filter : passes) {
        t.SetFilter(filter);
        t.SetFiltered(true);
        try {
            while (!t.Eof() && t.RecordCount() != 0) {
                EditInTable(t);
                t.FieldByName(QStringLiteral("NoPersA")).SetAsInteger(0);
                t.FieldByName(QStringLiteral("NoPersB")).SetAsInteger(0);
                if (!PostInTable(t))
                    break;
            }
        } catch (...) {
            t.SetFiltered(false);
            throw;
        }
        t.SetFiltered(false);
    }
}

void TModuleBDD::SupprimeIDOfTableEven(int32_t id)
{
    if (id == 0)
        return;
    TACRTable& t = ACRTAbleEven;
    t.SetIndexName(QStringLiteral("ParID"));
    if (!t.FindKey({id}))
        return;
    EditInTable(t);
    t.FieldByName(QStringLiteral("NoPersA")).SetAsInteger(0);
    t.FieldByName(QStringLiteral("NoPersB")).SetAsInteger(0);
    PostInTable(t);
}
