#include "corvane/bdd/tests/ConversionTestSupport.h"
#include "corvane/champs/Csstruct.h"
#include "corvane/bdd/tests/ModuleBDDEvenTestSupport.h"
#include "corvane/bdd/tests/ModuleBDDTestSupport.h"

#include <algorithm>
#include <vector>

namespace {

class ModuleBDDCitations : public ModuleBDDFixture {
protected:
    std::vector<int32_t> Citees(int32_t idEven)
    {
        TEvenement e(nullptr, 0);
        e.Enreg.NoEven = idEven;
        m->ChargerPersAssocieeOfEven(e);
        std::vector<int32_t> nos;
        for (int i = 0; i < TEvenement::MaxTableau && e.Enreg.TabPersAssociee[i].Lien.No != 0; ++i)
            nos.push_back(e.Enreg.TabPersAssociee[i].Lien.No);
        return nos;
    }

    std::pair<int32_t, int32_t> Personnes(int32_t idEven)
    {
        m->ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
        EXPECT_TRUE(m->ACRTAbleEven.FindKey({idEven}));
        return {m->ACRTAbleEven.FieldByName(QStringLiteral("NoPersA")).AsInteger(),
                m->ACRTAbleEven.FieldByName(QStringLiteral("NoPersB")).AsInteger()};
    }

