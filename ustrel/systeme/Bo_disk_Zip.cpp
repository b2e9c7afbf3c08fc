// Zip archives: packing folders, lists and maps of files; unpacking with checked entry names.

#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Bo_disk_Interne.h"
#include "ustrel/systeme/Mymsgdialog.h"

#include "platform/Codepage.h"
#include "platform/Progress.h"
#include "platform/StringList.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <zip.h>

#include <algorithm>
#include <memory>

using namespace bo_disk;

namespace {

struct AbandonZip {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using PZip = std::unique_ptr<zip_t, AbandonZip>;

// An archive being written. Files are read when it is closed; one that cannot even be opened or
// read from its start is left out and reported instead of failing the whole archive.
class TArchiveEcrite {
public:
    TArchiveEcrite(const UnicodeString& archive, TProgress* progress, std::vector<UnicodeString>* nonLus)
        : archive_(archive), progress_(progress), nonLus_(nonLus)
    {
        int erreur = 0;
        zip_ = PZip(zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur));
    }

    bool Ouverte() const { return zip_ != nullptr; }
    bool Arretee() const { return progress_ != nullptr && progress_->CancelRequested(); }
    void Annonce(int fichiers)
    {
        if (progress_ != nullptr) progress_->SetMax(fichiers);
    }

