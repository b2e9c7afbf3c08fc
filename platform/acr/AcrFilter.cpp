#include "platform/acr/AcrFilter.h"

#include "platform/acr/AcrError.h"
#include "platform/acr/AcrTableDef.h"

namespace {

class Parser {
public:
    Parser(const QString& text, const TACRTableDef& def) : s_(text), def_(def) {}

    TACRCompiledFilter Run()
    {
        TACRCompiledFilter out;
        SkipBlanks();
        if (AtEnd())
            return out;
        out.Where = Expr();
        SkipBlanks();
        if (!AtEnd())
            Fail();
        out.Values = std::move(values_);
        return out;
    }

private:
    [[noreturn]] void Fail() const
    {
        throw EACRError(UnicodeString(u"Filtre incorrect : ") + UnicodeString(s_));
    }
    bool AtEnd() const { return i_ >= s_.size(); }
    void SkipBlanks()
    {
        while (!AtEnd() && s_[i_].isSpace())
            ++i_;
    }
    // A keyword followed by a non-identifier character.
    bool Keyword(const char16_t* word)
    {
        SkipBlanks();
        const QStringView w(word);
        if (s_.size() - i_ < w.size() || QStringView(s_).mid(i_, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype end = i_ + w.size();
        if (end < s_.size() && (s_[end].isLetterOrNumber() || s_[end] == u'_'))
            return false;
        i_ = end;
        return true;
    }
    bool Symbol(const char16_t* sym)
    {
        SkipBlanks();
        const QStringView w(sym);
        if (QStringView(s_).mid(i_).startsWith(w)) {
            i_ += w.size();
            return true;
        }
        return false;
    }

    QString Expr()
    {
        QString left = Term();
        while (Keyword(u"OR"))
            left = u'(' + left + QStringLiteral(" OR ") + Term() + u')';
        return left;
    }
    QString Term()
    {
        QString left = Factor();
        while (Keyword(u"AND"))
            left = u'(' + left + QStringLiteral(" AND ") + Factor() + u')';
        return left;
    }
    QString Factor()
    {
        if (Keyword(u"NOT"))
            return QStringLiteral("(NOT ") + Factor() + u')';
        if (Symbol(u"(")) {
            QString inner = Expr();
            if (!Symbol(u")"))
                Fail();
            return u'(' + inner + u')';
        }
        return Comparison();
    }
    QString Column()
    {
        SkipBlanks();
        QString name;
        if (Symbol(u"\"") || Symbol(u"`") || Symbol(u"[")) {
            const QChar close = s_[i_ - 1] == u'[' ? QChar(u']') : s_[i_ - 1];
            const qsizetype end = s_.indexOf(close, i_);
            if (end < 0)
                Fail();
            name = s_.mid(i_, end - i_);
            i_ = end + 1;
        } else {
            const qsizetype start = i_;
            while (!AtEnd() && (s_[i_].isLetterOrNumber() || s_[i_] == u'_'))
                ++i_;
            name = s_.mid(start, i_ - start);
        }
        const TACRFieldDef* f = def_.FindField(name);
        if (!f)
            throw EACRError(UnicodeString(u"Champ inconnu dans le filtre : ") + UnicodeString(name));
        return QuoteName(f->Name);
    }
    QString Operator()
    {
        static const char16_t* const ops[] = {u"==", u"<>", u"!=", u"<=", u">=", u"=", u"<", u">"};
        for (const char16_t* op : ops)
            if (Symbol(op))
                return QStringView(op) == u"==" ? QStringLiteral("=") : QString::fromUtf16(op);
        if (Keyword(u"LIKE"))
            return QStringLiteral("LIKE");
        Fail();
    }
    TACRValue Literal()
    {
        SkipBlanks();
        if (Symbol(u"'")) {
            QString text;
            for (;;) {
                if (AtEnd())
                    Fail();
                if (s_[i_] == u'\'') {
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == u'\'') {
                        text += u'\'';
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    return TACRValue(text);
                }
                text += s_[i_++];
            }
        }
        const qsizetype start = i_;
        if (!AtEnd() && (s_[i_] == u'-' || s_[i_] == u'+'))
            ++i_;
        while (!AtEnd() && (s_[i_].isDigit() || s_[i_] == u'.'))
            ++i_;
        const QString number = s_.mid(start, i_ - start);
        bool ok = false;
        if (!number.contains(u'.')) {
            const qlonglong n = number.toLongLong(&ok);
            if (ok)
                return TACRValue(static_cast<int64_t>(n));
        }
        const double d = number.toDouble(&ok);
        if (!ok)
            Fail();
        return TACRValue(d);
    }
    QString Comparison()
    {
        const QString column = Column();
        if (Keyword(u"IS")) {
            const bool negated = Keyword(u"NOT");
            if (!Keyword(u"NULL"))
                Fail();
            return column + (negated ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL"));
        }
        const QString op = Operator();
        values_.push_back(Literal());
        return column + u' ' + op + QStringLiteral(" ?");
    }

    const QString& s_;
    const TACRTableDef& def_;
    qsizetype i_ = 0;
    std::vector<TACRValue> values_;
};

}  // namespace

TACRCompiledFilter CompileACRFilter(const QString& text, const TACRTableDef& def) { return Parser(text, def).Run(); }
