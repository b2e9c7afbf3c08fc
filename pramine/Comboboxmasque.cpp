#include "pramine/Comboboxmasque.h"

#include "pramine/Deleguedessin.h"

#include "ustrel/systeme/Bo_disk.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace {

bool Vide(const std::unique_ptr<TIEBitmap>& image)
{
    return !image || image->isNull();
}

// "_M" just before a four-character extension marks a picture that is no frame. A name too short
// to hold both is a frame like any other.
bool EstPasUnCadre(const QString& nom)
{
    const qsizetype l = nom.size();
    if (l < 6) return false;
    return nom.mid(l - 6, 2).toUpper() == u"_M";
}

}  // namespace

TComboBoxMasque::TComboBoxMasque(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new TDelegueDessin(
        this, [this](const QStyleOptionViewItem& option, int) { return QSize(option.rect.width(), itemHeight_); },
        [this](QPainter& canvas, int index, const QRect& rect, bool selected) {
            DrawItem(canvas, index, rect, selected);
            return true;
        }));
}

TComboBoxMasque::~TComboBoxMasque() = default;

void TComboBoxMasque::SetItemHeight(int hauteur)
{
    itemHeight_ = hauteur;
    Vider();
}

void TComboBoxMasque::Free()
{
    for (auto& image : images_) image.reset();
}

void TComboBoxMasque::Vider()
{
    Free();
    images_.clear();
    update();
}

