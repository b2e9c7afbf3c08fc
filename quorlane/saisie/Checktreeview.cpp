#include "quorlane/saisie/Checktreeview.h"

#include "platform/Exceptions.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidgetItemIterator>

#include <utility>

namespace {

constexpr int RoleEtat = Qt::UserRole + 1;
constexpr int RoleImage = Qt::UserRole + 2;
constexpr int RoleImageSelection = Qt::UserRole + 3;
constexpr int RoleSuperposition = Qt::UserRole + 4;

constexpr const char16_t* MsgIndex = u"Index dans le CTV Hors Limite";
constexpr const char16_t* MsgIndexSetText = u"Index dans le CTV Hors Limite!";
constexpr const char16_t* MsgNonConforme = u"Ce noeud n'est pas un noeud conforme!";
constexpr const char16_t* MsgIndexExchange = u"Index hors limites dans le TCheckTreeView::Exchange";

QImage ImageRessource(const char16_t* nom)
{
    return QImage(QStringLiteral(":/quorlane/") + QString::fromUtf16(nom));
}

// Keeps the busy switch on for a scope.
class TOccupe {
public:
    explicit TOccupe(bool& drapeau) : drapeau_(drapeau) { drapeau_ = true; }
    ~TOccupe() { drapeau_ = false; }
    TOccupe(const TOccupe&) = delete;
    TOccupe& operator=(const TOccupe&) = delete;

private:
    bool& drapeau_;
};

// The state picture that the marks call for once a setter has changed them: a radio before a box,
// the green box for a special item with neither; an item left with no mark at all loses its check.
int EtatSelonMarques(uint8_t& m)
{
    const bool coche = m & mqCoche;
    if (m & mqRadio) return coche ? eiRadioCochee : eiRadioVide;
    if (m & mqBoite) return coche ? eiBoiteCochee : eiBoiteVide;
    if (m & mqSpecial) return eiBoiteVerte;
    m = static_cast<uint8_t>(m & ~mqCoche);
    return eiAucune;
}

bool EstBlanc(const UnicodeString& texte)
{
    return Trim(texte).IsEmpty();
}

}  // namespace

TCheckTreeView::TCheckTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setIndentation(19);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    etats_ = {QImage(), ImageRessource(u"CHECKEDBOXBOLD"), ImageRessource(u"EMPTYBOX"),
              ImageRessource(u"CHECKEDRADIOBOLD"), ImageRessource(u"EMPTYRADIO"), ImageRessource(u"GREENBOX")};
    largeurEtat_ = etats_[eiBoiteVide].isNull() ? 16 : etats_[eiBoiteVide].width();
    erreur_ = ImageRessource(u"ERRORBOX");
    resolu_ = ImageRessource(u"SOLVEDBOX");
    suppression_ = connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
                           [this](const QModelIndex& parent, int premier, int dernier) {
                               for (int ligne = premier; ligne <= dernier; ++ligne)
                                   Suppression(itemFromIndex(model()->index(ligne, 0, parent)));
                           });
}

TCheckTreeView::~TCheckTreeView()
{
    // The base tree frees the nodes after this class is gone; no notice may reach it then.
    disconnect(suppression_);
    QTreeWidget::clear();
}

// ---------------------------------------------------------------------------------------------
// Nodes and records

TTreeNode* TCheckTreeView::Add(TTreeNode* frere, const UnicodeString& texte, const UnicodeString& cleLibelle)
{
    if (frere && frere->treeWidget() != this) return nullptr;
    return Ajoute(frere ? frere->parent() : nullptr, texte, cleLibelle);
}

TTreeNode* TCheckTreeView::AddChild(TTreeNode* parent, const UnicodeString& texte, const UnicodeString& cleLibelle)
{
    if (!parent || parent->treeWidget() != this) return nullptr;
    return Ajoute(parent, texte, cleLibelle);
}

