// File kinds of a genealogy folder: names by kind, record files with their read-only
// fall-backs, renaming and copying single files.
#include "corvane/fichier/Gest_fic.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

UnicodeString asStructFilenameNew;

namespace {

const char16_t* const ExtensionsParType[] = {
    u"prs", u"qua", u"qux", u"par", u"pax", u"lie", u"lix", u"ill", u"exp", u"psu", u"src", u"chs", u"evx",
    u"evn", u"sst", u"not", u"", u"ein", u"prx", u"rtf", u"dch", u"neq", u"preq", u"", u"gnp", u"dbf",
    u"cpt", u"xin", u"adb", u"adb", u"inp", u"syn", u"eveneq", u"brd", u"tp", u"prx2", u"tag"};
static_assert(std::size(ExtensionsParType) == TGestFichier::tfTags + 1);

const int LongueurMaxChemin = 260;

UnicodeString AvecSeparateurFinal(const UnicodeString& dossier)
{
    if (dossier.IsEmpty() || dossier.q().endsWith(u'/'))
        return dossier;
    return dossier + u"/";
}

}  // namespace

int64_t TFichierEnreg::Lire(int64_t position, char* tampon, int64_t taille)
{
    if (!fichier_->seek(position))
        return -1;
    return fichier_->read(tampon, taille);
}

int64_t TFichierEnreg::Ecrire(int64_t position, const char* tampon, int64_t taille)
{
    if (!fichier_->seek(position))
        return -1;
    return fichier_->write(tampon, taille);
}

int64_t PositionEnreg(int32_t no, int taille)
{
    return no == -2 ? 0 : int64_t(no) * taille;
}

bool LitEnreg(TGestFichier& gest, TFichierEnreg* fichier, int32_t no, std::vector<uint8_t>& tampon)
{
    const int64_t taille = static_cast<int64_t>(tampon.size());
    const int64_t lus = fichier ? fichier->Lire(PositionEnreg(no, static_cast<int>(taille)),
                                                reinterpret_cast<char*>(tampon.data()), taille)
                                : -1;
    gest.SetError(lus != taille);
    return !gest.Erreur;
}

bool EcritEnreg(TGestFichier& gest, TFichierEnreg* fichier, int32_t no, const TRecordWriter& w)
{
    const int64_t ecrits = fichier ? fichier->Ecrire(PositionEnreg(no, w.Size()),
                                                     reinterpret_cast<const char*>(w.Bytes().data()), w.Size())
                                   : -1;
    gest.SetError(ecrits != w.Size());
    return !gest.Erreur;
}

bool OuvreFichierAncien(TGestFichier& gest, int type, PFichierEnreg& fichier, std::vector<uint8_t>& entete)
{
    fichier = gest.OuvertureFichier(gest.FabriqueNomFichier(static_cast<TGestFichier::TTypeFichier>(type)), false);
    return fichier && LitEnreg(gest, fichier.get(), -2, entete);
}

UnicodeString ConstruitAccesGenealogie(const UnicodeString& dossierGenealogies, const UnicodeString& nom,
                                       const UnicodeString& suffixe)
{
    UnicodeString base = nom;
    UnicodeString extension = u".zkc";
    const int premierPoint = nom.Pos(u".");
    if (premierPoint > 0) {
        base = nom.SubString(1, premierPoint - 1);
        extension = nom.SubString(nom.LastDelimiter(u"."), nom.Length());
    }
    return AvecSeparateurFinal(dossierGenealogies) + base + extension + u"/" + base + suffixe;
}

bool PutFilesInReadWrite(const UnicodeString& dossier)
{
    const QDir dir(dossier);
    if (!dir.exists())
        return false;
    bool ok = true;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (info.isWritable())
            continue;
        QFile fichier(info.absoluteFilePath());
        ok = fichier.setPermissions(fichier.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser) && ok;
    }
    return ok;
}

int AjusteRang(int rang)
{
    return (rang + 256) % 256;
}

UnicodeString TGestFichier::ComposeNomFichierGenealogie(TTypeFichier type, int32_t n, const UnicodeString& nom,
                                                        const UnicodeString& dossier, bool flag)
{
    UnicodeString chemin = AvecSeparateurFinal(dossier);
    if (type == tfNotices || type == tfIndexNotices)
        chemin += u"Notices/";
    switch (type) {
    case tfLienIdPersDbf:
    case tfLienIdPersCpt: chemin += u"lienidpers"; break;
    case tfUndo: chemin += u"undo"; break;
    case tfGeneTp: chemin += u"gene"; break;
    default: chemin += nom; break;
    }
    chemin += u".";
    if (type == tfListeValeurs)
        chemin += UnicodeString(flag ? u"d" : u"r") + UnicodeString::IntToStr(n);
    else
        chemin += ExtensionsParType[type];
    if (chemin.Length() >= LongueurMaxChemin)
        throw Exception(u"Nom de fichier trop long !");
    return chemin;
}

