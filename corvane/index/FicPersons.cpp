// The person file: its header record, new person numbers and the tests of a person number.
#include "corvane/index/FicPersons.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/personne/Person.h"
#include "platform/Codepage.h"
#include "platform/Format.h"
#include "ustrel/dates/Analysedate.h"
#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/texte/G_bit.h"

#include <QStringList>

#include <cmath>

int32_t asNoStradoCujus = 1;

namespace {

constexpr int TailleEnregAncien = 644;

// A header date as a day number; rounded to the millionth of a day (under a tenth of a second)
// when the full form leaves the header text too long for the first names that carry it.
UnicodeString TexteDate(TDateTime date, bool arrondi)
{
    return FloatToStr(arrondi ? std::round(date * 1e6) / 1e6 : date);
}

}  // namespace

TFicPersons::TFicPersons(TGestFichier* fichier, bool creation) : Fichier(fichier)
{
    if (AncienFormat())
        HandleFichier = Fichier->OuvertureFichier(Fichier->FabriqueNomFichier(TGestFichier::tfPersonnes), creation);
    BufferPerson = std::make_unique<TBufferisationArbChrono>(TailleCache, this);
    if (creation) {
        Fichier->NoteEcriturePersonne();
        Fichier->DateCreation = Fichier->DateDerniereSynchro = Fichier->DateDerniereEcriture;
        Fichier->NoGenealogieEnLigne = -1;
        Fichier->NoEntete2 = -1;
        EcritureEntete();
    } else if (!AncienFormat() || HandleFichier) {
        LectureEntete();
    } else {
        Fichier->SetError(true);
    }
}

TFicPersons::~TFicPersons() = default;

bool TFicPersons::AncienFormat() const
{
    return Fichier->AncienFormat;
}

UnicodeString TFicPersons::TexteEntete() const
{
    const auto texte = [this](bool arrondi) {
        return TexteDate(Fichier->DateCreation, arrondi) + u"$" + TexteDate(Fichier->DateDerniereEcriture, arrondi) +
               u"$" + TexteDate(Fichier->DateDerniereSynchro, arrondi) + u"$" +
               UnicodeString::IntToStr(Fichier->NoGenealogieEnLigne) + u"$" + UnicodeString::IntToStr(asNoStradoCujus);
    };
    const UnicodeString complet = texte(false);
    return complet.Length() <= TPerson::TaillePrenoms ? complet : texte(true);
}

void TFicPersons::EcritureEntete()
{
    TPerson entete(this, -3);
    entete.Enreg.Pere = NbPers;
    entete.Enreg.Mere = NoPersCujus;
    entete.Enreg.Enfants[0] = NoPersBaseArbre;
    entete.Enreg.Enfants[1] = NoPersCourante;
    entete.SetPrenoms(TexteEntete());
    entete.Enreg.Note = Fichier->ModeImport;
    entete.Enregistrement(-2, nullptr, true, true, false, false, true, true, false);
}

bool TFicPersons::LitTexteEntete(const UnicodeString& texte)
{
    const QStringList elements = texte.q().split(u'$');
    const auto element = [&elements](int i) {
        return i < elements.size() ? ToAnsi(UnicodeString(elements[i])) : AnsiString();
    };
    Fichier->DateCreation = RetourneTDT(element(0));
    Fichier->DateDerniereEcriture = RetourneTDT(element(1));
    if (!element(2).IsEmpty())
        Fichier->DateDerniereSynchro = RetourneTDT(element(2));
    // An element that is not a number is read as absent; the header is then written anew.
    bool lisible = true;
    int nombre = 0;
    if (!element(3).IsEmpty()) {
        lisible = TryStrToInt(element(3), nombre);
        if (lisible)
            Fichier->NoGenealogieEnLigne = nombre;
    }
    asNoStradoCujus = 1;
    if (!element(4).IsEmpty()) {
        if (TryStrToInt(element(4), nombre))
            asNoStradoCujus = nombre;
        else
            lisible = false;
    }
    return lisible;
}

void TFicPersons::LectureEntete()
{
    const TPerson entete(this, -2, false, 0, false);
    NbPers = AncienFormat() ? entete.Enreg.Pere.No : NbPersRecalcule();
    NoPersCujus = entete.Enreg.Mere.No;
    NoPersBaseArbre = entete.Enreg.Enfants[0].No;
    NoPersCourante = entete.Enreg.Enfants[1].No;
    const UnicodeString texte(QString::fromUtf16(entete.Enreg.Prenoms));
    const bool lisible = LitTexteEntete(texte);
    // A missing header row holds no mode: the genealogy keeps its own.
    if (!entete.FicheSupprimee())
        Fichier->ModeImport = entete.Enreg.Note;
    const bool separe = texte.Pos(u"$") > 0;
    if (separe && NbPers > 0 && lisible)
        return;
    if (!separe)
        Fichier->DateCreation = Fichier->DateDerniereEcriture = Now();
    if (NbPers < 1) {
        NbPers = NbPersRecalcule();
        if (NbPers < 1) {
            Fichier->SetError(true);
            return;
        }
        if (NoPersCujus == 0)
            NoPersCujus = 1;
        for (int32_t* no : {&NoPersBaseArbre, &NoPersCourante})
            if (*no < 1 || *no > NbPers)
                *no = NoPersCujus;
    }
    // A folder that may not be written keeps its header, and so does one found where a new
    // genealogy was to be made; the values read stand for this opening.
    if (!Fichier->ReadOnly && !Fichier->EnCreation)
        EcritureEntete();
}

int32_t TFicPersons::NbPersRecalcule() const
{
    if (AncienFormat())
        return HandleFichier ? static_cast<int32_t>(HandleFichier->Taille() / TailleEnregAncien) - 1 : 0;
    return Fichier->ModuleBDD ? Fichier->ModuleBDD->GetMaxNoPers() : 0;
}

int32_t TFicPersons::ReturnNewNum()
{
    if (AncienFormat()) {
        ++NbPers;
        EcritureEntete();
        return NbPers;
    }
    const int no = Fichier->ModuleBDD ? Fichier->ModuleBDD->InsertPerson() : -1;
    Fichier->SetError(no < 1);
    if (no < 1)
        return -1;
    // The table's identifiers may leave gaps: the highest number is the one just given.
    NbPers = std::max(NbPers, no);
    return no;
}

bool TFicPersons::IsNoPersOk(int32_t noPers)
{
    if (noPers <= 0 || noPers > NbPers)
        return false;
    if (AncienFormat())
        return !TPerson(this, noPers, false, 0, false).FicheSupprimee();
    return Fichier->ModuleBDD && !Fichier->ModuleBDD->PersonDeleted(noPers);
}

void TFicPersons::VideBufferPerson()
{
    BufferPerson = std::make_unique<TBufferisationArbChrono>(TailleCache, this);
}

void TFicPersons::GetFileDateAndTime(uint32_t* date)
{
    if (date && HandleFichier) {
        HandleFichier->Flush();
        ::GetFileDateAndTime(HandleFichier->Chemin(), *date);
    }
}

int32_t TFicPersons::GetHashCode(const UnicodeString& texte)
{
    const QString& q = texte.q();
    uint32_t h = 0;
    for (qsizetype i = 1; i < q.size(); ++i)
        h += static_cast<uint32_t>(i) * q[i - 1].unicode();
    return static_cast<int32_t>(h);
}