TTreeNode* TCheckTreeView::Ajoute(TTreeNode* parent, const UnicodeString& texte, const UnicodeString& cleLibelle)
{
    TOccupe occupe(occupe_);
    auto info = std::make_unique<TInfo>();
    info->Cle = UnicodeString::IntToStr(static_cast<int64_t>(infos_.size()));
    info->Texte = texte;
    info->CleLibelle = cleLibelle;
    auto* noeud = new QTreeWidgetItem(QStringList{info->Cle});
    // Rows are 16 pixels high at 96 pixels per inch: the lines and the button are placed on that.
    noeud->setSizeHint(0, QSize(0, MulDiv(16, logicalDpiY(), 96)));
    infos_.push_back(std::move(info));
    if (parent)
        parent->addChild(noeud);
    else
        addTopLevelItem(noeud);
    return noeud;
}

void TCheckTreeView::Clear()
{
    {
        TOccupe occupe(occupe_);
        QTreeWidget::clear();
        infos_.clear();
        hautMemorise_ = nullptr;
    }
    viewport()->update();
}

int TCheckTreeView::GetCount() const
{
    int n = 0;
    for (QTreeWidgetItemIterator it(const_cast<TCheckTreeView*>(this)); *it; ++it) ++n;
    return n;
}

TTreeNode* TCheckTreeView::Noeud(int index) const
{
    if (index < 0) return nullptr;
    for (QTreeWidgetItemIterator it(const_cast<TCheckTreeView*>(this)); *it; ++it)
        if (index-- == 0) return *it;
    return nullptr;
}

TInfo* TCheckTreeView::GetInfoOfNode(TTreeNode* noeud) const
{
    if (!noeud) return nullptr;
    // A record's key is its place in the array, so the key is enough to find it.
    const UnicodeString cle = noeud->text(0);
    const int i = StrToIntDef(cle, -1);
    if (i < 0 || i >= static_cast<int>(infos_.size()) || !(infos_[static_cast<std::size_t>(i)]->Cle == cle)) return nullptr;
    return infos_[static_cast<std::size_t>(i)].get();
}

TInfo& TCheckTreeView::InfoVerifiee(int index, const char16_t* messageIndex) const
{
    if (index < 0 || index >= GetCount()) throw Exception(messageIndex ? messageIndex : MsgIndex);
    TInfo* info = GetInfoOfNode(Noeud(index));
    if (!info) throw Exception(MsgNonConforme);
    return *info;
}

void TCheckTreeView::Delete(TTreeNode* noeud)
{
    if (TInfo* info = GetInfoOfNode(noeud)) info->Cle = u"-1";
    if (OnDeletion) OnDeletion(noeud);
}

void TCheckTreeView::Suppression(TTreeNode* noeud)
{
    if (!noeud) return;
    for (int i = 0; i < noeud->childCount(); ++i) Suppression(noeud->child(i));
    Delete(noeud);
}

UnicodeString TCheckTreeView::GetText(int index) const
{
    return InfoVerifiee(index).Texte;
}

void TCheckTreeView::SetText(int index, const UnicodeString& texte)
{
    InfoVerifiee(index, MsgIndexSetText).Texte = texte;
    viewport()->update();
}

UnicodeString TCheckTreeView::GetTextInfo(int index) const
{
    const TInfo* info = GetInfoOfNode(Noeud(index));
    return info ? info->Texte : UnicodeString();
}

void TCheckTreeView::SetTextInfo(int index, const UnicodeString& texte)
{
    if (TInfo* info = GetInfoOfNode(Noeud(index))) {
        info->Texte = texte;
        viewport()->update();
    }
}

// ---------------------------------------------------------------------------------------------
// Marks

int TCheckTreeView::EtatImage(const TTreeNode* noeud)
{
    const QVariant v = noeud->data(0, RoleEtat);
    return v.isValid() ? v.toInt() : eiAucune;
}

void TCheckTreeView::FixeEtat(TTreeNode* noeud, int etat)
{
    noeud->setData(0, RoleEtat, etat);
    viewport()->update();
}