    void Ajoute(const UnicodeString& fichier, const UnicodeString& entree)
    {
        if (progress_ != nullptr) {
            progress_->SetMessage(entree);
            progress_->Step();
        }
        if (!Lisible(fichier)) {
            NonLu(fichier);
            return;
        }
        zip_source_t* source = zip_source_file(zip_.get(), QFile::encodeName(fichier).constData(), 0, 0);
        if (source == nullptr) {
            NonLu(fichier);
            return;
        }
        const std::string nom = ToUtf8(entree);
        const zip_int64_t index = zip_file_add(zip_.get(), nom.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            NonLu(fichier);
            return;
        }
        zip_set_file_compression(zip_.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    }

    // libzip writes under a temporary name and renames over the old archive only once complete;
    // but an archive without entries it deletes and writes none, so that one is abandoned here.
    bool Ferme()
    {
        if (zip_get_num_entries(zip_.get(), 0) <= 0) {
            AddLog(UnicodeString(u"Zip : aucun fichier archivé, archive non écrite : ") + archive_);
            return false;
        }
        if (zip_close(zip_.get()) != 0) return false;
        zip_.release();
        return true;
    }

private:
    static bool Lisible(const UnicodeString& fichier)
    {
        QFile f(fichier);
        char octet = 0;
        return QFileInfo(fichier).isFile() && f.open(QIODevice::ReadOnly) && f.read(&octet, 1) >= 0;
    }
    void NonLu(const UnicodeString& fichier)
    {
        if (nonLus_ != nullptr) nonLus_->push_back(fichier);
        AddLog(UnicodeString(u"Zip : fichier illisible, non archivé : ") + fichier);
    }

    UnicodeString archive_;
    PZip zip_;
    TProgress* progress_;
    std::vector<UnicodeString>* nonLus_;
};

// Every file below the folder, not excluded, under the entry prefix followed by its relative path.
void AjouteDossier(TArchiveEcrite& archive, const UnicodeString& folder, const UnicodeString& prefixe,
                   const UnicodeString& excluded)
{
    const std::vector<UnicodeString> fichiers = GetAllFilesInDir(folder, true);
    archive.Annonce(static_cast<int>(fichiers.size()));
    const UnicodeString dossier = AjouteSlashSiNecessaire(folder);
    for (const UnicodeString& relatif : fichiers) {
        if (archive.Arretee()) return;
        if (!ExtensionDansFiltre(relatif, excluded)) archive.Ajoute(dossier + relatif, prefixe + relatif);
    }
}

// The file an entry name gives below the folder, or empty when the name would leave it (absolute
// names, drive letters, ".." steps).
QString CibleSure(const QString& dossier, QString nom)
{
    nom.replace(u'\\', u'/');
    if (nom.isEmpty() || nom.startsWith(u'/') || (nom.size() > 1 && nom[1] == u':')) return {};
    for (const QString& etape : nom.split(u'/'))
        if (etape == QStringLiteral("..")) return {};
    const QString racine = QDir::cleanPath(dossier);
    const QString cible = QDir::cleanPath(racine + u'/' + nom);
    return cible.startsWith(racine + u'/') ? cible : QString();
}

// Creates the folders from the destination down to `dossier`, refusing any step that is a link,
// dangling or not: what is written below must stay where the entry's name puts it.
bool CreeDossiersSansLien(const QString& racine, const QString& dossier)
{
    if (!QDir().mkpath(racine)) return false;
    QString chemin = racine;
    for (const QStringView etape : QStringView(dossier).sliced(racine.size()).split(u'/', Qt::SkipEmptyParts)) {
        chemin += u'/';
        chemin += etape;
        const QFileInfo info(chemin);
        if (info.isSymLink()) return false;
        if (!info.exists() && !QDir().mkdir(chemin)) return false;
        if (!QFileInfo(chemin).isDir()) return false;
    }
    return true;
}

enum class TResultatEntree { Extraite, Refusee, AuDelaDeLaLimite };

// `restant` is what the extraction may still write; the bytes are counted as they come, so that
// a header understating its entry gets no further than an honest one.
TResultatEntree ExtraitEntree(zip_t* archive, zip_uint64_t index, const QString& cible, bool dossier,
                           const QString& racine, uint64_t& restant)
{
    if (!CreeDossiersSansLien(racine, dossier ? cible : QFileInfo(cible).absolutePath()))
        return TResultatEntree::Refusee;
    if (dossier) return TResultatEntree::Extraite;
    if (QFileInfo(cible).isSymLink()) return TResultatEntree::Refusee;

    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entree(zip_fopen_index(archive, index, 0), zip_fclose);
    QSaveFile fichier(cible);
    if (entree == nullptr || !fichier.open(QIODevice::WriteOnly)) return TResultatEntree::Refusee;
    QByteArray tampon(1048576, Qt::Uninitialized);
    zip_int64_t lus = 0;
    while ((lus = zip_fread(entree.get(), tampon.data(), static_cast<zip_uint64_t>(tampon.size()))) > 0) {
        if (static_cast<uint64_t>(lus) > restant) return TResultatEntree::AuDelaDeLaLimite;
        restant -= static_cast<uint64_t>(lus);
        if (fichier.write(tampon.constData(), lus) != lus) return TResultatEntree::Refusee;
    }
    return lus == 0 && fichier.commit() ? TResultatEntree::Extraite : TResultatEntree::Refusee;
}

QString NomEntree(zip_t* archive, zip_int64_t index)
{
    const char* brut = zip_get_name(archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
    return brut != nullptr ? QString::fromUtf8(brut) : QString();
}

bool Selectionnee(const QString& nom, const UnicodeString& selected)
{
    return selected.IsEmpty() || ExtensionDansFiltre(nom, selected);
}

uint64_t Plafond(const UnicodeString& archive, const TLimiteDecompression& limite)
{
    const auto taille = static_cast<uint64_t>(std::max<qint64>(QFileInfo(archive).size(), 0));
    if (limite.rapport != 0 && taille > limite.octets / limite.rapport) return limite.octets;
    return std::min(limite.octets, taille * limite.rapport);
}

// Whether the sizes the selected entries declare stay within the limit.
bool TaillesDeclareesAdmises(zip_t* archive, const UnicodeString& selected, uint64_t plafond)
{
    uint64_t reste = plafond;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t etat;
        zip_stat_init(&etat);
        if (!Selectionnee(NomEntree(archive, i), selected) ||
            zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &etat) != 0 || (etat.valid & ZIP_STAT_SIZE) == 0)
            continue;
        if (etat.size > reste) return false;
        reste -= etat.size;
    }
    return true;
}

void SignaleAuDelaDeLaLimite(const UnicodeString& archive, uint64_t plafond)
{
    AddLog(UnicodeString(u"Zip : extraction refusée, l'archive décompressée dépasserait ") +
           UnicodeString(QString::number(plafond)) + u" octets : " + archive);
}

// Extracts the selected entries (all for an empty filter); the number handled, or -1 when the
// archive cannot be opened or declares more than the limit. With stopOnFailure the first failed
// entry ends the work; passing the limit always does.
int Extrait(const UnicodeString& archive, const UnicodeString& folder, TProgress* progress,
            const UnicodeString& selected, bool stopOnFailure, const TLimiteDecompression& limite)
{
    int erreur = 0;
    PZip zip(zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &erreur));
    if (zip == nullptr) return -1;
    const uint64_t plafond = Plafond(archive, limite);
    if (!TaillesDeclareesAdmises(zip.get(), selected, plafond)) {
        SignaleAuDelaDeLaLimite(archive, plafond);
        return -1;
    }
    uint64_t restant = plafond;
    const QString racine = QDir::cleanPath(QDir(folder).absolutePath());
    const zip_int64_t entrees = zip_get_num_entries(zip.get(), 0);
    int traitees = 0;
    for (zip_int64_t i = 0; i < entrees; ++i) {
        if (progress != nullptr && progress->CancelRequested()) break;
        const QString nom = NomEntree(zip.get(), i);
        if (!Selectionnee(nom, selected)) continue;
        ++traitees;
        if (progress != nullptr) {
            progress->SetMessage(nom);
            progress->Step();
        }
        const QString cible = CibleSure(racine, nom);
        if (cible.isEmpty()) {
            AddLog(UnicodeString(u"Zip : entrée refusée, hors du dossier de destination : ") + UnicodeString(nom) + u" (" + archive + u")");
            if (stopOnFailure) break;
            continue;
        }
        const TResultatEntree resultat =
            ExtraitEntree(zip.get(), static_cast<zip_uint64_t>(i), cible, nom.endsWith(u'/'), racine, restant);
        if (resultat == TResultatEntree::AuDelaDeLaLimite) {
            SignaleAuDelaDeLaLimite(archive, plafond);
            break;
        }
        if (resultat == TResultatEntree::Refusee) {
            AddLog(UnicodeString(u"Zip : entrée non extraite (lien sur son chemin ou écriture impossible) : ") +
                   UnicodeString(nom) + u" (" + archive + u")");
            if (stopOnFailure) break;
        }
    }
    return traitees;
}

} // namespace

