// Kinds of media by extension.

#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Bo_disk_Interne.h"

namespace {

bool DansListe(const UnicodeString& path, const char16_t* liste)
{
    return bo_disk::ExtensionDansFiltre(path, UnicodeString(liste));
}

} // namespace

bool IsExtImage(const UnicodeString& path) { return DansListe(path, u".BMP.JPG.JPEG.TIF.TIFF.GIF.PCX.WPG.TGA.PCD.JP2.PNG"); }

bool IsExtAudio(const UnicodeString& path)
{
    return DansListe(path, u".RIFF.WAV.BWF.OGG.AIFF.CAF.PCM.RAW.CDA.FLAC.ALAC.AC3.MP3.MP3PRO.WMA.AAC.M4A");
}

bool IsExtVideo(const UnicodeString& path) { return DansListe(path, u".AVI.MOV.MPG.MPA.ASF.WMA.MP2.M2P.MP4.DIF.RARE.VOB"); }

bool IsExtDoc(const UnicodeString& path) { return DansListe(path, u".TXT.DOC.RTF"); }

bool IsNotMediaPlayerCompatible(const UnicodeString& path) { return DansListe(path, u".DOC.DOCX.PDF"); }
