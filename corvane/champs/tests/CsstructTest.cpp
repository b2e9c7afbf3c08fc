#include "corvane/champs/Csstruct.h"

#include "corvane/fichier/Gest_fic.h"
#include "platform/Codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace {

// A definition line written readably: UTF-8, with "→" for each tab.
AnsiString Ligne(std::string texte)
{
    for (std::size_t p = texte.find("→"); p != std::string::npos; p = texte.find("→", p + 1))
        texte.replace(p, std::string("→").size(), "\t");
    return ANSI(texte.c_str());
}

std::unique_ptr<TChpCs> Lue(const AnsiString& ligne)
{
    auto chp = std::make_unique<TChpCs>(false);
    chp->Decode(ligne.c_str());
    return chp;
}

int NbColonnes(const AnsiString& ligne)
{
    return 1 + static_cast<int>(std::count(ligne.str().begin(), ligne.str().end(), '\t'));
}

std::string Remplace(std::string texte, const std::string& cherche, const std::string& par)
{
    return texte.replace(texte.find(cherche), cherche.size(), par);
}

const char* const kBaptemeLu =
    "BAPTEME→Baptême→ES→→1→20→→CHR/BAPM→→→N→P→b→Baptisé→Baptisée→N→O→0→→N→"
    "#S (est baptisé/est baptisée) #D #L$#D (est baptisé/est baptisée) #S #L$"
    "(il est baptisé/elle est baptisée) #D #L$#D, (a lieu son baptême) #L→O";
const char* const kSignalement =
    "SIGNALEMENT→Signalement→EC→→3→20, 20, 10→Cheveux, Yeux, Taille→_SIGNALEMENT→_CHEVEUX, _YEUX, "
    "_TAILLE→191, 192, 193→N→P→→→→N→O→0→→N→→O→0→0→→N→→→Sign→AUTRES";
const char* const kReligion =
    "RELIGION→Religion→CPC→→8→13, 12, 12, 12, 13, 13, 13, 13→Anglicane, Athée, Boudhiste, Catholique, "
    "Juive, Musulmane, Orthodoxe, Protestante→RELI→, , , , , , , →→O→P";

TEST(ChpCsLigne, EveryFormIsWrittenBackInTheNewestForm)
{
    struct Cas {
        std::string lue;
        std::string ecrite;
    };
    const Cas cas[] = {
        {"NOM→Nom→NOM→Nom de la personne→1→100→→_NOM→→→N→P",
         "NOM→Nom→NOM→Nom de la personne→1→100→→_NOM→→0→N→P→→→→N→O→0→→→→O→0→0→→N→→→Nom→"},
        // One piece: its list index is written out.
        {kBaptemeLu, Remplace(kBaptemeLu, "CHR/BAPM→→→N", "CHR/BAPM→→0→N") + "→0→0→→N→→→B→"},
        {kSignalement, kSignalement},
        {kReligion,
         "RELIGION→Religion→CPC→→8→13, 12, 12, 12, 13, 13, 13, 13→Anglicane, Athée, Boudhiste, Catholique, "
         "Juive, Musulmane, Orthodoxe, Protestante→RELI→, , , , , , , →0, 0, 0, 0, 0, 0, 0, 0→O→P→→→→N→O→0→→→→O→0→0→"
         "→N→→→Reli→"},
    };
    for (const Cas& c : cas) {
        const AnsiString ecrite = Lue(Ligne(c.lue))->Code();
        EXPECT_EQ(ecrite, Ligne(c.ecrite)) << c.lue;
        // What the writer wrote reads back to the same line.
        EXPECT_EQ(Lue(ecrite)->Code(), ecrite) << c.lue;
    }
}