void TCheckTreeView::SetChecked(int index, bool valeur)
{
    uint8_t& m = InfoVerifiee(index).Marques;
    m = valeur ? static_cast<uint8_t>((m | mqCoche) & ~mqSpecial) : static_cast<uint8_t>(m & ~mqCoche);
    if (!(m & (mqBoite | mqRadio))) m |= mqBoite;
    if ((m & mqBoite) && (m & mqRadio)) m = static_cast<uint8_t>(m & ~mqRadio);
    FixeEtat(Noeud(index), EtatSelonMarques(m));
}

void TCheckTreeView::SetBox(int index, bool valeur)
{
    uint8_t& m = InfoVerifiee(index).Marques;
    m = valeur ? static_cast<uint8_t>((m | mqBoite) & ~(mqRadio | mqSpecial)) : static_cast<uint8_t>(m & ~mqBoite);
    FixeEtat(Noeud(index), EtatSelonMarques(m));
}

void TCheckTreeView::SetRadio(int index, bool valeur)
{
    uint8_t& m = InfoVerifiee(index).Marques;
    m = valeur ? static_cast<uint8_t>((m | mqRadio) & ~(mqBoite | mqSpecial)) : static_cast<uint8_t>(m & ~mqRadio);
    FixeEtat(Noeud(index), EtatSelonMarques(m));
}

void TCheckTreeView::SetSpecial(int index, bool valeur)
{
    uint8_t& m = InfoVerifiee(index).Marques;
    if (valeur) {
        m = static_cast<uint8_t>((m | mqSpecial | mqBoite) & ~mqCoche);
        FixeEtat(Noeud(index), eiBoiteVerte);
        return;
    }
    m = static_cast<uint8_t>(m & ~mqSpecial);
    FixeEtat(Noeud(index), EtatSelonMarques(m));
}

void TCheckTreeView::SetError(int index, bool valeur)
{
    uint8_t& m = InfoVerifiee(index).Marques;
    m = valeur ? static_cast<uint8_t>((m | mqErreur) & ~mqResolu) : static_cast<uint8_t>(m & ~mqErreur);
}

void TCheckTreeView::SetSolved(int index, bool valeur)
{
    uint8_t& m = InfoVerifiee(index).Marques;
    m = valeur ? static_cast<uint8_t>(m | mqResolu) : static_cast<uint8_t>(m & ~mqResolu);
}

void TCheckTreeView::CheckAll()
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i) {
        SetChecked(i, true);
        if (OnClickCheck) OnClickCheck(Noeud(i));
    }
}

void TCheckTreeView::UncheckAll()
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i) {
        SetChecked(i, false);
        if (OnClickUncheck) OnClickUncheck(Noeud(i));
    }
}

void TCheckTreeView::Exchange(int index1, int index2)
{
    const int n = GetCount();
    if (index1 < 0 || index2 < 0 || index1 >= n || index2 >= n) throw Exception(MsgIndexExchange);
    if (index1 == index2) return;
    TTreeNode* a = Noeud(index1);
    TTreeNode* b = Noeud(index2);
    for (const int role : {RoleEtat, RoleImage, RoleImageSelection, RoleSuperposition, static_cast<int>(Qt::DisplayRole)}) {
        const QVariant va = a->data(0, role);
        a->setData(0, role, b->data(0, role));
        b->setData(0, role, va);
    }
    const bool ouvertA = a->isExpanded(), ouvertB = b->isExpanded();
    a->setExpanded(ouvertB);
    b->setExpanded(ouvertA);
    const bool choisiA = a->isSelected(), choisiB = b->isSelected();
    a->setSelected(choisiB);
    b->setSelected(choisiA);
    if (currentItem() == a)
        setCurrentItem(b, 0, QItemSelectionModel::NoUpdate);
    else if (currentItem() == b)
        setCurrentItem(a, 0, QItemSelectionModel::NoUpdate);
    viewport()->update();
}

// ---------------------------------------------------------------------------------------------
// Lookups

TTreeNode* TCheckTreeView::Cherche(const std::function<bool(TTreeNode*, const TInfo&)>& critere) const
{
    for (QTreeWidgetItemIterator it(const_cast<TCheckTreeView*>(this)); *it; ++it)
        if (const TInfo* info = GetInfoOfNode(*it); info && critere(*it, *info)) return *it;
    return nullptr;
}

