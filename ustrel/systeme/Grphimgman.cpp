#include "ustrel/systeme/Grphimgman.h"

#include "ustrel/systeme/Bo_disk.h"

#include "platform/Exceptions.h"
#include "platform/Streams.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <atomic>
#include <cstdlib>

namespace {

uint64_t NouvelId()
{
    static std::atomic<uint64_t> compteur{0};
    return ++compteur;
}

std::unique_ptr<TIEBitmap> Decoder(const QByteArray& octets)
{
    auto image = std::make_unique<TIEBitmap>(QImage::fromData(octets));
    if (image->isNull()) return nullptr;
    return image;
}

std::vector<SFormatImgMan>& Formats()
{
    static std::vector<SFormatImgMan> formats;
    return formats;
}

}  // namespace

TBlocImage::TBlocImage(QByteArray octets) : Octets(std::move(octets)), Id(NouvelId()) {}

TGrphImgMan::TGrphImgMan() : Donnees(std::make_unique<TDonneesImage>()) {}

TGrphImgMan::~TGrphImgMan() = default;

void TGrphImgMan::RemplacerMemoire(std::unique_ptr<TBlocImage> bloc)
{
    Donnees->Memoire = std::move(bloc);
    Donnees->LargeurLue = Donnees->HauteurLue = 0;
}

void TGrphImgMan::LoadFromFile(const UnicodeString& fichier)
{
    NomFichier = fichier;
}

void TGrphImgMan::LoadFromStream(TStream* flux)
{
    QByteArray octets(static_cast<qsizetype>(flux->Size()), '\0');
    flux->Read(octets.data(), octets.size());
    RemplacerMemoire(std::make_unique<TBlocImage>(std::move(octets)));
}

void TGrphImgMan::SaveToStream(TStream* flux)
{
    ChargeImage(true);
    if (!Bitmap || Bitmap->isNull()) throw EInvalidGraphicOperation(u"No data");
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter(&tampon, "jpg").write(*Bitmap);
    flux->WriteBuffer(octets.constData(), octets.size());
    DechargeImage();
}

void TGrphImgMan::ReadData(TStream* flux)
{
    int32_t taille = 0;
    flux->ReadBuffer(&taille, sizeof taille);
    ReadStream(taille, flux);
}

void TGrphImgMan::ReadStream(int taille, TStream* flux)
{
    QByteArray octets;
    octets.reserve(std::max(taille, 0));
    char tampon[65536];
    for (int64_t lus; (lus = flux->Read(tampon, sizeof tampon)) > 0;) octets.append(tampon, static_cast<qsizetype>(lus));
    Bitmap = Decoder(octets);
}

void TGrphImgMan::WriteData(TStream* flux)
{
    const int32_t zero = 0;
    flux->WriteBuffer(&zero, sizeof zero);
}

void TGrphImgMan::NewImage()
{
    NomFichier = UnicodeString();
    Bitmap = std::make_unique<TIEBitmap>();
}

void TGrphImgMan::ChargeImage(bool garder)
{
    if (Bitmap) return;
    if (!NomFichier.IsEmpty() && FichierExiste(NomFichier)) {
        auto image = std::make_unique<TIEBitmap>(NomFichier.q());
        if (!image->isNull()) Bitmap = std::move(image);
    } else if (Donnees->Memoire) {
        std::unique_ptr<TIEBitmap> image = Decoder(Donnees->Memoire->Octets);
        if (image) {
            Donnees->LargeurLue = image->width();
            Donnees->HauteurLue = image->height();
            if (garder) Bitmap = std::move(image);
        }
    }
    if (Bitmap) *Bitmap = Bitmap->convertToFormat(QImage::Format_ARGB32);
}

void TGrphImgMan::DechargeImage()
{
    if (!NomFichier.IsEmpty() || Donnees->Memoire) Bitmap.reset();
}

int TGrphImgMan::Dimension(int (QImage::*mesure)() const, int TDonneesImage::*lue)
{
    ChargeImage(false);
    if (!Bitmap && Donnees->Memoire) return (*Donnees).*lue;
    const int valeur = Bitmap && !Bitmap->isNull() ? ((*Bitmap).*mesure)() : 0;
    DechargeImage();
    return valeur;
}

