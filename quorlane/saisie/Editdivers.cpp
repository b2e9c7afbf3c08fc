#include "quorlane/saisie/Editdivers.h"

#include "platform/Codepage.h"
#include "platform/Collation.h"
#include "platform/Exceptions.h"
#include "platform/Registry.h"
#include "platform/StringList.h"
#include "quorlane/saisie/Enveloppeformlistes.h"
#include "quorlane/saisie/Formlistes.h"
#include "quorlane/saisie/Gestionliste.h"
#include "quorlane/saisie/Separateurlieu.h"
#include "ustrel/systeme/Mymsgdialog.h"
#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/texte/Formatagenom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace {

// Punctuation inside an element, by kind.
const UnicodeString JeuA = u"-.'?\"&()";
const UnicodeString JeuC = u"-.'? &()[]/°";
const UnicodeString JeuD = u"-.'? &@~#{[|`\\^]}\"(_)=<>:/!§%+°";
const UnicodeString JeuE = u"-.@_";
const UnicodeString JeuF = u"-.'? &@~#{[|`\\^]}\"(_)=<>;:/!§%+°";

// The character that splits professions, from the preferences; ',' when it cannot be read.
UnicodeString SeparateurProfessions()
{
    try {
        TRegistry registre;
        registre.SetRootKey(HKEY_CURRENT_USER);
        if (registre.OpenKeyReadOnly(UnicodeString(u"Software\\VORZ\\Trovalinde2027\\Préférence Trovalinde"))) {
            const UnicodeString nom = u"Caractere pour eclater des champs de professions";
            if (registre.ValueExists(nom)) {
                const UnicodeString valeur = registre.ReadString(nom);
                if (!valeur.IsEmpty()) return valeur;
            }
        }
    } catch (const Exception&) {
    }
    return u",";
}

QChar Majuscule(QChar c) { return QChar(LocaleUpperChar(c.unicode())); }

// The first position (1-based) from 'from' on whose character is not one of skipped.
int Sauter(const QString& s, int from, const QString& skipped)
{
    while (from <= s.size() && skipped.contains(s[from - 1])) ++from;
    return from;
}

}  // namespace

UnicodeString NormaliserPourRechercheSansAccent(const UnicodeString& text)
{
    QString s = text.q();
    s.replace(QChar(0xC6), QStringLiteral("AE")).replace(QChar(0xE6), QStringLiteral("AE"));
    s.replace(QChar(0x152), QStringLiteral("OE")).replace(QChar(0x153), QStringLiteral("OE"));
    s.replace(QChar(0x178), QChar(u'Y'));
    return AnsiUpperCase(SupprimerAccents(UnicodeString(s)));
}

UnicodeString CleComparaisonLieu(const UnicodeString& text)
{
    QString s = text.q();
    s.remove(QChar(u'\t')).remove(QChar(u' ')).remove(QChar(u',')).remove(QChar(u';'));
    return AnsiUpperCase(UnicodeString(s));
}

TEditDivers::TEditDivers(QWidget* parent) : QLineEdit(parent)
{
    SetGestionListe(nullptr);
    SetStyleFormatageNom(1);
    SetTypeEdit(tedAucun);
    bulle_ = new QLabel(this, Qt::ToolTip);
    bulle_->setFont(QFont(QStringLiteral("Arial")));
    bulle_->setWordWrap(true);
    bulle_->setMaximumWidth(400);
    auto minuterie = [this](int ms) {
        auto* timer = new QTimer(this);
        timer->setInterval(ms);
        timer->setSingleShot(true);
        return timer;
    };
    timerConseil_ = minuterie(5000);
    timerListes_ = minuterie(50);
    timerRecherche_ = minuterie(500);
    connect(timerConseil_, &QTimer::timeout, this, &TEditDivers::MasquerBulle);
    connect(timerListes_, &QTimer::timeout, this, &TEditDivers::AfficheListes);
    connect(timerRecherche_, &QTimer::timeout, this, &TEditDivers::RechercheApresFrappe);
    connect(this, &QLineEdit::textChanged, this, &TEditDivers::Change);
}

TEditDivers::~TEditDivers()
{
    TFormListes* fenetre = Fenetre();
    if (fenetre && fenetre->EditCourant == this) {
        EnveloppeFenetreListes->Liberation();
        fenetre->EditCourant = nullptr;
    }
}

