#pragma once
// A shown, active form for the entry fields of a test.

#include "quorlane/saisie/Editdivers.h"
#include "quorlane/saisie/Enveloppeformlistes.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <ostream>

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class TFormulaire : public QWidget {
public:
    TFormulaire()
    {
        resize(400, 300);
        move(100, 100);
    }
    void Montrer()
    {
        show();
        activateWindow();
        (void)QTest::qWaitForWindowActive(this);
    }
    template <typename Champ>
    void Entrer(Champ* champ)
    {
        champ->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

// A field of the kind at (10, y), 200 x 24, with its value list and the window holder.
inline TEditDivers* NouveauChamp(QWidget* form, TypeEditDivers kind, int y, TGestionListe* liste,
                                 TEnveloppeFormListes* enveloppe)
{
    auto* champ = new TEditDivers(form);
    champ->SetTypeEdit(kind);
    champ->setGeometry(10, y, 200, 24);
    champ->SetGestionListe(liste);
    champ->EnveloppeFenetreListes = enveloppe;
    return champ;
}
