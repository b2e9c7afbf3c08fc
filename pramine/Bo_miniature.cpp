#include "pramine/Bo_miniature.h"

#include "platform/DateTime.h"
#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Bo_graphic.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include <cmath>

namespace {

constexpr char FinLigne = '\n';

// Reads lines and blocks of the body, refusing to go past its end.
class TLecteurCorps {
public:
    explicit TLecteurCorps(QByteArrayView corps) : corps_(corps) {}
    bool Fini() const { return position_ >= corps_.size(); }
    bool Ligne(QByteArray& ligne)
    {
        const qsizetype fin = corps_.indexOf(FinLigne, position_);
        if (fin < 0 || fin - position_ > TBo_miniature::LongueurLigneMax) return false;
        ligne = corps_.sliced(position_, fin - position_).toByteArray();
        position_ = fin + 1;
        return true;
    }
    bool Bloc(qsizetype taille, QByteArray& bloc)
    {
        if (taille > corps_.size() - position_) return false;
        bloc = corps_.sliced(position_, taille).toByteArray();
        position_ += taille;
        return true;
    }

private:
    QByteArrayView corps_;
    qsizetype position_ = 0;
};

int32_t TailleLue(const QByteArray& texte)
{
    int64_t taille = 0;
    for (const char c : texte) {
        if (c < '0' || c > '9') break;
        taille = taille * 10 + (c - '0');
        if (taille > TBo_miniature::TailleMax) return TBo_miniature::TailleMax + 1;
    }
    return static_cast<int32_t>(taille);
}

bool AEcrire(const TBo_miniature::myTStream& entree)
{
    return !entree.Nom.isEmpty() && entree.Nom.size() <= TBo_miniature::LongueurLigneMax && !entree.Date.isEmpty()
        && entree.Date.size() <= TBo_miniature::LongueurLigneMax && entree.Taille >= 1
        && entree.Taille <= TBo_miniature::TailleMax && entree.Vignette && entree.Vignette->size() >= entree.Taille;
}

void CreerVide(const UnicodeString& chemin)
{
    QFile fichier(chemin);
    (void)fichier.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

QByteArray DateTexte(const UnicodeString& chemin)
{
    TDateTime quand = 0;
    if (!FileAge(chemin, quand)) quand = Now();
    return DateTimeToStr(quand).q().toUtf8();
}

// Rounding half upward, as the longer side's share of 300 is meant.
int Proportion(int cote, int grand) { return static_cast<int>(std::floor(double(TBo_miniature::CoteMax) * cote / grand + 0.5)); }

QByteArray PlaceholderPng()
{
    const QImage image(TBo_miniature::CheminPlaceholder());
    if (image.isNull()) return {};
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

}  // namespace

UnicodeString TBo_miniature::CheminPlaceholder()
{
    return QCoreApplication::applicationDirPath() + u"/MiniatureWindows.dat"_qs;
}

QByteArray TBo_miniature::Cle(const UnicodeString& dossier, const UnicodeString& fichier) const
{
    return (fichierUnique_ ? dossier + fichier : fichier).q().toUtf8();
}

void TBo_miniature::TraitementMiniature(const UnicodeString& dossier)
{
    Charger(dossier + NomFichierCache(), dossier + NomFichierCache());
}

void TBo_miniature::TraitementMiniature(const UnicodeString& dossier, const UnicodeString& fichier)
{
    dossierMemorise_ = dossier;
    Charger(dossier + NomFichierCache(), dossier + fichier);
}

void TBo_miniature::Charger(const UnicodeString& cheminVerifie, const UnicodeString& cheminLu)
{
    if (FichierExiste(cheminLu) && VerifyFile(cheminVerifie)) {
        const int separateur = cheminLu.LastDelimiter(u"/");
        VectorVignetteFic(cheminLu.SubString(1, separateur), cheminLu.SubString(separateur + 1, cheminLu.Length()));
    } else {
        CreerVide(cheminLu);
    }
}

std::array<uint8_t, 3> TBo_miniature::CalculCRC(QByteArrayView octets)
{
    uint16_t crc = 0;
    for (const char c : octets) {
        const uint16_t x = (crc ^ static_cast<uint8_t>(c)) & 0xFF;
        const uint16_t d = (x ^ (x << 4)) & 0xFF;
        crc = static_cast<uint16_t>((crc >> 8) ^ (d << 8) ^ (d << 3) ^ (d >> 4));
    }
    return {static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc & 0xFF), 0};
}

bool TBo_miniature::TestCRC(const UnicodeString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() < 1) return true;
    if (fichier.size() < 4) return false;
    const QByteArray tout = fichier.readAll();
    const std::array<uint8_t, 3> crc = CalculCRC(QByteArrayView(tout).first(tout.size() - 4));
    return static_cast<uint8_t>(tout[tout.size() - 4]) == crc[0] && static_cast<uint8_t>(tout[tout.size() - 3]) == crc[1];
}

