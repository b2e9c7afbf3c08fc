#pragma once
// The webcam window: the live picture of a capture device, snapshots taken into a strip, and the
// selected snapshot written to a picture file whose path the caller reads in NomFichierCapture
// when the window's result is not mrCancel. Where the system has no camera the device list stays
// empty and the window says so. The capture devices have no input sources here: that list stays
// empty. Main thread only: frames reach the window through its own thread.

#include "platform/UnicodeString.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>

class QCamera;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMediaCaptureSession;
class QPushButton;
class QSplitter;
class QVideoFrame;
class QVideoSink;

class TFormWebcam : public QDialog {
    Q_OBJECT

public:
    TFormWebcam(QWidget* owner, bool enregistrementAuto, const UnicodeString& repertoireCapture);
    ~TFormWebcam() override;

    void SetFormat();
    void Connect();
    void Disconnect();
    // Whether the capture graph is built (a device connected).
    bool Connecte() const { return camera_ != nullptr; }

    void cbInputChange();
    void btStartCaptureClick();
    void btTakeSnapshotClick();
    void btCleanSnapClick();
    void btOkClick();
    void WebcamViewDShowNewFrame(const QVideoFrame& frame);
    void WebcamViewResize();
    void AdvButtonMouseEnter(QPushButton* bouton);
    void AdvButtonMouseLeave(QPushButton* bouton);
    void AdvButtonNoPicMouseLeave(QPushButton* bouton);
    void btStartCaptureMouseMove();
    void btTakeSnapshotMouseMove();

    bool EnregistrementAuto;
    UnicodeString RepertoireCapture;  // ends with a separator
    UnicodeString NomFichierCapture;
    // The save dialog (an empty path when cancelled); tests answer it.
    std::function<UnicodeString()> ChoisirFichier;

    QFrame* Panel1;
    QPushButton* btCancel;
    QPushButton* btOk;
    QFrame* Panel2;
    QFrame* Panel3;
    QLabel* Label1;
    QComboBox* cbInput;
    QLabel* Label2;
    QListWidget* lbFormat;
    QComboBox* cbSource;
    QPushButton* btStartCapture;
    QPushButton* btTakeSnapshot;
    QPushButton* btCleanSnap;
    QLabel* Label3;
    QSplitter* AdvSplitter1;
    QLabel* WebcamView;
    QListWidget* SnapShotView;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultat) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void FormShow();
    void FormClose();
    void CouleurLibelle(QPushButton* bouton, const QColor& couleur);
    bool EcrireCliche(const UnicodeString& fichier) const;

    std::unique_ptr<QMediaCaptureSession> session_;
    QVideoSink* sink_;
    std::unique_ptr<QCamera> camera_;
    QImage image_;  // the last frame shown
    bool affiche_ = false;
};