TEST(ChpCsLigne, WorkedLinesReadAsTheirMembers)
{
    const auto nom = Lue(Ligne("NOM→Nom→NOM→Nom de la personne→1→100→→_NOM→→→N→P"));
    EXPECT_EQ(nom->TypeChamp, TChpCs::tcNom);
    EXPECT_EQ(nom->NbMorceaux, 1);
    EXPECT_EQ(nom->TailleMorceau, std::vector<int16_t>{100});
    EXPECT_EQ(nom->IndexFicDupli, std::vector<int32_t>{0});
    EXPECT_EQ(nom->asTagGedCom, "_NOM");
    EXPECT_FALSE(nom->Repetable);
    EXPECT_FALSE(nom->PostMortem);
    EXPECT_TRUE(nom->EtatIndetermine);
    EXPECT_TRUE(nom->AttacheActe);
    EXPECT_EQ(nom->asLibelleAbrege, "Nom");
    EXPECT_EQ(nom->IndiceModelNote, -1);

    const auto bapteme = Lue(Ligne(kBaptemeLu));
    EXPECT_EQ(bapteme->TypeChamp, TChpCs::tcES);
    EXPECT_EQ(bapteme->GetNbTagGedCom(), 2);
    EXPECT_EQ(bapteme->asSymbole, "b");
    EXPECT_EQ(bapteme->asFeminin, ANSI("Baptisée"));
    ASSERT_EQ(bapteme->Expressions.Count(), 4);
    EXPECT_EQ(bapteme->Expressions[3], UnicodeString(u"#D, (a lieu son baptême) #L"));
    EXPECT_TRUE(bapteme->AttacheActe);
    EXPECT_EQ(bapteme->asLibelleAbrege, "B");

    const auto signalement = Lue(Ligne(kSignalement));
    EXPECT_EQ(signalement->TypeChamp, TChpCs::tcEC);
    EXPECT_EQ(signalement->NomMorceaux, (std::vector<AnsiString>{"Cheveux", "Yeux", "Taille"}));
    EXPECT_EQ(signalement->SousTagGedCom, (std::vector<AnsiString>{"_CHEVEUX", "_YEUX", "_TAILLE"}));
    EXPECT_EQ(signalement->IndexFicDupli, (std::vector<int32_t>{191, 192, 193}));
    EXPECT_EQ(signalement->IndiceModelNote, 0);
    EXPECT_EQ(signalement->asIntercalaire, "AUTRES");

    const auto religion = Lue(Ligne(kReligion));
    EXPECT_EQ(religion->NbMorceaux, 8);
    EXPECT_EQ(religion->TailleMorceau[0], 13);
    EXPECT_EQ(religion->NomMorceaux[7], "Protestante");
    EXPECT_TRUE(religion->Repetable);
}

