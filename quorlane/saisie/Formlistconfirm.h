#pragma once
// A list of suggested pairs of texts, each accepted or refused one by one or all at once. The
// list decides nothing: each choice goes to its host's event, and a pair leaves the list only
// when the event answers that it was dealt with.

#include "platform/UnicodeString.h"

#include <QWidget>

#include <functional>
#include <set>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QToolButton;

class TFormListConfirmation : public QWidget {
    Q_OBJECT
public:
    using TPaire = std::pair<UnicodeString, UnicodeString>;
    using TEvenementElement = std::function<bool(const UnicodeString& first, const UnicodeString& second)>;
    using TEvenementTout = std::function<bool(const std::vector<TPaire>& pairs)>;

    explicit TFormListConfirmation(QWidget* owner);

    void SetTitle(const UnicodeString& title);
    // Replaces the rows by the pairs, in the set's order.
    void SetList(const std::set<TPaire>& pairs);
    const std::vector<TPaire>& Lignes() const { return lignes_; }
    // Accepts (or refuses) one row, as its button does.
    void TraiterLigne(int row, bool accept);
    // Accepts (or refuses) every row after the user confirmed.
    void TraiterTout(bool accept);

    TEvenementElement OnValiderElement;
    TEvenementElement OnRefuserElement;
    TEvenementTout OnValiderTout;
    TEvenementTout OnRefuserTout;

    QLabel* lTitle = nullptr;
    QToolButton* sbValidTout = nullptr;
    QToolButton* sbRefuseTout = nullptr;
    QListWidget* listItems = nullptr;

private:
    void Afficher();
    void MajBoutonsTout();

    std::vector<TPaire> lignes_;
};
