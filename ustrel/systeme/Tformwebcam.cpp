#include "ustrel/systeme/Tformwebcam.h"

#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Bo_gdi_Canvas.h"

#include "platform/MessageBox.h"

#include <QCamera>
#include <QCameraDevice>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

const QColor kVert = ToQColor(6520832);
const QColor kGris = ToQColor(6710886);
const QColor kFond = ToQColor(16251387);
const QColor kOrange = ToQColor(4094691);

const UnicodeString kAucuneWebcam = u"Aucune webcam connectée. Veuillez en connecter une.";
const UnicodeString kDemarrerWebcam = u"Démarrer la webcam pour la capture photo";

template <typename T>
T* Nomme(T* objet, const char16_t* nom)
{
    objet->setObjectName(QString::fromUtf16(nom));
    return objet;
}

QPushButton* Bouton(QWidget* parent, const char16_t* nom, const UnicodeString& libelle, int taille)
{
    auto* bouton = Nomme(new QPushButton(libelle, parent), nom);
    QFont police(QStringLiteral("Tahoma"), taille);
    police.setBold(true);
    bouton->setFont(police);
    bouton->setMinimumHeight(32);
    bouton->setMouseTracking(true);
    return bouton;
}

QLabel* Libelle(QWidget* parent, const char16_t* nom, const UnicodeString& texte)
{
    auto* label = Nomme(new QLabel(texte, parent), nom);
    label->setFont(QFont(QStringLiteral("Open Sans"), 10));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(kGris.name()));
    label->setWordWrap(true);
    return label;
}

// "capture.jpg", else the first of "capture (1).jpg", "capture (2).jpg"… that does not exist.
UnicodeString CheminUnique(const UnicodeString& chemin)
{
    if (!FichierExiste(chemin)) return chemin;
    const QFileInfo info(chemin.q());
    const QString base = info.path() + u'/' + info.completeBaseName();
    const QString extension = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 1;; ++n) {
        const UnicodeString candidat = base + QStringLiteral(" (%1)").arg(n) + extension;
        if (!FichierExiste(candidat)) return candidat;
    }
}

UnicodeString DialogueEnregistrement(QWidget* parent)
{
    const QString filtres = QStringLiteral(
        "JPEG Image (JPG) (*.jpg);;PNG Image (PNG) (*.png);;Fichier PDF (*.pdf);;"
        "Fichiers Images (*.jpg *.png *.bmp *.jpeg *.tif *.tiff *.gif *.fmf *.pcx *.wpg *.tga *.pcd *.dcx *.eps *.jp2)");
    return QFileDialog::getSaveFileName(parent, QString(), QString(), filtres);
}

}  // namespace

