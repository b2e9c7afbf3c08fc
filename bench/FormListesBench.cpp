// The value-list window shown for a field whose global list holds 100,000 values: the recent
// values loaded, the global list given its count, the typed text matched through the list's own
// prefix search, the window placed and shown. Target: under 50 ms.

#include "quorlane/saisie/Editdivers.h"
#include "quorlane/saisie/Enveloppeformlistes.h"
#include "quorlane/saisie/Formlistes.h"
#include "quorlane/saisie/tests/gui/ListeMemoire.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The prefix search of a real value list: keys in search form, kept sorted.
class TListeTriee : public TListeMinimale {
public:
    explicit TListeTriee(int n)
    {
        for (int i = 0; i < n; ++i) Globale.append(QStringLiteral("Nom%1 ; Ville").arg(i, 6, 10, QChar(u'0')));
        for (int i = 0; i < 10; ++i) MRU.append(Globale[i * 997]);
        for (const QString& valeur : Globale) cles_.push_back(NormaliserPourRechercheSansAccent(UnicodeString(valeur)).q());
    }
    int IndiceListeGlobaleCommencantPar(UnicodeString key) override
    {
        const auto it = std::lower_bound(cles_.begin(), cles_.end(), key.q());
        return it != cles_.end() && it->startsWith(key.q()) ? static_cast<int>(it - cles_.begin()) : -1;
    }

private:
    std::vector<QString> cles_;
};

void BM_FormListes_AfficheListes100000(benchmark::State& state)
{
    TListeTriee liste(100000);
    TEnveloppeFormListes enveloppe(nullptr, UnicodeString(u"Software\\VORZ\\BenchListes\\"));
    enveloppe.Create();
    QWidget form;
    form.resize(400, 200);
    auto* champ = new TEditDivers(&form);
    champ->SetTypeEdit(tedNom);
    champ->setGeometry(10, 10, 200, 24);
    champ->SetGestionListe(&liste);
    champ->EnveloppeFenetreListes = &enveloppe;
    champ->setFocusPolicy(Qt::NoFocus);  // the field is never left, so adds nothing to the lists
    form.show();
    champ->SetTextNoOnChange(u"nom000500");  // matches a global value, not a recent one
    TFormListes* fenetre = enveloppe.FormListes();
    int choisie = -1;
    for (auto _ : state) {
        champ->AfficheListes();
        choisie = fenetre->SelectionGlobale();
        state.PauseTiming();
        fenetre->Fermer();
        fenetre->EditCourant = nullptr;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (choisie != 500) state.SkipWithError("the typed name did not select its global row");
}
BENCHMARK(BM_FormListes_AfficheListes100000)->Unit(benchmark::kMillisecond);

}  // namespace
