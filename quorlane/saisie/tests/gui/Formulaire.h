#pragma once
// A shown, active form for the entry fields of a test.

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
