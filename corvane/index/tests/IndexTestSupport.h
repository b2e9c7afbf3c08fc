#pragma once
// A new genealogy in a temporary folder with its name index, and persons written straight to
// its database.

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/GestEltIndex.h"
#include "corvane/index/IndexPerson.h"
#include "corvane/personne/Person.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

class IndexFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        gest = std::make_unique<TGestFichier>(UnicodeString(dir.filePath(QStringLiteral("Dupont.zkc/Dupont.prs"))), true,
                                              false, true, false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_NE(gest->ModuleBDD, nullptr);
        m = gest->ModuleBDD;
        fic = std::make_unique<TFicIndexPerson>(gest.get(), true, nullptr);
    }
    void TearDown() override { fic.reset(); }

    // A person with its names, written to the database.
    std::unique_ptr<TPerson> Personne(int32_t no, const char16_t* nom, const char16_t* prenoms, char sexe = 'M')
    {
        auto p = std::make_unique<TPerson>();
        p->NoPers = no;
        p->Enreg.Sexe = sexe;
        Nomme(*p, nom, prenoms);
        m->WritePerson(&p->Enreg, no);
        return p;
    }
    static void Nomme(TPerson& p, const char16_t* nom, const char16_t* prenoms)
    {
        std::fill(std::begin(p.Enreg.Nom), std::end(p.Enreg.Nom), u'\0');
        std::fill(std::begin(p.Enreg.Prenoms), std::end(p.Enreg.Prenoms), u'\0');
        std::copy_n(nom, std::char_traits<char16_t>::length(nom), p.Enreg.Nom);
        std::copy_n(prenoms, std::char_traits<char16_t>::length(prenoms), p.Enreg.Prenoms);
    }
    std::vector<int32_t> Ids(int32_t no)
    {
        std::vector<int32_t> ids;
        m->GetIndexPerson(no, ids);
        return ids;
    }
    // The person's rows in the order they were written.
    std::vector<TEltIndex> Lignes(int32_t no)
    {
        std::vector<int32_t> ids = Ids(no);
        std::sort(ids.begin(), ids.end());
        std::vector<TEltIndex> lignes;
        for (const int32_t id : ids) {
            TEltIndex e;
            EXPECT_TRUE(m->ReadPersonIndex(&e, id));
            lignes.push_back(e);
        }
        return lignes;
    }

    QTemporaryDir dir;
    std::unique_ptr<TGestFichier> gest;
    TModuleBDD* m = nullptr;
    std::unique_ptr<TFicIndexPerson> fic;
};
