#pragma once
// A temporary folder for the tests of Bo_disk, with the desktop trash redirected inside it.

#include "platform/UnicodeString.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// For the messages of failed expectations.
inline std::string S(const UnicodeString& text) { return text.q().toStdString(); }

class BoDiskDossier : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier_.isValid());
        const char* home = std::getenv("HOME");
        ancienHome_ = home ? QByteArray(home) : QByteArray();
        // The trash lives below the home folder: keep it inside the test's folder, which must
        // exist, or the trash would be sought at the top of the volume.
        const QString maison = dossier_.filePath(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkpath(maison));
        setenv("HOME", QFile::encodeName(maison).constData(), 1);
        ASSERT_TRUE(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
    }
    void TearDown() override
    {
        if (ancienHome_.isEmpty()) unsetenv("HOME");
        else setenv("HOME", ancienHome_.constData(), 1);
    }

    // The test's folder, or a path inside it.
    UnicodeString D(const QString& relative = QString()) const
    {
        return relative.isEmpty() ? dossier_.path() : dossier_.filePath(relative);
    }
    // Writes a file (and its folders) with the given bytes; returns its path.
    UnicodeString Ecrit(const QString& relative, const QByteArray& contenu = QByteArray("x")) const
    {
        const QString chemin = dossier_.filePath(relative);
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QFile fichier(chemin);
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly)) << chemin.toStdString();
        fichier.write(contenu);
        return chemin;
    }
    QByteArray Lit(const QString& relative) const
    {
        QFile fichier(dossier_.filePath(relative));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
    }
    bool Existe(const QString& relative) const { return QFileInfo::exists(dossier_.filePath(relative)); }
    // Names of the entries that went to the trash.
    QStringList Corbeille() const
    {
        QStringList noms;
        QDirIterator it(D(QStringLiteral("home")), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (it.fileInfo().absolutePath().endsWith(QStringLiteral("/Trash/files"))) noms << it.fileName();
        }
        noms.sort();
        return noms;
    }

private:
    QTemporaryDir dossier_;
    QByteArray ancienHome_;
};
