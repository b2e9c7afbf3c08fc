#include "quorlane/saisie/Formlistes.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/Registry.h"
#include "quorlane/saisie/Editdivers.h"
#include "quorlane/saisie/Enveloppeformlistes.h"
#include "quorlane/saisie/Formlistconfirm.h"
#include "quorlane/saisie/Gestionliste.h"
#include "quorlane/saisie/Lienveludor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

int Echelle(const QWidget* w, int pixels) { return pixels * w->logicalDpiX() / 96; }

template <typename Layout>
QWidget* Panneau(QWidget* parent, const char* name)
{
    auto* panneau = new QWidget(parent);
    panneau->setObjectName(QString::fromLatin1(name));
    auto* disposition = new Layout(panneau);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    return panneau;
}

QVBoxLayout* Vertical(QWidget* w) { return static_cast<QVBoxLayout*>(w->layout()); }

QToolButton* Bouton(QWidget* parent, const char* name, const QString& text, const QString& hint, bool checkable)
{
    auto* bouton = new QToolButton(parent);
    bouton->setObjectName(QString::fromLatin1(name));
    bouton->setText(text);
    bouton->setToolTip(hint);
    bouton->setCheckable(checkable);
    bouton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return bouton;
}

QLabel* Titre(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    QFont police = label->font();
    police.setBold(true);
    label->setFont(police);
    return label;
}

QWidget* Notice(QWidget* parent, const QString& text)
{
    auto* notice = new QLabel(text, parent);
    notice->setAlignment(Qt::AlignCenter);
    notice->setFrameShape(QFrame::Box);
    notice->setAutoFillBackground(true);
    notice->resize(170, 47);
    notice->hide();
    return notice;
}

}  // namespace

// The work area of the monitor that shows the widget's window, the primary one without.
static QRect ZoneTravail(const QWidget* w)
{
    const QScreen* ecran = w && w->window()->screen() ? w->window()->screen() : QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect();
}

TModeleListeGlobale::TModeleListeGlobale(QObject* parent, std::function<UnicodeString(int)> texte)
    : QAbstractListModel(parent), texte_(std::move(texte))
{
}

int TModeleListeGlobale::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant TModeleListeGlobale::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count_ || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    return texte_(index.row()).q();
}

void TModeleListeGlobale::SetCount(int count)
{
    beginResetModel();
    count_ = std::max(count, 0);
    endResetModel();
}

QRect PlacementDisposition2(QSize window, const QRect& field, const QRect& workArea)
{
    const QPoint p = field.topLeft();
    QRect r(QPoint(p.x(), p.y() - window.height()), window);
    const int droite = workArea.left() + workArea.width();
    const int bas = workArea.top() + workArea.height();
    if (r.top() >= workArea.top()) return r;
    r.moveTo(p.x() + field.width(), workArea.top());
    if (r.left() + r.width() <= droite) return r;
    r.moveLeft(p.x() - r.width());
    if (r.left() >= workArea.left()) return r;
    r.moveTo(p.x(), p.y() + field.height());
    if (r.top() + r.height() <= bas) return r;
    if (p.y() < workArea.top() + workArea.height() / 2) {
        r.setHeight(bas - r.top());
    } else {
        r.setHeight(p.y() - workArea.top());
        r.moveTop(p.y() - r.height());
    }
    return r;
}

TFormListes::TFormListes(QWidget* owner, TEnveloppeFormListes* enveloppe, const UnicodeString& key,
                         TFabriqueLienVeludor fabriqueLien)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      Enveloppe(enveloppe)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont police(QStringLiteral("Segoe UI"));
    police.setPixelSize(13);
    setFont(police);
    resize(600, 600);
    Construire();
    CleRegistre = key + u"Saisie";
    LireReglages();
    // The item shown offers the other disposition.
    iMode2->setVisible(std::abs(ModeAffichage) == 1);
    iMode1->setVisible(std::abs(ModeAffichage) != 1);
    if (fabriqueLien) LienVeludor = fabriqueLien();
}

TFormListes::~TFormListes()
{
    if (listeRecherche_) listeRecherche_->AnnuleRechercheBDDAsync();
    if (Enveloppe) Enveloppe->OublierFenetre(this);
    MasqueHintItem();
    EcrireReglages();
    EditCourant = nullptr;
    if (sbAppelListes && sbAppelListes->parent() != this) delete sbAppelListes.data();
    for (int i = 0; i < resultatsRecherche_.Count(); ++i) delete resultatsRecherche_.Objects(i);
}

