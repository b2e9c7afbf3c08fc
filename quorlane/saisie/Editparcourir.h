#pragma once
// A file-name edit with a square browse button at its right that opens an open or save dialog
// (for pictures or any file) and puts the chosen name in the edit.

#include "platform/UnicodeString.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>

class QToolButton;

class TEditParcourir : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditParcourir(QWidget* parent = nullptr);
    ~TEditParcourir() override;

    // Once the edit is placed: the button is made beside it in the same parent.
    void Loaded();
    virtual void ClickBouton();
    QToolButton* Bouton() const { return bouton_; }

    QFileDialog::Options Options;
    int FilterIndex = 0;
    UnicodeString DefaultExt;
    UnicodeString Filter;
    UnicodeString InitialDir;
    UnicodeString Title;
    UnicodeString FileName;
    bool Graphique = false;
    bool OpenDialog = false;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    // Runs the dialog; true when the user accepted a file.
    virtual bool Executer(QFileDialog& dialog);

private:
    void PlacerBouton();

    QPointer<QToolButton> bouton_;
};
