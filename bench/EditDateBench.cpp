// One keystroke in a date box: the parse of the whole text, the hint and the calendar box, against
// the parse alone.

#include "pramine/Editdate.h"

#include "ustrel/dates/Analysedate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

void Frapper(QWidget* controle, Qt::Key touche, const QString& texte)
{
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(controle, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(controle, &relache);
}

// Alternately types the last digit of "12 mai 1850" and erases it: every step is one keystroke
// that changes the text.
void BM_TEditDateFrappe(benchmark::State& state)
{
    QWidget fenetre;
    auto* disposition = new QVBoxLayout(&fenetre);
    auto* calendrier = new TEditFormatDate(&fenetre);
    auto* date = new TEditDate(&fenetre, calendrier);
    disposition->addWidget(date);
    disposition->addWidget(calendrier);
    fenetre.show();
    date->setFocus();
    date->setText(u"12 mai 185"_qs);
    date->setCursorPosition(date->text().size());
    bool ecrire = true;
    for (auto _ : state) {
        if (ecrire) Frapper(date, Qt::Key_0, u"0"_qs);
        else Frapper(date, Qt::Key_Backspace, u"\b"_qs);
        ecrire = !ecrire;
    }
    if (date->text() != u"12 mai 1850"_qs && date->text() != u"12 mai 185"_qs) state.SkipWithError("texte inattendu");
}
BENCHMARK(BM_TEditDateFrappe)->Unit(benchmark::kMicrosecond);

void BM_AnalyseDateSeule(benchmark::State& state)
{
    const AnsiString textes[] = {AnsiString("12 mai 1850"), AnsiString("12 mai 185")};
    size_t i = 0;
    for (auto _ : state) {
        AnsiString conseil;
        benchmark::DoNotOptimize(AnalyseDate(conseil, textes[i++ & 1], AnsiString("G"), true));
    }
}
BENCHMARK(BM_AnalyseDateSeule)->Unit(benchmark::kMicrosecond);

}  // namespace