void TFormListes::Construire()
{
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(1, 1, 1, 1);
    principal->setSpacing(0);
    QWidget* barre = Panneau<QHBoxLayout>(this, "TitleBarPanel");
    TitleBar = new QLabel(QStringLiteral("Lieux, archive et localisation"), barre);
    TitleBar->setObjectName(QStringLiteral("TitleBar"));
    iMode1 = Bouton(barre, "iMode1", QStringLiteral("1"), QStringLiteral("Listes l'une sous l'autre"), false);
    iMode2 = Bouton(barre, "iMode2", QStringLiteral("2"), QStringLiteral("Listes en onglets"), false);
    barre->layout()->addWidget(TitleBar);
    barre->layout()->addWidget(iMode1);
    barre->layout()->addWidget(iMode2);
    principal->addWidget(barre);
    connect(iMode1, &QToolButton::clicked, this, [this] {
        iMode2->show();
        iMode1->hide();
        SetDisposition(1);
    });
    connect(iMode2, &QToolButton::clicked, this, [this] {
        iMode1->show();
        iMode2->hide();
        SetDisposition(2);
    });

    QWidget* panel2 = Panneau<QVBoxLayout>(this, "Panel2");
    principal->addWidget(panel2, 1);
    PanelModal = Panneau<QHBoxLayout>(this, "PanelModal");
    PanelModal->setFixedHeight(35);
    bbAnnuler = new QPushButton(QStringLiteral("&Fermer"), PanelModal);
    bbAnnuler->setToolTip(QStringLiteral("Annuler"));
    bbOK = new QPushButton(QStringLiteral("OK"), PanelModal);
    bbOK->setToolTip(QStringLiteral("Valider"));
    static_cast<QHBoxLayout*>(PanelModal->layout())->addStretch();
    PanelModal->layout()->addWidget(bbAnnuler);
    PanelModal->layout()->addWidget(bbOK);
    principal->addWidget(PanelModal);
    connect(bbAnnuler, &QPushButton::clicked, this, &TFormListes::bbAnnulerClick);
    connect(bbOK, &QPushButton::clicked, this, &TFormListes::bbOKClick);

    PanelBDD = Panneau<QHBoxLayout>(panel2, "PanelBDD");
    pEquivSugg = Panneau<QVBoxLayout>(PanelBDD, "pEquivSugg");
    pEquiv = Panneau<QVBoxLayout>(PanelBDD, "pEquiv");
    PanelBDD->layout()->addWidget(pEquivSugg);
    PanelBDD->layout()->addWidget(pEquiv);
    pSaisies = Panneau<QVBoxLayout>(panel2, "pSaisies");
    panel2->layout()->addWidget(PanelBDD);
    Vertical(panel2)->addWidget(pSaisies, 1);

    pReference = Panneau<QHBoxLayout>(pEquiv, "pReference");
    pReference->setFixedHeight(26);
    LabelBDD = Titre(pReference, QStringLiteral("Table de référence :"));
    cbPaysFav = new QComboBox(pReference);
    cbPaysFav->setMaxVisibleItems(5);
    pReference->layout()->addWidget(LabelBDD);
    pReference->layout()->addWidget(cbPaysFav);
    connect(cbPaysFav, &QComboBox::activated, this, &TFormListes::cbPaysFavChange);
    listBEquiv = new QListWidget(pEquiv);
    ListBoxBDD = new QListWidget(pEquiv);
    ListBoxBDD->setObjectName(QStringLiteral("ListBoxBDD"));
    PanelAEquiva = Panneau<QHBoxLayout>(pEquiv, "PanelAEquiva");
    cbAEquiva = new QLineEdit(PanelAEquiva);
    auto* btValide = new QToolButton(PanelAEquiva);
    btValide->setText(QStringLiteral("+"));
    auto* btAnnule = new QToolButton(PanelAEquiva);
    btAnnule->setText(QStringLiteral("x"));
    PanelAEquiva->layout()->addWidget(cbAEquiva);
    PanelAEquiva->layout()->addWidget(btValide);
    PanelAEquiva->layout()->addWidget(btAnnule);
    connect(btValide, &QToolButton::clicked, this, &TFormListes::btValideClick);
    connect(btAnnule, &QToolButton::clicked, this, &TFormListes::btAnnuleClick);
    pEquiv->layout()->addWidget(pReference);
    pEquiv->layout()->addWidget(listBEquiv);
    Vertical(pEquiv)->addWidget(ListBoxBDD, 1);
    pEquiv->layout()->addWidget(PanelAEquiva);
    PanelAffinageRecherche = Notice(pEquiv, QStringLiteral("Trop d'éléments trouvés.\nVeuillez affiner votre recherche"));
    PanRechercheEnCours = Notice(pEquiv, QStringLiteral("Recherche en cours..."));

    PageControlListes = new QTabWidget(pSaisies);
    PageControlListes->setFocusPolicy(Qt::NoFocus);
    TabMRU = Panneau<QVBoxLayout>(nullptr, "TabMRU");
    TabGlobale = Panneau<QVBoxLayout>(nullptr, "TabGlobale");
    TabRef = Panneau<QVBoxLayout>(nullptr, "TabRef");
    PageControlListes->addTab(TabMRU, QStringLiteral("dernières saisies"));
    PageControlListes->addTab(TabGlobale, QStringLiteral("Toutes vos saisies"));
    PageControlListes->addTab(TabRef, QStringLiteral("référence"));
    PageControlListes->hide();
    connect(PageControlListes, &QTabWidget::tabBarClicked, this, [this](int index) {
        PageControlListes->setCurrentIndex(index);
        PageControlListesChange();
    });
    btMenuOptions = Bouton(pSaisies, "btMenuOptions", QStringLiteral("..."), QString(), false);
    btMenuOptions->hide();
    btCorbeille = Bouton(pSaisies, "btCorbeille", QString(), QStringLiteral("Supprimer"), false);
    btCorbeille->setIcon(QIcon(QStringLiteral(":/quorlane/listes/Item3.xpm")));
    btCorbeille->hide();
    connect(btCorbeille, &QToolButton::clicked, this, [this] { btCorbeilleClick(btCorbeille); });

    PanelGlobal = Panneau<QVBoxLayout>(pSaisies, "PanelGlobal");
    QWidget* panel3 = Panneau<QHBoxLayout>(PanelGlobal, "Panel3");
    panel3->setFixedHeight(26);
    panel3->layout()->addWidget(Titre(panel3, QStringLiteral("Toutes vos saisies :")));
    btViderGlobale = Bouton(panel3, "btViderGlobale", QString(), QStringLiteral("Vider la liste"), false);
    btViderGlobale->hide();
    panel3->layout()->addWidget(btViderGlobale);
    connect(btViderGlobale, &QToolButton::clicked, this, [this] { bbSuppressionClick(btViderGlobale); });
    lbListeGlobale = new QListView(PanelGlobal);
    lbListeGlobale->setObjectName(QStringLiteral("lbListeGlobale"));
    lbListeGlobale->setUniformItemSizes(true);
    modeleGlobale_ = new TModeleListeGlobale(this, [this](int row) { return lbListeGlobaleData(row); });
    lbListeGlobale->setModel(modeleGlobale_);
    PanelGlobal->layout()->addWidget(panel3);
    PanelGlobal->layout()->addWidget(lbListeGlobale);

    PanelMRU = Panneau<QVBoxLayout>(pSaisies, "PanelMRU");
    paShowAuto = Panneau<QHBoxLayout>(PanelMRU, "paShowAuto");
    cbShowAuto = new QCheckBox(QStringLiteral("Afficher automatiquement"), paShowAuto);
    cbShowAuto->setChecked(true);
    paShowAuto->layout()->addWidget(cbShowAuto);
    Panel5 = Panneau<QVBoxLayout>(PanelMRU, "Panel5");
    btArchives = Bouton(Panel5, "btArchives", QStringLiteral("Archives et bases"), QStringLiteral("Accès aux archives et bases"), true);
    btCommunesVoisines = Bouton(Panel5, "btCommunesVoisines", QStringLiteral("Localisation"),
                                QStringLiteral("Afficher les communes de France"), true);
    btShowMap = Bouton(Panel5, "btShowMap", QStringLiteral("Veludor"), QStringLiteral("Affichage des cartes de Veludor"), true);
    btPays = Bouton(Panel5, "btPays", QStringLiteral("Pays"), QStringLiteral("Affichage des cartes de Veludor"), true);
    for (QToolButton* b : {btArchives, btCommunesVoisines, btShowMap, btPays}) Panel5->layout()->addWidget(b);
    connect(btArchives, &QToolButton::clicked, this, [this] { btShowMapClick(btArchives); });
    connect(btShowMap, &QToolButton::clicked, this, [this] { btShowMapClick(btShowMap); });
    connect(btCommunesVoisines, &QToolButton::clicked, this, &TFormListes::btCommunesVoisinesClick);
    connect(btPays, &QToolButton::clicked, this, &TFormListes::btConfigLieuxClick);
    PanelDerniereSaisie = Panneau<QHBoxLayout>(PanelMRU, "PanelDerniereSaisie");
    PanelDerniereSaisie->setFixedHeight(26);
    PanelDerniereSaisie->layout()->addWidget(Titre(PanelDerniereSaisie, QStringLiteral("Vos dernières saisies :")));
    btViderMRU = Bouton(PanelDerniereSaisie, "btViderMRU", QString(), QStringLiteral("Vider la liste"), false);
    btViderMRU->hide();
    PanelDerniereSaisie->layout()->addWidget(btViderMRU);
    connect(btViderMRU, &QToolButton::clicked, this, [this] { bbSuppressionClick(btViderMRU); });
    lbListeMRU = new QListWidget(PanelMRU);
    lbListeMRU->setObjectName(QStringLiteral("lbListeMRU"));
    for (QWidget* w : {paShowAuto, Panel5, PanelDerniereSaisie}) PanelMRU->layout()->addWidget(w);
    Vertical(PanelMRU)->addWidget(lbListeMRU, 1);
    Vertical(pSaisies)->addWidget(PageControlListes, 1);
    Vertical(pSaisies)->addWidget(PanelMRU, 1);
    Vertical(pSaisies)->addWidget(PanelGlobal, 1);

    FenetreBulle = new QLabel(this, Qt::ToolTip);
    FenetreBulle->setWordWrap(true);
    TimerBulle = new QTimer(this);
    TimerBulle->setInterval(100);
    connect(TimerBulle, &QTimer::timeout, this, &TFormListes::TimerHintTimer);
    setMouseTracking(true);
    for (QAbstractItemView* vue : std::initializer_list<QAbstractItemView*>{lbListeMRU, lbListeGlobale, ListBoxBDD}) {
        vue->setSelectionMode(QAbstractItemView::SingleSelection);
        vue->setFocusPolicy(Qt::NoFocus);
        vue->setMouseTracking(true);
        vue->viewport()->installEventFilter(this);
        connect(vue, &QAbstractItemView::doubleClicked, this, &TFormListes::ListeMRUDblClick);
    }
    connect(lbListeMRU, &QListWidget::itemClicked, this, &TFormListes::ListeMRUClick);
    connect(lbListeGlobale, &QListView::clicked, this, &TFormListes::ListeGlobaleClick);
    connect(ListBoxBDD, &QListWidget::itemClicked, this, &TFormListes::ListBoxBDDClick);

    PopupMenuOptions = new QMenu(this);
    miLocalisation = PopupMenuOptions->addAction(QStringLiteral("Localisation"));
    miArchives = PopupMenuOptions->addAction(QStringLiteral("Archives et bases"));
    miPays = PopupMenuOptions->addAction(QStringLiteral("Pays"));
    miVeludor = PopupMenuOptions->addAction(QStringLiteral("Veludor"));
    miPays->setCheckable(true);
    connect(miLocalisation, &QAction::triggered, this, &TFormListes::btCommunesVoisinesClick);
    auto parLeMenu = [this](QToolButton* bouton) {
        if (bouton->isVisible()) bouton->toggle();
        btShowMapClick(bouton);
    };
    connect(miArchives, &QAction::triggered, this, [parLeMenu, this] { parLeMenu(btArchives); });
    connect(miVeludor, &QAction::triggered, this, [parLeMenu, this] { parLeMenu(btShowMap); });
    connect(miPays, &QAction::triggered, this, [this] {
        if (ModeAffichage != 2) return;
        miPays->setChecked(true);
        btConfigLieuxClick();
        miPays->setChecked(false);
    });
    connect(btMenuOptions, &QToolButton::clicked, this,
            [this] { PopupMenuOptions->popup(btMenuOptions->mapToGlobal(btMenuOptions->rect().bottomLeft())); });

    ListeConfirmation = new TFormListConfirmation(pEquivSugg);
    pEquivSugg->layout()->addWidget(ListeConfirmation);
}

