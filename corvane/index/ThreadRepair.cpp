#include "corvane/index/ThreadRepair.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/conversion/FormProgress.h"

#include <QFileInfo>
#include <QProgressBar>

#include <chrono>
#include <memory>

namespace {

constexpr std::chrono::milliseconds kAttenteVerrou{5000};
// Long enough for the opening error to be read before the window closes.
constexpr std::chrono::milliseconds kAffichageErreur{2000};
constexpr std::chrono::milliseconds kReessaiPublication{500};

}  // namespace

TThreadRepair::TThreadRepair(const UnicodeString& path, int level) : path_(path), level_(level) {}

TThreadRepair::~TThreadRepair()
{
    if (thread_.joinable())
        thread_.join();
}

UnicodeString TThreadRepair::CheminBase(const UnicodeString& path)
{
    const QFileInfo info(path.q());
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".adb");
}

void TThreadRepair::Resume()
{
    if (!thread_.joinable())
        thread_ = std::thread([this] { Execute(); });
}

bool TThreadRepair::Lock() { return mutex_.try_lock_for(kAttenteVerrou); }

bool TThreadRepair::Unlock()
{
    mutex_.unlock();
    return true;
}

void TThreadRepair::PasseAnnulation()
{
    if (cancelRequested_ && !cancelPassed_ && module_)
        cancelPassed_ = module_->SetCancelRepair(true);
}

bool TThreadRepair::GetProgress(UnicodeString& text, int& mainPosition, int& secondPosition, bool& finished)
{
    if (!Lock())
        return false;
    text = progressText_;
    mainPosition = mainPosition_;
    secondPosition = secondPosition_;
    finished = finished_;
    PasseAnnulation();
    Unlock();
    return true;
}

void TThreadRepair::SetProgress(const UnicodeString& text, int mainPosition, int secondPosition)
{
    if (!Lock())
        return;
    if (!text.IsEmpty())
        progressText_ = text;
    if (mainPosition > 0)
        mainPosition_ = mainPosition;
    if (secondPosition > 0)
        secondPosition_ = secondPosition;
    PasseAnnulation();
    Unlock();
}

bool TThreadRepair::GetTerminateRepair()
{
    if (!Lock())
        return false;
    const bool finished = finished_;
    Unlock();
    return finished;
}

bool TThreadRepair::GetValidRepair()
{
    if (!Lock())
        return false;
    const bool success = success_;
    Unlock();
    return success;
}

bool TThreadRepair::SetCancel(bool cancel)
{
    if (!cancel)
        return true;
    if (!Lock())
        return false;
    if (!cancelRequested_) {
        cancelRequested_ = true;
        progressText_ += u" - Annulation en cours...";
    }
    cancelPassed_ = module_ && module_->SetCancelRepair(true);
    const bool passed = cancelPassed_;
    Unlock();
    return passed;
}

void TThreadRepair::Execute()
{
    bool success = false;
    try {
        success = Repare();
    } catch (...) {
        // Whatever went wrong, the waiting window must learn that the thread is over.
    }
    while (!Lock())
        std::this_thread::sleep_for(kReessaiPublication);
    success_ = success;
    finished_ = true;
    Unlock();
}

bool TThreadRepair::Repare()
{
    auto module = std::make_unique<TModuleBDD>(nullptr, CheminBase(path_), "5.90");
    // Set and cleared under the lock, the clearing before the module goes: a cancel never
    // reaches a module being destroyed.
    struct ModuleEnCours {
        TThreadRepair& thread;
        ModuleEnCours(TThreadRepair& t, TModuleBDD* m) : thread(t)
        {
            std::lock_guard verrou(thread.mutex_);
            thread.module_ = m;
        }
        ~ModuleEnCours()
        {
            std::lock_guard verrou(thread.mutex_);
            thread.module_ = nullptr;
        }
    } enCours(*this, module.get());
    module->SetNameBDD("ThreadRepair");
    try {
        module->CreateDataBase();
        module->OpenDataBase(false, true);
    } catch (...) {
        SetProgress(UnicodeString(u"Erreur lors de l'ouverture de la base de données. Annulation en cours..."), -1, -1);
        std::this_thread::sleep_for(kAffichageErreur);
        return false;
    }
    bool success = false;
    UnicodeString copie;
    try {
        copie = module->CopieADB();
        module->OnRepairProgress = [this](const UnicodeString& text, int overall, int engine) {
            SetProgress(text, overall, engine);
        };
        // The report stays here: the caller only learns whether the repair succeeded.
        UnicodeString rapport;
        success = level_ == 2 ? module->RepairDatabaseNiv2(rapport) : module->RepairDatabaseNiv1(rapport);
    } catch (...) {
        success = false;
    }
    module->OnRepairProgress = nullptr;
    if (!success)
        module->RestoreOldADB(copie);
    return success;
}

bool AttendReparation(TThreadRepair& thread, TFormProgress& window, const UnicodeString& titre)
{
    window.SetCaption(titre);
    window.SetMax(100);
    window.ProgressBar2->setRange(0, 100);
    window.SetCancelVisible(true);
    int points = 0;
    window.OnStart = [&thread] { thread.Resume(); };
    window.OnTick = [&] {
        UnicodeString texte;
        int principale = 0;
        int seconde = -1;
        bool fini = false;
        if (!thread.GetProgress(texte, principale, seconde, fini))
            return;
        points = points % 3 + 1;
        window.SetMessage(texte + UnicodeString(QString(points, u'.')));
        window.SetPosition(principale);
        window.ProgressBar2->setVisible(seconde > 0);
        if (seconde > 0)
            window.ProgressBar2->setValue(seconde);
        if (fini) {
            window.SetPosition(100);
            window.ProgressBar2->setValue(100);
            window.Close();
        }
    };
    window.OnCancel = [&] {
        thread.SetCancel(true);
        if (thread.GetTerminateRepair())
            window.Close();
    };
    window.Execute();
    window.OnStart = nullptr;
    window.OnTick = nullptr;
    window.OnCancel = nullptr;
    return thread.GetValidRepair();
}

bool ExecuteReparation(const UnicodeString& path, int level, const UnicodeString& titre, QWidget* owner)
{
    TThreadRepair thread(path, level);
    TFormProgress window(owner);
    return AttendReparation(thread, window, titre);
}