void TEditDivers::SetTypeEdit(TypeEditDivers kind)
{
    typeEdit_ = kind;
    switch (kind) {
    case tedNom: CaracteresAcceptes = JeuC; Separateur = u" ; "; break;
    case tedPrenom: CaracteresAcceptes = JeuA; Separateur = u" "; break;
    case tedLieu: CaracteresAcceptes = JeuC; Separateur = GetSepAff(); break;
    case tedProfession:
        Separateur = SeparateurProfessions();
        CaracteresAcceptes = JeuD + (Separateur == u"," ? u";" : u",");
        break;
    case tedPatronyme: CaracteresAcceptes = JeuC; Separateur = UnicodeString(); break;
    case tedEmail: CaracteresAcceptes = JeuE; Separateur = UnicodeString(); break;
    case tedText: CaracteresAcceptes = JeuD; Separateur = u","; break;
    case tedAucun:
    case tedLieuDit: CaracteresAcceptes = JeuF; Separateur = u", "; break;
    }
    if (modeRecherche_ && CaracteresAcceptes.Pos(u"*") == 0) CaracteresAcceptes = u"*" + CaracteresAcceptes;
    ChoisirFormateur();
}

void TEditDivers::SetStyleFormatageNom(int style)
{
    styleFormatageNom_ = style;
    ChoisirFormateur();
}

void TEditDivers::ChoisirFormateur()
{
    switch (typeEdit_) {
    case tedNom:
    case tedPatronyme:
        formateur_ = styleFormatageNom_ == 1 ? &TEditDivers::FormatageNom : &TEditDivers::FormatageNom2;
        break;
    case tedPrenom: formateur_ = &TEditDivers::FormatagePrenom; break;
    case tedLieu:
    case tedLieuDit: formateur_ = &TEditDivers::FormatageLieu; break;
    case tedProfession: formateur_ = &TEditDivers::FormatageProfession; break;
    case tedText: formateur_ = &TEditDivers::FormatageText; break;
    case tedAucun:
    case tedEmail: formateur_ = nullptr; break;
    }
}

void TEditDivers::SetModeRecherche(bool on)
{
    modeRecherche_ = on;
    if (on && CaracteresAcceptes.Pos(u"*") == 0) CaracteresAcceptes = u"*" + CaracteresAcceptes;
}

void TEditDivers::SetGestionListe(TGestionListe* list)
{
    gestionListe_ = list;
    if (list) list->EditActif = this;
}

void TEditDivers::SetTextNoOnChange(const UnicodeString& text)
{
    alerteMajuscules_ = false;
    enChangement_ = true;
    setText(text.q());
    enChangement_ = false;
    MorceauCourant = UnicodeString();
}

int TEditDivers::WidthComp() const
{
    const TFormListes* fenetre = Fenetre();
    if (fenetre && fenetre->EditCourant == this && fenetre->sbAppelListes && fenetre->sbAppelListes->isVisible())
        return width() + fenetre->sbAppelListes->width();
    return width();
}

void TEditDivers::Validate() { DoExit(); }

TEnveloppeFormListes* TEditDivers::GeteFlListe() const { return EnveloppeFenetreListes.data(); }

UnicodeString TEditDivers::Nettoyage(const UnicodeString& text) const { return text.Trim(); }

bool TEditDivers::EstCeUnPetitMot(const UnicodeString& word) const { return EstCeUneParticule(ToAnsi(word)) != 0; }

QWidget* TEditDivers::FindNextBrotherControl(QWidget* from, bool forward, bool tabStopsOnly, bool sameParent) const
{
    QWidget* parent = parentWidget();
    if (!parent) return nullptr;
    QList<QWidget*> ordre;
    for (QWidget* w = parent->nextInFocusChain(); w && w != parent; w = w->nextInFocusChain())
        if (parent->isAncestorOf(w)) ordre.append(w);
    const qsizetype n = ordre.size();
    if (n == 0) return nullptr;
    qsizetype i = ordre.indexOf(from);
    if (i < 0) i = forward ? n - 1 : 0;
    for (qsizetype pas = 1; pas <= n; ++pas) {
        QWidget* w = ordre[((forward ? i + pas : i - pas) % n + n) % n];
        const bool peutFocus = w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus;
        if (peutFocus && (!tabStopsOnly || (w->focusPolicy() & Qt::TabFocus))
            && (!sameParent || w->parentWidget() == parent))
            return w;
    }
    return nullptr;
}

