// Walks of the name index and reads of single rows, through the database module's walks.

#include "corvane/index/GestEltIndex.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "platform/Codepage.h"

#include <QStringList>

TGestEltIndex::TGestEltIndex(long, TGestFichier* fichier) : Fichier(fichier) {}

TModuleBDD* TGestEltIndex::Module() const { return Fichier ? Fichier->ModuleBDD : nullptr; }

int TGestEltIndex::StartSearchIndex(TEltIndex& element, const std::vector<UnicodeString>& cles,
                                    const UnicodeString& index)
{
    TModuleBDD* m = Module();
    if (!m)
        return 0;
    QStringList valeurs;
    for (const UnicodeString& cle : cles)
        valeurs.append(cle.q());
    const int n = m->BeginParcoursIndexPerson(valeurs, ToAnsi(index), AnsiString());
    if (n > 0)
        LitNextIndex(element);
    return n;
}

int TGestEltIndex::StartSearchIndex(TEltIndex& element) { return StartSearchIndex(element, {}, UnicodeString()); }

void TGestEltIndex::LitNextIndex(TEltIndex& element) { LitSuivantIndex(element); }

bool TGestEltIndex::LitSuivantIndex(TEltIndex& element)
{
    TModuleBDD* m = Module();
    return m && m->ReadIndexPersonParcours(&element);
}

bool TGestEltIndex::SauteNomIndex(TEltIndex& element)
{
    TModuleBDD* m = Module();
    return m && m->SauteNomIndexPersonParcours(&element);
}

void TGestEltIndex::SelectIndexParcours(int position)
{
    if (TModuleBDD* m = Module())
        m->SetPosRecNoIndexPersonParcours(position + 1);
}

void TGestEltIndex::StopSearchIndex()
{
    if (TModuleBDD* m = Module())
        m->EndParcoursIndexPerson();
}

bool TGestEltIndex::LitIndex(int32_t id, TEltIndex& element)
{
    TModuleBDD* m = Module();
    return m && m->ReadPersonIndex(&element, id);
}

int TGestEltIndex::GetMaxIdIndex()
{
    TModuleBDD* m = Module();
    return m ? m->GetMaxIdRecordIndex() : 0;
}

bool TGestEltIndex::ExistIndex(const TEltIndex& element)
{
    TEltIndex lu;
    const int n = StartSearchIndex(lu, {element.Nom, element.Prenom}, UnicodeString(u"ParNomPrenom"));
    bool trouve = false;
    for (int i = 0; i < n && !trouve && lu.Nom == element.Nom && lu.Prenom == element.Prenom; ++i) {
        trouve = lu.NoPers == element.NoPers;
        if (!trouve && (i + 1 >= n || !LitSuivantIndex(lu)))
            break;
    }
    StopSearchIndex();
    return trouve;
}