int TGrphImgMan::GetWidth()
{
    return Dimension(&QImage::width, &TDonneesImage::LargeurLue);
}

int TGrphImgMan::GetHeight()
{
    return Dimension(&QImage::height, &TDonneesImage::HauteurLue);
}

bool TGrphImgMan::GetEmpty()
{
    ChargeImage(false);
    const bool vide = !(!Bitmap && GetHeight() != 0 && GetWidth() != 0);
    DechargeImage();
    return vide;
}

void TGrphImgMan::Assign(const TGrphImgMan* source)
{
    if (source == nullptr) {
        NewImage();
    } else {
        NomFichier = source->NomFichier;
        if (source->Donnees->Memoire) RemplacerMemoire(std::make_unique<TBlocImage>(source->Donnees->Memoire->Octets));
        Bitmap = source->Bitmap ? std::make_unique<TIEBitmap>(*source->Bitmap) : nullptr;
    }
    if (OnChange) OnChange();
}

void TGrphImgMan::MyDraw(TCanvas* canvas, const TRect& r, bool)
{
    if (!Bitmap && NomFichier.IsEmpty() && !Donnees->Memoire) return;
    const TPoint a = canvas->LPtoDP(r.TopLeft()), b = canvas->LPtoDP(r.BottomRight());
    const TSize affichage{std::abs(b.x - a.x), std::abs(b.y - a.y)};
    if (!BufferGrphImgMan) {
        // Before the main window made the cache: drawn from the whole picture.
        ChargeImage(true);
        if (Bitmap && !Bitmap->isNull()) canvas->StretchDraw(r, *Bitmap);
        DechargeImage();
        return;
    }
    if (!NomFichier.IsEmpty()) {
        BitmapAffiche = BufferGrphImgMan->GetImageWithMasque(NomFichier, u"", false, &affichage, 0, false);
    } else if (Donnees->Memoire) {
        const UnicodeString cle = QString::number(Donnees->Memoire->Id);
        BitmapAffiche = BufferGrphImgMan->GetImageWithMasque(cle, u"", false, &affichage, 0, false);
        if (BitmapAffiche == nullptr) {
            ChargeImage(true);
            if (Bitmap && Bitmap->width() > affichage.cx) {
                std::unique_ptr<TIEBitmap> reduite = copyAndResample(Bitmap.get(), affichage.cx, affichage.cy, rfLanczos3);
                BitmapAffiche = reduite.get();
                BufferGrphImgMan->AddImage(cle, std::move(reduite), &affichage);
                Bitmap.reset();
            }
        }
    }
    // A picture with neither file nor bytes (made here or read from form data) is drawn as it is:
    // it has no key of its own in the cache.
    const TIEBitmap* image = BitmapAffiche ? BitmapAffiche : Bitmap.get();
    if (image && !image->isNull()) canvas->StretchDraw(r, *image);
    BitmapAffiche = nullptr;
}

void RegisterFileFormatImgMan()
{
    static const std::pair<const char16_t*, const char16_t*> formats[] = {
        {u"BMP", u"Format Bmp"},          {u"JPG", u"Format JPEG"},
        {u"IMG", u"Format Img"},          {u"WPG", u"Format Word Perfect"},
        {u"TGA", u"Format Targa"},        {u"TIF", u"Format TIF"},
        {u"PNG", u"Format Compuserve"},   {u"PCX", u"Format PCX"},
        {u"JP2", u"Format JPEG 2000"},    {u"PCD", u"Format Photo CD"},
        {u"WPG", u"Format WordPerfect Graphic"}, {u"GIF", u"Format Graphics Interchange"},
    };
    const QList<QByteArray> lisibles = QImageReader::supportedImageFormats();
    std::vector<SFormatImgMan>& liste = Formats();
    liste.clear();
    for (const auto& [extension, description] : formats) {
        const QByteArray nom = QString::fromUtf16(extension).toLower().toLatin1();
        liste.push_back({extension, description, lisibles.contains(nom)});
    }
}

const std::vector<SFormatImgMan>& FormatsImgMan()
{
    return Formats();
}