TFormWebcam::TFormWebcam(QWidget* owner, bool enregistrementAuto, const UnicodeString& repertoireCapture)
    : QDialog(owner), EnregistrementAuto(enregistrementAuto), RepertoireCapture(repertoireCapture),
      ChoisirFichier([this] { return DialogueEnregistrement(this); }),
      session_(std::make_unique<QMediaCaptureSession>()), sink_(new QVideoSink(this))
{
    setObjectName(QStringLiteral("FormWebcam"));
    setWindowTitle(QStringLiteral("Acquisition webcam"));
    resize(966, 662);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setStyleSheet(QStringLiteral("TFormWebcam { background: white; }"));

    Panel1 = Nomme(new QFrame(this), u"Panel1");
    Panel1->setFixedHeight(40);
    Panel1->setStyleSheet(QStringLiteral("QFrame#Panel1 { background: %1; }").arg(kFond.name()));
    btCancel = Bouton(Panel1, u"btCancel", u"Abandon", 10);
    btCancel->setFixedWidth(105);
    btOk = Bouton(Panel1, u"btOk", u"Ajouter la photo sélectionnée", 10);
    btOk->setFixedWidth(242);
    auto* basDePage = new QHBoxLayout(Panel1);
    basDePage->setContentsMargins(4, 4, 4, 4);
    basDePage->addStretch();
    basDePage->addWidget(btCancel);
    basDePage->addWidget(btOk);

    Panel2 = Nomme(new QFrame(this), u"Panel2");
    Panel2->setStyleSheet(QStringLiteral("QFrame#Panel2 { background: %1; }").arg(kFond.name()));
    Panel3 = Nomme(new QFrame(Panel2), u"Panel3");
    Panel3->setFixedWidth(222);
    Panel3->setMinimumHeight(313);
    Label1 = Libelle(Panel3, u"Label1", u"Sélection du périphérique de capture");
    cbInput = Nomme(new QComboBox(Panel3), u"cbInput");
    Label2 = Libelle(Panel3, u"Label2", u"Sélection des dimensions de la capture");
    lbFormat = Nomme(new QListWidget(Panel3), u"lbFormat");
    cbSource = Nomme(new QComboBox(Panel3), u"cbSource");
    btStartCapture = Bouton(Panel3, u"btStartCapture", u"Démarrer la capture", 9);
    btStartCapture->setCheckable(true);
    btStartCapture->setToolTip(kDemarrerWebcam);
    btTakeSnapshot = Bouton(Panel3, u"btTakeSnapshot", u"Prendre un cliché", 9);
    btCleanSnap = Bouton(Panel3, u"btCleanSnap", u"Nettoyer les clichés", 9);
    Label3 = Libelle(Panel3, u"Label3", u"");
    const std::pair<QWidget*, QRect> places[] = {
        {Label1, {17, 5, 189, 40}},          {cbInput, {17, 48, 189, 24}},      {Label2, {17, 78, 189, 40}},
        {lbFormat, {17, 119, 189, 91}},      {cbSource, {17, 216, 189, 24}},    {btStartCapture, {17, 244, 189, 34}},
        {btTakeSnapshot, {17, 282, 189, 34}}, {btCleanSnap, {17, 320, 189, 34}}, {Label3, {17, 358, 189, 78}},
    };
    for (const auto& [controle, place] : places) controle->setGeometry(place);

    AdvSplitter1 = Nomme(new QSplitter(Qt::Vertical, Panel2), u"AdvSplitter1");
    WebcamView = Nomme(new QLabel(AdvSplitter1), u"WebcamView");
    WebcamView->setAlignment(Qt::AlignCenter);
    WebcamView->setMinimumSize(1, 1);
    WebcamView->setStyleSheet(QStringLiteral("background: %1;").arg(kFond.name()));
    SnapShotView = Nomme(new QListWidget(AdvSplitter1), u"SnapShotView");
    SnapShotView->setViewMode(QListView::IconMode);
    SnapShotView->setIconSize(QSize(150, 150));
    SnapShotView->setFlow(QListView::LeftToRight);
    SnapShotView->setStyleSheet(QStringLiteral("QListWidget::item:selected { background: %1; }").arg(kVert.name()));
    AdvSplitter1->setSizes({662 - 40 - 174, 174});
    auto* centre = new QHBoxLayout(Panel2);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(Panel3);
    centre->addWidget(AdvSplitter1, 1);

    auto* fenetre = new QVBoxLayout(this);
    fenetre->setContentsMargins(0, 0, 0, 0);
    fenetre->setSpacing(0);
    fenetre->addWidget(Panel2, 1);
    fenetre->addWidget(Panel1);

    for (QPushButton* b : {btCancel, btOk}) CouleurLibelle(b, kVert);
    for (QPushButton* b : {btStartCapture, btTakeSnapshot, btCleanSnap}) CouleurLibelle(b, kGris);
    for (QWidget* w : {static_cast<QWidget*>(btCancel), static_cast<QWidget*>(btOk), static_cast<QWidget*>(btStartCapture),
                       static_cast<QWidget*>(btTakeSnapshot), static_cast<QWidget*>(btCleanSnap), static_cast<QWidget*>(WebcamView)})
        w->installEventFilter(this);

    session_->setVideoSink(sink_);
    // Frames may come from the capture thread: the connection brings them to this window's thread.
    connect(sink_, &QVideoSink::videoFrameChanged, this, &TFormWebcam::WebcamViewDShowNewFrame);
    connect(cbInput, &QComboBox::currentIndexChanged, this, &TFormWebcam::cbInputChange);
    connect(btCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btOk, &QPushButton::clicked, this, &TFormWebcam::btOkClick);
    connect(btStartCapture, &QPushButton::clicked, this, &TFormWebcam::btStartCaptureClick);
    connect(btTakeSnapshot, &QPushButton::clicked, this, &TFormWebcam::btTakeSnapshotClick);
    connect(btCleanSnap, &QPushButton::clicked, this, &TFormWebcam::btCleanSnapClick);
}

