#pragma once
// Value lists of the tests' own, held in memory: TListeMinimale gives only what every list must
// give; TListeMemoire adds the prefix search, the place pre-resolution and a reference search
// that runs on a worker thread.

#include "quorlane/saisie/Editdivers.h"
#include "quorlane/saisie/Gestionliste.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

class TLieuTest : public TObjetTexte {
public:
    explicit TLieuTest(UnicodeString complet) : complet_(std::move(complet)) {}
    UnicodeString ToString() const override { return complet_; }

private:
    UnicodeString complet_;
};

class TListeMinimale : public TGestionListe {
public:
    QStringList Globale;
    QStringList MRU;
    // Values that an active event uses: they may not be deleted.
    std::set<QString> Proteges;
    // Reference places: (row text, full place).
    std::vector<std::pair<QString, QString>> Reference;
    std::vector<bool> DrapeauxExistant;
    int RecherchesBDD = 0;

    void ChargeElementListeGlobale(int& index, UnicodeString& text, UnicodeString*, UnicodeString*,
                                   UnicodeString*) override
    {
        Charge(Globale, index, text);
    }
    void ChargeElementListeMRU(int& index, UnicodeString& text, UnicodeString*, UnicodeString*, UnicodeString*) override
    {
        Charge(MRU, index, text);
    }
    int AjoutElementListeGlobale(UnicodeString text, UnicodeString*, UnicodeString*, UnicodeString*) override
    {
        if (const qsizetype i = Globale.indexOf(text.q()); i >= 0) return static_cast<int>(i);
        Globale.append(text.q());
        return static_cast<int>(Globale.size()) - 1;
    }
    int AjoutElementListeMRU(UnicodeString text, UnicodeString*, UnicodeString*, UnicodeString*) override
    {
        MRU.removeAll(text.q());
        MRU.prepend(text.q());
        return 0;
    }
    bool SuppressionElementListeGlobale(int index) override
    {
        if (index < 0 || index >= Globale.size() || Proteges.count(Globale[index])) return false;
        Globale.removeAt(index);
        return true;
    }
    void SuppressionElementListeMRU(int index) override
    {
        if (index >= 0 && index < MRU.size()) MRU.removeAt(index);
    }
    int ElementExistantDansBDD(UnicodeString&, UnicodeString*, UnicodeString*, UnicodeString*) override { return -1; }
    int ElementExistant(UnicodeString& text, UnicodeString*, UnicodeString*, UnicodeString*, bool flag) override
    {
        DrapeauxExistant.push_back(flag);
        return static_cast<int>(Globale.indexOf(text.q()));
    }
    int IndiceElement(UnicodeString text, UnicodeString*, UnicodeString*, UnicodeString*) override
    {
        return static_cast<int>(Globale.indexOf(text.q()));
    }
    void InitCheckListBox(QListWidget*) override {}
    void UpdatePaysSelected(int, bool) override {}
    void ListerChampsDispo(TStrings*, int) override {}
    void ListerChampsDispo(TStrings*, UnicodeString) override {}
    UnicodeString FormatPlace(UnicodeString text) override { return text; }
    int GetPaysCourant() override { return 0; }
    bool NouveauPays(int) override { return false; }
    void SetNewChamps(TStringList*) override {}
    void SetShowPays(bool) override {}
    void SetNewChamps(TStringList*, int) override {}
    void RechercheBDD(TStrings* into, UnicodeString text, UnicodeString, int count, bool) override
    {
        ++RecherchesBDD;
        Remplir(into, text, count);
    }
    void StopRecherche() override {}
    bool PaysPresent() override { return false; }
    UnicodeString GetValueFromTag(int tag) override
    {
        return tag >= 1 && tag <= Globale.size() ? UnicodeString(Globale[tag - 1]) : UnicodeString();
    }
    UnicodeString ListerPaysDispo() override { return {}; }
    UnicodeString NouveauPays(UnicodeString country) override { return country; }

protected:
    static void Charge(const QStringList& liste, int& index, UnicodeString& text)
    {
        if (index == -1)
            index = static_cast<int>(liste.size());
        else if (index >= 0 && index < liste.size())
            text = UnicodeString(liste[index]);
    }
    void Remplir(TStrings* into, const UnicodeString& text, int count) const
    {
        const QString cle = NormaliserPourRechercheSansAccent(text).q();
        for (const auto& [ligne, complet] : Reference)
            if (into->Count() < count && NormaliserPourRechercheSansAccent(UnicodeString(ligne)).q().startsWith(cle))
                into->AddObject(UnicodeString(ligne), new TLieuTest(UnicodeString(complet)));
    }
};