TEST(ChpCsLigne, ShorterFormsTakeTheDefaultsOfTheirTime)
{
    struct Cas {
        const char* ligne;
        bool (*verifie)(const TChpCs&);
        const char* attendu;
    };
    const Cas cas[] = {
        {"INHUMATION→Inhumation→ES→→0→→→BURI→→→N→P→→→", [](const TChpCs& c) { return c.PostMortem; },
         "15 columns: the burial happens after death"},
        {"INHUMATION→Inhumation→ES→→0→→→BURI→→→N→P→→→→N", [](const TChpCs& c) { return !c.PostMortem; },
         "16 columns: the column says no"},
        {"PROFESSION→Profession→CPA→→1→50→→OCCU→→→O→P→→→→N→O→0→→→", [](const TChpCs& c) { return !c.AttacheActe; },
         "21 columns: a profession is not attached to an act"},
        {"PROFESSION→Profession→CPA→→1→50→→OCCU→→→O→P→→→→N→O→0→→→→O", [](const TChpCs& c) { return c.AttacheActe; },
         "22 columns: the column says yes"},
        {"NAISSANCE→Naissance→ES→→0→→→BIRT→→→N→P→°→Né→Née→N→O→0→BAPTEME",
         [](const TChpCs& c) { return c.asEvenementsAssocies.IsEmpty(); }, "19 columns: column 19 is not read"},
        {"SIGNALEMENT→Signalement→EC→→0→→→→→→N→P→→→→N→O→0→→N→→O→0→0→→N→→",
         [](const TChpCs& c) { return c.asLibelleAbrege == "Sign"; }, "28 columns: the label is abbreviated"},
        {"UNION→Union→ES→→0→→→MARR→→→N→C→→→→N→O→0→→N→→O→0→0→→N→→",
         [](const TChpCs& c) { return c.asLibelleAbrege == "X" && c.IsLiaisonCouple(); }, "union: X"},
        {"RECENSEMENT→recensement→ES→→0→→→→→→N→P", [](const TChpCs& c) { return c.asLibelleAbrege == "Rece"; },
         "the first letter a to z made capital"},
        {"ECOLE→école→CPA→→0→→→→→→N→P", [](const TChpCs& c) { return c.asLibelleAbrege == ANSI("écol"); },
         "an accented first letter stays"},
        {"AISNE→→CPA→→0→→→→→→N→P", [](const TChpCs& c) { return c.asLibelleAbrege == "AISN"; },
         "no screen label: the internal label"},
        {"X→X→CONFEXP→→0→→→→→→N→P", [](const TChpCs& c) { return c.TypeChamp == TChpCs::tcES; },
         "CONFEXP is not read back"},
        {"X→X→cpa→→0→→→→→→N→P", [](const TChpCs& c) { return c.TypeChamp == TChpCs::tcES; },
         "type letters are case-sensitive"},
        {"X→X→CPB→→0→→→→→→N→P→s→m→f→N→N→1", [](const TChpCs& c) { return c.ValeurDefaut == 1 && c.EtatIndetermine; },
         "column 17 is skipped"},
        {"X→X→CPB→→0→→→→→→N→P→→→→N→O→-1", [](const TChpCs& c) { return c.ValeurDefaut == -1; }, "-1"},
        {"X→X→CPB→→0→→→→→→N→P→→→→N→O→12", [](const TChpCs& c) { return c.ValeurDefaut == 1; }, "first character"},
        {"X→X→CPB→→0→→→→→→N→P→→→→N→O→?", [](const TChpCs& c) { return c.ValeurDefaut == 0; }, "no digit: 0"},
        {"X→X→CPB→→0→→→→→→N→P→s", [](const TChpCs& c) { return c.asSymbole.IsEmpty(); },
         "13 columns read as 12"},
        {"X→X→CPB→→0→→→→→→N→P→s→m", [](const TChpCs& c) { return c.asMasculin == "m" && c.asFeminin.IsEmpty(); },
         "14 columns: the missing feminine form is empty"},
        {"X→X→CPB→→0→→→→→→N→P→s→m→f→", [](const TChpCs& c) { return c.asFeminin == "f"; }, "16 columns"},
        {"X→X→ES→→0→→→→→→N→P→→→→N→O→0→→N→→O→1900→18a0",
         [](const TChpCs& c) { return c.AnneeLimiteAvant == 1900 && c.AnneeLimiteApres == 0; },
         "a year that is not a whole number: 0"},
        {"X→X→ES→→-2→", [](const TChpCs& c) { return c.NbMorceaux == 0 && c.TailleMorceau.empty(); },
         "a negative count: no pieces"},
        {"", [](const TChpCs& c) { return c.TypeChamp == TChpCs::tcES && c.asLibelleInterne.IsEmpty(); },
         "an empty line"},
        {"TEXTE PERDU", [](const TChpCs& c) { return c.asLibelleInterne == "TEXTE PERDU" && c.Liaison == 'P'; },
         "a stray line"},
    };
    for (const Cas& c : cas) {
        const auto chp = Lue(Ligne(c.ligne));
        EXPECT_TRUE(c.verifie(*chp)) << c.attendu << ": " << c.ligne;
        EXPECT_EQ(NbColonnes(chp->Code()), 30) << c.ligne;
    }
}

