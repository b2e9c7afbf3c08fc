// The Sosa file: records, reading and writing of numbers, reset, and the person of a number.
#include "corvane/index/FicSosas.h"
#include "corvane/index/FicSosas_Interne.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/conversion/AvancementSelCujus.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FicPersons.h"
#include "corvane/personne/Person.h"
#include "platform/Exceptions.h"
#include "ustrel/texte/Bo_chn1_Ages.h"
#include "ustrel/texte/Bo_math.h"
#include "ustrel/texte/G_nopers.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

using TOctetsEnreg = std::array<uint8_t, TFicSosas::TailleEnreg>;

TOctetsEnreg OctetsDe(const ZZ& valeur)
{
    TRecordWriter ecrivain;
    EcritEnregistrementZZ(ecrivain, valeur);
    TOctetsEnreg octets;
    std::copy(ecrivain.Bytes().begin(), ecrivain.Bytes().end(), octets.begin());
    return octets;
}

// The value a record holds: a damaged allocation word means no number; a damaged length, or a
// value the arithmetic cannot take (2^180 or more), the maximum marker. A length of 0 is a record
// that was never written (the bytes of a hole in the file, or the header record): no number.
ZZ ValeurDe(const TOctetsEnreg& octets)
{
    TRecordReader lecteur(octets);
    ZZ::TImage mots;
    for (int32_t& mot : mots)
        mot = lecteur.ReadInt32();
    ZZ valeur;
    if (std::all_of(mots.begin(), mots.end(), [](int32_t m) { return m == kMotSosaMax; })) {
        SetSosaMax(valeur);
        return valeur;
    }
    if (mots[0] < 0 || mots[0] > 65535 || mots[1] == 0)
        return valeur;
    try {
        if (valeur.PoseImage(mots))
            return valeur * 1;
    } catch (const Exception&) {
    }
    SetSosaMax(valeur);
    return valeur;
}

}  // namespace

int CompareSosa(const ZZ& a, const ZZ& b)
{
    const bool maxA = IsSosaMax(a);
    const bool maxB = IsSosaMax(b);
    if (maxA || maxB)
        return maxA == maxB ? 0 : (maxA ? 1 : -1);
    return _zcompare(a.Lien(), b.Lien());
}

bool EstZeroSosa(const ZZ& a) { return !IsSosaMax(a) && _ziszero(a.Lien()); }

bool EstMoinsUnSosa(const ZZ& a) { return !IsSosaMax(a) && _zscompare(a.Lien(), -1) == 0; }

bool ApplicationSeTermine() { return QCoreApplication::closingDown(); }

void TraiteMessagesEnAttente()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------------------------
// TSosa

TSosa::TSosa(TFicSosas* fichier, int32_t noPers) : Fichier(fichier)
{
    if (noPers > 0)
        Lecture(noPers);
}

void TSosa::Lecture(int32_t noPers)
{
    if (noPers != 0)
        NoPers = noPers;
    static const TOctetsEnreg zero = OctetsDe(ZZ());
    TOctetsEnreg octets = zero;
    // A record past the end of the file keeps the bytes of 0.
    if (Fichier)
        Fichier->LitOctets(PositionEnreg(NoPers, TFicSosas::TailleEnreg), reinterpret_cast<char*>(octets.data()),
                           TFicSosas::TailleEnreg);
    Valeur = ValeurDe(octets);
}

int32_t TSosa::Enregistrement(int32_t noPers, TFicSosas* autre)
{
    TFicSosas* cible = autre ? autre : Fichier;
    if (noPers != 0)
        NoPers = noPers;
    if (NoPers == 0 || !cible)
        return 0;
    if (cible->Gest->IsReadOnly())
        return NoPers;
    const TOctetsEnreg octets = OctetsDe(Valeur);
    cible->EcritOctets(PositionEnreg(NoPers, TFicSosas::TailleEnreg), reinterpret_cast<const char*>(octets.data()),
                       TFicSosas::TailleEnreg);
    return NoPers;
}