QToolButton* TFormListes::BoutonAppel()
{
    if (!sbAppelListes) {
        sbAppelListes = new QToolButton();
        sbAppelListes->setCheckable(true);
        sbAppelListes->setIcon(QIcon(QStringLiteral(":/quorlane/listes/Item5.xpm")));
        sbAppelListes->setToolTip(QStringLiteral("Afficher les listes"));
        sbAppelListes->setFocusPolicy(Qt::NoFocus);
        connect(sbAppelListes, &QToolButton::clicked, this, &TFormListes::sbAppelListesClick);
    }
    return sbAppelListes;
}

void TFormListes::LireReglages()
{
    try {
        TRegistry registre;
        registre.SetRootKey(HKEY_CURRENT_USER);
        if (!registre.OpenKeyReadOnly(CleRegistre)) return;
        if (registre.ValueExists(u"cbShowAuto")) cbShowAuto->setChecked(registre.ReadBool(u"cbShowAuto"));
        if (registre.ValueExists(u"ModeAff")) ModeAffichage = -registre.ReadInteger(u"ModeAff");
        if (registre.ValueExists(u"LastPaysSelectedRef")) PaysSelectionneRef = registre.ReadString(u"LastPaysSelectedRef");
    } catch (const Exception&) {
    }
}

void TFormListes::EcrireReglages()
{
    try {
        TRegistry registre;
        registre.SetRootKey(HKEY_CURRENT_USER);
        if (!registre.OpenKey(CleRegistre, true)) return;
        registre.WriteBool(u"cbShowAuto", cbShowAuto->isChecked());
        if (ModeAffichage > 0) registre.WriteInteger(u"ModeAff", ModeAffichage);
        registre.WriteString(u"LastPaysSelectedRef", PaysSelectionneRef);
    } catch (const Exception&) {
    }
}