void TBo_miniature::VectorVignetteFic(const UnicodeString& dossier, const UnicodeString& fichier)
{
    index_.clear();
    QFile source(dossier + fichier);
    if (!source.open(QIODevice::ReadOnly)) return;
    const QByteArray tout = source.readAll();
    // The trailer is no record.
    TLecteurCorps lecteur(QByteArrayView(tout).first(std::max<qsizetype>(0, tout.size() - 4)));
    while (!lecteur.Fini()) {
        myTStream entree;
        QByteArray tailleTexte, vignette, finRecord;
        if (!lecteur.Ligne(entree.Nom) || !lecteur.Ligne(entree.Date) || !lecteur.Ligne(tailleTexte)) break;
        if (entree.Nom == "0" || entree.Date == "0") break;
        entree.Taille = TailleLue(tailleTexte);
        if (entree.Taille > TailleMax || !lecteur.Bloc(entree.Taille, vignette) || !lecteur.Ligne(finRecord)) break;
        if (entree.Taille >= 1) entree.Vignette = std::make_shared<const QByteArray>(std::move(vignette));
        Inserer(std::move(entree));
    }
}

bool TBo_miniature::EcrireVectorFic(const UnicodeString& dossier)
{
    QByteArray corps;
    for (const auto& [cle, entree] : index_) {
        if (!AEcrire(entree)) continue;
        corps += entree.Nom + FinLigne + entree.Date + FinLigne + QByteArray::number(entree.Taille) + FinLigne;
        corps += QByteArrayView(*entree.Vignette).first(entree.Taille);
        corps += FinLigne;
    }
    const std::array<uint8_t, 3> crc = CalculCRC(corps);
    corps += static_cast<char>(crc[0]);
    corps += static_cast<char>(crc[1]);
    corps += QByteArray(2, '\0');
    QSaveFile fichier((fichierUnique_ ? dossierMemorise_ : dossier) + NomFichierCache());
    return fichier.open(QIODevice::WriteOnly) && fichier.write(corps) == corps.size() && fichier.commit();
}

std::multimap<QByteArray, TBo_miniature::myTStream>::iterator TBo_miniature::Premier(const QByteArray& cle)
{
    const auto it = index_.lower_bound(cle);
    return it != index_.end() && it->first == cle ? it : index_.end();
}

void TBo_miniature::Inserer(myTStream entree)
{
    QByteArray cle = entree.Nom;
    index_.emplace(std::move(cle), std::move(entree));  // after the entries of the same key
}

bool TBo_miniature::ChercheVignetteVector(const UnicodeString& dossier, const UnicodeString& fichier)
{
    const UnicodeString chemin = dossier + fichier;
    if (!FichierExiste(chemin)) {
        InsertionStream(nullptr);
        return true;
    }
    const auto trouve = Premier(Cle(dossier, fichier));
    if (trouve == index_.end()) {
        InsertionStream(AjouterVignetteFic(dossier, fichier));
        return true;
    }
    uint32_t temps = 0;
    QByteArray date = trouve->second.Date;
    if (GetFileDateAndTime(chemin, temps) && DateFichierValide(date, temps)) {
        InsertionStream(trouve->second.Vignette);
        return false;
    }
    index_.erase(trouve);
    InsertionStream(ModifierVignetteFic(dossier, fichier));
    return true;
}