// ---------------------------------------------------------------------------------------------
// TFicSosas

TFicSosas::TFicSosas(TGestFichier* gest, bool creation) : Gest(gest)
{
    const UnicodeString chemin = Gest->FabriqueNomFichier(TGestFichier::tfSosas);
    // A folder without Sosa file gets an empty one: nobody numbered yet.
    const bool creer = creation || (!Gest->IsReadOnly() && !QFileInfo::exists(chemin));
    Fichier = Gest->OuvertureFichier(chemin, creer);
    if (creer && Fichier) {
        const TOctetsEnreg entete{};
        EcritOctets(0, reinterpret_cast<const char*>(entete.data()), TailleEnreg);
    }
}

TFicSosas::~TFicSosas() { Flush(); }

void TFicSosas::Flush()
{
    if (Fichier)
        Fichier->Flush();
}

TFicSosas::TLot::TLot(TFicSosas& fichier) : fichier_(fichier)
{
    if (fichier_.memoire_ || !fichier_.Fichier)
        return;
    auto memoire = std::make_unique<TMemoire>();
    const int64_t nb = int64_t(fichier_.NbPers()) + 1;
    memoire->Octets.assign(static_cast<size_t>(nb * TailleEnreg), 0);
    memoire->Modifies.assign(static_cast<size_t>(nb), false);
    const int64_t aLire = std::min<int64_t>(fichier_.Fichier->Taille(), nb * TailleEnreg);
    if (fichier_.LitOctets(0, memoire->Octets.data(), aLire)) {
        fichier_.memoire_ = std::move(memoire);
        proprietaire_ = true;
    }
}

TFicSosas::TLot::~TLot()
{
    if (!proprietaire_)
        return;
    std::unique_ptr<TMemoire> memoire = std::move(fichier_.memoire_);
    bool ok = true;
    const size_t nb = memoire->Modifies.size();
    for (size_t debut = 0; debut < nb;) {
        if (!memoire->Modifies[debut]) {
            ++debut;
            continue;
        }
        size_t fin = debut;
        while (fin < nb && memoire->Modifies[fin])
            ++fin;
        const int64_t taille = int64_t(fin - debut) * TailleEnreg;
        ok = fichier_.Fichier->Ecrire(int64_t(debut) * TailleEnreg, memoire->Octets.data() + debut * TailleEnreg,
                                      taille) == taille
            && ok;
        debut = fin;
    }
    fichier_.Gest->SetError(!ok);
    fichier_.Flush();
}

char* TFicSosas::EnMemoire(int64_t position, int64_t taille)
{
    if (!memoire_ || taille != TailleEnreg || position < 0 || position % TailleEnreg != 0
        || position + taille > static_cast<int64_t>(memoire_->Octets.size()))
        return nullptr;
    return memoire_->Octets.data() + position;
}

bool TFicSosas::LitOctets(int64_t position, char* tampon, int64_t taille)
{
    if (const char* enreg = EnMemoire(position, taille)) {
        std::copy_n(enreg, taille, tampon);
        Gest->SetError(false);
        return true;
    }
    // Fewer bytes than asked is the end of the file, not a failure.
    const int64_t lus = Fichier ? Fichier->Lire(position, tampon, taille) : -1;
    Gest->SetError(lus < 0);
    return lus >= 0;
}

bool TFicSosas::EcritOctets(int64_t position, const char* tampon, int64_t taille)
{
    if (char* enreg = EnMemoire(position, taille)) {
        std::copy_n(tampon, taille, enreg);
        memoire_->Modifies[static_cast<size_t>(position / TailleEnreg)] = true;
        Gest->SetError(false);
        return true;
    }
    const int64_t ecrits = Fichier ? Fichier->Ecrire(position, tampon, taille) : -1;
    Gest->SetError(ecrits != taille);
    return ecrits == taille;
}