TTreeNode* TCheckTreeView::GetNodeOfLibelle(const UnicodeString& cleLibelle) const
{
    if (cleLibelle.IsEmpty()) return nullptr;
    return Cherche([&](TTreeNode*, const TInfo& info) { return info.CleLibelle == cleLibelle; });
}

TTreeNode* TCheckTreeView::GetEmptyNodeOfLibelle(const UnicodeString& cleLibelle) const
{
    if (cleLibelle.IsEmpty()) return nullptr;
    return Cherche([&](TTreeNode*, const TInfo& info) { return info.CleLibelle == cleLibelle && info.Texte.IsEmpty(); });
}

TTreeNode* TCheckTreeView::GetNodeOf(const UnicodeString& texte, const UnicodeString& cleLibelle) const
{
    return Cherche([&](TTreeNode*, const TInfo& info) {
        return info.Texte == texte && (cleLibelle.IsEmpty() || info.CleLibelle == cleLibelle);
    });
}

TTreeNode* TCheckTreeView::GetFirstChildOfLibelle(const UnicodeString& cleLibelle) const
{
    if (cleLibelle.IsEmpty()) return nullptr;
    return Cherche([&](TTreeNode* noeud, const TInfo& info) { return info.CleLibelle == cleLibelle && noeud->parent(); });
}

// ---------------------------------------------------------------------------------------------
// Geometry

bool TCheckTreeView::IsFirstChildren(TTreeNode* noeud) const
{
    return (noeud->parent() ? noeud->parent()->indexOfChild(noeud) : indexOfTopLevelItem(noeud)) == 0;
}

bool TCheckTreeView::IsLastChildren(TTreeNode* noeud) const
{
    if (TTreeNode* parent = noeud->parent()) return parent->indexOfChild(noeud) == parent->childCount() - 1;
    return indexOfTopLevelItem(noeud) == topLevelItemCount() - 1;
}

bool TCheckTreeView::IsLastChildrenWritten(TTreeNode* noeud) const
{
    if (IsLastChildren(noeud)) return true;
    TTreeNode* parent = noeud->parent();
    const int n = parent ? parent->childCount() : topLevelItemCount();
    for (int i = (parent ? parent->indexOfChild(noeud) : indexOfTopLevelItem(noeud)) + 1; i < n; ++i) {
        const TInfo* info = GetInfoOfNode(parent ? parent->child(i) : topLevelItem(i));
        if (info && !EstBlanc(info->Texte)) return false;
    }
    return true;
}

int TCheckTreeView::Niveau(const TTreeNode* noeud) const
{
    int niveau = 0;
    for (const TTreeNode* p = noeud->parent(); p; p = p->parent()) ++niveau;
    return niveau;
}

int TCheckTreeView::LargeurTexte(const UnicodeString& texte) const
{
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(texte);
}

TRect TCheckTreeView::DisplayTextRect(TTreeNode* noeud) const
{
    const TInfo* info = GetInfoOfNode(noeud);
    if (!info) throw Exception(MsgNonConforme);
    const QRect ligne = visualItemRect(noeud);
    int gauche = (Niveau(noeud) + 1) * indentation();
    if (EtatImage(noeud) != eiAucune) gauche += largeurEtat_;
    return TRect(gauche, ligne.top(), gauche + LargeurTexte(info->Texte) + 4, ligne.top() + ligne.height());
}

TTreeNode* TCheckTreeView::NoeudEnY(int y) const
{
    return itemAt(QPoint(0, y));
}

