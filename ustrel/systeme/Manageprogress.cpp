#include "ustrel/systeme/Manageprogress.h"

#include <QProgressBar>

#include <cstdint>

TManageProgress::TManageProgress(int progress)
    : dernierAffichage_(Now()), intervalle_(1.0 / (HoursPerDay * MinsPerHour * SecsPerMin)), progress_(progress)
{
}

void TManageProgress::SetProgress(QProgressBar* bar, int value)
{
    progress_ = value;
    if (bar) Redessine(bar);
}

void TManageProgress::SetProgress(QProgressBar* bar, int part, int total)
{
    if (!bar) return;
    progress_ = static_cast<int>(static_cast<int64_t>(part) * bar->maximum() / total);
    Redessine(bar);
}

void TManageProgress::Redessine(QProgressBar* bar)
{
    const int max = bar->maximum();
    const TDateTime maintenant = Now();
    if (maintenant - dernierAffichage_ < intervalle_ && progress_ != 0 && progress_ != max) return;
    // A count that overruns the bar starts it again rather than pinning it at the end.
    bar->setValue(progress_ > max && max > 0 ? progress_ % max : progress_);
    bar->repaint();
    dernierAffichage_ = maintenant;
}
