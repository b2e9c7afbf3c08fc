#include "platform/acr/AcrQuery.h"

#include "platform/acr/AcrDatabase.h"
#include "platform/acr/AcrError.h"

void TACRQuery::SetDatabase(TACRDatabase* database)
{
    Close();
    db_ = database;
}

void TACRQuery::SetSQL(const QString& sql)
{
    Close();
    sql_ = sql;
    params_.clear();
}

void TACRQuery::SetParam(const QString& name, const TACRValue& value) { params_[name.toLower()] = value; }

void TACRQuery::BindAndRun(bool keepRows)
{
    if (!db_)
        throw EACRError(UnicodeString(u"Requête sans base de données"));
    auto& c = db_->Connection();
    auto st = c.Prepare(sql_);
    for (int i = 1; i <= st.ParameterCount(); ++i) {
        const QString name = st.ParameterName(i).mid(1).toLower();
        auto it = params_.find(name);
        if (it == params_.end())
            throw EACRError(UnicodeString(u"Paramètre sans valeur : ") + UnicodeString(name));
        st.Bind(i, it->second);
    }
    names_.clear();
    rows_.clear();
    const int n = st.ColumnCount();
    for (int i = 0; i < n; ++i)
        names_ << st.ColumnName(i);
    while (st.Step()) {
        if (!keepRows)
            continue;
        std::vector<TACRValue> row;
        row.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            row.push_back(st.Column(i));
        rows_.push_back(std::move(row));
    }
    rowsAffected_ = c.Changes();
}

void TACRQuery::Open()
{
    Close();
    BindAndRun(true);
    active_ = true;
    pos_ = 0;
}

void TACRQuery::ExecSQL()
{
    Close();
    BindAndRun(false);
    names_.clear();
}

void TACRQuery::Close()
{
    active_ = false;
    rows_.clear();
    names_.clear();
    pos_ = 0;
}

void TACRQuery::First() { pos_ = 0; }

void TACRQuery::Next()
{
    if (pos_ < static_cast<int>(rows_.size()))
        ++pos_;
}

TACRValue TACRQuery::FieldValue(int index) const
{
    if (Eof())
        return {};
    return rows_[static_cast<size_t>(pos_)].at(static_cast<size_t>(index));
}

void TACRQuery::SetFieldValue(int, const TACRValue&)
{
    throw EACRError(UnicodeString(u"Le résultat d'une requête ne se modifie pas : ") + UnicodeString(sql_));
}