ZZ TFicSosas::LectureNoStrado(int32_t noPers, ZZ* sortie)
{
    const TSosa sosa(this, noPers);
    if (sortie)
        *sortie = sosa.Valeur;
    return sosa.Valeur;
}

void TFicSosas::EcritureNoStrado(int32_t noPers, const ZZ& valeur)
{
    if (Gest->IsReadOnly())
        return;
    TSosa sosa(this, 0);
    sosa.Valeur = valeur;
    sosa.Enregistrement(noPers);
}

void TFicSosas::EcritureNoStradoZero(int32_t noPers) { EcritureNoStrado(noPers, ZZ()); }

void TFicSosas::EcritureNoStradoMoinsUn(int32_t noPers)
{
    ZZ moinsUn;
    moinsUn = -1;
    EcritureNoStrado(noPers, moinsUn);
}

bool TFicSosas::IsExist(int32_t noPers) { return !EstZeroSosa(LectureNoStrado(noPers)); }

AnsiString TFicSosas::ChargeNoStrado(int32_t noPers, ZZ* sortie, bool unSiZero)
{
    if (noPers == 0) {
        if (sortie && unSiZero)
            *sortie = ZZ();
        return AnsiString();
    }
    const ZZ valeur = LectureNoStrado(noPers, sortie);
    if (unSiZero && EstZeroSosa(valeur))
        return "1";
    return ZZtoAnsiString(&valeur, true);
}

void TFicSosas::InitFichierStrado()
{
    if (Gest->IsReadOnly())
        return;
    const int32_t n = NbPers();
    TRecordWriter bloc;
    for (int i = 0; i < NbEnregsBloc; ++i)
        EcritEnregistrementZZ(bloc, ZZ());
    int32_t premier = 0;
    for (; premier + NbEnregsBloc + 1 <= n; premier += NbEnregsBloc) {
        EcritOctets(PositionEnreg(premier, TailleEnreg), reinterpret_cast<const char*>(bloc.Bytes().data()),
                    bloc.Size());
        if (FormAvancementSelCujus && premier % 3 == 0) {
            FormAvancementSelCujus->Set((premier / NbEnregsBloc) % 100);
            if (FormAvancementSelCujus->GetAbandonDemande()) {
                Flush();
                return;
            }
        }
    }
    for (; premier <= n; ++premier)
        EcritureNoStradoZero(premier);
    Flush();
}

int32_t TFicSosas::RechercheStrado2No(int32_t debut, const ZZ& numero, bool& abandon)
{
    if (IsSosaMax(numero))
        return 0;
    try {
        ZZ c;
        c = asNoStradoCujus;
        const int32_t generations = CalculGen(numero) - CalculGen(c);
        int32_t p = debut;
        TPerson& personne = PersonneTravail();
        for (int32_t bit = generations - 1; p != 0 && CompareSosa(c, numero) != 0 && !abandon && bit >= 0; --bit) {
            TraiteMessagesEnAttente();
            LitPersonne(personne, p);
            const bool mere = (digit(numero, bit / 30) >> (bit % 30)) & 1;
            p = mere ? personne.Enreg.Mere.No : personne.Enreg.Pere.No;
            c = mere ? c * 2 + 1 : c * 2;
        }
        return !abandon && CompareSosa(c, numero) == 0 ? p : 0;
    } catch (const Exception&) {
        return 0;
    }
}

void TFicSosas::LitPersonne(TPerson& personne, int32_t noPers) const
{
    personne.FicPers = Gest->FicPersons.get();
    personne.Lecture(noPers);
}

int32_t TFicSosas::NoPersCujus() const { return Gest->FicPersons ? Gest->FicPersons->NoPersCujus : 0; }

TPerson& TFicSosas::PersonneTravail()
{
    if (!personneTravail_)
        personneTravail_ = std::make_unique<TPerson>();
    return *personneTravail_;
}

int32_t TFicSosas::NbPers() const
{
    TModuleBDD* module = Gest->ModuleBDD;
    return module && module->ACRTablePers.Active() ? module->GetMaxNoPers() : 0;
}