int TEditDivers::WMGetDlgCode() const
{
    int code = 137;
    const TFormListes* fenetre = Fenetre();
    const bool garde = (!TexteConseil.IsEmpty() && TexteConseil != MorceauCourant)
                       || (TexteConseil.IsEmpty() && !MorceauCourant.IsEmpty()) || (fenetre && fenetre->isVisible());
    if (!ToucheRendue && garde) code |= 4;
    return code;
}

bool TEditDivers::EstSeparateur(char16_t c) const { return IsCharSeparator(c, typeEdit_ == tedPrenom); }

void TEditDivers::RecuperationMorceauCourant()
{
    const QString s = text();
    const int caret = CaretPosition();
    int i = caret;
    while (i >= 1 && !EstSeparateur(s[i - 1].unicode())) --i;
    DebutMorceau = i + 1;
    int j = caret + 1;
    while (j <= s.size() && !EstSeparateur(s[j - 1].unicode())) ++j;
    FinMorceau = j - 1;
    if (DebutMorceau > s.size()) FinMorceau = static_cast<int>(s.size()) + 1;
    MorceauCourant = UnicodeString(s.mid(DebutMorceau - 1, std::max(FinMorceau - DebutMorceau + 1, 0)));
}

void TEditDivers::DefinirTexte(const UnicodeString& text)
{
    enChangement_ = true;
    setText(text.q());
    enChangement_ = false;
}

void TEditDivers::Change()
{
    if (selectionPartielle_) {
        selectionPartielle_ = false;
        if (typeEdit_ == tedNom) {
            const int caret = CaretPosition();
            const QSignalBlocker bloque(this);
            setText(AnsiUpperCase(UnicodeString(text())).q());
            setCursorPosition(caret);
        }
        if (typeEdit_ == tedPrenom) emit Changement();
        return;
    }
    TFormListes* fenetre = Fenetre();
    if (typeEdit_ == tedLieu) {
        if (gestionListe_) gestionListe_->StopRecherche();
        if (fenetre) fenetre->SuivreSaisieLieu(text().isEmpty());
    }
    if (!enChangement_) {
        SetConseil(UnicodeString());
        enChangement_ = true;
        QString s = text();
        int caret = CaretPosition();
        if (caret > 1 && s[caret - 1] == u' ' && s[caret - 2] == u' ') {
            s.remove(caret - 2, 2);
            caret -= 2;
            const QSignalBlocker bloque(this);
            setText(s);
            setCursorPosition(caret);
        }
        if (s.isEmpty()) {
            MasquerBulle();
            timerRecherche_->stop();
            SetConseil(UnicodeString());
            if (UnSeulElement) Tag = gestionListe_ ? gestionListe_->RetourneTag(-1) : 0;
            VideEnEntree = true;
            ToucheRendue = true;
            MorceauCourant = UnicodeString();
        } else {
            timerRecherche_->start();
            if (UnSeulElement) {
                DebutMorceau = 1;
                FinMorceau = static_cast<int>(s.size());
                MorceauCourant = UnicodeString(s);
            } else {
                RecuperationMorceauCourant();
            }
            if (formateur_) {
                const int longueur = MorceauCourant.Length();
                if (posFrappe_ != -1) MorceauCourant = (this->*formateur_)(MorceauCourant);
                if (typeEdit_ == tedText && MorceauCourant.Length() > longueur) ++caret;
                const QString nouveau = UnSeulElement ? MorceauCourant.q()
                                                      : s.left(DebutMorceau - 1) + MorceauCourant.q() + s.mid(FinMorceau);
                const QSignalBlocker bloque(this);
                setText(nouveau);
                setCursorPosition(std::min(caret, static_cast<int>(nouveau.size())));
            }
            if (UnSeulElement) Tag = gestionListe_ ? gestionListe_->RetourneTag(-1) : 0;
        }
        enChangement_ = false;
    }
    emit Changement();
}