UnicodeString TGestFichier::FabriqueNomFichier(TTypeFichier type, int32_t n, bool flag) const
{
    return ComposeNomFichierGenealogie(type, n, NomFichier, Repertoire, flag);
}

UnicodeString TGestFichier::GetDefaultFile(TTypeFichier type)
{
    if (!asStructFilenameNew.IsEmpty() && !asStructFilenameNew.q().endsWith(u'/')
        && !QFileInfo(asStructFilenameNew).isDir())
        asStructFilenameNew = AvecSeparateurFinal(QFileInfo(asStructFilenameNew).path());
    if (!QFileInfo(asStructFilenameNew).isDir())
        return UnicodeString();
    QString filtre;
    if (type == tfStructure)
        filtre = QStringLiteral("*.dch");
    else if (type == tfTags)
        filtre = QStringLiteral("*.tag");
    else
        return UnicodeString();
    const QStringList fichiers = QDir(asStructFilenameNew).entryList({filtre}, QDir::Files, QDir::Unsorted);
    if (fichiers.isEmpty())
        return UnicodeString();
    return AvecSeparateurFinal(asStructFilenameNew) + UnicodeString(fichiers.first());
}

namespace {

// One attempt at opening a record file; open-existing never creates the file.
std::unique_ptr<QFile> EssaieOuverture(const UnicodeString& chemin, bool creation, bool lecture)
{
    if (!creation && !QFileInfo::exists(chemin))
        return nullptr;
    auto fichier = std::make_unique<QFile>(chemin);
    // Unbuffered: every record goes to the file at once and a read sees what is there now.
    QIODevice::OpenMode mode = (lecture ? QIODevice::ReadOnly : QIODevice::ReadWrite) | QIODevice::Unbuffered;
    if (creation)
        mode |= QIODevice::Truncate;
    if (!fichier->open(mode))
        return nullptr;
    return fichier;
}

}  // namespace

PFichierEnreg TGestFichier::OuvertureFichier(const UnicodeString& chemin, bool creation)
{
    std::unique_ptr<QFile> fichier = EssaieOuverture(chemin, creation, ReadOnly);
    if (!fichier && !ReadOnly) {
        if (!PutFilesInReadWrite(QFileInfo(chemin).path()))
            ReadOnly = true;
        fichier = EssaieOuverture(chemin, creation, ReadOnly);
        if (!fichier && !ReadOnly && !EnCreation && (creation || QFileInfo::exists(chemin))) {
            ReadOnly = true;
            fichier = EssaieOuverture(chemin, creation, true);
        }
    }
    if (!fichier)
        return nullptr;
    if (!creation && fichier->size() == 0) {
        // An empty record file is a damaged one: set it aside so that the store starts afresh.
        fichier->close();
        const UnicodeString brk = chemin + u".brk";
        QFile::remove(brk);
        QFile::rename(chemin, brk);
        return nullptr;
    }
    return std::make_unique<TFichierEnreg>(std::move(fichier));
}

void TGestFichier::RenommeFichier(TTypeFichier type, const UnicodeString& nouveauNom, int32_t n)
{
    const UnicodeString ancien = FabriqueNomFichier(type, n);
    const UnicodeString nouveau = ComposeNomFichierGenealogie(type, n, nouveauNom, Repertoire, false);
    if (!QFileInfo::exists(nouveau))
        QFile::rename(ancien, nouveau);
}

void TGestFichier::DupliqueFichier(TTypeFichier type, const UnicodeString& nouveauNom,
                                   const UnicodeString& nouveauDossier, int32_t n)
{
    const UnicodeString source = FabriqueNomFichier(type, n);
    const UnicodeString cible = ComposeNomFichierGenealogie(type, n, nouveauNom, nouveauDossier, false);
    QCoreApplication::processEvents();
    if (!QFileInfo::exists(source))
        return;
    QFile::remove(cible);
    QFile::copy(source, cible);
}

void TGestFichier::DupliqueFichierNP(const UnicodeString& nouveauDossier)
{
    const QDir notices(Repertoire + u"Notices/");
    const UnicodeString cible = AvecSeparateurFinal(nouveauDossier) + u"Notices/";
    for (const QString& nom : notices.entryList({QStringLiteral("np*.*")}, QDir::Files | QDir::Hidden | QDir::System)) {
        QFile::remove(cible + UnicodeString(nom));
        QFile::copy(notices.filePath(nom), cible + UnicodeString(nom));
    }
}