THitTests TCheckTreeView::GetHitTestInfoAt(int x, int y) const
{
    THitTests hits = 0;
    if (y < 0) hits |= htAbove;
    if (y >= viewport()->height()) hits |= htBelow;
    if (x < 0) hits |= htToLeft;
    if (x >= viewport()->width()) hits |= htToRight;
    if (hits) return hits;
    TTreeNode* noeud = NoeudEnY(y);
    if (!noeud) return htNowhere;
    // The native tree's own answer: its label is the node's key.
    const int niveau = Niveau(noeud);
    int gauche = (niveau + 1) * indentation();
    if (x < niveau * indentation())
        hits = htOnIndent;
    else if (x < gauche)
        hits = noeud->childCount() > 0 ? htOnButton : htOnIndent;
    else {
        if (EtatImage(noeud) != eiAucune) gauche += largeurEtat_;
        if (x < gauche)
            hits = htOnStateIcon | htOnItem;
        else if (x < gauche + LargeurTexte(noeud->text(0)) + 4)
            hits = htOnLabel | htOnItem;
        else
            hits = htOnRight;
    }
    if (GetInfoOfNode(noeud)) {
        const TRect t = DisplayTextRect(noeud);
        if (x >= t.left && x <= t.right && y >= t.top && y <= t.bottom) hits = (hits | htOnLabel | htOnItem) & ~htOnRight;
    }
    return hits;
}

bool TCheckTreeView::ClickOk(THitTests hits) const
{
    switch (clickArea_) {
    case caItem: return hits & htOnItem;
    case caButton: return hits & htOnButton;
    case caRight: return hits & htOnRight;
    case caIndent: return hits & htOnIndent;
    case caLabel: return hits & htOnLabel;
    case caCheckBox: return hits & htOnStateIcon;
    case caIcon: return hits & htOnIcon;
    case caRect: return hits & (htOnButton | htOnIndent | htOnItem | htOnRight);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Mouse and size

void TCheckTreeView::mousePressEvent(QMouseEvent* event)
{
    Appui(event->position().toPoint().x(), event->position().toPoint().y());
}

// The platform counts the second press of a double click as a press of its own.
void TCheckTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    Appui(event->position().toPoint().x(), event->position().toPoint().y());
}

void TCheckTreeView::Appui(int x, int y)
{
    if (Alignement == alignRight) x = viewport()->width() - x - 8 - (HideError ? 0 : largeurEtat_);
    if (!ClickOk(GetHitTestInfoAt(x, y))) {
        if (Alignement != alignRight) return;
        x += 22;
        if (!ClickOk(GetHitTestInfoAt(x, y))) return;
    }
    TTreeNode* noeud = NoeudEnY(y);
    if (!noeud) return;
    if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
    setCurrentItem(noeud);
    if (noeud->childCount() > 0) noeud->setExpanded(!noeud->isExpanded());
    // A node that the control did not make has no marks to change; an exception cannot leave a
    // mouse handler.
    TInfo* info = GetInfoOfNode(noeud);
    if (!info) return;
    uint8_t& m = info->Marques;
    if (!(m & (mqBoite | mqRadio | mqSpecial))) {
        m = static_cast<uint8_t>(m & ~mqCoche);
        return;
    }
    if ((m & mqBoite) && (m & mqRadio)) m = static_cast<uint8_t>(m & ~mqRadio);
    if (m & mqCoche) {
        if (!(m & mqRadio)) {
            m = static_cast<uint8_t>(m & ~mqCoche);
            if (m & mqBoite) FixeEtat(noeud, eiBoiteVide);
        } else if (m & mqSpecial) {
            m = static_cast<uint8_t>(m & ~(mqSpecial | mqCoche));
            FixeEtat(noeud, eiRadioVide);
        } else
            return;
        if (OnClickUncheck) OnClickUncheck(noeud);
        return;
    }
    if (!multiCheck_) UncheckAll();
    // UncheckAll may have given the node a box.
    m |= mqCoche;
    if (m & mqSpecial) {
        m = static_cast<uint8_t>(m & ~mqSpecial);
        FixeEtat(noeud, eiAucune);
    }
    if (m & mqRadio)
        FixeEtat(noeud, eiRadioCochee);
    else if (m & mqBoite)
        FixeEtat(noeud, eiBoiteCochee);
    if (OnClickCheck) OnClickCheck(noeud);
}

void TCheckTreeView::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    viewport()->update();
    if (OnResize) OnResize(this);
}

// ---------------------------------------------------------------------------------------------
// Drawing

