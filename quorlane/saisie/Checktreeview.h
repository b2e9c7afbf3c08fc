#pragma once
// A tree whose items carry a check box, a radio button or a green box (the special mark), an error
// mark and a solved mark, each row drawn entirely by the control. The native tree keeps, as each
// node's own text, a numeric key only; the label, marks and colours come from the item record that
// the control keeps for every node it made. Items are addressed by their absolute index: display
// order over all levels, collapsed branches included. Main thread only.

#include "ustrel/systeme/Bo_gdi.h"
#include "ustrel/systeme/Bo_menu.h"

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <QImage>
#include <QTreeWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using TTreeNode = QTreeWidgetItem;

enum TClickArea { caIcon, caItem, caLabel, caRect, caIndent, caRight, caButton, caCheckBox };
enum TAlignementType { alignLeft, alignRight };

// Where a point lies in the tree, as a set of bits.
using THitTests = unsigned;
constexpr THitTests htAbove = 1u << 0;
constexpr THitTests htBelow = 1u << 1;
constexpr THitTests htNowhere = 1u << 2;
constexpr THitTests htOnItem = 1u << 3;
constexpr THitTests htOnButton = 1u << 4;
constexpr THitTests htOnIcon = 1u << 5;
constexpr THitTests htOnIndent = 1u << 6;
constexpr THitTests htOnLabel = 1u << 7;
constexpr THitTests htOnRight = 1u << 8;
constexpr THitTests htOnStateIcon = 1u << 9;
constexpr THitTests htToLeft = 1u << 10;
constexpr THitTests htToRight = 1u << 11;

// The marks of an item, as bits.
constexpr uint8_t mqBoite = 1u << 0;
constexpr uint8_t mqCoche = 1u << 1;
constexpr uint8_t mqSpecial = 1u << 2;
constexpr uint8_t mqErreur = 1u << 3;
constexpr uint8_t mqRadio = 1u << 4;
constexpr uint8_t mqResolu = 1u << 5;

// The state pictures by index; -1 is no picture.
enum TEtatImage {
    eiAucune = -1,
    eiVide = 0,
    eiBoiteCochee = 1,
    eiBoiteVide = 2,
    eiRadioCochee = 3,
    eiRadioVide = 4,
    eiBoiteVerte = 5,
};

// The record of one node that the control made. Cle is the node's native text; it becomes "-1"
// when the node is deleted, and the record stays until Clear.
struct TInfo {
    UnicodeString Cle;
    UnicodeString Texte;
    uint8_t Marques = 0;
    UnicodeString CleLibelle;
};

class TCheckTreeView : public QTreeWidget {
public:
    using TNodeEvent = std::function<void(TTreeNode* Sender)>;

    explicit TCheckTreeView(QWidget* parent = nullptr);
    ~TCheckTreeView() override;

    TClickArea ClickArea() const { return clickArea_; }
    void SetClickArea(TClickArea valeur) { clickArea_ = valeur; }
    TColor ErrorColor() const { return errorColor_; }
    void SetErrorColor(TColor valeur) { errorColor_ = valeur; }
    TColor SolvedColor = 15398901;
    bool MultiCheck() const { return multiCheck_; }
    void SetMultiCheck(bool valeur) { multiCheck_ = valeur; }
    TAlignementType Alignement = alignLeft;
    bool HideError = false;
    bool ShowLines = true;
    bool ShowButtons = true;
    // The font the labels are drawn and measured with.
    TFont Font;

    TNotifyEvent OnTopItemChange;
    TNodeEvent OnClickCheck;
    TNodeEvent OnClickUncheck;
    TNodeEvent OnDeletion;
    TNotifyEvent OnResize;

    virtual bool DrawHorzOrVertDotLine(TCanvas& canvas, int x1, int y1, int x2, int y2) const;
    virtual THitTests GetHitTestInfoAt(int x, int y) const;
    virtual void UncheckAll();
    virtual void CheckAll();
    virtual bool IsLastChildrenWritten(TTreeNode* noeud) const;
    virtual bool IsLastChildren(TTreeNode* noeud) const;
    virtual bool IsFirstChildren(TTreeNode* noeud) const;
    virtual void Exchange(int index1, int index2);
    virtual TRect DisplayTextRect(TTreeNode* noeud) const;
    // Null, and no record, for a sibling or parent that belongs to another tree.
    virtual TTreeNode* Add(TTreeNode* frere, const UnicodeString& texte, const UnicodeString& cleLibelle);
    virtual TTreeNode* AddChild(TTreeNode* parent, const UnicodeString& texte, const UnicodeString& cleLibelle);