TFormWebcam::~TFormWebcam()
{
    Disconnect();
}

void TFormWebcam::CouleurLibelle(QPushButton* bouton, const QColor& couleur)
{
    QPalette palette = bouton->palette();
    palette.setColor(QPalette::ButtonText, couleur);
    bouton->setPalette(palette);
    bouton->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1; border: 1px solid #d0d0d0;"
                                         " border-radius: 8px; padding: 4px; }"
                                         " QPushButton:hover, QPushButton:pressed, QPushButton:checked"
                                         " { background: %2; }")
                              .arg(couleur.name(), kOrange.name()));
}

void TFormWebcam::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!affiche_) {
        affiche_ = true;
        FormShow();
    }
}

void TFormWebcam::FormShow()
{
    {
        const QSignalBlocker bloque(cbInput);
        cbInput->clear();
        for (const QCameraDevice& d : QMediaDevices::videoInputs()) cbInput->addItem(d.description());
        if (cbInput->count() > 0) cbInput->setCurrentIndex(0);
    }
    SetFormat();
}

void TFormWebcam::SetFormat()
{
    Connect();
    lbFormat->clear();
    const QList<QCameraDevice> peripheriques = QMediaDevices::videoInputs();
    const int index = cbInput->currentIndex();
    if (index >= 0 && index < peripheriques.size()) {
        for (const QCameraFormat& f : peripheriques[index].videoFormats()) {
            const QSize taille = f.resolution();
            auto* ligne = new QListWidgetItem(QVideoFrameFormat::pixelFormatToString(f.pixelFormat()) +
                                              QStringLiteral("    %1x%2").arg(taille.width()).arg(taille.height()));
            ligne->setData(Qt::UserRole, taille);
            lbFormat->addItem(ligne);
        }
    }
    if (lbFormat->count() > 0) lbFormat->setCurrentRow(0);
    Disconnect();
}

void TFormWebcam::Connect()
{
    if (camera_) return;
    const QList<QCameraDevice> peripheriques = QMediaDevices::videoInputs();
    const int index = cbInput->currentIndex();
    if (index < 0 || index >= peripheriques.size()) return;
    const QSize taille = lbFormat->currentItem() ? lbFormat->currentItem()->data(Qt::UserRole).toSize() : QSize();
    camera_ = std::make_unique<QCamera>(peripheriques[index]);
    for (const QCameraFormat& f : peripheriques[index].videoFormats())
        if (f.resolution() == taille) {
            camera_->setCameraFormat(f);
            break;
        }
    session_->setCamera(camera_.get());
}

void TFormWebcam::Disconnect()
{
    if (!camera_) return;
    camera_->stop();
    session_->setCamera(nullptr);
    camera_.reset();
}

void TFormWebcam::cbInputChange()
{
    SetFormat();
}

void TFormWebcam::btStartCaptureClick()
{
    if (cbInput->currentText().isEmpty()) {
        btStartCapture->setChecked(false);
        return;
    }
    if (btStartCapture->isChecked()) {
        Connect();
        btStartCapture->setText(QStringLiteral("Arrêter la capture"));
        CouleurLibelle(btStartCapture, Qt::white);
        if (camera_) camera_->start();
    } else {
        btStartCapture->setText(QStringLiteral("Démarrer la capture"));
        Disconnect();
    }
}

void TFormWebcam::WebcamViewDShowNewFrame(const QVideoFrame& frame)
{
    image_ = frame.toImage();
    WebcamViewResize();
}

