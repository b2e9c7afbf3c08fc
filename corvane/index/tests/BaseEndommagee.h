#pragma once
// A genealogy database written by the tests themselves, and the damage they do to it: the pages
// of one index of Personnes overwritten with zeros, as a failing disk leaves them.

#include "corvane/bdd/ModuleBDD.h"
#include "platform/acr/AcrError.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The header row 0 and persons 1 to count, each the father of the next.
inline void EcritPersonnes(TModuleBDD& m, int count)
{
    for (int id = 0; id <= count; ++id)
        m.ACRDatabase.ExecSQL(QStringLiteral("INSERT INTO Personnes(ID, FicheSupprimee, Pere, Mere, Nom) "
                                             "VALUES (%1, 0, %2, 0, 'NOM%1')")
                                  .arg(id)
                                  .arg(id > 1 ? id - 1 : 0));
}

// Creates the database at path with count persons, closes it and zeroes the root page of the
// index of the persons by father.
inline void CreeBaseEndommagee(const QString& path, int count)
{
    int64_t page = 0;
    int64_t taille = 0;
    {
        TModuleBDD m(nullptr, path, "5.90");
        m.CreateDataBase();
        m.OpenDataBase(false, false);
        EcritPersonnes(m, count);
        auto& c = m.ACRDatabase.Connection();
        page = c.QueryInt(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE type='index' AND "
                                         "tbl_name='Personnes' AND name LIKE '%Par_Pere%'"));
        taille = c.QueryInt(QStringLiteral("PRAGMA page_size"));
    }
    ASSERT_GT(page, 1);
    ASSERT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((page - 1) * taille));
    ASSERT_EQ(f.write(QByteArray(static_cast<int>(taille), '\0')), taille);
}

// The findings of the engine's check of the whole file, or the error that stopped it; "ok" alone
// when it is sound.
inline QStringList Verification(const QString& path)
{
    QStringList lignes;
    try {
        TACRDatabase db(path);
        db.ReadOnly = true;
        db.Connect();
        auto st = db.Connection().Prepare(QStringLiteral("PRAGMA integrity_check"));
        while (st.Step())
            lignes << st.Column(0).AsText();
    } catch (const EACRError& e) {
        lignes << e.Message().q();
    }
    return lignes;
}

inline QByteArray Contenu(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A folder of the test's own for the genealogy being repaired.
class DossierReparation : public ::testing::Test {
protected:
    QString Chemin(const char* nom) const { return dir.filePath(QString::fromLatin1(nom)); }
    QTemporaryDir dir;
};
