#pragma once
// A new genealogy in a temporary folder holding the persons, places, sources and pictures that
// summaries and sentences name, with helpers that write them.

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/personne/Person.h"
#include "platform/Codepage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class GenealogieResume : public ::testing::Test {
protected:
    // Place style that writes the town alone.
    static constexpr int StyleCommune = 120;
    // Date style that writes day/month/year.
    static constexpr int StyleJma = 5;

    void SetUp() override
    {
        InitialiseListLieux();
        g = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Dupont.zkc/Dupont.prs", true, false, true,
                                           false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(g->Erreur);
        ASSERT_NE(g->ModuleBDD, nullptr);
        ASSERT_NE(g->FicLieux, nullptr);
        g->ModuleBDD->SetNameBDD("ThreadPrincipale");
    }

    void Personne(int32_t no, const char16_t* prenoms, const char16_t* nom, char sexe, int32_t pere = 0,
                  int32_t mere = 0)
    {
        TPerson p;
        p.NouvelleFiche(no);
        p.SetPrenoms(prenoms);
        p.SetNom(nom);
        p.SetSexe(sexe);
        p.Enreg.Pere.No = pere;
        p.Enreg.Mere.No = mere;
        ASSERT_EQ(g->ModuleBDD->WritePerson(&p.Enreg, no), no);
    }

    void Lieu(int32_t no, const char16_t* commune)
    {
        SLieuData l;
        l.Commune = commune;
        g->FicLieux->MajElementMemoire(no, &l);
    }

    void Source(int32_t no, const char16_t* type, const char16_t* descriptif)
    {
        TSource source(g->FicSources.get(), 0);
        source.Enreg.Type = type;
        source.Enreg.Descriptif = descriptif;
        source.Enregistrement(no, nullptr);
    }

    // An event whose arrays count as loaded, so that nothing is asked of the database for them.
    static TEvenement::TEnreg Evenement(const char* libelle, int32_t a, const char* date = "", int32_t lieu = 0,
                                        int32_t b = 0)
    {
        TEvenement::TEnreg e;
        e.SetLoaded();
        e.SetLibelleChamps(libelle);
        e.NoPersA = a;
        e.NoPersB = b;
        e.Date.SetDate(date);
        e.Lieu = lieu;
        return e;
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> g;
};

// A definition built member by member: internal and screen labels, type and piece sizes.
inline std::unique_ptr<TChpCs> Definition(const char* interne, const char* ecran, int type,
                                          std::initializer_list<int> tailles = {})
{
    auto chp = std::make_unique<TChpCs>(false);
    chp->asLibelleInterne = ANSI(interne);
    chp->asLibelleEcran = ANSI(ecran);
    chp->TypeChamp = type;
    chp->SetNbMorceaux(static_cast<int>(tailles.size()));
    int i = 0;
    for (const int taille : tailles)
        chp->TailleMorceau[static_cast<size_t>(i++)] = static_cast<int16_t>(taille);
    return chp;
}