bool TCheckTreeView::DrawHorzOrVertDotLine(TCanvas& canvas, int x1, int y1, int x2, int y2) const
{
    if (x1 != x2 && y1 != y2) return false;
    const bool vertical = x1 == x2;
    const int debut = vertical ? std::min(y1, y2) : std::min(x1, x2);
    const int fin = vertical ? std::max(y1, y2) : std::max(x1, x2);
    canvas.Pen.Style = psSolid;
    for (int i = debut; i < fin; i += 2) {
        if (vertical) {
            canvas.MoveTo(x1, i);
            canvas.LineTo(x1, i + 1);
        } else {
            canvas.MoveTo(i, y1);
            canvas.LineTo(i + 1, y1);
        }
    }
    return true;
}

UnicodeString AjusteTexteLargeur(UnicodeString texte, int largeurTexte, int& x, int largeurControle,
                                 const std::function<int(const UnicodeString&)>& mesure)
{
    const UnicodeString points = u"...";
    if (x < 0) {
        do {
            texte.Delete(texte.Length(), 1);
        } while (texte.Length() > 2 && largeurTexte - mesure(texte + points) < -x);
        x = 0;
        return texte + points;
    }
    if (largeurControle - x < largeurTexte) {
        do {
            texte.Delete(texte.Length(), 1);
        } while (texte.Length() > 2 && mesure(texte + points) > largeurControle - x);
        return texte + points;
    }
    return texte;
}

void TCheckTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (occupe_) {
        QTreeWidget::drawRow(painter, option, index);
        return;
    }
    TTreeNode* haut = itemAt(QPoint(0, 0));
    if (haut != hautMemorise_) {
        hautMemorise_ = haut;
        if (OnTopItemChange) OnTopItemChange(const_cast<TCheckTreeView*>(this));
    }
    TTreeNode* noeud = itemFromIndex(index);
    const TInfo* info = GetInfoOfNode(noeud);
    const QRect ligne = visualItemRect(noeud);
    const TRect r(0, ligne.top(), viewport()->width(), ligne.top() + ligne.height());
    if (!info || (r.top == 0 && r.bottom == 0)) {
        QTreeWidget::drawRow(painter, option, index);
        return;
    }
    TCanvas canvas(*painter);
    canvas.Font = Font;
    const int largeur = viewport()->width();
    const int S = largeurEtat_;
    const int s = EtatImage(noeud) != eiAucune ? S : 0;
    const bool droite = Alignement == alignRight;
    TRect t = DisplayTextRect(noeud);
    if (droite) {
        const int w = t.Width();
        t.left = largeur - t.right - (HideError ? 0 : S);
        t.right = t.left + w;
        if (!HideError) {
            canvas.Pen.Color = GetColorFontByStyle(sfListItemTextNormal, clBlack);
            DrawHorzOrVertDotLine(canvas, largeur - S / 2, r.top, largeur - S / 2, r.bottom);
            if (IsLastChildren(noeud))
                DrawHorzOrVertDotLine(canvas, largeur - S / 2, r.bottom, largeur - S / 2, viewport()->height());
        }
    } else if (!HideError) {
        t.left += S;
        t.right += S;
    }
    const TColor texteListe = GetColorFontByStyle(sfListItemTextNormal, clBlack);
    canvas.Font.Color = texteListe;
    canvas.Pen.Color = texteListe;
    int x = t.left + 2;
    const int y = t.top + 2;
    if (ShowLines) DessineLignes(canvas, noeud, *info, r, t, s);
    if (ShowButtons && noeud->childCount() > 0 && !EstBlanc(info->Texte)) DessineBouton(canvas, noeud, r, t, s);
    if (const int etat = EtatImage(noeud); etat > eiVide && etat < static_cast<int>(etats_.size()))
        canvas.Draw(droite ? t.right : t.left - s, t.top, etats_[static_cast<std::size_t>(etat)]);

    const bool focus = (option.state & QStyle::State_HasFocus) != 0;
    const bool erreur = info->Marques & mqErreur;
    const bool resolu = info->Marques & mqResolu;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = GetColorByStyle(scListBox, focus ? clHighlight : erreur ? errorColor_ : resolu ? SolvedColor : clBtnFace);
    canvas.FillRect(droite ? TRect(0, r.top, t.right, r.bottom) : TRect(t.left, r.top, largeur, r.bottom));
    if (!HideError && (erreur || resolu)) canvas.Draw(droite ? largeur - S : 0, t.top, erreur ? erreur_ : resolu_);

    UnicodeString texte = info->Texte;
    int w = canvas.TextWidth(texte);
    if (noeud->isExpanded()) {
        if (const int deuxPoints = texte.Pos(u":"); deuxPoints > 0) {
            texte = texte.SubString(1, deuxPoints - 1);
            if (droite) {
                const int coupee = canvas.TextWidth(texte);
                x += w - coupee;
                w = coupee;
            }
        }
    }
    texte = AjusteTexteLargeur(texte, w, x, largeur, [&canvas](const UnicodeString& u) { return canvas.TextWidth(u); });
    canvas.Brush.Color = GetColorByStyle(scListBox, focus ? clHighlight : resolu ? SolvedColor : errorColor_);
    canvas.TextOut(x, y, texte);
}