TBo_miniature::TVignette TBo_miniature::AjouterVignetteFic(const UnicodeString& dossier, const UnicodeString& fichier)
{
    myTStream entree;
    entree.Nom = Cle(dossier, fichier);
    entree.Date = DateTexte(dossier + fichier);
    std::unique_ptr<QByteArray> vignette = CreerMiniature(dossier, fichier);
    if (vignette) {
        entree.Taille = static_cast<int32_t>(std::min<qsizetype>(vignette->size(), TailleMax + 1));
        entree.Vignette = std::move(vignette);
    } else {
        entree.Vignette = std::make_shared<const QByteArray>(PlaceholderPng());
    }
    TVignette resultat = entree.Vignette;
    Inserer(std::move(entree));
    return resultat;
}

std::unique_ptr<QByteArray> TBo_miniature::CreerMiniature(const UnicodeString& dossier, const UnicodeString& fichier)
{
    const bool fondBlanc = fichier.q().toLower().contains(u"-vd.");
    QImageReader lecteur(dossier + fichier);
    QSize taille = lecteur.size();
    QImage image;
    if (!taille.isValid()) {
        image = lecteur.read();
        taille = image.size();
    }
    if (taille.width() < 2 || taille.height() < 2) return nullptr;
    QSize cible = taille;
    if (taille.width() >= CoteMax || taille.height() >= CoteMax) {
        cible = taille.height() < taille.width()
                  ? QSize(CoteMax, Proportion(taille.height(), taille.width()))
                  : QSize(Proportion(taille.width(), taille.height()), CoteMax);
    }
    if (cible.width() < 2 || cible.height() < 2) return nullptr;
    if (image.isNull()) {
        // Decoding straight at the thumbnail's size: a JPEG is then read at a fraction of its cost.
        lecteur.setScaledSize(cible);
        image = lecteur.read();
    } else if (image.size() != cible) {
        image = *copyAndResample(&image, cible.width(), cible.height(), rfLanczos3);
    }
    if (image.isNull()) return nullptr;
    if (image.hasAlphaChannel()) {
        QImage fond(image.size(), QImage::Format_RGB32);
        fond.fill(fondBlanc ? Qt::white : Qt::black);
        QPainter peintre(&fond);
        peintre.drawImage(0, 0, image);
        peintre.end();
        image = fond;
    }
    auto octets = std::make_unique<QByteArray>();
    QBuffer tampon(octets.get());
    tampon.open(QIODevice::WriteOnly);
    if (!image.save(&tampon, "JPEG")) return nullptr;
    return octets;
}

bool TBo_miniature::DateFichierValide(QByteArray& date, uint32_t tempsPacke)
{
    const QByteArray packe = QByteArray::number(tempsPacke);
    if (date == packe) return true;
    TDateTime stocke = 0;
    if (!TryStrToDateTime(QString::fromUtf8(date), stocke)) return false;
    int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0, milli = 0;
    DecodeDate(stocke, annee, mois, jour);
    DecodeTime(stocke, heure, minute, seconde, milli);
    const bool egal = annee == static_cast<int>(tempsPacke >> 25) + 1980 && mois == static_cast<int>(tempsPacke >> 21 & 0xF)
                   && jour == static_cast<int>(tempsPacke >> 16 & 0x1F) && minute == static_cast<int>(tempsPacke >> 5 & 0x3F)
                   && seconde / 2 == static_cast<int>(tempsPacke & 0x1F) && milli == 0;
    if (egal) date = packe;
    return egal;
}

bool TBo_miniature::VignetteExist(const UnicodeString& nom) const
{
    UnicodeString cle = nom;
    if (fichierUnique_) cle = nom.SubString(nom.LastDelimiter(u"/") + 1, nom.Length());
    return index_.count(cle.q().toUtf8()) > 0;
}