bool TFormListes::EstNom() const
{
    return EditCourant && (EditCourant->TypeEdit() == tedNom || EditCourant->TypeEdit() == tedPrenom);
}

bool TFormListes::EstLieu() const { return EditCourant && EditCourant->TypeEdit() == tedLieu; }

void TFormListes::SetDisposition(int mode)
{
    if (mode == ModeAffichage) return;
    ModeAffichage = mode;
    setUpdatesEnabled(false);
    if (mode == 1)
        Disposition1();
    else
        Disposition2();
    setUpdatesEnabled(true);
    SetPosition(EditCourant);
    if (EditCourant) CMShowingChanged(isVisible());
    if (PanelAffinageRecherche->isVisible()) CentrerSur(PanelAffinageRecherche, ListBoxBDD);
    SuivreRechercheEnCours();
}

void TFormListes::Disposition1()
{
    resize(Echelle(this, 300), height());
    Vertical(PanelMRU)->insertWidget(0, paShowAuto);
    paShowAuto->setFixedHeight(24);
    Vertical(PanelMRU)->addWidget(lbListeMRU, 1);
    Vertical(PanelGlobal)->addWidget(lbListeGlobale, 1);
    Vertical(pEquiv)->insertWidget(2, ListBoxBDD, 1);
    for (QWidget* w : {PanelModal, PanelGlobal, PanelMRU, Panel5, PanelDerniereSaisie, pReference}) w->show();
    PanelGlobal->findChild<QWidget*>(QStringLiteral("Panel3"))->show();
    for (QWidget* w : std::initializer_list<QWidget*>{bbAnnuler, PageControlListes, btMenuOptions}) w->hide();
    PanelBDD->setVisible(!EditCourant || EstNom() || EstLieu());
}