int TEditDivers::PositionFrappee()
{
    const int p = posFrappe_ - DebutMorceau + 1;
    posFrappe_ = -1;
    return p;
}

UnicodeString TEditDivers::FormatagePrenom(const UnicodeString& element)
{
    QString s = element.q();
    const int p = PositionFrappee();
    if (p >= 1 && p <= s.size() && (p == 1 || CaracteresAcceptes.q().contains(s[p - 2]))) s[p - 1] = Majuscule(s[p - 1]);
    return UnicodeString(s);
}

UnicodeString TEditDivers::FormatageNom(const UnicodeString& element)
{
    return FormatageNomAvecSep(element, ToAnsi(CaracteresAcceptes), posFrappe_, DebutMorceau);
}

UnicodeString TEditDivers::FormatageNom2(const UnicodeString& element)
{
    QString s = element.q();
    const int p = PositionFrappee();
    if (p < 1 || p > s.size()) return element;
    const QString& jeu = CaracteresAcceptes.q();
    int debut = p;
    while (debut > 1 && !jeu.contains(s[debut - 2])) --debut;
    int fin = p;
    while (fin < s.size() && !jeu.contains(s[fin])) ++fin;
    const QString mot = s.mid(debut - 1, fin - debut + 1);
    if (EstCeUnPetitMot(UnicodeString(mot)) || (shiftEnfonce_ && p == debut)) return element;
    QString sansFrappe = mot;
    sansFrappe.remove(p - debut, 1);
    if (!sansFrappe.isEmpty() && EstCeUnPetitMot(UnicodeString(sansFrappe))) s[debut - 1] = Majuscule(s[debut - 1]);
    if (shiftEnfonce_ || p == debut) s[p - 1] = Majuscule(s[p - 1]);
    return UnicodeString(s);
}

UnicodeString TEditDivers::FormatageLieu(const UnicodeString& element)
{
    QString s = element.q();
    const int p = PositionFrappee();
    const int premier = Sauter(s, 1, QStringLiteral(" "));
    if (premier > s.size()) return element;
    s[premier - 1] = Majuscule(s[premier - 1]);
    const bool petitMot = EstCeUnPetitMot(UnicodeString(s.trimmed()));
    if (p >= 1 && p <= s.size() && !petitMot && ((p == premier && !shiftEnfonce_) || shiftEnfonce_))
        s[p - 1] = Majuscule(s[p - 1]);
    return UnicodeString(s);
}

UnicodeString TEditDivers::FormatageProfession(const UnicodeString& element)
{
    QString s = element.q();
    const int p = PositionFrappee();
    const int debut = Sauter(s, 1, CaracteresAcceptes.q());
    if (p == debut && p <= s.size()) s[p - 1] = Majuscule(s[p - 1]);
    return UnicodeString(s);
}

UnicodeString TEditDivers::FormatageText(const UnicodeString& element)
{
    QString s = element.q();
    const int p = PositionFrappee();
    int debut = 1;
    for (int i = 1; i <= s.size(); ++i)
        if (Separateur.q().contains(s[i - 1])) debut = i + 1;
    debut = Sauter(s, debut, QStringLiteral(" "));
    if (p == debut && p <= s.size()) {
        s[p - 1] = Majuscule(s[p - 1]);
        if (!s.startsWith(u' ') && CaretPosition() != 1) s.prepend(u' ');
    }
    return UnicodeString(s);
}

void TEditDivers::AssemblerTexte(TStringList* into)
{
    const UnicodeString texte(text());
    if (texte.IsEmpty()) return;
    if (IgnoreSeparateurs) {
        into->Add(texte.Trim());
        return;
    }
    QString nouveau;
    if (typeEdit_ == tedLieu) {
        const bool conseil = ValidationConseilAutomatique && VideEnEntree && !TexteConseil.IsEmpty();
        DecoupageDelimiteurs(conseil ? TexteConseil : texte, into, true, true);
        QStringList morceaux;
        for (int i = 0; i < into->Count(); ++i) morceaux.append(into->Strings(i).Trim().q());
        nouveau = morceaux.join(Separateur.q());
    } else {
        DecoupageDelimiteurs(texte, into, typeEdit_ != tedPrenom, false);
        if (into->Count() == 0) return;
        nouveau = into->Strings(0).q();
        for (int i = 1; i < into->Count(); ++i)
            nouveau += Separateur.q() + (typeEdit_ == tedText ? QStringLiteral(" ") : QString()) + into->Strings(i).q();
    }
    DefinirTexte(UnicodeString(nouveau));
}

