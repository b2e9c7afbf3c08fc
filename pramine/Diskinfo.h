#pragma once
// What the system tells about one drive: its type, total size and free space, block figures,
// volume label and number, file system and names. Drive letters exist only on Windows; here a
// drive is the mounted volume that holds a path (SetRacine), and GetDriveList lists the mount
// points. The serial number came from an outside Windows library that does not exist here, so it
// is always that library's error text.

#include "ustrel/systeme/Bo_menu.h"

#include "platform/StringList.h"
#include "platform/UnicodeString.h"

#include <QObject>

#include <cstdint>

enum TDriveType { dtUnknown = 0, dtNoDrive = 1, dtFloppy = 2, dtFixed = 3, dtNetwork = 4, dtCDROM = 5, dtRAM = 6 };

class TDiskInfo;

// One size in bytes, KB and GB to two decimals, and whole MB (halves to the even neighbour).
class TSizeInfo {
public:
    explicit TSizeInfo(TDiskInfo* proprietaire) : proprietaire_(proprietaire) {}
    void SetSizeInBytes(double taille);
    double InBytes() const { return bytes_; }
    double InKB() const { return kb_; }
    double InMB() const { return mb_; }
    double InGB() const { return gb_; }
    TDiskInfo* Proprietaire() const { return proprietaire_; }

private:
    TDiskInfo* proprietaire_;
    double bytes_ = 0;
    double kb_ = 0;
    double mb_ = 0;
    double gb_ = 0;
};

class TDiskInfo : public QObject {
    Q_OBJECT
public:
    explicit TDiskInfo(QObject* parent = nullptr);
    ~TDiskInfo() override;

    char16_t DriveLetter() const { return lettre_; }
    // Selects the drive of that letter ("C:/") and reads everything about it.
    void SetDriveLetter(char16_t lettre);
    // Selects the volume that holds the path and reads everything about it.
    void SetRacine(const UnicodeString& chemin);
    // Appends the root of every mounted volume.
    static void GetDriveList(TStrings* liste);
    // The number as two groups of four upper-case hexadecimal digits: 1A2B-03C4.
    static UnicodeString FormatVolumeNumber(uint32_t numero);

    const TSizeInfo& DriveSize() const { return taille_; }
    const TSizeInfo& DriveFree() const { return libre_; }
    TDriveType DriveType() const { return type_; }
    const UnicodeString& VolumeLabel() const { return volumeLabel_; }
    uint32_t VolumeNumber() const { return volumeNumber_; }
    const UnicodeString& VolumeNumberFmt() const { return volumeNumberFmt_; }
    const UnicodeString& SerialNumber() const { return serialNumber_; }
    const UnicodeString& FileSystemName() const { return fileSystemName_; }
    uint32_t SectorsForCluster() const { return secteursParBloc_; }
    uint32_t BytesForSector() const { return octetsParSecteur_; }
    uint32_t FreeClusters() const { return blocsLibres_; }
    uint32_t Clusters() const { return blocs_; }
    int ImageIndex() const { return imageIndex_; }
    const UnicodeString& ExplorerDisplayName() const { return displayName_; }
    const UnicodeString& DriveTypeName() const { return driveTypeName_; }
    bool IsReady() const { return pret_; }

    TNotifyEvent OnChangeLetter;

private:
    void Lire(const QString& racine);

    char16_t lettre_ = 0;
    TSizeInfo taille_{this};
    TSizeInfo libre_{this};
    TDriveType type_ = dtUnknown;
    UnicodeString volumeLabel_;
    uint32_t volumeNumber_ = 0;
    UnicodeString volumeNumberFmt_;
    UnicodeString serialNumber_;
    UnicodeString fileSystemName_;
    uint32_t secteursParBloc_ = 0;
    uint32_t octetsParSecteur_ = 0;
    uint32_t blocsLibres_ = 0;
    uint32_t blocs_ = 0;
    int imageIndex_ = -1;
    UnicodeString displayName_;
    UnicodeString driveTypeName_;
    bool pret_ = true;
};