    void Clear();
    int GetCount() const;
    // The node at an absolute index; null outside the tree.
    TTreeNode* Noeud(int index) const;

    UnicodeString GetText(int index) const;
    void SetText(int index, const UnicodeString& texte);
    UnicodeString GetTextInfo(int index) const;
    void SetTextInfo(int index, const UnicodeString& texte);

    bool GetChecked(int index) const { return MarqueDe(index, mqCoche); }
    bool GetBox(int index) const { return MarqueDe(index, mqBoite); }
    bool GetRadio(int index) const { return MarqueDe(index, mqRadio); }
    bool GetSpecial(int index) const { return MarqueDe(index, mqSpecial); }
    bool GetError(int index) const { return MarqueDe(index, mqErreur); }
    bool GetSolved(int index) const { return MarqueDe(index, mqResolu); }
    void SetChecked(int index, bool valeur);
    void SetBox(int index, bool valeur);
    void SetRadio(int index, bool valeur);
    void SetSpecial(int index, bool valeur);
    void SetError(int index, bool valeur);
    void SetSolved(int index, bool valeur);

    TTreeNode* GetNodeOfLibelle(const UnicodeString& cleLibelle) const;
    TTreeNode* GetEmptyNodeOfLibelle(const UnicodeString& cleLibelle) const;
    TTreeNode* GetNodeOf(const UnicodeString& texte, const UnicodeString& cleLibelle) const;
    TTreeNode* GetFirstChildOfLibelle(const UnicodeString& cleLibelle) const;
    TInfo* GetInfoOfNode(TTreeNode* noeud) const;

    // The deletion notice of a node: its record's key becomes "-1", then OnDeletion.
    void Delete(TTreeNode* noeud);
    bool ClickOk(THitTests hits) const;

    // The state picture of a node, -1 for none.
    static int EtatImage(const TTreeNode* noeud);
    // The width of the state pictures and of the mark column.
    int LargeurEtat() const { return largeurEtat_; }
    // What a press on a point does, the tree's own mouse handling.
    void Appui(int x, int y);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TInfo& InfoVerifiee(int index, const char16_t* messageIndex = nullptr) const;
    bool MarqueDe(int index, uint8_t marque) const { return (InfoVerifiee(index).Marques & marque) != 0; }
    // A new last child of the parent, a new last root for none, with its record.
    TTreeNode* Ajoute(TTreeNode* parent, const UnicodeString& texte, const UnicodeString& cleLibelle);
    void FixeEtat(TTreeNode* noeud, int etat);
    TTreeNode* NoeudEnY(int y) const;
    int Niveau(const TTreeNode* noeud) const;
    int LargeurTexte(const UnicodeString& texte) const;
    // A node and its descendants, before the tree loses them.
    void Suppression(TTreeNode* noeud);
    TTreeNode* Cherche(const std::function<bool(TTreeNode*, const TInfo&)>& critere) const;
    void DessineLignes(TCanvas& canvas, TTreeNode* noeud, const TInfo& info, const TRect& r, const TRect& t, int s) const;
    void DessineBouton(TCanvas& canvas, TTreeNode* noeud, const TRect& r, const TRect& t, int s) const;

    std::vector<std::unique_ptr<TInfo>> infos_;
    std::array<QImage, 6> etats_;
    QImage erreur_;
    QImage resolu_;
    TClickArea clickArea_ = caItem;
    TColor errorColor_ = 16746632;
    bool multiCheck_ = true;
    int largeurEtat_ = 16;
    bool occupe_ = false;
    mutable TTreeNode* hautMemorise_ = nullptr;
    QMetaObject::Connection suppression_;
};

// The text with every blank removed.
AnsiString SansBlanc(const AnsiString& texte);

// The label as it shows from x in a control of the given width. A text that starts left of the
// control (x < 0) loses characters from its end until what remains would reach 0, and moves to 0;
// one that runs past the right edge loses characters until it fits. Each cut loses at least one
// character, stops once two or fewer remain, and ends the text with "...". x comes back where the
// text is drawn.
UnicodeString AjusteTexteLargeur(UnicodeString texte, int largeurTexte, int& x, int largeurControle,
                                 const std::function<int(const UnicodeString&)>& mesure);
