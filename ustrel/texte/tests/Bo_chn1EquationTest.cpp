// Criteria equations: layout, validation and three-valued evaluation.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string MiseEnForme(const char* texte, std::size_t capacite = 200)
{
    char tampon[2000] = {};
    std::strcpy(tampon, texte);
    return MiseEnFormeEquation(tampon, capacite);
}

short Code(const char* texte, int conditions)
{
    short code = -1;
    const bool valide = TEquation(texte).Validite(code, conditions);
    EXPECT_EQ(valide, code == 0) << texte;
    return code;
}

enum EValeur { kFaux, kVrai, kIndetermine };

EValeur Resout(const char* texte, const std::vector<bool>& valeurs, int connues)
{
    bool indetermine = false;
    const bool v = TEquation(texte).Resolution(valeurs, connues, &indetermine);
    EXPECT_FALSE(v && indetermine) << texte;
    return indetermine ? kIndetermine : v ? kVrai : kFaux;
}

}  // namespace

TEST(CriteriaEquations, LaidOut)
{
    struct SCas {
        const char* tape;
        const char* attendu;
    };
    const SCas cas[] = {
        {"1et(2ou non3)", "1 et ( 2 ou non 3 )"},
        {"NON 4", "non 4"},
        {"  1   ET   2  ", "1 et 2"},
        {"((1))", "( ( 1 ) )"},
        {"", ""},
    };
    for (const SCas& c : cas)
        EXPECT_EQ(MiseEnForme(c.tape), c.attendu) << c.tape;
    // A buffer too small for the blanks added keeps the text as typed.
    EXPECT_EQ(MiseEnForme("1et2", 5), "1et2");
}

TEST(CriteriaEquations, Validated)
{
    struct SCas {
        const char* equation;
        int conditions;
        short code;
    };
    const SCas cas[] = {
        {"", 4, 0},
        {"1 et ( 2 ou non 3 )", 3, 0},
        {"non non 1", 1, 0},
        {"1 et", 4, 2},
        {"et 1", 4, 2},
        {"1 non 2", 4, 2},
        {"1 )", 4, 1},
        {"( 1", 4, 5},
        {") 1", 4, 6},
        {"x", 4, 3},
        {"-1", 4, 3},       // no sign: the element reads as no number
        {"5", 4, 4},
        {"99999999999999999999", 4, 4},
        {"1 2", 4, 3},      // an operand right after another is refused
        {"( 1 ou 2 ) ) et ( 3", 4, 1},
    };
    for (const SCas& c : cas)
        EXPECT_EQ(Code(c.equation, c.conditions), c.code) << c.equation;
    for (short code = 1; code <= 6; ++code)
        EXPECT_FALSE(RetMsgErreurValiditeEquation(code).IsEmpty());
    EXPECT_EQ(RetMsgErreurValiditeEquation(2), ANSI("Opérateur mal placé"));
    EXPECT_EQ(RetMsgErreurValiditeEquation(6), ANSI("Parenthèse fermante inadaptée !"));
    EXPECT_EQ(RetMsgErreurValiditeEquation(0), AnsiString());
    EXPECT_EQ(RetMsgErreurValiditeEquation(7), AnsiString());
}

TEST(CriteriaEquations, OverLongTextsRefused)
{
    std::string longue = "1";
    while (longue.size() <= kLongueurMaxEquation)
        longue += " ou 1";
    const TEquation equation(longue.c_str());
    short code = 0;
    EXPECT_FALSE(equation.Validite(code, 1));
    EXPECT_EQ(code, 3);
    EXPECT_FALSE(equation.Resolution({true}, 0, nullptr));

    // Within the limit, however many elements and parentheses, the whole text is evaluated.
    std::string grande = "1";
    while (grande.size() + 10 <= kLongueurMaxEquation)
        grande = "( " + grande + " et 2 )";
    EXPECT_EQ(Resout(grande.c_str(), {true, true}, 0), kVrai);
    EXPECT_EQ(Resout(grande.c_str(), {true, false}, 0), kFaux);
}

TEST(CriteriaEquations, EvaluatedInThreeValuedLogic)
{
    struct SCas {
        const char* equation;
        std::vector<bool> valeurs;
        int connues;
        EValeur attendu;
    };
    const SCas cas[] = {
        {"1 et 2", {false, true}, 1, kFaux},          // settled without condition 2
        {"1 et 2", {true, true}, 1, kIndetermine},
        {"1 et 2", {true, true}, 0, kVrai},
        {"1 ou 2", {true, false}, 1, kIndetermine},   // "ou" waits for every operand
        {"1 ou 2", {true, false}, 2, kVrai},
        {"1 ou 2", {false, false}, 0, kFaux},
        {"non ( 1 ou 2 )", {false, false}, 0, kVrai},
        {"non 1", {false}, 1, kVrai},
        {"non 2", {false}, 1, kIndetermine},
        {"1 ou 2 et 3", {true, false, false}, 0, kVrai},   // 1 ou (2 et 3)
        {"( 1 ou 2 ) et 3", {true, false, false}, 0, kFaux},
        {"non 1 et 2", {true, true}, 0, kFaux},             // (non 1) et 2
        {"non non 1", {true}, 0, kVrai},
        {"1 et 3", {true, true}, 0, kIndetermine},          // beyond the values given
        {"1 et ( 2 ou non 3 )", {true, false, false}, 0, kVrai},
    };
    for (const SCas& c : cas)
        EXPECT_EQ(Resout(c.equation, c.valeurs, c.connues), c.attendu) << c.equation << " / " << c.connues;

    EXPECT_FALSE(TEquation("").Resolution({true}, 0, nullptr));
    EXPECT_TRUE(TEquation("").IsNull());
    EXPECT_FALSE(TEquation("1").IsNull());
}

TEST(CriteriaEquations, BinaryEvaluationOfMalformedTextsIsUndetermined)
{
    struct SCas {
        const char* texte;
        int attendu;
    };
    const SCas cas[] = {{"1*0", 0}, {"1+2", 2}, {"!(0+0)", 1}, {"0*2", 0}, {"1*2", 2},
                        {"", 2},    {"*", 2},   {"1*", 2},     {"(1", 2}, {")1(", 2}, {"1)", 2}, {"!", 2}};
    for (const SCas& c : cas)
        EXPECT_EQ(TEquation::ResolutionEquationBinaire(c.texte), c.attendu) << c.texte;
}
