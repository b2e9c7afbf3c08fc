// E-mail addresses checked and corrected, web parameters encoded.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

TEST(MailTexts, AddressForm)
{
    struct SCas {
        const char* adresse;
        bool valide;
    };
    const SCas cas[] = {
        {"jean.dupont@free.fr", true},
        {"jean@orange.fr.", true},  // two non-empty dot-elements, then a final dot
        {"", false},
        {"jean dupont@free.fr", false},
        {"jean@localhost", false},
        {"jean@free@fr.fr", false},
        {"@free.fr", false},
        {"jean@.fr", false},
        {"jean@free..fr", false},
        {"jean@free.", false},
        {"jean.dupont@fr", false},
    };
    for (const SCas& c : cas) {
        EXPECT_EQ(EMailOk(c.adresse, ""), c.valide) << c.adresse;
        EXPECT_EQ(EMailOk(c.adresse, "x"), c.valide) << c.adresse;
        EXPECT_FALSE(EMailOk(c.adresse, "o")) << c.adresse;
    }
}

TEST(MailTexts, TypedAddressesCorrected)
{
    struct SCas {
        const char* tapee;  // UTF-8
        const char* attendue;
    };
    const SCas cas[] = {
        {"Jean Dupont", "jean@dupont.com"},               // blank for "@", suffix added
        {"jean à free.fr", "jean@free.fr"},
        {"Jean Dupont <Jean.Dupont@Free.fr>", "jean.dupont@free.fr"},
        {"JÉRÔME@@ORANGE,FR", "jerome@orange.fr"},
        {"jean%40gmail.com", "jean@gmail.com"},
        {"jean@.gmail.com", "jean@gmail.com"},
        {"jean.@gmail.com", "jean@gmail.com"},
        {"jean;dupont@laposte;net", "jean.dupont@laposte.net"},
        {"jean.gmail.com", "jean@gmail.com"},             // a dot typed for "@" before a provider
        {"jean0gmail.com", "jean@gmail.com"},
        {"jean@gmail0com", "jean@gmail.com"},
        {"jean@gmail3com", "jean@gmail.com"},
        {"jean@gmailcom", "jean@gmail.com"},
        {"jean@wanadoo", "jean@wanadoo.fr"},
        {"jean@wannadoo.fr", "jean@wanadoo.fr"},
        {"jean@wannado.fr", "jean@wanadoo.fr"},
        {"jean@clubinternet.fr", "jean@club-internet.fr"},
        {"jean@la-poste.net", "jean@laposte.net"},
        {"[jean@free.fr]", "jean@free.fr"},
        {"Contact [jean@free.fr] merci", "jean@free.fr"},
        {"[x]", "x"},
        {"  ", ""},
        {"***", "***"},                                   // nothing left: the typed text comes back
        {"Entrer votre e-mail", ""},
        {"e-mail", ""},
        {"e-mail@messagerie.invalid", ""},
        {"  jean@free.fr  ", "jean@free.fr"},
    };
    for (const SCas& c : cas)
        EXPECT_EQ(ArrangeMail(ANSI(c.tapee)), ANSI(c.attendue)) << c.tapee;
}

TEST(WebTexts, ParametersPercentEncoded)
{
    struct SCas {
        const char* texte;  // UTF-8
        const char* attendu;
    };
    const SCas cas[] = {
        {"l'été à Paris\\", "l%27%C3%A9t%C3%A9%20%C3%A0%20Paris"},
        {"a&b=c?d#e+f/g", "a%26b%3Dc%3Fd%23e%2Bf%2Fg"},
        {"Jean-Marie_Le.Goff~", "Jean-Marie_Le.Goff~"},
        {"100%", "100%25"},
        {"Œuvre €", "%C5%92uvre%20%E2%82%AC"},
        {"", ""},
    };
    for (const SCas& c : cas) {
        AnsiString t = ANSI(c.texte);
        NettoieChnParamWeb(t);
        EXPECT_EQ(t, AnsiString(c.attendu)) << c.texte;
    }
}