void TEditDivers::ControleEmail()
{
    // Top-level domains of any length of 2 letters or more (".paris", ".museum").
    static const char* const motif = "^[a-zA-Z0-9._-]+@[a-zA-Z0-9.-]{2,}[.][a-zA-Z]{2,}$";
    if (ExpressionReguliere(ToAnsi(UnicodeString(text())).c_str(), motif) != 1)
        MyMessageDlg(u"Attention, format de mail incorrect !", mtWarning, mbOK);
}

void TEditDivers::DoExit()
{
    setToolTip(toolTipSauve_);
    timerListes_->stop();
    timerRecherche_->stop();
    TStringList elements;
    AssemblerTexte(&elements);
    if (Fenetre()) SortieListes();
    if (typeEdit_ == tedEmail) ControleEmail();
    if (typeEdit_ == tedLieu && gestionListe_) {
        gestionListe_->StopRecherche();
        if (Tag > 0) {
            const UnicodeString valeur = gestionListe_->GetValueFromTag(Tag);
            if (!valeur.IsEmpty()) DefinirTexte(valeur + u" ");
        }
    }
}

bool TEditDivers::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        const bool entreeEchap = touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Escape;
        if (entreeEchap && (WMGetDlgCode() & 4)) {
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void TEditDivers::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (activationRendue_) {
        activationRendue_ = false;
        return;
    }
    if (e->reason() != Qt::PopupFocusReason) DoEnter();
}

void TEditDivers::focusOutEvent(QFocusEvent* e)
{
    // Showing the value-list window must not take the field's window's activation; where the
    // platform takes it all the same, the field is not left: the activation comes back.
    const TFormListes* fenetre = Fenetre();
    const QWidget* active = QApplication::activeWindow();
    if (e->reason() == Qt::ActiveWindowFocusReason && fenetre && fenetre->isVisible()
        && (!active || active == fenetre)) {
        activationRendue_ = true;
        QLineEdit::focusOutEvent(e);
        QTimer::singleShot(0, this, [this] {
            const QWidget* focus = QApplication::focusWidget();
            if (focus && focus->window() != Fenetre()) {
                activationRendue_ = false;  // the user went elsewhere meanwhile
                return;
            }
            window()->activateWindow();
            setFocus(Qt::ActiveWindowFocusReason);
        });
        return;
    }
    if (e->reason() != Qt::PopupFocusReason) DoExit();
    QLineEdit::focusOutEvent(e);
}

void TEditDivers::keyPressEvent(QKeyEvent* e)
{
    const bool toutesTouches = WMGetDlgCode() & 4;
    if (KeyDown(e)) {
        e->accept();
        return;
    }
    const int touche = e->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Escape) {
        if (toutesTouches)
            e->accept();
        else
            e->ignore();
        return;
    }
    if (!e->text().isEmpty() && e->text()[0].isPrint() && KeyPress(e)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

bool TEditDivers::KeyPress(QKeyEvent* e)
{
    const QString s = text();
    const int position = hasSelectedText() ? selectionStart() : CaretPosition();
    posFrappe_ = position + 1;
    selectionPartielle_ = hasSelectedText() && selectedText().size() < s.size();
    const QChar c = e->text()[0];
    // Caps Lock is not reported by the platform: a capital typed without Shift betrays it.
    alerteMajuscules_ = c.isLetter() && c.isUpper() && !(e->modifiers() & Qt::ShiftModifier);
    if (!isReadOnly() && c == u' ' && (position == 0 || s[position - 1] == u' ')) {
        if (Fenetre()) AfficheListes();
        setFocus();
        return true;
    }
    return false;
}

void TEditDivers::keyReleaseEvent(QKeyEvent* e)
{
    shiftEnfonce_ = e->modifiers() & Qt::ShiftModifier;
    QLineEdit::keyReleaseEvent(e);
}

void TEditDivers::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    if (EnRedimension) return;
    EnRedimension = true;
    AjustePosEditButton();
    EnRedimension = false;
}