TEST(ChpCsLigne, SentencesSurviveTheirDelimiter)
{
    auto chp = std::make_unique<TChpCs>(false);
    chp->Expressions.Add(u"#S a 10 $ de rente");
    chp->Expressions.Add(u"il dit \"oui\"");
    chp->Expressions.Add(u"#D #L");
    const auto relue = Lue(chp->Code());
    ASSERT_EQ(relue->Expressions.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(relue->Expressions[i], chp->Expressions[i]);

    const auto trois = Lue(Ligne("X→X→ES→→0→→→→→→N→P→→→→N→O→0→→N→un$deux$trois"));
    EXPECT_EQ(trois->Expressions.Count(), 3);
    EXPECT_EQ(trois->Expressions[1], UnicodeString(u"deux"));
}

TEST(ChpCsLigne, EveryMemberGoesThroughItsOwnColumn)
{
    TChpCs chp(false);
    chp.asLibelleInterne = "RECENSEMENT";
    chp.asLibelleEcran = "Recensement";
    chp.TypeChamp = TChpCs::tcEC;
    chp.asDescriptif = ANSI("Dénombrement");
    chp.SetNbMorceaux(2);
    chp.DecompTailleMorceau("30, 12");
    chp.DecompNomMorceaux(ANSI("Rue, Numéro").c_str());
    chp.asTagGedCom = "CENS";
    chp.DecompSousTagGedCom("ADDR, _NUM");
    chp.DecompIndexFicDupli("1, 7");
    chp.Repetable = true;
    chp.SetLiaisonCouple();
    chp.asSymbole = "R";
    chp.asMasculin = ANSI("Recensé");
    chp.asFeminin = ANSI("Recensée");
    chp.PostMortem = true;
    chp.EtatIndetermine = false;
    chp.ValeurDefaut = -1;
    chp.asEvenementsAssocies = "RESIDENCE|ADRESSE";
    chp.EvenementPrincipal = true;
    chp.Expressions.Add(u"#S est recensé #D #L");
    chp.AttacheActe = true;
    chp.AnneeLimiteAvant = 1999;
    chp.AnneeLimiteApres = 1836;
    chp.asCheminModelNote = "/modeles/recensement.txt";
    chp.EvenementPartage = true;
    chp.asFormeNominale1 = "Recensement";
    chp.asFormeNominale2 = "Absence";
    chp.asLibelleAbrege = "Rec";
    chp.asIntercalaire = "AUTRES";

    const AnsiString ligne = chp.Code();
    EXPECT_EQ(ligne, Ligne("RECENSEMENT→Recensement→EC→Dénombrement→2→30, 12→Rue, Numéro→CENS→ADDR, _NUM→1, 7→O→C→R→"
                           "Recensé→Recensée→O→N→-1→RESIDENCE|ADRESSE→O→#S est recensé #D #L→O→1999→1836→"
                           "/modeles/recensement.txt→O→Recensement→Absence→Rec→AUTRES"));
    // Read back, only the undetermined state changes: a yes/no field always offers it.
    const auto relue = Lue(ligne);
    EXPECT_TRUE(relue->EtatIndetermine);
    EXPECT_EQ(relue->Code(), Ligne(Remplace(
        "RECENSEMENT→Recensement→EC→Dénombrement→2→30, 12→Rue, Numéro→CENS→ADDR, _NUM→1, 7→O→C→R→"
        "Recensé→Recensée→O→N→-1→RESIDENCE|ADRESSE→O→#S est recensé #D #L→O→1999→1836→"
        "/modeles/recensement.txt→O→Recensement→Absence→Rec→AUTRES", "→O→N→-1→", "→O→O→-1→")));

    // Associations belong to events only.
    chp.TypeChamp = TChpCs::tcCPA;
    EXPECT_NE(chp.Code().Pos(Ligne("→-1→→→#S")), 0);
}

TEST(ChpCsLigne, BreaksInsideTextsAreWrittenAsBlanks)
{
    auto chp = Lue(Ligne(kSignalement));
    chp->asLibelleEcran = "Signa\tlement";
    chp->asDescriptif = "ligne 1\r\nligne 2";
    chp->NomMorceaux[1] = "Ye\tux";
    chp->asMasculin = "\n";
    chp->Expressions.Add(u"#S\test\n#D");
    chp->asIntercalaire = "AUT\rRES";
    const AnsiString ligne = chp->Code();
    EXPECT_EQ(NbColonnes(ligne), 30);
    EXPECT_EQ(ligne.Pos("\r"), 0);
    EXPECT_EQ(ligne.Pos("\n"), 0);

    const auto relue = Lue(ligne);
    EXPECT_EQ(relue->asLibelleEcran, "Signa lement");
    EXPECT_EQ(relue->asDescriptif, "ligne 1  ligne 2");
    EXPECT_EQ(relue->NomMorceaux, (std::vector<AnsiString>{"Cheveux", "Ye ux", "Taille"}));
    EXPECT_EQ(relue->SousTagGedCom, chp->SousTagGedCom);
    EXPECT_EQ(relue->asMasculin, " ");
    EXPECT_EQ(relue->Expressions.Count(), 1);
    EXPECT_EQ(relue->Expressions[0], UnicodeString(u"#S est #D"));
    EXPECT_EQ(relue->asLibelleAbrege, "Sign");
    EXPECT_EQ(relue->asIntercalaire, "AUT RES");
}

TEST(ChpCsMorceaux, ResizingKeepsTheFirstPieces)
{
    TChpCs chp(false);
    EXPECT_EQ(chp.TypeChamp, TChpCs::tcES);
    EXPECT_EQ(chp.Liaison, 'P');
    EXPECT_TRUE(chp.EtatIndetermine);
    EXPECT_EQ(chp.ValeurDefaut, 0);
    EXPECT_EQ(chp.NbMorceaux, 0);
    EXPECT_EQ(chp.RetTailleMorceauChn(), "");

    chp.SetNbMorceaux(2);
    chp.TailleMorceau = {7, 8};
    chp.NomMorceaux = {"a", "b"};
    chp.SetNbMorceaux(3);
    EXPECT_EQ(chp.TailleMorceau, (std::vector<int16_t>{7, 8, 15}));
    EXPECT_EQ(chp.NomMorceaux, (std::vector<AnsiString>{"a", "b", ""}));
    EXPECT_EQ(chp.SousTagGedCom.size(), 3u);
    EXPECT_EQ(chp.IndexFicDupli, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(chp.RetNomMorceauxChn(), "a, b, ");
    chp.SetNbMorceaux(0);
    EXPECT_EQ(chp.NbMorceaux, 0);
    EXPECT_TRUE(chp.TailleMorceau.empty() && chp.NomMorceaux.empty() && chp.SousTagGedCom.empty() &&
                chp.IndexFicDupli.empty());
}

TEST(ChpCsMorceaux, SizesAreCutFromTheLargestPieceDownToTheWholeWidth)
{
    struct Cas {
        const char* tailles;
        std::vector<int16_t> attendues;
    };
    const Cas cas[] = {
        {"90, 4, 3", {90, 4, 3}},
        {"200, 200", {150, 150}},
        {"400", {300}},
        {"201, 200", {150, 150}},
        // On a tie the first piece loses the character.
        {"200, 200, 1", {149, 150, 1}},
        {"400, 350, 10", {145, 145, 10}},
        {"100, 100, 101", {100, 100, 100}},
        {"99999999999, 5", {295, 5}},
        {" 12abc ,x, ", {12, 0, 0}},
        {"7", {7, 0, 0}},
    };
    for (const Cas& c : cas) {
        TChpCs chp(false);
        chp.SetNbMorceaux(static_cast<int>(c.attendues.size()));
        chp.DecompTailleMorceau(c.tailles);
        EXPECT_EQ(chp.TailleMorceau, c.attendues) << c.tailles;
    }
}

TEST(ChpCsMorceaux, AHostilePieceCountStaysWithinTheWidth)
{
    const auto chp = Lue(Ligne("X→X→EC→→999999999→1000, 1000→a, b"));
    EXPECT_EQ(chp->NbMorceaux, TChpCs::TailleMaxValeur);
    EXPECT_EQ(chp->TailleMorceau.size(), static_cast<size_t>(TChpCs::TailleMaxValeur));
    EXPECT_EQ(std::accumulate(chp->TailleMorceau.begin(), chp->TailleMorceau.end(), 0), TChpCs::TailleMaxValeur);
}

TEST(ChpCsMorceaux, AChoiceListHasOnePiecePerChoice)
{
    TChpCs chp(false);
    chp.TypeChamp = TChpCs::tcCPC;
    chp.SetNbMorceaux(1);
    chp.TailleMorceau[0] = 40;
    chp.DecompNomMorceaux(ANSI("Anglicane, Athée, Boudhiste, Catholique, Juive, Musulmane, Orthodoxe, Protestante").c_str());
    EXPECT_EQ(chp.NbMorceaux, 8);
    EXPECT_EQ(chp.TailleMorceau[0], 13);
    EXPECT_EQ(chp.TailleMorceau[7], 15);

    // A choice list is as long as its line: every choice is kept.
    std::string choix;
    for (int i = 0; i < 400; ++i)
        choix += "C" + std::to_string(i) + ", ";
    chp.DecompNomMorceaux(choix.c_str());
    EXPECT_EQ(chp.NbMorceaux, 401);
    EXPECT_EQ(chp.NomMorceaux[399], "C399");
    EXPECT_EQ(chp.TailleMorceau[0], 6);
    chp.DecompNomMorceaux(ANSI("Anglicane, Athée, Boudhiste, Catholique, Juive, Musulmane, Orthodoxe, Protestante").c_str());

    // Without choices, the pieces stay as they were.
    chp.DecompNomMorceaux("");
    EXPECT_EQ(chp.NbMorceaux, 8);

    TChpCs texte(false);
    texte.TypeChamp = TChpCs::tcCPA;
    texte.SetNbMorceaux(1);
    texte.DecompNomMorceaux("Ville, Canton");
    EXPECT_EQ(texte.NomMorceaux, std::vector<AnsiString>{"Ville"});
    texte.DecompIndexFicDupli("2abc, 5");
    EXPECT_EQ(texte.IndexFicDupli, std::vector<int32_t>{2});
}

TEST(ChpCs, LabelsAndTags)
{
    const auto naissance = Lue(Ligne("NAISSANCE→Naissance→ES→→1→20→Lieu→BIRT→_LIEU→→N→P"));
    EXPECT_TRUE(naissance->IsLibelleInterne("NAISSANCE#_EQ"));
    EXPECT_TRUE(naissance->IsLibelleInterne("NAI#_EQSSANCE"));
    EXPECT_FALSE(naissance->IsLibelleInterne("naissance"));
    EXPECT_TRUE(naissance->IsLibelleEcran("Naissance"));
    EXPECT_EQ(naissance->GetNbTagGedCom(), 1);
    EXPECT_EQ(naissance->GetTagGedCom(3), "BIRT");
    EXPECT_TRUE(naissance->IsSousTagGedCom("_LIEU"));
    EXPECT_FALSE(naissance->IsSousTagGedCom(""));

    const auto bapteme = Lue(Ligne(kBaptemeLu));
    EXPECT_TRUE(bapteme->IsTagGedCom("BAPM"));
    EXPECT_TRUE(bapteme->IsTagGedCom("CHR/BAPM"));
    EXPECT_FALSE(bapteme->IsTagGedCom("BAP"));
    EXPECT_EQ(bapteme->GetTagGedCom(1), "BAPM");
    EXPECT_EQ(bapteme->GetTagGedCom(5), "CHR");
    EXPECT_EQ(bapteme->GetTagGedCom(-1), "CHR");
    EXPECT_FALSE(bapteme->IsSousTagGedCom("X"));

    TChpCs vide(false);
    EXPECT_EQ(vide.GetNbTagGedCom(), 0);
}

TEST(ChpCs, TypesAndFamilies)
{
    struct Cas {
        int32_t type;
        int style;
        bool perso;
        bool nonModifiable;
        const char16_t* nom;
    };
    const Cas cas[] = {
        {TChpCs::tcNom, 1, false, true, u"Nom"},
        {TChpCs::tcDDMF, 1, true, true, u"Date de dernière modification"},
        {TChpCs::tcEC, 3, true, false, u"Evénement avec info"},
        {TChpCs::tcCPB, 2, true, false, u"Booléen : Oui/Non/? "},
        {TChpCs::tcCPT, 2, true, true, u"Marqueurs"},
        {TChpCs::tcConfExp, 2, true, false, u"Booléen : Oui/Non/? "},
        {TChpCs::tcSousChamp, 0, false, false, u"Autres !"},
        {42, 0, false, false, u"Autres !"},
    };
    for (const Cas& c : cas) {
        TChpCs chp(false);
        chp.TypeChamp = c.type;
        chp.asLibelleInterne = "CHAMP";
        EXPECT_EQ(chp.RetStyleDonnee(), c.style) << c.type;
        EXPECT_EQ(chp.IsPerso(), c.perso) << c.type;
        EXPECT_EQ(chp.ChpNonModifiable(), c.nonModifiable) << c.type;
        EXPECT_EQ(chp.RetTypeString(), ToAnsi(c.nom)) << c.type;
        EXPECT_EQ(chp.RetourneChn(), "CHAMP\t" + ToAnsi(c.nom) + "\t");
    }
    TChpCs abonnement(false);
    abonnement.asLibelleInterne = "ABN_NOTIF";
    EXPECT_TRUE(abonnement.ChpNonModifiable());
}

TEST(ChpCs, ACopyIsAFieldOfItsOwn)
{
    auto modele = Lue(Ligne(kSignalement));
    modele->asEvenementsAssocies = "BAPTEME";
    modele->EvenementPrincipal = true;
    modele->EtatIndetermine = false;
    modele->asCheminModelNote = "/tmp/modele.txt";
    modele->Expressions.Add(u"un");
    const TChpCs copie(*modele);
    EXPECT_EQ(copie.NomMorceaux, modele->NomMorceaux);
    EXPECT_EQ(copie.IndexFicDupli, modele->IndexFicDupli);
    EXPECT_EQ(copie.asLibelleAbrege, "Sign");
    EXPECT_TRUE(copie.asIntercalaire.IsEmpty());
    EXPECT_TRUE(copie.asEvenementsAssocies.IsEmpty());
    EXPECT_TRUE(copie.asCheminModelNote.IsEmpty());
    EXPECT_FALSE(copie.EvenementPrincipal);
    EXPECT_TRUE(copie.EtatIndetermine);
    EXPECT_EQ(copie.Expressions.Delimiter(), u'$');
    EXPECT_TRUE(copie.Expressions.StrictDelimiter());
    // The pieces and sentences are the copy's own.
    modele->NomMorceaux[0] = "Poils";
    modele->Expressions.Clear();
    EXPECT_EQ(copie.NomMorceaux[0], "Cheveux");
    EXPECT_EQ(copie.Expressions.Count(), 1);
}

TEST(DefChpsCs, LookupsLendDefinitionsThatOutliveLaterAdditions)
{
    TDefChpsCs set;
    TChpCs* naissance = set.CreatChpCs(Ligne("NAISSANCE→Naissance→ES→→0→→→BIRT→→→N→P").c_str());
    EXPECT_FALSE(set.FormesRedigees);
    TChpCs* fait = set.CreatSecondaryChpCs(Ligne("FACT→Fait→EC→→0→→→FACT→→→N→P→f").c_str());
    EXPECT_FALSE(set.FormesRedigees);
    for (int i = 0; i < 100; ++i)
        set.CreatChpCs(("CHAMP" + IntToStr(i) + "\tChamp\tCPA").c_str());
    set.CreatChpCs(Ligne("DECES→Décès→ES→→0→→→DEAT→→→N→P→+→Décédé→Décédée").c_str());
    EXPECT_TRUE(set.FormesRedigees);

    EXPECT_EQ(set.RechercheChampsInternePtr("NAISSANCE", false), naissance);
    EXPECT_EQ(set.RechercheChampsInternePtr("NAISSANCE#_EQ", false), naissance);
    EXPECT_EQ(naissance->asLibelleInterne, "NAISSANCE");
    EXPECT_EQ(set.RechercheChampsInternePtr("FACT", false), nullptr);
    EXPECT_EQ(set.RechercheChampsInternePtr("FACT", true), fait);
    EXPECT_EQ(set.RechercheChampsInternePtr("CHAMP42", true)->TypeChamp, TChpCs::tcCPA);
    EXPECT_EQ(set.RechercheChampsInternePtr("naissance", true), nullptr);
    EXPECT_EQ(TDefChpsCs().RechercheChampsInternePtr("NAISSANCE", true), nullptr);
}

}  // namespace

namespace {

class ChpCsModelNote : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Dupont.zkc")));
        gest = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Dupont.zkc/Dupont.prs", false, false, true,
                                              true, 0, TGestFichier::mcAucune, false, true, nullptr);
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> gest;
};

