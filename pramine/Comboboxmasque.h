#pragma once
// Frames ("masques") around portraits. A frame is a PNG picture with a transparent window; an INI
// file of the same name may place the window and name a contour picture. TComboBoxMasque lists the
// frames of a folder, each item showing an example photo inside its frame; TImageMasque shows a
// person's photo inside a frame, or a default silhouette chosen by sex.

#include "ustrel/systeme/Bo_graphic.h"

#include "platform/UnicodeString.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class TComboBoxMasque : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBoxMasque(QWidget* parent = nullptr);
    ~TComboBoxMasque() override;

    // Item 0 (no frame), then every PNG of the folder but the pictures whose name ends in "_M".
    void FindMasques(const UnicodeString& dossier);
    // Appends every picture file of the folder, without clearing the list.
    void FindMasques2(const UnicodeString& dossier);
    const UnicodeString& ImageExemple() const { return imageExemple_; }
    void ChargeImageExemple(const UnicodeString& chemin);
    double TargetRatio() const { return ratio_; }
    void SetTargetRatio(double ratio);
    QCheckBox* CheckBoxMode() const { return checkBoxMode_; }
    void SetCheckBoxMode(QCheckBox* caseACocher);
    void ChangeMode(QObject* Sender);
    // Releases the composed item pictures; the owning windows call it when they close.
    void Free();
    UnicodeString GetMasque() const;
    void SetMasque(const UnicodeString& chemin);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int hauteur);
    // The box a composed item picture is fitted into, for an item rectangle of that width.
    QSize BoiteImage(int largeur) const;
    std::unique_ptr<TIEBitmap> CreateImageFinale(int index, const QRect& rect) const;
    void DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected);
    // The composed picture an item keeps once drawn; null before.
    const TIEBitmap* ImageItem(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool Ajuster() const { return checkBoxMode_ && checkBoxMode_->isChecked(); }
    void Vider();

    UnicodeString imageExemple_;
    std::unique_ptr<TIEBitmap> exemple_;
    double ratio_ = 0;
    int itemHeight_ = 16;
    QPointer<QCheckBox> checkBoxMode_;
    std::vector<std::unique_ptr<TIEBitmap>> images_;
};

class TImageMasque : public QWidget {
    Q_OBJECT
public:
    explicit TImageMasque(QWidget* parent = nullptr);
    ~TImageMasque() override;

    int WidthMax() const { return widthMax_; }
    void SetWidthMax(int largeur);
    bool AjusterCadre() const { return ajusterCadre_; }
    void SetAjusterCadre(bool ajuster);
    const UnicodeString& FileCadre() const { return fileCadre_; }
    const UnicodeString& FileImage() const { return fileImage_; }
    void LoadCadre(const UnicodeString& chemin);
    void LoadImageA(const UnicodeString& chemin);
    // '?' no sex given, 'F', 'M'; any other letter changes nothing.
    void SetImageDefault(char sexe);
    void UpdateLargeur(int largeur);
    void CreateImageFinale();
    const TIEBitmap* ImageFinale() const { return composee_.get(); }
    const QImage& ImageDefaut() const { return defaut_; }

    bool AfficherDefaut = false;
    // The control fills its parent: its width is the parent's.
    bool AlignClient = false;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Charger(UnicodeString& fichier, std::unique_ptr<TIEBitmap>& image, const UnicodeString& chemin);

    int widthMax_;
    bool ajusterCadre_ = false;
    UnicodeString fileCadre_;
    UnicodeString fileImage_;
    std::unique_ptr<TIEBitmap> cadre_;
    std::unique_ptr<TIEBitmap> photo_;
    std::unique_ptr<TIEBitmap> composee_;
    int hauteurConstruite_;
    QImage defaut_;
};
