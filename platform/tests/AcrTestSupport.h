#pragma once
// A database in a temporary folder with one table of persons, for the tests of the engine layer.

#include "platform/acr/AcrDatabase.h"
#include "platform/acr/AcrQuery.h"
#include "platform/acr/AcrTable.h"

#include <QTemporaryDir>

#include <memory>

inline TACRTableDef PersonsDef()
{
    TACRTableDef def;
    def.Name = QStringLiteral("Gens");
    def.Fields = {
        {QStringLiteral("ID"), TACRFieldType::AutoInc, 0},
        {QStringLiteral("Nom"), TACRFieldType::WideString, 30},
        {QStringLiteral("Age"), TACRFieldType::Int32, 0},
        {QStringLiteral("Ville"), TACRFieldType::AnsiString, 20},
    };
    def.Indexes = {
        {QStringLiteral("ParID"), {QStringLiteral("ID")}, true, true, false, false},
        {QStringLiteral("ParNom"), {QStringLiteral("Nom")}, false, false, false, false},
        {QStringLiteral("ParNomCI"), {QStringLiteral("Nom")}, false, false, true, false},
        {QStringLiteral("ParVilleAge"), {QStringLiteral("Ville"), QStringLiteral("Age")}, false, false, false, false},
    };
    return def;
}

class AcrFixture {
public:
    AcrFixture() : db(UnicodeString(dir.filePath(QStringLiteral("test.adb"))))
    {
        db.CreateDatabase();
        db.Connect();
        db.CreateTable(PersonsDef());
    }

    QString Path() const { return db.DatabaseFileName.q(); }

    void Add(const QString& nom, int age, const QString& ville = QString())
    {
        TACRTable t(&db, QStringLiteral("Gens"));
        t.Open();
        t.Insert();
        t.FieldByName(QStringLiteral("Nom")).SetAsWideString(nom);
        t.FieldByName(QStringLiteral("Age")).SetAsInteger(age);
        t.FieldByName(QStringLiteral("Ville")).SetAsWideString(ville);
        t.Post();
    }

    QTemporaryDir dir;
    TACRDatabase db;
};
