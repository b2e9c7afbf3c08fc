#include "pramine/Diskinfo.h"

#include "platform/Format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cmath>

namespace {

const char16_t* const kDllNumeroSerie = u"IDESN.DLL";

// Two decimals in fixed notation, read back.
double DeuxDecimales(double valeur)
{
    return QString::number(valeur, 'f', 2).toDouble();
}

bool Amovible(const QByteArray& peripherique)
{
    // /dev/sdb1 is removable when its disk, /sys/class/block/sdb, says so.
    QString nom = QFileInfo(QString::fromLocal8Bit(peripherique)).canonicalFilePath().section(u'/', -1);
    for (int essai = 0; essai < 2 && !nom.isEmpty(); ++essai) {
        QFile fichier(u"/sys/class/block/"_qs + nom + u"/removable"_qs);
        if (fichier.open(QIODevice::ReadOnly)) return fichier.readAll().trimmed() == "1";
        while (!nom.isEmpty() && nom.back().isDigit()) nom.chop(1);
    }
    return false;
}

TDriveType TypeDe(const QStorageInfo& volume)
{
    if (!volume.isValid()) return dtNoDrive;
    const QByteArray systeme = volume.fileSystemType();
    if (systeme == "iso9660" || systeme == "udf") return dtCDROM;
    if (systeme == "tmpfs" || systeme == "ramfs") return dtRAM;
    if (systeme.startsWith("nfs") || systeme == "cifs" || systeme == "smbfs" || systeme.contains("sshfs")) return dtNetwork;
    if (Amovible(volume.device())) return dtFloppy;
    return dtFixed;
}

UnicodeString NomDuType(TDriveType type)
{
    switch (type) {
    case dtFloppy: return u"Disque amovible";
    case dtFixed: return u"Disque local";
    case dtNetwork: return u"Lecteur réseau";
    case dtCDROM: return u"Lecteur de CD";
    case dtRAM: return u"Disque RAM";
    default: return {};
    }
}

// The volume number from the file system's identifier, as the platform shows it under
// /dev/disk/by-uuid: its first eight hexadecimal digits; 0 without one.
uint32_t NumeroDeVolume(const QByteArray& peripherique)
{
    const QString cible = QFileInfo(QString::fromLocal8Bit(peripherique)).canonicalFilePath();
    const QDir uuids(u"/dev/disk/by-uuid"_qs);
    for (const QFileInfo& lien : uuids.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (lien.canonicalFilePath() != cible) continue;
        const QString chiffres = lien.fileName().remove(u'-').left(8);
        bool ok = false;
        const uint32_t numero = chiffres.toUInt(&ok, 16);
        return ok ? numero : 0;
    }
    return 0;
}

}  // namespace

void TSizeInfo::SetSizeInBytes(double taille)
{
    bytes_ = taille;
    if (taille == 0) {
        kb_ = mb_ = gb_ = 0;
        return;
    }
    kb_ = DeuxDecimales(taille / 1024);
    gb_ = DeuxDecimales(taille / 1073741824);
    mb_ = std::nearbyint(taille / 1048576);
}

TDiskInfo::TDiskInfo(QObject* parent) : QObject(parent) {}

TDiskInfo::~TDiskInfo()
{
    OnChangeLetter = nullptr;
    lettre_ = 0;
}

UnicodeString TDiskInfo::FormatVolumeNumber(uint32_t numero)
{
    return QStringLiteral("%1-%2").arg(numero >> 16, 4, 16, QChar(u'0')).arg(numero & 0xFFFF, 4, 16, QChar(u'0')).toUpper();
}

void TDiskInfo::GetDriveList(TStrings* liste)
{
    if (!liste) return;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) liste->Add(volume.rootPath());
}

void TDiskInfo::SetDriveLetter(char16_t lettre)
{
    lettre_ = lettre == u' ' ? 0 : lettre;
    Lire(QString(QChar(lettre_)) + u":/"_qs);
}

void TDiskInfo::SetRacine(const UnicodeString& chemin)
{
    lettre_ = 0;
    Lire(chemin.q());
}

void TDiskInfo::Lire(const QString& racine)
{
    // A letter of no drive is no path of a volume: QStorageInfo would find the current one.
    const QStorageInfo volume = QFileInfo::exists(racine) ? QStorageInfo(racine) : QStorageInfo();
    type_ = TypeDe(volume);
    const bool lu = type_ != dtUnknown && type_ != dtNoDrive;
    pret_ = true;
    if (lu) {
        if (type_ == dtFloppy || type_ == dtCDROM) pret_ = volume.isReady() && volume.bytesTotal() > 0;
        if (pret_) {
            taille_.SetSizeInBytes(static_cast<double>(volume.bytesTotal()));
            libre_.SetSizeInBytes(static_cast<double>(volume.bytesFree()));
            const int bloc = volume.blockSize() > 0 ? volume.blockSize() : 1;
            secteursParBloc_ = 1;
            octetsParSecteur_ = static_cast<uint32_t>(bloc);
            blocs_ = static_cast<uint32_t>(volume.bytesTotal() / bloc);
            blocsLibres_ = static_cast<uint32_t>(volume.bytesFree() / bloc);
        }
        imageIndex_ = type_;
        displayName_ = volume.displayName();
        driveTypeName_ = NomDuType(type_);
        if (pret_) {
            volumeLabel_ = volume.name();
            volumeNumber_ = NumeroDeVolume(volume.device());
            volumeNumberFmt_ = FormatVolumeNumber(volumeNumber_);
            fileSystemName_ = QString::fromLatin1(volume.fileSystemType());
            serialNumber_ = Format(u"<Error in %s>", kDllNumeroSerie);
        }
        if (OnChangeLetter) OnChangeLetter(this);
    }
    if (lu && pret_) return;
    taille_.SetSizeInBytes(0);
    libre_.SetSizeInBytes(0);
    secteursParBloc_ = octetsParSecteur_ = blocsLibres_ = blocs_ = 0;
    imageIndex_ = -1;
    volumeLabel_ = volumeNumberFmt_ = fileSystemName_ = serialNumber_ = UnicodeString();
    volumeNumber_ = 0;
    if (!lu) displayName_ = driveTypeName_ = UnicodeString();
}
