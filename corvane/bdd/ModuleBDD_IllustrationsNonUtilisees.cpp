// The files of the pictures folder that no event uses: listed for the user to choose from, or
// deleted at once from the top of the folder. Stored paths are resolved against the genealogy's
// folder, never against the process's current folder.

#include "corvane/bdd/ModuleBDD.h"

#include "corvane/fichier/Gest_fic.h"
#include "platform/Codepage.h"
#include "platform/Collation.h"
#include "platform/Progress.h"
#include "ustrel/systeme/Bo_disk.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <set>

namespace {

QString CheminComplet(const QString& dossierGenealogie, QString chemin)
{
    chemin.replace(u'\\', u'/');
    return QDir::cleanPath(QDir(dossierGenealogie).absoluteFilePath(chemin));
}

// Work files of the pictures, kept beside them and never counted as media.
bool FichierDeTravail(const QFileInfo& f)
{
    return AnsiUpperCase(UnicodeString(f.suffix())).q() == u"IEV" || f.fileName().contains(u"_historique.txt");
}

const QDir::Filters kEntrees = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// Paths of the pictures attached to an event (of a living person only when asked), one progress
// step per row.
std::set<QString> CheminsUtilises(TModuleBDD& m, const QString& dossierGenealogie, bool vivantsMajuscules,
                                  TProgress& progression, int lignesMax)
{
    TACRQuery q(&m.ACRDatabase);
    q.SetSQL(QStringLiteral("SELECT i.CHEMIN, e.NoPersA FROM Illustrations i LEFT JOIN Evenements e ON e.ID = i.ID_EVEN "
                            "WHERE i.ID_EVEN > 0"));
    q.Open();
    progression.SetMax(q.RecordCount() + lignesMax);
    progression.SetPosition(0);
    std::set<QString> chemins;
    int n = 0;
    for (; !q.Eof(); q.Next()) {
        progression.SetPosition(++n);
        const QString chemin = CheminComplet(dossierGenealogie, ToUnicode(q.Fields(0).AsAnsiString()).q());
        if (!vivantsMajuscules)
            chemins.insert(chemin);
        else if (q.Fields(1).AsInteger() > 0)
            chemins.insert(AnsiUpperCase(UnicodeString(chemin)).q());
    }
    return chemins;
}

void ListeInutilises(const QString& dossier, const std::set<QString>& utilises, TProgress& progression, int& compteur,
                     std::vector<QString>& inutilises)
{
    for (const QFileInfo& f : QDir(dossier).entryInfoList(kEntrees, QDir::Name)) {
        if (FichierDeTravail(f) || f.fileName() == u"Vignette_Tmp")
            continue;
        if (f.isDir()) {
            ListeInutilises(f.filePath(), utilises, progression, compteur, inutilises);
            continue;
        }
        if (++compteur % 10 == 0)
            progression.SetPosition(compteur);
        const QString chemin = QDir::cleanPath(f.absoluteFilePath());
        if (!utilises.count(AnsiUpperCase(UnicodeString(chemin)).q()) && f.exists())
            inutilises.push_back(f.filePath());
    }
}

}  // namespace

std::vector<UnicodeString> TModuleBDD::ChargeIllustrationsNonUtilisees(TProgress& progression, int& count)
{
    count = 0;
    if (!Owner)
        return {};
    const QString images = Owner->GetDirImages().q();
    const std::set<QString> utilises =
        CheminsUtilises(*this, Owner->Repertoire.q(), true, progression, CountFileAndDirInDirectory(images, false));
    int compteur = progression.Position();
    std::vector<QString> inutilises;
    ListeInutilises(images, utilises, progression, compteur, inutilises);
    std::sort(inutilises.begin(), inutilises.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    count = static_cast<int>(inutilises.size());
    return {inutilises.begin(), inutilises.end()};
}

void TModuleBDD::CleanIllustrationsNonUtilisees(TProgress& progression, int& deleted)
{
    if (!Owner)
        return;
    const QString images = Owner->GetDirImages().q();
    const std::set<QString> utilises =
        CheminsUtilises(*this, Owner->Repertoire.q(), false, progression, CountFileAndDirInDirectory(images, false));
    int compteur = progression.Position();
    for (const QFileInfo& f : QDir(images).entryInfoList(kEntrees, QDir::Name)) {
        // The work files of the pictures in use go with them, not with the unused media.
        if (f.isDir() || FichierDeTravail(f))
            continue;
        if (++compteur % 10 == 0)
            progression.SetPosition(compteur);
        if (!utilises.count(QDir::cleanPath(f.absoluteFilePath())) && RemoveFile(UnicodeString(f.filePath())))
            ++deleted;
    }
}