void TFormListes::Disposition2()
{
    resize(Echelle(this, 350), Echelle(this, EstNom() ? 320 : 200));
    PageControlListes->setVisible(!miPays->isChecked());
    Vertical(TabMRU)->addWidget(lbListeMRU);
    Vertical(TabGlobale)->addWidget(lbListeGlobale);
    Vertical(TabRef)->addWidget(ListBoxBDD);
    for (QWidget* w : std::initializer_list<QWidget*>{lbListeMRU, lbListeGlobale, ListBoxBDD}) w->show();
    Vertical(pSaisies)->addWidget(paShowAuto);
    paShowAuto->setFixedHeight(26);
    for (QWidget* w : {PanelModal, PanelGlobal, PanelMRU, Panel5, PanelDerniereSaisie}) w->hide();
    pReference->show();
    bbAnnuler->hide();
    if (EditCourant) {
        PanelBDD->setVisible(EstNom());
        PageControlListes->setTabVisible(PageControlListes->indexOf(TabRef), EstLieu());
        btMenuOptions->setVisible(EstLieu());
        btMenuOptions->raise();
    }
}

void TFormListes::SetPosition(TEditDivers* field)
{
    if (PremierPlacement) {
        PremierPlacement = false;
        SetDisposition(std::abs(ModeAffichage));
        return;
    }
    const QRect zone = ZoneTravail(field);
    if (ModeAffichage == 1) {
        if (field) {
            const QWidget* form = field->window();
            int gauche = form->frameGeometry().left() + form->frameGeometry().width();
            if (zone.left() + zone.width() - gauche < width()) gauche = zone.left() + zone.width() - width();
            setGeometry(gauche, zone.top(), width(), zone.height());
        }
        PanelMRU->setFixedHeight(height() / 3);
        Vertical(pReference)->addWidget(cbPaysFav);
        cbPaysFav->show();
    } else {
        PanelMRU->setMinimumHeight(0);
        PanelMRU->setMaximumHeight(QWIDGETSIZE_MAX);
        const QSize taille(Echelle(this, 500), Echelle(this, EstNom() ? 320 : 200));
        if (field)
            setGeometry(PlacementDisposition2(taille, QRect(field->mapToGlobal(QPoint(0, 0)), field->size()), zone));
        else
            resize(taille);
        PlacerPaysDisposition2();
    }
    if (PanelBDD->isVisible()) PanelBDD->setFixedHeight(EstNom() ? height() * 2 / 5 : height() / 3);
}

