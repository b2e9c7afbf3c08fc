#include "ustrel/systeme/Mymsgdialog.h"

#include "ustrel/systeme/Vcltools.h"

#include "platform/Codepage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace {

struct TBoutonDlg {
    TMsgDlgBtn bouton;
    const char16_t* nom;
    const char16_t* libelle;
};

// In the dialog's order, which every button keeps (they all share one role, so that no desktop
// layout reorders them); the object names let tests find each button.
constexpr TBoutonDlg BoutonsDlg[] = {
    {mbYes, u"mbYes", u"Oui"},
    {mbNo, u"mbNo", u"Non"},
    {mbOK, u"mbOK", u"Ok"},
    {mbCancel, u"mbCancel", u"Annuler"},
    {mbAbort, u"mbAbort", u"Abandonner"},
    {mbRetry, u"mbRetry", u"Reessayer"},
    {mbIgnore, u"mbIgnore", u"Ignorer"},
    {mbAll, u"mbAll", u"Tous"},
    {mbNoToAll, u"mbNoToAll", u"Non pour tous"},
    {mbYesToAll, u"mbYesToAll", u"Oui pour tous"},
    {mbHelp, u"mbHelp", u"Aide"},
    {mbClose, u"mbClose", u""},
};

QMessageBox::Icon IconeDe(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

bool Utilisable(const QWidget* fenetre) { return fenetre && fenetre->isVisible() && !fenetre->isMinimized(); }

// Over the active window, or the main window when the active one is missing, hidden or
// minimised; left where it is when neither can serve.
void PlaceSurFenetreActive(QMessageBox& dialogue)
{
    QWidget* reference = QApplication::activeWindow();
    if (reference == &dialogue || !Utilisable(reference)) reference = ApplicationMainForm();
    if (!Utilisable(reference) || !reference->screen()) return;
    const QRect travail = reference->screen()->availableGeometry();
    const QRect cadre = reference->isMaximized() ? travail : reference->frameGeometry();
    dialogue.adjustSize();
    dialogue.move(PlaceMyMessageDlg(dialogue.size(), cadre, travail));
}

}  // namespace

UnicodeString MsgDlgButtonCaption(TMsgDlgBtn button)
{
    for (const TBoutonDlg& b : BoutonsDlg)
        if (b.bouton == button) return b.libelle;
    return {};
}

QPoint PlaceMyMessageDlg(QSize dialog, const QRect& reference, const QRect& workArea)
{
    int gauche = reference.left() + (reference.width() - dialog.width()) / 2;
    int haut = reference.top() + (reference.height() - dialog.height()) / 2;
    const int droiteTravail = workArea.left() + workArea.width();
    const int basTravail = workArea.top() + workArea.height();
    if (gauche + dialog.width() > droiteTravail) gauche = droiteTravail - dialog.width();
    if (haut + dialog.height() > basTravail) haut = basTravail - dialog.height();
    if (gauche < workArea.left()) gauche = workArea.left();
    if (haut < workArea.top()) haut = workArea.top();
    return {gauche, haut};
}

TModalResult PresenteMyMessageDlg(const TMessageBoxRequest& request)
{
    QMessageBox dialogue(QApplication::activeWindow());
    dialogue.setObjectName(u"MyMessageDlg"_qs);
    dialogue.setIcon(IconeDe(request.Type));
    dialogue.setText(request.Message);
    if (!request.Caption.IsEmpty()) dialogue.setWindowTitle(request.Caption);
    std::vector<std::pair<QAbstractButton*, TModalResult>> resultats;
    if (!request.CustomButtons.empty()) {
        for (const auto& [resultat, libelle] : request.CustomButtons) {
            QPushButton* bouton = dialogue.addButton(libelle, QMessageBox::ActionRole);
            bouton->setObjectName(u"Bouton"_qs + QString::number(resultat));
            resultats.emplace_back(bouton, resultat);
        }
    } else {
        for (const TBoutonDlg& b : BoutonsDlg) {
            if (!request.Buttons.Contains(b.bouton)) continue;
            QAbstractButton* bouton = b.bouton == mbClose
                                          ? dialogue.addButton(QMessageBox::Close)
                                          : dialogue.addButton(QString::fromUtf16(b.libelle), QMessageBox::ActionRole);
            bouton->setObjectName(QString::fromUtf16(b.nom));
            resultats.emplace_back(bouton, ModalResultOf(b.bouton));
        }
    }
    const auto boutonDe = [&resultats](TModalResult cherche) -> QAbstractButton* {
        for (const auto& [bouton, resultat] : resultats)
            if (resultat == cherche) return bouton;
        return nullptr;
    };
    // Escape answers Cancel, else No, else OK.
    QAbstractButton* echappement = boutonDe(mrCancel);
    if (!echappement) echappement = boutonDe(mrNo);
    if (!echappement) echappement = boutonDe(mrOk);
    dialogue.setEscapeButton(echappement);
    if (auto* poussoir = qobject_cast<QPushButton*>(boutonDe(request.DefaultAnswer()))) dialogue.setDefaultButton(poussoir);
    PlaceSurFenetreActive(dialogue);
    dialogue.exec();
    for (const auto& [bouton, resultat] : resultats)
        if (bouton == dialogue.clickedButton()) return resultat;
    // Closed by the window's own button.
    return mrCancel;
}

void RegisterMyMessageDlg() { SetMessageBoxPresenter(PresenteMyMessageDlg); }

int MyMessageDlg(const UnicodeString& message, TMsgDlgType type, TMsgDlgButtons buttons, int)
{
    TMessageBoxRequest demande;
    demande.Message = message;
    demande.Type = type;
    demande.Buttons = buttons;
    return ShowMessageRequest(demande);
}

int ShowMessageCustom(const AnsiString& text, std::map<int, AnsiString> buttons, int defaultResult)
{
    TMessageBoxRequest demande;
    demande.Message = ToUnicode(text);
    const bool question = buttons.size() > 1;
    // A question carries the warning sign, as the task dialog shows it.
    demande.Type = question ? mtWarning : mtInformation;
    demande.Caption = question ? u"Confirmation" : u"Information";
    for (const auto& [resultat, libelle] : buttons) demande.CustomButtons[resultat] = ToUnicode(libelle);
    demande.DefaultResult = defaultResult;
    return ShowMessageRequest(demande);
}

void AddColor(QComboBox* box, const UnicodeString& name, int color) { box->addItem(name, color); }

void ChangeColorCombo(QComboBox* box, int index, int color) { box->setItemData(index, color); }

int GetColorCombo(QComboBox* box, int index) { return box->itemData(index).toInt(); }

std::vector<UnicodeString> GetAllFilesInDir(const UnicodeString& folder, bool recursive)
{
    std::vector<UnicodeString> fichiers;
    const QDir dossier(folder);
    const QFileInfoList entrees =
        dossier.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entree : entrees) {
        if (!entree.isDir()) {
            fichiers.push_back(entree.fileName());
        } else if (recursive && !entree.isSymLink()) {
            for (const UnicodeString& sous : GetAllFilesInDir(entree.filePath(), true))
                fichiers.push_back(UnicodeString(entree.fileName()) + u'/' + sous);
        }
    }
    return fichiers;
}