void TCheckTreeView::DessineLignes(TCanvas& canvas, TTreeNode* noeud, const TInfo& info, const TRect& r, const TRect& t,
                                   int s) const
{
    const bool droite = Alignement == alignRight;
    int x1 = droite ? t.right + s + 11 : t.left - s - 11;
    const int x2 = droite ? t.right : t.left - s;
    const int milieu = r.top + 8;
    const bool blanc = EstBlanc(info.Texte);
    const bool dernierEcrit = IsLastChildrenWritten(noeud);
    if (!(blanc && dernierEcrit)) {
        const int haut = noeud == topLevelItem(0) ? milieu : r.top;
        const int bas = dernierEcrit || (IsLastChildren(noeud) && !noeud->parent()) ? milieu : r.bottom;
        DrawHorzOrVertDotLine(canvas, x1, haut, x1, bas);
    }
    if (!blanc) DrawHorzOrVertDotLine(canvas, x1, milieu, x2, milieu);
    for (TTreeNode* ancetre = noeud->parent(); ancetre; ancetre = ancetre->parent()) {
        x1 += droite ? indentation() : -indentation();
        if (!IsLastChildrenWritten(ancetre)) DrawHorzOrVertDotLine(canvas, x1, r.top, x1, r.bottom);
    }
}

void TCheckTreeView::DessineBouton(TCanvas& canvas, TTreeNode* noeud, const TRect& r, const TRect& t, int s) const
{
    const bool droite = Alignement == alignRight;
    const int bx1 = droite ? t.right + s + 6 : t.left - s - 15;
    const int bx2 = droite ? t.right + s + 15 : t.left - s - 6;
    const int by1 = r.top + 4;
    const int by2 = r.bottom - 3;
    const TPoint contour[] = {{bx1, by1}, {bx2 - 1, by1}, {bx2 - 1, by2 - 1}, {bx1, by2 - 1}, {bx1, by1}};
    canvas.Pen.Color = GetColorFontByStyle(sfListItemTextNormal, clGray);
    canvas.Polyline(contour);
    const int xBarre = droite ? bx1 + 5 : bx1 + 4;
    canvas.Pen.Color = GetColorFontByStyle(sfListItemTextNormal, clWhite);
    canvas.MoveTo(xBarre, by1 + 2);
    canvas.LineTo(xBarre, by2 - 2);
    canvas.Pen.Color = GetColorFontByStyle(sfListItemTextNormal, clBlack);
    canvas.MoveTo(bx1 + 2, by1 + 4);
    canvas.LineTo(bx2 - 2, by1 + 4);
    if (!noeud->isExpanded()) {
        canvas.MoveTo(bx1 + 4, by1 + 2);
        canvas.LineTo(bx1 + 4, by2 - 2);
    }
}

AnsiString SansBlanc(const AnsiString& texte)
{
    AnsiString resultat;
    for (int i = 1; i <= texte.Length(); ++i)
        if (texte[i] != ' ') resultat += texte[i];
    return resultat;
}