TEST_F(ChpCsModelNote, AFileWrittenOnceTakesPrecedenceOverTheBuiltInText)
{
    const auto decoration = Lue(Ligne("DECORATION→Décorations→CPA→→1→50→→→→→O→P"));
    EXPECT_EQ(decoration->GetPathModelNote(*gest),
              UnicodeString(QFileInfo(gest->FabriqueNomFichier(TGestFichier::tfStructure)).path() +
                            QStringLiteral("/DECORATION_MODEL.txt")));
    EXPECT_TRUE(decoration->ExistModelNote(*gest));
    EXPECT_TRUE(decoration->GetModelNote(*gest).q().startsWith(QStringLiteral("Médailles\n\n- Décret")));

    // An empty text creates no file.
    decoration->SaveModelNote(*gest, UnicodeString());
    EXPECT_FALSE(QFileInfo::exists(decoration->GetPathModelNote(*gest)));

    decoration->SaveModelNote(*gest, u"Légion d'honneur | 1915\r\nCroix de guerre\nŒuvre ✓");
    EXPECT_EQ(decoration->GetModelNote(*gest), UnicodeString(u"Légion d'honneur  1915\nCroix de guerre\nŒuvre ✓"));
    decoration->SaveModelNote(*gest, UnicodeString());
    EXPECT_EQ(decoration->GetModelNote(*gest), UnicodeString());
    EXPECT_TRUE(decoration->ExistModelNote(*gest));

    const auto metier = Lue(Ligne("METIER→Métier→CPA→→1→50→→→→→O→P"));
    EXPECT_FALSE(metier->ExistModelNote(*gest));
    EXPECT_EQ(metier->GetModelNote(*gest), UnicodeString());
    metier->SaveModelNote(*gest, u"Patron :\nLieu :");
    EXPECT_TRUE(metier->ExistModelNote(*gest));
    QFile fichier(metier->GetPathModelNote(*gest));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll(), QByteArray("Patron :\r\nLieu :\r\n"));

    // Each genealogy has its own templates.
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Martin.zkc")));
    const TGestFichier autre(UnicodeString(tmp.path()) + u"/Martin.zkc/Martin.prs", false, false, true, true, 0,
                             TGestFichier::mcAucune, false, true, nullptr);
    EXPECT_FALSE(metier->ExistModelNote(autre));
    EXPECT_EQ(metier->GetModelNote(autre), UnicodeString());

    // A path of its own replaces the default one.
    metier->asCheminModelNote = ToAnsi(UnicodeString(tmp.path() + QStringLiteral("/metier.txt")));
    EXPECT_FALSE(metier->ExistModelNote(*gest));
    metier->SaveModelNote(*gest, u"Employeur :");
    EXPECT_EQ(metier->GetModelNote(*gest), UnicodeString(u"Employeur :"));
}

}  // namespace