bool CompressionZip(const UnicodeString& folder, const UnicodeString& archive, TProgress* progress,
                    const UnicodeString& excluded, std::vector<UnicodeString>* unreadable)
{
    TArchiveEcrite zip(archive, progress, unreadable);
    if (!zip.Ouverte()) return false;
    AjouteDossier(zip, folder, UnicodeString(), excluded);
    return zip.Ferme();
}

bool CompressionZip(const TStrings& files, const UnicodeString& archive, TProgress* progress,
                    const UnicodeString& excluded, std::vector<UnicodeString>* unreadable)
{
    TArchiveEcrite zip(archive, progress, unreadable);
    if (!zip.Ouverte()) return false;
    for (int i = 0; i < files.Count() && !zip.Arretee(); ++i) {
        const UnicodeString fichier = files.Strings(i);
        const QFileInfo info(fichier);
        if (!info.exists() || info.isDir() || ExtensionDansFiltre(fichier, excluded)) continue;
        zip.Ajoute(fichier, NomFichier(fichier));
    }
    return zip.Ferme();
}

bool CompressionZip(std::map<UnicodeString, UnicodeString> sources, const UnicodeString& archive,
                    TProgress* progress, const UnicodeString& excluded, std::vector<UnicodeString>* unreadable)
{
    TArchiveEcrite zip(archive, progress, unreadable);
    if (!zip.Ouverte()) return false;
    for (const auto& [source, dossierArchive] : sources) {
        if (zip.Arretee()) break;
        if (QFileInfo(source).isDir() || !QFileInfo::exists(source)) {
            // An empty folder name puts the files at the root: no entry name starts with "/".
            const UnicodeString prefixe = dossierArchive.IsEmpty() ? UnicodeString() : AjouteSlashSiNecessaire(dossierArchive);
            AjouteDossier(zip, source, prefixe, excluded);
        } else if (!ExtensionDansFiltre(source, excluded)) {
            zip.Ajoute(source, NomFichier(source));
        }
    }
    return zip.Ferme();
}

int DecompressionZip(const UnicodeString& archive, const UnicodeString& folder, TProgress* progress,
                     const UnicodeString& selected, const TLimiteDecompression& limite)
{
    const int traitees = Extrait(archive, folder, progress, selected, false, limite);
    return traitees < 0 ? 0 : traitees;
}

void DezziperXML_FL(const UnicodeString& archive, const UnicodeString& folder)
{
    Extrait(archive, folder, nullptr, UnicodeString(), true, TLimiteDecompression());
}