void TFormWebcam::WebcamViewResize()
{
    if (image_.isNull()) return;
    WebcamView->setPixmap(QPixmap::fromImage(image_.scaled(WebcamView->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TFormWebcam::btTakeSnapshotClick()
{
    if (!Connecte()) return;
    auto* cliche = new QListWidgetItem(QIcon(QPixmap::fromImage(image_)), QString());
    cliche->setData(Qt::UserRole, image_);
    SnapShotView->addItem(cliche);
}

void TFormWebcam::btCleanSnapClick()
{
    SnapShotView->clear();
}

bool TFormWebcam::EcrireCliche(const UnicodeString& fichier) const
{
    const QListWidgetItem* cliche = SnapShotView->currentItem();
    if (cliche == nullptr || !cliche->isSelected()) return false;
    const QImage image = cliche->data(Qt::UserRole).value<QImage>();
    if (image.isNull()) return false;
    if (QFileInfo(fichier.q()).suffix().compare(u"pdf", Qt::CaseInsensitive) != 0) return image.save(fichier.q());
    QPdfWriter pdf(fichier.q());
    QPainter p(&pdf);
    const QRect page = p.viewport();
    const QSize taille = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(page.topLeft(), taille), image);
    return p.end();
}

void TFormWebcam::btOkClick()
{
    NomFichierCapture = EnregistrementAuto ? CheminUnique(RepertoireCapture + u"capture.jpg") : ChoisirFichier();
    if (NomFichierCapture.IsEmpty()) return;
    // Without a selected snapshot, or when the file cannot be written, nothing is handed back and
    // the window stays open.
    if (!EcrireCliche(NomFichierCapture)) {
        NomFichierCapture = UnicodeString();
        return;
    }
    done(mrOk);
}

void TFormWebcam::FormClose()
{
    Disconnect();
    SnapShotView->clear();
}

void TFormWebcam::done(int resultat)
{
    FormClose();
    QDialog::done(resultat == QDialog::Rejected ? mrCancel : resultat);
}

void TFormWebcam::AdvButtonMouseEnter(QPushButton* bouton)
{
    CouleurLibelle(bouton, Qt::white);
}

void TFormWebcam::AdvButtonMouseLeave(QPushButton* bouton)
{
    if (!bouton->isDown()) CouleurLibelle(bouton, kVert);
}

void TFormWebcam::AdvButtonNoPicMouseLeave(QPushButton* bouton)
{
    if (!bouton->isDown() && !bouton->isChecked()) CouleurLibelle(bouton, kGris);
    Label3->clear();
}

void TFormWebcam::btStartCaptureMouseMove()
{
    if (cbInput->currentText().isEmpty())
        Label3->setText(kAucuneWebcam);
    else
        Label3->setText(btStartCapture->isChecked() ? QStringLiteral("Arrêter la webcam") : kDemarrerWebcam.q());
}

void TFormWebcam::btTakeSnapshotMouseMove()
{
    Label3->setText(Connecte() ? QStringLiteral("Prendre une capture de votre webcam") : kAucuneWebcam.q());
}

bool TFormWebcam::eventFilter(QObject* objet, QEvent* event)
{
    if (objet == WebcamView && event->type() == QEvent::Resize) {
        WebcamViewResize();
    } else if (auto* bouton = qobject_cast<QPushButton*>(objet)) {
        const bool basDePage = bouton == btCancel || bouton == btOk;
        if (event->type() == QEvent::Enter)
            AdvButtonMouseEnter(bouton);
        else if (event->type() == QEvent::Leave)
            basDePage ? AdvButtonMouseLeave(bouton) : AdvButtonNoPicMouseLeave(bouton);
        else if (event->type() == QEvent::MouseMove && bouton == btStartCapture)
            btStartCaptureMouseMove();
        else if (event->type() == QEvent::MouseMove && bouton == btTakeSnapshot)
            btTakeSnapshotMouseMove();
    }
    return QDialog::eventFilter(objet, event);
}