class TListeMemoire : public TListeMinimale {
public:
    ~TListeMemoire() override { AnnuleRechercheBDDAsync(); }

    bool Asynchrone = false;
    // While set, the worker waits after its first row until Liberer().
    bool Retenir = false;
    std::atomic<bool> PremiereLigneEcrite = false;
    std::atomic<bool> EcritParLeWorker = false;
    std::vector<std::pair<QString, QString>> Memorises;  // (text, place or "MRU n" / "globale n")
    int Oublis = 0;

    int RetourneTag(int index) override { return index + 1; }
    int IndiceListeGlobaleCommencantPar(UnicodeString key) override
    {
        for (qsizetype i = 0; i < Globale.size(); ++i)
            if (NormaliserPourRechercheSansAccent(UnicodeString(Globale[i])).q().startsWith(key.q()))
                return static_cast<int>(i);
        return -1;
    }
    void MemoriserLieuPreResolu(UnicodeString text, TObject* place) override
    {
        Memorises.emplace_back(text.q(), TexteObjet(place).q());
    }
    void MemoriserLieuPreResoluDepuisListe(UnicodeString text, int index, bool fromMRU) override
    {
        Memorises.emplace_back(text.q(), (fromMRU ? QStringLiteral("MRU %1") : QStringLiteral("globale %1")).arg(index));
    }
    void OublierLieuPreResolu() override { ++Oublis; }
    bool LieuPreResoluPour(UnicodeString text) override
    {
        for (const auto& m : Memorises)
            if (m.first == text.q()) return true;
        return false;
    }

    bool RechercheBDDAsync(TStrings* into, UnicodeString text, UnicodeString, int count, bool, TFinRecherche done) override
    {
        if (!Asynchrone) return false;
        AnnuleRechercheBDDAsync();
        ++RecherchesBDD;
        annule_ = false;
        const int generation = ++generation_;
        worker_ = std::thread([this, into, text, count, done, generation] {
            const std::thread::id moi = std::this_thread::get_id();
            TStringList lignes;
            Remplir(&lignes, text, count);
            int i = 0;
            for (; i < lignes.Count() && !annule_; ++i) {
                into->AddObject(lignes.Strings(i), lignes.Objects(i));
                EcritParLeWorker = std::this_thread::get_id() == moi;
                PremiereLigneEcrite = true;
                std::unique_lock verrou(mutex_);
                attente_.wait(verrou, [this] { return !Retenir || annule_; });
            }
            for (; i < lignes.Count(); ++i) delete lignes.Objects(i);
            if (annule_) return;
            QMetaObject::invokeMethod(
                qApp,
                [this, done, generation] {
                    if (generation == generation_) done(nullptr);
                },
                Qt::QueuedConnection);
        });
        return true;
    }
    void AnnuleRechercheBDDAsync() override
    {
        {
            const std::lock_guard verrou(mutex_);
            annule_ = true;
        }
        attente_.notify_all();
        if (worker_.joinable()) worker_.join();
        ++generation_;
    }
    void Liberer()
    {
        {
            const std::lock_guard verrou(mutex_);
            Retenir = false;
        }
        attente_.notify_all();
    }

private:
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable attente_;
    std::atomic<bool> annule_ = false;
    std::atomic<int> generation_ = 0;
};