void TFormListes::RendreFocus()
{
    if (EditCourant && EditCourant->isEnabled() && EditCourant->isVisible() && EditCourant->focusPolicy() != Qt::NoFocus
        && !EditCourant->hasFocus())
        EditCourant->setFocus();
}

void TFormListes::CMShowingChanged(bool visible)
{
    if (!visible) return;
    InitComboPays();
    if (ModeAffichage != 1) PageControlListes->setVisible(!miPays->isChecked());
    if (!EditCourant) return;
    paShowAuto->show();
    const bool nom = EstNom();
    const bool lieu = EstLieu();
    if (nom) {
        LabelBDD->setText(QStringLiteral("Les équivalences de ") + GetNomRef().q() + QStringLiteral(" :"));
    } else if (lieu) {
        LabelBDD->setText(QStringLiteral("Table de référence :"));
    }
    PanelAEquiva->setVisible(nom);
    listBEquiv->setVisible(nom);
    PanelAffinageRecherche->setVisible(lieu && ListBoxBDD->count() == 0);
    if (ModeAffichage == 1) {
        for (QWidget* w : std::initializer_list<QWidget*>{btShowMap, btArchives, btCommunesVoisines, Panel5, ListBoxBDD})
            w->setVisible(lieu);
        PanelBDD->setVisible(lieu || nom);
        PanelBDD->setFixedHeight(PanelBDD->isVisible() ? height() / 3 : 0);
        btMenuOptions->hide();
    } else {
        btMenuOptions->setVisible(lieu);
        btMenuOptions->raise();
        PageControlListes->setTabVisible(PageControlListes->indexOf(TabRef), lieu);
        PanelBDD->setVisible(nom);
        PanelBDD->setFixedHeight(nom ? height() * 2 / 5 : 0);
    }
    PageControlListesChange();
    RendreFocus();
}

void TFormListes::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (ModeAffichage < 0) SetDisposition(-ModeAffichage);
    CMShowingChanged(true);
}

void TFormListes::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    CMShowingChanged(false);
}