void TComboBoxMasque::FindMasques(const UnicodeString& dossier)
{
    Vider();
    clear();
    addItem(QString());
    const UnicodeString chemin = AjouteSlashSiNecessaire(dossier);
    const QDir repertoire(chemin);
    const QStringList noms = repertoire.entryList({QStringLiteral("*.png")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nom : noms)
        if (!EstPasUnCadre(nom)) addItem(chemin.q() + nom);
    setCurrentIndex(0);
}

void TComboBoxMasque::FindMasques2(const UnicodeString& dossier)
{
    const UnicodeString chemin = AjouteSlashSiNecessaire(dossier);
    const QDir repertoire(chemin);
    for (const QString& nom : repertoire.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (IsExtImage(UnicodeString(nom))) addItem(chemin.q() + nom);
    setCurrentIndex(0);
}

void TComboBoxMasque::ChargeImageExemple(const UnicodeString& chemin)
{
    if (chemin == imageExemple_) return;
    exemple_.reset();
    if (FichierExiste(chemin)) {
        imageExemple_ = chemin;
        exemple_ = std::make_unique<TIEBitmap>(chemin.q());
    } else {
        imageExemple_ = UnicodeString();
    }
}

void TComboBoxMasque::SetTargetRatio(double ratio)
{
    if (ratio == ratio_) return;
    ratio_ = ratio;
    Vider();
}

void TComboBoxMasque::SetCheckBoxMode(QCheckBox* caseACocher)
{
    if (checkBoxMode_) disconnect(checkBoxMode_, nullptr, this, nullptr);
    checkBoxMode_ = caseACocher;
    if (caseACocher) connect(caseACocher, &QCheckBox::clicked, this, [this] { ChangeMode(checkBoxMode_); });
    ChangeMode(caseACocher);
}

void TComboBoxMasque::ChangeMode(QObject*)
{
    Vider();
}

UnicodeString TComboBoxMasque::GetMasque() const
{
    return currentIndex() >= 0 ? UnicodeString(currentText()) : UnicodeString();
}

void TComboBoxMasque::SetMasque(const UnicodeString& chemin)
{
    for (int i = 0; i < count(); ++i)
        if (itemText(i).compare(chemin.q(), Qt::CaseInsensitive) == 0) {
            setCurrentIndex(i);
            return;
        }
    if (count() > 0) setCurrentIndex(0);
}

QSize TComboBoxMasque::BoiteImage(int largeur) const
{
    int cx = largeur;
    int cy = itemHeight_;
    if (ratio_ > 0) {
        if (ratio_ > static_cast<double>(cx) / cy) cy = static_cast<int>(std::trunc(cx / ratio_));
        else cx = static_cast<int>(std::trunc(cy * ratio_));
    }
    return {cx, cy};
}

std::unique_ptr<TIEBitmap> TComboBoxMasque::CreateImageFinale(int index, const QRect& rect) const
{
    if (Vide(exemple_)) return std::make_unique<TIEBitmap>();
    const QString chemin = itemText(index);
    const QSize boite = BoiteImage(rect.width());
    const double w = exemple_->width();
    const double h = exemple_->height();
    TIEBitmap cadre(chemin);
    if (cadre.isNull()) {
        const double s = std::min(boite.height() / h, boite.width() / w);
        return copyAndResample(exemple_.get(), static_cast<int>(std::trunc(w * s)), static_cast<int>(std::trunc(h * s)), rfLanczos3);
    }
    const TSize dessine{static_cast<int32_t>(std::trunc(static_cast<double>(cadre.width()) * itemHeight_ / cadre.height())),
                        itemHeight_};
    const TSize fenetre = GetTaillePortraitCadre(&cadre, UnicodeString(chemin), &dessine);
    const double s = fenetre.cy / h;
    std::unique_ptr<TIEBitmap> resultat =
        Ajuster() ? copyAndResample(exemple_.get(), static_cast<int>(std::trunc(w * s)), static_cast<int>(std::trunc(h * s)), rfLanczos3)
                  : std::make_unique<TIEBitmap>(*exemple_);
    if (resultat->isNull()) return resultat;
    const UnicodeString ini = CheminAvecExtension(UnicodeString(chemin), u".ini");
    if (chemin.contains(u"\\Masques\\") || chemin.contains(u"/Masques/")) {
        AjouterCadreIE(resultat, &cadre, true, true, ini, nullptr);
    } else {
        const TSize taille{boite.width(), boite.height()};
        AjouterCadreIE(resultat, &cadre, Ajuster(), true, ini, &taille);
    }
    return resultat;
}

const TIEBitmap* TComboBoxMasque::ImageItem(int index) const
{
    return index >= 0 && index < static_cast<int>(images_.size()) ? images_[static_cast<size_t>(index)].get() : nullptr;
}

void TComboBoxMasque::DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected)
{
    canvas.fillRect(rect, selected ? QColor(0x6D, 0xDE, 0xF5) : QColor(Qt::white));
    canvas.setPen(Qt::black);
    if (index < 0 || index >= count()) return;
    const QString chemin = itemText(index);
    if (!Vide(exemple_) && (chemin.isEmpty() || FichierExiste(UnicodeString(chemin)))) {
        if (images_.size() < static_cast<size_t>(count())) images_.resize(static_cast<size_t>(count()));
        auto& image = images_[static_cast<size_t>(index)];
        if (!image) image = CreateImageFinale(index, rect);
        canvas.drawImage(QPoint((rect.width() - image->width()) / 2 + rect.left(), (rect.height() - image->height()) / 2 + rect.top()),
                         *image);
        return;
    }
    const QString texte = chemin.isEmpty() ? QStringLiteral("Aucun") : QFileInfo(chemin).completeBaseName();
    const QSize t = canvas.fontMetrics().size(Qt::TextSingleLine, texte);
    canvas.setClipRect(rect);
    canvas.drawText(QRect(rect.left() + std::max(0, (rect.width() - t.width()) / 2),
                          rect.top() + std::max(0, (rect.height() - t.height()) / 2), t.width(), t.height()),
                    Qt::TextSingleLine, texte);
    canvas.setClipping(false);
}

void TComboBoxMasque::paintEvent(QPaintEvent*)
{
    QStylePainter peintre(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    peintre.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect champ = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    DrawItem(peintre, currentIndex(), champ, false);
}

// ---------------------------------------------------------------------------------------------

TImageMasque::TImageMasque(QWidget* parent)
    : QWidget(parent), widthMax_(width()), hauteurConstruite_(height()), defaut_(QStringLiteral(":/pramine/IMG_DEFAULT_MASQUE"))
{
}

TImageMasque::~TImageMasque() = default;

void TImageMasque::SetWidthMax(int largeur)
{
    if (largeur != widthMax_) {
        widthMax_ = largeur;
        CreateImageFinale();
    }
    update();
}

void TImageMasque::SetAjusterCadre(bool ajuster)
{
    if (ajuster == ajusterCadre_) return;
    ajusterCadre_ = ajuster;
    CreateImageFinale();
    update();
}

void TImageMasque::Charger(UnicodeString& fichier, std::unique_ptr<TIEBitmap>& image, const UnicodeString& chemin)
{
    if (chemin == fichier) return;
    fichier = chemin;
    image.reset();
    composee_.reset();
    if (FichierExiste(chemin)) {
        image = std::make_unique<TIEBitmap>(chemin.q());
        CreateImageFinale();
    } else {
        // The next load of the other file then always reads it again.
        fileCadre_ = UnicodeString();
        fileImage_ = UnicodeString();
    }
    update();
}

void TImageMasque::LoadCadre(const UnicodeString& chemin)
{
    Charger(fileCadre_, cadre_, chemin);
}

void TImageMasque::LoadImageA(const UnicodeString& chemin)
{
    Charger(fileImage_, photo_, chemin);
}

void TImageMasque::SetImageDefault(char sexe)
{
    switch (sexe) {
    case '?': defaut_.load(QStringLiteral(":/pramine/IMG_DEFAULT_MASQUE")); break;
    case 'F': defaut_.load(QStringLiteral(":/pramine/IMG_DEFAULT_MASQUE_FEMME")); break;
    case 'M': defaut_.load(QStringLiteral(":/pramine/IMG_DEFAULT_MASQUE_HOMME")); break;
    default: return;
    }
    if (defaut_.height() > 0) UpdateLargeur(defaut_.width() * height() / defaut_.height());
}

void TImageMasque::UpdateLargeur(int largeur)
{
    const int w = std::min(widthMax_, largeur);
    if (AlignClient && parentWidget()) parentWidget()->resize(w, parentWidget()->height());
    else resize(w, height());
}

void TImageMasque::CreateImageFinale()
{
    if (Vide(photo_)) return;
    const int ht = height();
    const bool avecCadre = !Vide(cadre_);
    const double a = avecCadre ? cadre_->width() : photo_->width();
    const double c = avecCadre ? cadre_->height() : photo_->height();
    double s = std::min(ht / c, widthMax_ / a);
    if (avecCadre) {
        const TSize taille{static_cast<int32_t>(std::trunc(a * s)), static_cast<int32_t>(std::trunc(c * s))};
        const TSize fenetre = GetTaillePortraitCadre(cadre_.get(), fileCadre_, &taille);
        s = std::min(static_cast<double>(fenetre.cy) / photo_->height(), static_cast<double>(fenetre.cx) / photo_->width());
    }
    composee_ = copyAndResample(photo_.get(), static_cast<int>(std::trunc(photo_->width() * s)),
                                static_cast<int>(std::trunc(photo_->height() * s)), rfLanczos3);
    if (!composee_->isNull() && avecCadre) {
        const TSize taille{widthMax_, ht};
        AjouterCadreIE(composee_, cadre_.get(), ajusterCadre_, true, UnicodeString(), &taille);
        if (parentWidget()) {
            TIEBitmap opaque(composee_->size(), QImage::Format_RGB888);
            opaque.fill(palette().color(backgroundRole()));
            QPainter peintre(&opaque);
            peintre.drawImage(0, 0, *composee_);
            peintre.end();
            *composee_ = std::move(opaque);
        }
    }
    UpdateLargeur(composee_->width());
    hauteurConstruite_ = ht;
    setVisible(!composee_->isNull());
}

void TImageMasque::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    const int ht = height();
    if (AfficherDefaut && defaut_.height() > 0)
        peintre.drawImage(QRect(0, 0, defaut_.width() * ht / defaut_.height(), ht), defaut_);
    if (Vide(composee_)) return;
    if (composee_->width() != width() || hauteurConstruite_ != ht) CreateImageFinale();
    if (Vide(composee_)) return;
    peintre.drawImage(QPoint((width() - composee_->width()) / 2, (ht - composee_->height()) / 2), *composee_);
}