    // Rang of the citation of a person in an event, -1 when there is none.
    int Rang(int32_t idEven, int32_t noPers)
    {
        TACRQuery q(&m->ACRDatabase);
        q.SetSQL(QStringLiteral("SELECT Rang FROM PersAssociees WHERE ID_EVEN = :e AND LienPers_No = :p"));
        q.SetParam(QStringLiteral("e"), idEven);
        q.SetParam(QStringLiteral("p"), noPers);
        q.Open();
        return q.Eof() ? -1 : q.Fields(0).AsInteger();
    }
};

TEST_F(ModuleBDDCitations, OnlyLivingPersonsOfTheGenealogyAreLoaded)
{
    EcritPersonnes(*m, 6, {3});
    const int32_t id = EcritEvenement(*m, "MARIAGE", 1, 2, {4, 3, 99, 5, -6}).Enreg.NoEven;
    EXPECT_EQ(Citees(id), (std::vector<int32_t>{4, 5}));
    EXPECT_TRUE(Citees(0).empty());

    // Without a person A or B, the cited persons are stored hidden and not loaded.
    const int32_t detache = EcritEvenement(*m, "MARIAGE", 0, 0, {4}).Enreg.NoEven;
    EXPECT_TRUE(Citees(detache).empty());
    EXPECT_EQ(Rang(detache, -4), 0);
}

TEST_F(ModuleBDDCitations, OrderOfAPersonsCitations)
{
    EcritPersonnes(*m, 4);
    const int32_t e1 = EcritEvenement(*m, "NAISSANCE", 1, 0, {4}).Enreg.NoEven;
    const int32_t e2 = EcritEvenement(*m, "DECES", 2, 0, {4}).Enreg.NoEven;
    const int32_t e3 = EcritEvenement(*m, "MARIAGE", 3, 1, {4}).Enreg.NoEven;
    TPerson p;
    p.NoPers = 4;
    p.Enreg.TabLienCitation[0] = e3;
    p.Enreg.TabLienCitation[2] = e1;  // a zero entry is passed over, not an end
    m->EnregistreOrdreCitations(p);
    EXPECT_EQ(Rang(e3, 4), 0);
    EXPECT_EQ(Rang(e1, 4), 2);
    EXPECT_EQ(Rang(e2, 4), 0);  // not in the list

    m->ConversionSetRangCitation(e2, 4, 7);
    m->ConversionSetRangCitation(e2, 3, 9);  // no such citation: nothing written
    EXPECT_EQ(Rang(e2, 4), 7);
    EXPECT_EQ(Rang(e2, 3), -1);
    EXPECT_EQ(Rang(e1, 4), 2);
}

TEST_F(ModuleBDDCitations, DeletedPersonsAreHiddenAndRestored)
{
    EcritPersonnes(*m, 5);
    const int32_t couple = EcritEvenement(*m, "MARIAGE", 1, 2, {3}).Enreg.NoEven;
    const int32_t naissance = EcritEvenement(*m, "NAISSANCE", 2, 0, {3}).Enreg.NoEven;
    std::vector<int32_t> citant;
    for (int i = 0; i < 3; ++i)
        citant.push_back(EcritEvenement(*m, "BAPTEME", 4, 0, {5, 1}).Enreg.NoEven);
    TPerson p1;
    p1.NoPers = 1;
    p1.Enreg.TabLienCitation[0] = citant[2];
    p1.Enreg.TabLienCitation[1] = citant[0];
    p1.Enreg.TabLienCitation[2] = citant[1];
    m->EnregistreOrdreCitations(p1);

    const auto supprime = [this](int no, TPerson& p) {
        MarquePersonne(*m, no, true);
        p.NoPers = no;
        m->MasquerChpsOfPerson(p, false);
    };
    const auto restaure = [this](int no, TPerson& p) {
        MarquePersonne(*m, no, false);
        p.NoPers = no;
        m->MasquerChpsOfPerson(p, true);
    };
    supprime(1, p1);
    EXPECT_EQ(Personnes(couple), std::make_pair(-1, -2));
    EXPECT_EQ(Rang(couple, -3), 0);
    EXPECT_TRUE(Citees(citant[0]) == std::vector<int32_t>{5});
    EXPECT_FALSE(p1.Enreg.LienCitationCharge);
    TPerson p2;
    supprime(2, p2);
    EXPECT_EQ(Personnes(naissance), std::make_pair(-2, 0));

    // Back while the spouse is still deleted: the couple's event stays hidden.
    restaure(1, p1);
    EXPECT_EQ(Personnes(couple), std::make_pair(-1, -2));
    EXPECT_EQ(Citees(citant[1]), (std::vector<int32_t>{5, 1}));
    EXPECT_EQ(Rang(citant[0], 1), 1);
    EXPECT_EQ(Rang(citant[1], 1), 2);
    EXPECT_EQ(Rang(citant[2], 1), 0);
    restaure(2, p2);
    EXPECT_EQ(Personnes(couple), std::make_pair(1, 2));
    EXPECT_EQ(Personnes(naissance), std::make_pair(2, 0));
    EXPECT_EQ(Citees(couple), (std::vector<int32_t>{3}));
}

TEST_F(ModuleBDDCitations, SharedEventsKeepTheirFormThroughADeletion)
{
    EcritPersonnes(*m, 12);
    TDefChpsCs definitions;
    definitions.CreatChpCs("RECENSEMENT\tRecensement\tES")->EvenementPartage = true;
    m->DefChpsCs = &definitions;
    const int32_t cite = EcritEvenement(*m, "RECENSEMENT", 5, -12, {12}).Enreg.NoEven;
    const int32_t seul = EcritEvenement(*m, "RECENSEMENT", 5, -5).Enreg.NoEven;
    TPerson p;
    MarquePersonne(*m, 5, true);
    p.NoPers = 5;
    m->MasquerChpsOfPerson(p, false);
    EXPECT_EQ(Personnes(cite), std::make_pair(-5, -12));

    // The first cited person's restoration leaves the owner's event alone, masked or alive.
    TPerson p12;
    p12.NoPers = 12;
    m->MasquerChpsOfPerson(p12, true);
    EXPECT_EQ(Personnes(cite), std::make_pair(-5, -12));
    MarquePersonne(*m, 5, false);
    m->MasquerChpsOfPerson(p, true);
    EXPECT_EQ(Personnes(cite), std::make_pair(5, -12));
    EXPECT_EQ(Personnes(seul), std::make_pair(5, -5));
    m->MasquerChpsOfPerson(p12, true);
    EXPECT_EQ(Personnes(cite), std::make_pair(5, -12));

    // Without field definitions, a row that holds its owner twice is still known as shared.
    m->DefChpsCs = nullptr;
    MarquePersonne(*m, 5, true);
    m->MasquerChpsOfPerson(p, false);
    MarquePersonne(*m, 5, false);
    m->MasquerChpsOfPerson(p, true);
    EXPECT_EQ(Personnes(seul), std::make_pair(5, -5));
}

// Converted persons: the citing events and the cited persons come in any order; whichever comes
// second gives the citation the rank it had in the cited person's list.
TEST_F(ModuleBDDCitations, ConvertedCitationsKeepTheirRanksWhicheverSideComesSecond)
{
    EcritPersonnes(*m, 4);
    TPerson::TCartesConversion cartes;
    const auto ancienne = [&cartes](int32_t no) { return PersonneAConvertir(no, &cartes); };
    const auto evenement = [](TPerson& p, int32_t ancien, std::initializer_list<int32_t> citees, bool chargees = true) {
        TEvenement::TEnreg e = EvenementAncien(ancien, "BAPTEME", p.NoPers);
        e.PersAssocieesChargees = chargees;
        int i = 0;
        for (int32_t c : citees)
            e.TabPersAssociee[i++] = TPersAssociee(TLienPers(c, 'a'), 2, 3);
        AjouteEvenement(p, e);
    };

    // Person 3 first: its citations wait for events 700 and 701, 700 listed twice; 999 is never
    // converted.
    TPerson cite = ancienne(3);
    const int32_t liste[] = {999, 701, 700, 700};
    std::copy(std::begin(liste), std::end(liste), cite.Enreg.TabLienCitation);
    m->EnregistrerChpsOfPerson(cite, false, true);
    EXPECT_EQ(cartes.RangsEnAttente.size(), 4u);

    // The citing person: its events take the waiting ranks, the first waiting entry of 700.
    TPerson citant = ancienne(1);
    evenement(citant, 700, {3, 4});
    evenement(citant, 701, {3});
    evenement(citant, 702, {4}, false);  // cited persons never loaded: none written
    m->EnregistrerChpsOfPerson(citant, false, true);
    const int32_t e700 = cartes.Evenements.at(700);
    const int32_t e701 = cartes.Evenements.at(701);
    const int32_t e702 = cartes.Evenements.at(702);
    EXPECT_EQ(Citees(e700), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(Rang(e700, 3), 2);
    EXPECT_EQ(Rang(e701, 3), 1);
    EXPECT_TRUE(Citees(e702).empty());
    std::vector<std::pair<int32_t, int>> attente;
    for (const auto& [no, r] : cartes.RangsEnAttente)
        attente.emplace_back(no, r.Rang);
    EXPECT_EQ(attente, (std::vector<std::pair<int32_t, int>>{{3, 0}, {3, 3}}));

    // Person 4 second: the events are converted, its ranks are set at once.
    TPerson seconde = ancienne(4);
    seconde.Enreg.TabLienCitation[0] = 701;  // no citation of 4 there: nothing written
    seconde.Enreg.TabLienCitation[1] = 700;
    m->EnregistrerChpsOfPerson(seconde, false, true);
    EXPECT_EQ(Rang(e700, 4), 1);
    EXPECT_EQ(Rang(e701, 4), -1);
    EXPECT_EQ(cartes.RangsEnAttente.size(), 2u);

    // The cited person's quality, kinship and level are carried over.
    TEvenement relu(nullptr, 0);
    relu.Enreg.NoEven = e700;
    m->ChargerPersAssocieeOfEven(relu);
    EXPECT_EQ(relu.Enreg.TabPersAssociee[1].Qualite, 2);
    EXPECT_EQ(relu.Enreg.TabPersAssociee[1].Parente, 3);
    EXPECT_EQ(relu.Enreg.TabPersAssociee[1].Lien.Niveau, 'a');
}

}  // namespace