void TFormListes::Fermer() { close(); }

void TFormListes::closeEvent(QCloseEvent* e)
{
    if (sbAppelListes) sbAppelListes->setChecked(false);
    MasqueHintItem();
    if (EditCourant) EditCourant->ToucheRendue = true;
    QWidget::closeEvent(e);
}

UnicodeString TFormListes::GetNomRef() const
{
    if (const QListWidgetItem* item = lbListeMRU->currentItem(); item && item->isSelected()) return UnicodeString(item->text());
    if (const int ligne = SelectionGlobale(); ligne >= 0)
        return UnicodeString(modeleGlobale_->data(modeleGlobale_->index(ligne), Qt::DisplayRole).toString());
    return EditCourant ? UnicodeString(EditCourant->text()) : UnicodeString();
}

int TFormListes::SelectionGlobale() const
{
    const QModelIndexList choisies = lbListeGlobale->selectionModel()->selectedRows();
    return choisies.isEmpty() ? -1 : choisies.first().row();
}

void TFormListes::SelectionnerGlobale(int row)
{
    lbListeGlobale->selectionModel()->clearSelection();
    if (row < 0 || row >= modeleGlobale_->Count()) return;
    const QModelIndex index = modeleGlobale_->index(row);
    lbListeGlobale->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    lbListeGlobale->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

int TFormListes::NombreGlobale() const { return modeleGlobale_->Count(); }

void TFormListes::CentrerSur(QWidget* panel, QWidget* on, int top)
{
    // The notices go with the reference list from panel to tab.
    if (panel->parentWidget() != on->parentWidget()) {
        const bool visible = panel->isVisibleTo(panel->parentWidget());
        panel->setParent(on->parentWidget());
        panel->setVisible(visible);
    }
    const QRect r = on->geometry();
    panel->move(r.left() + (r.width() - panel->width()) / 2, top >= 0 ? r.top() + top : r.top() + (r.height() - panel->height()) / 2);
    panel->raise();
}

bool TFormListes::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseMove)
        for (QAbstractItemView* vue : std::initializer_list<QAbstractItemView*>{lbListeMRU, lbListeGlobale, ListBoxBDD})
            if (watched == vue->viewport()) {
                const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
                AfficheHintItem(vue, p.x(), p.y());
            }
    return QWidget::eventFilter(watched, e);
}

void TFormListes::mouseMoveEvent(QMouseEvent* e)
{
    MasqueHintItem();
    QWidget::mouseMoveEvent(e);
}

void TFormListes::AfficheHintItem(QAbstractItemView* list, int x, int y)
{
    if (!list || !FenetreBulle) return;
    const QModelIndex index = list->indexAt(QPoint(x, y));
    const int ligne = index.isValid() ? index.row() : -1;
    if (list == ListeBulle && ligne == IndiceBulle) return;
    MasqueHintItem();
    if (ligne < 0) return;
    ListeBulle = list;
    IndiceBulle = ligne;
    const QString texte = index.data(Qt::DisplayRole).toString();
    const QFontMetrics mesure(font());
    if (texte.isEmpty() || mesure.horizontalAdvance(texte) <= list->viewport()->width() - 4) return;
    FenetreBulle->setFont(font());
    const QScreen* ecran = list->screen();
    const int largeurMax = (ecran ? ecran->geometry().width() : 800) - 16;
    const QRect cadre = mesure.boundingRect(QRect(0, 0, largeurMax, 0), Qt::TextWordWrap, texte);
    FenetreBulle->setText(texte);
    FenetreBulle->setGeometry(QRect(list->viewport()->mapToGlobal(list->visualRect(index).topLeft()),
                                    QSize(cadre.width() + 6, cadre.height() + 2)));
    FenetreBulle->show();
    TimerBulle->start();
}

void TFormListes::TimerHintTimer()
{
    const bool dedans = ListeBulle && ListeBulle->isVisible()
                        && ListeBulle->viewport()->rect().contains(ListeBulle->viewport()->mapFromGlobal(QCursor::pos()));
    if (!dedans) MasqueHintItem();
}

void TFormListes::MasqueHintItem()
{
    if (FenetreBulle) FenetreBulle->hide();
    if (TimerBulle) TimerBulle->stop();
    ListeBulle = nullptr;
    IndiceBulle = -1;
}
